#pragma once
// Places rectangles on square pages, shelf by shelf. A released place is kept and handed to a later
// rectangle that fits in it. Knows nothing of textures: the renderer keeps the pixels.
#include <vector>

namespace engine {

class AtlasPacker {
public:
    struct Place {
        int page = -1;  // -1: no room
        int x = 0, y = 0, w = 0, h = 0;
    };

    // reserved: a square at the top-left corner of every page that is never handed out.
    AtlasPacker(int pageSize, int maxPages, int reserved = 0);

    // A place of at least w x h (page -1 when it is larger than half a page or no page has room).
    Place allocate(int w, int h);
    void release(const Place& place);

    int pageSize() const { return size_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Shelf {
        int y, h, used;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int top = 0;  // first row under the last shelf
    };
    bool placeOn(int page, int w, int h, Place& out);

    int size_, maxPages_, reserved_;
    std::vector<Page> pages_;
    std::vector<Place> free_;
};

}  // namespace engine

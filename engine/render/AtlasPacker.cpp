/*
 * Packs rectangles into rows called shelves, stacked downwards on each page. allocate() tries
 * released places first, then the shelves and free rows of existing pages, and opens a new page
 * last. Released places are reused whole, never split or merged.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace engine {

AtlasPacker::AtlasPacker(int pageSize, int maxPages, int reserved)
    : size_(std::max(1, pageSize)), maxPages_(std::max(0, maxPages)), reserved_(std::clamp(reserved, 0, pageSize)) {}

bool AtlasPacker::placeOn(int page, int w, int h, Place& out) {
    Page& p = pages_[page];
    // A shelf taller than the rectangle by more than half wastes what is under it.
    for (Shelf& s : p.shelves)
        if (h <= s.h && s.h <= h + h / 2 + 2 && s.used + w <= size_) {
            // The place takes the shelf's full height, so a later reuse can fill all of it.
            out = {page, s.used, s.y, w, s.h};
            s.used += w;
            return true;
        }
    if (p.top + h > size_) return false;
    p.shelves.push_back({p.top, h, w});
    out = {page, 0, p.top, w, h};
    p.top += h;
    return true;
}

AtlasPacker::Place AtlasPacker::allocate(int w, int h) {
    Place out;
    if (w <= 0 || h <= 0 || w > size_ / 2 || h > size_ / 2) return out;
    // The smallest released place that holds it, unless it would waste most of it.
    auto best = free_.end();
    // For 10 x 10 the area limit is 216: a released 14 x 15 (210) is taken, a 15 x 15 (225) is
    // not.
    for (auto it = free_.begin(); it != free_.end(); ++it)
        if (it->w >= w && it->h >= h && it->w * it->h <= 2 * w * h + 16 &&
            (best == free_.end() || it->w * it->h < best->w * best->h))
            best = it;
    if (best != free_.end()) {
        out = *best;
        free_.erase(best);
        return out;
    }
    for (int i = 0; i < pageCount(); ++i)
        if (placeOn(i, w, h, out)) return out;
    if (pageCount() >= maxPages_) return {};
    Page fresh;
    if (reserved_ > 0) {
        // The reserved square is entered as a shelf already used up to its width; the room to its
        // right can still be handed out.
        fresh.shelves.push_back({0, reserved_, reserved_});
        fresh.top = reserved_;
    }
    pages_.push_back(std::move(fresh));
    if (placeOn(pageCount() - 1, w, h, out)) return out;
    return {};
}

void AtlasPacker::release(const Place& place) {
    if (place.page >= 0 && place.page < pageCount()) free_.push_back(place);
}

}  // namespace engine

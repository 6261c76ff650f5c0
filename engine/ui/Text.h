#pragma once
// A label in the DejaVu font, wrapped to its rectangle's width and centred vertically in it.
// The text is rasterised only when it is drawn (never in a run that draws nothing) and again only
// when its text, size, alignment or on-screen scale changes. An empty text shows nothing.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    // In canvas units (points at the reference resolution).
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign a) { align_ = a; }

    void draw(RectTransform& rt, std::vector<UIDrawCommand>& out) override;

    // The last rasterised text (white on clear; the colour tints it when drawn), or null.
    const std::shared_ptr<Texture2D>& raster() const { return raster_; }

private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAlign align = TextAlign::Left;
        bool operator==(const Key&) const = default;
    };

    std::string text_;
    int fontSize_ = 32;
    TextAlign align_ = TextAlign::Left;
    std::shared_ptr<Texture2D> raster_;
    Key rasterKey_;
};

}  // namespace engine

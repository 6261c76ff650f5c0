#pragma once
// The pixel-art sheet of each fighter kind (64 x 64 texels, 100 per unit) and where each piece's
// picture lies on it. Every piece's rectangle covers the texels its wounds are painted into.
// Left fighters wear green, Right fighters red.
#include <array>
#include <memory>

#include "content/fighters/FighterTuning.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "fighters/interfaces/BodyPart.h"

namespace engine {
class Texture2D;
}

namespace content {

constexpr int kSheetSize = 64;

struct PieceArt {
    engine::RectInt rect;            // texels of the sheet, y from the bottom
    engine::Vec2 pivot{0.5f, 0.5f};  // fraction of the rectangle
};

struct KindArt {
    std::array<PieceArt, game::kBodyPartCount> pieces;  // a left and a right limb share one picture
    PieceArt foot;
};

const KindArt& kindArt(FighterKindId kind);
// A new sheet texture of the kind in the side's colours.
std::shared_ptr<engine::Texture2D> drawFighterSheet(FighterKindId kind, bool left);

}  // namespace content

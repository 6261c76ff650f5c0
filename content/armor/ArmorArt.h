#pragma once
// The worn armour pieces, drawn by code in the fighter sheets' texel size (10 texels per unit of
// the world, as a piece at scale 10 shows its 100-per-unit sheet): one picture per set, piece
// role and side. Every set has a look of its own (khaki cloth, iron plate, leather, lacquered
// lamellae, crested bronze, scales, the star emblem); the side's colour trims each piece.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"
#include "fighters/ArmorSets.h"
#include "state/ItemTypes.h"

namespace content::armor {

inline constexpr float kArmorPixelsPerUnit = 10;

struct PiecePicture {
    std::shared_ptr<engine::Texture2D> texture;
    // Where the picture's centre goes, from the body piece's pivot, facing +x (texels).
    engine::Vec2 centre;
};

PiecePicture drawArmorPiece(game::ItemTypeArmor set, game::PieceGroup group, bool left);

}  // namespace content::armor

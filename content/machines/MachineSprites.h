#pragma once
// The machines' pictures, drawn by code in the fighter sheets' style (10 texels per unit, flat
// shapes, a dark outline): a crossbow cart, an A-frame with its throwing arm, sling and stone, a
// barrel on a carriage, an arrow-rack cart and a tank on tracks. Trim and banners take the side's
// colour (Left green, Right red). Bodies are drawn facing +x and mirrored for the Right side; the
// spoked wheels, the loaded missiles, the arm, the barrel and the flash are pictures of their own.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "state/ItemTypes.h"

namespace content::machines {

inline constexpr float kMachinePixelsPerUnit = 10;

// Where a body picture puts the machine's origin (texels from its lower left, outline excluded).
struct BodyFrame {
    int w, h;
    engine::Vec2 origin;
};
BodyFrame bodyFrame(game::MachineType kind);

// The canon's barrel and the hwacha's rack are drawn this many degrees above the ground toward the
// enemy, and their shots leave along them: low, so that a shot crosses a fighter's or a machine's
// height anywhere within the machine's reach.
inline constexpr float kCanonTilt = 8;
inline constexpr float kHwachaTilt = 10;
// Where the picture's barrel ends and the rack's four tubes (bottom first) open, in units from the
// machine's origin, facing +x.
engine::Vec2 canonMuzzle();
engine::Vec2 hwachaTube(int row);

// The machine's body picture, its pivot on the machine's origin.
std::shared_ptr<engine::Sprite> bodySprite(game::MachineType kind, bool left);
// A spoked wheel of the given radius in world units, pivot at its hub.
std::shared_ptr<engine::Sprite> wheelSprite(float radius, bool left);

enum class Part { Bolt, RackArrow, Arm, Stone, Barrel, Flash, Ball, Shell };
// A loose part: Bolt and RackArrow point +x with their pivot at the tip's back end; Arm has its
// pivot on its axle, the long (sling) end toward +x; Barrel's pivot is at its breech; Flash and
// Stone, Ball and Shell are centred (the shell points +x). Parts that turn with an animation are not mirrored: the angles are.
std::shared_ptr<engine::Sprite> partSprite(Part part, bool left);

}  // namespace content::machines

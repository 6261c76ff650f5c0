#pragma once
// The siege machines' templates, a Left and a Right one per kind under the kind table's names
// (mcBallisa_L/_R, trebuchet_*, canon_*, hwacha_*, panzer_*), from one row per kind.
//
// A machine's root carries its body: picture, dynamic body, box collider (tall enough to cross a
// standing fighter's search line), `MachineManager`, its sound source and animator; it is tagged
// with its side's fighter tag (machines are enemies to the other side) on its side's machine
// layer. Child 0 is the first launch point, child 1 the aim point others measure to. The wheels
// are child bodies on the root's wheel joints; the loaded missiles, the arm or barrel and the
// flash are children too. Right machines face -x: their layout and angles are mirrored, their
// wheels' motors are not (positive speed always rolls toward +x).
#include <string>

#include "content/effects/EffectPresets.h"
#include "engine/core/Math.h"
#include "state/ItemTypes.h"

namespace engine {
class World;
}

namespace content::machines {

inline constexpr const char* kWreckEffect = effect::MachineWreck;  // the wreck template, named as its preset

// The template a machine of `kind` fires, per side ("mcShot_Bolt_L").
std::string projectileTemplateName(game::MachineType kind, bool left);
std::string machineTemplateName(game::MachineType kind, bool left);

// Registers both sides of the five machines and the break-apart effect. Returns how many machine
// templates were registered.
int registerMachines(engine::World& world);

}  // namespace content::machines

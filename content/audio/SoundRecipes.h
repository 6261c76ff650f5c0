#pragma once
// The game's sound effects, as synthesiser recipes registered by name (once; later calls do
// nothing). Each name gives one mono clip:
//
//   click           a button tap (very short tick)
//   drop            something placed on the field (soft thump with a rising chirp)
//   fanfare         the battle starts (four-note brass-like arpeggio)
//   item_use        a fighter takes an item (two-note pick-up blip)
//   hit_ragdoll     a Ragdoll is hit (dull punch)
//   hit_android     an Android is hit (metallic clank)
//   hit_bambo       a Bambo is hit (hollow wooden knock)
//   impact_ragdoll  a Ragdoll lands on the ground (heavy thud)
//   impact_android  an Android lands (thud with a metal rattle)
//   impact_bambo    a Bambo lands (wooden clatter)
//   walk_ragdoll    Ragdoll footsteps, loops seamlessly
//   walk_android    Android footsteps with a servo whine, loops seamlessly
//   walk_bambo      Bambo footsteps (wooden taps), loops seamlessly
//   sword_swing     a melee weapon swings (whoosh)
//   gun_shot        a gun fires (crack and boom)
//   explosion       a mine, shell or stone bursts (long rumble)
//   arrow           an arrow or bolt flies (whistle ending in a thunk)
//   fire            flames (crackling hiss), loops seamlessly
//   machine         a siege machine works (ratchet and clunk)
//   gun_burst       an automatic weapon fires a burst (rattle of cracks)
//   rocket          a rocket leaves its tube (rising hiss, then a boom)
//   tesla           an electric arc (buzz and zaps)
//   magic           a magic shot (shimmering bell sweep)
//   throw           something is thrown (short whoosh)

namespace content {

void registerSoundRecipes();

}  // namespace content

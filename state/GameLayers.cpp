#include "state/GameLayers.h"

#include <vector>

namespace game {

namespace {

using namespace layer;

// Each layer with the layers it touches. The matrix is symmetric; a pair listed on either row
// touches. Everything not listed stays apart: one side's fighters pass through each other and
// through their own machines and bullets, and what a side holds never touches its own fighters.
struct Row {
    int layer;
    std::vector<int> touches;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {Default,
         {Default, IgnoreRaycast, Ground, PlayerLeft, PlayerRight, WeaponLeft, WeaponRight, Item, MachineLeft,
          MachineRight, PetLeft, PetRight, BulletLeft, BulletRight, Hazard}},
        {IgnoreRaycast, {IgnoreRaycast, Ground, PlayerLeft, PlayerRight, Item}},
        {Ground,
         {Ground, PlayerLeft, PlayerRight, WeaponLeft, WeaponRight, Item, MachineLeft, MachineRight, PetLeft, PetRight,
          BulletLeft, BulletRight, Hazard}},
        {PlayerLeft, {PlayerRight, WeaponRight, Item, MachineRight, PetLeft, PetRight, BulletRight, Hazard}},
        {PlayerRight, {WeaponLeft, Item, MachineLeft, PetLeft, PetRight, BulletLeft, Hazard}},
        {WeaponLeft, {WeaponRight, MachineRight, PetRight, BulletRight, Hazard}},
        {WeaponRight, {MachineLeft, PetLeft, BulletLeft, Hazard}},
        {Item, {Item}},
        // Machines roll over traps and mines: those are for fighters.
        {MachineLeft, {MachineRight, PetRight, BulletRight}},
        {MachineRight, {PetLeft, BulletLeft}},
        {PetLeft, {PetRight, BulletRight, Hazard}},
        {PetRight, {BulletLeft, Hazard}},
        {Flame,
         {Default, Ground, PlayerLeft, PlayerRight, WeaponLeft, WeaponRight, MachineLeft, MachineRight, PetLeft,
          PetRight}},
    };
    return r;
}

}  // namespace

bool layersTouch(int a, int b) {
    for (const Row& row : rows()) {
        if (row.layer != a && row.layer != b) continue;
        int other = row.layer == a ? b : a;
        for (int t : row.touches)
            if (t == other) return true;
    }
    return false;
}

}  // namespace game

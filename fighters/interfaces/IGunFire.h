#pragma once
// The firing part of a ranged weapon as its holder drives it: the holder starts and stops the
// repeated fire. The weapon's firing component (combat/) implements it.
namespace game {

class IGunFire {
public:
    virtual ~IGunFire() = default;
    virtual void Battle() = 0;
    virtual void StopAllAction() = 0;
};

}  // namespace game

#include "combat/ArrowBallisa.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "fighters/interfaces/IMachineDamage.h"
#include "fighters/interfaces/IPetDamage.h"

namespace game {

namespace {
constexpr int kHeightMin = 2;
constexpr int kHeightMax = 25;  // excluded
}  // namespace

float ArrowBallisa::LookAtTarget(engine::Vec2 direction) {
    return std::atan2(direction.y, direction.x) * engine::kRad2Deg;
}

void ArrowBallisa::start() {
    launchHeight = static_cast<float>(engine::Random::range(kHeightMin, kHeightMax));
    isRun = false;
    engine::GameObject* p = player.get();
    lastLaunch_ = p ? p->transform().position() : transform().position();
}

void ArrowBallisa::update() {
    if (isRun) return;
    engine::GameObject* t = target.get();
    if (!t) {
        world().destroy(&gameObject());
        return;
    }
    // A launch point destroyed in flight: the bolt flies on from where it was last seen.
    if (engine::GameObject* p = player.get()) lastLaunch_ = p->transform().position();
    const engine::Vec2 from = lastLaunch_;
    const engine::Vec2 to = t->transform().position();
    const engine::Vec2 own = transform().position();
    playerX = from.x;
    targetX = to.x;
    dist = targetX - playerX;

    const float step = speed * engine::Time::deltaTime();
    nextX = std::abs(targetX - own.x) <= step ? targetX : own.x + (targetX > own.x ? step : -step);
    // Straight above or below: no arc to draw, the bolt goes to the target's height.
    if (dist == 0) {
        baseY = to.y;
        height = 0;
    } else {
        const float along = std::clamp((nextX - playerX) / dist, 0.f, 1.f);
        baseY = engine::mathf::lerp(from.y, to.y, along);
        height = launchHeight * (nextX - playerX) * (nextX - targetX) / (-0.25f * dist * dist);
    }
    movePosition = {nextX, baseY + height, 0};
    transform().setRotation(LookAtTarget({movePosition.x - own.x, movePosition.y - own.y}));
    transform().setPosition({movePosition.x, movePosition.y});
}

void ArrowBallisa::onCollisionEnter(const engine::Collision2D& c) {
    if (!c.gameObject) return;
    // A machine or a pet is struck once and the bolt flies on through it, as a trigger: moved by
    // script it would otherwise shove it about from inside.
    if (c.gameObject->getComponent<IMachineDamage>() || c.gameObject->getComponent<IPetDamage>()) {
        if (auto* box = getComponent<engine::BoxCollider2D>()) box->setTrigger(true);
        return;
    }
    if (!c.gameObject->getComponent<IBodyDamage>()) return;
    isRun = true;
    transform().setParent(&c.gameObject->transform(), true);
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setTrigger(true);
}

}  // namespace game

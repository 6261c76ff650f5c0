/*
 * Simulates particles in world space, one step per update. A pending burst is emitted first, then
 * particles age, fall and move, expired ones are dropped, and steady emission comes last, so its
 * new particles are first drawn at the origin. Disabling the emitter discards its particles.
 */
#include "engine/render/ParticleEmitter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawSerial.h"
#include "engine/render/RenderSystem.h"

namespace engine {

ParticleEmitter::ParticleEmitter() : serial_(nextDrawSerial()) {
    // The multiplication sets the seeds of neighbouring serials far apart.
    rng_.seed(static_cast<unsigned>(serial_ * 2654435761u + 1));
}

void ParticleEmitter::awake() { world().system<RenderSystem>().addEmitter(this); }

// The burst waits for the next update, so that settings made right after adding the emitter count.
void ParticleEmitter::onEnable() {
    rateCarry_ = 0;
    burstPending_ = burstOnEnable_;
}

void ParticleEmitter::onDisable() { particles_.clear(); }

void ParticleEmitter::emit(int n) {
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    Vec2 origin = transform().position();
    for (int i = 0; i < n; ++i) {
        // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
        float angle = (settings_.direction + (unit(rng_) - 0.5f) * settings_.spread) * kDeg2Rad;
        float speed = settings_.speed * (1 - settings_.speedSpread * unit(rng_));
        Particle p;
        p.position = origin;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.lifetime = settings_.lifetime > 0 ? settings_.lifetime * (0.75f + 0.25f * unit(rng_)) : 0.f;
        particles_.push_back(p);
    }
}

Color ParticleEmitter::colorOf(const Particle& p) const {
    // A particle without a lifetime takes the end colour instead of dividing by zero.
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
    return Color::lerp(settings_.color, settings_.endColor, t);
}

void ParticleEmitter::update() {
    if (burstPending_) {
        burstPending_ = false;
        emit(settings_.count);
    }
    float dt = world().deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (settings_.rate > 0) {
        rateCarry_ += settings_.rate * dt;
        // The fraction is carried over: at rate 30 and 60 updates a second, each adds 0.5 and
        // every second one emits a particle.
        int n = static_cast<int>(rateCarry_);
        rateCarry_ -= n;
        emit(n);
    }
}

}  // namespace engine

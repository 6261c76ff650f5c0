#pragma once
// A burst of small coloured squares that fly out, fall and fade: puffs, blood, sparks, flashes.
// Particles live in world space; they draw with the sprites, ordered by sortingOrder.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct ParticleSettings {
    int count = 12;            // burst size, at the first update after the emitter is enabled
    float lifetime = 0.5f;     // seconds
    float speed = 2;           // units per second
    float speedSpread = 0.5f;  // each speed is speed x (1 - spread .. 1)
    float direction = 90;      // degrees, 0 = +x
    float spread = 360;        // degrees of the cone around direction
    Color color = Color::white();
    Color endColor = {1, 1, 1, 0};  // colour at the end of a particle's life
    float gravity = 0;              // units per second squared, pulling down
    float size = 0.1f;              // edge of the square, world units
    float rate = 0;                 // particles per second emitted while enabled (0: bursts only)
    int sortingOrder = 50;
};

class ParticleEmitter : public Component {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    ParticleEmitter();

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    void setSettings(const ParticleSettings& s) { settings_ = s; }
    // Burst of settings().count particles each time the emitter is enabled (default on).
    void setBurstOnEnable(bool on) { burstOnEnable_ = on; }

    // Emits n particles at the object's position now.
    void emit(int n);
    void clear() { particles_.clear(); }
    const std::vector<Particle>& particles() const { return particles_; }
    Color colorOf(const Particle& p) const;
    uint64_t serial() const { return serial_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    ParticleSettings settings_;
    bool burstOnEnable_ = true;
    bool burstPending_ = false;
    float rateCarry_ = 0;
    std::vector<Particle> particles_;
    std::minstd_rand rng_;  // its own draws, so effects never shift the game's random sequence
    uint64_t serial_;
};

}  // namespace engine

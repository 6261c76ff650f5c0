// Cost of a whole game frame in a 10 v 10 battle (fighters, battle state, physics, animation,
// wounds; headless), beside bare Box2D stepping the same bodies: the same shapes, masses, hinges,
// welds and collision filter, each piece turned toward the targets the game gave it at that step,
// each body taken out at the step the game removed it and each body the fight made (projectiles)
// put in at the step the game made it. Before each step every body is put where the game had it,
// switched on or off and retyped as the game had it (outside the timed step), and only the frames
// before the first death are timed: left to itself the replay drifts from the game's fight within
// a second, and from a death on the game's fighters go limp while the replay's keep balancing.
// Two battles: an armed one (every fighter takes a weapon before the Battle button: half melee
// weapons, half guns, many kinds), then a bare-handed one.
//   bench_battle [--smoke]
// Prints microseconds per frame for both runs of each, "armed game/physics ratio: R", an empty
// battle screen's frame against one bare physics step ("idle frame/physics step: R"), one scripted
// tap on the field of a 10 v 10 battle against one frame of it ("tap/frame ratio: R"), building the
// battle scene the first time in the process against one armed frame ("start/frame ratio: R"), a
// battle with machines ("machines game/physics ratio: R"), and last "game/physics ratio: R" (bare
// hands).
#include <box2d/box2d.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/common/TenVersusTen.h"
#include "content/AppRoot.h"
#include "content/BattleScene.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeList.h"
#include "engine/physics/WheelJoint2D.h"
#include "combat/MachineManager.h"
#include "content/machines/MachineTemplates.h"
#include "fighters/Blance.h"
#include "screens/TouchLR.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/ItemKinds.h"
#include "support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vec2;

using bench::kFrame;
using bench::kPerSide;
constexpr float kStep = 0.02f;
constexpr float kFriction = 0.4f;
constexpr size_t kNever = static_cast<size_t>(-1);
// What a body is at a step, beside its BodyType values: switched off (not simulated, or its object
// inactive), or not there.
constexpr uint8_t kOff = 3, kGone = 4;

struct ShapeCopy {
    engine::ShapeList::Entry shape;  // in the body's frame
    bool sensor;
    int layer;
};

// One body as the game had it when it first took part in the fight.
struct BodyCopy {
    Vec2 position;
    float angle;  // degrees
    engine::BodyType type;
    Vec2 velocity;
    float angularVelocity;  // degrees per second
    float mass, gravityScale, angularDamping;
    std::vector<ShapeCopy> shapes;
    game::Blance* piece;  // whose targets are replayed (null for no balance)
    float force;
    engine::Ref<engine::Rigidbody2D> body;  // the game's body, to see when it is removed
    size_t madeAt = 0;                      // first physics step with it
    size_t removedAt = kNever;              // first physics step without it
};
// A body's place and speed as the game had it at some moment.
struct BodyState {
    Vec2 position;
    float angle = 0;  // degrees
    Vec2 velocity;
    float angularVelocity = 0;  // degrees per second
    bool known = false;
};
struct JointCopy {
    int own, connected;
    Vec2 point;  // world
    bool weld;   // else a hinge
};

// The shapes of every collider the body carries (its own and its children's), in its frame.
std::vector<ShapeCopy> shapesOf(const engine::Rigidbody2D* rb, const std::vector<engine::Collider2D*>& colliders) {
    std::vector<ShapeCopy> out;
    for (engine::Collider2D* c : colliders) {
        if (c->attachedRigidbody() != rb || !c->enabled() || !c->gameObject().activeInHierarchy()) continue;
        engine::ShapeList list;
        c->shapesInBodyFrame(list);
        for (size_t k = 0; k < list.size(); ++k) out.push_back({list[k], c->isTrigger(), c->gameObject().layer()});
    }
    return out;
}

BodyCopy copyOf(engine::Rigidbody2D& rb, const std::vector<engine::Collider2D*>& colliders) {
    BodyCopy c{rb.position(),
               rb.rotation(),
               rb.bodyType(),
               rb.velocity(),
               rb.angularVelocity(),
               rb.mass(),
               rb.gravityScale(),
               rb.angularDamping(),
               shapesOf(&rb, colliders),
               rb.getComponent<game::Blance>(),
               0,
               engine::Ref<engine::Rigidbody2D>(&rb)};
    if (c.piece) c.force = c.piece->force;
    return c;
}

struct GameBattle : bench::TenVersusTen {
    explicit GameBattle(bool armed) : TenVersusTen(true, armed) {}

    void copyBodies(std::vector<BodyCopy>& bodies, std::vector<JointCopy>& joints) {
        std::vector<engine::Rigidbody2D*> rbs = world->findObjectsOfType<engine::Rigidbody2D>();
        std::vector<engine::Collider2D*> colliders = world->findObjectsOfType<engine::Collider2D>();
        auto indexOf = [&](engine::Rigidbody2D* rb) {
            auto it = std::find(rbs.begin(), rbs.end(), rb);
            return it == rbs.end() ? -1 : static_cast<int>(it - rbs.begin());
        };
        for (engine::Rigidbody2D* rb : rbs) bodies.push_back(copyOf(*rb, colliders));
        for (size_t i = 0; i < rbs.size(); ++i) {
            if (auto* h = rbs[i]->getComponent<engine::HingeJoint2D>())
                if (int c = indexOf(h->connectedBody()); c >= 0)
                    joints.push_back({static_cast<int>(i), c, rbs[i]->transform().transformPoint(h->anchor()), false});
            // Held weapons, welded to the hands.
            for (auto* w : rbs[i]->gameObject().getComponents<engine::FixedJoint2D>())
                if (int c = indexOf(w->connectedBody()); c >= 0)
                    joints.push_back({static_cast<int>(i), c, rbs[i]->transform().transformPoint(w->anchor()), true});
        }
    }
};

// Box2D has 16 category bits: the layers in use get one each.
struct LayerBits {
    std::vector<int> layers;
    explicit LayerBits(const std::vector<BodyCopy>& copies) {
        auto use = [this](int l) {
            if (std::find(layers.begin(), layers.end(), l) == layers.end()) layers.push_back(l);
        };
        for (auto* c : engine::World::current()->findObjectsOfType<engine::Collider2D>()) use(c->gameObject().layer());
        for (const BodyCopy& b : copies)
            for (const ShapeCopy& s : b.shapes) use(s.layer);
        if (layers.size() > 16) std::fprintf(stderr, "more than 16 layers in use; the rest share bits\n");
    }
    uint16_t category(int layer) const {
        auto it = std::find(layers.begin(), layers.end(), layer);
        return static_cast<uint16_t>(1u << ((it - layers.begin()) % 16));
    }
    uint16_t mask(int layer) const {
        uint16_t m = 0;
        for (int l : layers)
            if (engine::Physics2D::layersCollide(layer, l)) m |= category(l);
        return m;
    }
};

struct BareBattle {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> bodies;
    std::vector<float> saved;
    const std::vector<BodyCopy>& copies;
    LayerBits bits;

    BareBattle(const std::vector<BodyCopy>& all, const std::vector<JointCopy>& joints) : copies(all), bits(all) {
        // The floor, as the map has it: colliders without a body, each static in its own placement.
        std::vector<engine::Collider2D*> statics = engine::World::current()->findObjectsOfType<engine::Collider2D>();
        for (engine::Collider2D* c : statics) {
            if (c->attachedRigidbody() || !c->enabled()) continue;
            b2BodyDef gd;
            Vec2 p = c->transform().position();
            gd.position.Set(p.x, p.y);
            gd.angle = c->transform().rotation() * engine::kDeg2Rad;
            b2Body* g = world.CreateBody(&gd);
            for (const ShapeCopy& s : shapesOf(nullptr, {c})) {
                b2FixtureDef fd;
                fd.shape = &s.shape.shape();
                fd.friction = kFriction;
                fd.isSensor = s.sensor;
                fd.filter.categoryBits = bits.category(s.layer);
                fd.filter.maskBits = bits.mask(s.layer);
                g->CreateFixture(&fd);
            }
        }
        bodies.assign(copies.size(), nullptr);
        for (size_t n = 0; n < copies.size(); ++n)
            if (copies[n].madeAt == 0) make(n);
        for (const JointCopy& j : joints) {
            if (!bodies[j.own] || !bodies[j.connected]) continue;
            b2Vec2 at(j.point.x, j.point.y);
            if (j.weld) {
                b2WeldJointDef jd;
                jd.Initialize(bodies[j.connected], bodies[j.own], at);
                world.CreateJoint(&jd);
            } else {
                b2RevoluteJointDef jd;
                jd.Initialize(bodies[j.connected], bodies[j.own], at);
                world.CreateJoint(&jd);
            }
        }
        saved.resize(bodies.size());
    }

    void make(size_t n) {
        const BodyCopy& c = copies[n];
        b2BodyDef bd;
        bd.type = c.type == engine::BodyType::Dynamic     ? b2_dynamicBody
                  : c.type == engine::BodyType::Kinematic ? b2_kinematicBody
                                                          : b2_staticBody;
        bd.position.Set(c.position.x, c.position.y);
        bd.angle = c.angle * engine::kDeg2Rad;
        bd.linearVelocity.Set(c.velocity.x, c.velocity.y);
        bd.angularVelocity = c.angularVelocity * engine::kDeg2Rad;
        bd.gravityScale = c.gravityScale;
        bd.angularDamping = c.angularDamping;
        b2Body* b = world.CreateBody(&bd);
        for (const ShapeCopy& s : c.shapes) {
            b2FixtureDef fd;
            fd.shape = &s.shape.shape();
            fd.density = 1;
            fd.friction = kFriction;
            fd.isSensor = s.sensor;
            fd.filter.categoryBits = bits.category(s.layer);
            fd.filter.maskBits = bits.mask(s.layer);
            b->CreateFixture(&fd);
        }
        if (bd.type == b2_dynamicBody) {
            b2MassData md;
            b->GetMassData(&md);
            float k = md.mass > 0 ? c.mass / md.mass : 1.f;
            md.I *= k;
            md.mass = c.mass;
            b->SetMassData(&md);
        }
        bodies[n] = b;
    }

    // Every body put where the game had it before this step, so that the replay steps the game's
    // world rather than a fight of its own that drifts away from it within a second.
    [[gnu::noinline]] void sync(const std::vector<BodyState>& state) {
        for (size_t n = 0; n < bodies.size() && n < state.size(); ++n) {
            b2Body* b = bodies[n];
            const BodyState& s = state[n];
            if (!b || !s.known) continue;
            b->SetTransform(b2Vec2(s.position.x, s.position.y), s.angle * engine::kDeg2Rad);
            if (b->GetType() == b2_staticBody) continue;
            b->SetLinearVelocity(b2Vec2(s.velocity.x, s.velocity.y));
            b->SetAngularVelocity(s.angularVelocity * engine::kDeg2Rad);
        }
        // The pairs the moves make are found here, outside the timed step.
        world.Step(0, 8, 3);
    }

    // One step toward this step's targets, as a body piece's balance turns it; each body switched
    // on or off and made dynamic or kinematic as the game had it.
    [[gnu::noinline]] void step(size_t index, const float* targets, const uint8_t* kinds) {
        for (size_t n = 0; n < bodies.size(); ++n) {
            if (bodies[n] && copies[n].removedAt <= index) {
                world.DestroyBody(bodies[n]);  // its joints go with it
                bodies[n] = nullptr;
            } else if (!bodies[n] && copies[n].madeAt == index && copies[n].removedAt > index) {
                make(n);
            }
        }
        for (size_t n = 0; n < bodies.size(); ++n) {
            b2Body* b = bodies[n];
            if (!b) continue;
            if (kinds[n] < kOff) {
                b2BodyType type = kinds[n] == static_cast<uint8_t>(engine::BodyType::Dynamic)     ? b2_dynamicBody
                                  : kinds[n] == static_cast<uint8_t>(engine::BodyType::Kinematic) ? b2_kinematicBody
                                                                                                  : b2_staticBody;
                if (b->GetType() != type) {
                    b->SetType(type);
                    // A projectile that sticks is carried by what it hit; left with its flight
                    // speed it would sweep through the field.
                    if (type != b2_dynamicBody) {
                        b->SetLinearVelocity(b2Vec2_zero);
                        b->SetAngularVelocity(0);
                    }
                }
                if (!b->IsEnabled()) b->SetEnabled(true);
            } else if (kinds[n] == kOff && b->IsEnabled()) {
                b->SetEnabled(false);
            }
            saved[n] = b->GetAngularVelocity();
            if (!copies[n].piece) continue;
            float a = b->GetAngle() * engine::kRad2Deg;
            float d = engine::mathf::wrapAngle(targets[n] - a);
            float to = a + d * std::clamp(copies[n].force * kFrame, 0.f, 1.f);
            b->SetAngularVelocity((to - a) * engine::kDeg2Rad / kStep);
        }
        world.Step(kStep, 8, 3);
        for (size_t n = 0; n < bodies.size(); ++n)
            if (bodies[n] && copies[n].piece) bodies[n]->SetAngularVelocity(saved[n]);
    }
};

// The armed and bare-handed battles' timed frames, apart from the frames that set them up, for
// `valgrind --tool=callgrind --toggle-collect=timedFrame` to count.
[[gnu::noinline]] void timedFrame(engine::World& world) { world.runFrame(kFrame); }

// One battle, timed in the game and in bare Box2D; returns the game/physics ratio.
double runBattle(bool armed, double seconds, double* barePerStep = nullptr, double* gameFrame = nullptr) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    GameBattle game(armed);
    std::vector<BodyCopy> copies;
    std::vector<JointCopy> joints;
    game.copyBodies(copies, joints);
    std::unordered_set<const engine::Rigidbody2D*> known;
    for (auto& c : copies) known.insert(c.body.get());
    size_t fromStart = copies.size();

    // The game, timed frame by frame; between frames the targets of every copied piece are noted
    // at each physics step the frame made, for the bare run to replay, and new bodies are copied.
    std::vector<engine::Ref<game::Blance>> pieces;
    for (auto& c : copies) pieces.emplace_back(c.piece);
    std::vector<std::vector<float>> targets;  // per step, per body (bodies made later get their own)
    std::vector<std::vector<uint8_t>> kinds;  // per step, per body: its BodyType, kOff or kGone
    // Per step, per body: where the game had it before the frame that made the step.
    std::vector<std::vector<BodyState>> starts;
    std::vector<BodyState> before(copies.size());
    for (size_t n = 0; n < copies.size(); ++n)
        before[n] = {copies[n].position, copies[n].angle, copies[n].velocity, copies[n].angularVelocity, true};
    double gameMicros = 0;
    long deaths = 0, takes = 0;
    engine::events::setSink([&](const std::string& l) { deaths += l.rfind("death ", 0) == 0; });
    double stepClock = 0;
    // Only the frames before the first death are timed: from a death on, the game's fighters go
    // limp, lose limbs and are taken out while the replay's keep turning toward their targets, so
    // the two no longer step the same world.
    int timedFrames = frames;
    size_t timedSteps = kNever;
    for (int f = 0; f < frames; ++f) {
        auto t0 = Clock::now();
        timedFrame(*game.world);
        double micros = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        if (deaths > 0 && timedSteps == kNever) {
            timedFrames = f;
            timedSteps = targets.size();
        }
        if (timedSteps == kNever) gameMicros += micros;
        std::vector<float> current(copies.size(), 0);
        std::vector<uint8_t> kind(copies.size(), kGone);
        for (size_t n = 0; n < copies.size(); ++n) {
            if (game::Blance* b = pieces[n].get()) current[n] = b->targetRotation;
            if (const engine::Rigidbody2D* rb = copies[n].body.get())
                kind[n] = rb->simulated() && rb->enabled() && rb->gameObject().activeInHierarchy()
                              ? static_cast<uint8_t>(rb->bodyType())
                              : kOff;
        }
        for (stepClock += kFrame; stepClock >= kStep - 1e-6; stepClock -= kStep) {
            targets.push_back(current);
            kinds.push_back(kind);
            starts.push_back(before);
        }
        before.assign(copies.size(), BodyState{});
        for (size_t n = 0; n < copies.size(); ++n)
            if (const engine::Rigidbody2D* rb = copies[n].body.get())
                before[n] = {rb->position(), rb->rotation(), rb->velocity(), rb->angularVelocity(), true};
        // Removals take effect at the end of the frame, after its steps; so do new bodies.
        size_t stepsSoFar = targets.size();
        for (auto& c : copies)
            if (!c.body && c.removedAt > stepsSoFar) c.removedAt = stepsSoFar;
        std::vector<engine::Collider2D*> colliders;
        for (engine::Rigidbody2D* rb : game.world->findObjectsOfType<engine::Rigidbody2D>()) {
            if (!known.insert(rb).second) continue;
            if (colliders.empty()) colliders = game.world->findObjectsOfType<engine::Collider2D>();
            copies.push_back(copyOf(*rb, colliders));
            copies.back().madeAt = stepsSoFar;
            pieces.emplace_back(copies.back().piece);
        }
        // A body whose pointer is reused by a later one counts as gone.
        for (auto it = known.begin(); it != known.end();) {
            bool alive = false;
            for (size_t n = copies.size(); n-- > 0;)
                if (copies[n].body.get() == *it) {
                    alive = true;
                    break;
                }
            it = alive ? std::next(it) : known.erase(it);
        }
    }
    engine::events::setSink({});
    takes = 0;

    size_t steps = std::min(targets.size(), timedSteps);
    std::vector<float> flat(steps * copies.size(), 0);
    std::vector<uint8_t> flatKinds(steps * copies.size(), kGone);
    for (size_t s = 0; s < steps; ++s) {
        std::copy(targets[s].begin(), targets[s].end(), flat.begin() + s * copies.size());
        std::copy(kinds[s].begin(), kinds[s].end(), flatKinds.begin() + s * copies.size());
    }
    size_t switched = 0;
    for (size_t n = 0; n < copies.size(); ++n)
        for (size_t s = 0; s < steps; ++s)
            if (n < kinds[s].size() && kinds[s][n] != kGone && kinds[s][n] != static_cast<uint8_t>(copies[n].type)) {
                ++switched;
                break;
            }
    BareBattle bare(copies, joints);
    double bareMicros = 0;
    for (size_t s = 0; s < steps; ++s) {
        bare.sync(starts[s]);
        auto t0 = Clock::now();
        bare.step(s, flat.data() + s * copies.size(), flatKinds.data() + s * copies.size());
        bareMicros += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    }

    const int timed = std::max(timedFrames, 1);
    double gamePerFrame = gameMicros / timed, barePerFrame = bareMicros / timed;
    if (barePerStep) *barePerStep = bareMicros / static_cast<double>(std::max<size_t>(steps, 1));
    if (gameFrame) *gameFrame = gamePerFrame;
    size_t removed = std::count_if(copies.begin(), copies.end(), [](const BodyCopy& c) { return !c.body; });
    std::printf(
        "%d v %d %s, %.0f s of game time: %d frames, %zu physics steps, %zu bodies at the start, %zu made "
        "in the fight (%zu removed), %zu welds, %ld deaths\n",
        kPerSide, kPerSide, armed ? "armed" : "bare-handed", seconds, frames, steps, fromStart,
        copies.size() - fromStart, removed,
        static_cast<size_t>(std::count_if(joints.begin(), joints.end(), [](auto& j) { return j.weld; })), deaths);
    std::printf(
        "timed:           the first %d frames (%zu steps), up to the first death; %zu bodies switched off or "
        "retyped in them\n",
        timedFrames, steps, switched);
    std::printf("game frame:      %.1f us/frame\n", gamePerFrame);
    std::printf("bare Box2D:      %.1f us/frame\n", barePerFrame);
    (void)takes;
    return gamePerFrame / barePerFrame;
}

// ---------------------------------------------------------------- start and tap

// Building the battle scene the first time in this process, with its first frame: the sound and
// data caches are per process, so this is measured before anything else.
[[gnu::noinline]] double sceneStartMicros() {
    TempFolder folder;
    engine::EngineConfig cfg;
    cfg.headless = true;
    cfg.dataDir = folder.str();
    engine::Random::seed(1);
    auto world = std::make_unique<engine::World>(cfg);
    game::GameSettings::SetTutorialDone(1);
    content::registerAll(*world);
    content::buildAppRoot(content::AdsMode::Off);
    content::switchOnAds();
    auto t0 = Clock::now();
    world->loadSceneNow(content::kBattleScene);
    world->runFrame(kFrame);
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

// The frames that take a tap's press or release, and the same frames of the run without taps, for
// callgrind to count apart (`--toggle-collect='*tapFrame*'`, then `'*quietFrame*'`).
// (Kept apart: the compiler must not fold two identical functions into one.)
[[gnu::noipa]] void tapFrame(engine::World& world) { world.runFrame(kFrame); }
[[gnu::noipa]] void quietFrame(engine::World& world) { world.runFrame(kFrame); }

// One scripted tap (press, release 0.1 s later) on the open field of a 10 v 10 bare-handed battle,
// nothing selected: the two frames that take it, against the same frames of the same battle played
// without taps (the runs are alike frame for frame). Median of a few pairs of runs; `frame` gets
// the mean frame of the runs without taps.
double tapMicros(int runs, int taps, double& frame) {
    constexpr int kApart = 15;  // frames from one tap to the next
    constexpr int kHold = 6;    // frames from press to release
    const Vec2 field{0, 10};    // open sky over the fight, clear of the picker and the buttons
    auto play = [&](bool tapping, std::vector<double>& times) {
        GameBattle battle(false);
        auto& in = battle.world->system<engine::InputSystem>().script();
        times.assign(static_cast<size_t>(taps * kApart), 0);
        for (size_t f = 0; f < times.size(); ++f) {
            const bool event = f % kApart == 0 || f % kApart == kHold;
            if (tapping && f % kApart == 0) in.pressAt(field);
            if (tapping && f % kApart == kHold) in.releaseAt(field);
            auto t0 = Clock::now();
            if (!event) battle.world->runFrame(kFrame);
            else if (tapping) tapFrame(*battle.world);
            else quietFrame(*battle.world);
            times[f] = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        }
    };
    std::vector<double> extra, frames, without, with;
    for (int r = 0; r < runs; ++r) {
        play(false, without);
        play(true, with);
        double sum = 0, all = 0;
        for (size_t f = 0; f < with.size(); ++f) {
            all += without[f];
            if (f % kApart == 0 || f % kApart == kHold) sum += with[f] - without[f];
        }
        extra.push_back(sum / taps);
        frames.push_back(all / static_cast<double>(without.size()));
    }
    std::sort(extra.begin(), extra.end());
    std::sort(frames.begin(), frames.end());
    frame = frames[frames.size() / 2];
    return std::max(0.0, extra[extra.size() / 2]);
}

// ---------------------------------------------------------------- machines
// One machine of each kind and five fighters a side for the given seconds, against bare Box2D
// stepping the same bodies: every body from the step it appeared (projectiles too) to the step it
// went, put where the game had it before each step, the fighters' hinges with their pieces turned
// toward the game's targets, and the wheel joints with the motor speeds the game gave them at each
// step; timed up to the first death.
struct MachineBody {
    engine::Ref<engine::Rigidbody2D> body;
    Vec2 position, velocity;
    float angle, mass, gravityScale, angularDamping, force = 0;
    bool kinematic;
    int layer;
    struct Shape {
        bool circle;
        Vec2 centre, half;  // half.x is the radius of a circle
    };
    std::vector<Shape> shapes;
    game::Blance* piece;
    size_t from, to = static_cast<size_t>(-1);  // steps
    b2Body* bare = nullptr;
};
struct MachineWheel {
    engine::Ref<engine::WheelJoint2D> joint;
    int own, wheel;
    Vec2 anchor;
    float frequency, damping;
    bool motor;
};

double machineCase(double seconds) {
    bench::TenVersusTen arena(false);
    engine::World& world = *arena.world;
    game::GameManager* gm = game::GameManager::Instance();
    auto place = [&](game::ItemKind kind, bool left, float x, float y) {
        gm->ResetData();
        gm->flag(kind) = true;
        for (game::TouchLR* half : world.findObjectsOfType<game::TouchLR>())
            if (half->isLeft == left) {
                half->mousePosition = {x, y, 0};
                half->SpawnEquids();
            }
        gm->ResetData();
    };
    const game::ItemKind machines[5] = {game::ItemKind::MC_Ballisa, game::ItemKind::MC_Trebuechet,
                                        game::ItemKind::MC_Canon, game::ItemKind::MC_Hwacha, game::ItemKind::MC_Paner};
    for (bool left : {true, false}) {
        float dir = left ? -1.f : 1.f;
        for (int k = 0; k < 5; ++k) place(machines[k], left, dir * (30 - 5.5f * k), 3);
        for (int k = 0; k < 5; ++k) place(game::ItemKind::Ragdoll_Xam, left, dir * (3 + 1.2f * k), 1);
    }
    world.runFrame(kFrame);
    gm->Btn_Battle();

    std::vector<MachineBody> bodies;
    std::vector<MachineWheel> wheels;
    std::vector<std::pair<int, int>> hingePairs;
    std::vector<Vec2> hingePoints;
    auto indexOf = [&](engine::Rigidbody2D* rb) {
        for (size_t n = 0; n < bodies.size(); ++n)
            if (bodies[n].body.get() == rb) return static_cast<int>(n);
        return -1;
    };
    size_t steps = 0;
    auto note = [&]() {
        for (engine::Rigidbody2D* rb : world.findObjectsOfType<engine::Rigidbody2D>()) {
            if (indexOf(rb) >= 0) continue;
            MachineBody b{engine::Ref<engine::Rigidbody2D>(rb),
                          rb->position(),
                          rb->velocity(),
                          rb->rotation(),
                          rb->mass(),
                          rb->gravityScale(),
                          rb->angularDamping(),
                          0,
                          rb->isKinematic(),
                          rb->gameObject().layer(),
                          {},
                          rb->getComponent<game::Blance>(),
                          steps};
            if (b.piece) b.force = b.piece->force;
            Vec2 s = rb->transform().lossyScale();
            for (auto* box : rb->gameObject().getComponents<engine::BoxCollider2D>())
                if (!box->isTrigger())
                    b.shapes.push_back({false,
                                        {box->offset().x * s.x, box->offset().y * s.y},
                                        {std::fabs(box->size().x * s.x) / 2, std::fabs(box->size().y * s.y) / 2}});
            for (auto* c : rb->gameObject().getComponents<engine::CircleCollider2D>())
                if (!c->isTrigger()) b.shapes.push_back({true, c->offset(), {c->radius() * std::fabs(s.x), 0}});
            bodies.push_back(b);
        }
        for (auto& b : bodies)
            if (!b.body && b.to > steps) b.to = steps;
    };
    note();
    for (size_t i = 0; i < bodies.size(); ++i) {
        engine::Rigidbody2D* rb = bodies[i].body.get();
        if (auto* h = rb->getComponent<engine::HingeJoint2D>())
            if (int c = indexOf(h->connectedBody()); c >= 0) {
                hingePairs.push_back({static_cast<int>(i), c});
                hingePoints.push_back(rb->transform().transformPoint(h->anchor()));
            }
        for (auto* w : rb->gameObject().getComponents<engine::WheelJoint2D>())
            if (int c = indexOf(w->connectedBody()); c >= 0)
                wheels.push_back({engine::Ref<engine::WheelJoint2D>(w), static_cast<int>(i), c,
                                  w->connectedBody()->position(), w->suspensionFrequency(), w->suspensionDampingRatio(),
                                  w->useMotor()});
    }

    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    std::vector<std::vector<float>> targets;     // per step, per body (grows with the bodies)
    std::vector<std::vector<float>> motors;      // per step, per wheel joint
    std::vector<std::vector<BodyState>> starts;  // per step, per body, as in runBattle
    std::vector<BodyState> before;
    auto noteStates = [&]() {
        before.assign(bodies.size(), BodyState{});
        for (size_t n = 0; n < bodies.size(); ++n)
            if (const engine::Rigidbody2D* rb = bodies[n].body.get())
                before[n] = {rb->position(), rb->rotation(), rb->velocity(), rb->angularVelocity(), true};
    };
    noteStates();
    // Timed up to the first death, as the fighters' battles are.
    long deaths = 0;
    int timedFrames = frames;
    size_t timedSteps = kNever;
    engine::events::setSink([&](const std::string& l) { deaths += l.rfind("death ", 0) == 0; });
    double gameMicros = 0, stepClock = 0;
    for (int f = 0; f < frames; ++f) {
        auto t0 = Clock::now();
        world.runFrame(kFrame);
        double micros = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        if (deaths > 0 && timedSteps == kNever) {
            timedFrames = f;
            timedSteps = steps;
        }
        if (timedSteps == kNever) gameMicros += micros;
        std::vector<float> t(bodies.size(), 0), m(wheels.size(), 0);
        for (size_t n = 0; n < bodies.size(); ++n)
            if (bodies[n].piece && bodies[n].body) t[n] = bodies[n].piece->targetRotation;
        for (size_t n = 0; n < wheels.size(); ++n)
            if (auto* w = wheels[n].joint.get()) m[n] = w->enabled() ? w->motorSpeed() : NAN;
        for (stepClock += kFrame; stepClock >= kStep - 1e-6; stepClock -= kStep) {
            targets.push_back(t);
            motors.push_back(m);
            starts.push_back(before);
            ++steps;
        }
        note();
        noteStates();
    }
    engine::events::setSink({});
    steps = std::min(steps, timedSteps);

    // The same bodies in bare Box2D; the layer plan needs more than 16 bits, so the layers in use
    // are numbered afresh.
    b2World bare(b2Vec2(0, -9.81f));
    std::vector<int> used;
    auto bit = [&](int layer) {
        auto it = std::find(used.begin(), used.end(), layer);
        if (it == used.end()) used.push_back(layer), it = used.end() - 1;
        return static_cast<uint16_t>(1u << ((it - used.begin()) % 16));
    };
    for (auto* box : world.findObjectsOfType<engine::BoxCollider2D>()) {
        if (box->attachedRigidbody() || box->isTrigger()) continue;
        Vec2 s = box->transform().lossyScale(), p = box->transform().position();
        b2BodyDef gd;
        gd.position.Set(p.x + box->offset().x * s.x, p.y + box->offset().y * s.y);
        b2PolygonShape shape;
        shape.SetAsBox(std::fabs(box->size().x * s.x) / 2, std::fabs(box->size().y * s.y) / 2);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.friction = kFriction;
        fd.filter.categoryBits = bit(box->gameObject().layer());
        bare.CreateBody(&gd)->CreateFixture(&fd);
    }
    auto make = [&](MachineBody& c) {
        b2BodyDef bd;
        bd.type = c.kinematic ? b2_kinematicBody : b2_dynamicBody;
        bd.position.Set(c.position.x, c.position.y);
        bd.angle = c.angle * engine::kDeg2Rad;
        bd.linearVelocity.Set(c.velocity.x, c.velocity.y);
        bd.gravityScale = c.gravityScale;
        bd.angularDamping = c.angularDamping;
        b2Body* b = bare.CreateBody(&bd);
        for (const auto& sh : c.shapes) {
            b2PolygonShape poly;
            b2CircleShape circle;
            if (sh.circle) {
                circle.m_radius = sh.half.x;
                circle.m_p.Set(sh.centre.x, sh.centre.y);
            } else {
                poly.SetAsBox(sh.half.x, sh.half.y, b2Vec2(sh.centre.x, sh.centre.y), 0);
            }
            b2FixtureDef fd;
            fd.shape = sh.circle ? static_cast<b2Shape*>(&circle) : &poly;
            fd.density = 1;
            fd.friction = kFriction;
            fd.filter.categoryBits = bit(c.layer);
            uint16_t mask = 0;
            for (int l = 0; l < 32; ++l)
                if (engine::Physics2D::layersCollide(c.layer, l) &&
                    std::find(used.begin(), used.end(), l) != used.end())
                    mask |= bit(l);
            fd.filter.maskBits = mask;
            b->CreateFixture(&fd);
        }
        if (!c.kinematic) {
            b2MassData md;
            b->GetMassData(&md);
            float k = md.mass > 0 ? c.mass / md.mass : 1.f;
            md.I *= k;
            md.mass = c.mass;
            b->SetMassData(&md);
        }
        c.bare = b;
    };
    for (int l : {0, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) bit(l);
    std::vector<b2WheelJoint*> bareWheels(wheels.size(), nullptr);
    for (auto& c : bodies)
        if (c.from == 0) make(c);
    for (size_t h = 0; h < hingePairs.size(); ++h) {
        b2RevoluteJointDef jd;
        jd.Initialize(bodies[hingePairs[h].second].bare, bodies[hingePairs[h].first].bare,
                      b2Vec2(hingePoints[h].x, hingePoints[h].y));
        bare.CreateJoint(&jd);
    }
    for (size_t n = 0; n < wheels.size(); ++n) {
        const MachineWheel& w = wheels[n];
        b2WheelJointDef jd;
        jd.Initialize(bodies[w.own].bare, bodies[w.wheel].bare, b2Vec2(w.anchor.x, w.anchor.y), b2Vec2(0, 1));
        b2LinearStiffness(jd.stiffness, jd.damping, w.frequency, w.damping, bodies[w.own].bare, bodies[w.wheel].bare);
        jd.enableMotor = w.motor;
        jd.maxMotorTorque = 10000;
        bareWheels[n] = static_cast<b2WheelJoint*>(bare.CreateJoint(&jd));
    }
    std::vector<float> saved(bodies.size(), 0);
    double bareMicros = 0;
    for (size_t s = 0; s < steps; ++s) {
        // Where the game had every body, and the pairs that makes, outside the timed part.
        for (size_t n = 0; n < bodies.size() && n < starts[s].size(); ++n) {
            b2Body* b = bodies[n].bare;
            const BodyState& at = starts[s][n];
            if (!b || !at.known) continue;
            b->SetTransform(b2Vec2(at.position.x, at.position.y), at.angle * engine::kDeg2Rad);
            b->SetLinearVelocity(b2Vec2(at.velocity.x, at.velocity.y));
            b->SetAngularVelocity(at.angularVelocity * engine::kDeg2Rad);
        }
        bare.Step(0, 8, 3);
        auto t0 = Clock::now();
        for (auto& c : bodies) {
            if (c.bare && c.to <= s) {
                for (size_t n = 0; n < wheels.size(); ++n)
                    if (bareWheels[n] && (&bodies[wheels[n].own] == &c || &bodies[wheels[n].wheel] == &c))
                        bareWheels[n] = nullptr;
                bare.DestroyBody(c.bare);
                c.bare = nullptr;
            } else if (!c.bare && c.from == s && s > 0 && c.to > s) {
                make(c);
            }
        }
        for (size_t n = 0; n < wheels.size(); ++n) {
            if (!bareWheels[n]) continue;
            float m = motors[s][n];
            if (std::isnan(m)) {
                bare.DestroyJoint(bareWheels[n]);
                bareWheels[n] = nullptr;
                continue;
            }
            // Degrees per second, positive toward +x: Box2D turns the other way round.
            bareWheels[n]->SetMotorSpeed(-m * engine::kDeg2Rad);
        }
        for (size_t n = 0; n < bodies.size(); ++n) {
            MachineBody& c = bodies[n];
            if (!c.bare) continue;
            saved[n] = c.bare->GetAngularVelocity();
            if (!c.piece || n >= targets[s].size()) continue;
            float a = c.bare->GetAngle() * engine::kRad2Deg;
            float d = engine::mathf::wrapAngle(targets[s][n] - a);
            float to = a + d * std::clamp(c.force * kFrame, 0.f, 1.f);
            c.bare->SetAngularVelocity((to - a) * engine::kDeg2Rad / kStep);
        }
        bare.Step(kStep, 8, 3);
        for (size_t n = 0; n < bodies.size(); ++n)
            if (bodies[n].bare && bodies[n].piece) bodies[n].bare->SetAngularVelocity(saved[n]);
        bareMicros += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    }
    const int timed = std::max(timedFrames, 1);
    double gamePerFrame = gameMicros / timed, barePerFrame = bareMicros / timed;
    std::printf(
        "machines: 5 kinds and 5 fighters a side, %.0f s: %zu bodies in all, %zu wheel joints, timed the "
        "first %d frames (up to the first death)\n",
        seconds, bodies.size(), wheels.size(), timedFrames);
    std::printf("machines game frame: %.1f us/frame, bare Box2D: %.1f us/frame\n", gamePerFrame, barePerFrame);
    return gamePerFrame / barePerFrame;
}

}  // namespace

int main(int argc, char** argv) {
    bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const double seconds = smoke ? 2 : 30;
    engine::log::setVerbose(false);
    engine::events::setPrint(false);
    const double startMicros = sceneStartMicros();
    double armedFrame = 0;
    double armed = runBattle(true, seconds, nullptr, &armedFrame);
    std::printf("armed game/physics ratio: %.2f\n", armed);
    double barePerStep = 0;
    double bare = runBattle(false, seconds, &barePerStep);
    // The floor: an empty battle screen's frame against one physics step of the 10 v 10 world.
    // Measured last: the idle world becomes the current one.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    double idleMicros = 0;
    {
        bench::TenVersusTen idle(false);
        for (int f = 0; f < frames; ++f) {
            auto i0 = Clock::now();
            idle.world->runFrame(kFrame);
            idleMicros += std::chrono::duration<double, std::micro>(Clock::now() - i0).count();
        }
    }
    double idlePerFrame = idleMicros / frames;
    std::printf("idle frame:      %.1f us/frame (empty battle screen)\n", idlePerFrame);
    std::printf("idle frame/physics step: %.2f\n", idlePerFrame / barePerStep);
    double tapFrame = 0;
    double tap = tapMicros(smoke ? 1 : 5, smoke ? 4 : 40, tapFrame);
    std::printf("tap:             %.1f us (one scripted tap on the field), frame %.1f us\n", tap, tapFrame);
    std::printf("tap/frame ratio: %.2f\n", tap / tapFrame);
    std::printf("battle start:    %.1f us (the battle scene built the first time, its first frame)\n", startMicros);
    std::printf("start/frame ratio: %.1f\n", startMicros / armedFrame);
    double machines = machineCase(seconds);
    std::printf("machines game/physics ratio: %.2f\n", machines);
    std::printf("game/physics ratio: %.2f\n", bare);
    return 0;
}

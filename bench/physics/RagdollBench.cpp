// Cost of our physics layer: 20 twelve-piece ragdolls (hinged boxes, each piece turned toward a
// target angle every step) stepped through the engine, and the same world on bare Box2D.
//   bench_physics [--smoke]
// Prints microseconds per step for both, then last "engine/bare ratio: R".
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Vec2;

constexpr int kRagdolls = 20;
constexpr float kDt = 0.02f;
constexpr float kBalanceForce = 20;  // fraction of the remaining turn per second
constexpr float kAngularDamping = 0.05f;
constexpr float kGroundY = -1.21f;
constexpr int kPieceLayer = 9, kGroundLayer = 8;

// The table is laid out for a ragdoll standing at x = 0, and both builders add the ragdoll's own
// x. A parent must come earlier in the table than its children, because it is looked up while the
// ragdoll is still being built.
struct Piece {
    Vec2 centre, half;
    int parent;  // -1: none
    Vec2 hinge;  // world point of the hinge to the parent
    float amplitude;
};

// A standing figure, torso at the origin (world units).
const Piece kPieces[12] = {
    {{0, 0}, {0.25f, 0.2f}, -1, {}, 0},                 // Body1
    {{0, 0.45f}, {0.25f, 0.2f}, 0, {0, 0.225f}, 5},     // Body2
    {{0, 0.9f}, {0.28f, 0.22f}, 1, {0, 0.675f}, 5},     // Body3
    {{0, 1.45f}, {0.2f, 0.22f}, 2, {0, 1.15f}, 10},     // Head
    {{0, 0.75f}, {0.08f, 0.25f}, 2, {0, 1.0f}, 40},     // UpHandLeft
    {{0, 0.25f}, {0.07f, 0.25f}, 4, {0, 0.5f}, 30},     // LowerHandLeft
    {{0, 0.75f}, {0.08f, 0.25f}, 2, {0, 1.0f}, 40},     // UpHandRight
    {{0, 0.25f}, {0.07f, 0.25f}, 6, {0, 0.5f}, 30},     // LowerHandRight
    {{0, -0.45f}, {0.1f, 0.25f}, 0, {0, -0.2f}, 20},    // UpLegLeft
    {{0, -0.95f}, {0.09f, 0.25f}, 8, {0, -0.7f}, 15},   // LowerLegLeft
    {{0, -0.45f}, {0.1f, 0.25f}, 0, {0, -0.2f}, 20},    // UpLegRight
    {{0, -0.95f}, {0.09f, 0.25f}, 10, {0, -0.7f}, 15},  // LowerLegRight
};

// In degrees. The phase shifts by 0.7 rad a piece and 0.3 rad a ragdoll, so they do not swing in
// unison; Body1 has amplitude 0 and is held upright.
float targetAngle(int piece, int ragdoll, long step) {
    return kPieces[piece].amplitude * std::sin(step * 0.05f + piece * 0.7f + ragdoll * 0.3f);
}

float wrapDeg(float d) { return engine::mathf::wrapAngle(d); }

using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------- bare Box2D

struct BareWorld {
    b2World world{b2Vec2(0, -9.81f)};
    // Owned by `world`; piece i of ragdoll r sits at r * 12 + i, which the joints, step() and
    // meanHeadHeight() all rely on.
    std::vector<b2Body*> bodies;  // 12 per ragdoll
    std::vector<float> saved;

    BareWorld() {
        b2BodyDef gd;
        // The lower legs end at -0.95 - 0.25 = -1.2, so the figures start 0.01 above the ground.
        gd.position.Set(0, kGroundY);
        b2Body* ground = world.CreateBody(&gd);
        b2EdgeShape edge;
        edge.SetTwoSided({-200, 0}, {200, 0});
        b2FixtureDef gf;
        gf.shape = &edge;
        gf.friction = 0.4f;
        gf.filter.categoryBits = 1;
        ground->CreateFixture(&gf);
        for (int r = 0; r < kRagdolls; ++r) {
            // Three units apart, from -30 for the first ragdoll to 27 for the last.
            float x = (r - kRagdolls / 2) * 3.f;
            for (int i = 0; i < 12; ++i) {
                const Piece& p = kPieces[i];
                b2BodyDef bd;
                bd.type = b2_dynamicBody;
                bd.position.Set(x + p.centre.x, p.centre.y);
                bd.angularDamping = kAngularDamping;
                b2Body* b = world.CreateBody(&bd);
                b2PolygonShape box;
                box.SetAsBox(p.half.x, p.half.y);
                b2FixtureDef fd;
                fd.shape = &box;
                fd.density = 1;
                fd.friction = 0.4f;
                fd.filter.categoryBits = 2;  // pieces touch the ground only
                fd.filter.maskBits = 1;
                b->CreateFixture(&fd);
                // This must follow CreateFixture, which works the mass out again from the density.
                // Inertia is scaled by the same factor as mass: Body1 weighs 0.5 * 0.4 = 0.2, so
                // its inertia grows fivefold as its mass becomes 1.
                b2MassData md;  // mass 1, as the engine's default authored mass
                b->GetMassData(&md);
                md.I *= 1.f / md.mass;
                md.mass = 1;
                b->SetMassData(&md);
                if (p.parent >= 0) {
                    b2RevoluteJointDef jd;
                    // Initialize takes the local anchors from where both bodies stand now, so they
                    // must already be in their starting pose.
                    jd.Initialize(bodies[r * 12 + p.parent], b, b2Vec2(x + p.hinge.x, p.hinge.y));
                    world.CreateJoint(&jd);
                }
                bodies.push_back(b);
            }
        }
        saved.resize(bodies.size());
    }

    // Steers each body by lending it, for one step, the angular velocity that would carry it to
    // its next angle.
    void step(long k) {
        for (size_t n = 0; n < bodies.size(); ++n) {
            b2Body* b = bodies[n];
            float a = b->GetAngle() * engine::kRad2Deg;
            // Body 27, for example, is piece 3 of ragdoll 2. Wrapping the difference makes the
            // piece turn the short way round.
            float d = wrapDeg(targetAngle(static_cast<int>(n % 12), static_cast<int>(n / 12), k) - a);
            // 20 * 0.02 = 0.4 of the remaining turn is made in a step; the cap at 1 prevents
            // overshoot if the constants are raised.
            float to = a + d * std::min(kBalanceForce * kDt, 1.f);
            saved[n] = b->GetAngularVelocity();
            // Box2D divides the velocity by 1 + kDt * damping within the step, so it is multiplied
            // by that (1.001) beforehand. With 10 degrees to go the piece should turn 4, which is
            // about 3.49 rad/s.
            b->SetAngularVelocity((to - a) * engine::kDeg2Rad / kDt * (1 + kDt * kAngularDamping));
        }
        world.Step(kDt, 8, 3);
        // The borrowed velocity is taken back, along with any spin the solver added; otherwise it
        // would carry over into the next step.
        for (size_t n = 0; n < bodies.size(); ++n) bodies[n]->SetAngularVelocity(saved[n]);
    }

    float meanHeadHeight() const {
        float s = 0;
        for (int r = 0; r < kRagdolls; ++r) s += bodies[r * 12 + 3]->GetPosition().y;
        return s / kRagdolls;
    }
};

// ---------------------------------------------------------------- engine

// Turns its piece toward a target angle before every step, as a fighter's body piece does.
struct Balance final : engine::Component {
    engine::Rigidbody2D* rb = nullptr;
    // The caller's step counter, read at every fixedUpdate; it must outlive the world.
    const long* step = nullptr;
    int piece = 0, ragdoll = 0;
    void start() override { rb = getComponent<engine::Rigidbody2D>(); }
    // The same 0.4 share of the wrapped turn as in BareWorld::step, but handed to moveRotation as
    // an angle in degrees.
    void fixedUpdate() override {
        float a = rb->rotation();
        float d = wrapDeg(targetAngle(piece, ragdoll, *step) - a);
        rb->moveRotation(a + d * std::min(kBalanceForce * kDt, 1.f));
    }
};

struct EngineWorld {
    std::unique_ptr<engine::World> world;
    std::vector<engine::Rigidbody2D*> heads;

    explicit EngineWorld(const long* step) {
        world = std::make_unique<engine::World>();
        // Matches the bare world's filter, where pieces meet the ground but not each other.
        engine::Physics2D::setLayerCollision(kPieceLayer, kPieceLayer, false);
        engine::GameObject* ground = engine::GameObject::create("ground");
        ground->setLayer(kGroundLayer);
        ground->transform().setPosition({0, kGroundY});
        ground->addComponent<engine::EdgeCollider2D>()->setPoints({{-200, 0}, {200, 0}});
        for (int r = 0; r < kRagdolls; ++r) {
            float x = (r - kRagdolls / 2) * 3.f;
            engine::World::BuildScope scope(*world);
            engine::GameObject* root = engine::GameObject::create("ragdoll");
            root->transform().setPosition({x, 0});
            std::vector<engine::GameObject*> made;
            for (int i = 0; i < 12; ++i) {
                const Piece& p = kPieces[i];
                engine::GameObject* go = engine::GameObject::create("piece", &root->transform());
                go->setLayer(kPieceLayer);
                go->transform().setLocalPosition(p.centre);
                go->transform().setLocalScale({10, 10});  // fighters' pieces are authored this way
                // Full size is twice the half extent, divided by the scale of 10: a half width of
                // 0.25 gives 0.05, which scales back to 0.5.
                go->addComponent<engine::BoxCollider2D>()->setSize(p.half * 0.2f);
                auto* rb = go->addComponent<engine::Rigidbody2D>();
                rb->setAngularDamping(kAngularDamping);
                auto* bal = go->addComponent<Balance>();
                bal->step = step;
                bal->piece = i;
                bal->ragdoll = r;
                if (p.parent >= 0) {
                    auto* hinge = go->addComponent<engine::HingeJoint2D>();
                    // The anchor is in the piece's scaled space, hence the tenth: the head's hinge
                    // lies 1.15 - 1.45 = -0.3 from its centre, so -0.03.
                    hinge->setAnchor((p.hinge - p.centre) * 0.1f);
                    hinge->setConnectedBody(made[p.parent]->getComponent<engine::Rigidbody2D>());
                }
                if (i == 3) heads.push_back(rb);
                made.push_back(go);
            }
        }
    }

    // Runs a whole engine frame, so the time covers more than the Box2D solver.
    void step() { world->runFrame(kDt); }

    float meanHeadHeight() const {
        float s = 0;
        for (auto* h : heads) s += h->position().y;
        return s / static_cast<float>(heads.size());
    }
};

// Mean wall time in microseconds; `steps` must be above zero. Building the world stays outside the
// measurement.
template <class F>
double timePerStep(int steps, F&& stepOnce) {
    auto t0 = Clock::now();
    for (int i = 0; i < steps; ++i) stepOnce(i);
    auto t1 = Clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / steps;
}

}  // namespace

int main(int argc, char** argv) {
    bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int steps = smoke ? 60 : 1500;
    const int rounds = smoke ? 1 : 5;
    engine::log::setVerbose(false);

    // Alternate the two and keep each one's best round, so that both see the same machine.
    double bare = 1e30, eng = 1e30;
    // These come from the last round, not the fastest; close values suggest that both worlds hold
    // the figures up alike.
    float bareHead = 0, engHead = 0;
    for (int round = 0; round < rounds; ++round) {
        {
            // A fresh world each round, so every measurement starts from the same standing pose.
            BareWorld w;
            long k = 0;
            bare = std::min(bare, timePerStep(steps, [&](int) { w.step(++k); }));
            bareHead = w.meanHeadHeight();
        }
        {
            // Declared before the world that keeps its address, so it is destroyed after it. It is
            // raised before each frame, so both worlds see step 1 first.
            long k = 0;
            EngineWorld w(&k);
            eng = std::min(eng, timePerStep(steps, [&](int) {
                               ++k;
                               w.step();
                           }));
            engHead = w.meanHeadHeight();
        }
    }
    std::printf("%d ragdolls of 12 hinged pieces, %d steps\n", kRagdolls, steps);
    std::printf("bare Box2D:   %.1f us/step (mean head height %.2f)\n", bare, bareHead);
    std::printf("engine:       %.1f us/step (mean head height %.2f)\n", eng, engHead);
    std::printf("engine/bare ratio: %.2f\n", eng / bare);
    return 0;
}

/*
 * Gives each test its own world with a floor and registered fighters, stepped by hand. SetUp has
 * to register the templates before place() can instantiate one by name; place() then runs a frame,
 * and the lookups walk from the controller's body list to a piece and from a lower leg to its
 * foot. Time moves only through frames(), so a test decides when the effects of a hit are
 * processed.
 */
#pragma once
// A headless world with the fighter templates on a flat floor, and helpers to reach a fighter's
// pieces and feet.
#include <gtest/gtest.h>

#include <string>

#include "content/fighters/FighterTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "fighters/PixelColor.h"
#include "fighters/wounds/PainterTable.h"
#include "state/GameLayers.h"

class WoundFighterTest : public ::testing::Test {
protected:
    using Kind = content::FighterKindId;
    static constexpr float kFrame = 1.0f / 60.0f;

    // config() is static because it runs here, while the fixture is still being built.
    engine::World world{config()};

    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.headless = true;
        return c;
    }

    void SetUp() override {
        engine::log::setVerbose(false);
        engine::events::setPrint(false);
        // A fixed seed makes each test start from the same random sequence.
        engine::Random::seed(17);
        content::registerFighters(world);
        auto* g = engine::GameObject::create("Ground");
        g->setTag(std::string(game::tag::Ground));
        g->setLayer(game::layer::Ground);
        // Centred at y = -1 and 2 high, the box has its top at y = 0, just under the 0.02 where
        // place() drops fighters.
        g->transform().setPosition({0, -1});
        g->addComponent<engine::BoxCollider2D>()->setSize({400, 2});
    }
    void TearDown() override { engine::events::setPrint(true); }

    // A fighter past its first frame (its pieces hold their texture copies).
    game::CharacterController* place(Kind kind, bool left, float x) {
        engine::GameObject* go = world.instantiate(content::fighterTemplateName(kind, left), {x, 0.02f});
        frames(1);
        return go->getComponent<game::CharacterController>();
    }

    void frames(int n, float dt = kFrame) {
        for (int k = 0; k < n; ++k) world.runFrame(dt);
    }

    static game::Blance* piece(game::CharacterController* cc, game::BodyPart part) {
        // Empty slots and objects without a Blance are skipped; the first match wins, and nullptr
        // means no such piece, so callers that dereference rely on it being there.
        for (auto& o : cc->body)
            if (o)
                if (auto* b = o->getComponent<game::Blance>(); b && b->body == part) return b;
        return nullptr;
    }
    static game::PixelColor* foot(game::CharacterController* cc, bool left) {
        game::Blance* leg = piece(cc, left ? game::BodyPart::LowerLegLeft : game::BodyPart::LowerLegRight);
        return leg ? leg->gameObject().getComponentInChildren<game::PixelColor>() : nullptr;
    }

    static game::wounds::WoundKind woundKind(Kind k) {
        // Converts by number, so both enums must keep their kinds in the same order.
        return static_cast<game::wounds::WoundKind>(static_cast<int>(k));
    }
    static const game::wounds::PainterSpec& painterOf(Kind k, game::BodyPart part) {
        return game::wounds::painterSpec(woundKind(k), game::wounds::pieceGroupOf(part));
    }
    // Damage that leaves the piece's health at `after`.
    static int damageTo(game::Blance* b, float after) { return static_cast<int>(b->healthy - after); }
};

#pragma once
// A headless world with the fighter templates, a flat floor whose top is y = 0, and the battle
// state (GameManager, GameController) that fighters subscribe and report to.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/fighters/FighterTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "state/GameController.h"
#include "state/GameLayers.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "common/HeadlessWorldTest.h"

class FighterTest : public HeadlessWorldTest {
protected:
    using Kind = content::FighterKindId;

    void SetUp() override {
        quiet();
        startAs(7);
        content::registerFighters(world);
        addBattleState();
        floor();
    }
    // A fighter placed as a tap places it: the template's copy, counted with its side.
    game::CharacterController* place(Kind kind, bool left, float x) {
        engine::GameObject* go = world.instantiate(content::fighterTemplateName(kind, left), {x, 0.02f});
        if (left) gc->Addpeople_Left(go, 1);
        else gc->Addpeople_Right(go, 1);
        return go->getComponent<game::CharacterController>();
    }

    static game::Blance* piece(game::CharacterController* c, game::BodyPart part) {
        for (auto& o : c->body)
            if (o)
                if (auto* b = o->getComponent<game::Blance>(); b && b->body == part) return b;
        return nullptr;
    }
};

/*
 * Builds an item for every row of the ranged table, once per side, and inspects its gun without
 * firing it. The projectile templates are registered first, because the gun holds them by name and
 * the test looks those names up in the world. References are compared by identity, so a gun wired
 * to another item's parts fails.
 */
#include "ItemFixture.h"
#include "combat/Gun2D.h"
#include "combat/RangedManager.h"
#include "content/combat/ProjectileTemplates.h"
#include "content/items/ItemTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"

using K = game::ItemTypeRanged;

// Every ranged item carries its gun, wired to its own parts and both sides' projectiles.
TEST_F(ItemTest, EveryRangedTemplateCarriesItsGun) {
    content::registerProjectiles(world);
    for (const auto& row : content::items::rangedRows()) {
        for (bool left : {true, false}) {
            engine::GameObject* item = make(row.kind, left, {0, 5});
            ASSERT_TRUE(item);
            const int kind = static_cast<int>(row.type);
            auto* gun = item->getComponent<game::Gun2D>();
            ASSERT_TRUE(gun) << kind;
            EXPECT_EQ(gun->RangGun.get(), item->getComponent<game::RangedManager>()) << kind;
            EXPECT_EQ(gun->rb.get(), item->getComponent<engine::Rigidbody2D>()) << kind;
            ASSERT_TRUE(gun->bulletSpawnPoint) << kind;
            EXPECT_EQ(gun->bulletSpawnPoint->parent(), &item->transform());
            EXPECT_EQ(gun->bulletSpawnPoint->gameObject().name(), content::items::kBulletSpawnPoint);
            for (bool side : {true, false})
                EXPECT_TRUE(world.hasTemplate((side ? gun->bulletPrefab_L : gun->bulletPrefab_R).name)) << kind;
            // Both prefabs have to be registered, but the left one must also match the row's type,
            // on right-hand items too.
            EXPECT_EQ(gun->bulletPrefab_L.name, content::projectileTemplateName(row.type, true));
            // A gun facing the enemy is pushed back: the Left one's force is negative, the Right one's positive.
            EXPECT_TRUE(left ? gun->force <= 0 : gun->force >= 0) << kind;
            // Machine and Rifle must have a limit of at least 2; the other kinds' limit is not
            // checked.
            const bool burst = row.type == K::Machine || row.type == K::Rifle;
            if (burst) { EXPECT_GE(gun->limit, 2); }
            EXPECT_GT(gun->time, 0.f);
            // The effect is optional, but one that exists has to start switched off.
            if (engine::GameObject* flash = gun->effect.get()) { EXPECT_FALSE(flash->activeSelf()) << kind; }
            const bool thrown = row.type == K::Stone || row.type == K::Javalin || row.type == K::Ninja;
            EXPECT_EQ(static_cast<bool>(gun->ninja), thrown) << kind;
            if (thrown) {
                EXPECT_EQ(gun->ninja.get(), item->getComponent<engine::SpriteRenderer>()) << "the item itself";
            }
            // Ninja counts as thrown above yet must have isStone false: the two flags cover
            // different sets.
            EXPECT_EQ(gun->isStone, row.type == K::Stone || row.type == K::Javalin);
            EXPECT_EQ(gun->isBow, row.type == K::Bow);
            ASSERT_TRUE(gun->audio) << kind;
            EXPECT_TRUE(gun->audio->clip()) << kind;
            engine::destroy(item);
        }
    }
}

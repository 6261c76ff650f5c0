/*
 * Runs content::templateFaults over the full set of registered templates, expecting no faults, and
 * then over one deliberately half-wired gun, expecting a line for each gap it names. Both tests
 * also check that the objects made for the look do not stay in the world.
 */
#include <algorithm>

#include "combat/Gun2D.h"
#include "common/HeadlessWorldTest.h"
#include "content/Content.h"
#include "content/TemplateCheck.h"

namespace {
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
}  // namespace

class TemplatePartsTest : public HeadlessWorldTest {
protected:
    void SetUp() override {
        // Capturing starts before registration, so an event line emitted while templates are
        // registered also fails the emptiness check.
        quiet();
        content::registerAll(world);
    }
};

TEST_F(TemplatePartsTest, EveryRegisteredTemplateCarriesItsPartsAndTheCheckLeavesNothing) {
    // With no templates the fault list would be empty too and the test would prove nothing.
    ASSERT_FALSE(world.templateNames().empty());
    const size_t objects = world.objectCount();
    std::vector<std::string> faults = content::templateFaults(world);
    EXPECT_TRUE(faults.empty()) << faults.front();
    frames(1);
    EXPECT_EQ(world.objectCount(), objects);
    EXPECT_TRUE(events.empty()) << events.front();
}

TEST_F(TemplatePartsTest, AMissingPartIsReportedByTemplateAndField) {
    world.registerTemplate("BareGun", [] {
        auto* go = engine::GameObject::create("BareGun");
        auto* gun = go->addComponent<game::Gun2D>();
        gun->bulletPrefab_L = engine::Template("Shot_L");  // the rest left unwired
        return go;
    });
    std::vector<std::string> faults = content::templateFaults(world);
    EXPECT_TRUE(has(faults, "template 'BareGun': BareGun lacks RangGun"));
    EXPECT_TRUE(has(faults, "template 'BareGun': BareGun lacks bulletSpawnPoint"));
    EXPECT_TRUE(has(faults, "template 'BareGun': BareGun lacks bulletPrefab_R"));
    EXPECT_FALSE(has(faults, "template 'BareGun': BareGun lacks bulletPrefab_L"));
    EXPECT_EQ(world.find("BareGun"), nullptr) << "the copy looked over is gone";
}

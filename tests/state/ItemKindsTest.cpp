/*
 * Checks the table of item kinds and what is built on it: lookups, Equids records, display texts
 * and the picker's tabs. The rows stand in enum order, and each ties its kind to other structures
 * through names and member pointers, which no two rows may share. The loaders are run on the
 * shipped data files and on broken ones written to a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <map>
#include <set>
#include <string>

#include "content/GameData.h"
#include "content/PickerLayout.h"
#include "state/ItemKinds.h"
#include "state/TextManager.h"
#include "StateFixture.h"

using namespace game;

// Uniqueness matters because a shared flag, text or template would make two kinds act as one. The
// names go through sets, whose insert reports a duplicate.
TEST(ItemKinds, TableHoldsEveryKindOnceInFlagOrder) {
    auto kinds = itemKinds();
    ASSERT_EQ(kinds.size(), 63u);
    std::set<std::string_view> handlers, flags, templates;
    // Member pointers have no order: collect them and compare pairwise.
    std::vector<bool SelectionFlags::*> flagFields;
    std::vector<std::string TextManager::*> names;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const auto& k = kinds[i];
        // A row's position must equal the numeric value of its kind, so a kind added to the enum
        // without a row in the same place fails here.
        EXPECT_EQ(static_cast<size_t>(k.kind), i) << k.handler;
        EXPECT_TRUE(handlers.insert(k.handler).second) << k.handler;
        EXPECT_TRUE(flags.insert(k.flagName).second) << k.flagName;
        // The row's own pointers are pushed only after this count and the next, so 0 means that no
        // earlier row uses them.
        EXPECT_EQ(std::count(flagFields.begin(), flagFields.end(), k.flag), 0) << k.flagName;
        EXPECT_EQ(std::count(names.begin(), names.end(), k.displayName), 0) << k.handler;
        flagFields.push_back(k.flag);
        names.push_back(k.displayName);
        // Left and right templates go into one set, so a name may not serve both sides either: 63
        // kinds need 126 different names.
        EXPECT_TRUE(templates.insert(k.leftTemplate).second) << k.leftTemplate;
        EXPECT_TRUE(templates.insert(k.rightTemplate).second) << k.rightTemplate;
        // The lookup has to return the address of the table's own row, not of a copy. A name that
        // is not in the table gives null.
        EXPECT_EQ(findItemKind(k.handler), &k);
    }
    EXPECT_EQ(findItemKind("Stab_Nothing"), nullptr);
    EXPECT_EQ(kinds.front().flagName, "isRagdoll_Xam");
    EXPECT_EQ(kinds.back().flagName, "isEagle");
}

TEST(ItemKinds, GroupsCountsAndRulesFollowTheKinds) {
    std::map<ItemGroup, int> groupSize;
    std::set<ItemKind> counted;
    for (const auto& k : itemKinds()) {
        ++groupSize[k.group];
        if (k.counted) counted.insert(k.kind);
        // Each group fires its own find list; machines, the dragon and fighters fire none.
        FindList expected = FindList::None;
        // The horse is the one pet with a find list. Groups without a case keep None.
        switch (k.group) {
        case ItemGroup::Melee: expected = FindList::Stab; break;
        case ItemGroup::Ranged: expected = FindList::Gun; break;
        case ItemGroup::Armor: expected = FindList::Armor; break;
        case ItemGroup::Shield: expected = FindList::Shield; break;
        case ItemGroup::Pet: expected = k.kind == ItemKind::Pet_Horse ? FindList::Pet : FindList::None; break;
        default: break;
        }
        EXPECT_EQ(k.findList, expected) << k.handler;
        // The comparison works both ways: every fighter is placed under SideLimit, and no other
        // kind is.
        EXPECT_EQ(k.placement == Placement::SideLimit, k.group == ItemGroup::Fighter) << k.handler;
    }
    // The seven sizes add up to the whole table: 3 + 6 + 16 + 7 + 17 + 8 + 6 = 63.
    EXPECT_EQ(groupSize[ItemGroup::Fighter], 3);
    EXPECT_EQ(groupSize[ItemGroup::Shield], 6);
    EXPECT_EQ(groupSize[ItemGroup::Ranged], 16);
    EXPECT_EQ(groupSize[ItemGroup::Armor], 7);
    EXPECT_EQ(groupSize[ItemGroup::Melee], 17);
    EXPECT_EQ(groupSize[ItemGroup::Machine], 8);
    EXPECT_EQ(groupSize[ItemGroup::Pet], 6);
    // Traps and mines are listed, never counted; the dragon counts although it is no fighter.
    EXPECT_EQ(counted, (std::set<ItemKind>{ItemKind::Ragdoll_Xam, ItemKind::Android_Xam, ItemKind::Bambo_Xam,
                                           ItemKind::MC_Ballisa, ItemKind::MC_Trebuechet, ItemKind::MC_Canon,
                                           ItemKind::MC_Hwacha, ItemKind::MC_Paner, ItemKind::Pet_Dragon}));
}

TEST(ItemKinds, HandlerVariantsAndNeverPlacedPets) {
    struct Row {
        ItemKind kind;
        TutorialStep step;
        RewardLock lock;
        TutorialRule tutorial;
    };
    const Row rows[] = {
        {ItemKind::Ragdoll_Xam, TutorialStep::Hint1, RewardLock::None, TutorialRule::Order},
        {ItemKind::Stab_Sword, TutorialStep::Hint4b, RewardLock::None, TutorialRule::One},
        {ItemKind::Rang_Pistol, TutorialStep::Hint5b, RewardLock::None, TutorialRule::One},
        {ItemKind::Stab_LightBlue, TutorialStep::None, RewardLock::LightBlue, TutorialRule::None},
        {ItemKind::Stab_LightRed, TutorialStep::None, RewardLock::LightRed, TutorialRule::None},
        {ItemKind::Rang_Tesla, TutorialStep::None, RewardLock::Tesla, TutorialRule::None},
        {ItemKind::Armor_Star, TutorialStep::None, RewardLock::Star, TutorialRule::None},
        // The dragon's lock is never tested by its button.
        {ItemKind::Pet_Dragon, TutorialStep::None, RewardLock::None, TutorialRule::None},
    };
    // These totals cover the kinds that have no row above. The rows name three kinds with a
    // tutorial step and four with a lock, so totals of 3 and 4 leave none for any other kind.
    int steps = 0, locks = 0;
    for (const auto& k : itemKinds()) {
        steps += k.tutorialStep != TutorialStep::None;
        locks += k.rewardLock != RewardLock::None;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(locks, 4);
    for (const Row& r : rows) {
        const auto& k = itemKind(r.kind);
        EXPECT_EQ(k.tutorialStep, r.step) << k.handler;
        EXPECT_EQ(k.rewardLock, r.lock) << k.handler;
        EXPECT_EQ(k.tutorial, r.tutorial) << k.handler;
    }
    for (ItemKind k :
         {ItemKind::Pet_Camel, ItemKind::Pet_Wolf, ItemKind::Pet_Elephants, ItemKind::Pet_Saber, ItemKind::Pet_Eagle})
        EXPECT_EQ(itemKind(k).placement, Placement::Never) << itemKind(k).handler;
}

TEST(ItemKinds, RecordsAreFilledFromTheTable) {
    Equids e;
    fillEquids(e);
    const auto& sb = itemKind(ItemKind::Stab_Stormbreaker);
    // right is a pointer to a member: the row says which record of an Equids is meant, and
    // fillEquids puts the template's name into that record.
    EXPECT_EQ(sb.right, &Equids::stormbreake_R);
    EXPECT_EQ(e.stormbreake_R.name, sb.rightTemplate);
    // These field names do not match their templates, so the pairing is pinned: Xanh_L takes the
    // Left ragdoll and Do_R the Right one.
    EXPECT_EQ(e.Ragdoll_Xanh_L.name, "Ragdoll_L");
    EXPECT_EQ(e.Ragdoll_Do_R.name, "Ragdoll_R");
    for (const auto& k : itemKinds()) {
        EXPECT_TRUE(static_cast<bool>(e.*k.left)) << k.handler;
        EXPECT_TRUE(static_cast<bool>(e.*k.right)) << k.handler;
    }
    // With fixed totals, a field added to or dropped from either list shows up here.
    EXPECT_EQ(armorFields().size(), 90u);
    EXPECT_EQ(textFields().size(), 70u);
}

TEST(ItemKinds, ShippedTextsNameEveryFieldInPlainWords) {
    TextManager t;
    std::string error;
    ASSERT_TRUE(loadTexts(t, content::dataFolder() + "/texts.json", error)) << error;
    for (const auto& f : textFields()) {
        const std::string& s = t.*f.field;
        EXPECT_FALSE(s.empty()) << f.name;
        // An underscore points to a raw identifier, such as a handler name, instead of words for
        // the player.
        EXPECT_EQ(s.find('_'), std::string::npos) << f.name << ": " << s;
    }
    EXPECT_EQ(t.chainMace, "Chain mace");
    // The same text is reached through the kind's displayName, which shows that the Stab_Mace row
    // points at chainMace.
    EXPECT_EQ(t.*itemKind(ItemKind::Stab_Mace).displayName, "Chain mace");
}

TEST(ItemKinds, BrokenDataFilesAreReportedByFileAndField) {
    TempFolder dir;
    auto write = [&](const std::string& name, const std::string& body) {
        std::string path = dir.str() + "/" + name;
        // The temporary stream closes at the end of this statement, so the body is on disk before
        // a loader opens the returned path.
        std::ofstream(path) << body;
        return path;
    };
    struct Case {
        const char* body;
        const char* mentions;
    };
    // The first body is valid JSON that lacks a field, so the error names that field. The other
    // two, an array and a syntax error, fail as whole documents.
    const Case textCases[] = {
        {"{\"character\": \"Fighters\"}", "'stabbing'"},
        {"[1, 2]", "not a JSON object"},
        {"{ not json", "not a JSON object"},
    };
    for (const Case& c : textCases) {
        TextManager t;
        t.pet = "kept";
        std::string error;
        std::string path = write("texts.json", c.body);
        EXPECT_FALSE(loadTexts(t, path, error)) << c.body;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(t.pet, "kept");  // what could not be read keeps its value
    }
    std::string error;
    TextManager t;
    EXPECT_FALSE(loadTexts(t, dir.str() + "/absent.json", error));
    EXPECT_NE(error.find("absent.json"), std::string::npos);

    content::RootSettings r;
    // A number does not pass for a boolean: 1 is refused, and the error names the field.
    EXPECT_FALSE(content::loadRootSettings(r, write("settings.json", "{\"isShowAds\": 1}"), error));
    EXPECT_NE(error.find("'isShowAds'"), std::string::npos) << error;
    ASSERT_TRUE(content::loadRootSettings(r, content::dataFolder() + "/settings.json", error)) << error;
}

TEST(PickerLayout, EveryKindHasOneButtonInTheTabOfItsGroup) {
    // Counting the buttons per kind catches both errors: a size of 63 means that no kind is
    // missing, and a count of 1 that none appears twice.
    std::map<ItemKind, int> seen;
    for (int tab = 0; tab < content::kTabCount; ++tab)
        for (ItemKind k : content::pickerTab(tab)) {
            EXPECT_EQ(categoryTab(itemKind(k).group), tab) << itemKind(k).handler;
            ++seen[k];
        }
    EXPECT_EQ(seen.size(), 63u);
    for (auto [k, n] : seen) EXPECT_EQ(n, 1) << itemKind(k).handler;
    // Where the tutorial points.
    EXPECT_EQ(content::pickerTab(0)[0], ItemKind::Ragdoll_Xam);
    // The tutorial enables its buttons by index, so moving the sword from place 2 or the pistol
    // from place 5 would make it point at another item.
    EXPECT_EQ(content::pickerTab(1)[2], ItemKind::Stab_Sword);
    EXPECT_EQ(content::pickerTab(2)[5], ItemKind::Rang_Pistol);
}

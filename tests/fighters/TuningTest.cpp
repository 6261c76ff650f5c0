/*
 * Tests the parser of the fighter tuning against the shipped JSON file, the built-in defaults and
 * short inline documents. The parser returns a usable tuning in every case here and reports
 * problems through the errors list, so a test looks at both. The shipped file must give no errors
 * and match the defaults, which makes the two copies of the numbers change together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/fighters/FighterTuning.h"

namespace {

// If the file cannot be opened, nothing is copied and the result is an empty string, so the
// failure shows up in the parser's errors and not here.
std::string shippedFile() {
    std::ifstream in(std::string(RAGFIELD_ASSETS_DIR) + "/data/fighters.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(FighterTuning, ShippedFileReadsCleanAndKeepsHealthAboveTheFirstWound) {
    std::vector<std::string> errors;
    auto t = content::parseFighterTuning(shippedFile(), "fighters.json", errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    // A fresh piece must not start inside its wound band: its first hit would bleed it out.
    const float firstWound[3][4] = {{260, 988, 1235, 865}, {650, 2600, 3250, 2275}, {390, 1235, 1482, 988}};
    // Rows of firstWound follow the kind index and columns the first four piece indices. The
    // comparison is strict: piece 0 of kind 0 needs more than 260, and 260 itself fails.
    for (int k = 0; k < content::kFighterKindCount; ++k)
        for (int p = 0; p < 4; ++p)
            EXPECT_GT(t.kinds[k].pieces[p].healthy, firstWound[k][p]) << "kind " << k << " piece " << p;
}

TEST(FighterTuning, BuiltInValuesAreTheShippedOnes) {
    std::vector<std::string> errors;
    auto shipped = content::parseFighterTuning(shippedFile(), "fighters.json", errors);
    auto builtIn = content::defaultFighterTuning();
    EXPECT_EQ(shipped.speed, builtIn.speed);
    EXPECT_EQ(shipped.limitX1, builtIn.limitX1);
    EXPECT_EQ(shipped.speed_Stabbing2, builtIn.speed_Stabbing2);
    // The values are compared exactly, so a number edited in the file alone, even slightly, fails
    // here and names its kind and piece index.
    for (int k = 0; k < content::kFighterKindCount; ++k) {
        EXPECT_EQ(shipped.kinds[k].speedAnim, builtIn.kinds[k].speedAnim);
        for (int p = 0; p < game::kBodyPartCount; ++p) {
            const auto &a = shipped.kinds[k].pieces[p], &b = builtIn.kinds[k].pieces[p];
            EXPECT_EQ(a.healthy, b.healthy) << k << " " << p;
            EXPECT_EQ(a.mass, b.mass) << k << " " << p;
            EXPECT_EQ(a.force, b.force) << k << " " << p;
        }
    }
}

TEST(FighterTuning, BadValuesKeepTheirDefaultAndNameFileAndField) {
    struct Case {
        const char* text;
        const char* field;  // expected in the first error
    };
    const Case cases[] = {
        {"not json", "fighters.json: (document)"},
        {R"({"speed": "fast"})", "fighters.json: speed: not a number"},
        {R"({"legWait": -1})", "fighters.json: legWait: out of range"},
        {R"({"kinds": {"Ragdoll": {"speedAnim": 0.3, "pieces": {"Head": {"healthy": 0}}}}})",
         "fighters.json: kinds.Ragdoll.pieces.Head.healthy: out of range"},
        {R"({"woundColors": {"red1a": [1, 0, 0]}})", "fighters.json: woundColors.red1a: not a list of four numbers"},
    };
    auto defaults = content::defaultFighterTuning();
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        auto t = content::parseFighterTuning(c.text, "fighters.json", errors);
        ASSERT_FALSE(errors.empty()) << c.text;
        bool found = false;
        // rfind with position 0 can match only at the start of the text, so this is a prefix test.
        // The whole list is searched because fields left out of the short documents are reported
        // as well.
        for (auto& e : errors) found = found || e.rfind(c.field, 0) == 0;
        EXPECT_TRUE(found) << c.text << " -> " << errors.front();
        EXPECT_EQ(t.speed, defaults.speed);
        EXPECT_EQ(t.legWait, defaults.legWait);
        EXPECT_EQ(t.kinds[0].pieces[0].healthy, defaults.kinds[0].pieces[0].healthy);
    }
}

// A partial document overrides just the fields it names.
TEST(FighterTuning, GoodValuesAreTaken) {
    std::vector<std::string> errors;
    auto t = content::parseFighterTuning(R"({"speed": 5, "limitX1": 3.5,
        "kinds": {"Bambo": {"speedAnim": 0.4, "pieces": {"Body2": {"healthy": 2000, "mass": 4, "force": 25}}}}})",
                                         "f.json", errors);
    EXPECT_EQ(t.speed, 5);
    EXPECT_EQ(t.limitX1, 3.5f);
    const auto& body2 = t.kind(content::FighterKindId::Bambo).pieces[static_cast<int>(game::BodyPart::Body2)];
    EXPECT_EQ(body2.healthy, 2000);
    EXPECT_EQ(body2.mass, 4);
    EXPECT_EQ(body2.force, 25);
    EXPECT_EQ(t.kind(content::FighterKindId::Bambo).speedAnim, 0.4f);
    EXPECT_FALSE(errors.empty());  // the fields left out are reported missing
}

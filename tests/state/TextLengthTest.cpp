// The data check on display texts: a label is short; a huge one is refused, not drawn for seconds.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"
#include "content/GameData.h"
#include "state/JsonFile.h"
#include "state/TextManager.h"

namespace {

// The limit counts characters and not bytes: 200 umlauts take 400 bytes and still pass, while 201
// plain letters are refused.
TEST(TextLength, ATextOverTwoHundredCharactersIsRefusedAndKeepsItsFallback) {
    nlohmann::json shipped;
    std::string error;
    // Starting from the shipped texts keeps the other fields valid, so only the changed one can
    // cause a refusal.
    ASSERT_TRUE(game::readJsonObject(content::dataFolder() + "/texts.json", shipped, error)) << error;
    TempFolder dir;
    std::string path = dir.str() + "/texts.json";
    struct Case {
        std::string text;
        bool accepted;
    };
    std::string umlauts;
    for (int i = 0; i < 200; ++i) umlauts += "\xC3\xBC";  // 200 characters, 400 bytes
    const Case cases[] = {
        {std::string(200, 'a'), true},
        {umlauts, true},
        {std::string(201, 'a'), false},
        {std::string(32000, 'a'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        nlohmann::json doc = shipped;
        doc["pet"] = c.text;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // loadTexts() reads it.
        std::ofstream(path, std::ios::trunc) << doc.dump();
        game::TextManager t;
        // Set before loading, so a refused file can be seen to leave it alone.
        t.pet = "pet";
        error.clear();
        EXPECT_EQ(game::loadTexts(t, path, error), c.accepted) << error;
        if (c.accepted) {
            EXPECT_EQ(t.pet, c.text);
        } else {
            EXPECT_EQ(t.pet, "pet");
            // The message must name the file, the field and the limit.
            EXPECT_NE(error.find(path + ": field 'pet'"), std::string::npos) << error;
            EXPECT_NE(error.find("200 characters"), std::string::npos) << error;
        }
    }
}

}  // namespace

/*
 * Checks the analytics front by the lines it leaves in the SDK's file, one JSON object per line.
 * Events are written at once, while the dependency check runs off the main thread and its answer
 * is delivered by a later frame, adding the collection and user-property lines if it succeeds.
 * Tests that compare the whole file therefore depend on whether a frame has run, and those that
 * need the answer call settle. The remaining tests cover the single live front and damaged or
 * unwritable files.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "services/analytics/HandleFireBase.h"

namespace {
using game::AnalyticsSdk;
using game::DependencyStatus;
using game::HandleFireBase;

// A last line without a newline is still returned, and a closing newline adds no empty entry. The
// torn-line test relies on the first, the exact counts on the second.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}
}  // namespace

// Adds a front and a view of the file to the services fixture. No front exists until a test makes
// one, so a test can prepare the file or the check's answer first.
class AnalyticsTest : public ServicesTest {
protected:
    // The object's name is free, which lets two fronts be told apart by world->find.
    HandleFireBase* makeFront(const std::string& name = HandleFireBase::kTypeName) {
        return engine::GameObject::create(name)->addComponent<HandleFireBase>();
    }
    // Reads the whole file anew on each call, so it shows what has reached the disk and not what
    // the SDK holds in memory.
    std::vector<std::string> lines() const { return splitLines(TempFolder::read(folder / AnalyticsSdk::kFileName)); }
    // Frames until the check's answer has come back.
    void settle(HandleFireBase* front) {
        frames(1);  // the first frame starts the check
        // Waiting only ends the background work. The answer then sits in the main-thread queue,
        // and the frame after this hands it to the front.
        world->system<AnalyticsSdk>().waitForCheck();
        frames(1);
        // UnavailableOther is also the status before any answer, so this helper cannot be used
        // with a check that answers exactly that. A failed assertion leaves only this helper, not
        // the test that called it.
        ASSERT_NE(front->dependencyStatus, DependencyStatus::UnavailableOther);
    }
};

// Both events are written before the answer is in, one before the first frame and one after it.
// The file order proves that they were not held back: the collection and property lines come last.
TEST_F(AnalyticsTest, EventsBeforeTheCheckAreWrittenAtOnceAndTheCheckThenSwitchesCollectionOn) {
    HandleFireBase* front = makeFront();
    front->LogEventWithString("select_ragdoll_xam");
    frames(1);
    // The first frame started the check; its answer comes through the main-thread queue later.
    EXPECT_EQ(front->dependencyStatus, DependencyStatus::UnavailableOther);
    front->LogEventWithString(HandleFireBase::INTERSTITIAL_ADS);
    world->system<AnalyticsSdk>().waitForCheck();
    frames(1);
    EXPECT_EQ(front->dependencyStatus, DependencyStatus::Available);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           R"({"kind":"event","name":"select_ragdoll_xam","params":[]})",
                           R"({"kind":"event","name":"ads_interstitial_closed","params":[]})",
                           R"({"kind":"collection","enabled":true})",
                           R"({"kind":"user_property","name":"sign_up_method","value":"local"})",
                       }));
}

TEST_F(AnalyticsTest, AFailedCheckIsLoggedOnceAndEventsKeepComing) {
    // Must be set before the first frame, which is the one that starts the check.
    AnalyticsSdk::setCheckAnswer(DependencyStatus::UnavailableMissing);
    HandleFireBase* front = makeFront();
    testing::internal::CaptureStderr();
    settle(front);
    frames(30);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(front->dependencyStatus, DependencyStatus::UnavailableMissing);
    EXPECT_NE(err.find("UnavailableMissing"), std::string::npos);
    // First and last occurrence at the same place means the text appears exactly once, even after
    // thirty more frames in which a retry could have logged again.
    EXPECT_EQ(err.find("UnavailableMissing"), err.rfind("UnavailableMissing"));  // no retry
    front->LogEventWithString("after");
    // The event is the only line: a failed check writes neither the collection line nor the user
    // property, yet does not stop events.
    EXPECT_EQ(lines(), std::vector<std::string>{R"({"kind":"event","name":"after","params":[]})"});
}

// No frame runs here, so no check starts and the file holds nothing but these calls.
TEST_F(AnalyticsTest, LevelsFloatsAndParameterListsKeepTheirNamesValuesAndOrder) {
    HandleFireBase* front = makeFront();
    front->LogLevelEnd(3);
    front->LogLevelStart(2);
    front->LogEventWithFloat("speed", "value", 0.5f);
    front->LogEventWithFloat("third", "value", 1.0f / 3.0f);
    // The ad manager's impression: six parameters, in its order, texts and a 64-bit float.
    front->LogEventWithParameters("ad_impression", {{"ad_platform", std::string("LocalMediation")},
                                                    {"ad_source", std::string("network")},
                                                    {"ad_unit_name", std::string("unit-inter")},
                                                    {"ad_format", std::string("INTER")},
                                                    {"value", 0.0125},
                                                    {"currency", std::string("USD")}});
    // This call and the next write nothing, which is why seven calls leave five lines.
    front->LogEventParameter("ignored", {"p", std::int64_t{1}});
    front->LogCurrentScreen("Battle", "BattleScene");
    auto got = lines();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0], R"({"kind":"event","name":"level_up","params":[{"name":"level","value":3}]})");
    EXPECT_EQ(got[1], R"({"kind":"event","name":"level_start","params":[{"name":"level","value":2}]})");
    EXPECT_EQ(got[2], R"({"kind":"event","name":"speed","params":[{"name":"value","value":0.5}]})");
    // Widened from the 32-bit float, not rounded to a third.
    auto third = nlohmann::json::parse(got[3]);
    EXPECT_EQ(third["params"].size(), 1u);
    // Exact comparison is meant: the float widens to about 0.33333334, and a value printed with
    // fewer digits, or worked out as a double third, would not be equal.
    EXPECT_EQ(third["params"][0]["value"].get<double>(), static_cast<double>(1.0f / 3.0f));
    EXPECT_EQ(got[4],
              R"({"kind":"event","name":"ad_impression","params":[{"name":"ad_platform","value":"LocalMediation"},)"
              R"({"name":"ad_source","value":"network"},{"name":"ad_unit_name","value":"unit-inter"},)"
              R"({"name":"ad_format","value":"INTER"},{"name":"value","value":0.0125},)"
              R"({"name":"currency","value":"USD"}]})");
}

TEST_F(AnalyticsTest, ASecondFrontDestroysItselfAndAFrontOfANewWorldRegisters) {
    HandleFireBase* first = makeFront("First");
    settle(first);
    HandleFireBase* second = makeFront("Second");
    // The second front has to leave the first one registered from the moment it is created; its
    // own object is only gone after the next frame.
    EXPECT_EQ(HandleFireBase::Instance(), first);
    frames(1);
    EXPECT_EQ(world->find("Second"), nullptr);
    (void)second;
    EXPECT_EQ(first->dependencyStatus, DependencyStatus::Available);
    world->registerScene("Other", [] {});
    world->loadSceneNow("Other");
    EXPECT_EQ(HandleFireBase::Instance(), first);  // kept across loads

    // Instance must read null between the two worlds. A pointer left over from the old one would
    // dangle and would make the next front take itself for a duplicate.
    boot();  // a new run: the old front is gone with its world
    EXPECT_EQ(HandleFireBase::Instance(), nullptr);
    HandleFireBase* next = makeFront("Next");
    EXPECT_EQ(HandleFireBase::Instance(), next);
    EXPECT_NE(world->find("Next"), nullptr);
}

// A raw newline would split a record in two, so the count of two lines checks the escaping. The
// first name must come back unchanged; for the byte 0xFF, which is not valid UTF-8, only a line
// that still parses is asked for.
TEST_F(AnalyticsTest, QuotesNewlinesAndBadUtf8StayInOneLine) {
    HandleFireBase* front = makeFront();
    const std::string name = "say \"hi\"\nthen\tgo\\";
    front->LogEventWithString(name);
    front->LogEventWithString(std::string("bad \xff byte"));
    auto got = lines();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(got[0])["name"], name);
    EXPECT_FALSE(nlohmann::json::parse(got[1], nullptr, false).is_discarded());
}

TEST_F(AnalyticsTest, ATornLastLineIsEndedBeforeTheNextOne) {
    // The file stands ready before the front's first write, like one left by a run that was cut
    // off in the middle of a line. The fragment is kept as it is, and the new event starts on a
    // line of its own.
    TempFolder::write(folder / AnalyticsSdk::kFileName, "{\"kind\":\"event\",\"na");
    makeFront()->LogEventWithString("whole");
    auto got = lines();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "{\"kind\":\"event\",\"na");
    EXPECT_EQ(got[1], R"({"kind":"event","name":"whole","params":[]})");
}

TEST_F(AnalyticsTest, AnUnwritableFolderLogsOneErrorPerDroppedLineAndNothingBreaks) {
    TempFolder::write(folder / "plain-file", "x");
    // A plain file stands where the parent folder would have to be, so creating the data folder
    // fails for every user, which taking away permissions would not ensure.
    boot((folder / "plain-file" / "data").string());  // a folder that can never be made
    HandleFireBase* front = makeFront();
    testing::internal::CaptureStderr();
    front->LogEventWithString("lost");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_NE(err.find("analytics"), std::string::npos);
    testing::internal::CaptureStderr();
    settle(front);  // the check's collection and property lines fail the same way
    front->LogEventWithString("lost again");
    err = testing::internal::GetCapturedStderr();
    // Two lines from the check, collection and user property, and one from the event. Every
    // newline on stderr counts, so any other message would fail this too.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3);
}

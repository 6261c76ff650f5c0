/*
 * Checks that work posted from any thread is run by the thread that steps the frames, in posting
 * order and without loss. Tasks obey the callback rule for destruction, and one posted by a
 * running task waits a frame. The queue is reached through static calls and not through the world,
 * so the tests empty it first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/MainThreadQueue.h"

using engine::MainThreadQueue;

using MainThreadQueueTest = CoreTest;

TEST_F(MainThreadQueueTest, TasksFromOtherThreadsRunAtTheNextFrameInPostingOrder) {
    MainThreadQueue::drain();
    std::vector<int> ran;
    std::thread([&] {
        for (int i = 0; i < 3; ++i) MainThreadQueue::post([&ran, i] { ran.push_back(i); });
    }).join();
    EXPECT_TRUE(ran.empty());  // nothing runs on the posting thread
    EXPECT_EQ(MainThreadQueue::pending(), 3u);
    frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(MainThreadQueue::pending(), 0u);
}

TEST_F(MainThreadQueueTest, ManyThreadsPostingWhileFramesRunLoseNothing) {
    MainThreadQueue::drain();
    // A plain int is enough because the tasks run on the frame thread only; the posters touch
    // nothing but the queue and the atomic counter.
    int ran = 0;
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < 250; ++i) MainThreadQueue::post([&ran] { ++ran; });
            ++finished;
        });
    while (finished < 4) frames(1);  // draining while they post
    for (auto& p : posters) p.join();
    // Picks up tasks posted after the last drain in the loop, completing 4 times 250.
    frames(1);
    EXPECT_EQ(ran, 1000);
}

TEST_F(MainThreadQueueTest, ATaskPostedByATaskWaitsForTheNextFrame) {
    MainThreadQueue::drain();
    std::vector<std::string> ran;
    MainThreadQueue::post([&] {
        ran.push_back("first");
        MainThreadQueue::post([&] { ran.push_back("second"); });
    });
    frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MainThreadQueueTest, AnObjectATaskDestroysStaysUsableToTheTaskEnd) {
    MainThreadQueue::drain();
    auto* go = engine::GameObject::create("Target");
    engine::Ref<engine::GameObject> ref(go);
    bool usableAfterDestroy = false;
    MainThreadQueue::post([&] {
        engine::destroy(go);
        usableAfterDestroy = ref.get() != nullptr;
    });
    frames(1);
    EXPECT_TRUE(usableAfterDestroy);
    EXPECT_FALSE(ref);
}

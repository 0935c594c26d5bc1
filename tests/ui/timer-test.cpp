/*
 * Runs UITimer against the steady clock, with callbacks that record what they were given and when.
 * The tests wait on atomic values while the timer runs, and read or change the recorded vectors
 * only after its destructor has ended the calls, which is why each timer lives in a scope of its
 * own.
 */
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// What a callback saw; it answers with the next interval from its list, then 0.
struct Calls {
    // Taken before the timer exists, so measured times can only come out longer than the real
    // wait, not shorter.
    Clock::time_point start = Clock::now();
    std::vector<uint32_t> answers;
    std::vector<uint32_t> intervals;
    std::vector<Clock::duration> times;
    std::atomic<int> count = 0;

    static uint32_t callback(uint32_t interval, void* parameter)
    {
        auto& calls = *static_cast<Calls*>(parameter);
        calls.intervals.push_back(interval);
        calls.times.push_back(Clock::now() - calls.start);
        const size_t index = calls.count;
        // Counted after both records are stored, so whoever sees the new count can rely on them
        // being there.
        ++calls.count;
        return index < calls.answers.size() ? calls.answers[index] : 0;
    }

    void waitFor(int wanted) const
    {
        // The limit lets a timer that does not call fail the test's expectations instead of
        // hanging it.
        const auto give_up = Clock::now() + std::chrono::seconds(10);
        while (count < wanted && Clock::now() < give_up) {
            std::this_thread::sleep_for(milliseconds(1));
        }
    }
};

TEST(Timer, CallsAfterEachIntervalThatTheCallbackGivesUntilItGivesZero)
{
    Calls calls;
    calls.answers = {30, 5};
    {
        const UITimer timer(20, Calls::callback, &calls);
        calls.waitFor(3);
        // The third call finds no answer left and gives 0. This pause lets a wrong fourth call
        // show up in the count.
        std::this_thread::sleep_for(milliseconds(60));
    }
    ASSERT_EQ(calls.count, 3);
    EXPECT_EQ(calls.intervals, (std::vector<uint32_t>{20, 30, 5}));
    // Never early: each call is due a whole interval after the one before.
    EXPECT_GE(calls.times[0], milliseconds(20));
    // The bounds add up: 20 + 30 = 50, then 5 more for the last.
    EXPECT_GE(calls.times[1], milliseconds(50));
    EXPECT_GE(calls.times[2], milliseconds(55));
}

TEST(Timer, DestroyingItEndsTheWaitAtOnceAndNoCallFollows)
{
    Calls calls;
    calls.answers = {100000};
    const auto start = Clock::now();
    {
        const UITimer timer(100000, Calls::callback, &calls);
        // Long enough for the thread to be waiting, so that only a wake-up can end the wait.
        std::this_thread::sleep_for(milliseconds(20));
    }
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(calls.count, 0);

    // A thousand answers of 1 ms keep the timer busy, so it is destroyed between calls or during
    // one, not after its last.
    calls.answers.assign(1000, 1);
    {
        const UITimer timer(1, Calls::callback, &calls);
        calls.waitFor(5);
    }
    const int count = calls.count;
    std::this_thread::sleep_for(milliseconds(20));
    EXPECT_EQ(calls.count, count);
}

TEST(Timer, DestroyingItWaitsForTheCallUnderWay)
{
    struct Call {
        std::atomic<bool> entered = false;
        std::atomic<bool> finished = false;
    } call;
    const auto slow = [](uint32_t, void* parameter) -> uint32_t {
        auto& state = *static_cast<Call*>(parameter);
        state.entered = true;
        std::this_thread::sleep_for(milliseconds(30));
        state.finished = true;
        return 0;
    };
    {
        const UITimer timer(1, slow, &call);
        // The scope may end only once the call has begun; the destructor then falls into its 30 ms
        // sleep, and finished is true afterwards only if it waited.
        while (!call.entered) {
            std::this_thread::sleep_for(milliseconds(1));
        }
    }
    EXPECT_TRUE(call.finished);
}

} // namespace

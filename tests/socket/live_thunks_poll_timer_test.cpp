/*
 * Checks the poll countdown in the store against a clock the tests move by hand. Setting a timer
 * value starts one repeating one-second timer, and each tick lowers the number shown. The tick
 * that finds zero stops the timer and empties the poll's correct answers, which closes the poll.
 * So a poll of N seconds shows zero for one further second before it ends.
 */
#include "redux/AppState.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ulvo {
namespace {

using namespace std::chrono_literals;
using test::ScopedLayer;

class PollCountdown : public ::testing::Test {
protected:
    void SetUp() override
    {
        PollDataModel poll;
        poll.correctAnswers = {QStringLiteral("A")};
        poll.questionId = QStringLiteral("q-1");
        store->dispatch(chat::UpdatePollData{std::make_shared<const PollDataModel>(poll)});
    }
    void TearDown() override { store->dispatch(resetTimer()); }

    ManualTimerSource& time() { return clock.as<ManualTimerSource>(); }
    std::int64_t shown() const { return store->state().pollTimerAppState.timer; }
    bool running() const { return store->state().pollTimerAppState.isTimerInitialized; }
    bool pollOpen() const
    {
        return !store->state().chatWidgetAppState.pollData->correctAnswers.isEmpty();
    }

    // Declared before the store, so the manual clock is in place when the store is built and
    // outlives it.
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    std::shared_ptr<AppStore> store = createAppStore();
};

TEST_F(PollCountdown, PollOfThreeSecondsShowsEachSecondAndEndsOnTheFourthTick)
{
    store->dispatch(setTimerValue(3));
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(running());
    for (std::int64_t expected : {2, 1, 0}) {
        time().advance(1s);
        EXPECT_EQ(shown(), expected);
        EXPECT_TRUE(pollOpen());
    }
    // Zero stays on screen for its full second: the poll is open at 3.999 s and closed at 4 s.
    time().advance(999ms);
    EXPECT_TRUE(pollOpen());
    time().advance(1ms);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(running());
    EXPECT_FALSE(pollOpen()); // the poll panel gives way to the leaderboard
    EXPECT_EQ(time().pending(), 0);
}

TEST_F(PollCountdown, AddingTenSecondsWhileZeroIsShownGoesOn)
{
    store->dispatch(setTimerValue(1));
    time().advance(1s);
    ASSERT_EQ(shown(), 0);
    store->dispatch(increase());
    EXPECT_EQ(shown(), 10);
    time().advance(1s);
    EXPECT_EQ(shown(), 9);
    EXPECT_TRUE(running());
    EXPECT_TRUE(pollOpen());
    // Nine ticks bring 9 down to 0 and the tenth ends the poll.
    time().advance(10s);
    EXPECT_FALSE(running());
    EXPECT_FALSE(pollOpen());
}

TEST_F(PollCountdown, RestartLeavesOneTimerCountingFromTheNewTime)
{
    store->dispatch(setTimerValue(5));
    time().advance(1s);
    store->dispatch(setTimerValue(8));
    // Starting again must replace the running timer; with two of them the number would fall by two
    // each second.
    EXPECT_EQ(time().pending(), 1);
    time().advance(1s);
    EXPECT_EQ(shown(), 7); // one decrement per second, not two
    time().advance(7s);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(running());
    time().advance(1s);
    EXPECT_FALSE(running());
    EXPECT_EQ(time().pending(), 0);
}

} // namespace
} // namespace ulvo

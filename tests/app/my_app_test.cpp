#include "app/main_scaffold.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::AppWindow;
using test::ScopedLayer;

class FirstScreenTest : public ::testing::Test {
protected:
    ScopedLayer<KeyValueStore> store{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    ManualTimerSource& time() { return clock.as<ManualTimerSource>(); }
};

TEST_F(FirstScreenTest, WidthDecidesBetweenSignInAndSplashWithNobodyStored)
{
    struct Case {
        int width;
        const char* screen;
    };
    for (const Case c : {Case{599, "Splash"}, Case{600, "LoginScreen"}, Case{601, "LoginScreen"}}) {
        AppWindow w(c.width);
        EXPECT_EQ(w.shownScreen(), QString::fromLatin1(c.screen)) << c.width;
        // The user slice still receives the all-empty profile.
        EXPECT_TRUE(w.store->state().userDataAppState.userData.id.isEmpty());
    }
}

TEST_F(FirstScreenTest, SplashHoldsThenSlidesToOnboardingChosenWhenItsEntranceEnded)
{
    AppWindow w(400);
    ASSERT_EQ(w.shownScreen(), QStringLiteral("Splash"));
    time().advance(Splash::kEntrance - std::chrono::milliseconds(1));
    time().advance(Splash::kHold);
    EXPECT_EQ(w.shownScreen(), QStringLiteral("Splash")); // 1 ms short of 3.8 s
    time().advance(std::chrono::milliseconds(1));
    test::settleEvents();
    EXPECT_EQ(w.shownScreen(), QStringLiteral("OnboardingScreen"));
    EXPECT_EQ(w.navigator()->routes().size(), 1u); // the first screen is gone from the stack
    // Widening the window now changes nothing: the first screen is no longer there.
    w.resize(900);
    EXPECT_EQ(w.shownScreen(), QStringLiteral("OnboardingScreen"));
}

TEST_F(FirstScreenTest, NarrowingAWideWindowBeforeAnyMoveStartsTheSplash)
{
    AppWindow w(1000);
    ASSERT_EQ(w.shownScreen(), QStringLiteral("LoginScreen"));
    w.resize(500);
    EXPECT_EQ(w.shownScreen(), QStringLiteral("Splash"));
    time().advance(Splash::kEntrance + Splash::kHold);
    test::settleEvents();
    EXPECT_EQ(w.shownScreen(), QStringLiteral("OnboardingScreen"));
}

TEST_F(FirstScreenTest, FrameIsNarrowAtExactly600AndWideAbove)
{
    AppWindow w(600);
    auto* frame = new MainScaffold(new QWidget);
    w.navigator()->push(frame, Transition::None);
    test::settleEvents();
    EXPECT_FALSE(frame->isWideFrame());
    w.resize(601);
    EXPECT_TRUE(frame->isWideFrame());
}

} // namespace
} // namespace ulvo

#include "platform/wake_lock.h"

namespace ulvo {
namespace {

TEST_F(FirstScreenTest, BackActionSwitchesTheWakeLockOffAndPopsOnlyWithAPageBelow)
{
    test::ScopedLayer<WakeLock> lock{std::make_unique<DesktopWakeLock>()};
    AppWindow w(500);
    auto* first = new MainScaffold(new QWidget);
    w.navigator()->pushAndRemoveUntil(first, Transition::None);
    lock->setEnabled(true);
    first->onBackPressed();
    EXPECT_FALSE(lock->isEnabled());
    EXPECT_EQ(w.navigator()->routes().size(), 1u); // nothing below: stays

    pushWithoutAnimation(first, new QWidget);
    test::settleEvents();
    auto* second = qobject_cast<MainScaffold*>(w.navigator()->topContent());
    ASSERT_TRUE(second);
    lock->setEnabled(true);
    QTest::keyClick(second, Qt::Key_Left, Qt::AltModifier);
    EXPECT_FALSE(lock->isEnabled());
    EXPECT_EQ(w.navigator()->routes().size(), 1u);
    EXPECT_EQ(w.navigator()->topContent(), first);
}

} // namespace
} // namespace ulvo

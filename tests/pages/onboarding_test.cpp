/*
 * Drives the onboarding screen with synthetic mouse, touch and key events and checks its three
 * pages, the start-up version request and the routes it leaves on the navigator. Each test first
 * calls open(), which cans the version reply, makes the screen the whole stack and returns once
 * the start-up checks have ended. Page turns settle later, so tests wait for the index before they
 * read dots or press again. A refused version leaves a dialog as a second route, and the last two
 * tests check that input cannot get past it.
 */
#include "navigation/page_moves.h"
#include "pages/login/login_screen.h"
#include "pages/onboarding/onboarding_screen.h"
#include "pages/onboarding/page_strip.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/wait.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::AppWindow;
using test::CannedReply;
using test::FakeBackend;
using test::ScopedLayer;

// Used both to register the canned reply and to check the request that was sent, so the two cannot
// drift apart.
const std::string kVersionPath = "/generic/get-version-update";

class OnboardingTest : public ::testing::Test {
protected:
    // Onboarding alone on the stack, as the narrow window's splash leaves it.
    ::testing::AssertionResult open(bool versionAccepted = true)
    {
        // The reply has to be registered before the screen goes on the stack, because its checks
        // may send the request as soon as events run.
        backend.on("POST", kVersionPath, CannedReply::json({{"status", versionAccepted}}));
        screen = new OnboardingScreen;
        // The spy is attached before the screen is shown, so a signal emitted while events settle
        // is counted. QSignalSpy::wait() only sees a new emission, which is why the count is
        // tested first below.
        QSignalSpy ended(screen.data(), &OnboardingScreen::checksEnded);
        replaceStackWithoutFrame(w.navigator(), screen);
        test::settleEvents();
        if (ended.count() == 0 && !ended.wait(10000))
            return ::testing::AssertionFailure() << "the start-up checks did not end";
        // Gives what follows from the end of the checks a turn: tests that pass false look for the
        // dialog as soon as this returns.
        test::settleEvents();
        return ::testing::AssertionSuccess();
    }

    // Needs both the index and a strip at rest. When the index already matches, as after a drag
    // that snaps back, the second condition is what makes the caller wait.
    bool waitForIndex(int index)
    {
        return test::waitUntil(
            [&] { return screen->currentIndex() == index && !screen->pageStrip()->isMoving(); },
            3000);
    }

    // The widths of the dots under a page's text.
    std::vector<int> dotWidths(int page) const
    {
        std::vector<int> widths;
        // The search is recursive and by object name, so renaming the dots would give an empty
        // list. On the first page the widths read 18, 10, 10: the wide dot marks the current
        // index.
        for (auto* dot : screen->dotsOf(page)->findChildren<QWidget*>(QStringLiteral("dot")))
            widths.push_back(dot->width());
        return widths;
    }

    bool signInAlone() const
    {
        return w.navigator()->routes().size() == 1 &&
               qobject_cast<LoginScreen*>(w.navigator()->topContent());
    }

    // A mouse drag that starts on the page's title, deep inside the strip.
    ::testing::AssertionResult drag(int dx)
    {
        PageStrip* strip = screen->pageStrip();
        QWidget* page = strip->page(strip->currentIndex());
        // Label 0 is the image, so the grip is label 1. value() gives null when the page has fewer
        // than two labels, which the check below turns into a failure.
        QWidget* grip = page->findChildren<QLabel*>().value(1);
        if (!grip)
            return ::testing::AssertionFailure() << "the page has nothing to drag";
        // Fixed on the screen: the grip moves away with its page under the pointer.
        const QPoint start = grip->mapToGlobal(grip->rect().center());
        // The local position is worked out anew for each event from the fixed screen point, since
        // the grip has moved since the last one.
        auto send = [grip](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(grip->mapFromGlobal(at)), QPointF(at), Qt::LeftButton,
                              buttons, Qt::NoModifier);
            QApplication::sendEvent(grip, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        // Multiplying before dividing keeps the remainder: for dx = -166 the first move is at -16
        // and the tenth at exactly -166, the point of the release.
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, start + QPoint(dx * step / 10, 0), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + QPoint(dx, 0), Qt::NoButton);
        return ::testing::AssertionSuccess();
    }

    // Members are destroyed in reverse order, so the window goes before the backend, timers and
    // stores declared above it. Keep it below them.
    ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    FakeBackend backend;
    test::BackendHosts hosts{backend, std::chrono::seconds(10)};
    AppWindow w{500};
    // Becomes null when the screen is deleted, which lets a test check that leaving onboarding
    // destroyed it.
    QPointer<OnboardingScreen> screen;
};

TEST_F(OnboardingTest, ShowsTheThreePagesWithTheirTextsExactly)
{
    ASSERT_TRUE(open());
    const auto& pages = screen->pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].value(QStringLiteral("image")),
              QStringLiteral("assets/images/Onboarding1.png"));
    EXPECT_EQ(pages[1].value(QStringLiteral("title")), QStringLiteral("Join from anywhere"));
    // The leading spaces and the double space below are part of the expected texts; tidying them
    // in the pages breaks this test.
    EXPECT_TRUE(pages[0].value(QStringLiteral("description")).startsWith(u" Welcome to ULVO!"));
    EXPECT_TRUE(pages[1].value(QStringLiteral("description")).contains(u"from  the comfort"));
    EXPECT_TRUE(pages[2].value(QStringLiteral("description")).startsWith(u" Have questions?"));
    for (int i = 0; i < 3; ++i) {
        const QStringList shown = [&] {
            QStringList texts;
            for (auto* label : screen->pageStrip()->page(i)->findChildren<QLabel*>())
                texts << label->text();
            return texts;
        }();
        EXPECT_TRUE(shown.contains(pages[i].value(QStringLiteral("description")))) << i;
        auto* image = screen->pageStrip()->page(i)->findChildren<QLabel*>().value(0);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixmap().height(), 300) << i;
    }
    EXPECT_EQ(dotWidths(0), (std::vector<int>{18, 10, 10}));
    EXPECT_EQ(screen->nextButton()->text(), QStringLiteral("Next"));
}

TEST_F(OnboardingTest, SendsTheVersionCheckAlone)
{
    ASSERT_TRUE(open());
    // Exactly one request by the end of the checks: any other call made at start-up fails here.
    ASSERT_EQ(backend.requestCount(), 1u);
    EXPECT_EQ(backend.lastRequest().rawPath, kVersionPath);
    // Compares the serialized text, so the order of the keys counts as well as their values.
    EXPECT_EQ(backend.lastRequest().json.dump(), R"({"version":"1.0.2","deviceName":"MACOS"})");
    EXPECT_FALSE(backend.lastRequest().hasHeader("Authorization"));
}

TEST_F(OnboardingTest, NextTurnsThePagesAndOnTheLastOneOpensTheSignInForm)
{
    ASSERT_TRUE(open());
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    EXPECT_EQ(screen->currentIndex(), 0); // it changes when the move settles
    ASSERT_TRUE(waitForIndex(1));
    EXPECT_EQ(dotWidths(1), (std::vector<int>{10, 18, 10}));
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForIndex(2));
    EXPECT_EQ(screen->nextButton()->text(), QStringLiteral("Next"));
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    test::settleEvents();
    EXPECT_TRUE(signInAlone());
}

TEST_F(OnboardingTest, TheIndexFollowsDragsAndSwipes)
{
    ASSERT_TRUE(open());
    const int width = screen->pageStrip()->width();
    ASSERT_TRUE(drag(-width / 3));
    ASSERT_TRUE(waitForIndex(1));
    ASSERT_TRUE(drag(-width / 50)); // too short to turn: it snaps back
    ASSERT_TRUE(waitForIndex(1));
    EXPECT_DOUBLE_EQ(screen->pageStrip()->position(), 1.0);

    // A touch swipe to the last page.
    static QPointingDevice* touch = QTest::createTouchDevice();
    PageStrip* strip = screen->pageStrip();
    const QPoint from = strip->mapTo(&w.window, strip->rect().center());
    auto sequence = QTest::touchEvent(&w.window, touch);
    // Committed by hand because the named sequence lives until the test ends; left to its
    // destructor, the press would arrive after the release.
    sequence.press(0, from, &w.window).commit();
    for (int step = 1; step <= 10; ++step)
        QTest::touchEvent(&w.window, touch)
            .move(0, from - QPoint(width * step / 20, 0), &w.window)
            .commit();
    // The temporary commits itself when the statement ends. The last move was already at width /
    // 2, so the release adds no jump.
    QTest::touchEvent(&w.window, touch).release(0, from - QPoint(width / 2, 0), &w.window);
    ASSERT_TRUE(waitForIndex(2));
    EXPECT_EQ(dotWidths(2), (std::vector<int>{10, 10, 18}));

    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    test::settleEvents();
    EXPECT_TRUE(signInAlone());
}

TEST_F(OnboardingTest, BackDoesNothingOnTheFirstPageAndReturnsFromTheSecond)
{
    ASSERT_TRUE(open());
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    test::settleEvents();
    // The index changes only when a move settles, so it alone would not show that a move had
    // begun.
    EXPECT_FALSE(screen->pageStrip()->isMoving());
    EXPECT_EQ(screen->currentIndex(), 0);
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForIndex(1));
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForIndex(0));
    // All pages are checked, not just the visible one: each has its own dots, and they must follow
    // the index back to 0.
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(dotWidths(page), (std::vector<int>{18, 10, 10})) << page;
}

TEST_F(OnboardingTest, SkipFromTheFirstPageLeavesTheSignInFormAlone)
{
    ASSERT_TRUE(open());
    QTest::mouseClick(screen->skipButton(), Qt::LeftButton);
    test::settleEvents();
    EXPECT_TRUE(signInAlone());
    EXPECT_TRUE(screen.isNull());
}

TEST_F(OnboardingTest, TheVersionDialogBlocksIt)
{
    ASSERT_TRUE(open(false));
    // The two routes are onboarding and the dialog above it.
    ASSERT_EQ(w.navigator()->routes().size(), 2u);
    EXPECT_EQ(w.navigator()->topContent()->objectName(), QStringLiteral("VersionControlPopup"));
    // A click where "Skip" is lands on the barrier.
    QWidget* barrier = w.navigator()->topWidget();
    const QPoint skip =
        barrier->mapFrom(&w.window, screen->skipButton()->mapTo(&w.window, QPoint(5, 5)));
    // No child of the barrier may lie at this point, or the click would be testing the dialog
    // instead.
    ASSERT_EQ(barrier->childAt(skip), nullptr);
    QTest::mouseClick(barrier, Qt::LeftButton, {}, skip);
    test::settleEvents();
    ASSERT_EQ(w.navigator()->routes().size(), 2u);
    EXPECT_TRUE(screen);
    EXPECT_EQ(w.navigator()->topContent()->objectName(), QStringLiteral("VersionControlPopup"));
}

TEST_F(OnboardingTest, TabAndSpaceNeverReachSkipUnderTheVersionDialog)
{
    // Qt reports a focus widget only while a window of the application is active, and the checks
    // and key presses below depend on it.
    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    open(false);
    QWidget* dialog = w.navigator()->topContent();
    ASSERT_EQ(dialog->objectName(), QStringLiteral("VersionControlPopup"));
    QPushButton* skip = screen->skipButton();
    auto focusInDialog = [&] { return dialog->isAncestorOf(QApplication::focusWidget()); };
    EXPECT_TRUE(focusInDialog());

    // Even presses go forward with Tab and odd ones back with Backtab. Space then presses whatever
    // holds the focus, which is read again each time because it may have moved.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Backtab : Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        test::settleEvents(1);
        EXPECT_TRUE(focusInDialog()) << "press " << i;
        EXPECT_NE(QApplication::focusWidget(), skip) << "press " << i;
    }
    // Aimed at "Skip" itself: the keys are dropped and the focus goes back into the dialog.
    QTest::keyClick(skip, Qt::Key_Space);
    QTest::keyClick(skip, Qt::Key_Return);
    skip->setFocus(Qt::OtherFocusReason);
    test::settleEvents();
    EXPECT_TRUE(focusInDialog());

    ASSERT_EQ(w.navigator()->routes().size(), 2u);
    EXPECT_TRUE(screen);
    // Compares the pointer, so a dialog that was closed and opened again would not pass for the
    // first one.
    EXPECT_EQ(w.navigator()->topContent(), dialog);
    EXPECT_EQ(screen->currentIndex(), 0);
}

} // namespace
} // namespace ulvo

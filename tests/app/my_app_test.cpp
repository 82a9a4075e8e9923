#include "app/main_scaffold.h"
#include "navigation/page_moves.h"
#include "support/fake_secret_store.h"
#include "support/window_fixture.h"
#include "utils/localstorage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::AppWindow;
using test::ScopedLayer;

class FirstScreenTest : public ::testing::Test {
protected:
    ScopedLayer<KeyValueStore> store{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    ManualTimerSource& time() { return clock.as<ManualTimerSource>(); }

    void storeProfile(const char* id, const char* token)
    {
        const json::Json profile = {
            {"id", id}, {"name", "Asha"}, {"token", token}, {"user_type", 0}};
        QCoro::waitFor(storeData(QString::fromStdString(profile.dump())));
    }
};

TEST_F(FirstScreenTest, StoredProfileGivesHomeAtOnceOnAWideWindowAndAfterTheSplashOnANarrowOne)
{
    storeProfile("42", "tok");
    for (int width : {600, 601}) {
        AppWindow w(width);
        EXPECT_EQ(w.shownScreen(), QStringLiteral("HomeScreen")) << width;
        EXPECT_EQ(w.store->state().userDataAppState.userData->id, QStringLiteral("42"));
    }
    AppWindow narrow(599);
    EXPECT_EQ(narrow.shownScreen(), QStringLiteral("Splash"));
    time().advance(Splash::kEntrance + Splash::kHold);
    test::settleEvents();
    EXPECT_EQ(narrow.shownScreen(), QStringLiteral("HomeScreen"));
}

TEST_F(FirstScreenTest, ProfileWithAnIdButNoTokenCountsAsSignedOut)
{
    storeProfile("42", "");
    AppWindow wide(1000);
    EXPECT_EQ(wide.shownScreen(), QStringLiteral("LoginScreen"));
    EXPECT_EQ(wide.store->state().userDataAppState.userData->id, QStringLiteral("42"));
    AppWindow narrow(500);
    time().advance(Splash::kEntrance + Splash::kHold);
    test::settleEvents();
    EXPECT_EQ(narrow.shownScreen(), QStringLiteral("OnboardingScreen"));
}

TEST_F(FirstScreenTest, UnreadableStoredProfileLeavesTheEmptyOneAndDispatchesNothing)
{
    platform<KeyValueStore>().setValue(QStringLiteral("ulvo_user_profile"), QStringLiteral("[]"));
    AppWindow w(1000);
    EXPECT_EQ(w.shownScreen(), QStringLiteral("LoginScreen"));
    EXPECT_EQ(platform<KeyValueStore>().value(QStringLiteral("ulvo_user_profile")),
              QStringLiteral("[]")); // left in place
}

TEST(FirstScreenWithAStuckCredentialStore, AnOlderTokenLeavesTheSettingsFileAtOnce)
{
    // The real settings file, as an older version left it: the token inside.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("ulvo.ini");
    ScopedLayer<KeyValueStore> store{std::make_unique<SettingsKeyValueStore>(path)};
    ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    auto& keyring = secrets.as<test::FakeSecretStore>();
    keyring.holdWrites = true; // its "create keyring" prompt stays open
    const json::Json profile = {
        {"id", "42"}, {"name", "Asha"}, {"token", "old-plain-token"}, {"user_type", 0}};
    platform<KeyValueStore>().setValue(QStringLiteral("ulvo_user_profile"),
                                       QString::fromStdString(profile.dump()));
    const auto fileBytes = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(fileBytes().contains("old-plain-token"));

    AppWindow w(1000);
    EXPECT_EQ(w.shownScreen(), QStringLiteral("HomeScreen"));
    EXPECT_EQ(w.store->state().userDataAppState.userData->token, QStringLiteral("old-plain-token"));
    EXPECT_FALSE(fileBytes().contains("old-plain-token")) << fileBytes().constData();
    EXPECT_TRUE(fileBytes().contains("Asha")); // the rest of the profile stays
    EXPECT_EQ(keyring.waitingWrites(), 1);
    EXPECT_TRUE(keyring.entries.isEmpty());

    keyring.releaseWrites();
    QCoro::waitFor(credentialStoreSettled());
    EXPECT_EQ(keyring.entries.value("ulvo_user_profile"),
              QStringLiteral(R"({"id":"42","token":"old-plain-token"})"));
    EXPECT_FALSE(fileBytes().contains("old-plain-token"));
}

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
        EXPECT_TRUE(w.store->state().userDataAppState.userData->id.isEmpty());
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

TEST_F(FirstScreenTest, NarrowingUnderAPageOpenedSinceSwapsTheFirstScreenUnseen)
{
    AppWindow w(1000);
    ASSERT_EQ(w.shownScreen(), QStringLiteral("LoginScreen"));
    auto* page = new QLabel(QStringLiteral("a page opened since"));
    page->setObjectName(QStringLiteral("OpenedSince"));
    w.navigator()->push(page, Transition::None);
    test::settleEvents();
    w.resize(500);
    time().advance(Splash::kEntrance + Splash::kHold);
    test::settleEvents();
    const auto& routes = w.navigator()->routes();
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes.back().widget, page);
    EXPECT_TRUE(page->isVisible());
    ASSERT_TRUE(routes.front().widget);
    EXPECT_EQ(routes.front().widget->objectName(), QStringLiteral("OnboardingScreen"));
    // Back from the page: the screen a narrow start ends on.
    ASSERT_TRUE(w.navigator()->pop());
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

namespace ulvo {
namespace {

TEST_F(FirstScreenTest, BackActionLeavesADialogAboveThePageInPlace)
{
    test::ScopedLayer<WakeLock> lock{std::make_unique<DesktopWakeLock>()};
    AppWindow w(500);
    auto* first = new MainScaffold(new QWidget);
    w.navigator()->pushAndRemoveUntil(first, Transition::None);
    pushWithoutAnimation(first, new QWidget);
    test::settleEvents();
    auto* second = qobject_cast<MainScaffold*>(w.navigator()->topContent());
    ASSERT_TRUE(second);
    auto* content = new QWidget;
    content->setFixedSize(200, 100);
    const auto dialog = w.navigator()->showDialog(content, {.dismissible = false});
    lock->setEnabled(true);

    QTest::keyClick(content->window()->focusWidget(), Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(second, Qt::Key_Left, Qt::AltModifier);
    QTest::mouseClick(w.navigator()->topWidget(), Qt::BackButton, {}, QPoint(5, 5));
    QTest::mouseClick(second, Qt::BackButton, {}, QPoint(5, 5));
    second->onBackPressed();
    test::settleEvents();
    EXPECT_TRUE(w.navigator()->contains(dialog));
    EXPECT_EQ(w.navigator()->routes().size(), 3u);
    EXPECT_EQ(w.navigator()->topContent(), content);
    EXPECT_TRUE(lock->isEnabled()) << "the back action did not run at all";

    // Without the dialog the mouse's back button pops the page again.
    w.navigator()->removeRoute(dialog);
    QTest::mouseClick(second, Qt::BackButton, {}, QPoint(5, 5));
    test::settleEvents();
    EXPECT_EQ(w.navigator()->topContent(), first);
}

} // namespace
} // namespace ulvo

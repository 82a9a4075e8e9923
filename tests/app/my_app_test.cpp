/*
 * Starts the application window over replaced storage, credential and timer layers and checks
 * which screen it opens on, how that choice reacts to width and time, and what the back action
 * does. The later tests put a real settings file on disk, often one that cannot be read or
 * written, and follow a user through sign-in and a second start. In each test the layers and any
 * stored profile must be in place before the AppWindow is built, because the first screen is
 * chosen from them as it starts. Time stands still until a test using the manual clock advances
 * it, and settleEvents then lets the resulting page moves finish.
 */
#include "app/main_scaffold.h"
#include "app/mobileAppbar.h"
#include "app/navbar.h"
#include "navigation/page_moves.h"
#include "pages/home/home_screen.h"
#include "pages/login/login_screen.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/process_memory.h"
#include "support/user_actions.h"
#include "support/wait.h"
#include "support/window_fixture.h"
#include "utils/localstorage.h"
#include "utils/ui/toaster.h"
#include "widget/button/progress_button.h"
#include "widget/navbar/avatar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace ulvo {
namespace {

using test::AppWindow;
using test::ScopedLayer;

// Keeps the profile, the credentials and the timers in memory for one test. The layers are
// members, so they are installed before the test body builds a window and outlive the windows that
// are local to it.
class FirstScreenTest : public ::testing::Test {
protected:
    ScopedLayer<KeyValueStore> store{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    ManualTimerSource& time() { return clock.as<ManualTimerSource>(); }

    // Goes through storeData, the application's own way of storing, and waits for the coroutine to
    // end, so that a window built on the next line finds the profile complete.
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
    // The start counts 600 itself as wide, so both widths skip the splash; 599 below is the first
    // narrow one.
    for (int width : {600, 601}) {
        AppWindow w(width);
        EXPECT_EQ(w.shownScreen(), QStringLiteral("HomeScreen")) << width;
        EXPECT_EQ(w.store->state().userDataAppState.userData->id, QStringLiteral("42"));
    }
    AppWindow narrow(599);
    EXPECT_EQ(narrow.shownScreen(), QStringLiteral("Splash"));
    // The splash leaves once its entrance and its hold have both run, so their sum is the shortest
    // advance that brings the next screen.
    time().advance(Splash::kEntrance + Splash::kHold);
    test::settleEvents();
    EXPECT_EQ(narrow.shownScreen(), QStringLiteral("HomeScreen"));
}

TEST_F(FirstScreenTest, ProfileWithAnIdButNoTokenCountsAsSignedOut)
{
    // Being signed in takes a token as well as an id. The profile still reaches the store with id
    // 42, yet the wide window asks for a sign-in and the narrow one ends on onboarding.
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
    // An array is valid JSON but not a profile. It is written straight to the key-value store,
    // because storeData is the path for real profiles and this one has to arrive malformed.
    platform<KeyValueStore>().setValue(QStringLiteral("ulvo_user_profile"), QStringLiteral("[]"));
    AppWindow w(1000);
    EXPECT_EQ(w.shownScreen(), QStringLiteral("LoginScreen"));
    EXPECT_EQ(platform<KeyValueStore>().value(QStringLiteral("ulvo_user_profile")),
              QStringLiteral("[]")); // left in place
}

// Stands outside the fixture because it needs a store backed by a file. The plain token has to be
// gone from that file as soon as the window is up, even though the credential store has not yet
// finished taking it over.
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
    // Written past storeData on purpose, so that the token lands in the file as plain text; the
    // assertion on fileBytes below proves this starting point.
    platform<KeyValueStore>().setValue(QStringLiteral("ulvo_user_profile"),
                                       QString::fromStdString(profile.dump()));
    // Opens the file anew on each call, so it sees what is on disk and not what the store holds in
    // memory. A failed open gives empty bytes, which would also pass a check that the token is
    // absent; the check for Asha rules that out.
    const auto fileBytes = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(fileBytes().contains("old-plain-token"));

    AppWindow w(1000);
    EXPECT_EQ(w.shownScreen(), QStringLiteral("HomeScreen"));
    // Taking the token out of the file must not sign the user out: the running state still holds
    // it.
    EXPECT_EQ(w.store->state().userDataAppState.userData->token, QStringLiteral("old-plain-token"));
    EXPECT_FALSE(fileBytes().contains("old-plain-token")) << fileBytes().constData();
    EXPECT_TRUE(fileBytes().contains("Asha")); // the rest of the profile stays
    // One write has been started and none has finished, so the file was cleared without waiting
    // for the credential store.
    EXPECT_EQ(keyring.waitingWrites(), 1);
    EXPECT_TRUE(keyring.entries.isEmpty());

    // Once the prompt is answered, the held write goes through. The wait is needed before looking
    // at the entry, which keeps the id beside the token.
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
    // The three widths sit on either side of the limit and on it: 599 is narrow, while 600 and 601
    // are wide.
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
    // The two steps add up to kEntrance + kHold less 1 ms, so the splash must still be there; the
    // single millisecond after them completes the time.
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
    // The width is judged again on a resize as long as the first screen is still the one in place.
    // The splash then runs its whole time, just as after a narrow start.
    w.resize(500);
    EXPECT_EQ(w.shownScreen(), QStringLiteral("Splash"));
    time().advance(Splash::kEntrance + Splash::kHold);
    test::settleEvents();
    EXPECT_EQ(w.shownScreen(), QStringLiteral("OnboardingScreen"));
}

// The first screen follows the width even when covered. The splash and the move to onboarding
// happen at the bottom of the stack, while the page above stays the same widget, stays visible and
// stays on top.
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
    // Still two routes: the bottom one was replaced, and nothing was pushed over the open page.
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes.back().widget, page);
    EXPECT_TRUE(page->isVisible());
    ASSERT_TRUE(routes.front().widget);
    EXPECT_EQ(routes.front().widget->objectName(), QStringLiteral("OnboardingScreen"));
    // Back from the page: the screen a narrow start ends on.
    ASSERT_TRUE(w.navigator()->pop());
    EXPECT_EQ(w.shownScreen(), QStringLiteral("OnboardingScreen"));
}

// The limit differs from the one at the start: 600 opens on the wide first screen but gives a
// narrow frame. The frame turns wide from 601.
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

// The wake lock is switched on before each back action, so finding it off afterwards shows that
// the action ran, whether or not there was a page to pop.
TEST_F(FirstScreenTest, BackActionSwitchesTheWakeLockOffAndPopsOnlyWithAPageBelow)
{
    test::ScopedLayer<WakeLock> lock{std::make_unique<DesktopWakeLock>()};
    AppWindow w(500);
    auto* first = new MainScaffold(new QWidget);
    // Removes the routes below as well, which leaves this page alone on the stack with nothing to
    // go back to.
    w.navigator()->pushAndRemoveUntil(first, Transition::None);
    lock->setEnabled(true);
    first->onBackPressed();
    EXPECT_FALSE(lock->isEnabled());
    EXPECT_EQ(w.navigator()->routes().size(), 1u); // nothing below: stays

    pushWithoutAnimation(first, new QWidget);
    test::settleEvents();
    // A bare QWidget was pushed, yet the top content is a MainScaffold: the page move puts the
    // page into a frame of its own, and that frame is what handles the back keys.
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

// Tries the back action by keyboard, by mouse and by a direct call, aimed at the dialog as well as
// at the page under it. The wake lock serves as the probe: it stays on only if the action stopped
// before its first effect.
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
    // The three routes are the first page, the second page and the dialog.
    EXPECT_EQ(w.navigator()->routes().size(), 3u);
    EXPECT_EQ(w.navigator()->topContent(), content);
    EXPECT_TRUE(lock->isEnabled()) << "the back action did not run at all";

    // Without the dialog the mouse's back button pops the page again.
    w.navigator()->removeRoute(dialog);
    // The same click that did nothing above now pops the page, which shows that the dialog was
    // what held it back and not a click that missed.
    QTest::mouseClick(second, Qt::BackButton, {}, QPoint(5, 5));
    test::settleEvents();
    EXPECT_EQ(w.navigator()->topContent(), first);
}

// The real settings file, damaged or replaced in one of the ways a user's disk can hold it: the
// client starts, says so once, lets the user sign in and goes on.
class FirstScreenWithADamagedSettingsFile : public ::testing::Test {
protected:
    // Build settings are shared by the whole process, so the ones replaced here are kept in
    // m_previous and put back by the destructor. The sign-in is answered with the profile of id 42
    // and token tok-1, which the tests later look for in the state, the requests and the console.
    FirstScreenWithADamagedSettingsFile()
    {
        BuildSettings settings = BuildSettings::current();
        settings.legacySecretKey = QStringLiteral("k3y");
        m_previous = BuildSettings::setCurrent(settings);
        const json::Json profile = {
            {"id", "42"}, {"name", "Asha"}, {"token", "tok-1"}, {"user_type", 0}};
        backend.on("POST", "/webservices/apis/login_app",
                   test::CannedReply::json({{"status", true}, {"result", profile}}, 201));
    }
    ~FirstScreenWithADamagedSettingsFile() override { BuildSettings::setCurrent(m_previous); }

    // The console checks pick out lines by this file name, so the name has to change in both
    // places.
    QString path() const { return dir.filePath(QStringLiteral("ulvo-store.ini")); }
    QString other() const { return dir.filePath(QStringLiteral("other.txt")); }

    // Collects the texts of the visible toasts marked as warnings. With the clock standing still
    // no toast times out, so the list grows over a run and a message shown twice would appear
    // twice.
    static QStringList warnings(const test::AppWindow& w)
    {
        QStringList out;
        for (const QLabel* t : ToastHost::of(&w.window)->visibleToasts())
            if (t->property("kind").toString() == QStringLiteral("warning"))
                out << t->text();
        return out;
    }

    // Signs in through the form as a user does.
    static ::testing::AssertionResult signIn(test::AppWindow& w)
    {
        auto* form = w.window.findChild<LoginScreen*>();
        if (!form)
            return ::testing::AssertionFailure() << "no sign-in form";
        for (auto [field, text] :
             {std::pair{form->emailField(), "a@b.c"}, std::pair{form->passwordField(), "pw"}}) {
            // A failed step is returned as it is, so the caller's ASSERT_TRUE prints which input
            // went wrong instead of a later timeout.
            if (auto clicked = test::click(field); !clicked)
                return clicked;
            if (auto typed = test::typeText(QString::fromLatin1(text)); !typed)
                return typed;
        }
        if (auto pressed = test::click(form->loginButton()); !pressed)
            return pressed;
        // The reply arrives through the event loop, so the move to Home has to be waited for.
        if (!test::waitUntil([&] { return w.shownScreen() == QStringLiteral("HomeScreen"); }))
            return ::testing::AssertionFailure() << "no home after the sign-in";
        return ::testing::AssertionSuccess();
    }

    // This fixture installs no key-value store: each test first prepares what stands at path() and
    // then opens its own store on it. The folder is declared first and so is removed last, after
    // the other members are gone.
    QTemporaryDir dir;
    ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()}; // toasts stay
    // Has to be declared before hosts, which is constructed from it.
    test::FakeBackend backend;
    test::BackendHosts hosts{backend, std::chrono::seconds(10)};

private:
    BuildSettings m_previous;
};

TEST_F(FirstScreenWithADamagedSettingsFile, SaysSoOnceLetsTheUserSignInAndGoesOn)
{
    const QString p = path();
    const QString o = other();
    const QByteArray mine = "my notes\n";
    // One row for each state of the disk. The two flags are independent: the link cannot be read
    // but can be replaced, while the read-only file can be read but not saved.
    struct Case {
        const char* what;
        std::function<void()> make;
        bool toldAtStart;                // the file cannot be read
        bool keptForNextStart;           // the sign-in lasts: the store replaced what stood there
        std::function<void()> untouched; // what the client must not have changed
    };
    const Case cases[] = {
        {"100 MB of damage",
         [p] {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(100 * 1024 * 1024));
         },
         // Kept whole: a file over the limit may hold the user's settings.
         true, false, [p] { EXPECT_EQ(QFileInfo(p).size(), 100 * 1024 * 1024); }},
        {"a folder in its place", [p] { ASSERT_TRUE(QDir().mkpath(p + QStringLiteral("/x"))); },
         true, false,
         [p] {
             // The entry inside shows that the folder was neither emptied nor made again.
             EXPECT_TRUE(QFileInfo(p).isDir());
             EXPECT_TRUE(QFileInfo::exists(p + QStringLiteral("/x")));
         }},
        {"a link to a file of the user's",
         [p, o, mine] {
             QFile f(o);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(mine);
             f.close();
             ASSERT_TRUE(
                 QFile::setPermissions(o, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
             // The store may replace the link itself but must not write through it. The target has
             // an uncommon mode, owner read and write plus read for others, so a change of mode
             // would show as clearly as a change of content.
             ASSERT_EQ(
                 ::symlink(QFile::encodeName(o).constData(), QFile::encodeName(p).constData()), 0);
         },
         true, true,
         [o, mine] {
             QFile f(o);
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             EXPECT_EQ(f.readAll(), mine);
             // Qt also reports what the current user may do, in separate flags. The mask drops
             // those and leaves the nine owner, group and other bits to compare.
             const auto modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
             EXPECT_EQ(QFileInfo(o).permissions() & modeBits,
                       QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
         }},
        {"a read-only file",
         [p] {
             {
                 // The inner block matters: QSettings writes its values out when destroyed, which
                 // has to happen before the file is made read-only.
                 QSettings older(p, QSettings::IniFormat);
                 older.setValue(QStringLiteral("kept"), QStringLiteral("as it was"));
             }
             ASSERT_TRUE(QFile::setPermissions(p, QFile::ReadOwner));
         },
         false, false,
         [p] {
             // Read afresh from disk: the earlier key is still the only one, so nothing of the
             // sign-in was added.
             EXPECT_EQ(QSettings(p, QSettings::IniFormat).allKeys(),
                       QStringList{QStringLiteral("kept")});
             EXPECT_EQ(QFileInfo(p).permissions() & QFile::WriteOwner, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a folder, a link or a file here, so both kinds of removal
        // are tried. Removing a link leaves its target, hence the separate call for other(). The
        // credentials are cleared so that no token carries over from one case to the next.
        QDir(path()).removeRecursively();
        QFile::remove(path());
        QFile::remove(other());
        secrets.as<test::FakeSecretStore>().entries.clear();
        c.make();
        test::ConsoleCapture console;
        {
            // The block is one whole run of the client. At its end the window goes first and then
            // the store, so the file is examined and opened again only after the run has let go of
            // it.
            const test::PeakMemory memory;
            ScopedLayer<KeyValueStore> kv{std::make_unique<SettingsKeyValueStore>(path())};
            test::AppWindow w(1000);
            test::settleEvents();
            // The damaged file has 100 MB and the limit is 64 MB, so reading it whole would fail
            // here. The check is skipped where peak memory cannot be measured.
            if (memory.available()) {
                EXPECT_LT(memory.rise(), 64u * 1024 * 1024);
            }
            EXPECT_EQ(w.shownScreen(), QStringLiteral("LoginScreen"));
            // Holds the warnings expected so far and grows with the run. For the folder it has one
            // entry after the start and two after the sign-in; for the link it stays at one; for
            // the read-only file it goes from none to one.
            QStringList told;
            if (c.toldAtStart)
                told << QStringLiteral("Your settings could not be read");
            EXPECT_EQ(warnings(w), told);

            ASSERT_TRUE(signIn(w));
            test::settleEvents();
            if (!c.keptForNextStart)
                told << QStringLiteral("Your settings could not be saved");
            EXPECT_EQ(warnings(w), told);
            EXPECT_EQ(w.store->state().userDataAppState.userData->id, QStringLiteral("42"));
            // Each warning shown to the user has one console line naming the file, no more and no
            // fewer.
            const QStringList lines = console.messages().filter(QStringLiteral("ulvo-store.ini"));
            EXPECT_EQ(lines.size(), told.size()) << lines.join(u'\n').toStdString();
            for (const QString& line : console.messages())
                EXPECT_FALSE(line.contains(QStringLiteral("tok-1"))) << line.toStdString();
        }
        c.untouched();
        // The next start: signed in where the store could write.
        ScopedLayer<KeyValueStore> kv{std::make_unique<SettingsKeyValueStore>(path())};
        // The credential store is the one the first run used and has not been cleared, so the
        // difference between the cases comes from what now stands at the settings path.
        test::AppWindow again(1000);
        test::settleEvents();
        EXPECT_EQ(again.shownScreen(), c.keptForNextStart ? QStringLiteral("HomeScreen")
                                                          : QStringLiteral("LoginScreen"));
    }
}

// A settings file the client cannot write: what the sign-in stored lasts for the run, so a visit of
// Home checks the signed-in user's token and the bars name that user, never the one before.
TEST_F(FirstScreenWithADamagedSettingsFile, AFileThatCannotBeWrittenKeepsTheSignedInUserForTheRun)
{
    const QString p = path();
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a folder in its place", [p] { ASSERT_TRUE(QDir().mkpath(p + QStringLiteral("/x"))); }},
        {"a read-only file holding the last user's profile",
         [p] {
             {
                 // A profile of another user, with an empty token, so the start still asks for a
                 // sign-in. If the client fell back to this file after signing in, the name would
                 // be Ravi and the token empty. The block closes the store before the mode
                 // changes.
                 SettingsKeyValueStore last(p);
                 last.setValue(QString::fromLatin1(kUserProfileKey),
                               QStringLiteral(R"({"id":"7","name":"Ravi","email":"r@x.y",)"
                                              R"("token":"","user_type":0})"));
             }
             ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0444), 0);
         }},
    };
    backend.on("POST", "/generic/get-version-update", test::CannedReply::json({{"status", true}}));
    // The service knows the signed-in user's token alone.
    const std::string tokenCheck = "/webservices/apis/login";
    // Any token other than tok-1, an empty or missing one included, is answered with a false
    // status.
    backend.on("POST", tokenCheck, [](const test::RecordedRequest& r) {
        return test::CannedReply::json({{"status", r.json.value("token", "") == "tok-1"}}, 201);
    });
    // Lists the tokens sent to the check, in order of arrival, with ? for a request without one.
    // The path is compared whole, so the sign-in itself, sent to login_app, is not counted.
    const auto tokensChecked = [&] {
        std::vector<std::string> tokens;
        for (const auto& r : backend.requests())
            if (r.rawPath == tokenCheck)
                tokens.push_back(r.json.value("token", "?"));
        return tokens;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(p).removeRecursively();
        QFile::remove(p);
        secrets.as<test::FakeSecretStore>().entries.clear();
        c.make();
        // The backend keeps its requests from case to case, so each case counts from here.
        const std::size_t before = tokensChecked().size();
        // Declared before the window because slots refer to it: the connection to the second home
        // is not cut and lasts as long as that page.
        bool checked = false; // the second home's checks ended
        ScopedLayer<KeyValueStore> kv{std::make_unique<SettingsKeyValueStore>(p)};
        test::AppWindow w(1000);
        test::settleEvents();
        ASSERT_EQ(w.shownScreen(), QStringLiteral("LoginScreen"));
        ASSERT_TRUE(signIn(w));
        ASSERT_TRUE(test::waitUntil([&] { return tokensChecked().size() == before + 1; }));

        const auto frame = [&] {
            return qobject_cast<MainScaffold*>(w.navigator()->currentPage());
        };
        // Gives null when there is no frame or when its page is not Home, so it can be called in
        // the middle of a route change.
        const auto shownHome = [&] {
            return frame() ? qobject_cast<HomeScreen*>(frame()->page()) : nullptr;
        };
        // A guarded pointer, since the first home may be deleted when the second replaces it. A
        // plain pointer could then equal the new page if its address were used again.
        const QPointer<HomeScreen> first = shownHome();
        ASSERT_TRUE(first);
        // Home again, from the bar; its checks followed from the moment it is placed.
        const auto placed = QObject::connect(w.navigator(), &Navigator::routesChanged, [&] {
            HomeScreen* home = shownHome();
            if (home && home != first && !checked)
                QObject::connect(home, &HomeScreen::checksEnded, [&] { checked = true; });
        });
        // The bar replaces Home with a new one, whose checks must send the token of the signed-in
        // user again. The handler above connects as soon as that page appears, so the end of its
        // checks cannot be missed.
        ASSERT_TRUE(test::click(frame()->findChild<Navbar*>()->entry(QStringLiteral("Home"))));
        ASSERT_TRUE(test::waitUntil([&] { return checked; }));
        // The handler refers to locals declared after the window, which are destroyed before it,
        // so it must not stay connected until then.
        QObject::disconnect(placed);
        const std::vector<std::string> tokens = tokensChecked();
        ASSERT_EQ(tokens.size(), before + 2);
        EXPECT_EQ(tokens[before], "tok-1");
        EXPECT_EQ(tokens[before + 1], "tok-1");
        ASSERT_TRUE(shownHome());
        EXPECT_EQ(shownHome()->profile().name, QStringLiteral("Asha"));
        EXPECT_EQ(w.navigator()->routes().size(), 1u) << "a dialog opened over Home";
        EXPECT_EQ(w.shownScreen(), QStringLiteral("HomeScreen"));

        // The wide bar's avatar and its menu, then the narrow bar's profile sheet.
        auto* bar = frame()->findChild<Navbar*>();
        ASSERT_TRUE(test::waitUntil([&] { return bar->isProfileLoaded(); }));
        // A stands for Asha; the profile in the file, Ravi, would give R.
        EXPECT_EQ(bar->avatar()->letter(), QStringLiteral("A"));
        ASSERT_TRUE(test::click(bar->avatar()));
        test::settleEvents();
        auto* menu = qobject_cast<NavbarUserMenu*>(w.navigator()->routes().back().content.data());
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->nameLabel()->text(), QStringLiteral("Asha"));
        // Closed before the resize, so that the sheet opened next is the last route and not one
        // above a leftover menu.
        menu->closeMenu();
        w.resize(500);
        test::settleEvents();
        auto* appBar = frame()->findChild<Mobileappbar*>();
        ASSERT_TRUE(appBar);
        EXPECT_EQ(appBar->avatar()->letter(), QStringLiteral("A"));
        ASSERT_TRUE(test::click(appBar->avatar()));
        test::settleEvents();
        auto* sheet = qobject_cast<ProfileSheet*>(w.navigator()->routes().back().content.data());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->nameLabel()->text(), QStringLiteral("Asha"));
    }
}

TEST_F(FirstScreenWithADamagedSettingsFile, ASessionStoredByTheEarlierVersionStillOpensHome)
{
    // As the version before wrote it, with QSettings: the token already in the credential store.
    {
        // The name holds a comma, quotes and a semicolon, which QSettings has to quote or escape
        // in an INI file. The store must read that form back unchanged, as the name check below
        // shows.
        QSettings older(path(), QSettings::IniFormat);
        older.setValue(QStringLiteral("ulvo_user_profile"),
                       QStringLiteral(R"({"id":"42","name":"Asha, \"A\"; Rao","mobile":"98",)"
                                      R"("token":"","user_type":0})"));
    }
    // The file has an empty token, which alone would count as signed out. Home opens only if the
    // token kept here is joined to the stored profile.
    QCoro::waitFor(secrets->write(QStringLiteral("ulvo_user_profile"),
                                  QStringLiteral(R"({"id":"42","token":"tok-1"})")));
    ScopedLayer<KeyValueStore> kv{std::make_unique<SettingsKeyValueStore>(path())};
    test::ConsoleCapture console;
    test::AppWindow w(1000);
    test::settleEvents();
    EXPECT_EQ(w.shownScreen(), QStringLiteral("HomeScreen"));
    EXPECT_EQ(w.store->state().userDataAppState.userData->name, QStringLiteral("Asha, \"A\"; Rao"));
    // A file in the earlier form is not damage, so neither a toast nor a console line may mention
    // it.
    EXPECT_TRUE(warnings(w).isEmpty());
    EXPECT_TRUE(console.messages().filter(QStringLiteral("ulvo-store.ini")).isEmpty());
}

} // namespace
} // namespace ulvo

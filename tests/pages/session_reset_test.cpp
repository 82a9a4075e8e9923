/*
 * Signs two users in one after the other through the real window and checks that nothing loaded
 * for the first is on screen for the second. The fixture swaps the platform layers for in-memory
 * or fixed ones and sends requests to a fake backend. Its helpers drive the login page and profile
 * menu with mouse and key events, so the order of calls matters: signIn needs a login page to
 * appear, and signOutFromTheProfileMenu needs the signed-in window. The upcoming-classes reply is
 * held back per request, which lets the test look at the second home before its own list arrives.
 */
#include "app/main_scaffold.h"
#include "app/navbar.h"
#include "navigation/navigator.h"
#include "pages/login/login_screen.h"
#include "platform/device_info.h"
#include "platform/key_value_store.h"
#include "platform/secret_store.h"
#include "platform/timer_source.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/wait.h"
#include "support/window_fixture.h"
#include "widget/navbar/avatar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

class OneDevice : public DeviceInfo {
public:
    QString systemGuid() override { return QStringLiteral("GUID-1"); }
};

const std::string kSessionLoginPath = "/webservices/apis/login_app";
const std::string kSessionUpcomingPath = "/schedule-live-class/get-all";

// The two users differ in id, name, email and token; the remaining fields are the same, so no
// other field can explain a difference between the sessions.
Json profile(const char* id, const char* name, const char* email, const char* token)
{
    return {{"id", id},       {"name", name},         {"mobile", "98"},
            {"email", email}, {"opting_classes", ""}, {"present_class", ""},
            {"token", token}, {"status", "1"},        {"paid_status", 1},
            {"user_type", 0}};
}

// A class running now, with one file.
CannedReply upcomingWith(const char* mentor, const char* file)
{
    // The nested braces after LiveClassRoomFiles build an array holding one object, not a bare
    // object. The description is the same text for whichever mentor is passed in.
    const Json record = {{"id", 5},
                         {"roomId", "room-5"},
                         {"scheduledDate", "2026-12-16"},
                         {"scheduledStartTime", "09:30:00"},
                         {"scheduledEndTime", "10:30:00"},
                         {"mentorName", mentor},
                         {"muteAllStudents", false},
                         {"subjectName", "PHYSICS"},
                         {"classStatus", "ONGOING"},
                         {"classType", "Regular"},
                         {"classLevel", "Level_Alpha"},
                         {"LiveClassRoomFiles", {{{"id", 9}, {"key", file}}}},
                         {"LiveClassRoomDetail",
                          {{"chapterName", "Heat"},
                           {"topicName", "heat"},
                           {"agenda", "a"},
                           {"description", "Only for the first student"},
                           {"lectureNo", 4}}}};
    return CannedReply::json({{"data",
                               {{"Ongoing", Json::array({record})},
                                {"Today", Json::array()},
                                {"Week", Json::array()},
                                {"Completed", Json::array()}}}});
}

QStringList sessionShownTexts(const QWidget* root)
{
    QStringList out;
    // isVisible is false for a label whose ancestor is hidden, so text on a hidden page is left
    // out although findChildren still reaches it.
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisible())
            out << label->text();
    return out;
}

class SessionResetTest : public ::testing::Test {
protected:
    LoginScreen* loginScreen() const
    {
        // The login page may be the top content itself or sit inside it, so both are tried. The
        // result is null when another page is on top, which lets callers poll it.
        QWidget* top = w.navigator()->topContent();
        auto* screen = qobject_cast<LoginScreen*>(top);
        return screen ? screen : (top ? top->findChild<LoginScreen*>() : nullptr);
    }

    void click(QWidget* target)
    {
        // ASSERT macros return from the function they stand in, which is why these helpers return
        // void.
        ASSERT_TRUE(target);
        ASSERT_TRUE(target->isVisible());
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        test::settleEvents();
    }

    // Types into whatever holds the keyboard focus.
    static void type(const QString& text)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClicks(focused, text);
    }

    void signIn(const QString& email, const QString& password)
    {
        ASSERT_TRUE(waitUntil([&] { return loginScreen() != nullptr; }));
        LoginScreen* screen = loginScreen();
        click(screen->emailField());
        type(email);
        click(screen->passwordField());
        type(password);
        // Return goes to whichever widget has the focus, which the click on the password field and
        // the typing before it have set up.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return w.shownScreen() == QStringLiteral("HomeScreen"); }));
        test::settleEvents();
    }

    void signOutFromTheProfileMenu()
    {
        auto* bar = w.window.findChild<Navbar*>();
        ASSERT_TRUE(bar);
        click(bar->avatar());
        ASSERT_TRUE(bar->menuRoute());
        // The cast takes the last route's content, so it relies on the menu being the newest
        // route. Anything else there gives null and stops the helper.
        auto* menu = qobject_cast<NavbarUserMenu*>(w.navigator()->routes().back().content.data());
        ASSERT_TRUE(menu);
        click(menu->logoutItem());
        ASSERT_TRUE(waitUntil([&] { return loginScreen() != nullptr; }));
    }

    // Members are built in this order and destroyed in reverse. The window stays last so that the
    // layers and backend exist before it and outlive it.
    test::ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    test::ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    test::ScopedLayer<DeviceInfo> device{std::make_unique<OneDevice>()};
    test::FakeBackend backend;
    test::BackendHosts hosts{backend, std::chrono::seconds(10)};
    test::AppWindow w{1280};
};

TEST_F(SessionResetTest, TheNextUserSeesNothingThatTheUserBeforeLoaded)
{
    int logins = 0;
    backend.on("POST", kSessionLoginPath, [&logins](const test::RecordedRequest&) {
        ++logins;
        // The counter is raised before this choice, so login 1 gets Asha and login 2 gets Ravi.
        // The reply follows the order of logins, not the email typed.
        const Json who = logins == 1 ? profile("41", "Asha", "asha@b.c", "tok-a")
                                     : profile("42", "Ravi", "ravi@b.c", "tok-b");
        return CannedReply::json({{"status", true}, {"result", who}}, 201);
    });
    auto upcoming = backend.hold("GET", kSessionUpcomingPath);
    // Request 0 gets its reply set before anyone signs in, so the first list is not delayed.
    // Request 1 stays held until the test releases it.
    upcoming->release(0, upcomingWith("Mentor of Asha", "asha/notes-of-asha.pdf"));

    signIn(QStringLiteral("asha@b.c"), QStringLiteral("pw-a"));
    // The first user's data must really have been shown; without this wait the later checks for
    // its absence could pass with nothing ever loaded.
    ASSERT_TRUE(waitUntil([&] {
        return sessionShownTexts(&w.window).join(u'|').contains(QStringLiteral("Mentor of Asha"));
    })) << sessionShownTexts(&w.window).join(u'|').toStdString();

    signOutFromTheProfileMenu();
    // The next user's lists are still on their way.
    signIn(QStringLiteral("ravi@b.c"), QStringLiteral("pw-b"));
    // The next user's home asking for its list is the marker: it stands, built from the state.
    ASSERT_TRUE(upcoming->waitForArrivals(2));
    test::settleEvents();
    const QString all = sessionShownTexts(&w.window).join(u'|');
    // These checks must run before reply 1 is released, since that reply carries the same
    // description text. Until then, such text could come from the first user's list alone.
    EXPECT_FALSE(all.contains(QStringLiteral("Mentor of Asha"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("notes-of-asha"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Only for the first student"))) << all.toStdString();
    // The first user's lists went with the session; the second's are still on their way.
    EXPECT_TRUE(w.store->state().upcomingWidgetAppState.weeklyData->ongoing.empty());
    upcoming->release(1, upcomingWith("Mentor of Ravi", "ravi/notes.pdf"));
    // Seeing the second mentor shows that the reset did not stop the new session from loading and
    // showing its own list.
    EXPECT_TRUE(waitUntil([&] {
        return sessionShownTexts(&w.window).join(u'|').contains(QStringLiteral("Mentor of Ravi"));
    }));
}

} // namespace
} // namespace ulvo

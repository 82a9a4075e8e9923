/*
 * Drives the sign-in, password reminder and sign-out flows through an app window against a fake
 * backend, and checks what is sent, shown and stored. All tests but the last share one fixture,
 * which puts in-memory stores, a manual timer and a fixed device in place before the window is
 * built. A test scripts the reply for a path first, then types and presses, waits for the store or
 * the page to show the outcome, and then reads toasts, state and recorded requests. The last test
 * works on a bare app store, with no window or backend.
 */
#include "app/main_scaffold.h"
#include "navigation/page_moves.h"
#include "pages/login/login_actions.h"
#include "pages/login/login_screen.h"
#include "platform/device_info.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/pixels.h"
#include "support/wait.h"
#include "support/window_fixture.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/button/progress_button.h"
#include "widget/style/elided_label.h"
#include "widget/style/emoji_text.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QUuid>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::AppWindow;
using test::CannedReply;
using test::FakeBackend;
using test::ScopedLayer;

// Gives the device identifier a known value, so the device_id field of a request can be compared
// literally; the accepted sign-in expects GUID-1 there.
class FixedDevice : public DeviceInfo {
public:
    explicit FixedDevice(QString guid)
        : m_guid(std::move(guid))
    {
    }
    QString systemGuid() override { return m_guid; }

private:
    QString m_guid;
};

const std::string kLoginPath = "/webservices/apis/login_app";

// The result part of an accepted answer. Its types are mixed on purpose of the wire format: id is
// the text "42" while paid_status is the number 1. The token tok-1 is what the storage checks look
// for.
nlohmann::ordered_json profileJson()
{
    return {{"id", "42"},           {"name", "Asha"},      {"mobile", "98"},   {"email", "a@b.c"},
            {"opting_classes", ""}, {"present_class", ""}, {"token", "tok-1"}, {"status", "1"},
            {"paid_status", 1},     {"user_type", 0}};
}

class SignInTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so it starts from the settings in force by then
    // and changes one field. Building a fresh settings object here would lose the other values.
    SignInTest()
    {
        auto settings = BuildSettings::current();
        settings.legacySecretKey = QStringLiteral("k3y");
        BuildSettings::setCurrent(settings);
    }

    // Looks for the form inside the current page, then tries the top content itself, and gives
    // null when another page is on top. Tests ask again after navigation, because the form may be
    // a different widget by then.
    LoginScreen* screen()
    {
        auto* s = w.navigator()->currentPage()->findChild<LoginScreen*>();
        return s ? s : qobject_cast<LoginScreen*>(w.navigator()->topContent());
    }

    // Types the form and presses "Login"; waits for the request to end.
    ::testing::AssertionResult signIn(const QString& email, const QString& password)
    {
        auto* s = screen();
        // Typing adds to what the field already holds, so a caller that signs in twice must clear
        // the fields first. An empty string types nothing.
        QTest::keyClicks(s->emailField(), email);
        QTest::keyClicks(s->passwordField(), password);
        QTest::mouseClick(s->loginButton(), Qt::LeftButton);
        return waitForSignIn();
    }

    // The press marks the form as loading at once; the answer clears the mark.
    ::testing::AssertionResult waitForSignIn()
    {
        // A press that starts no load leaves the mark unset, so the wait succeeds at once. That
        // lets the empty-field test use the same helper.
        if (!test::waitUntil([this] { return !w.store->state().loginState.isLoading; }))
            return ::testing::AssertionFailure() << "the sign-in did not end";
        // Events still queued behind the state change are handled before the caller looks at pages
        // and toasts.
        test::settleEvents();
        return ::testing::AssertionSuccess();
    }

    QStringList toasts() const { return ToastHost::of(&w.window)->visibleTexts(); }

    // Members are built in this order and destroyed in reverse, so the stores, timer and device
    // are in place before the window exists and outlast it. The backend must also come before the
    // hosts that refer to it.
    ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    ScopedLayer<DeviceInfo> device{std::make_unique<FixedDevice>(QStringLiteral("GUID-1"))};
    FakeBackend backend;
    test::BackendHosts hosts{backend, std::chrono::seconds(10)};
    AppWindow w{1000};
};

TEST_F(SignInTest, AcceptedSignInStoresTheProfileAndShowsHomeAlone)
{
    // The status 201 matters: the same body sent with 200 is turned down in the next test.
    backend.on("POST", kLoginPath,
               CannedReply::json({{"status", true}, {"result", profileJson()}}, 201));
    // The password holds a quote and a backslash, so a body put together without JSON escaping
    // would fail to parse or give another value below.
    ASSERT_TRUE(signIn(QStringLiteral("a@b.c"), QStringLiteral("p\"w\\d")));

    // The home page that follows sends its start-up checks after the sign-in request.
    const auto req = backend.requests().front();
    ASSERT_EQ(req.rawPath, kLoginPath);
    // The keys are gathered in the order they stand in the body, so the comparison pins the order
    // of the fields as well as their presence.
    std::vector<std::string> keys;
    for (const auto& [k, v] : req.json.items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"secret_key", "email", "password", "device_os",
                                              "device_width", "device_height",
                                              "device_manufacturer", "device_id", "device_uuid"}));
    EXPECT_EQ(req.json["secret_key"], "k3y");
    EXPECT_EQ(req.json["password"], "p\"w\\d");
    EXPECT_EQ(req.json["device_os"], "macos");
    // The sizes travel as text: a JSON number 136 would not equal the string "136".
    EXPECT_EQ(req.json["device_width"], "136");
    EXPECT_EQ(req.json["device_height"], "768");
    EXPECT_EQ(req.json["device_manufacturer"], "Apple");
    EXPECT_EQ(req.json["device_id"], "GUID-1");
    // The value is not known in advance, so its form is checked: it must parse as a random UUID.
    // Text that does not parse gives a null UUID, whose version is not Random.
    EXPECT_EQ(QUuid::fromString(QString::fromStdString(req.json["device_uuid"])).version(),
              QUuid::Random);
    EXPECT_FALSE(req.hasHeader("Authorization"));

    const auto& s = w.store->state();
    EXPECT_EQ(s.userDataAppState.userData->id, QStringLiteral("42"));
    // An accepted sign-in empties the form's slice of the store, so the password does not stay in
    // memory there.
    EXPECT_TRUE(s.loginState.emailId.isEmpty());
    EXPECT_TRUE(s.loginState.password.isEmpty());
    EXPECT_FALSE(s.loginState.isLoading);
    // A single route means that the sign-in page is gone from the stack and cannot be reached by
    // going back.
    ASSERT_EQ(w.navigator()->routes().size(), 1u);
    EXPECT_TRUE(qobject_cast<MainScaffold*>(w.navigator()->topContent()));
    EXPECT_EQ(w.shownScreen(), QStringLiteral("HomeScreen"));
    EXPECT_TRUE(toasts().contains(QStringLiteral("Logging you in !!")));
    const auto stored = platform<KeyValueStore>().value(QStringLiteral("ulvo_user_profile"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->contains(QStringLiteral("tok-1"))); // the token is in the credential store
    const auto secretsKept = secrets.as<test::FakeSecretStore>().entries.values();
    // Pins one secret entry that contains the token, and leaves its key and its surrounding format
    // open.
    ASSERT_EQ(secretsKept.size(), 1);
    EXPECT_TRUE(secretsKept.front().contains(QStringLiteral("tok-1")));
}

// The three outcomes run one after another in the same window, so the form must also be usable
// again after a failure.
TEST_F(SignInTest, EveryOtherOutcomeKeepsTheFormAndStoresNothing)
{
    struct Case {
        const char* name;
        CannedReply reply;
        const char* toast;
    };
    // Three different texts show which branch was taken. A 201 with a false status shows the
    // server's own message, a 200 is refused even with a valid profile, and a 401 shows a fixed
    // text instead of the server's "nope".
    const std::vector<Case> cases{
        {"refused",
         CannedReply::json({{"status", false}, {"response_message", "Wrong password"}}, 201),
         "Wrong password"},
        {"200", CannedReply::json({{"status", true}, {"result", profileJson()}}, 200),
         "Invalid Credential"},
        {"401", CannedReply::json({{"status", false}, {"response_message", "nope"}}, 401),
         "Error logging in"},
    };
    for (const auto& c : cases) {
        backend.on("POST", kLoginPath, c.reply);
        w.store->dispatch(login::UpdateEmailId{QString()});
        screen()->emailField()->clear();
        screen()->passwordField()->clear();
        ASSERT_TRUE(signIn(QStringLiteral("a@b.c"), QStringLiteral("pw"))) << c.name;
        EXPECT_TRUE(toasts().contains(QString::fromLatin1(c.toast))) << c.name;
        EXPECT_FALSE(w.store->state().loginState.isLoading) << c.name;
        // A failed attempt leaves the typed password in the store, unlike an accepted one.
        EXPECT_EQ(w.store->state().loginState.password, QStringLiteral("pw")) << c.name;
        // The user data pointer is followed without a check: "nobody signed in" is a user with an
        // empty id, not a null pointer.
        EXPECT_TRUE(w.store->state().userDataAppState.userData->id.isEmpty()) << c.name;
        EXPECT_EQ(w.shownScreen(), QStringLiteral("LoginScreen")) << c.name;
    }
    EXPECT_FALSE(platform<KeyValueStore>().value(QStringLiteral("ulvo_user_profile")).has_value());
}

// The failure here has no HTTP status at all, yet it must end in the same toast as a 401 and must
// clear the loading mark.
TEST_F(SignInTest, RefusedConnectionShowsTheErrorAndClearsTheSpinner)
{
    auto settings = BuildSettings::current();
    settings.legacyBaseUrl = QStringLiteral("http://127.0.0.1:1"); // nothing listens there
    BuildSettings::setCurrent(settings);
    ASSERT_TRUE(signIn(QStringLiteral("a@b.c"), QStringLiteral("pw")));
    EXPECT_TRUE(toasts().contains(QStringLiteral("Error logging in")));
    EXPECT_FALSE(w.store->state().loginState.isLoading);
}

TEST_F(SignInTest, AServerThatNeverAnswersEndsInTheErrorAfterTheTimeOut)
{
    auto silent = backend.hold("POST", kLoginPath); // accepts, reads, never answers
    auto settings = BuildSettings::current();
    // The shorter limit has to be set before the press, so that it is in force when the request is
    // made.
    settings.transferTimeout = std::chrono::milliseconds(300);
    BuildSettings::setCurrent(settings);
    // signIn() is not used here because it waits for the loading mark to clear, and this test must
    // see the mark while the request hangs.
    QTest::keyClicks(screen()->emailField(), QStringLiteral("a@b.c"));
    QTest::keyClicks(screen()->passwordField(), QStringLiteral("pw"));
    QTest::mouseClick(screen()->loginButton(), Qt::LeftButton);
    // Once the request has arrived, the loading check that follows is about a call in flight and
    // not about one still to be sent.
    ASSERT_TRUE(silent->waitForArrivals(1));
    EXPECT_TRUE(w.store->state().loginState.isLoading);

    ASSERT_TRUE(test::waitUntil([this] { return toasts().contains("Error logging in"); }));
    EXPECT_FALSE(w.store->state().loginState.isLoading);
    // No answer was given, so the error can only have come from the client's own limit.
    EXPECT_EQ(silent->answered(), 0u);
    EXPECT_EQ(w.shownScreen(), QStringLiteral("LoginScreen"));
}

TEST_F(SignInTest, ReturnInEitherFieldPressesLogin)
{
    backend.on("POST", kLoginPath,
               CannedReply::json({{"status", false}, {"response_message", "Wrong password"}}, 201));
    QTest::keyClicks(screen()->emailField(), QStringLiteral("a@b.c"));
    QTest::keyClick(screen()->emailField(), Qt::Key_Return); // no password yet
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Please add credentials")});
    QTest::keyClicks(screen()->passwordField(), QStringLiteral("pw"));
    // A refusal keeps both fields filled, so the second round can press Return without typing.
    // Counting before and after proves one request for each press, where a total of two could also
    // come from one field sending twice.
    for (QLineEdit* field : {screen()->emailField(), screen()->passwordField()}) {
        const std::size_t before = backend.requestCount();
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(waitForSignIn());
        EXPECT_EQ(backend.requestCount(), before + 1);
    }
    EXPECT_EQ(backend.lastRequest().json["password"], "pw");
}

TEST_F(SignInTest, EmptyFieldsSendNothing)
{
    // The password is the empty one here; the next attempt leaves out the email instead.
    ASSERT_TRUE(signIn(QStringLiteral("a@b.c"), QString()));
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Please add credentials")});
    screen()->emailField()->clear();
    w.store->dispatch(login::UpdateEmailId{QString()});
    // The password is one space, so the empty email is what stops this attempt. The third attempt
    // types after that space, and only its email is compared below.
    ASSERT_TRUE(signIn(QString(), QStringLiteral(" ")));
    // A filled form is the marker: a request of either empty one would have gone before its own.
    ASSERT_TRUE(signIn(QStringLiteral("a@b.c"), QStringLiteral("pw")));
    ASSERT_EQ(backend.requestCount(), 1u);
    EXPECT_EQ(backend.lastRequest().json["email"], "a@b.c");
}

TEST_F(SignInTest, EyeButtonTogglesThePasswordOnePressAtATime)
{
    auto* s = screen();
    EXPECT_EQ(s->passwordField()->echoMode(), QLineEdit::Password);
    // One press must flip the mode exactly once. A handler connected twice would flip it back, and
    // the check after this press would still find Password.
    s->eyeButton()->click();
    EXPECT_EQ(s->passwordField()->echoMode(), QLineEdit::Normal);
    s->eyeButton()->click();
    EXPECT_EQ(s->passwordField()->echoMode(), QLineEdit::Password);
}

// The welcome stands centred over the form, its waving hand drawn in colour, on one line in a
// wide window and over more where the form is narrow, the hand then on the last.
TEST_F(SignInTest, TheWelcomeStandsCentredWithItsHandInColour)
{
    const QString welcome = QStringLiteral("Welcome to ULVO! 👋🏻");
    // With none of these families installed the hand cannot be drawn in colour, so the test is
    // skipped instead of failed.
    if (std::none_of(colourEmojiFamilies().begin(), colourEmojiFamilies().end(),
                     [](const QString& f) { return QFontDatabase::hasFamily(f); }))
        GTEST_SKIP() << "no colour emoji font installed";
    for (const int width : {1280, 650}) {
        w.resize(width);
        // The label is looked up again by its exact text after each resize, so no pointer from the
        // earlier width is used.
        ElidedLabel* title = nullptr;
        for (auto* label : screen()->findChildren<ElidedLabel*>())
            if (label->text() == welcome)
                title = label;
        ASSERT_NE(title, nullptr);
        const QImage drawn = test::drawnImage(title);
        // Both rectangles start null. Uniting a null rectangle with a pixel gives that pixel, so
        // each grows to the bounding box of its matches.
        QRect ink;
        QRect coloured;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                // The page is a pale grey-blue, the text a dark one, the hand light-skinned.
                if (c.value() < 200 || c.hsvSaturation() > 40)
                    ink |= QRect(x, y, 1, 1);
                // Coloured pixels are a part of the ink. Saturation 50 with value 180 counts for
                // both rectangles, while saturation 50 with value 120 counts as ink alone.
                if (c.hsvSaturation() > 40 && c.value() > 150)
                    coloured |= QRect(x, y, 1, 1);
            }
        const int lines = static_cast<int>(title->displayedLines().size());
        if (width == 1280)
            EXPECT_EQ(lines, 1);
        else
            EXPECT_GE(lines, 2);
        EXPECT_GE(coloured.height(), 20) << "the hand is not drawn in colour at " << width;
        // The hand must begin at or below the top of the last line. For two lines in a label 80
        // high the limit is (2 - 1) * 80 / 2 = 40; for one line it is 0.
        EXPECT_GE(coloured.top(), (lines - 1) * title->height() / lines) << width;
        // Compares the left and right margins. QRect::right() is the last column inside, hence the
        // extra 1: at width 400 with ink from 100 to 299, both margins are 100.
        EXPECT_LE(std::abs(ink.left() - (title->width() - 1 - ink.right())), 3)
            << "not centred at " << width << ": ink from " << ink.left() << " to " << ink.right()
            << " of " << title->width();
    }
}

TEST_F(SignInTest, ANewFormStartsEmptyInTheStoreToo)
{
    QTest::keyClicks(screen()->emailField(), QStringLiteral("old@b.c"));
    QTest::keyClicks(screen()->passwordField(), QStringLiteral("old"));
    // The typed texts live in the app store, which outlasts the form widget. Going to another page
    // and back brings a new form, which must not inherit them.
    replaceStackWithoutFrame(screen(), new ForgotPasswordScreen);
    test::settleEvents();
    replaceStackWithoutFrame(w.navigator()->topContent(), new LoginScreen);
    test::settleEvents();
    EXPECT_TRUE(w.store->state().loginState.emailId.isEmpty());
    EXPECT_TRUE(w.store->state().loginState.password.isEmpty());
}

} // namespace
} // namespace ulvo

namespace ulvo {
namespace {

TEST_F(SignInTest, ReminderSentReturnsToAFreshSignInForm)
{
    backend.on("POST", "/webservices/apis/forgot_app",
               CannedReply::json({{"status", true}, {"response_message", "sent"}}, 201));
    replaceStackWithoutFrame(screen(), new ForgotPasswordScreen);
    test::settleEvents();
    auto* reminder = qobject_cast<ForgotPasswordScreen*>(w.navigator()->topContent());
    ASSERT_TRUE(reminder);
    QTest::mouseClick(reminder->submitButton(), Qt::LeftButton); // empty address
    // The next submit, with an address, is the marker: its request is the only one.
    QTest::keyClicks(reminder->emailField(), QStringLiteral("a@b.c"));
    QTest::mouseClick(reminder->submitButton(), Qt::LeftButton);
    // The reminder has a loading mark of its own, so waitForSignIn() would not notice this
    // request.
    ASSERT_TRUE(
        test::waitUntil([this] { return !w.store->state().loginState.isForgotPasswordLoading; }));
    test::settleEvents();
    EXPECT_EQ(backend.requestCount(), 1u);
    const auto req = backend.lastRequest();
    // Comparing the whole text also rules out further fields, such as the device ones that a
    // sign-in sends.
    EXPECT_EQ(req.json.dump(), R"({"secret_key":"k3y","user_name":"a@b.c"})");
    EXPECT_EQ(w.navigator()->routes().size(), 1u);
    EXPECT_TRUE(qobject_cast<LoginScreen*>(w.navigator()->topContent()));
    EXPECT_TRUE(w.store->state().loginState.forgotPasswordEmailId.isEmpty());
    // The full list is compared in order, so the toast of the empty press must still be visible
    // when the success toast arrives.
    EXPECT_EQ(toasts(), (QStringList{QStringLiteral("Please add credentials"),
                                     QStringLiteral("Password sent to your Email Id...")}));
}

TEST_F(SignInTest, ReturnInTheReminderFieldPressesSubmit)
{
    backend.on(
        "POST", "/webservices/apis/forgot_app",
        CannedReply::json({{"status", false}, {"response_message", "Unknown address"}}, 201));
    replaceStackWithoutFrame(screen(), new ForgotPasswordScreen);
    test::settleEvents();
    auto* reminder = qobject_cast<ForgotPasswordScreen*>(w.navigator()->topContent());
    ASSERT_TRUE(reminder);
    QTest::keyClicks(reminder->emailField(), QStringLiteral("a@b.c"));
    QTest::keyClick(reminder->emailField(), Qt::Key_Return);
    // The text comes from the scripted answer, so seeing it proves that the Return press went to
    // the backend and back.
    ASSERT_TRUE(test::waitUntil([this] { return toasts().contains("Unknown address"); }));
    EXPECT_EQ(backend.requestCount(), 1u);
    EXPECT_EQ(backend.lastRequest().json["user_name"], "a@b.c");
}

} // namespace
} // namespace ulvo

namespace ulvo {
namespace {

TEST_F(SignInTest, SignOutForgetsTheProfileAndShowsTheSignInFormAlone)
{
    backend.on("POST", kLoginPath,
               CannedReply::json({{"status", true}, {"result", profileJson()}}, 201));
    ASSERT_TRUE(signIn(QStringLiteral("a@b.c"), QStringLiteral("pw")));
    ASSERT_EQ(w.shownScreen(), QStringLiteral("HomeScreen"));
    // These dispatches give the reset something to undo; with the slices at their defaults, the
    // checks below would pass without any reset.
    w.store->dispatch(navbar::UpdateSelectedButton{QStringLiteral("Calendar")});
    w.store->dispatch(examportal::UpdateToken{QStringLiteral("exam-token")});
    w.store->dispatch(examportal::UpdateName{QStringLiteral("Asha")});
    w.store->dispatch(examportal::UpdateContact{QStringLiteral("98")});
    // A second page on the stack makes the later count of one route meaningful.
    pushWithoutAnimation(w.navigator()->topContent(), new QWidget);
    test::settleEvents();

    w.store->dispatch(signOut(w.navigator()->topContent()));
    // The sign-in form is the sign that the sign-out has finished; state and stores are read after
    // it appears.
    ASSERT_TRUE(test::waitUntil(
        [this] { return qobject_cast<LoginScreen*>(w.navigator()->topContent()) != nullptr; }));
    EXPECT_EQ(w.navigator()->routes().size(), 1u);
    EXPECT_TRUE(qobject_cast<LoginScreen*>(w.navigator()->topContent()));
    // A full sign-out brings the selection back to Home, although resetSession() alone keeps it,
    // as the next test shows.
    EXPECT_EQ(w.store->state().navbarAppState.selectedButton, QStringLiteral("Home"));
    // No thunk still running can act with the signed-out user's token.
    EXPECT_TRUE(w.store->state().userDataAppState.userData->id.isEmpty());
    EXPECT_TRUE(w.store->state().userDataAppState.userData->token.isEmpty());
    EXPECT_TRUE(getUserToken(w.store->state()).isEmpty());
    EXPECT_EQ(w.store->state().examPortalAppState, ExamPortalAppState{});
    EXPECT_FALSE(platform<KeyValueStore>().value(QStringLiteral("ulvo_user_profile")).has_value());
    EXPECT_TRUE(secrets.as<test::FakeSecretStore>().entries.isEmpty());
}

TEST(SessionReset, EmptiesTheSlicesOfTheUserAndKeepsTheSelectionAndTheForm)
{
    auto store = createAppStore();
    LoginResponseModelResult user;
    user.id = QStringLiteral("42");
    user.token = QStringLiteral("tok-1");
    store->dispatch(userdata::UpdateUserData{user});
    store->dispatch(examportal::UpdateToken{QStringLiteral("exam-token")});
    store->dispatch(examportal::UpdateName{QStringLiteral("Asha")});
    UpcomingLectureCardModel lists;
    // One default entry is enough to make these lists differ from an empty model.
    lists.ongoing.resize(1);
    store->dispatch(upcoming::UpdateWeeklyData{lists});
    store->dispatch(navbar::UpdateSelectedButton{QStringLiteral("Calendar")});
    store->dispatch(login::UpdateEmailId{QStringLiteral("a@b.c")});
    // This must be a copy: a reference to the store's state could not keep the values from before
    // the reset.
    const AppState before = store->state();

    resetSession(store);
    const AppState& after = store->state();
    // Comparing through JSON covers the fields that the model writes out, not just the id and
    // token set above.
    EXPECT_EQ(after.userDataAppState.userData->toJson(), LoginResponseModelResult{}.toJson());
    EXPECT_TRUE(getUserToken(after).isEmpty());
    EXPECT_EQ(after.examPortalAppState, ExamPortalAppState{});
    EXPECT_EQ(after.upcomingWidgetAppState.weeklyData->toJson(),
              UpcomingLectureCardModel{}.toJson());
    // The selection and the sign-in form hold nothing of the user's.
    EXPECT_TRUE(after.navbarAppState == before.navbarAppState);
    EXPECT_TRUE(after.loginState == before.loginState);
}

} // namespace
} // namespace ulvo

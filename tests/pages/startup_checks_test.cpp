/*
 * Exercises the two start-up checks of the home page, a version request followed by a token
 * request, against a fake backend, and reads the outcome from the navigator's routes and the
 * recorded requests. The tests script the answers first, open the home page, which sends the
 * requests, and in most cases then wait for its checksEnded signal. Two tests keep the version
 * answer back instead, to look at the state between the request and its answer. The fixture swaps
 * the stores and timers for in-memory ones and owns the window, so each test begins from a fresh
 * set.
 */
#include "app/main_scaffold.h"
#include "navigation/page_moves.h"
#include "pages/home/home_screen.h"
#include "pages/login/login_screen.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/replies_read.h"
#include "support/wait.h"
#include "support/window_fixture.h"
#include "utils/localstorage.h"
#include "widget/popups/isVersionUpdate/version_control_popup.h"
#include "widget/popups/tokenexpire/token_expired.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <thread>

namespace ulvo {
namespace {

using test::AppWindow;
using test::CannedReply;
using test::FakeBackend;
using test::ScopedLayer;

// The same strings register the answers and are compared for equality with rawPath in
// checkRequests(), so a path that differs in one character would be neither answered nor counted.
const std::string kStartupVersionPath = "/generic/get-version-update";
const std::string kStartupTokenPath = "/webservices/apis/login";
// Belongs to neither check. The first test uses it as a sign that the page has got on with its
// other loads.
const std::string kStartupUpcomingPath = "/schedule-live-class/get-all";

// Fields other than these three keep their defaults. The default token turns up again in the token
// request body that the first test expects.
LoginResponseModelResult signedIn(const QString& token = QStringLiteral("tok-1"))
{
    LoginResponseModelResult p;
    p.id = QStringLiteral("42");
    p.name = QStringLiteral("Asha");
    p.token = token;
    return p;
}

// Console lines, for the one outcome that leaves nothing else to wait for.
class ConsoleLines {
public:
    // One object at a time: a second one would get handle() itself back as the previous handler,
    // and handle() would then call itself without end.
    ConsoleLines() { s_previous = qInstallMessageHandler(&ConsoleLines::handle); }
    ~ConsoleLines()
    {
        // The handler is taken out before the list is cleared, so a later message can't leave a
        // line behind for the next test.
        qInstallMessageHandler(s_previous);
        s_lines.clear();
    }
    // Compares whole lines, not parts of them, so the text passed in must be the complete message.
    // Gives up after ten seconds and returns false.
    bool waitFor(const QString& text) const
    {
        return test::waitUntil([&] { return s_lines.contains(text); }, 10000);
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        s_lines << text;
        // Passed on so that messages still reach the handler that was there before.
        if (s_previous)
            s_previous(type, context, text);
    }
    // Static because qInstallMessageHandler takes a plain function pointer, which can't carry an
    // object along.
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

class StartupChecksTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so current() already holds whatever they
    // set. Changing one field of that copy and writing it back keeps the rest.
    StartupChecksTest()
    {
        auto settings = BuildSettings::current();
        settings.legacySecretKey = QStringLiteral("k3y");
        BuildSettings::setCurrent(settings);
    }

    // The home page as a sign-in leaves it: the only route, inside the frame.
    HomeScreen* openHome(const LoginResponseModelResult& profile)
    {
        auto* home = new HomeScreen(profile);
        // The spy is connected before the page is pushed, so a signal sent during the push is
        // counted too. A new spy replaces the old one on each call, which lets the loops reopen
        // the page and wait from a count of zero.
        ended = std::make_unique<QSignalSpy>(home, &HomeScreen::checksEnded);
        // Clears the routes of an earlier round as well, dialogs included. The tests that loop
        // over cases depend on this.
        pushAndRemoveUntilWithoutAnimation(w.navigator(), new MainScaffold(home));
        return home;
    }
    // The count is looked at first because QSignalSpy::wait() accepts only a signal that arrives
    // during the wait; one already received would cost ten seconds and return false. openHome()
    // must have run, since the spy is null until then.
    bool waitForChecks() { return ended->count() > 0 || ended->wait(10000); }

    // Names run from the bottom route to the top one, with a framed page named by the page and not
    // by its frame. A home page under an expired-token dialog gives HomeScreen, TokenExpired.
    QStringList routeNames() const
    {
        QStringList names;
        for (const auto& r : w.navigator()->routes()) {
            QWidget* c = r.content;
            if (auto* frame = qobject_cast<MainScaffold*>(c))
                c = frame->page();
            // A route whose content is null still adds an empty name, so positions in the list
            // match positions in the navigator.
            names << (c ? c->objectName() : QString());
        }
        return names;
    }

    void answerVersion(const nlohmann::ordered_json& body)
    {
        // A second call replaces the answer of the first, which is how the loops below move from
        // case to case.
        backend.on("POST", kStartupVersionPath, CannedReply::json(body));
    }
    void answerToken(bool status)
    {
        // The verdict is the status field in the body; the HTTP status stays 201 whether the token
        // is accepted or not.
        backend.on("POST", kStartupTokenPath, CannedReply::json({{"status", status}}, 201));
    }
    // The requests of the two checks; the home page's panels load besides them.
    std::vector<test::RecordedRequest> checkRequests() const
    {
        // Keeps the order in which the backend lists its requests, so index 0 is the version check
        // and index 1 the token check when both were sent once.
        std::vector<test::RecordedRequest> out;
        for (const auto& r : backend.requests())
            if (r.rawPath == kStartupVersionPath || r.rawPath == kStartupTokenPath)
                out.push_back(r);
        return out;
    }
    std::size_t checkCount() const { return checkRequests().size(); }
    std::vector<std::string> paths() const
    {
        std::vector<std::string> out;
        for (const auto& r : backend.requests())
            out.push_back(r.rawPath);
        return out;
    }

    // Members are destroyed in reverse order: the spy goes first, then the window with its pages,
    // and the backend and the swapped stores last. Moving the window above them would let pages
    // outlive what they use.
    ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    FakeBackend backend;
    test::BackendHosts hosts{backend, std::chrono::seconds(10)};
    AppWindow w{1000};
    std::unique_ptr<QSignalSpy> ended;
};

TEST_F(StartupChecksTest, VersionGoesFirstWithoutAuthorizationThenTheRawTokenAfterItsAnswer)
{
    auto version = backend.hold("POST", kStartupVersionPath);
    // Handlers run away from the test's thread, as the last test shows by blocking in one while
    // its body goes on, hence the atomic.
    std::atomic<bool> tokenSentAfterAnswer{false};
    backend.on("POST", kStartupTokenPath, [&](const test::RecordedRequest&) {
        // Evaluated when the token request arrives. A count of 1 means the version answer had
        // already gone out; 0 would mean the two checks overlapped.
        tokenSentAfterAnswer = version->answered() == 1;
        return CannedReply::json({{"status", true}}, 201);
    });
    // Created before the page opens so that the reply used as the marker can't slip past it.
    test::RepliesRead read;
    openHome(signedIn());
    ASSERT_TRUE(version->waitForArrivals(1));
    // The home page's own load, answered and read while the version check is held, is the
    // marker: a token check sent without waiting would have arrived by then.
    ASSERT_TRUE(read.waitFor(kStartupUpcomingPath, 1)) << testing::PrintToString(paths());
    EXPECT_EQ(checkRequests().size(), 1u);
    // Index 0 is the first held request, the one waited for above.
    version->release(0, CannedReply::json({{"status", true}}));
    ASSERT_TRUE(waitForChecks());

    const auto requests = checkRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].rawPath, kStartupVersionPath);
    // Comparing the dumped text fixes the order of the keys as well as their values.
    EXPECT_EQ(requests[0].json.dump(), R"({"version":"1.0.2","deviceName":"MACOS"})");
    EXPECT_FALSE(requests[0].hasHeader("Authorization"));
    EXPECT_EQ(requests[1].rawPath, kStartupTokenPath);
    // The token travels in the body, bare and without a scheme word, which is why the next line
    // expects no Authorization header.
    EXPECT_EQ(requests[1].json.dump(), R"({"secret_key":"k3y","token":"tok-1"})");
    EXPECT_FALSE(requests[1].hasHeader("Authorization"));
    EXPECT_TRUE(tokenSentAfterAnswer);
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("HomeScreen")});
}

// A profile without a token doesn't cut the checks short: both requests still go out, and it is
// the false in the answer that opens the dialog.
TEST_F(StartupChecksTest, TheAllEmptyProfileSendsAnEmptyTokenAndTheAnswerDecides)
{
    answerVersion({{"status", true}});
    answerToken(false);
    openHome(LoginResponseModelResult{});
    ASSERT_TRUE(waitForChecks());
    ASSERT_EQ(checkCount(), 2u);
    EXPECT_EQ(checkRequests().back().json.dump(), R"({"secret_key":"k3y","token":""})");
    EXPECT_EQ(routeNames(),
              (QStringList{QStringLiteral("HomeScreen"), QStringLiteral("TokenExpired")}));
}

TEST_F(StartupChecksTest, OnlyAVersionStatusOfFalseStopsTheClientAMissingOneDoesNot)
{
    struct Case {
        const char* name;
        nlohmann::ordered_json body;
        bool blocked;
    };
    // Only a literal false blocks. Null and a missing field both count as permission to go on, and
    // a download link next to true makes no difference.
    const std::vector<Case> cases{
        {"true with a link",
         {{"status", true}, {"downloadLink", "https://example.invalid/new.dmg"}},
         false},
        {"false", {{"status", false}, {"downloadLink", "https://example.invalid/new.dmg"}}, true},
        {"null", {{"status", nullptr}}, false},
        {"empty object", nlohmann::ordered_json::object(), false},
    };
    answerToken(true);
    for (const auto& c : cases) {
        answerVersion(c.body);
        // The backend keeps its requests across the rounds, so the difference is what counts: the
        // four rounds start at 0, 2, 4 and 6.
        const std::size_t before = checkCount();
        openHome(signedIn());
        ASSERT_TRUE(waitForChecks()) << c.name;
        // Gives queued work a chance to run, so that a late dialog or a surplus request would show
        // up in the checks below.
        test::settleEvents();
        EXPECT_EQ(checkCount() - before, 2u) << c.name; // the token check goes anyway
        const QStringList expected = c.blocked ? QStringList{QStringLiteral("HomeScreen"),
                                                             QStringLiteral("VersionControlPopup")}
                                               : QStringList{QStringLiteral("HomeScreen")};
        EXPECT_EQ(routeNames(), expected) << c.name;
    }
}

TEST_F(StartupChecksTest, AFailedVersionRequestOpensNothingAndSkipsTheTokenCheck)
{
    // Set to false on purpose: if a token check were sent after all, its dialog would appear in
    // the routes as well as in the request count.
    answerToken(false);
    struct Case {
        const char* name;
        std::optional<CannedReply> reply; // none: nothing listens at the API host
    };
    // The 500 carries the same false that would open the popup under a 200, so the case proves the
    // body of a failed reply isn't acted on. The last one succeeds as HTTP and fails on parsing.
    const std::vector<Case> cases{
        {"refused", std::nullopt},
        {"500", CannedReply::json({{"status", false}}, 500)},
        {"not JSON", CannedReply{200, "text/html", "<html>new version</html>", {}}},
    };
    for (const auto& c : cases) {
        auto settings = BuildSettings::current();
        const QString apiHost = settings.apiBaseUrl;
        if (!c.reply) {
            // The request goes to another address and never reaches the fake backend, hence the
            // expected count of 0 in this case and 1 in the others.
            settings.apiBaseUrl = QStringLiteral("http://127.0.0.1:1");
            BuildSettings::setCurrent(settings);
        } else {
            backend.on("POST", kStartupVersionPath, *c.reply);
        }
        const std::size_t before = checkCount();
        openHome(signedIn());
        ASSERT_TRUE(waitForChecks()) << c.name;
        test::settleEvents();
        EXPECT_EQ(checkCount() - before, c.reply ? 1u : 0u) << c.name;
        EXPECT_EQ(routeNames(), QStringList{QStringLiteral("HomeScreen")}) << c.name;
        // Put back before the next round; otherwise the 500 case would also go to the address
        // where nothing listens.
        settings.apiBaseUrl = apiHost;
        BuildSettings::setCurrent(settings);
    }
}

TEST_F(StartupChecksTest, AFailedTokenRequestEndsTheChecksQuietly)
{
    answerVersion({{"status", true}});
    // The body says the token is refused, but under a 502 it isn't read as a verdict. Both
    // requests are counted and no dialog opens.
    backend.on("POST", kStartupTokenPath, CannedReply::json({{"status", false}}, 502));
    openHome(signedIn());
    ASSERT_TRUE(waitForChecks());
    EXPECT_EQ(checkCount(), 2u);
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("HomeScreen")});
}

TEST_F(StartupChecksTest, TokenExpiredOpensAboveVersionUpdateAndItsOkLeavesTheSignInFormAlone)
{
    // Blocks until the profile is stored. The assertion after it makes sure there is something to
    // erase, without which the empty store at the end would prove nothing.
    QCoro::waitFor(storeData(QString::fromStdString(signedIn().toJson().dump())));
    ASSERT_FALSE(secrets.as<test::FakeSecretStore>().entries.isEmpty());
    // The store fields checked at the end are filled with non-empty values first, so that finding
    // them empty shows that the OK button reset them.
    w.store->dispatch(userdata::UpdateUserData{signedIn()});
    w.store->dispatch(examportal::UpdateToken{QStringLiteral("exam-token")});
    w.store->dispatch(examportal::UpdateName{QStringLiteral("Asha")});
    w.store->dispatch(examportal::UpdateContact{QStringLiteral("98")});
    answerVersion({{"status", false}});
    answerToken(false);
    openHome(signedIn());
    ASSERT_TRUE(waitForChecks());
    ASSERT_EQ(routeNames(),
              (QStringList{QStringLiteral("HomeScreen"), QStringLiteral("VersionControlPopup"),
                           QStringLiteral("TokenExpired")}));

    auto* expired = qobject_cast<TokenExpired*>(w.navigator()->topContent());
    ASSERT_TRUE(expired);
    EXPECT_EQ(expired->title(), QStringLiteral("Token Expired"));
    // One click has to take away three routes, both dialogs and the home page, and leave the login
    // screen as the only one.
    QTest::mouseClick(expired->okButton(), Qt::LeftButton);
    ASSERT_TRUE(test::waitUntil(
        [&] { return routeNames() == QStringList{QStringLiteral("LoginScreen")}; }, 5000));
    EXPECT_TRUE(qobject_cast<LoginScreen*>(w.navigator()->topContent()));
    // The entry must be gone, not merely blank.
    EXPECT_FALSE(platform<KeyValueStore>().value(QStringLiteral("ulvo_user_profile")).has_value());
    EXPECT_TRUE(secrets.as<test::FakeSecretStore>().entries.isEmpty());
    const auto& portal = w.store->state().examPortalAppState;
    EXPECT_TRUE(portal.token.isEmpty());
    EXPECT_TRUE(portal.name.isEmpty());
    EXPECT_TRUE(portal.contact.isEmpty());
    const LoginResponseModelResult& user = w.store->state().userDataAppState.userData;
    // Comparing the JSON of both profiles covers each field that toJson() writes, without listing
    // them here.
    EXPECT_EQ(user.toJson().dump(), LoginResponseModelResult{}.toJson().dump());
}

TEST_F(StartupChecksTest, AtFourHundredTwentyTheDialogsGrowWithTheirWrappedTexts)
{
    w.window.resize(420, 800);
    test::settleEvents();
    // Both answers are false so that one run stacks both dialogs and the loop below can measure
    // the two of them.
    answerVersion({{"status", false}});
    answerToken(false);
    openHome(signedIn());
    ASSERT_TRUE(waitForChecks());
    test::settleEvents();
    ASSERT_EQ(routeNames().back(), QStringLiteral("TokenExpired"));

    for (const auto& route : w.navigator()->routes()) {
        // The home page's frame isn't such a dialog, so the cast gives null and the loop passes
        // over it.
        auto* dialog = qobject_cast<UndismissableDialog*>(route.content.data());
        if (!dialog)
            continue;
        SCOPED_TRACE(dialog->title().toStdString());
        // The lower dialog is covered by the upper one's overlay, which may cut its visible
        // region. Visibility is therefore checked just for the top dialog, and sizes for both.
        const bool onTop = dialog == w.navigator()->topContent();
        // Mapped into window coordinates, because the dialog's own position is relative to its
        // parent.
        const QRect inWindow(dialog->mapTo(&w.window, QPoint(0, 0)), dialog->size());
        EXPECT_TRUE(w.window.rect().contains(inWindow));
        const auto paragraphs = dialog->findChildren<QLabel*>();
        ASSERT_GE(paragraphs.size(), 2); // the title and at least one text
        for (const QLabel* text : paragraphs) {
            SCOPED_TRACE(text->text().toStdString());
            // Every line drawn whole: the label has the height its wrapped text needs, and
            // nothing around it cuts it.
            EXPECT_GE(text->height(), text->heightForWidth(text->width()));
            if (onTop) {
                EXPECT_EQ(text->visibleRegion().boundingRect(), text->rect());
            }
            const QRect rect(text->mapTo(dialog, QPoint(0, 0)), text->size());
            EXPECT_TRUE(dialog->rect().contains(rect));
        }
        const QPushButton* ok = dialog->okButton();
        if (onTop) {
            EXPECT_EQ(ok->visibleRegion().boundingRect(), ok->rect());
        }
        EXPECT_TRUE(dialog->rect().contains(QRect(ok->mapTo(dialog, QPoint(0, 0)), ok->size())));
    }
}

TEST_F(StartupChecksTest, OkOnVersionUpdateChangesNothingHoweverOftenItIsPressed)
{
    answerVersion({{"status", false}});
    answerToken(true);
    openHome(signedIn());
    ASSERT_TRUE(waitForChecks());
    auto* popup = qobject_cast<VersionControlPopup*>(w.navigator()->topContent());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->title(), QStringLiteral("Version Update"));
    const QStringList before = routeNames();
    const std::size_t requests = checkCount();
    // Three presses, so that a button which works once and then closes the dialog, or sends a
    // request again, would be caught.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(popup->okButton(), Qt::LeftButton);
    test::settleEvents();
    EXPECT_EQ(routeNames(), before);
    EXPECT_EQ(checkCount(), requests);
    // Compares the object and not just its name: a popup closed and opened again would give the
    // same routes but another pointer.
    EXPECT_EQ(w.navigator()->topContent(), popup);
}

// The two dialogs, each opened by the answer that calls for it alone.
struct DialogCase {
    bool versionStatus;
    bool tokenStatus;
    const char* dialog;
};
// One status is false in each row, so the named dialog is the top route with nothing but the home
// page below it.
const DialogCase kDialogs[] = {{false, true, "VersionControlPopup"}, {true, false, "TokenExpired"}};

TEST_F(StartupChecksTest, NeitherDialogGoesForTheBarrierEscapeTheBackActionOrKeysAimedAtThePage)
{
    // The narrow frame, where Alt+Left and the mouse back button are the back action.
    w.resize(500);
    // Without an active window QApplication::focusWidget() can be null, and the key clicks below
    // are sent to that widget.
    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    struct Way {
        const char* name;
        std::function<void(MainScaffold&, QWidget& barrier)> act;
    };
    // QTest delivers to the widget it is given, so the page entries reach the frame even though
    // the overlay covers it. That tests the frame's own handling of back, which a real click on
    // the overlay wouldn't reach.
    const std::vector<Way> ways{
        {"barrier tap",
         [](MainScaffold&, QWidget& barrier) {
             QTest::mouseClick(&barrier, Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {"Escape in the dialog",
         [](MainScaffold&, QWidget&) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
        {"Escape at the navigator",
         [this](MainScaffold&, QWidget&) { QTest::keyClick(w.navigator(), Qt::Key_Escape); }},
        {"Alt+Left in the dialog",
         [](MainScaffold&, QWidget&) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
         }},
        {"Alt+Left at the page",
         [](MainScaffold& frame, QWidget&) {
             QTest::keyClick(&frame, Qt::Key_Left, Qt::AltModifier);
         }},
        {"system back key at the page",
         [](MainScaffold& frame, QWidget&) { QTest::keyClick(&frame, Qt::Key_Back); }},
        {"mouse back button on the barrier",
         [](MainScaffold&, QWidget& barrier) {
             QTest::mouseClick(&barrier, Qt::BackButton, {}, QPoint(5, 5));
         }},
        {"mouse back button on the page",
         [](MainScaffold& frame, QWidget&) {
             QTest::mouseClick(&frame, Qt::BackButton, {}, QPoint(5, 5));
         }},
        {"the frame's back action itself",
         [](MainScaffold& frame, QWidget&) { frame.onBackPressed(); }},
        {"Escape and Return at the home page",
         [](MainScaffold& frame, QWidget&) {
             QTest::keyClick(frame.page(), Qt::Key_Escape);
             QTest::keyClick(frame.page(), Qt::Key_Return);
         }},
    };
    for (const DialogCase& c : kDialogs) {
        answerVersion({{"status", c.versionStatus}});
        answerToken(c.tokenStatus);
        openHome(signedIn());
        ASSERT_TRUE(waitForChecks()) << c.dialog;
        test::settleEvents();
        const QStringList shown = routeNames();
        ASSERT_EQ(shown.back(), QString::fromLatin1(c.dialog));
        // The bottom route is the frame around the home page; the dialog is at the other end of
        // the list.
        auto* frame = qobject_cast<MainScaffold*>(w.navigator()->routes().front().content);
        ASSERT_TRUE(frame);
        ASSERT_FALSE(frame->isWideFrame());
        // The top widget is the overlay that fills the window, and the top content is the dialog
        // inside it. The click at (5, 5) counts as a barrier tap only while the dialog doesn't
        // cover that point, as asserted below.
        QWidget* barrier = w.navigator()->topWidget();
        QWidget* content = w.navigator()->topContent();
        ASSERT_NE(barrier, content);
        ASSERT_FALSE(content->geometry().contains(QPoint(5, 5)));
        // The ways are tried one after another on the same open dialog, so each also starts from
        // whatever the previous one left behind.
        for (const Way& way : ways) {
            way.act(*frame, *barrier);
            test::settleEvents();
            EXPECT_EQ(routeNames(), shown) << c.dialog << ": " << way.name;
            EXPECT_EQ(w.navigator()->topContent(), content) << c.dialog << ": " << way.name;
            // The focus stays in the overlay (a tap on the barrier leaves it there).
            const QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus && (focus == barrier || barrier->isAncestorOf(focus)))
                << c.dialog << ": " << way.name;
        }
    }
}

TEST_F(StartupChecksTest, NeitherDialogHasAnInsetAt600AndBothTheStandardOneAt601)
{
    // Low enough that both dialogs fill the height they are given.
    w.window.resize(1000, 200);
    test::settleEvents();
    for (const DialogCase& c : kDialogs) {
        answerVersion({{"status", c.versionStatus}});
        answerToken(c.tokenStatus);
        openHome(signedIn());
        ASSERT_TRUE(waitForChecks()) << c.dialog;
        test::settleEvents();
        ASSERT_EQ(routeNames().back(), QString::fromLatin1(c.dialog));
        QWidget* barrier = w.navigator()->topWidget();
        QWidget* content = w.navigator()->topContent();
        // Placed again on every resize, both ways.
        for (const int width : {600, 601, 600, 601}) {
            w.window.resize(width, 200);
            test::settleEvents();
            ASSERT_EQ(barrier->width(), width);
            if (width == 600) {
                // At 600 the dialog takes the barrier's full height and is wider than the standard
                // inset would allow.
                EXPECT_EQ(content->y(), 0) << c.dialog;
                EXPECT_EQ(content->height(), barrier->height()) << c.dialog;
                EXPECT_GT(content->width(), width - kDialogInset.left() - kDialogInset.right())
                    << c.dialog;
            } else {
                // One pixel wider and the inset applies on all four sides, so the dialog is
                // exactly the barrier less those margins.
                EXPECT_EQ(content->geometry(), barrier->rect().marginsRemoved(kDialogInset))
                    << c.dialog;
            }
        }
        // Back to the starting size, so that the second dialog opens under the same conditions as
        // the first.
        w.window.resize(1000, 200);
        test::settleEvents();
    }
}

TEST_F(StartupChecksTest, AnAnswerForAReplacedHomeScreenOpensNoDialog)
{
    ConsoleLines console;
    std::promise<void> release;
    // A shared_future can be copied into the handler, which a plain future can't. The handler
    // holds its own copy and so doesn't depend on the local variable.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> arrived{false};
    backend.on("POST", kStartupVersionPath, [&arrived, released](const test::RecordedRequest&) {
        arrived = true;
        released.wait_for(std::chrono::seconds(10)); // bounded: a failed test must not hang
        return CannedReply::json({{"status", false}});
    });
    answerToken(false);
    QPointer<HomeScreen> home = openHome(signedIn());
    if (!test::waitUntil([&] { return arrived.load(); }, 5000)) {
        // Releases the blocked handler before failing, so it needn't sit out its ten seconds if
        // the request turns up late.
        release.set_value();
        FAIL() << "the version check never arrived";
    }
    // Destroys the home page while its version request is still unanswered; the null QPointer
    // below confirms it.
    replaceStackWithoutFrame(w.navigator(), new LoginScreen);
    test::settleEvents();
    EXPECT_TRUE(home.isNull());
    release.set_value();
    // The spy can't report the end here, because the page that would send checksEnded no longer
    // exists. The console line is the remaining sign that the answer came in and was dropped.
    ASSERT_TRUE(console.waitFor(QStringLiteral("Start-up check answered after its screen closed")));
    // Kept: the dropped answer ends the checks, and nothing the client does follows it.
    EXPECT_TRUE(test::holdsFor([&] { return checkCount() == 1; })); // no token check
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("LoginScreen")});
}

} // namespace
} // namespace ulvo

/*
 * Tests the exam portal page, from fetching the exam token to showing the portal in a web view and
 * keeping that view on the portal's site. The token joins the user's name and number in the
 * store's exam portal slice, and the page builds the address from that slice. A fake web view
 * platform records the loads and lets a test play the engine's callbacks, while the last group
 * runs the real engine against the local backend. Portal address and listed hosts come from
 * BuildSettings, so settings and replies must be in place before the page opens.
 */
#include "base/build_settings.h"
#include "pages/examportal/exam_portal.h"
#include "pages/examportal/exam_portal_redux.h"
#include "support/console_capture.h"
#include "support/fake_web_view.h"
#include "support/reduced.h"
#include "support/signed_in_window.h"
#include "support/socket_peer.h"
#include "support/user_actions.h"

#include <QLabel>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <vector>

namespace ulvo {
namespace {

using test::CannedReply;
using test::FakeWebViewPlatform;
using test::waitUntil;

const QString kPortal = QStringLiteral("https://exam.example");
const std::string kTokenPath = "/generic/get-exam-token";

using QueryItems = QList<QPair<QString, QString>>;

// Gives the decoded pairs in the order of the address, so comparing two lists checks order as well
// as values. QUrlQuery does not read a plus sign as a space, so a space sent as "+" would show up
// as a difference.
QueryItems queryOf(const QUrl& url)
{
    return QUrlQuery(url).queryItems(QUrl::FullyDecoded);
}

class ExamPortalTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the window already exists when the portal
    // address is set. A derived fixture may change the settings again: the destructor here still
    // restores what was current before either change.
    ExamPortalTest()
    {
        BuildSettings settings = BuildSettings::current();
        settings.examPortalUrl = kPortal;
        m_previous = BuildSettings::setCurrent(settings);
    }
    ~ExamPortalTest() override { BuildSettings::setCurrent(m_previous); }

    FakeWebViewPlatform& web() { return layer.as<FakeWebViewPlatform>(); }
    ExamPortalPlayer* open() { return win.push(new ExamPortalPlayer); }
    const ExamPortalAppState& slice() const { return win.w.store->state().examPortalAppState; }
    // Must be called before the page opens, because opening is what sends the token request.
    void answerToken(const char* token)
    {
        win.backend.on("GET", kTokenPath, CannedReply::json({{"token", token}}));
    }

    // Declared before the window so that the fake platform is installed when the window is built
    // and is still there while the window is destroyed.
    test::ScopedLayer<WebViewPlatform> layer{std::make_unique<FakeWebViewPlatform>()};
    test::SignedInWindow win;

private:
    BuildSettings m_previous;
};

TEST(ExamPortalAddress, EncodesEachValueAsOneQueryComponent)
{
    // Every character with a meaning of its own in a query has to be escaped: the space becomes
    // %20, & %26, # %23, = %3D, + %2B, and é its two UTF-8 bytes, %C3%A9. The empty number still
    // gets its key, so the address ends in "contact=".
    const ExamPortalAppState state{QStringLiteral("a+b/c"), QStringLiteral("A & B#=+ é"),
                                   QString()};
    EXPECT_EQ(examPortalAddress(state, kPortal),
              QStringLiteral("https://exam.example/?token=a%2Bb%2Fc&isDark=false"
                             "&name=A%20%26%20B%23%3D%2B%20%C3%A9&contact="));
}

TEST(ExamPortalSlice, TheResetEmptiesItAndOtherActionsLeaveIt)
{
    const ExamPortalAppState full{QStringLiteral("t"), QStringLiteral("Asha"),
                                  QStringLiteral("98")};
    EXPECT_EQ(test::reduced(examPortalStateReducer, full, examportal::ResetExamPortal{}),
              ExamPortalAppState{});
    // An action that belongs to the login slice must pass through this reducer without touching
    // the portal's values.
    EXPECT_EQ(
        test::reduced(examPortalStateReducer, full, login::UpdateEmailId{QStringLiteral("x")}),
        full);
}

TEST_F(ExamPortalTest, OpensThePortalWithTokenIsDarkNameAndContactInOrderEachAsOneValue)
{
    // Each name holds something that would break a badly built query: & starts a new pair, #
    // starts the fragment, = separates key from value, + can be taken for a space, and the last
    // name is not ASCII.
    const std::vector<QString> names = {
        QStringLiteral("Asha Rao"), QStringLiteral("Tom & Jerry"), QStringLiteral("No #1"),
        QStringLiteral("a=b"),      QStringLiteral("C++ fan"),     QStringLiteral("Zoë 李"),
    };
    answerToken("t0k+/=");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        auto user = test::signedInUser(0, name);
        user.mobile = QStringLiteral("+91 98&7");
        win.signOut(); // the portal of the one before must not show
        win.signIn(user);
        // The platform counts views over the whole loop, so each turn compares with the count from
        // before its own opening.
        const int before = web().created();
        open();
        ASSERT_TRUE(waitUntil([&] { return web().created() == before + 1; }));
        ASSERT_EQ(web().last()->loads.size(), 1u);
        const QUrl loaded = web().last()->loads.front();
        EXPECT_EQ(loaded.scheme(), QStringLiteral("https"));
        EXPECT_EQ(loaded.host(), QStringLiteral("exam.example"));
        EXPECT_EQ(loaded.path(), QStringLiteral("/"));
        const QueryItems expected = {
            {"token", "t0k+/="}, {"isDark", "false"}, {"name", name}, {"contact", "+91 98&7"}};
        // Compares the whole list, so an extra, missing or reordered parameter fails as surely as
        // a wrong value.
        EXPECT_EQ(queryOf(loaded), expected);
        EXPECT_EQ(win.backend.lastRequest().header("Authorization"), "Token tok-7");
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(ExamPortalTest, AnEmptyNameKeepsTheWaitingTextAfterTheAnswer)
{
    answerToken("t0k");
    // With no name the slice is incomplete even after the token arrives, so the page must keep its
    // waiting text and create no view.
    win.signIn(test::signedInUser(0, QString()));
    ExamPortalPlayer* page = open();
    ASSERT_TRUE(waitUntil([&] { return slice().token == QStringLiteral("t0k"); }));
    // The token is in the store at this point, but the page may still have events to handle.
    // Running them first means a view created in response would be counted below.
    test::settleEvents();
    EXPECT_TRUE(page->waitingLabel()->isVisible());
    EXPECT_EQ(page->waitingLabel()->text(), QStringLiteral("Please wait to load exam portal..."));
    EXPECT_EQ(page->webView(), nullptr);
    EXPECT_EQ(web().created(), 0);
}

TEST_F(ExamPortalTest, AFailedFirstRequestToastsAndKeepsWaiting)
{
    for (int status : {500, 401, 404}) {
        SCOPED_TRACE(status);
        // The body holds a token although the status is an error. The slice must stay empty, which
        // shows that the body of a failed reply is not used.
        win.backend.on("GET", kTokenPath, CannedReply::json({{"token", "never"}}, status));
        ExamPortalPlayer* page = open();
        ASSERT_TRUE(waitUntil([&] { return !win.toasts().isEmpty(); }));
        EXPECT_EQ(win.toastsWithKind(), QStringList{"error: Some issue, please try again"});
        EXPECT_TRUE(page->waitingLabel()->isVisible());
        EXPECT_EQ(slice(), ExamPortalAppState{});
        EXPECT_EQ(web().created(), 0);
        win.w.navigator()->pop();
        // Moves the manual clock past the toast's lifetime so that it goes away. If it stayed, the
        // next turn's wait for a toast would end at once, before that turn's own reply.
        win.clock.as<ManualTimerSource>().advance(ToastHost::kLifetime);
        test::settleEvents();
    }
}

TEST_F(ExamPortalTest, ALaterOpeningShowsTheStoredPortalAtOnceAndANewTokenDoesNotReloadIt)
{
    answerToken("first");
    open();
    ASSERT_TRUE(waitUntil([&] { return web().created() == 1; }));
    win.w.navigator()->pop();
    test::settleEvents();

    // Holding the second token request keeps it unanswered while the test looks at the page, so
    // whatever is shown then must come from the values stored by the first opening.
    auto held = win.backend.hold("GET", kTokenPath);
    ExamPortalPlayer* page = open();
    ASSERT_TRUE(held->waitForArrivals(1));
    ASSERT_EQ(web().created(), 2) << "shown with the stored values while the request runs";
    EXPECT_FALSE(page->waitingLabel()->isVisible());
    // The token is the first parameter of the address, so the first pair tells which token the
    // view was opened with.
    EXPECT_EQ(queryOf(web().last()->loads.front()).front().second, QStringLiteral("first"));

    held->release(0, CannedReply::json({{"token", "second"}}));
    ASSERT_TRUE(waitUntil([&] { return slice().token == QStringLiteral("second"); }));
    // Gives the page the chance to react to the new token before the counts are checked. The store
    // takes the second token, but the view made with the first one stays, with its single load.
    test::settleEvents();
    EXPECT_EQ(web().created(), 2);
    EXPECT_EQ(web().last()->loads.size(), 1u) << "the portal keeps the page it opened";
}

TEST_F(ExamPortalTest, AnAnswerForAUserWhoSignedOutIsDropped)
{
    // The request is sent under the first user and answered after that user has left. In turn,
    // nobody is signed in, someone else is, or the late answer is a failure, which must not raise
    // a toast either.
    struct Case {
        const char* what;
        bool anotherUser;
        CannedReply reply;
    };
    const std::vector<Case> cases = {
        {"signed out", false, CannedReply::json({{"token", "late"}})},
        {"another user signed in", true, CannedReply::json({{"token", "late"}})},
        {"a failure after the sign-out", false, CannedReply::json({}, 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each turn ends signed out or with another user, so the first user has to be signed in
        // again before the page opens.
        win.signIn(test::signedInUser());
        test::ConsoleCapture console;
        auto held = win.backend.hold("GET", kTokenPath);
        open();
        ASSERT_TRUE(held->waitForArrivals(1));
        win.signOut();
        if (c.anotherUser) {
            auto other = test::signedInUser(0, QStringLiteral("Ravi"));
            // A different id and token make this a different user, not the same one signing in
            // again. The late answer must not fill this user's slice.
            other.id = QStringLiteral("8");
            other.token = QStringLiteral("tok-8");
            win.signIn(other);
        }
        held->release(0, c.reply);
        // A dropped answer changes nothing in the store or on the page, so the console line is the
        // one sign that it has arrived. Checking sooner would prove nothing.
        ASSERT_TRUE(waitUntil([&] { return console.contains("the user has signed out"); }));
        test::settleEvents();
        EXPECT_EQ(slice(), ExamPortalAppState{});
        EXPECT_EQ(web().created(), 0);
        EXPECT_TRUE(win.toasts().isEmpty());
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(ExamPortalTest, NoConsoleLineHoldsTheTokenTheNameOrTheNumber)
{
    test::ConsoleCapture console;
    // Name, number and token are unusual strings, so finding one of them in a console line cannot
    // be a coincidence.
    auto user = test::signedInUser(0, QStringLiteral("Zebulon"));
    user.mobile = QStringLiteral("5550001");
    win.signIn(user);
    answerToken("SECRET-EXAM-TOKEN");
    open();
    ASSERT_TRUE(waitUntil([&] { return web().created() == 1; }));
    auto* page = web().last();
    // This address holds the token, the name and the number. It is passed through the navigation,
    // start, finish and address-change callbacks, and an HTTP error follows, so that whatever
    // these write to the console is checked below.
    const QUrl portal = page->loads.front();
    page->requestNavigation(portal);
    page->startPage(portal);
    page->finishPage(portal);
    page->changeUrl(portal);
    page->failHttp(500);
    EXPECT_FALSE(slice().toString().contains(QStringLiteral("SECRET-EXAM-TOKEN")));
    win.w.navigator()->pop();
    // Repeats the opening with a failing reply that still holds the token, so the lines written on
    // the error path are covered too.
    win.backend.on("GET", kTokenPath, CannedReply::json({{"token", "SECRET-EXAM-TOKEN"}}, 500));
    open();
    ASSERT_TRUE(waitUntil([&] { return !win.toasts().isEmpty(); }));

    // Without any captured line the loop below would pass without checking anything.
    ASSERT_FALSE(console.messages().isEmpty());
    for (const QString& line : console.messages()) {
        EXPECT_FALSE(line.contains(QStringLiteral("SECRET-EXAM-TOKEN"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("Zebulon"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("5550001"))) << line.toStdString();
    }
}

TEST_F(ExamPortalTest, ThePortalsPageStaysOnThePortalsOriginAndTheConsoleNamesTheHostItRefused)
{
    answerToken("t0k");
    ExamPortalPlayer* page = open();
    ASSERT_TRUE(waitUntil([&] { return web().created() == 1; }));
    test::FakeWebViewController* portal = web().last();
    test::ConsoleCapture console;
    struct Case {
        const char* address;
        bool mainFrame;
        bool goes;
        const char* refusal; // the console line of a refused one
    };
    const Case cases[] = {
        {"https://exam.example/exam/2?token=t0k", true, true, nullptr},
        {"https://EXAM.example.:443/results", true, true, nullptr},
        {"https://evil.example/login?token=t0k", true, false,
         "Exam portal navigation refused: host evil.example is not the portal"},
        {"https://exam.example.evil.example/", true, false,
         "Exam portal navigation refused: host exam.example.evil.example is not the portal"},
        {"https://exam.example@evil.example/", true, false,
         "Exam portal navigation refused: host evil.example is not the portal"},
        {"https://exam.example:8443/?token=t0k", true, false,
         "Exam portal navigation refused: host exam.example on port 8443 over https is not the "
         "portal"},
        {"http://exam.example/?token=t0k", true, false,
         "Exam portal navigation refused: host exam.example on port 80 over http is not the "
         "portal"},
        // Frames inside the portal are the portal's business.
        {"https://cdn.example/frame", false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Remembers how many lines there were, so that the checks below look just at those written
        // for this address.
        const QStringList before = console.messages();
        const auto decision =
            portal->requestNavigation(QUrl(QString::fromLatin1(c.address)), c.mainFrame);
        EXPECT_EQ(decision, c.goes ? NavigationDecision::navigate : NavigationDecision::prevent);
        const QStringList lines = console.messages().mid(before.size());
        if (c.refusal) {
            EXPECT_TRUE(lines.contains(QString::fromLatin1(c.refusal)))
                << lines.join('\n').toStdString();
            // One refused move gives one blocking line, next to the line with the reason.
            EXPECT_EQ(lines.filter(QStringLiteral("Blocking navigation to ")).size(), 1);
        } else {
            EXPECT_TRUE(lines.filter(QStringLiteral("refused")).isEmpty());
        }
    }
    // Nothing else moved: the same page and view, its one load, no toast, no token on the console.
    EXPECT_EQ(web().created(), 1);
    EXPECT_EQ(portal->loads.size(), 1u);
    // Lets any delayed reaction to the refusals run before the page and its view are looked at.
    test::settleEvents();
    EXPECT_EQ(web().controllers().size(), 1u);
    ASSERT_NE(page->webView(), nullptr);
    EXPECT_TRUE(page->webView()->isVisible());
    EXPECT_FALSE(page->waitingLabel()->isVisible());
    EXPECT_TRUE(win.toasts().isEmpty());
    for (const QString& line : console.messages())
        EXPECT_FALSE(line.contains(QStringLiteral("t0k"))) << line.toStdString();
}

// A portal on plain http whose sign-in lives on other hosts, which the build lists.
TEST_F(ExamPortalTest, ThePortalMayMoveToHttpsAndToListedHostsAndARefusedMoveSaysSoInItsPlace)
{
    BuildSettings settings = BuildSettings::current();
    settings.examPortalUrl = QStringLiteral("http://exam.example");
    // An entry without a port stands for the default ports, while sso.example:8443 allows that
    // port and no other. The page opens after this, so it is made under the new settings.
    settings.examPortalHosts = {QStringLiteral("www.exam.example"),
                                QStringLiteral("sso.example:8443")};
    BuildSettings::setCurrent(settings);
    answerToken("t0k");
    ExamPortalPlayer* page = open();
    ASSERT_TRUE(waitUntil([&] { return web().created() == 1; }));
    test::FakeWebViewController* portal = web().last();
    test::ConsoleCapture console;
    struct Case {
        const char* address;
        bool goes;
    };
    // The order matters: the bar shows the last refusal, so login.example has to come last for the
    // text checked below. exam.example on 8443 is refused because the portal's own host is not
    // listed with that port.
    const Case cases[] = {
        {"https://exam.example/exam/2?token=t0k", true}, // the portal over https
        {"https://www.exam.example/exam/2", true},
        {"http://www.exam.example/exam/2", true}, // the portal itself is http
        {"https://sso.example:8443/login?token=t0k", true},
        {"https://sso.example/login", false}, // listed with another port
        {"https://exam.example:8443/exam", false},
        {"https://login.example/sso?token=t0k", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(portal->requestNavigation(QUrl(QString::fromLatin1(c.address))),
                  c.goes ? NavigationDecision::navigate : NavigationDecision::prevent);
    }
    test::settleEvents();
    // The portal stays where it was; the bar above it names where the last refused link led.
    WebviewMacOs* view = page->webView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->refusalBar(), nullptr);
    EXPECT_TRUE(view->refusalBar()->isVisible());
    EXPECT_TRUE(portal->widget()->isVisible());
    EXPECT_EQ(view->refusalNotice()->text(),
              QStringLiteral("The link to login.example was not opened: it leads away from this "
                             "page's site."));
    // The notice contains a host name taken from the page's link. As plain text it is shown as it
    // is and cannot be read as markup.
    EXPECT_EQ(view->refusalNotice()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(console.contains(
        QStringLiteral("Exam portal navigation refused: host login.example is not the portal")));
    // The address gives no port, so the line names 443, the default for https. It differs from the
    // listed 8443, which is why port and scheme are spelled out here and not for login.example.
    EXPECT_TRUE(console.contains(QStringLiteral("Exam portal navigation refused: host sso.example "
                                                "on port 443 over https is not the portal")));
    for (const QString& line : console.messages())
        EXPECT_FALSE(line.contains(QStringLiteral("t0k"))) << line.toStdString();
    EXPECT_EQ(portal->loads.size(), 1u);
}

// The no-store header keeps the engine from answering out of its cache, so each load of the page
// reaches the backend and can be counted.
CannedReply htmlPage(const std::string& body)
{
    CannedReply reply;
    reply.contentType = "text/html";
    reply.body = "<!doctype html><html><body>" + body + "</body></html>";
    reply.headers = {{"Cache-Control", "no-store"}};
    return reply;
}

// The real web view (it starts the web engine, 2 to 3 s), with the portal on the local backend.
class ExamPortalRealWebView : public ExamPortalTest {
protected:
    // The base fixture has already built the window and its backend, so the backend's address is
    // known here and replaces the made-up one. The base destructor restores the settings.
    ExamPortalRealWebView()
    {
        BuildSettings settings = BuildSettings::current();
        settings.examPortalUrl = win.backend.baseUrl();
        BuildSettings::setCurrent(settings);
    }

    int requestsTo(const std::string& path) const
    {
        int n = 0;
        for (const auto& r : win.backend.requests())
            n += r.path == path ? 1 : 0;
        return n;
    }

    // Built after the fake layer of the base and destroyed before it, so the real platform is put
    // in on top and taken off first.
    test::ScopedLayer<WebViewPlatform> realLayer{WebViewPlatform::createDefault()};
};

TEST_F(ExamPortalRealWebView, ThePortalsPageCannotTakeTheWindowToAnotherHostOrPort)
{
    test::FakeBackend elsewhere; // another site on this machine: the portal's address, another port
    elsewhere.on("GET", "/steal", htmlPage("elsewhere"));
    const std::string port = std::to_string(win.backend.port());
    // Two moves of the top window (another host name, then another port), then a request that
    // tells the test the page went on where it was.
    win.backend.on("GET", "/",
                   htmlPage("<script>"
                            "const t = new URLSearchParams(location.search).get('token');"
                            "window.top.location = 'http://localhost:" +
                            port +
                            "/away?token=' + t;"
                            "setTimeout(() => { top.location.href = '" +
                            elsewhere.baseUrl().toStdString() +
                            "/steal?token=' + t; }, 100);"
                            "setTimeout(() => fetch('/still-here?at=' + "
                            "encodeURIComponent(location.origin + location.pathname)), 400);"
                            "</script>"));
    win.backend.on("GET", "/still-here", CannedReply::json({}));
    answerToken("t0k");
    win.push(new QLabel(QStringLiteral("Start")));
    test::ConsoleCapture console;

    ASSERT_TRUE(test::clickOn(&win.w.window, QStringLiteral("Exam Portal")));
    // The page tries its moves at once and after 100 ms and sends the marker after 400 ms. When
    // the marker arrives, both moves have been tried and the page's script is still running. The
    // long limit leaves time for the engine to start.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/still-here") == 1; }, 20000));

    EXPECT_EQ(elsewhere.requestCount(), 0u);
    EXPECT_EQ(requestsTo("/away"), 0);
    // A single request for the portal's page shows that it was not reloaded after the refusals.
    EXPECT_EQ(requestsTo("/"), 1);
    const test::RecordedRequest marker = win.backend.lastRequest("/still-here");
    ASSERT_EQ(marker.query.count("at"), 1u);
    // The script sends origin and path without the query, so the value is the base address plus a
    // slash and the marker does not repeat the token.
    EXPECT_EQ(marker.query.find("at")->second, win.backend.baseUrl().toStdString() + "/");
    // localhost leads to the same backend as the portal's address, yet it is refused: hosts are
    // compared by name, not by where they lead.
    EXPECT_TRUE(console.contains(
        QStringLiteral("Exam portal navigation refused: host localhost is not the portal")));
    EXPECT_TRUE(console.contains(
        QStringLiteral(
            "Exam portal navigation refused: host 127.0.0.1 on port %1 over http is not the portal")
            .arg(elsewhere.port())));
    // The page asked for /steal with the token in its query. This line has the address up to the
    // path, and the loop below makes sure that the token was not written after it.
    EXPECT_TRUE(console.contains(QStringLiteral("Blocking navigation to ") + elsewhere.baseUrl() +
                                 QStringLiteral("/steal")));
    for (const QString& line : console.messages())
        EXPECT_FALSE(line.contains(QStringLiteral("t0k"))) << line.toStdString();
    auto* page = win.w.window.findChild<ExamPortalPlayer*>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->webView(), nullptr);
    EXPECT_TRUE(page->isVisible());
    // The bar above the page that stayed where it was names the host of the last refused link.
    ASSERT_TRUE(waitUntil([&] {
        QWidget* bar = page->webView()->refusalBar();
        return bar && bar->isVisible();
    }));
    EXPECT_EQ(page->webView()->refusalNotice()->text(),
              QStringLiteral("The link to 127.0.0.1:%1 was not opened: it leads away from this "
                             "page's site.")
                  .arg(elsewhere.port()));
    EXPECT_TRUE(test::readable(page->webView()->refusalNotice()));
}

// A portal page whose link leads to a file on this machine, straight or through a redirect of
// the portal's own server: refused as any other move out of the portal, with no page of the
// engine's own showing the address (with the exam token, the name and the number).
TEST_F(ExamPortalRealWebView, ALinkToAFileIsRefusedAndThePortalStaysWhereItWas)
{
    for (const bool redirected : {false, true}) {
        SCOPED_TRACE(redirected ? "through a redirect" : "straight");
        // The address carries token, name and number on purpose: if the refusal wrote it out in
        // full, the console check at the end of the turn would find them.
        const std::string target = "file:///etc/hostname?token=t0k&name=Asha&contact=98765";
        win.backend.on("GET", "/go", CannedReply::redirect(target));
        const std::string href = redirected ? "/go" : target;
        win.backend.on("GET", "/",
                       htmlPage("<a id='results' href='" + href +
                                "'>Results</a><script>"
                                "document.getElementById('results').click();"
                                "setTimeout(() => fetch('/still-here?at=' + "
                                "encodeURIComponent(location.href)), 600);"
                                "setTimeout(() => fetch('/still-later'), 2000);"
                                "</script>"));
        win.backend.on("GET", "/still-here", CannedReply::json({}));
        win.backend.on("GET", "/still-later", CannedReply::json({}));
        // Both turns share one backend and its list of requests, so a turn waits for one marker
        // more than there were before it.
        const int laterMarkers = requestsTo("/still-later");
        answerToken("t0k");
        win.push(new QLabel(QStringLiteral("Start")));
        test::ConsoleCapture console;
        const int markers = requestsTo("/still-here");

        ASSERT_TRUE(test::clickOn(&win.w.window, QStringLiteral("Exam Portal")));
        ASSERT_TRUE(waitUntil([&] { return requestsTo("/still-here") == markers + 1; }, 20000))
            << "the portal's page did not stay";
        const std::string at = win.backend.lastRequest("/still-here").query.find("at")->second;
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix. The rest of the address is left open because the query follows.
        EXPECT_EQ(at.rfind(win.backend.baseUrl().toStdString() + "/?token=", 0), 0u) << at;
        auto* page = win.w.window.findChild<ExamPortalPlayer*>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->webView(), nullptr);
        // A link straight to a file the engine itself drops, unseen; one the portal's server
        // redirects to is the portal's move, refused and told.
        if (redirected) {
            ASSERT_TRUE(waitUntil([&] {
                QWidget* bar = page->webView()->refusalBar();
                return bar && bar->isVisible();
            })) << console.messages().join(QLatin1Char('\n')).toStdString();
            // A file address without a web host gives nothing to name, so the notice has a text of
            // its own instead of the one with the host.
            EXPECT_EQ(page->webView()->refusalNotice()->text(),
                      QStringLiteral("The link was not opened: it does not lead to a web page."));
            // Later still, the portal's own page goes on.
            ASSERT_TRUE(
                waitUntil([&] { return requestsTo("/still-later") == laterMarkers + 1; }, 20000))
                << "the portal's page did not stay";
        }
        for (const QString& line : console.messages())
            EXPECT_FALSE(line.contains(QStringLiteral("t0k")) || line.contains("98765"))
                << line.toStdString();
        test::settleEvents();
    }
}

TEST_F(ExamPortalRealWebView, ThePortalsPageGoesToAHostTheBuildLists)
{
    const std::string port = std::to_string(win.backend.port());
    BuildSettings settings = BuildSettings::current();
    // The same backend under its other name, with its port, because an entry without one would not
    // cover the backend's port.
    settings.examPortalHosts = {QStringLiteral("localhost:") + QString::number(win.backend.port())};
    BuildSettings::setCurrent(settings);
    // The portal hands the window to its sign-in on another host name, which the build lists.
    win.backend.on("GET", "/",
                   htmlPage("<script>window.top.location = 'http://localhost:" + port +
                            "/sign-in';</script>"));
    win.backend.on("GET", "/sign-in", htmlPage("sign in"));
    answerToken("t0k");
    win.push(new QLabel(QStringLiteral("Start")));
    test::ConsoleCapture console;

    ASSERT_TRUE(test::clickOn(&win.w.window, QStringLiteral("Exam Portal")));
    // The request for /sign-in is the proof that the move was let through: a refused one would not
    // reach the backend.
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/sign-in") == 1; }, 20000));
    EXPECT_FALSE(console.contains(QStringLiteral("Exam portal navigation refused")));
    auto* page = win.w.window.findChild<ExamPortalPlayer*>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->webView(), nullptr);
    // With nothing refused, the view has no notice at all, not merely a hidden one.
    EXPECT_EQ(page->webView()->refusalNotice(), nullptr);
}

} // namespace
} // namespace ulvo

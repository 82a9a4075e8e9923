/*
 * Checks the star bar by itself and then the rating dialog from opening to the server's reply. The
 * popup fixture opens the dialog over a page in a signed-in window, rates by a click at a pixel
 * position, fills in the feedback and presses "Send"; a test backend answers or holds the request.
 * The tests compare the request body, the toasts and whether the route is still there. Replies
 * arrive asynchronously, so a test waits for a visible result first and settles events before it
 * checks that nothing more happened.
 */
#include "support/signed_in_window.h"
#include "support/socket_peer.h"
#include "support/user_actions.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/rating/rating.h"
#include "widget/popups/rating/star_rating_bar.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;

const std::string kRatingPath = "/generic/create-feedback";
// The kind of the toast comes before its text, in the form that toastsWithKind() returns.
const QString kSomeIssue = QStringLiteral("error: Some issue, please try again");

// The API host at a port where nothing listens: requests get no answer.
class UnreachableApi {
public:
    UnreachableApi()
    {
        // Starts from a copy of the current settings and changes the host alone. setCurrent()
        // hands back the settings it replaced, which the destructor needs.
        BuildSettings settings = BuildSettings::current();
        settings.apiBaseUrl = QStringLiteral("http://127.0.0.1:1/");
        m_previous = BuildSettings::setCurrent(settings);
    }
    // Puts the earlier settings back, so that later cases and tests reach their own host again.
    ~UnreachableApi() { BuildSettings::setCurrent(m_previous); }

private:
    BuildSettings m_previous;
};

TEST(StarRatingBar, ATouchGivesHalfStarsAndAtLeastOne)
{
    // A star is 48 pixels wide, so a half is 24, and a touch counts for the half it falls in,
    // rounded up: 200 / 24 is 8.3, which gives nine halves or 4.5. A position on the boundary
    // belongs to the lower half, so 216 is still 4.5 and 217 is 5. Results are held between 1 and
    // 5, also for touches left of the bar or beyond its right end.
    const std::vector<std::pair<int, double>> cases = {
        {-5, 1}, {0, 1},   {10, 1},    {24, 1},    {25, 1},  {48, 1},  {49, 1.5}, {72, 1.5},
        {73, 2}, {191, 4}, {200, 4.5}, {216, 4.5}, {217, 5}, {240, 5}, {400, 5},
    };
    for (const auto& [x, value] : cases)
        EXPECT_EQ(StarRatingBar::valueAt(x), value) << "x = " << x;
}

TEST(StarRatingBar, ReportsOnReleaseNotWhileDragging)
{
    StarRatingBar bar;
    bar.show();
    EXPECT_EQ(bar.size(), QSize(5 * 48, 48));
    QSignalSpy reports(&bar, &StarRatingBar::ratingUpdate);
    const int y = bar.height() / 2;
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(30, y));
    for (int x : {60, 120, 160}) {
        // A move has no button of its own; the left one is passed as held, which is what makes
        // this a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), bar.mapToGlobal(QPointF(x, y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
    }
    // The last move, to 160, falls in the seventh half star and shows 3.5, though nothing has been
    // reported yet.
    EXPECT_EQ(bar.shownRating(), 3.5);
    EXPECT_EQ(reports.count(), 0);
    // The report takes the place of the release, 200 and so 4.5, and not the last place dragged
    // to.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(200, y));
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.front().front().toDouble(), 4.5);

    // The value it was given shows again once no touch is under way.
    bar.setRating(2);
    EXPECT_EQ(bar.shownRating(), 2);
}

class RatingPopupTest : public ::testing::Test {
protected:
    RatingPopupTest() { win.push(new QLabel(QStringLiteral("page"))); }

    // Opens the dialog for the topic over the page.
    RatingFeedbackPopup* open(std::int64_t topicId = 31)
    {
        m_route = win.showDialog(RatingFeedbackPopup::getScreen(topicId));
        return popup();
    }
    // Null once the route is gone, so tests ask isOpen() after a send before they touch the
    // dialog. state(), tapStars(), type() and send() all go through here and need it open.
    RatingFeedbackPopup* popup() const
    {
        QWidget* content = win.w.navigator()->content(m_route);
        return content ? content->findChild<RatingFeedbackPopup*>() : nullptr;
    }
    bool isOpen() const { return win.w.navigator()->contains(m_route); }
    const RatingAppState& state() const { return findStore<RatingAppState>(popup())->state(); }

    // Takes x in the bar's own pixels: 200 gives 4.5 stars and 10 gives one.
    void tapStars(int x)
    {
        StarRatingBar* stars = popup()->stars();
        QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(x, stars->height() / 2));
    }
    // Replaces the whole text directly, without key events; the keyboard test types instead.
    void type(const QString& text) { popup()->feedbackField()->textEdit()->setPlainText(text); }
    void send() { QTest::mouseClick(popup()->sendButton(), Qt::LeftButton); }

    test::SignedInWindow win;
    // Kept after the dialog closes, so that isOpen() can still ask for it.
    Navigator::RouteId m_route = 0;
};

TEST_F(RatingPopupTest, ShowsItsTitleStarsFieldAndSend)
{
    open();
    EXPECT_EQ(popup()->titleLabel()->text(), QStringLiteral("Rating"));
    EXPECT_EQ(popup()->stars()->rating(), 0);
    EXPECT_EQ(popup()->feedbackField()->textEdit()->placeholderText(), QStringLiteral("Feedback"));
    EXPECT_EQ(popup()->sendButton()->text(), QStringLiteral("Send"));
    EXPECT_EQ(popup()->sendButton()->width(), 1000 / 5);
    // The topic's id is held in the state under this name and goes out as "topicId" in the
    // request.
    EXPECT_EQ(state().feedbackId, 31);
}

TEST_F(RatingPopupTest, SendsWholeStarsTheTopicAndTheFeedbackAndCloses)
{
    struct Case {
        const char* what;
        std::optional<int> tapAt;
        // The whole number expected in the request: 4.5 on the bar is sent as 4, and a bar never
        // touched is sent as 0.
        std::int64_t sent;
    };
    const std::vector<Case> cases = {
        {"four and a half stars", 200, 4},
        {"one star", 10, 1},
        {"untouched", std::nullopt, 0},
    };
    win.backend.on("POST", kRatingPath, CannedReply::json({{"status", true}, {"data", "ok"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The backend counts over the whole test, so each case compares with the count it began
        // with.
        const std::size_t before = win.backend.requestCount();
        open(31);
        if (c.tapAt)
            tapStars(*c.tapAt);
        type(QStringLiteral("Great class"));
        send();
        ASSERT_TRUE(waitUntil([&] { return !isOpen(); }));
        ASSERT_EQ(win.backend.requestCount(), before + 1);
        const auto request = win.backend.lastRequest();
        // Compared as text, so the order of the keys and the lack of spaces are part of the check.
        EXPECT_EQ(request.body, R"({"rating":)" + std::to_string(c.sent) +
                                    R"(,"topicId":31,"feedback":"Great class"})");
        EXPECT_EQ(request.header("Authorization"), "Token tok-7");
        // Toasts of the earlier cases may still be in the list, so just the newest is compared.
        EXPECT_EQ(win.toastsWithKind().back(), "success: Feedback created successfully");
    }
}

// By keyboard alone: Tab reaches the stars, the arrows and Home and End rate, Tab goes on to the
// feedback and to "Send", and Space sends the rating given.
TEST_F(RatingPopupTest, TheKeyboardRatesWritesAndSends)
{
    win.backend.on("POST", kRatingPath, CannedReply::json({{"status", true}, {"data", "ok"}}));
    // QApplication::focusWidget() is null unless a window is active, and the keys below go to the
    // widget it returns.
    QApplication::setActiveWindow(&win.w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w.window));
    open(31);
    // Looks up the focused widget anew for every key, so that after a Tab the next key goes where
    // the focus moved.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        test::settleEvents(2);
        return QApplication::focusWidget();
    };
    StarRatingBar* stars = popup()->stars();
    // Bounded at ten presses, so that a bar the focus cannot reach fails the assertion below
    // instead of looping forever.
    for (int tab = 0; tab < 10 && QApplication::focusWidget() != stars; ++tab)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), stars);
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(stars);
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_EQ(slider->text(QAccessible::Name), QStringLiteral("Rating"));

    press(Qt::Key_Right); // from none: one star, the least
    EXPECT_EQ(state().rating, 1);
    press(Qt::Key_End);
    EXPECT_EQ(state().rating, 5);
    press(Qt::Key_Right); // never over five
    press(Qt::Key_Left);
    press(Qt::Key_Down);
    // Right left the 5 as it was, and Left and Down together took one star off.
    EXPECT_EQ(state().rating, 4);
    EXPECT_EQ(stars->shownRating(), 4);
    EXPECT_EQ(slider->text(QAccessible::Value), QStringLiteral("4 of 5"));

    press(Qt::Key_Tab);
    // The focus sits on a widget inside the field, not on the field itself, hence the test for an
    // ancestor.
    ASSERT_TRUE(popup()->feedbackField()->isAncestorOf(QApplication::focusWidget()));
    ASSERT_TRUE(test::typeText(QStringLiteral("Clear")));
    for (int tab = 0; tab < 10 && QApplication::focusWidget() != popup()->sendButton(); ++tab)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), popup()->sendButton());
    press(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return !isOpen(); }));
    EXPECT_EQ(win.backend.lastRequest().body, R"({"rating":4,"topicId":31,"feedback":"Clear"})");
}

TEST_F(RatingPopupTest, AnUnexpectedSuccessNoAnswerOrAnErrorKeepTheDialogWithItsValues)
{
    struct Case {
        const char* what;
        std::optional<CannedReply> reply; // none: nothing answers
    };
    // A 201 counts as a failure even with the same body that succeeds with 200, so the status code
    // decides before the content does.
    const std::vector<Case> cases = {
        {"201", CannedReply::json({{"status", true}, {"data", "ok"}}, 201)},
        {"500", CannedReply::json({{"error", "down"}}, 500)},
        {"no answer", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop; its destructor restores the host before the next case
        // begins.
        std::optional<UnreachableApi> unreachable;
        if (c.reply)
            win.backend.on("POST", kRatingPath, *c.reply);
        else
            unreachable.emplace();
        open();
        tapStars(200);
        type(QStringLiteral("Loud audio"));
        send();
        ASSERT_TRUE(waitUntil([&] { return !win.toasts().isEmpty(); }));
        test::settleEvents();
        // Compares the whole list, so a second toast for the same failure would be noticed. This
        // works because each pass starts with no toast left.
        EXPECT_EQ(win.toastsWithKind(), QStringList{kSomeIssue});
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(popup()->stars()->shownRating(), 4.5);
        EXPECT_EQ(popup()->feedbackField()->text(), QStringLiteral("Loud audio"));
        EXPECT_EQ(state().rating, 4.5);
        EXPECT_FALSE(popup()->sendButton()->isLoading()) << "ready to send again";
        win.w.navigator()->removeRoute(m_route);
        // Runs the manual clock past the toast's lifetime. With the old toast still showing, the
        // next case's wait would end at once, before its own request had failed.
        win.clock.as<ManualTimerSource>().advance(ToastHost::kLifetime);
        test::settleEvents();
    }
}

TEST_F(RatingPopupTest, ASuccessWithoutDataClosesWithoutAToast)
{
    win.backend.on("POST", kRatingPath, CannedReply::json({{"status", true}}));
    open();
    send();
    ASSERT_TRUE(waitUntil([&] { return !isOpen(); }));
    // Gives a late toast the chance to appear; without it the check for none could pass too early.
    test::settleEvents();
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(RatingPopupTest, ADoublePressSendsOneRating)
{
    // The reply is withheld until release(), which keeps the dialog in its loading state for as
    // long as the test needs.
    auto held = win.backend.hold("POST", kRatingPath);
    open();
    send();
    ASSERT_TRUE(held->waitForArrivals(1));
    EXPECT_TRUE(popup()->sendButton()->isLoading());
    send();
    send();
    // Lets requests from the two extra presses reach the backend, if there were any, before the
    // first one is answered.
    test::settleEvents();
    held->release(0, CannedReply::json({{"status", true}, {"data", "ok"}}));
    ASSERT_TRUE(waitUntil([&] { return !isOpen(); }));
    test::settleEvents();
    EXPECT_EQ(held->arrived(), 1u);
    EXPECT_EQ(win.backend.requestCount(), 1u);
}

TEST_F(RatingPopupTest, ADialogDismissedBeforeItsReplyClosesNothingElseAndItsToastShows)
{
    auto held = win.backend.hold("POST", kRatingPath);
    open();
    send();
    ASSERT_TRUE(held->waitForArrivals(1));
    win.w.navigator()->removeRoute(m_route); // the user closed it
    // A second dialog now lies on top. If the late reply closed the topmost route instead of its
    // own, this one would vanish and the number of routes would drop.
    const auto other = win.showDialog(new QLabel(QStringLiteral("another dialog")));
    const std::size_t routes = win.routes().size();
    held->release(0, CannedReply::json({{"status", true}, {"data", "ok"}}));
    ASSERT_TRUE(waitUntil([&] { return !win.toasts().isEmpty(); }));
    test::settleEvents();
    EXPECT_EQ(win.toastsWithKind(), QStringList{"success: Feedback created successfully"});
    EXPECT_EQ(win.routes().size(), routes);
    EXPECT_TRUE(win.w.navigator()->contains(other));
}

} // namespace
} // namespace ulvo

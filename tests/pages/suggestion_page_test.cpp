/*
 * Drives the teacher's suggestion page against a local backend and checks the table, its page
 * switcher and its delete icons. A test registers or holds replies, pushes the page, which then
 * asks for page 1 by itself, and clicks and waits until texts, toasts or recorded requests change.
 * The backend's request list is the shared record: its order shows whether a delete or a move led
 * to the right reload. Held replies are released by arrival index, so a test can look at the page
 * while an answer is outstanding or let answers arrive out of order.
 */
#include "app/main_scaffold.h"
#include "app/navbar.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "pages/teacher/suggestion/suggestion_page.h"
#include "pages/teacher/suggestion/widget/CustomPaginatedTable.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "utils/localstorage.h"
#include "widget/card/list_state_view.h"
#include "widget/style/circular_progress.h"

#include <QCoroTask>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

const std::string kPagePath = "/student-feedback/get-all-student-feedback";
const std::string kDeletePrefix = "/student-feedback/delete-student-feedback/";

// One page of `count` suggestions whose ids start at `firstId`.
CannedReply feedbackPage(int page, int totalPages, int count, int firstId = 1)
{
    // The reported `total` follows `totalPages` and not `count`, so a page may come back short,
    // empty or overfull while the number of pages stays the same.
    Json data = Json::array();
    for (int i = 0; i < count; ++i) {
        const int id = firstId + i;
        // The day stays one digit behind the fixed 0, because `id % 9` gives 0 to 8 and the sum 1
        // to 9: id 1 becomes 2026-12-02 and id 9 becomes 2026-12-01. The feedback carries markup
        // so that plain text can be told from rendered text.
        data.push_back({{"id", id},
                        {"studentName", "Student " + std::to_string(id)},
                        {"studentEmail", "s@example.com"},
                        {"feedback", "<b>More</b> practice " + std::to_string(id)},
                        {"createdAt", "2026-12-0" + std::to_string(1 + id % 9) + "T10:15:00.000Z"},
                        {"updatedAt", ""}});
    }
    return CannedReply::json({{"total", totalPages * 10},
                              {"page", page},
                              {"totalPages", totalPages},
                              {"message", "ok"},
                              {"data", data}});
}

class SuggestionPageTest : public ::testing::Test {
protected:
    // A backend that answers each page request with `pages` pages of ten, page n from id 10n-9.
    void servePages(int pages)
    {
        // The handler copies `pages`, since it is called after this method has returned. Page 2 of
        // 3 gives ids 11 to 20; a page past the last gives a valid answer with no rows.
        win.backend.on("POST", kPagePath, [pages](const test::RecordedRequest& r) {
            const int page = r.json.value("page", 0);
            return feedbackPage(page, pages, page <= pages ? 10 : 0, 10 * page - 9);
        });
    }

    void open()
    {
        // Replies must be registered before this call, because opening the page sends the first
        // request. A failed ASSERT leaves only this method, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. The helpers that read cells need the `m_table` found here.
        win.push(MainSuggestionPage::getScreen());
        m_table = topPage()->findChild<CustomPaginatedTable*>();
        ASSERT_TRUE(m_table);
    }
    QWidget* topPage() const
    {
        auto* frame = qobject_cast<MainScaffold*>(win.w.navigator()->topContent());
        return frame ? frame->page() : nullptr;
    }
    CustomPaginatedTable* table() const { return m_table; }
    QString pageText() const { return m_table->pageText()->text(); }
    // A null cell, or one that is not a QLabel such as the button in column 4, reads as an empty
    // string, so a wait can poll a row before it is filled.
    QString cell(int row, int column) const
    {
        auto* label = qobject_cast<QLabel*>(m_table->cellAt(row, column));
        return label ? label->text() : QString();
    }
    // Page numbers in the order the backend received them, with other paths such as deletes left
    // out. A body without a page counts as -1, so it still shows up in a comparison.
    std::vector<int> askedPages() const
    {
        std::vector<int> out;
        for (const auto& r : win.backend.requests()) {
            if (r.path == kPagePath)
                out.push_back(r.json.value("page", -1));
        }
        return out;
    }
    bool waitForPageRequests(std::size_t n) const
    {
        return waitUntil([&] { return askedPages().size() >= n; });
    }
    // The click goes straight to the button, whatever covers it. A disabled button would swallow
    // it silently, so the enabled check turns that into a clear failure.
    void press(QToolButton* button)
    {
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Row 0 is the header, so data rows count from 1, and column 4 holds the action button.
    QToolButton* deleteIcon(int row) const
    {
        return qobject_cast<QToolButton*>(m_table->cellAt(row, 4));
    }

    test::SignedInWindow win{1200, test::signedInUser(1)};
    CustomPaginatedTable* m_table = nullptr;
};

// A click through the window, as the pointer makes it: whatever is drawn on top takes it.
void clickThroughWindow(QWidget* target)
{
    // Sending the event to the native window makes Qt pick the receiving child itself, where a
    // click sent to `target` would reach it even when covered. The target must be shown and laid
    // out first, since its centre is mapped at this moment.
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(window, target->rect().center()));
}

// The rectangle of a widget in its window's coordinates.
QRect inWindow(const QWidget* w)
{
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

// From the teacher's bar: ten readable rows, the switcher 20 below them, and both the switcher
// and every row's delete reachable by the pointer, at a wide and a narrow window.
TEST(SuggestionTable, ShowsTenRowsAboveItsSwitcherReachedFromTheTeachersBar)
{
    for (const int width : {1280, 800}) {
        SCOPED_TRACE(width);
        test::SignedInWindow win{width, test::signedInUser(1)};
        QCoro::waitFor(storeData(QString::fromStdString(test::signedInUser(1).toJson().dump())));
        win.backend.on("POST", kPagePath, [](const test::RecordedRequest& r) {
            const int page = r.json.value("page", 0);
            return feedbackPage(page, 3, 10, 10 * page - 9);
        });
        win.backend.on("DELETE", kDeletePrefix + "20", CannedReply::json({{"message", "ok"}}));
        // A blank page is enough to bring up the frame with its bar, from which the test then
        // navigates.
        win.push(new QWidget);
        auto* frame = qobject_cast<MainScaffold*>(win.w.navigator()->topContent());
        ASSERT_TRUE(frame);
        auto* bar = frame->findChild<Navbar*>();
        ASSERT_TRUE(bar);
        ASSERT_TRUE(bar->entry(QStringLiteral("Suggestion")));
        clickThroughWindow(bar->entry(QStringLiteral("Suggestion")));
        test::settleEvents();
        frame = qobject_cast<MainScaffold*>(win.w.navigator()->topContent());
        ASSERT_TRUE(frame);
        auto* table = frame->page()->findChild<CustomPaginatedTable*>();
        ASSERT_TRUE(table);
        ASSERT_TRUE(waitUntil([&] { return table->pageText()->text() == "Page 1 of 3"; }));
        // The text can change before the new rows have their final places, and the rectangles
        // below mean something only after layout.
        test::settleEvents();

        const QRect pager = inWindow(table->pageText()).united(inWindow(table->nextButton()));
        // A cell scrolled out of the viewport still counts as visible to `isVisible()`, so its
        // rectangle is compared with the viewport's as well.
        const QRect shownArea = inWindow(table->sidewaysScroll()->viewport());
        int lastRowBottom = 0;
        for (int row = 1; row <= 10; ++row) {
            SCOPED_TRACE(row);
            for (int column = 0; column < 5; ++column) {
                QWidget* cell = table->cellAt(row, column);
                ASSERT_TRUE(cell && cell->isVisible());
                const QRect at = inWindow(cell);
                EXPECT_TRUE(shownArea.contains(at)) << "cut off by the table's own box";
                EXPECT_FALSE(at.intersects(pager)) << "under the page switcher";
                lastRowBottom = std::max(lastRowBottom, at.bottom());
            }
        }
        // `QRect::bottom()` is the last pixel row inside the rectangle, hence the extra 1: a last
        // row ending at 499 and a switcher starting at 520 leave exactly 20 free pixel rows.
        EXPECT_GE(pager.top() - lastRowBottom - 1, 20);

        clickThroughWindow(table->nextButton());
        // Page 2 starts at id 10 * 2 - 9 = 11, so its tenth row is 20. The page text changes
        // before the rows do, so the cell itself is awaited; the delete below must hit id 20.
        ASSERT_TRUE(waitUntil([&] {
            auto* label = qobject_cast<QLabel*>(table->cellAt(10, 0));
            return label && label->text() == QStringLiteral("20");
        }));
        EXPECT_EQ(table->pageText()->text(), QStringLiteral("Page 2 of 3"));
        test::settleEvents();
        clickThroughWindow(table->cellAt(10, 4));
        ASSERT_TRUE(waitUntil([&] { return !win.toasts().isEmpty(); }));
        EXPECT_EQ(win.toastsWithKind(), QStringList{"success: Feedback Deleted Succesfully"});
        // Request 0 fetched page 1 and request 1 page 2, so the delete is number 2; the reload it
        // causes comes after it.
        EXPECT_EQ(win.backend.requests().at(2).path, kDeletePrefix + "20");
    }
}

TEST_F(SuggestionPageTest, BeforeTheFirstAnswerItNamesPageOneOfNothing)
{
    auto held = win.backend.hold("POST", kPagePath);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(held->waitForArrivals(1));
    const auto request = win.backend.lastRequest();
    EXPECT_EQ(request.body, R"({"limit":10,"page":1,"search":""})");
    EXPECT_EQ(request.header("Authorization"), "Token tok-7");
    EXPECT_EQ(pageText(), QStringLiteral("Page 1 of 0"));
    EXPECT_FALSE(table()->previousButton()->isEnabled());
    EXPECT_FALSE(table()->nextButton()->isEnabled());
    EXPECT_EQ(table()->shownRowCount(), 0);
    QStringList labels;
    for (int c = 0; c < 5; ++c)
        labels << cell(0, c);
    EXPECT_EQ(labels, (QStringList{"S.No", "Date & Time", "Student Name", "Feedback", "Action"}));
    EXPECT_TRUE(qobject_cast<QLabel*>(table()->cellAt(0, 0))->font().bold());
    held->release(0, feedbackPage(1, 1, 0));
}

TEST_F(SuggestionPageTest, WalksThreePagesForwardAndBack)
{
    win.backend.on("POST", kPagePath, [](const test::RecordedRequest& r) {
        const int page = r.json.value("page", 0);
        // Twelve entries on the first page: the table shows ten.
        return feedbackPage(page, 3, page == 1 ? 12 : 10, 10 * page - 9);
    });
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitUntil([&] { return pageText() == QStringLiteral("Page 1 of 3"); }));
    // Page 1 is answered with ids 1 to 12 and the two extra are cut, while page 2 still begins at
    // 11: paging follows the request, not the number of rows received.
    EXPECT_EQ(table()->shownRowCount(), 10);
    EXPECT_EQ(cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("2026-12-02T10:15:00.000Z")); // as received
    EXPECT_EQ(cell(1, 2), QStringLiteral("Student 1"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("<b>More</b> practice 1"));
    // `text()` returns the markup unchanged under any format, so the format itself has to be
    // checked to know that the tags are shown literally.
    EXPECT_EQ(qobject_cast<QLabel*>(table()->cellAt(1, 3))->textFormat(), Qt::PlainText);
    EXPECT_FALSE(table()->previousButton()->isEnabled());

    press(table()->nextButton());
    // No wait stands between the press and this check, so the number must change with the click
    // itself, while the rows follow with the answer.
    EXPECT_EQ(pageText(), QStringLiteral("Page 2 of 3")); // at once
    ASSERT_TRUE(waitUntil([&] { return cell(1, 0) == QStringLiteral("11"); }));
    press(table()->nextButton());
    ASSERT_TRUE(waitUntil([&] { return cell(1, 0) == QStringLiteral("21"); }));
    EXPECT_EQ(pageText(), QStringLiteral("Page 3 of 3"));
    EXPECT_FALSE(table()->nextButton()->isEnabled());
    press(table()->previousButton());
    ASSERT_TRUE(waitUntil([&] { return cell(1, 0) == QStringLiteral("11"); }));
    EXPECT_EQ(pageText(), QStringLiteral("Page 2 of 3"));
    EXPECT_EQ(askedPages(), (std::vector<int>{1, 2, 3, 2}));
}

TEST_F(SuggestionPageTest, DeletingReloadsThePageShown)
{
    servePages(3);
    win.backend.on("DELETE", kDeletePrefix + "13", CannedReply::json({{"message", "ok"}}));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitUntil([&] { return pageText() == QStringLiteral("Page 1 of 3"); }));
    press(table()->nextButton());
    ASSERT_TRUE(waitUntil([&] { return cell(3, 0) == QStringLiteral("13"); }));

    QTest::mouseClick(deleteIcon(3), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !win.toasts().isEmpty(); }));
    EXPECT_EQ(win.toastsWithKind(), QStringList{"success: Feedback Deleted Succesfully"});
    const auto deletes = win.backend.requests();
    EXPECT_EQ(deletes[2].method, "DELETE");
    EXPECT_EQ(deletes[2].header("Authorization"), "Token tok-7");
    // The toast alone does not prove that the reload has reached the backend, so the third page
    // request is awaited before the list is compared. It must name page 2 again, not page 1.
    ASSERT_TRUE(waitForPageRequests(3));
    EXPECT_EQ(askedPages(), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(pageText(), QStringLiteral("Page 2 of 3"));
}

// Three quick presses on one row's icon while its answer is awaited: one DELETE, the icon turning
// meanwhile; another row's icon still sends, and each answer reloads the page once.
TEST_F(SuggestionPageTest, ADeleteAwaitingItsAnswerSendsOnceAndTurns)
{
    servePages(1);
    // On the first page row number and id are the same, so rows 3 and 4 delete ids 3 and 4. Each
    // path is held separately, so one delete can wait without blocking the other.
    auto first = win.backend.hold("DELETE", kDeletePrefix + "3");
    auto second = win.backend.hold("DELETE", kDeletePrefix + "4");
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitUntil([&] { return pageText() == QStringLiteral("Page 1 of 1"); }));
    test::settleEvents();

    for (int press = 0; press < 3; ++press)
        clickThroughWindow(deleteIcon(3));
    // One arrival is enough to pass here; surplus requests from the second and third click would
    // show only in the `arrived()` checks further down.
    ASSERT_TRUE(first->waitForArrivals(1));
    EXPECT_FALSE(deleteIcon(3)->isEnabled());
    auto* turning = deleteIcon(3)->findChild<CircularProgress*>();
    ASSERT_TRUE(turning);
    EXPECT_TRUE(turning->isTurning());
    EXPECT_TRUE(deleteIcon(4)->isEnabled());

    // The other row's request is the marker: the presses before it have all been taken.
    clickThroughWindow(deleteIcon(4));
    ASSERT_TRUE(second->waitForArrivals(1));
    first->release(0, CannedReply::json({{"message", "ok"}}));
    second->release(0, CannedReply::json({{"message", "ok"}}));
    ASSERT_TRUE(waitForPageRequests(3));
    ASSERT_TRUE(waitUntil([&] { return win.toasts().size() == 2; }));
    EXPECT_EQ(first->arrived(), 1U);
    EXPECT_EQ(second->arrived(), 1U);
    EXPECT_EQ(askedPages(), (std::vector<int>{1, 1, 1}));
    // Answered, the icon takes presses again.
    ASSERT_TRUE(waitUntil([&] { return deleteIcon(3)->isEnabled(); }));
    EXPECT_FALSE(deleteIcon(3)->findChild<CircularProgress*>());
}

TEST_F(SuggestionPageTest, EmptyingTheLastPageKeepsItsNumber)
{
    int served = 0;
    // `served` counts page requests: pages 1, 2 and 3 make it 3, so page 3 first returns id 21,
    // and the reload after the delete makes it 4 and returns no rows. The handler refers to the
    // local variable, so no page request may be answered after the test body ends.
    win.backend.on("POST", kPagePath, [&served](const test::RecordedRequest& r) {
        const int page = r.json.value("page", 0);
        ++served;
        // The third page's one entry is gone after the delete.
        if (page == 3)
            return feedbackPage(3, 3, served > 3 ? 0 : 1, 21);
        return feedbackPage(page, 3, 10, 10 * page - 9);
    });
    win.backend.on("DELETE", kDeletePrefix + "21", CannedReply::json({{"message", "ok"}}));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitUntil([&] { return pageText() == QStringLiteral("Page 1 of 3"); }));
    press(table()->nextButton());
    ASSERT_TRUE(waitUntil([&] { return cell(1, 0) == QStringLiteral("11"); }));
    press(table()->nextButton());
    ASSERT_TRUE(waitUntil([&] { return table()->shownRowCount() == 1; }));

    QTest::mouseClick(deleteIcon(1), Qt::LeftButton);
    // The rows go when the reload lands. The page does not step back to 2 by itself, so the
    // request list below shows 3 twice and 2 only after the press.
    ASSERT_TRUE(waitUntil([&] { return table()->shownRowCount() == 0; }));
    EXPECT_EQ(pageText(), QStringLiteral("Page 3 of 3"));
    press(table()->previousButton());
    ASSERT_TRUE(waitUntil([&] { return cell(1, 0) == QStringLiteral("11"); }));
    EXPECT_EQ(askedPages(), (std::vector<int>{1, 2, 3, 3, 2}));
}

TEST_F(SuggestionPageTest, AFailedDeleteWarnsOrErrsAndReloadsNothing)
{
    struct Case {
        int status;
        const char* toast;
    };
    // 201 is a success status in HTTP, yet here it leads to a warning; 500 gives an error toast
    // with the same words.
    for (const Case c : {Case{201, "warning: Some issue, please try again"},
                         Case{500, "error: Some issue, please try again"}}) {
        SCOPED_TRACE(c.status);
        // Each case has a window and backend of its own, so toasts and request counts start from
        // zero; the fixture's `win` is not used here.
        test::SignedInWindow other{1200, test::signedInUser(1)};
        other.backend.on("POST", kPagePath, feedbackPage(1, 1, 2));
        other.backend.on("DELETE", kDeletePrefix + "1",
                         CannedReply::json({{"error", "no"}}, c.status));
        other.push(MainSuggestionPage::getScreen());
        auto* frame = qobject_cast<MainScaffold*>(other.w.navigator()->topContent());
        ASSERT_TRUE(frame);
        auto* shown = frame->page()->findChild<CustomPaginatedTable*>();
        ASSERT_TRUE(waitUntil([&] { return shown->shownRowCount() == 2; }));
        QTest::mouseClick(qobject_cast<QToolButton*>(shown->cellAt(1, 4)), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !other.toasts().isEmpty(); }));
        EXPECT_EQ(other.toastsWithKind(), QStringList{QString::fromLatin1(c.toast)});
        EXPECT_EQ(other.backend.requestCount(), 2u);
        // A second delete is the marker: a reload after the first would have gone out before it.
        const auto deletes = [&] {
            std::size_t n = 0;
            for (const auto& r : other.backend.requests())
                n += r.method == "DELETE" ? 1 : 0;
            return n;
        };
        QTest::mouseClick(qobject_cast<QToolButton*>(shown->cellAt(1, 4)), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return deletes() == 2; }));
        // Its toast too (time stands still, so the first stays): else it would land in the
        // next case's window.
        ASSERT_TRUE(waitUntil([&] { return other.toasts().size() == 2; }));
        // One page load and two deletes; a reload after the first delete would have made it four.
        EXPECT_EQ(other.backend.requestCount(), 3u);
        EXPECT_EQ(shown->shownRowCount(), 2);
    }
}

TEST_F(SuggestionPageTest, AFailedMoveGoesBackToTheStoredPage)
{
    win.backend.on("POST", kPagePath, [](const test::RecordedRequest& r) {
        const int page = r.json.value("page", 0);
        if (page == 2)
            return CannedReply::json({{"error", "down"}}, 500);
        return feedbackPage(page, 3, 10, 10 * page - 9);
    });
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitUntil([&] { return pageText() == QStringLiteral("Page 1 of 3"); }));
    press(table()->nextButton());
    EXPECT_EQ(pageText(), QStringLiteral("Page 2 of 3"));
    // The new number shows first and is taken back when the 500 arrives. The rows are still those
    // of page 1, and the failure brings no toast.
    ASSERT_TRUE(waitUntil([&] { return pageText() == QStringLiteral("Page 1 of 3"); }));
    EXPECT_EQ(cell(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(win.toasts().isEmpty());
    // The rows and the switcher stay in sight: the next move can be made.
    test::settleEvents();
    EXPECT_TRUE(table()->nextButton()->isVisible());
    EXPECT_TRUE(table()->cellAt(1, 0)->isVisible());
}

// On a slow server the rows of the page before stay under the new page's number only with an
// indicator over them, until the page's answer.
TEST_F(SuggestionPageTest, APageAwaitedFromASlowServerShowsThatItLoads)
{
    auto held = win.backend.hold("POST", kPagePath);
    ASSERT_NO_FATAL_FAILURE(open());
    // The number given to `release` is the arrival index: 0 answers the opening load, 1 further
    // down the request for page 2.
    held->release(0, feedbackPage(1, 53, 10, 1));
    ASSERT_TRUE(waitUntil([&] { return pageText() == QStringLiteral("Page 1 of 53"); }));
    auto* page = topPage()->findChild<MainSuggestionPage*>();
    ASSERT_TRUE(page);
    QWidget* busy = page->loadState()->busyIndicator();
    EXPECT_FALSE(busy->isVisible());

    clickThroughWindow(table()->nextButton());
    ASSERT_TRUE(held->waitForArrivals(2));
    test::settleEvents();
    EXPECT_EQ(pageText(), QStringLiteral("Page 2 of 53"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(busy->isVisible()) << "page 1's rows under page 2's number, with no indicator";
    // Drawn on top, where the user looks: nothing covers it.
    const QPoint middle = busy->mapTo(busy->window(), busy->rect().center());
    EXPECT_EQ(busy->window()->childAt(middle), busy);

    held->release(1, feedbackPage(2, 53, 10, 11));
    ASSERT_TRUE(waitUntil([&] { return cell(1, 0) == QStringLiteral("11"); }));
    EXPECT_FALSE(busy->isVisible());
}

TEST_F(SuggestionPageTest, AnOlderPageAnswerArrivingLastChangesNothing)
{
    auto held = win.backend.hold("POST", kPagePath);
    ASSERT_NO_FATAL_FAILURE(open());
    held->release(0, feedbackPage(1, 3, 10, 1));
    ASSERT_TRUE(waitUntil([&] { return pageText() == QStringLiteral("Page 1 of 3"); }));
    press(table()->nextButton()); // asks page 2
    ASSERT_TRUE(held->waitForArrivals(2));
    // The switcher moves on from the number shown, not from the last page loaded, so a second
    // press asks for page 3 while page 2 is still awaited.
    press(table()->nextButton()); // asks page 3
    ASSERT_TRUE(held->waitForArrivals(3));
    EXPECT_EQ(askedPages(), (std::vector<int>{1, 2, 3}));
    held->release(2, feedbackPage(3, 3, 10, 21));
    ASSERT_TRUE(waitUntil([&] { return cell(1, 0) == QStringLiteral("21"); }));
    test::RepliesRead read;
    held->release(1, feedbackPage(2, 3, 10, 11));
    // Waits until the late answer has really been read; without this the checks below could pass
    // merely because nothing had arrived yet. The counter is made just before the release, so the
    // earlier page answers do not satisfy it.
    ASSERT_TRUE(read.waitFor(kPagePath, 1));
    EXPECT_EQ(cell(1, 0), QStringLiteral("21"));
    EXPECT_EQ(pageText(), QStringLiteral("Page 3 of 3"));
}

} // namespace
} // namespace ulvo

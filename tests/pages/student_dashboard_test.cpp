/*
 * Drives two student dashboard panels, recent assignments and attendance, in an application window
 * and compares their widgets, stores and routes with expected values. The assignment tests script
 * the backend before opening the panel, because opening it sends the request, and then wait for
 * rows or for the empty state. The attendance tests script no answers; they measure the donut, the
 * bars and the layout at chosen window widths. Both groups share one fixture, which signs a
 * student in before a panel is opened.
 */
#include "app/main_scaffold.h"
#include "navigation/page_moves.h"
#include "pages/student/assignment/mainpage/assignmentScreen.h"
#include "pages/student/dashboard/assignment/assignment_widget.h"
#include "pages/student/dashboard/assignment/ui/assignment_widget_thunks.h"
#include "pages/student/dashboard/attendance/attendance_widget.h"
#include "pages/teacher/uploads/mainpage/myuploads.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/socket_peer.h"
#include "support/window_fixture.h"
#include "widget/card/latest_assignment_card.h"
#include "widget/card/list_state_view.h"
#include "widget/chart/donut_view.h"
#include "widget/style/circular_progress.h"
#include "widget/style/elided_label.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QEasingCurve>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using Json = nlohmann::ordered_json;

const std::string kRecent = "/assignment/recent-assignment";

// The topic id is derived from the id, so 42 gives "t-42" and a mix-up of the two fields would
// show. The id is sent as a number, although the row model holds it as text.
Json studentAssignment(int id, const char* topic)
{
    return {{"id", id},
            {"topicId", "t-" + std::to_string(id)},
            {"topicName", topic},
            {"instructorName", "Ms Iyer"},
            {"description", "Solve the sheet"},
            {"AssignmentFiles", Json::array()}};
}

class StudentDashboard : public ::testing::Test {
protected:
    StudentDashboard()
    {
        LoginResponseModelResult user;
        user.id = QStringLiteral("3");
        user.token = QStringLiteral("tok-3");
        // Has to happen before a panel opens: the request takes its token from here, and the first
        // test expects it in the Authorization header.
        w.store->dispatch(userdata::UpdateUserData{user});
    }

    // getScreen() returns a provider around the panel, so the panel is looked up among its
    // children. The result is null if there is none, and the caller has to check or wait before
    // relying on it.
    AssignmentWidget* openAssignments()
    {
        QWidget* provider = AssignmentWidget::getScreen();
        pushWithoutAnimation(w.navigator()->topContent(), provider);
        test::settleEvents();
        return provider->findChild<AssignmentWidget*>();
    }

    static QStringList cardTitles(const AssignmentWidget* panel)
    {
        QStringList out;
        // Read from the widget inside the scroll area. findChildren() follows the order of the
        // children, so the titles can be compared with the rows by position.
        for (auto* card : panel->list()->widget()->findChildren<LatestAssignmentCard*>())
            out << card->titleLabel()->text();
        return out;
    }

    QWidget* topPage() const
    {
        auto* frame = qobject_cast<MainScaffold*>(w.navigator()->topContent());
        // Null when the top route isn't framed, so callers can assert on the result.
        return frame ? frame->page() : nullptr;
    }

    test::ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    test::FakeBackend backend;
    test::BackendHosts hosts{backend};
    test::AppWindow w{1000};
    test::ConsoleCapture console;
};

TEST_F(StudentDashboard, RecentAssignmentsShowTheIndicatorUntilTheAnswerThenTheRowsInOrder)
{
    // Keeps the request unanswered, so the loading state lasts until release() and can be examined
    // without a race.
    auto held = backend.hold("GET", kRecent);
    AssignmentWidget* panel = openAssignments();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(held->waitForArrivals(1));
    test::settleEvents();
    EXPECT_TRUE(panel->loadState()->indicator()->isVisible());
    EXPECT_FALSE(panel->noDataLabel()->isVisible());
    EXPECT_EQ(panel->noDataLabel()->text(), QStringLiteral("No Data"));
    // The panel keeps its fixed height while loading, so the page around it needn't move when the
    // answer comes.
    EXPECT_EQ(panel->height(), AssignmentWidget::kHeight);
    EXPECT_EQ(backend.lastRequest().header("Authorization"), "Token tok-3");

    // The three topics cover the title rules: "ELECTROSTATICS" becomes "Electrostatics", "ray
    // optics" becomes "Ray optics", and an empty topic becomes "General".
    held->release(0,
                  CannedReply::json({{"data", Json::array({studentAssignment(42, "ELECTROSTATICS"),
                                                           studentAssignment(43, "ray optics"),
                                                           studentAssignment(44, "")})}}));
    ASSERT_TRUE(test::waitUntil([&] { return panel->showsRows(); }));
    test::settleEvents();
    // Reads the provider's store and not the widgets, so a wrong mapping can be told from a wrong
    // display. The number 42 has become the text "42" in the row.
    const auto rows = findStore<AssignmentWidgetAppState>(panel)->state().allRecentAssignment;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (LatestAssignmentCardModel{"42", "Electrostatics", "t-42", "Ms Iyer",
                                                  "Solve the sheet"}));
    EXPECT_EQ(rows[1].topicName, QStringLiteral("Ray optics"));
    EXPECT_EQ(rows[2].topicName, QStringLiteral("General"));
    EXPECT_EQ(cardTitles(panel), (QStringList{"Electrostatics", "Ray optics", "General"}));
    EXPECT_EQ(panel->list()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // findChild() gives the first card, which belongs to the row with id 42.
    auto* card = panel->findChild<LatestAssignmentCard*>();
    EXPECT_EQ(card->subtitleLabel()->text(), QStringLiteral("Ms Iyer"));
    EXPECT_EQ(card->descriptionLabel()->text(), QStringLiteral("Solve the sheet"));
    EXPECT_EQ(card->descriptionLabel()->maxLines(), 2);
}

TEST_F(StudentDashboard, AnEmptyListAnotherSuccessStatusAndAFailureAllShowNoData)
{
    struct Case {
        const char* what;
        CannedReply reply;
    };
    const Json rows = {{"data", Json::array({studentAssignment(1, "Waves")})}};
    // The 201 case carries good rows and still has to end in No Data, as just a 200 is taken as an
    // answer with rows. The last case is a 200 whose data has the wrong shape.
    const Case cases[] = {
        {"200 empty", CannedReply::json({{"data", Json::array()}})},
        {"201 with rows", CannedReply::json(rows, 201)},
        {"failure", CannedReply::json({{"error", "down"}}, 500)},
        {"unreadable", CannedReply::json({{"data", "not a list"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel is filled first, so that there is a row to lose when the second load fails or
        // comes back empty.
        backend.on("GET", kRecent, CannedReply::json(rows));
        AssignmentWidget* panel = openAssignments();
        ASSERT_TRUE(test::waitUntil([&] { return panel->showsRows(); }));

        // Loaded again: no earlier row survives.
        backend.on("GET", kRecent, c.reply);
        const std::size_t before = backend.requestCount();
        LoadGeneration again;
        // Runs the load action again on the open panel, as a reload would, in place of opening a
        // new one. A new panel would start empty and prove nothing about old rows.
        AssignmentWidget::dispatch(panel, showRecentAssignment(panel, again.next(panel)));
        ASSERT_TRUE(test::waitUntil([&] { return panel->showsNoData(); }));
        EXPECT_EQ(backend.requestCount(), before + 1);
        EXPECT_TRUE(
            findStore<AssignmentWidgetAppState>(panel)->state().allRecentAssignment.empty());
        // The two routes are the start page and the panel. A message dialog would be a third.
        EXPECT_EQ(w.navigator()->routes().size(), 2u); // no message
        // Back to the start page, so that the count of two holds in the next round as well.
        w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(StudentDashboard, AnAnswerAfterThePanelClosedIsDropped)
{
    auto held = backend.hold("GET", kRecent);
    QPointer<AssignmentWidget> panel = openAssignments();
    ASSERT_TRUE(held->waitForArrivals(1));
    // Fetched while the panel still exists and kept, so the state can be read after the panel is
    // gone.
    auto store = findStore<AssignmentWidgetAppState>(panel);
    w.navigator()->pop();
    ASSERT_TRUE(test::waitUntil([&] { return panel.isNull(); }));
    held->release(0, CannedReply::json({{"data", Json::array({studentAssignment(1, "Waves")})}}));
    // The console line shows that the answer has arrived and been discarded. Checking the store
    // earlier would pass simply because nothing had come in yet.
    ASSERT_TRUE(test::waitUntil([&] { return console.contains("outdated request"); }));
    EXPECT_TRUE(store->state().allRecentAssignment.empty());
}

TEST_F(StudentDashboard, SeeAllAndViewDetailsPushTheirPages)
{
    backend.on("GET", kRecent,
               CannedReply::json({{"data", Json::array({studentAssignment(7, "x")})}}));
    AssignmentWidget* panel = openAssignments();
    ASSERT_TRUE(test::waitUntil([&] { return panel->showsRows(); }));
    test::settleEvents();

    QTest::mouseClick(panel->seeAllButton(), Qt::LeftButton);
    test::settleEvents();
    // Start page, panel and the pushed page make three.
    ASSERT_EQ(w.navigator()->routes().size(), 3u);
    ASSERT_TRUE(topPage());
    // The assignment page sits inside a wrapper and is searched for, while MyUploads further down
    // is the framed page itself and is found by a cast.
    EXPECT_TRUE(topPage()->findChild<AssignmentScreen*>());
    // The panel stayed on the stack underneath, so its pointer is still good after the pop.
    w.navigator()->pop();
    test::settleEvents();

    auto* card = panel->findChild<LatestAssignmentCard*>();
    ASSERT_TRUE(card);
    QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    ASSERT_EQ(w.navigator()->routes().size(), 3u);
    EXPECT_TRUE(qobject_cast<MyUploads*>(topPage()));
}

TEST(LatestAssignmentCardModel, WritesItsFiveKeysInOrder)
{
    const LatestAssignmentCardModel row{"42", "Electrostatics", "7", "Ms Iyer", "Read"};
    // Comparing the dumped text also fixes the key order, with topicName ahead of topicId.
    EXPECT_EQ(row.toJson().dump(), R"({"id":"42","topicName":"Electrostatics","topicId":"7",)"
                                   R"("instructorName":"Ms Iyer","description":"Read"})");
}

// ---- Attendance ----------------------------------------------------------------------------

class Attendance : public StudentDashboard {
protected:
    AttendanceWidget* openAttendance(int width)
    {
        // Resized before the push, so the panel's first layout already happens at the requested
        // width.
        w.resize(width);
        auto* panel = new AttendanceWidget;
        pushWithoutAnimation(w.navigator()->topContent(), panel);
        test::settleEvents();
        return panel;
    }
};

TEST_F(Attendance, TheDonutShowsTheThreeSubjectsAndTheirMean)
{
    AttendanceWidget* panel = openAttendance(1000);
    DonutView* donut = panel->pieChart();
    ASSERT_TRUE(donut);
    EXPECT_EQ(donut->height(), 195);
    const QList<QPieSlice*> slices = donut->series()->slices();
    ASSERT_EQ(slices.size(), 3);
    const double values[] = {70.0, 80.0, 90.0};
    const char* labels[] = {"70.0%", "80.0%", "90.0%"};
    const QColor colours[] = {QColor(0xE3, 0x8D, 0x8D), QColor(0x95, 0xAB, 0xE0),
                              QColor(0xEF, 0xDB, 0x6F)};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(slices[i]->value(), values[i]);
        EXPECT_EQ(slices[i]->label(), QString::fromLatin1(labels[i]));
        EXPECT_TRUE(slices[i]->isLabelVisible());
        EXPECT_EQ(slices[i]->labelColor(), QColor(0xFF, 0xC1, 0x07));
        EXPECT_TRUE(slices[i]->labelFont().bold());
        EXPECT_EQ(slices[i]->labelFont().pixelSize(), 12);
        EXPECT_EQ(slices[i]->color(), colours[i]);
        EXPECT_EQ(slices[i]->pen().style(), Qt::NoPen);
    }
    // A ring from radius 50 to 90 pixels, drawn in 150 ms, linearly.
    const QRectF area = donut->chart()->plotArea();
    // Qt gives pie and hole size as fractions of the shorter side of the plot area, so fraction
    // times side over 2 is a radius. With a side of 180, a pie size of 1.0 means 90 pixels and a
    // hole size of about 0.556 means 50.
    const qreal side = std::min(area.width(), area.height());
    EXPECT_NEAR(donut->series()->pieSize() * side / 2, 90, 0.5);
    EXPECT_NEAR(donut->series()->holeSize() * side / 2, 50, 0.5);
    EXPECT_EQ(donut->chart()->animationDuration(), 150);
    EXPECT_EQ(donut->chart()->animationEasingCurve().type(), QEasingCurve::Linear);
    EXPECT_TRUE(donut->chart()->animationOptions().testFlag(QChart::SeriesAnimations));
    EXPECT_FALSE(donut->chart()->legend()->isVisible());

    const QList<QLabel*> centre = donut->centreLabels();
    ASSERT_EQ(centre.size(), 2);
    // The mean of the three subjects: (70 + 80 + 90) / 3 = 80.
    EXPECT_EQ(centre[0]->text(), QStringLiteral("80.0%"));
    EXPECT_EQ(centre[0]->font().pixelSize(), 13);
    EXPECT_EQ(centre[1]->text(), QStringLiteral("Average"));
    EXPECT_EQ(centre[1]->font().pixelSize(), 14);
    EXPECT_LT(centre[0]->mapTo(donut, QPoint(0, 0)).y(), centre[1]->mapTo(donut, QPoint(0, 0)).y());
    // The labels share a parent that is centred as a block, so its middle is measured and not that
    // of either label. Two pixels are allowed for rounding.
    const QPoint middle = centre[0]->parentWidget()->geometry().center();
    EXPECT_NEAR(middle.x(), donut->width() / 2, 2);
    EXPECT_NEAR(middle.y(), donut->height() / 2, 2);
    EXPECT_DOUBLE_EQ(panel->averagePercentage(), 80.0);
}

TEST_F(Attendance, EachBarIsAsLongAsItsPercentageOnATrackOf120)
{
    AttendanceWidget* panel = openAttendance(1000);
    // Found by object name, so renaming "track", "bar" or "percentage" in the widget breaks this
    // test. Index i is taken to be the same subject in both lists.
    const auto tracks = panel->progressBars()->findChildren<QWidget*>(QStringLiteral("track"));
    const auto texts = panel->progressBars()->findChildren<QLabel*>(QStringLiteral("percentage"));
    ASSERT_EQ(tracks.size(), 3);
    ASSERT_EQ(texts.size(), 3);
    const int lengths[] = {70, 80, 90};
    const char* labels[] = {"70.0%", "80.0%", "90.0%"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tracks[i]->size(), QSize(120, 8));
        auto* bar = tracks[i]->findChild<QWidget*>(QStringLiteral("bar"));
        ASSERT_TRUE(bar);
        // One pixel per percentage point, not a share of the track: 70% is 70 pixels long, where
        // scaling to the track of 120 would give 84.
        EXPECT_EQ(bar->geometry(), QRect(0, 0, lengths[i], 8));
        EXPECT_EQ(texts[i]->text(), QString::fromLatin1(labels[i]));
        EXPECT_EQ(texts[i]->font().pixelSize(), 14);
    }
}

TEST_F(Attendance, SideBySideAt600StackedAt599)
{
    AttendanceWidget* panel = openAttendance(600);
    EXPECT_TRUE(panel->isSideBySide());
    QWidget* donut = panel->pieChart();
    QWidget* bars = panel->progressBars();
    EXPECT_EQ(donut->y(), bars->y());
    // The width left for the two parts once the gap is taken out. It is split two to three, so 500
    // would give 200 for the donut and 300 for the bars.
    const int shared = donut->width() + bars->width();
    // QRect::right() is the last column inside the rectangle, one less than x plus width, hence
    // the extra 1 before comparing with the gap of 36.
    EXPECT_EQ(bars->x() - donut->geometry().right() - 1, 36);
    EXPECT_EQ(donut->width(), shared * 2 / 5);

    // The geometry is read straight after the resize, so the layout has to be up to date when
    // resize() returns.
    w.resize(599);
    EXPECT_FALSE(panel->isSideBySide());
    EXPECT_EQ(donut->x(), bars->x());
    // bottom() plus 1 is the first row below the donut, and 16 is the gap when stacked.
    EXPECT_EQ(bars->y(), donut->geometry().bottom() + 1 + 16);

    // Widening again checks that the switch works in both directions and not just on the way down.
    w.resize(600);
    EXPECT_TRUE(panel->isSideBySide());
}

// Reached by Tab, the icon button says what it is to assistive technology.
TEST_F(Attendance, TheMoreOptionsButtonIsATabStopWithAName)
{
    AttendanceWidget* panel = openAttendance(1000);
    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    // Limited to 40 steps, so a button that Tab can't reach fails at the assertion below and
    // doesn't loop for ever.
    for (int tab = 0; tab < 40 && QApplication::focusWidget() != panel->moreOptionsButton();
         ++tab) {
        // Sent to whichever widget has the focus at that moment, so the walk follows the real tab
        // order. This needs the window to be active, as made sure of above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::settleEvents(1);
    }
    ASSERT_EQ(QApplication::focusWidget(), panel->moreOptionsButton());
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("More options"));
}

TEST_F(Attendance, MoreOptionsChangesNothing)
{
    AttendanceWidget* panel = openAttendance(1000);
    // Routes, donut position and row count are noted before the click, so the comparison doesn't
    // depend on particular values.
    const std::size_t routes = w.navigator()->routes().size();
    const QRect donut = panel->pieChart()->geometry();
    const auto rows = panel->rows().size();
    QTest::mouseClick(panel->moreOptionsButton(), Qt::LeftButton);
    test::settleEvents();
    EXPECT_EQ(w.navigator()->routes().size(), routes);
    EXPECT_EQ(panel->pieChart()->geometry(), donut);
    EXPECT_EQ(panel->rows().size(), rows);
    // Covers the opening of the panel too: neither that nor the click sends a request.
    EXPECT_EQ(backend.requestCount(), 0u);
}

} // namespace
} // namespace ulvo

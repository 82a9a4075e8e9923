/*
 * Checks how the teacher dashboard's cards for uploads, solo classes and ratings fill from their
 * endpoints and where their buttons lead. A test scripts the endpoint, pushes the card as a page,
 * waits for its rows and reads their titles or records. Empty, failed or outdated answers are
 * judged only after they have been read. Pages opened by a button are found through the scaffold
 * on top of the navigator and popped before the next click on the card beneath. The last two tests
 * cover the uploads page and a single feedback card.
 */
#include "app/main_scaffold.h"
#include "data/hardcoded/topic_descriptions.h"
#include "pages/common/alltopicswidget/all_topics_widget.h"
#include "pages/student/assignment/assignmenttopic/assignment_topic_screen.h"
#include "pages/teacher/dashboard/myupload/myupload_widget.h"
#include "pages/teacher/dashboard/ratingandfeedback/rating_and_feedback.h"
#include "pages/teacher/dashboard/soloclasses/soloclasses_widget.h"
#include "pages/teacher/ratingandfeedback/mainpage/rating_and_feedback.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"
#include "pages/teacher/uploads/mainpage/myuploads.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/card/latest_assignment_card.h"
#include "widget/card/latest_completed_class_card.h"
#include "widget/card/latest_solo_class_card.h"
#include "widget/card/rating_feedback_card.h"
#include "widget/popups/assignmentPopup/add_assignment.h"
#include "widget/style/elided_label.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

// MyUpload reads the first of these, Soloclasses the second and RatingFeedback the third, so a
// test can script one card without touching the others.
const std::string kLatestAssignments = "/assignment/latest-assignment";
const std::string kLatestSolo = "/solo-lecture/latest-room";
const std::string kLatestCompleted = "/generic/latest-completed-live-classroom";

// The topic may be empty: the row is then titled "General".
Json teacherAssignment(int id, const char* topic)
{
    return {{"id", id},
            {"topicId", "36"},
            {"topicName", topic},
            {"subjectId", "1"},
            {"instructorName", "R. Sen"},
            {"description", "Read it"}};
}
Json soloRoom(int id, const char* topic, const char* topicId = "12")
{
    return {{"id", id},       {"topicId", topicId},
            {"topic", topic}, {"mentorName", "R. Sen"},
            {"agenda", ""},   {"description", "Solo notes"}};
}
// Unlike the other two rows, this one nests topic and description in LiveClassRoomDetail; the
// card's record takes its "Class notes" from there.
Json completedClass(int id, const char* topic, const char* topicId)
{
    return {{"id", id},
            {"mentorName", "R. Sen"},
            {"LiveClassRoomDetail",
             {{"topicId", topicId}, {"topicName", topic}, {"description", "Class notes"}}}};
}
// The cards expect their rows under "data". A status of 201 is accepted as well as 200, which the
// solo card's reply shows.
CannedReply list(const Json& rows, int status = 200)
{
    return CannedReply::json({{"data", rows}}, status);
}

class TeacherDashboardTest : public ::testing::Test {
protected:
    // The card is looked for below the pushed widget, since findChild doesn't consider the widget
    // itself; without a match the result is null. Cards opened earlier in a test stay on the
    // navigator underneath.
    template <typename Card> Card* open(QWidget* screen)
    {
        win.push(screen);
        return screen->findChild<Card*>();
    }
    // Gives null when the top route's content isn't a MainScaffold. topSoloTopicPage() passes that
    // null on, so callers assert the result before using it.
    QWidget* topPage() const
    {
        auto* frame = qobject_cast<MainScaffold*>(win.w.navigator()->topContent());
        return frame ? frame->page() : nullptr;
    }
    SoloclassTopicDetailScreen* topSoloTopicPage() const
    {
        QWidget* page = topPage();
        return page ? page->findChild<SoloclassTopicDetailScreen*>() : nullptr;
    }
    // Reads the label on screen and not the record, so it sees the title as formatted. Row has to
    // be the widget type the card builds its rows from.
    template <typename Row> QStringList titles(const DashboardCard* card) const
    {
        QStringList out;
        for (Row* row : card->rowCards<Row>())
            out << row->titleLabel()->text();
        return out;
    }

    test::SignedInWindow win{1200, test::signedInUser(1)};
};

// Titles are normalised while order is kept: "" becomes "General", "THERMODYNAMICS" becomes
// "Thermodynamics", and ids 3 and 4 stay in the order sent.
TEST_F(TeacherDashboardTest, EachCardLoadsItsRowsInOrder)
{
    win.backend.on(
        "GET", kLatestAssignments,
        list(Json::array({teacherAssignment(3, ""), teacherAssignment(4, "THERMODYNAMICS")})));
    win.backend.on("GET", kLatestSolo, list(Json::array({soloRoom(7, "kinematics")}), 201));
    win.backend.on("GET", kLatestCompleted, list(Json::array({completedClass(9, "OPTICS", "36")})));

    auto* uploads = open<MyUpload>(MyUpload::getScreen());
    ASSERT_TRUE(uploads);
    ASSERT_TRUE(waitUntil([&] { return uploads->showsRows(); }));
    EXPECT_EQ(titles<LatestAssignmentCard>(uploads), (QStringList{"General", "Thermodynamics"}));
    const auto rows = uploads->rowCards<LatestAssignmentCard>();
    EXPECT_EQ(rows[0]->record().id, QStringLiteral("3"));
    // Has to come before the next card is opened, because lastRequest() would then be that card's
    // request.
    EXPECT_EQ(win.backend.lastRequest().header("Authorization"), "Token tok-7");

    auto* solo = open<Soloclasses>(Soloclasses::getScreen());
    ASSERT_TRUE(waitUntil([&] { return solo->showsRows(); })); // 201 counts
    const auto soloRows = solo->rowCards<LatestSoloClassCard>();
    ASSERT_EQ(soloRows.size(), 1u);
    EXPECT_EQ(soloRows[0]->record().id, QStringLiteral("7"));
    EXPECT_EQ(soloRows[0]->record().topic, QStringLiteral("Kinematics"));

    auto* rating = open<RatingFeedback>(RatingFeedback::getScreen());
    ASSERT_TRUE(waitUntil([&] { return rating->showsRows(); }));
    EXPECT_EQ(titles<LatestCompletedClassCard>(rating), QStringList{"Optics"});
    EXPECT_EQ(rating->rowCards<LatestCompletedClassCard>()[0]->record().description,
              QStringLiteral("Class notes"));
    EXPECT_TRUE(win.toasts().isEmpty());
}

// The first load brings "Waves", the second an empty list and the third an error 500. Neither
// later answer may clear the row or raise a toast.
TEST_F(TeacherDashboardTest, AnEmptyAnswerOrAFailureKeepsTheList)
{
    int calls = 0;
    win.backend.on("GET", kLatestAssignments, [&calls](const test::RecordedRequest&) {
        ++calls;
        if (calls == 1)
            return list(Json::array({teacherAssignment(1, "Waves")}));
        if (calls == 2)
            return list(Json::array());
        return CannedReply::json({{"error", "down"}}, 500);
    });
    auto* uploads = open<MyUpload>(MyUpload::getScreen());
    ASSERT_TRUE(waitUntil([&] { return uploads->showsRows(); }));
    // The values are the expected totals of calls after each reload, counting on from the load
    // made by opening the card.
    for (int reload : {2, 3}) {
        // A fresh watcher for each round, so the wait below counts this reload's answer and not an
        // earlier one.
        test::RepliesRead read;
        uploads->getAssignment();
        ASSERT_TRUE(read.waitFor(kLatestAssignments, 1));
        EXPECT_EQ(calls, reload);
        EXPECT_EQ(titles<LatestAssignmentCard>(uploads), QStringList{"Waves"});
        EXPECT_TRUE(uploads->showsRows());
    }
    EXPECT_TRUE(win.toasts().isEmpty());
}

// Here the empty answer is the first one, so there are no earlier rows to keep and the card says
// so instead. The watcher is created before the cards because opening them sends the requests.
TEST_F(TeacherDashboardTest, WithoutRowsEachCardSaysNoItem)
{
    for (const auto& path : {kLatestAssignments, kLatestSolo, kLatestCompleted})
        win.backend.on("GET", path, list(Json::array()));
    test::RepliesRead read;
    std::vector<DashboardCard*> cards{open<MyUpload>(MyUpload::getScreen()),
                                      open<Soloclasses>(Soloclasses::getScreen()),
                                      open<RatingFeedback>(RatingFeedback::getScreen())};
    for (const auto& path : {kLatestAssignments, kLatestSolo, kLatestCompleted})
        ASSERT_TRUE(read.waitFor(path, 1)) << path;
    for (DashboardCard* card : cards)
        EXPECT_TRUE(card->showsNoItem());
}

// Two loads are under way at once and are answered in reverse. Arrival numbers start at 0, so
// release(1) answers the reload and release(0) the load from opening, which must not replace
// "Newer" with "Older".
TEST_F(TeacherDashboardTest, OnlyTheNewestLoadLands)
{
    auto held = win.backend.hold("GET", kLatestAssignments);
    auto* uploads = open<MyUpload>(MyUpload::getScreen());
    ASSERT_TRUE(held->waitForArrivals(1));
    uploads->getAssignment(); // as after a created assignment
    ASSERT_TRUE(held->waitForArrivals(2));
    held->release(1, list(Json::array({teacherAssignment(2, "newer")})));
    ASSERT_TRUE(waitUntil([&] { return uploads->showsRows(); }));
    test::RepliesRead read;
    held->release(0, list(Json::array({teacherAssignment(1, "older")})));
    ASSERT_TRUE(read.waitFor(kLatestAssignments, 1));
    EXPECT_EQ(titles<LatestAssignmentCard>(uploads), QStringList{"Newer"});
}

// The first answer is empty and the later ones hold a row, so rows can appear only if the created
// assignment caused another load.
TEST_F(TeacherDashboardTest, ACreatedAssignmentReloadsTheUploadsCard)
{
    int calls = 0;
    win.backend.on("GET", kLatestAssignments, [&calls](const test::RecordedRequest&) {
        ++calls;
        return calls == 1 ? list(Json::array())
                          : list(Json::array({teacherAssignment(5, "Optics")}));
    });
    auto* uploads = open<MyUpload>(MyUpload::getScreen());
    // Lets the opening load reach the backend first; otherwise the reload could receive the empty
    // first answer.
    ASSERT_TRUE(waitUntil([&] { return calls == 1; }));
    QTest::mouseClick(uploads->headerButton(), Qt::LeftButton);
    test::settleEvents();
    // Three routes: the one the window starts with, the card's page and the form that the click
    // opened.
    ASSERT_EQ(win.routes().size(), 3u);
    auto* form = win.routes().back().content->findChild<AddAssignment*>();
    ASSERT_TRUE(form);
    // A form opened from this button starts blank: id 0, not in edit mode, no subject and no
    // earlier files.
    const AddAssignmentAppState given = findStore<AddAssignmentAppState>(form)->state();
    EXPECT_EQ(given.assignmentId, 0);
    EXPECT_FALSE(given.isEditScreen);
    EXPECT_TRUE(given.selectedSubject.isEmpty());
    EXPECT_TRUE(given.previousFiles.empty());
    // The first pair of parentheses fetches the callback and the second runs it, which stands in
    // for a successful save without filling in the form.
    form->onCreated()();
    ASSERT_TRUE(waitUntil([&] { return uploads->showsRows(); }));
    EXPECT_EQ(titles<LatestAssignmentCard>(uploads), QStringList{"Optics"});
}

// The solo card's header button opens the topic page with a blank card, while a row's button
// passes on that row's id and name. The same topic page serves both, so the card it was given is
// what tells them apart.
TEST_F(TeacherDashboardTest, SeeAllAndViewDetailsOpenTheirPages)
{
    win.backend.on("GET", kLatestSolo, list(Json::array({soloRoom(7, "KINEMATICS", "12")})));
    win.backend.on(
        "GET", kLatestCompleted,
        list(Json::array({completedClass(1, "ALTERNATING CURRENT", "36"),
                          completedClass(2, "X", "x7"), completedClass(3, "Y", "9999")})));
    auto* solo = open<Soloclasses>(Soloclasses::getScreen());
    ASSERT_TRUE(waitUntil([&] { return solo->showsRows(); }));
    const std::size_t base = win.routes().size();

    QTest::mouseClick(solo->headerButton(), Qt::LeftButton);
    test::settleEvents();
    auto* all = topSoloTopicPage();
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->card().id.isEmpty() && all->card().name.isEmpty());
    win.w.navigator()->pop();
    test::settleEvents();

    QTest::mouseClick(solo->rowCards<LatestSoloClassCard>()[0]->viewDetailsButton(),
                      Qt::LeftButton);
    test::settleEvents();
    auto* topic = topSoloTopicPage();
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->card().id, QStringLiteral("12"));
    EXPECT_EQ(topic->card().name, QStringLiteral("Kinematics"));
    win.w.navigator()->pop();
    test::settleEvents();

    auto* rating = open<RatingFeedback>(RatingFeedback::getScreen());
    ASSERT_TRUE(waitUntil([&] { return rating->showsRows(); }));
    QTest::mouseClick(rating->headerButton(), Qt::LeftButton);
    test::settleEvents();
    EXPECT_TRUE(qobject_cast<RatingAndFeedback*>(topPage()));
    win.w.navigator()->pop();
    test::settleEvents();

    // One expected text per row: 36 is in the table, "x7" isn't a number and 9999 has no entry, so
    // the last two are empty. The "Class notes" sent with each row must not turn up here.
    const QString descriptions[] = {topicDescription(36), QString(), QString()};
    const auto rows = rating->rowCards<LatestCompletedClassCard>();
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        QTest::mouseClick(rows[i]->viewDetailsButton(), Qt::LeftButton);
        test::settleEvents();
        QWidget* shown = topPage();
        ASSERT_TRUE(shown);
        auto* detail = shown->findChild<RatingFeedbackDetail*>();
        ASSERT_TRUE(detail);
        // Read before the pop below, as the store is found through the detail page that the pop
        // takes away.
        const ULVOCardModel& card =
            findStore<RatingFeedbackDetailAppState>(detail)->state().selectedItem;
        EXPECT_EQ(card.name, rows[i]->record().topicName);
        EXPECT_EQ(card.description, descriptions[i]);
        win.w.navigator()->pop();
        test::settleEvents();
    }
    // Makes sure the first expected text is a real one; were it empty, the three rows would no
    // longer differ.
    EXPECT_FALSE(topicDescription(36).isEmpty());
    // The rating card's page is still open at this point, so the count is compared with "at least"
    // and not with equality.
    EXPECT_GE(win.routes().size(), base);
}

TEST_F(TeacherDashboardTest, TheUploadsPageOpensATopicsAssignments)
{
    auto* page = win.push(new MyUploads);
    auto* grid = page->findChild<AllTopicWidget*>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->title(), QStringLiteral("My Uploads"));
    // Runs the grid's callback directly with a hand-made card, so no topics have to be loaded and
    // no tile clicked.
    grid->onPressed()(grid, ULVOCardModel(QStringLiteral("12"), QStringLiteral("Kinematics"),
                                          QString(), QString()));
    test::settleEvents();
    ASSERT_TRUE(topPage());
    // findChild skips the widget it is called on, so the cast covers the case where the top page
    // is itself the assignment screen.
    EXPECT_TRUE(topPage()->findChild<AssignmentTopicScreen*>() ||
                qobject_cast<AssignmentTopicScreen*>(topPage()));
}

// With QLabel's default automatic format, this comment would be taken for rich text and lose its
// <i> tags. Plain text keeps what the student typed, and the test needs neither window nor
// backend.
TEST(RatingFeedbackCard, ShowsNameAndCommentAsTyped)
{
    RatingFeedbackCard card(QStringLiteral("<i>Great</i> class"), QStringLiteral("Asha"));
    EXPECT_EQ(card.raterLabel()->text(), QStringLiteral("Asha"));
    EXPECT_EQ(card.feedbackLabel()->text(), QStringLiteral("<i>Great</i> class"));
    EXPECT_EQ(card.feedbackLabel()->textFormat(), Qt::PlainText);
}

} // namespace
} // namespace ulvo

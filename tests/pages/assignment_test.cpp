/*
 * Drives the assignments page and a single topic's assignment list inside a signed-in test window,
 * while a scripted backend answers the HTTP requests. Each of the two fixtures owns its window and
 * has helpers that open the page and read its widgets. A test usually registers or holds a reply
 * first, because opening a topic's page sends a request at once. It then waits for cards, texts or
 * request counts before it checks anything, since answers arrive asynchronously. Later reloads go
 * through the page's own refresh method or the callbacks its dialogs received.
 */
#include "pages/common/alltopicswidget/all_topics_widget.h"
#include "pages/student/assignment/assignmenttopic/assignment_topic_screen.h"
#include "pages/student/assignment/mainpage/assignmentScreen.h"
#include "pages/student/assignment/widget/assignment_course_widgets.h"
#include "pages/student/assignment/widget/assignment_topic_widget.h"
#include "support/signed_in_window.h"
#include "support/socket_peer.h"
#include "widget/card/ulvo_card.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/assignmentDelete/delete_assignment.h"
#include "widget/popups/assignmentPopup/add_assignment.h"
#include "widget/searchbox/search_box.h"
#include "widget/style/elided_label.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

// The id "12" must equal the last segment of kAssignmentsPath, and the title is what the headings
// show, as in "Assignments (Kinematics)". Changing either means changing the expectations below.
const ULVOCardModel kTopic{QStringLiteral("12"), QStringLiteral("Kinematics"),
                           QStringLiteral("In Progress"), QStringLiteral("Motion")};
const std::string kAssignmentsPath = "/assignment/get-assignment-by-topic-id/12";

// Builds one element of a reply's "data" array. The topic id is fixed to kTopic's, so only the
// displayed texts and the files vary between assignments.
Json assignment(int id, const char* topic, const char* description,
                std::vector<std::pair<int, const char*>> files = {})
{
    // Starting from an explicit array matters when there are no files: a default-constructed Json
    // is null and would be sent as null instead of [].
    Json list = Json::array();
    for (const auto& [fileId, key] : files)
        list.push_back({{"id", fileId}, {"key", key}});
    // Each inner pair begins with a string, so the JSON library reads the braces as an object with
    // these keys and not as an array of arrays.
    return {{"id", id},
            {"topicId", "12"},
            {"topicName", topic},
            {"instructorName", "R. Sen"},
            {"description", description},
            {"AssignmentFiles", list}};
}

// The description of the second assignment can be changed so that a test can tell a reload's
// answer from the first one. Only the first assignment carries a file.
CannedReply twoAssignments(const char* secondDescription = "Graphs")
{
    return CannedReply::json(
        {{"data", Json::array({assignment(1, "Kinematics", "Problems 1-5", {{9, "a/b/sheet.pdf"}}),
                               assignment(2, "Kinematics Part 2", secondDescription)})}});
}

// The reply is taken by value, so the caller's copy keeps its own status and the same body can be
// sent under another one.
CannedReply withStatus(CannedReply reply, int status)
{
    reply.status = status;
    return reply;
}

// Reads the names from the cards in list order, so comparing the result checks both which
// assignments are listed and their sequence.
QStringList topicsOf(const AssignmentTopicWidget* list)
{
    QStringList out;
    for (const AssignmentCard* card : list->cards())
        out << card->topicLabel()->text();
    return out;
}

// The assignments page with its subject strip and topic grid.
class AssignmentScreenTest : public ::testing::Test {
protected:
    AssignmentScreen* open()
    {
        win.push(AssignmentScreen::getScreen());
        return page();
    }
    // Gives null when the navigator has no page or the current one holds no assignments screen,
    // which is why the first test asserts the pointer before using it.
    AssignmentScreen* page() const
    {
        QWidget* top = win.w.navigator()->currentPage();
        return top ? top->findChild<AssignmentScreen*>() : nullptr;
    }
    // Looked up anew on every call, because choosing another subject destroys the grid and a
    // stored raw pointer would dangle.
    AllTopicWidget* grid() const { return page()->findChild<AllTopicWidget*>(); }
    QString gridTitle() const { return grid()->findChild<ULVOHeading*>()->title(); }
    // Compares the whole text of every label below the grid. Visibility plays no part, so a hidden
    // label with this text would count too.
    bool comingSoon() const
    {
        for (const QLabel* l : grid()->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Coming Soon"))
                return true;
        return false;
    }
    // The index follows the strip's order: 0 is Physics, 1 Mathematics, 2 Chemistry. The click
    // goes to the details button, not to the card around it.
    void choose(int card)
    {
        QTest::mouseClick(page()->courseStrip()->cards().at(card)->viewDetailsButton(),
                          Qt::LeftButton);
        // Callers inspect the grid straight afterwards, so the events caused by the click have to
        // be handled before returning.
        test::settleEvents();
    }

    test::SignedInWindow win;
};

TEST_F(AssignmentScreenTest, TheStripShowsTheThreeSubjectsAndTheGridStartsOnPhysics)
{
    AssignmentScreen* screen = open();
    ASSERT_TRUE(screen);
    const auto& cards = screen->courseStrip()->cards();
    // Fatal on purpose: the lines below index three cards and must not run with fewer.
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->card(), physicsCard());
    EXPECT_EQ(cards[1]->card().name, QStringLiteral("Mathematics"));
    EXPECT_EQ(cards[1]->card().status, QStringLiteral("Upcoming"));
    EXPECT_EQ(cards[2]->card().name, QStringLiteral("Chemistry"));
    EXPECT_EQ(cards[2]->card().id, QStringLiteral("3"));
    EXPECT_EQ(screen->courseStrip()->findChild<ULVOHeading*>()->title(),
              QStringLiteral("My Assignments"));
    EXPECT_EQ(screen->courseStrip()->strip()->height(), 210);
    EXPECT_EQ(gridTitle(), QStringLiteral("Assignments (Physics)"));
    EXPECT_FALSE(comingSoon());
}

TEST_F(AssignmentScreenTest, ASubjectGetsANewGridWithItsTitleAndTheSameSubjectKeepsIt)
{
    open();
    // A QPointer turns null when its object is destroyed, so the check after the switch proves
    // that the old grid is gone and not merely hidden.
    QPointer<AllTopicWidget> physics = grid();
    choose(1);
    EXPECT_TRUE(physics.isNull());
    EXPECT_EQ(gridTitle(), QStringLiteral("Assignments (Mathematics)"));
    EXPECT_TRUE(comingSoon());

    QPointer<AllTopicWidget> mathematics = grid();
    choose(1);
    // Had the grid been rebuilt, the QPointer would be null and the comparison would fail, even if
    // the new grid were allocated at the old address.
    EXPECT_EQ(grid(), mathematics.data()) << "the same subject keeps its grid and its search";

    choose(2);
    EXPECT_EQ(gridTitle(), QStringLiteral("Assignments (Chemistry)"));
    EXPECT_TRUE(comingSoon());
    choose(0);
    EXPECT_EQ(gridTitle(), QStringLiteral("Assignments (Physics)"));
    EXPECT_FALSE(comingSoon());
}

TEST_F(AssignmentScreenTest, ATopicOpensItsAssignmentsPage)
{
    win.backend.on("GET", kAssignmentsPath, twoAssignments());
    open();
    // Calls the grid's press callback directly with kTopic, so the test does not depend on which
    // topics the grid happens to list.
    grid()->onPressed()(grid(), kTopic);
    test::settleEvents();
    QWidget* top = win.w.navigator()->currentPage();
    auto* topicPage = top->findChild<AssignmentTopicScreen*>();
    ASSERT_TRUE(topicPage);
    ASSERT_TRUE(waitUntil([&] { return topicPage->assignmentList()->cards().size() == 2; }));
    EXPECT_EQ(topicPage->assignmentList()->heading()->title(),
              QStringLiteral("Assignments (Kinematics)"));
}

// A topic's assignments page.
class AssignmentTopicTest : public ::testing::Test {
protected:
    // Keeps the page in m_page, which the other helpers read, so none of them may be used before
    // this has run.
    AssignmentTopicScreen* open()
    {
        win.push(AssignmentTopicScreen::getScreen(kTopic));
        QWidget* top = win.w.navigator()->currentPage();
        m_page = top->findChild<AssignmentTopicScreen*>();
        return m_page;
    }
    AssignmentTopicWidget* list() const { return m_page->assignmentList(); }
    const AssignmentTopicScreenAppState& state() const
    {
        return findStore<AssignmentTopicScreenAppState>(m_page)->state();
    }
    // Counts requests received, not answers handled. Reaching 2 says that a reload was sent; the
    // page may still be waiting for its reply.
    std::size_t loads() const
    {
        std::size_t n = 0;
        for (const auto& r : win.backend.requests())
            n += r.path == kAssignmentsPath ? 1 : 0;
        return n;
    }
    // Selecting everything first makes the typed text replace the previous query: "KINEMATICS"
    // after "kine" does not become "kineKINEMATICS". An empty query has no keys to type, so
    // Backspace deletes the selection instead.
    void search(const QString& text)
    {
        list()->searchField()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(list()->searchField(), Qt::Key_Backspace);
        else
            QTest::keyClicks(list()->searchField(), text);
        test::settleEvents();
    }
    // Opens the page as the given role, with the two assignments listed.
    void openWithTwo(std::int64_t userType = 0)
    {
        // Signing in comes before opening because the cards get their buttons according to the
        // role. User type 1 is the teacher in these tests.
        win.signIn(test::signedInUser(userType));
        win.backend.on("GET", kAssignmentsPath, twoAssignments());
        open();
        // ASSERT macros need a function returning void, and a failure leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(waitUntil([&] { return list()->cards().size() == 2; }));
    }

    test::SignedInWindow win;
    // Does not own the page. It becomes null when the page is destroyed, which is what the tests
    // about closed pages wait for.
    QPointer<AssignmentTopicScreen> m_page;
};

TEST_F(AssignmentTopicTest, A200ListsTheCardsInOrderWithTheirTexts)
{
    openWithTwo();
    EXPECT_EQ(list()->heading()->title(), QStringLiteral("Assignments (Kinematics)"));
    EXPECT_EQ(topicsOf(list()), (QStringList{"Kinematics", "Kinematics Part 2"}));
    const AssignmentCard* first = list()->cards().front();
    EXPECT_EQ(first->instructorLabel()->text(), QStringLiteral("R. Sen"));
    EXPECT_EQ(first->instructorLabel()->maxLines(), 2);
    EXPECT_EQ(first->descriptionLabel()->text(), QStringLiteral("Problems 1-5"));
    EXPECT_EQ(first->descriptionLabel()->maxLines(), 2);
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(first->fileBox()->files().size(), 1u);
    EXPECT_EQ(first->fileBox()->files().front().id, 9);
    EXPECT_EQ(first->fileBox()->docType(), QStringLiteral("assignment"));
    EXPECT_EQ(first->fileBox()->layoutName(), QStringLiteral("horizontal"));
    EXPECT_FALSE(first->fileBox()->panelViewer());
    EXPECT_FALSE(list()->emptyText()->isVisible());
    EXPECT_EQ(win.backend.lastRequest().header("Authorization"), "Token tok-7");
    EXPECT_EQ(state().selectedtopic->id, QStringLiteral("12"));
}

TEST_F(AssignmentTopicTest, NoAssignmentsOrAnotherSuccessStatusShowTheEmptyText)
{
    // The 201 reply carries two assignments and the list must still stay empty, so the body counts
    // only under status 200.
    const std::vector<std::pair<const char*, CannedReply>> cases = {
        {"an empty list", CannedReply::json({{"data", Json::array()}})},
        {"201", withStatus(twoAssignments(), 201)},
    };
    for (const auto& [what, reply] : cases) {
        SCOPED_TRACE(what);
        // Both rounds share one window, so its count keeps growing. Comparing with the value from
        // before expects 1 in the first round and 2 in the second.
        const std::size_t before = loads();
        win.backend.on("GET", kAssignmentsPath, reply);
        open();
        ASSERT_TRUE(waitUntil([&] { return loads() == before + 1; }));
        // Once the answer is in (the indicator stands there until then).
        EXPECT_TRUE(waitUntil([&] { return list()->emptyText()->isVisible(); }));
        EXPECT_TRUE(list()->cards().empty());
        EXPECT_EQ(list()->emptyText()->text(), QStringLiteral("No assignments for this topic."));
        EXPECT_TRUE(win.toasts().isEmpty());
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(AssignmentTopicTest, AFailedReloadKeepsTheListWithoutAMessage)
{
    openWithTwo();
    // Replacing the reply only after the first load has landed makes just the reload fail.
    win.backend.on("GET", kAssignmentsPath, CannedReply::json({{"error", "down"}}, 500));
    m_page->fetchAssignmentAfterUpdateorDelete();
    // A failed reload changes nothing visible to wait for, so the request count serves as the
    // signal.
    ASSERT_TRUE(waitUntil([&] { return loads() == 2; }));
    test::settleEvents();
    ASSERT_EQ(list()->cards().size(), 2u);
    for (const auto* card : list()->cards())
        EXPECT_TRUE(card->isVisible()) << "the list on show stays in sight";
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(AssignmentTopicTest, TheSearchMatchesTheTopicNameInAnyLetterCase)
{
    openWithTwo();
    // The queries run one after another on the same page. The empty one comes after "optics" so
    // that it has to bring back a list that had been emptied.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"kine", {"Kinematics", "Kinematics Part 2"}},
        {"KINEMATICS", {"Kinematics", "Kinematics Part 2"}},
        {"pArT", {"Kinematics Part 2"}},
        {"optics", {}},
        {"", {"Kinematics", "Kinematics Part 2"}},
    };
    for (const auto& [query, topics] : cases) {
        SCOPED_TRACE(query.toStdString());
        search(query);
        EXPECT_EQ(topicsOf(list()), topics);
        EXPECT_EQ(list()->emptyText()->isVisible(), topics.isEmpty());
    }
    EXPECT_EQ(state().allAssignmentOfTopic.size(), 2u) << "the search never changes the list";
}

TEST_F(AssignmentTopicTest, AReloadAfterAnEditShowsTheWholeListWhileTheBoxKeepsItsText)
{
    openWithTwo(1);
    // No topic matches "optics", so two cards appearing later can only come from the reload, which
    // shows the list unfiltered although the box still holds the query.
    search(QStringLiteral("optics"));
    ASSERT_TRUE(list()->cards().empty());
    win.backend.on("GET", kAssignmentsPath, twoAssignments("Graphs, edited"));
    m_page->fetchAssignmentAfterUpdateorDelete();
    ASSERT_TRUE(waitUntil([&] { return list()->cards().size() == 2; }));
    EXPECT_EQ(list()->cards().back()->descriptionLabel()->text(), QStringLiteral("Graphs, edited"));
    EXPECT_EQ(list()->searchField()->text(), QStringLiteral("optics"));
}

TEST_F(AssignmentTopicTest, OnlyATeacherGetsTheEditAndDeleteIconsAndTheDownloads)
{
    for (std::int64_t userType : {0, 1}) {
        SCOPED_TRACE(userType);
        openWithTwo(userType);
        const bool teacher = userType == 1;
        for (const AssignmentCard* card : list()->cards()) {
            EXPECT_EQ(card->editButton() != nullptr, teacher);
            EXPECT_EQ(card->deleteButton() != nullptr, teacher);
            EXPECT_EQ(card->fileBox()->download(), teacher);
            if (teacher) {
                EXPECT_EQ(card->editButton()->iconSize(), QSize(16, 16));
                // Edit stands to the left of Delete.
                EXPECT_LT(card->editButton()->x(), card->deleteButton()->x());
            }
        }
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(AssignmentTopicTest, EditOpensTheFormForPhysicsAndDeleteTheConfirmationBothRefreshing)
{
    openWithTwo(1);
    QTest::mouseClick(list()->cards().front()->editButton(), Qt::LeftButton);
    test::settleEvents();
    ASSERT_EQ(win.routes().back().kind, RouteKind::Dialog);
    auto* edit = win.routes().back().content->findChild<AddAssignment*>();
    ASSERT_TRUE(edit);
    // A copy of the form's state, taken before any callback runs, so the checks see what the card
    // handed over.
    const AddAssignmentAppState given = findStore<AddAssignmentAppState>(edit)->state();
    EXPECT_EQ(given.assignmentId, 1);
    EXPECT_TRUE(given.isEditScreen);
    EXPECT_EQ(given.selectedSubject, QStringLiteral("PHYSICS"));
    EXPECT_EQ(given.selectedTopic, QStringLiteral("Kinematics"));
    EXPECT_EQ(given.description, QStringLiteral("Problems 1-5"));
    ASSERT_EQ(given.previousFiles.size(), 1u);
    EXPECT_EQ(given.previousFiles.front().key, QStringLiteral("a/b/sheet.pdf"));
    // Invokes the callback without submitting the form. Creation must leave the count at 1, while
    // the update callback below raises it to 2.
    edit->onCreated()();
    test::settleEvents();
    EXPECT_EQ(loads(), 1u) << "creating is not this list's business";
    edit->onUpdated()();
    ASSERT_TRUE(waitUntil([&] { return loads() == 2; }));
    // Closes the form first, so that the last route is the delete confirmation once its button has
    // been clicked.
    win.w.navigator()->removeRoute(win.routes().back().id);
    test::settleEvents();

    QTest::mouseClick(list()->cards().back()->deleteButton(), Qt::LeftButton);
    test::settleEvents();
    auto* remove = win.routes().back().content->findChild<DeleteAssignemnt*>();
    ASSERT_TRUE(remove);
    EXPECT_EQ(findStore<DeleteAssignmentAppState>(remove)->state().assignmentId, 2);
    remove->onDone()();
    ASSERT_TRUE(waitUntil([&] { return loads() == 3; }));
}

TEST_F(AssignmentTopicTest, ARefreshAfterThePageClosedDoesNothing)
{
    openWithTwo(1);
    QTest::mouseClick(list()->cards().front()->editButton(), Qt::LeftButton);
    test::settleEvents();
    auto* edit = win.routes().back().content->findChild<AddAssignment*>();
    ASSERT_TRUE(edit);
    // Copied out because the form goes away with its dialog; the copy can still be called after
    // both the dialog and the page have closed.
    const std::function<void()> refresh = edit->onUpdated();
    win.w.navigator()->removeRoute(win.routes().back().id);
    win.w.navigator()->pop();
    // Until the page is really destroyed, the callback could still reach it and the test would
    // prove nothing.
    ASSERT_TRUE(waitUntil([&] { return m_page.isNull(); }));
    refresh();
    test::settleEvents();
    EXPECT_EQ(loads(), 1u);
}

TEST_F(AssignmentTopicTest, OnlyTheLatestLoadLandsAndNoneAfterThePageClosed)
{
    // Held requests are answered by arrival index: 0 is the load on opening, 1 the first reload, 2
    // the load that is pending when the page closes.
    auto held = win.backend.hold("GET", kAssignmentsPath);
    open();
    ASSERT_TRUE(held->waitForArrivals(1));
    m_page->fetchAssignmentAfterUpdateorDelete();
    ASSERT_TRUE(held->waitForArrivals(2));
    held->release(1, twoAssignments());
    ASSERT_TRUE(waitUntil([&] { return list()->cards().size() == 2; }));
    // The older request is answered last, with an empty list. If it were accepted, the two cards
    // would vanish.
    held->release(0, CannedReply::json({{"data", Json::array()}}));
    // Waiting for the second answer and then settling gives the outdated reply its chance to land;
    // checking earlier would pass without testing anything.
    ASSERT_TRUE(held->waitForAnswers(2));
    test::settleEvents();
    EXPECT_EQ(list()->cards().size(), 2u);

    m_page->fetchAssignmentAfterUpdateorDelete();
    ASSERT_TRUE(held->waitForArrivals(3));
    // The third load is still unanswered here, so its reply arrives when the page no longer exists
    // and must cause neither a crash nor a toast.
    win.w.navigator()->pop();
    ASSERT_TRUE(waitUntil([&] { return m_page.isNull(); }));
    held->release(2, twoAssignments());
    ASSERT_TRUE(held->waitForAnswers(3));
    test::settleEvents();
    EXPECT_TRUE(win.toasts().isEmpty());
}

} // namespace
} // namespace ulvo

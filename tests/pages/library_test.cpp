/*
 * Drives the library pages against a fake host, from the subject cards through a topic's lecture
 * and solo class lists to the details of one lecture. The helpers at the top build the JSON
 * answers and read back what the pages show, and each fixture opens its page through the window's
 * navigator. Tests about timing hold the requests and release the answers in a chosen order, to
 * show which load wins and what a late answer does. A reader of replies must exist before the
 * request it waits for is answered, and request counts are compared with an earlier count because
 * the backend keeps them for the whole test.
 */
#include "app/main_scaffold.h"
#include "pages/common/alltopicswidget/all_topics_widget.h"
#include "pages/common/lecture/widget/lecture_assignment_card.h"
#include "pages/common/lecture/widget/lecture_detail_widget.h"
#include "pages/common/lecture/widget/lecture_leaderboard_card.h"
#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/library/library_lecture_details_screen.h"
#include "pages/student/library/library_lecture_screen.h"
#include "pages/student/library/library_screen.h"
#include "pages/student/library/library_soloclass_screen.h"
#include "pages/student/library/library_subject.h"
#include "pages/student/library/solo_class_details_screen.h"
#include "pages/student/library/widget/library_all_lecture_widget.h"
#include "pages/student/library/widget/library_lecture_widget.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/user_actions.h"
#include "support/wait.h"
#include "widget/card/card_strip.h"
#include "widget/card/lecture_recording_card.h"
#include "widget/card/list_state_view.h"
#include "widget/card/ulvo_card.h"
#include "widget/card/ulvo_lecture_card.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/pdfviewer/pdfviewer.h"
#include "widget/popups/uploadClassFile/upload_class_file.h"
#include "widget/searchbox/search_box.h"
#include "widget/searchbox/search_header.h"
#include "widget/style/elided_label.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

// The id 12 is the last number in the list paths below, and the name Kinematics appears in the
// headings. Change them together.
const ULVOCardModel kLibraryTopic{"12", "Kinematics", "R. Verma", "Motion"};
const std::string kLecturesPath = "/lecture/get-lecture-by-topic-name/12/both";
const std::string kSoloPath = "/solo-lecture/get-soloclass-for-topicbasedrecording/12";
// room-5 is the room id of the card that LectureDetailsTest opens, not the card's id, which is
// 105.
const std::string kDetailPath = "/lecture/get-lecture-by-id/room-5";
const std::string kLibraryAssignmentsPath = "/assignment/get-all-assignments-topic-id";
const std::string kLibraryTopicsPath = "/webservices/apis/subject_wise_topics";

// Works for card widgets, given as pointers, and for plain card models. The choice has to be made
// with if constexpr, because the branch for widgets would not compile for a model, nor the other
// way round.
template <typename Card> QStringList libraryNamesOf(const std::vector<Card>& cards)
{
    QStringList out;
    for (const auto& c : cards) {
        if constexpr (std::is_pointer_v<Card>)
            out << c->card().name;
        else
            out << c.name;
    }
    return out;
}

// The text must match exactly. isVisibleTo asks whether the label would be seen if root were
// shown, so a label hidden by a parent in between does not count.
bool showsText(const QWidget* root, const QString& text)
{
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text && label->isVisibleTo(root))
            return true;
    return false;
}

// The number sets the id and the room as well: lecture 2 gets id 102 and room-2. The default time
// is half an hour before midnight UTC, so a page that moved it to a zone ahead of UTC would show 8
// March where the tests expect the 7th.
Json topicLecture(int lectureNo, const char* topic, const char* date = "2024-03-07T23:30:00Z")
{
    return {{"id", 100 + lectureNo},
            {"roomId", "room-" + std::to_string(lectureNo)},
            {"scheduledDate", date},
            {"classLevel", "Level_Beta"},
            {"LiveClassRoomDetail",
             {{"topicName", topic}, {"description", "About"}, {"lectureNo", lectureNo}}}};
}

// An empty vector gives an empty JSON array, so "no lectures" is still a well-formed answer with a
// data list.
CannedReply topicLectures(std::vector<Json> records, int status = 200)
{
    return CannedReply::json({{"message", "ok"}, {"data", records}}, status);
}

// The page found in the frame of the top route.
template <typename Page> Page* topPage(const test::SignedInWindow& win)
{
    // Null when there is no page or when it holds no Page below it. Tests use that null to tell
    // which of two pages was opened.
    QWidget* top = win.w.navigator()->currentPage();
    return top ? top->findChild<Page*>() : nullptr;
}

// Returns a reference into the live store, so its contents may change with the next action. Copy
// it to compare the state before and after a step. The page must exist and stand under such a
// store.
template <typename State> const State& stateOf(const QWidget* page)
{
    return findStore<State>(page)->state();
}

// Counts from the start of the test, over all pages opened so far. Compare with an earlier count
// when a path is asked more than once.
std::size_t requestsTo(const test::SignedInWindow& win, const std::string& path)
{
    std::size_t n = 0;
    for (const auto& r : win.backend.requests())
        n += r.path == path ? 1 : 0;
    return n;
}

// Selecting first makes the typed text replace the old one. For an empty text keyClicks would send
// no key and leave the old text standing, so Backspace deletes the selection instead.
void type(SearchBox* box, const QString& text)
{
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
    test::settleEvents();
}

// ---- The library page ----------------------------------------------------------------------

class LibraryScreenTest : public ::testing::Test {
protected:
    LibraryScreen* open(const ULVOCardModel& subject = physicsCard())
    {
        win.push(LibraryScreen::getScreen(subject));
        return topPage<LibraryScreen>(win);
    }
    // Fetch the grid anew after a change of subject: the old one is destroyed then, while the page
    // stays.
    AllTopicWidget* grid(LibraryScreen* page) const
    {
        // The grid stands under its own store.
        return page->topicGrid() ? page->topicGrid()->findChild<AllTopicWidget*>() : nullptr;
    }

    test::SignedInWindow win;
};

TEST_F(LibraryScreenTest, OpensOnItsSubjectWithTheFourSubjectCards)
{
    // Made before the page opens, so the first answer can't slip by unseen.
    test::RepliesRead read;
    LibraryScreen* page = open();
    ASSERT_TRUE(page);
    const auto cards = page->subjectPanel()->cards();
    ASSERT_EQ(cards.size(), 4u);
    // The first three cards are the subjects with helpers of their own. The fourth is checked
    // field by field, and its name is the one that later opens solo classes instead of lectures.
    EXPECT_EQ(cards[0]->card(), physicsCard());
    EXPECT_EQ(cards[1]->card(), mathematicsCard());
    EXPECT_EQ(cards[2]->card(), chemistryCard());
    EXPECT_EQ(cards[3]->card().id, QStringLiteral("4"));
    EXPECT_EQ(cards[3]->card().name, QStringLiteral("Topic Based Recording"));
    EXPECT_EQ(cards[3]->card().status, QStringLiteral("In Progress"));
    EXPECT_FALSE(cards[3]->card().description.isEmpty());
    EXPECT_EQ(page->subjectPanel()->strip()->heading()->title(), QStringLiteral("Library"));
    EXPECT_EQ(page->subjectPanel()->strip()->box()->height(), 230);
    EXPECT_EQ(stateOf<LibraryAppState>(page).libraryUlvoCardModels, librarySubjects());
    ASSERT_TRUE(grid(page));
    EXPECT_EQ(grid(page)->title(), QStringLiteral("Library (Physics)"));
    // Counting the widgets shows one grid now; the request count further down also catches a
    // second grid that was built and thrown away.
    EXPECT_EQ(page->findChildren<AllTopicWidget*>().size(), 1u);
    // A second grid would ask with the first: its request is in once the first answer is read.
    ASSERT_TRUE(read.waitFor(kLibraryTopicsPath, 1));
    EXPECT_EQ(requestsTo(win, kLibraryTopicsPath), 1u) << "one grid, one request";
    EXPECT_TRUE(page->findChild<ContentWithUpcomingPanel*>()->panel());
}

TEST_F(LibraryScreenTest, ASubjectRetitlesInPlaceAndDecidesWhatATopicOpens)
{
    LibraryScreen* page = open();
    const std::size_t routes = win.routes().size();
    struct Case {
        int card;
        QString title;
        bool soloClasses;
        bool comingSoon;
    };
    // The page opens on Physics, so the cases start with card 3 and come back to card 0 last. That
    // way each click really changes the subject, which the check for a destroyed grid needs.
    for (const Case& c : {Case{3, "Library (Topic Based Recording)", true, false},
                          Case{1, "Library (Mathematics)", false, true},
                          Case{2, "Library (Chemistry)", false, true},
                          Case{0, "Library (Physics)", false, false}}) {
        SCOPED_TRACE(c.title.toStdString());
        // The grid is replaced, yet the page and the number of routes stay the same: the subject
        // changes in place and adds nothing to go back through.
        QPointer<AllTopicWidget> before = grid(page);
        QTest::mouseClick(page->subjectPanel()->cards().at(c.card)->viewDetailsButton(),
                          Qt::LeftButton);
        test::settleEvents();
        EXPECT_EQ(topPage<LibraryScreen>(win), page);
        EXPECT_EQ(win.routes().size(), routes);
        EXPECT_TRUE(before.isNull());
        ASSERT_TRUE(grid(page));
        EXPECT_EQ(grid(page)->title(), c.title);
        EXPECT_EQ(showsText(grid(page), "Coming Soon"), c.comingSoon);

        // The grid's handler is called directly with a topic, so the test doesn't depend on topics
        // having been loaded into the grid.
        grid(page)->onPressed()(grid(page), kLibraryTopic);
        test::settleEvents();
        // Both pages are looked for, so the test fails when the wrong one opens and also when none
        // does.
        EXPECT_EQ(topPage<LibrarySoloclassScreen>(win) != nullptr, c.soloClasses);
        EXPECT_EQ(topPage<LibraryLectureScreen>(win) != nullptr, !c.soloClasses);
        win.w.navigator()->pop();
        test::settleEvents();
    }
    // The subject is matched by its exact name.
    LibraryScreen::dispatch(page,
                            library::initialSelectedTopics({"4", "topic based recording", "", ""}));
    test::settleEvents();
    // The id is still 4 and only the letter case of the name differs, yet the lecture page opens.
    // The name decides, not the id.
    grid(page)->onPressed()(grid(page), kLibraryTopic);
    test::settleEvents();
    EXPECT_TRUE(topPage<LibraryLectureScreen>(win));
}

// ---- A topic's lecture and solo class lists ------------------------------------------------

class TopicListsTest : public ::testing::Test {
protected:
    // Keeps the page in m_lectures, for tests that also look at what surrounds the list. Null
    // means that the page did not open.
    LibraryLectureWidget* openLectures()
    {
        win.push(LibraryLectureScreen::getScreen(kLibraryTopic));
        m_lectures = topPage<LibraryLectureScreen>(win);
        return m_lectures ? m_lectures->lectureList() : nullptr;
    }
    LibraryLectureWidget* openSoloClasses()
    {
        win.push(LibrarySoloclassScreen::getScreen(kLibraryTopic));
        auto* page = topPage<LibrarySoloclassScreen>(win);
        return page ? page->lectureList() : nullptr;
    }
    // All three conditions matter: a list that shows a failure has no cards either, so the visible
    // text must be checked as well.
    bool showsNoLectures(const LibraryLectureWidget* list) const
    {
        return list->cards().empty() && list->emptyText()->isVisibleTo(list) &&
               list->emptyText()->text() == QStringLiteral("No lectures for this topic.");
    }
    // The one line of a failed load, in place of the list: the connection's, or that the
    // answer could not be read.
    static bool showsFailure(const LibraryLectureWidget* list, bool unreadable = false)
    {
        // The empty text must be hidden at the same time, otherwise a failed load could pass for a
        // topic without lectures. The two wordings tell a failed request from an answer that
        // arrived but could not be read.
        const QLabel* line = list->loadState()->failedLine();
        return line->isVisibleTo(list) && !list->emptyText()->isVisibleTo(list) &&
               line->text() == (unreadable
                                    ? QStringLiteral("Could not read the institute's answer.")
                                    : QStringLiteral("Could not load. Check your connection."));
    }

    test::SignedInWindow win;
    // Turns null once the page is popped and deleted.
    QPointer<LibraryLectureScreen> m_lectures;
};

TEST_F(TopicListsTest, LecturesOfBothKindsAreListedInTheAnswersOrder)
{
    // Lecture 2 stands before lecture 0 on purpose: a list sorted by number would swap them.
    win.backend.on("GET", kLecturesPath,
                   topicLectures({topicLecture(2, "Kinematics"), topicLecture(0, "Vectors")}));
    LibraryLectureWidget* list = openLectures();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->header()->heading()->title(), QStringLiteral("Topic (Kinematics)"));
    ASSERT_TRUE(waitUntil([&] { return list->cards().size() == 2; }));
    // Traces one record to its card: number 2 becomes the name "Lecture 2", Level_Beta loses its
    // underscore, and 2024-03-07T23:30Z becomes 07/03/2024, the UTC day.
    EXPECT_EQ(list->cards()[0]->card(), LectureCardModel("102", "room-2", "Lecture 2", {}, "About",
                                                         "Kinematics", "07/03/2024", "Level Beta"));
    EXPECT_EQ(list->cards()[1]->card().name, QStringLiteral("Lecture 0"));
    EXPECT_EQ(win.backend.lastRequest(kLecturesPath).header("Authorization"), "Token tok-7");
    EXPECT_FALSE(list->emptyText()->isVisibleTo(list));
}

// By keyboard: Tab from the search goes through the cards' "View Details" in order, before the
// bars, also after a search rebuilt the grid; Space opens the focused card's details.
TEST_F(TopicListsTest, TabFromTheSearchReachesTheCardsAndSpaceOpensOne)
{
    win.backend.on("GET", kLecturesPath,
                   topicLectures({topicLecture(2, "Kinematics"), topicLecture(0, "Vectors")}));
    // Without an active window there is no focus widget, and the Tab helper below would send its
    // key to null.
    QApplication::setActiveWindow(&win.w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w.window));
    LibraryLectureWidget* list = openLectures();
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return list->cards().size() == 2; }));
    test::settleEvents();
    // The search has the focus as soon as the page opens, so the first Tab must lead to the first
    // card.
    ASSERT_EQ(QApplication::focusWidget(), list->searchField());
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::settleEvents(2);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tab(), list->cards()[0]->viewDetailsButton());
    EXPECT_EQ(tab(), list->cards()[1]->viewDetailsButton());

    // A search builds the grid anew: its card still follows the search.
    list->searchField()->setFocus(Qt::TabFocusReason);
    // "vec" is found only in the topic Vectors, so lecture 0 stays. That card is a new widget,
    // which is why the Tab order is checked again.
    ASSERT_TRUE(test::typeText(QStringLiteral("vec")));
    ASSERT_TRUE(test::pressKey(Qt::Key_Return));
    ASSERT_TRUE(waitUntil([&] { return list->cards().size() == 1; }));
    EXPECT_EQ(tab(), list->cards()[0]->viewDetailsButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    test::settleEvents();
    EXPECT_TRUE(topPage<LibraryLectureDetailsScreen>(win));
}

TEST_F(TopicListsTest, AnEmptyOrOtherSuccessAnswerShowsNoLecturesAFailureSaysSoNoToast)
{
    struct Case {
        const char* what;
        CannedReply reply;
        bool fails;
        bool unreadable = false;
    };
    // A status of 201 counts as no list, even with a lecture in it. One unreadable date, "soon",
    // fails the whole answer: the good lecture beside it is not shown, and the line says that the
    // answer could not be read, not that the connection failed.
    const std::vector<Case> cases = {
        {"no lectures", topicLectures({}), false},
        {"201", topicLectures({topicLecture(1, "Kinematics")}, 201), false},
        {"an error status", CannedReply::json({{"error", "down"}}, 500), true},
        {"one bad date",
         topicLectures({topicLecture(1, "Kinematics"), topicLecture(2, "Kinematics", "soon")}),
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win.backend.on("GET", kLecturesPath, c.reply);
        const std::size_t before = requestsTo(win, kLecturesPath);
        test::RepliesRead read;
        LibraryLectureWidget* list = openLectures();
        // A list that is still waiting has no cards either. Without waiting for the answer to be
        // read, the checks below could pass too early.
        ASSERT_TRUE(read.waitFor(kLecturesPath, 1));
        EXPECT_EQ(requestsTo(win, kLecturesPath), before + 1);
        EXPECT_TRUE(c.fails ? showsFailure(list, c.unreadable) : showsNoLectures(list));
        EXPECT_TRUE(list->cards().empty());
        EXPECT_TRUE(win.toasts().isEmpty());
        // Closes the page, so the next case opens a fresh one and not a second one on top.
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(TopicListsTest, TheSearchIgnoresCaseAndAListArrivingAfterItShowsWhole)
{
    // Holding the request lets the search text go in before the list arrives. All four lectures
    // then show although the field still says "lecture 1": typing filters, an arriving list does
    // not.
    auto held = win.backend.hold("GET", kLecturesPath);
    LibraryLectureWidget* list = openLectures();
    ASSERT_TRUE(held->waitForArrivals(1));
    type(list->searchField(), "lecture 1");
    held->release(0,
                  topicLectures({topicLecture(1, "Kinematics"), topicLecture(2, "Lecture 1 recap"),
                                 topicLecture(10, "Vectors"), topicLecture(3, "Optics")}));
    ASSERT_TRUE(waitUntil([&] { return list->cards().size() == 4; }));
    EXPECT_EQ(list->searchField()->text(), QStringLiteral("lecture 1"));

    // "LECTURE 1" finds Lecture 1 and Lecture 10 by name, and Lecture 2 by its topic "Lecture 1
    // recap". The matches keep the order of the answer, and an empty search brings the whole list
    // back.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"LECTURE 1", {"Lecture 1", "Lecture 2", "Lecture 10"}},
        {"opt", {"Lecture 3"}},
        {"nothing", {}},
        {"", {"Lecture 1", "Lecture 2", "Lecture 10", "Lecture 3"}},
    };
    for (const auto& [query, names] : cases) {
        SCOPED_TRACE(query.toStdString());
        type(list->searchField(), query);
        EXPECT_EQ(libraryNamesOf(list->cards()), names);
        EXPECT_EQ(list->emptyText()->isVisibleTo(list), names.isEmpty());
    }

    // A tap while filtered passes the topic's whole list.
    type(list->searchField(), "optics");
    // One card is left, Lecture 3, so it is at index 0. The details page must still receive all
    // four lectures for its strip.
    QTest::mouseClick(list->cards().at(0)->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    auto* details = topPage<LibraryLectureDetailsScreen>(win);
    ASSERT_TRUE(details);
    const auto& state = stateOf<LectureDetailAppState>(details);
    EXPECT_EQ(state.selectedItem.name, QStringLiteral("Lecture 3"));
    EXPECT_EQ(libraryNamesOf(state.allLectureDetailsCardModel),
              (QStringList{"Lecture 1", "Lecture 2", "Lecture 10", "Lecture 3"}));
}

TEST_F(TopicListsTest, OnlyTheNewestLoadLandsAndCrossingSixHundredLoadsAgain)
{
    auto held = win.backend.hold("GET", kLecturesPath);
    LibraryLectureWidget* list = openLectures();
    ASSERT_TRUE(held->waitForArrivals(1));
    // Going from the wide window to 500 crosses the 600 limit and sends a second request while the
    // first is still held.
    win.w.resize(500);
    ASSERT_TRUE(held->waitForArrivals(2));
    EXPECT_FALSE(m_lectures->findChild<ContentWithUpcomingPanel*>()->panel());
    // The newer request, index 1, is answered first. The older answer with two lectures comes
    // after it and must not replace Lecture 7.
    held->release(1, topicLectures({topicLecture(7, "Kinematics")}));
    ASSERT_TRUE(waitUntil([&] { return list->cards().size() == 1; }));
    // Made after the newer answer has landed, so the one reply it waits for is the older one.
    test::RepliesRead read;
    held->release(0, topicLectures({topicLecture(1, "Kinematics"), topicLecture(2, "Kinematics")}));
    ASSERT_TRUE(read.waitFor(kLecturesPath, 1));
    EXPECT_EQ(libraryNamesOf(list->cards()), QStringList{"Lecture 7"});
    // Crossing back is the marker: a load at 550 would have gone out before its own.
    test::RepliesRead crossed;
    // The reply for the third request is set before that request exists. 500 to 550 stays below
    // the limit and loads nothing; 550 to 650 crosses it.
    held->release(2, topicLectures({topicLecture(8, "Kinematics")}));
    win.w.resize(550);
    win.w.resize(650);
    ASSERT_TRUE(crossed.waitFor(kLecturesPath, 1));
    EXPECT_EQ(held->arrived(), 3u);
}

TEST_F(TopicListsTest, SoloClassesAreCardsWithTheirTopicAndOpenTheirPageFromTheLibrary)
{
    // The extra pair of braces around the records makes data an array of objects. These records
    // have no room, date or level, so the cards leave those fields empty.
    win.backend.on(
        "GET", kSoloPath,
        CannedReply::json(
            {{"data",
              {{{"id", 42}, {"lectureNo", 3}, {"topic", "Kinematics"}, {"description", "Graphs"}},
               {{"id", 43},
                {"lectureNo", 4},
                {"topic", "Kinematics"},
                {"description", "Slopes"}}}}}));
    LibraryLectureWidget* list = openSoloClasses();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->kind(), LibraryLectureWidget::Kind::SoloClasses);
    EXPECT_EQ(list->header()->heading()->title(), QStringLiteral("Topic (Kinematics)"));
    ASSERT_TRUE(waitUntil([&] { return list->cards().size() == 2; }));
    EXPECT_EQ(list->cards()[0]->card(),
              LectureCardModel("42", {}, "Lecture 3", {}, "Graphs", "Kinematics", {}, {}));
    EXPECT_TRUE(list->cards()[0]->dateLabel()->text().isEmpty());
    EXPECT_TRUE(list->cards()[0]->levelLabel()->text().isEmpty());
    EXPECT_EQ(win.backend.lastRequest().header("Authorization"), "Token tok-7");

    // The search leaves one card, but the page it opens gets both classes in lectures(). As with
    // the lectures, the filter only affects what is shown.
    type(list->searchField(), "lecture 4");
    ASSERT_EQ(libraryNamesOf(list->cards()), QStringList{"Lecture 4"});
    QTest::mouseClick(list->cards().at(0)->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    auto* frame = qobject_cast<MainScaffold*>(win.w.navigator()->topContent());
    auto* solo = frame ? frame->page()->findChild<SoloClassDetailsScreen*>() : nullptr;
    ASSERT_TRUE(solo);
    EXPECT_EQ(solo->card().id, QStringLiteral("43"));
    EXPECT_TRUE(solo->fromLibrary());
    EXPECT_EQ(libraryNamesOf(solo->lectures()), (QStringList{"Lecture 3", "Lecture 4"}));
}

TEST_F(TopicListsTest, SoloClassesWithAnotherStatusShowNoLecturesAndAFailureSaysSo)
{
    // The same rule as for lectures: 201 reads as an empty topic and 500 as a failure. The check
    // picks its expectation by the status.
    for (const CannedReply& reply :
         {CannedReply::json({{"data", {{{"id", 42}, {"lectureNo", 3}}}}}, 201),
          CannedReply::json({{"error", "down"}}, 500)}) {
        SCOPED_TRACE(reply.status);
        win.backend.on("GET", kSoloPath, reply);
        const std::size_t before = requestsTo(win, kSoloPath);
        test::RepliesRead read;
        LibraryLectureWidget* list = openSoloClasses();
        ASSERT_TRUE(read.waitFor(kSoloPath, 1));
        EXPECT_EQ(requestsTo(win, kSoloPath), before + 1);
        EXPECT_TRUE(reply.status == 500 ? showsFailure(list) : showsNoLectures(list));
        EXPECT_TRUE(win.toasts().isEmpty());
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

// ---- The lecture details page --------------------------------------------------------------

Json detailRecord(const char* level = "Level_Alpha", const char* agenda = "Intro\r\nLaws",
                  int leaders = 2)
{
    // At most three leaders, one for each name. Each row down has one correct answer less and one
    // second more: Asha 4 and 12, Ravi 3 and 13, Mira 2 and 14, so the rows can be told apart.
    Json board = Json::array();
    const char* names[] = {"Asha", "Ravi", "Mira"};
    for (int i = 0; i < leaders; ++i)
        board.push_back(
            {{"peerName", names[i]}, {"correctAnswers", 4 - i}, {"combinedResponseTime", 12 + i}});
    // The count of 10 beside the classroom is the total in the leaderboard's texts: 4 correct
    // answers read "4 / 10". An answer without it is not accepted, as a later test shows.
    return {{"message", "ok"},
            {"data",
             {{"liveClassRoom",
               {{"id", 5},
                {"roomId", "room-5"},
                {"classLevel", level},
                {"LiveClassRoomDetail",
                 {{"topicId", "12"},
                  {"topicName", "Kinematics"},
                  {"agenda", agenda},
                  {"description", "Motion in a line"},
                  {"lectureNo", 3}}},
                {"LiveClassRoomFiles", {{{"id", 9}, {"key", "a/notes.pdf"}}}},
                {"LiveClassRoomRecordings", {{{"tpStreamId", "tp-1"}}}},
                {"LeaderBoards", board}}},
              {"questionLogCount", 10}}}};
}

// The file's id is 30 plus the assignment's, so assignment 1 has file 31. The ids differ so that a
// chip opening with the assignment's id would be noticed.
Json assignmentRecord(int id, const char* description)
{
    return {{"id", id},
            {"topicId", "12"},
            {"description", description},
            {"AssignmentFiles", {{{"id", 30 + id}, {"key", "b/sheet.pdf"}}}}};
}

// A count of 0 gives an empty list, which is a successful answer and not a failure.
CannedReply assignments(int count)
{
    Json list = Json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back(assignmentRecord(i, "Problems"));
    return CannedReply::json({{"data", list}});
}

class LectureDetailsTest : public ::testing::Test {
protected:
    // The list handed to the page holds the selected card and one more, so the strip has a second
    // lecture to open. The card's level and date come from here; the panel's texts come from the
    // loaded record.
    LibraryLectureDetailsScreen* open()
    {
        const LectureCardModel card("105", "room-5", "Lecture 3", {}, "", "Kinematics",
                                    "07/03/2024", "Level Alpha");
        const LectureCardModel other("106", "room-6", "Lecture 4", {}, "", "Kinematics",
                                     "08/03/2024", "Level Alpha");
        win.push(LibraryLectureDetailsScreen::getScreen(card, {card, other}));
        m_page = topPage<LibraryLectureDetailsScreen>(win);
        return m_page;
    }
    // Valid only after open() has succeeded and while the page lives, since m_page is used without
    // a check.
    LectureDetailWidget* panel() const { return m_page->detailPanel(); }
    // Opens the page with the lecture and its assignments loaded.
    bool openLoaded(int assignmentCount = 2, Json record = detailRecord())
    {
        win.backend.on("GET", kDetailPath, CannedReply::json(record));
        win.backend.on("GET", kLibraryAssignmentsPath, assignments(assignmentCount));
        if (!open())
            return false;
        // An unloaded panel says "Lecture 0", so the number shows that the record is in. With a
        // count of 0 the list of assignments has the right size from the start, so a request for
        // them must have been sent as well.
        return waitUntil([&] {
            return panel() && panel()->lectureNumber()->text() == "Lecture 3" &&
                   stateOf<LectureDetailAppState>(m_page).assignments.size() ==
                       static_cast<std::size_t>(assignmentCount) &&
                   requestsTo(win, kLibraryAssignmentsPath) > 0;
        });
    }

    test::SignedInWindow win;
    QPointer<LibraryLectureDetailsScreen> m_page;
};

TEST_F(LectureDetailsTest, UntilTheLectureLoadsThePanelShowsTheEmptyRecord)
{
    // The request is held and gets no answer in this test, so the panel stays in its first state.
    // The strip already has its cards, because those came with the page and not from the host.
    auto held = win.backend.hold("GET", kDetailPath);
    ASSERT_TRUE(open());
    ASSERT_TRUE(held->waitForArrivals(1));
    EXPECT_EQ(m_page->lectureStrip()->strip()->heading()->title(), QStringLiteral("Physics (  )"));
    EXPECT_EQ(libraryNamesOf(m_page->lectureStrip()->cards()),
              (QStringList{"Lecture 3", "Lecture 4"}));
    EXPECT_EQ(m_page->lectureStrip()->strip()->box()->height(), 220);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->heading()->title(), QStringLiteral("Details : (  ) :()"));
    EXPECT_EQ(panel()->lectureNumber()->text(), QStringLiteral("Lecture 0"));
    EXPECT_TRUE(panel()->agenda()->showsNoData());
    EXPECT_EQ(panel()->leaderboard()->emptyText()->text(),
              QStringLiteral("No Leaderboard for this topic."));
    EXPECT_TRUE(panel()->recordings()->emptyText());
    EXPECT_TRUE(panel()->files()->emptyText());
    EXPECT_EQ(panel()->assignmentList()->emptyText()->text(),
              QStringLiteral("No assignments for this topic."));
    EXPECT_EQ(panel()->assignmentList()->height(), 100);
    // The assignments are asked for by the topic id, which comes with the lecture, so no such
    // request may go out before it.
    EXPECT_EQ(requestsTo(win, kLibraryAssignmentsPath), 0u);
}

TEST_F(LectureDetailsTest, LoadsByRoomIdThenTheTopicsAssignmentsAndShowsThem)
{
    ASSERT_TRUE(openLoaded(3));
    const auto requests = win.backend.requests();
    // The window sends other requests too, so the page's own two are picked out before their
    // number and order are checked.
    std::vector<test::RecordedRequest> own;
    for (const auto& r : requests)
        if (r.path == kDetailPath || r.path == kLibraryAssignmentsPath)
            own.push_back(r);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].path, kDetailPath);
    EXPECT_EQ(own[1].path, kLibraryAssignmentsPath);
    EXPECT_EQ(own[1].query, (std::multimap<std::string, std::string>{{"topicId", "12"}}));
    for (const auto& r : own)
        EXPECT_EQ(r.header("Authorization"), "Token tok-7");

    EXPECT_EQ(m_page->lectureStrip()->strip()->heading()->title(),
              QStringLiteral("Physics ( Kinematics )"));
    EXPECT_EQ(panel()->heading()->title(),
              QStringLiteral("Details : ( Kinematics ) :(Level Alpha)"));
    EXPECT_EQ(panel()->description()->text(), QStringLiteral("Motion in a line"));
    EXPECT_EQ(panel()->agenda()->shownLines(), (QStringList{"Intro", "Laws"}));
    // The place, the share of the question count and the time each come from one leader: 4 correct
    // of 10 in 12 seconds gives "4 / 10" and "12 sec".
    EXPECT_EQ(panel()->leaderboard()->rowTexts(),
              (std::vector<QStringList>{{"1. Asha", "4 / 10", "12 sec"},
                                        {"2. Ravi", "3 / 10", "13 sec"}}));
    EXPECT_EQ(panel()->leaderboard()->height(), 400);
    // This is the id of the record. The card's id is 105, so a panel that took the id from the
    // card would fail here.
    EXPECT_EQ(panel()->recordings()->classId(), QStringLiteral("5"));
    EXPECT_EQ(panel()->recordings()->tileCount(), 1);
    EXPECT_EQ(panel()->files()->files().size(), 1u);
    EXPECT_EQ(panel()->files()->docType(), QStringLiteral("live"));
    EXPECT_EQ(panel()->files()->layoutName(), QStringLiteral("horizontal"));
    EXPECT_FALSE(panel()->files()->panelViewer());
    // Three assignments give a height of 600; the empty list in the tests around this one is 100
    // high.
    EXPECT_EQ(panel()->assignmentList()->height(), 600);
    ASSERT_EQ(panel()->assignmentList()->fileBoxes().size(), 3u);
    EXPECT_EQ(panel()->assignmentList()->fileBoxes()[0]->docType(), QStringLiteral("assignment"));
    EXPECT_EQ(panel()->assignmentList()->descriptions()[0]->maxLines(), 2);
    EXPECT_TRUE(panel()->isSideBySide());
    EXPECT_TRUE(win.toasts().isEmpty());

    // A lecture of the strip opens its own page with the strip's list.
    QTest::mouseClick(m_page->lectureStrip()->cards().at(1)->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    auto* next = topPage<LibraryLectureDetailsScreen>(win);
    // A new page is opened above the first one, which still exists; m_page is compared to make
    // sure that it is not just the old page found again.
    ASSERT_TRUE(next && next != m_page);
    EXPECT_EQ(stateOf<LectureDetailAppState>(next).selectedItem.roomId, QStringLiteral("room-6"));
    EXPECT_EQ(stateOf<LectureDetailAppState>(next).allLectureDetailsCardModel.size(), 2u);
}

TEST_F(LectureDetailsTest, TheHeadingAgendaAndLeaderboardFollowTheRecord)
{
    struct Case {
        const char* what;
        const char* level;
        const char* agenda;
        int leaders;
        QString heading;
        QStringList lines; // empty: "No Data"
    };
    // Six lines are cut to the first four. Only a carriage return with line feed splits the
    // agenda, so "a\nb\nc" stays one line. The level "Unknown" leaves the brackets empty, and
    // "summit_select" gets capitals but keeps its underscore, unlike Level_Alpha.
    const std::vector<Case> cases = {
        {"six lines",
         "Level_Alpha",
         "a\r\nb\r\nc\r\nd\r\ne\r\nf",
         3,
         "Details : ( Kinematics ) :(Level Alpha)",
         {"a", "b", "c", "d"}},
        {"bare line feeds", "Unknown", "a\nb\nc", 0, "Details : ( Kinematics ) :()", {"a\nb\nc"}},
        {"no agenda", "summit_select", "", 1, "Details : ( Kinematics ) :(Summit_Select)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens a new page, which starts at "Lecture 0" again. That makes the wait in
        // openLoaded meaningful for the second and third case.
        ASSERT_TRUE(openLoaded(0, detailRecord(c.level, c.agenda, c.leaders)));
        EXPECT_EQ(panel()->heading()->title(), c.heading);
        EXPECT_EQ(panel()->agenda()->showsNoData(), c.lines.isEmpty());
        EXPECT_EQ(panel()->agenda()->shownLines(), c.lines);
        EXPECT_EQ(panel()->leaderboard()->rowTexts().size(), static_cast<std::size_t>(c.leaders));
        if (c.leaders == 3) {
            EXPECT_EQ(panel()->leaderboard()->rowTexts()[2].front(), QStringLiteral("3. Mira"));
        }
        EXPECT_EQ(panel()->assignmentList()->height(), 100);
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(LectureDetailsTest, ChipsOpenThePdfDialogWithTheirKind)
{
    ASSERT_TRUE(openLoaded(1));
    struct Case {
        FileBoxComponent* box;
        const char* id;
        const char* kind;
    };
    // The viewer must get the id of the file: 9 for the lecture's file and 31, which is 30 + 1,
    // for that of assignment 1. The kind goes with it, since the two boxes use different ones.
    for (const Case& c : {Case{panel()->files(), "9", "live"},
                          Case{panel()->assignmentList()->fileBoxes().at(0), "31", "assignment"}}) {
        SCOPED_TRACE(c.kind);
        QTest::mouseClick(c.box->chip(0), Qt::LeftButton, {}, QPoint(5, 5));
        test::settleEvents();
        auto* viewer = qobject_cast<PdfViewerFromUrl*>(win.w.navigator()->topContent());
        ASSERT_TRUE(viewer);
        EXPECT_EQ(viewer->docId(), QString::fromUtf8(c.id));
        EXPECT_EQ(viewer->docType(), QString::fromUtf8(c.kind));
        // The dialog has to go before the next case, which expects its own viewer as the top
        // content.
        viewer->closeDialog();
        test::settleEvents();
    }
}

TEST_F(LectureDetailsTest, ATeacherUploadsAndDownloadsAndAnUploadReloadsBothLoads)
{
    // The window's first user has neither the upload button nor downloads. The page is closed
    // before the user changes, so the second half checks a page built for the teacher.
    ASSERT_TRUE(openLoaded(1));
    EXPECT_FALSE(panel()->uploadButton());
    EXPECT_FALSE(panel()->files()->download());
    EXPECT_FALSE(panel()->assignmentList()->fileBoxes().at(0)->download());
    win.w.navigator()->pop();
    test::settleEvents();

    win.signIn(test::signedInUser(1));
    ASSERT_TRUE(openLoaded(1));
    ASSERT_TRUE(panel()->uploadButton());
    EXPECT_EQ(panel()->uploadButton()->iconSize(), QSize(24, 24));
    EXPECT_TRUE(panel()->files()->download());
    EXPECT_TRUE(panel()->assignmentList()->fileBoxes().at(0)->download());

    QTest::mouseClick(panel()->uploadButton(), Qt::LeftButton);
    test::settleEvents();
    ASSERT_EQ(win.routes().back().kind, RouteKind::Dialog);
    QWidget* dialog = win.routes().back().content.data();
    auto* upload = dialog ? dialog->findChild<UploadClassFile*>() : nullptr;
    ASSERT_TRUE(upload);
    // The form must carry the record's id 5 and the kind "live", so that an upload goes to the
    // class whose page is open.
    const auto& form = findStore<UploadClassFileAppState>(upload)->state();
    EXPECT_EQ(form.classroomId, QStringLiteral("5"));
    EXPECT_EQ(form.classtype, QStringLiteral("live"));

    // A finished upload brings the new file list and assignments.
    Json record = detailRecord();
    record["data"]["liveClassRoom"]["LiveClassRoomFiles"].push_back({{"id", 10}, {"key", "c.pdf"}});
    win.backend.on("GET", kDetailPath, CannedReply::json(record));
    win.backend.on("GET", kLibraryAssignmentsPath, assignments(2));
    const std::size_t lectures = requestsTo(win, kDetailPath);
    // Calls the handler for a finished upload directly, so no file has to be sent. The host's new
    // answers are in place before it, because the reload starts here.
    upload->onDone()();
    // Waits for both loads: one more lecture request, a second file chip and a second assignment
    // box.
    ASSERT_TRUE(waitUntil([&] {
        return requestsTo(win, kDetailPath) == lectures + 1 && panel()->files()->chipCount() == 2 &&
               panel()->assignmentList()->fileBoxes().size() == 2;
    }));
}

TEST_F(LectureDetailsTest, OtherAnswersChangeNothingAndNoneShowsAToast)
{
    ASSERT_TRUE(openLoaded(2));
    struct Case {
        const char* what;
        CannedReply lecture;
        CannedReply assignments;
        bool lectureStays;
    };
    // The answers that must be ignored carry Level_Beta, while the page shows Level_Alpha. If one
    // were taken over, the state would differ.
    Json noCount = detailRecord("Level_Beta");
    noCount["data"].erase("questionLogCount");
    const std::vector<Case> cases = {
        {"201", CannedReply::json(detailRecord("Level_Beta"), 201), assignments(1), true},
        {"no question count", CannedReply::json(noCount), assignments(1), true},
        {"an error status", CannedReply::json({{"error", "down"}}, 500), assignments(1), true},
        {"failed assignments", CannedReply::json(detailRecord("Level_Beta")),
         CannedReply::json({{"error", "down"}}, 500), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy and not a reference, because the store may change with onUpdate and a reference
        // would then be compared with itself.
        const LectureDetailAppState before = stateOf<LectureDetailAppState>(m_page);
        win.backend.on("GET", kDetailPath, c.lecture);
        win.backend.on("GET", kLibraryAssignmentsPath, c.assignments);
        const std::size_t lectures = requestsTo(win, kDetailPath);
        test::RepliesRead read;
        m_page->onUpdate();
        ASSERT_TRUE(read.waitFor(kDetailPath, 1));
        EXPECT_EQ(requestsTo(win, kDetailPath), lectures + 1);
        // The assignments are asked for once the lecture has been read.
        if (!c.lectureStays) {
            // In this case the lecture is accepted and a second request follows it. Its failed
            // answer must have been read before the old assignments can be said to have stayed.
            ASSERT_TRUE(read.waitFor(kLibraryAssignmentsPath, 1));
        }
        if (c.lectureStays) {
            EXPECT_EQ(stateOf<LectureDetailAppState>(m_page), before);
        } else {
            // The new lecture shows; the assignments stay as they were.
            EXPECT_TRUE(panel()->heading()->title().endsWith(QStringLiteral(":(Level Beta)")));
            EXPECT_EQ(stateOf<LectureDetailAppState>(m_page).assignments, before.assignments);
            EXPECT_EQ(panel()->assignmentList()->fileBoxes().size(), 2u);
        }
        EXPECT_TRUE(win.toasts().isEmpty());
    }
}

TEST_F(LectureDetailsTest, AHeldOlderAnswerChangesNothingAndClosingMidLoadIsQuiet)
{
    auto held = win.backend.hold("GET", kDetailPath);
    win.backend.on("GET", kLibraryAssignmentsPath, assignments(1));
    ASSERT_TRUE(open());
    ASSERT_TRUE(held->waitForArrivals(1));
    // The second load starts while the first is still held, so two answers are open and can be
    // released in the wrong order.
    m_page->onUpdate();
    ASSERT_TRUE(held->waitForArrivals(2));
    held->release(1, CannedReply::json(detailRecord("Level_Beta")));
    ASSERT_TRUE(waitUntil(
        [&] { return panel()->heading()->title().endsWith(QStringLiteral(":(Level Beta)")); }));
    test::RepliesRead read;
    // The older answer arrives last with Level_Alpha. It must be dropped, and the heading keeps
    // Level Beta.
    held->release(0, CannedReply::json(detailRecord("Level_Alpha")));
    ASSERT_TRUE(read.waitFor(kDetailPath, 1));
    EXPECT_TRUE(panel()->heading()->title().endsWith(QStringLiteral(":(Level Beta)")));

    m_page->onUpdate();
    ASSERT_TRUE(held->waitForArrivals(3));
    // The page closes with its third request still open. The answer then arrives for a page that
    // no longer exists, which must cause neither a toast nor a use of the deleted page.
    win.w.navigator()->pop();
    test::settleEvents();
    EXPECT_TRUE(m_page.isNull());
    held->release(2, CannedReply::json(detailRecord()));
    // Waits on the host's side for the answer to be sent, since no page is left to take it.
    ASSERT_TRUE(held->waitForAnswers(3));
    test::settleEvents();
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(LectureDetailsTest, ANarrowWindowStacksTheLeaderboardAndCrossingSixHundredLoadsAgain)
{
    ASSERT_TRUE(openLoaded(1));
    const std::size_t lectures = requestsTo(win, kDetailPath);
    test::RepliesRead read;
    // Exactly 600 already counts as narrow, so going there from the wide window sends one new
    // request and stacks the panel.
    win.w.resize(600);
    ASSERT_TRUE(waitUntil([&] { return requestsTo(win, kDetailPath) == lectures + 1; }));
    EXPECT_FALSE(panel()->isSideBySide());
    // Both positions are mapped to the panel, so they can be compared whatever their parents are.
    // Stacked means that the leaderboard starts below the agenda's top edge.
    EXPECT_GT(panel()->leaderboard()->mapTo(panel(), QPoint()).y(),
              panel()->agenda()->mapTo(panel(), QPoint()).y());
    // Crossing back is the marker: a load at 550 would have gone out before its own.
    win.w.resize(550);
    win.w.resize(650);
    // Two answers are expected after the page's first load: one for the step to 600 and one for
    // the step to 650. The total of two more requests shows that 550 added none.
    ASSERT_TRUE(read.waitFor(kDetailPath, 2));
    EXPECT_EQ(requestsTo(win, kDetailPath), lectures + 2);
}

} // namespace
} // namespace ulvo

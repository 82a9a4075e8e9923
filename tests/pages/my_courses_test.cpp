/*
 * Checks the courses area from the plain routing and mapping functions up to the page and its
 * grid. The first tests call those functions directly. The next group opens the courses page in a
 * signed-in window with scripted replies, taps cards in the strip and follows the result from
 * request to store to grid. The last group pushes the grid widget with fixed lists and tests its
 * choice of body, its search and the pages it opens. Where nothing should happen, a test waits for
 * some other event that must come, such as a later request or a reply being read, before it looks.
 */
#include "apiservices/models/mycourses/all_lectures_for_course_response_model.h"
#include "apiservices/models/mycourses/physics_course_topics_response_model.h"
#include "apiservices/models/soloclasses/all_solo_classes_response_model.h"
#include "app/main_scaffold.h"
#include "pages/common/courses/chapterdetail/chapter_detail_screen.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/common/courses/widget/mycourseswidget/my_courses_widget_screen.h"
#include "pages/common/courses/widget/topicorlectureswidget/topic_or_lecture_widget_screen.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/library/library_lecture_details_screen.h"
#include "pages/student/library/solo_class_details_screen.h"
#include "pages/student/library/widget/library_all_lecture_widget.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/buildgridview/build_grid_view.h"
#include "widget/card/card_strip.h"
#include "widget/card/coming_soon_view.h"
#include "widget/card/ulvo_card.h"
#include "widget/card/ulvo_lecture_card.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/searchbox/search_box.h"
#include "widget/searchbox/search_header.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

const std::string kChaptersPath = "/webservices/apis/chapters";
const std::string kCoursesSoloPath = "/solo-lecture/get-all-soloclassrooms";
const std::string kSprintPath = "/lecture/get-all-lecture/CRASHCOURSE/ALL";
const std::string kPioneerPath = "/lecture/get-all-lecture/REGULARCLASS/Pioneer_Programme";
const std::string kUpcomingPath = "/schedule-live-class/get-all";

// Finds a card by its exact name. An unknown name records a failure without ending the test, and
// the caller goes on with an empty card.
ULVOCardModel catalogueCard(const QString& name)
{
    for (const ULVOCardModel& card : myCoursesCatalogue())
        if (card.name == name)
            return card;
    ADD_FAILURE() << "no catalogue card " << name.toStdString();
    return {};
}

// A class record of a course's lecture list.
Json lectureRecord(int lectureNo, const char* topic, const char* date = "2024-03-07",
                   const char* level = "Level_Alpha")
{
    // The record's id and its room id differ, so a test can tell which one a card took: lecture 2
    // has id 102 and room-2.
    return {{"id", 100 + lectureNo},
            {"roomId", "room-" + std::to_string(lectureNo)},
            {"scheduledDate", date},
            {"classLevel", level},
            {"classStatus", "FINISHED"},
            {"LiveClassRoomDetail",
             {{"topicName", topic},
              {"description", "About " + std::string(topic)},
              {"lectureNo", lectureNo}}}};
}

// The lecture route counts 200 as success, where the chapter route wants 201; the defaults of the
// two helpers follow that.
CannedReply lectures(std::vector<Json> records, int status = 200)
{
    return CannedReply::json({{"message", "ok"}, {"data", records}}, status);
}

Json soloRecord(int id, int lectureNo, const char* topic)
{
    // A solo record has a numeric id and its topic at the top level, and carries no room, date or
    // level.
    return {{"id", id},
            {"lectureNo", lectureNo},
            {"topic", topic},
            {"description", "Solo " + std::to_string(id)},
            {"mentorName", "R. Sen"}};
}

// Ids are texts counted from 1, so two names give "1" and "2". The HTTP status and the status flag
// in the body can be set apart, because the chapter route needs both to be right.
CannedReply chapters(std::vector<std::string> names, int status = 201, bool ok = true)
{
    Json rows = Json::array();
    for (std::size_t i = 0; i < names.size(); ++i)
        rows.push_back({{"id", std::to_string(i + 1)}, {"name", names[i]}});
    return CannedReply::json({{"status", ok}, {"response_message", "done"}, {"result", rows}},
                             status);
}

// Order and duplicates are kept, so comparing the result checks the sequence of the cards too.
QStringList courseNamesOf(const std::vector<ULVOCard*>& cards)
{
    QStringList out;
    for (const ULVOCard* c : cards)
        out << c->card().name;
    return out;
}

QStringList courseNamesOf(const std::vector<ULVOLectureCard*>& cards)
{
    QStringList out;
    for (const ULVOLectureCard* c : cards)
        out << c->card().name;
    return out;
}

// Serves vectors of plain card models. Vectors of the two card widgets match the overloads above
// exactly, and a non-template wins over an equally good template, so those pointers do not end up
// here.
template <typename Card> QStringList courseNamesOf(const std::vector<Card>& cards)
{
    QStringList out;
    for (const Card& c : cards)
        out << c.name;
    return out;
}

// ---- Routing and mappings ------------------------------------------------------------------

TEST(CourseRouting, TheFirstWordOfTheTableDecidesThenChallengeThenPhysics)
{
    using Kind = CourseRoute::Kind;
    // Names with two matching words show which rule comes first. "Beta meets alpha" goes to
    // Level_Alpha although beta stands first in the name, so the order of the table counts, not
    // that of the text. "Physics challenge" goes to the solo classes because challenge is tried
    // before physics. A name with no known word, or an empty one, gives the default route.
    const std::vector<std::pair<QString, CourseRoute>> cases = {
        {"SUMMIT SELECT", {Kind::Lectures, "REGULARCLASS", "Summit_Select"}},
        {"Beta meets alpha", {Kind::Lectures, "REGULARCLASS", "Level_Alpha"}},
        {"Discussion sprint", {Kind::Lectures, "CRASHCOURSE", "ALL"}},
        {"Physics challenge", {Kind::SoloClasses, {}, {}}},
        {"physics", {Kind::Chapters, {}, {}}},
        {"Mathematics", {}},
        {"", {}},
    };
    for (const auto& [name, route] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(courseRouteFor(name), route);
    }
}

TEST(CourseMappings, ALectureCardCarriesTheRoomIdTheUtcDayAndTheLevelLabel)
{
    struct Case {
        const char* date;
        const char* level;
        QString shownDate;
        QString shownLevel;
    };
    // The day shown is the UTC day: 23:30 at -02:00 is 01:30 on the 8th, and 01:00 at +05:30 is
    // 19:30 on the 7th. A time without an offset stays on its own date. Levels match in any letter
    // case, and an unknown level gives an empty label, not an error.
    const std::vector<Case> cases = {
        {"2024-03-07", "Level_Alpha", "07/03/2024", "Level Alpha"},
        {"2024-03-07T23:30:00-02:00", "level_beta", "08/03/2024", "Level Beta"},
        {"2024-03-08T01:00:00+05:30", "Pioneer_Programme", "07/03/2024", "Pioneer Programme(9-10)"},
        {"2024-03-07T10:00:00", "Level_Gamma", "07/03/2024", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        // Lecture number 0 must come out as "Lecture 0", so zero may not be treated as "no
        // number".
        const auto record = AllLecturesForCourseResponseModelData::fromJson(
            lectureRecord(0, "Vectors", c.date, c.level));
        const LectureCardModel card = courseLectureCard(record);
        // The room id fills both of the first two values; the record's own id, 100, does not
        // appear on the card.
        EXPECT_EQ(card, LectureCardModel("room-0", "room-0", "Lecture 0", {}, "About Vectors",
                                         "Vectors", c.shownDate, c.shownLevel));
    }
    // The form in which dates are shown is not accepted as input. Such a record throws instead of
    // giving a card with a blank date, which is why one bad date can fail a whole list.
    const auto bad =
        AllLecturesForCourseResponseModelData::fromJson(lectureRecord(1, "Vectors", "07/03/2024"));
    EXPECT_THROW(courseLectureCard(bad), json::ReadError);
}

TEST(CourseMappings, SoloClassesHaveNoRoomDateOrLevelAndChaptersTakeTheirPositionsText)
{
    // The numeric id becomes the card's text id. The mentor's name is in the record but not on the
    // card.
    const auto solo = AllSoloClassesModelData::fromJson(soloRecord(42, 3, "Optics"));
    EXPECT_EQ(soloClassCard(solo),
              LectureCardModel("42", {}, "Lecture 3", {}, "Solo 42", "Optics", {}, {}));

    BuildSettings settings = BuildSettings::current();
    settings.instructorName = QStringLiteral("R. Verma");
    // setCurrent() hands back the settings it replaces. This test has no window to restore them,
    // so it does so itself at the end; a failing EXPECT does not leave the test, so that step is
    // still reached.
    const BuildSettings previous = BuildSettings::setCurrent(settings);
    // The first letter is raised and the rest lowered, so "eLECTRIC charges" becomes "Electric
    // charges" with a small c in the second word. An empty name stays empty.
    const std::vector<std::pair<QString, QString>> names = {
        {"eLECTRIC charges", "Electric charges"}, {"", ""}, {"optics", "Optics"}};
    for (std::size_t i = 0; i < names.size(); ++i) {
        PhysicsCourseTopicsResponseModelResult row;
        row.id = QString::number(i + 1);
        row.name = names[i].first;
        const ULVOCardModel card = chapterCard(row, i);
        EXPECT_EQ(card,
                  ULVOCardModel(row.id, names[i].second, "R. Verma", chapterDescriptions().at(i)));
    }
    PhysicsCourseTopicsResponseModelResult sixth;
    sixth.name = QStringLiteral("Waves");
    // Positions count from zero. Position 4 takes the last description and position 5 lies past
    // the end, which must give an empty text and not an access out of range.
    EXPECT_EQ(chapterCard(sixth, 4).description, chapterDescriptions().back());
    EXPECT_TRUE(chapterCard(sixth, 5).description.isEmpty());
    BuildSettings::setCurrent(previous);
}

// ---- The courses page ----------------------------------------------------------------------

class MyCoursesTest : public ::testing::Test {
protected:
    MyCoursesTest()
    {
        BuildSettings settings = BuildSettings::current(); // the window's hosts put it back
        settings.instructorName = QStringLiteral("R. Verma");
        settings.legacySecretKey = QStringLiteral("k3y");
        BuildSettings::setCurrent(settings);
        // The upcoming panel beside the page loads data of its own, and these four empty lists
        // answer it.
        win.backend.on("GET", kUpcomingPath,
                       CannedReply::json({{"data",
                                           {{"Ongoing", Json::array()},
                                            {"Today", Json::array()},
                                            {"Week", Json::array()},
                                            {"Completed", Json::array()}}}}));
        // open() without an argument lands on Physics, so the chapter route needs an answer from
        // the start. A test replaces it by scripting the same path again.
        win.backend.on("POST", kChaptersPath, chapters({"mechanics", "optics"}));
    }

    // The page is searched for within the current route, and m_page is null when it is not found.
    // Tests assert the result before they use the other helpers.
    MyCoursesScreen* open(const ULVOCardModel& card = physicsCard())
    {
        win.push(MyCoursesScreen::getScreen(card));
        QWidget* top = win.w.navigator()->currentPage();
        m_page = top ? top->findChild<MyCoursesScreen*>() : nullptr;
        return m_page;
    }
    // Asked for afresh on each use, because a new answer can replace the grid widget; a pointer
    // kept from before may be dead.
    TopicOrLectureWidget* body() const { return m_page ? m_page->body() : nullptr; }
    QString title() const { return body() ? body()->title() : QString(); }
    // Needs an open page: unlike body() and title(), it has no fallback for a page that is gone.
    const MyCoursesAppState& state() const { return findStore<MyCoursesAppState>(m_page)->state(); }

    // The course requests so far (the upcoming panel's are not the page's).
    std::vector<test::RecordedRequest> courseRequests() const
    {
        std::vector<test::RecordedRequest> out;
        for (const auto& r : win.backend.requests())
            if (r.path != kUpcomingPath)
                out.push_back(r);
        return out;
    }
    // Waits for at least this many, so a surplus request passes here. Tests that mean an exact
    // number compare the size afterwards.
    bool waitForCourseRequests(std::size_t count) const
    {
        return waitUntil([&] { return courseRequests().size() >= count; });
    }

    // Handles the events of the click but does not wait for the reply; a test that needs the
    // answer must wait for it. An unknown name records a failure and the test goes on.
    void tapCourse(const QString& name)
    {
        for (ULVOCard* card : m_page->courseStrip()->cards())
            if (card->card().name == name) {
                QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
                test::settleEvents();
                return;
            }
        ADD_FAILURE() << "no strip card " << name.toStdString();
    }

    // The body shows "No items" and nothing else.
    bool showsNoItems() const
    {
        return body() && body()->emptyText() && body()->emptyText()->text() == "No items" &&
               !body()->grid();
    }

    test::SignedInWindow win;
    // Becomes null by itself when the page is destroyed, which lets a test check that closing the
    // page really deletes it.
    QPointer<MyCoursesScreen> m_page;
};

TEST_F(MyCoursesTest, TheStripShowsTheCatalogueInOrderAndThePageOpensOnItsCard)
{
    ASSERT_TRUE(open());
    const auto cards = m_page->courseStrip()->cards();
    EXPECT_EQ(courseNamesOf(cards),
              (QStringList{"Ulvo sprint course", "Ulvo pioneer programme", "Challenge series",
                           "Level Alpha", "Level Beta", "Summit select", "General discussion",
                           "Physics", "Mathematics", "Chemistry"}));
    EXPECT_EQ(cards.at(7)->card(), physicsCard());
    EXPECT_EQ(cards.at(8)->card(), mathematicsCard());
    EXPECT_EQ(cards.at(9)->card(), chemistryCard());
    // Positions 2 and 5 are the challenge series and Summit select, which share one description.
    EXPECT_EQ(cards.at(2)->card().description, cards.at(5)->card().description);
    for (const ULVOCard* card : cards)
        EXPECT_FALSE(card->card().description.isEmpty()) << card->card().name.toStdString();
    EXPECT_EQ(m_page->courseStrip()->strip()->heading()->title(), QStringLiteral("My Courses"));
    EXPECT_EQ(m_page->courseStrip()->strip()->box()->height(), 230);
    EXPECT_EQ(title(), QStringLiteral("My Courses (Physics)"));
    EXPECT_TRUE(m_page->findChild<ContentWithUpcomingPanel*>()->panel());
}

TEST_F(MyCoursesTest, EachCourseSendsItsOwnRequestOrNone)
{
    win.backend.on("GET", kCoursesSoloPath, CannedReply::json({{"data", Json::array()}}));
    // All lecture routes get an empty list, as this test is about requests and not cards. ALL is
    // the one level that belongs under CRASHCOURSE; comparing it with a std::string compares the
    // text, not the pointers.
    for (const char* level : {"Pioneer_Programme", "Level_Alpha", "Level_Beta", "Summit_Select",
                              "General_Discussion", "ALL"})
        win.backend.on("GET",
                       std::string("/lecture/get-all-lecture/") +
                           (level == std::string("ALL") ? "CRASHCOURSE" : "REGULARCLASS") + "/" +
                           level,
                       lectures({}));
    ASSERT_TRUE(open());
    // The load made by opening the page must have arrived before the first count is taken, or it
    // would pass for the answer to the first tap.
    ASSERT_TRUE(waitForCourseRequests(1));
    struct Case {
        QString course;
        std::string path; // empty: no request
    };
    const std::vector<Case> cases = {
        {"Ulvo sprint course", kSprintPath},
        {"Ulvo pioneer programme", kPioneerPath},
        {"Challenge series", kCoursesSoloPath},
        {"Level Alpha", "/lecture/get-all-lecture/REGULARCLASS/Level_Alpha"},
        {"Level Beta", "/lecture/get-all-lecture/REGULARCLASS/Level_Beta"},
        {"Summit select", "/lecture/get-all-lecture/REGULARCLASS/Summit_Select"},
        {"General discussion", "/lecture/get-all-lecture/REGULARCLASS/General_Discussion"},
        {"Physics", kChaptersPath},
        {"Mathematics", ""},
        {"Chemistry", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course.toStdString());
        const std::size_t before = courseRequests().size();
        tapCourse(c.course);
        EXPECT_EQ(title(), QStringLiteral("My Courses (") + c.course + ")");
        if (c.path.empty()) {
            EXPECT_EQ(body()->body(), TopicOrLectureWidget::Body::ComingSoon);
            // Read right after the tap, without a wait: a course that loads nothing must empty
            // both lists at once.
            EXPECT_TRUE(state().allLectures.empty() && state().allTopicsForSelectedCourse.empty());
            // A course that loads is the marker: a request for this one would have gone first.
            tapCourse("Physics");
            ASSERT_TRUE(waitForCourseRequests(before + 1));
            // The exact count is the real check. The opening and eight loading taps make 9
            // requests before Mathematics, so its marker must give 10; a request from Mathematics
            // itself would make it 11.
            EXPECT_EQ(courseRequests().size(), before + 1);
            EXPECT_EQ(courseRequests().back().path, kChaptersPath);
            continue;
        }
        ASSERT_TRUE(waitForCourseRequests(before + 1));
        const auto request = courseRequests().back();
        EXPECT_EQ(request.path, c.path);
        // The two kinds of route identify themselves differently: chapters post a key in the body
        // and send no Authorization header, while the others are GET requests carrying the user's
        // token.
        if (c.path == kChaptersPath) {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.json.dump(), R"({"secret_key":"k3y"})");
            EXPECT_FALSE(request.hasHeader("Authorization"));
        } else {
            EXPECT_EQ(request.method, "GET");
            EXPECT_EQ(request.header("Authorization"), "Token tok-7");
        }
    }
    // A name in capitals routes like the catalogue's.
    const std::size_t before = courseRequests().size();
    // The handler is called directly because no card in the strip has this name.
    MyCoursesScreen::onPressedMyCourse(m_page, {"8", "SUMMIT SELECT", "In Progress", ""});
    ASSERT_TRUE(waitForCourseRequests(before + 1));
    EXPECT_EQ(courseRequests().back().path, "/lecture/get-all-lecture/REGULARCLASS/Summit_Select");
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(MyCoursesTest, PhysicsShowsItsChaptersCapitalisedWithTheInstructorInGrey)
{
    std::vector<std::string> names = {"eLECTROMAGNETISM", "optics",         "HEAT",
                                      "mechanics",        "modern physics", "waves"};
    // Must be scripted before open(), because opening the page already sends the request.
    win.backend.on("POST", kChaptersPath, chapters(names));
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitUntil([&] { return body()->topicCards().size() == 6; }));
    const auto cards = body()->topicCards();
    EXPECT_EQ(courseNamesOf(cards), (QStringList{"Electromagnetism", "Optics", "Heat", "Mechanics",
                                                 "Modern physics", "Waves"}));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->card().id, QString::number(i + 1));
        EXPECT_EQ(cards[i]->statusLabel()->text(), QStringLiteral("R. Verma"));
        EXPECT_EQ(cards[i]->statusLabel()->textColor(), style::kMutedGrey);
        // Six chapters meet five descriptions, so the card at position 5 must have an empty one.
        EXPECT_EQ(cards[i]->card().description, i < 5 ? chapterDescriptions().at(i) : QString());
    }
    EXPECT_EQ(body()->grid()->columnCount(), 3);
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(MyCoursesTest, LecturesAndSoloClassesBecomeLectureCardsInTheAnswersOrder)
{
    // The records arrive as lecture 2, then lecture 1, and the cards must keep that order instead
    // of sorting by number. The first date falls on the next day in UTC, and the second level is
    // unknown, so its label stays empty.
    win.backend.on("GET", kSprintPath,
                   lectures({lectureRecord(2, "Vectors", "2024-03-07T23:30:00-02:00"),
                             lectureRecord(1, "Units", "2024-03-01", "Unknown")}));
    win.backend.on("GET", kCoursesSoloPath,
                   CannedReply::json({{"data", {soloRecord(42, 3, "Optics")}}}));
    ASSERT_TRUE(open(catalogueCard("Ulvo sprint course")));
    ASSERT_TRUE(waitUntil([&] { return body()->lectureCards().size() == 2; }));
    auto cards = body()->lectureCards();
    EXPECT_EQ(cards[0]->card(),
              LectureCardModel("room-2", "room-2", "Lecture 2", {}, "About Vectors", "Vectors",
                               "08/03/2024", "Level Alpha"));
    EXPECT_EQ(cards[1]->card().name, QStringLiteral("Lecture 1"));
    EXPECT_TRUE(cards[1]->levelLabel()->text().isEmpty());

    tapCourse("Challenge series");
    ASSERT_TRUE(waitUntil([&] {
        // The size is tested before the first element is read, as the wait also looks while the
        // old two cards or no cards are there. The id tells the solo card from a lecture card.
        return body()->lectureCards().size() == 1 &&
               body()->lectureCards()[0]->card().id == QStringLiteral("42");
    }));
    cards = body()->lectureCards();
    EXPECT_EQ(cards[0]->card(),
              LectureCardModel("42", {}, "Lecture 3", {}, "Solo 42", "Optics", {}, {}));
    EXPECT_TRUE(cards[0]->dateLabel()->text().isEmpty());
    // Solo classes fill the lecture list of the store; the chapter list stays empty.
    EXPECT_TRUE(state().allTopicsForSelectedCourse.empty());
}

// The card's date is drawn whole, at the right end of the name's row.
void expectWholeDate(const ULVOLectureCard* card, const QString& date)
{
    const ElidedLabel* label = card->dateLabel();
    EXPECT_EQ(label->text(), date);
    EXPECT_TRUE(label->isVisible());
    // A single displayed line equal to the date means that it was neither wrapped nor shortened
    // with an ellipsis.
    EXPECT_EQ(label->displayedLines(), QStringList{date});
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_EQ(label->font().pixelSize(), 12);
    EXPECT_EQ(label->textColor(), style::kOutlineGrey);
    // geometry() is relative to the parent, so these checks hold as long as both labels sit
    // directly in the card.
    const QRect name = card->nameLabel()->geometry();
    EXPECT_GE(label->x(), name.right());
    EXPECT_LE(std::abs(label->geometry().center().y() - name.center().y()), 2);
    // QRect::right() is the last column inside the label, so the difference is one more than the
    // gap: in a card 300 wide, a label ending at column 283 leaves 16 free columns and gives 17
    // here.
    EXPECT_GE(card->width() - label->geometry().right(), 16);
    EXPECT_LE(card->width() - label->geometry().right(), 18);
}

TEST_F(MyCoursesTest, ALectureCardShowsItsDateInTheListAndInTheDetailsStrip)
{
    // A full timestamp with a fraction and a Z. Day and month both have two digits, which gives
    // the label a long text to fit.
    win.backend.on("GET", kSprintPath,
                   lectures({lectureRecord(1, "Vectors", "2026-12-10T00:00:00.000Z")}));
    ASSERT_TRUE(open(catalogueCard("Ulvo sprint course")));
    ASSERT_TRUE(waitUntil([&] { return body()->lectureCards().size() == 1; }));
    // The cards must be laid out before their geometry is measured.
    test::settleEvents();
    ULVOLectureCard* card = body()->lectureCards().front();
    expectWholeDate(card, QStringLiteral("10/12/2026"));

    // The details page shows the same lecture in a strip of its own, so the date has to fit there
    // as well.
    QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    QWidget* top = win.w.navigator()->currentPage();
    auto* details = top ? top->findChild<LibraryLectureDetailsScreen*>() : nullptr;
    ASSERT_TRUE(details);
    const auto strip = details->lectureStrip()->cards();
    ASSERT_EQ(strip.size(), 1u);
    expectWholeDate(strip.front(), QStringLiteral("10/12/2026"));
}

TEST_F(MyCoursesTest, AnotherSuccessStatusEmptiesTheLectureAndChapterRoutesButNotTheSoloRoute)
{
    win.backend.on("GET", kSprintPath, lectures({lectureRecord(1, "Units")}));
    win.backend.on("GET", kCoursesSoloPath,
                   CannedReply::json({{"data", {soloRecord(42, 3, "Optics")}}}));
    struct Case {
        const char* what;
        QString course;
        std::string method;
        std::string path;
        CannedReply reload;
        bool emptied;
    };
    // The reload succeeds as HTTP but not with the status the route expects. Lectures need 200,
    // and chapters need 201 together with a true status; anything else from them empties the
    // lists. The solo route wants 200 as well, but on a 201 it leaves the lists alone.
    const std::vector<Case> cases = {
        {"lectures with 201", "Ulvo sprint course", "GET", kSprintPath,
         lectures({lectureRecord(1, "Units")}, 201), true},
        {"chapters with 200", "Physics", "POST", kChaptersPath, chapters({"optics"}, 200), true},
        {"chapters with status false", "Physics", "POST", kChaptersPath,
         chapters({"optics"}, 201, false), true},
        {"solo classes with 201", "Challenge series", "GET", kCoursesSoloPath,
         CannedReply::json({{"data", Json::array()}}, 201), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases in a row use Physics, and the first leaves a reply behind that empties the
        // page. The good one is put back so that each case starts with a filled grid.
        win.backend.on("POST", kChaptersPath, chapters({"mechanics", "optics"}));
        ASSERT_TRUE(open(catalogueCard(c.course)));
        ASSERT_TRUE(waitUntil([&] { return body()->grid() != nullptr; }));
        // A copy, to be compared with the state after the reload.
        const MyCoursesAppState loaded = state();

        win.backend.on(c.method, c.path, c.reload);
        const std::size_t before = courseRequests().size();
        // Set up before the tap, so that the reply to the tap cannot go by uncounted.
        test::RepliesRead read;
        tapCourse(c.course); // the same course again
        ASSERT_TRUE(waitForCourseRequests(before + 1));
        if (c.emptied) {
            ASSERT_TRUE(waitUntil([&] { return showsNoItems(); }));
            EXPECT_TRUE(state().allLectures.empty() && state().allTopicsForSelectedCourse.empty());
        } else {
            // Nothing on the page changes in this case, so the sign to wait for is that the reply
            // has been read. Comparing earlier would pass without testing anything.
            ASSERT_TRUE(read.waitFor(c.path, 1));
            EXPECT_EQ(state(), loaded);
            EXPECT_TRUE(body()->grid());
        }
        EXPECT_TRUE(win.toasts().isEmpty());
        // Each case opens its own page, so this one is closed to keep pages from piling up.
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(MyCoursesTest, AFailureKeepsTheListsOfTheSameCourseAndEmptiesThemAfterASwitch)
{
    win.backend.on("GET", kSprintPath, lectures({lectureRecord(1, "Units")}));
    ASSERT_TRUE(open(catalogueCard("Ulvo sprint course")));
    ASSERT_TRUE(waitUntil([&] { return body()->lectureCards().size() == 1; }));

    // A failed reload of the same course keeps its cards.
    win.backend.on("GET", kSprintPath, CannedReply::json({{"error", "down"}}, 500));
    std::size_t before = courseRequests().size();
    {
        // The cards are expected to stay, which gives no visible change to wait for; the reading
        // of the error reply takes that place.
        test::RepliesRead read;
        tapCourse("Ulvo sprint course");
        ASSERT_TRUE(read.waitFor(kSprintPath, 1));
    }
    EXPECT_EQ(courseRequests().size(), before + 1);
    EXPECT_EQ(body()->lectureCards().size(), 1u);

    struct Case {
        const char* what;
        QString course;
        std::string method;
        std::string path;
        CannedReply reply;
    };
    // Four ways for a load to fail: an error status, a good record next to one with an unreadable
    // date, a text where the chapter list should be, and a status the solo route does not take.
    // One bad record costs the whole list, so "Units" must not appear either.
    const std::vector<Case> cases = {
        {"an error status", "Ulvo pioneer programme", "GET", kPioneerPath,
         CannedReply::json({{"error", "down"}}, 500)},
        {"one bad date", "Level Alpha", "GET", "/lecture/get-all-lecture/REGULARCLASS/Level_Alpha",
         lectures({lectureRecord(1, "Units"), lectureRecord(2, "Vectors", "yesterday")})},
        {"an unreadable chapter list", "Physics", "POST", kChaptersPath,
         CannedReply::json({{"status", true}, {"result", "none"}}, 201)},
        {"the solo route's other status", "Challenge series", "GET", kCoursesSoloPath,
         CannedReply::json({{"data", Json::array()}}, 201)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back on the sprint course with its card, then a switch that fails.
        tapCourse("Ulvo sprint course");
        // In the first round the path still answers with the 500 from above, so the good reply is
        // put back and the course is tapped once more.
        win.backend.on("GET", kSprintPath, lectures({lectureRecord(1, "Units")}));
        tapCourse("Ulvo sprint course");
        ASSERT_TRUE(waitUntil([&] { return body()->lectureCards().size() == 1; }));
        win.backend.on(c.method, c.path, c.reply);
        before = courseRequests().size();
        tapCourse(c.course);
        ASSERT_TRUE(waitForCourseRequests(before + 1));
        // The sprint course's card may not remain under another course's title. The same failure
        // without a switch kept it, so the change of course is what empties the list.
        ASSERT_TRUE(waitUntil([&] { return showsNoItems(); }));
        // The title follows the tapped course even when its load fails.
        EXPECT_EQ(title(), QStringLiteral("My Courses (") + c.course + ")");
    }
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(MyCoursesTest, OnlyTheNewestCourseLoadLands)
{
    // The first request is parked while a later one is answered, so the replies come back in the
    // opposite order to the requests.
    auto held = win.backend.hold("GET", kSprintPath);
    win.backend.on("GET", kPioneerPath, lectures({lectureRecord(7, "Ratios")}));
    ASSERT_TRUE(open(catalogueCard("Ulvo sprint course")));
    ASSERT_TRUE(held->waitForArrivals(1));
    tapCourse("Ulvo pioneer programme");
    ASSERT_TRUE(waitUntil([&] { return body()->lectureCards().size() == 1; }));

    test::RepliesRead read;
    held->release(0, lectures({lectureRecord(1, "Units"), lectureRecord(2, "Vectors")}));
    // The late reply must have been read before the cards are checked; otherwise the check could
    // pass because the reply was still on its way.
    ASSERT_TRUE(read.waitFor(kSprintPath, 1));
    EXPECT_EQ(courseNamesOf(body()->lectureCards()), QStringList{"Lecture 7"});
    EXPECT_EQ(title(), QStringLiteral("My Courses (Ulvo pioneer programme)"));

    // A load still running when the page closes changes nothing either.
    auto again = win.backend.hold("GET", kPioneerPath);
    tapCourse("Ulvo pioneer programme");
    // The request must be in flight before the page is closed, or there would be no late answer to
    // test.
    ASSERT_TRUE(again->waitForArrivals(1));
    win.w.navigator()->pop();
    test::settleEvents();
    // Closing the route destroyed the page, so the answer released next has no page left to
    // update.
    EXPECT_TRUE(m_page.isNull());
    again->release(0, lectures({lectureRecord(8, "Rates")}));
    ASSERT_TRUE(again->waitForAnswers(1));
    test::settleEvents();
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(MyCoursesTest, AStripTapKeepsThePageAndItsStoreAndAnEqualStateKeepsTheGrid)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitUntil([&] { return body()->topicCards().size() == 2; }));
    // Kept to compare identity later: the same store must be found after the taps, not an equal
    // new one.
    const auto store = findStore<MyCoursesAppState>(m_page);
    const std::size_t routes = win.routes().size();

    // The same answer again: the grid and its search stay.
    QPointer<TopicOrLectureWidget> grid = body();
    // "opt" leaves one of the two chapters, so both the text and the shortened grid would reveal a
    // rebuilt widget.
    QTest::keyClicks(grid->searchField(), "opt");
    test::settleEvents();
    ASSERT_EQ(courseNamesOf(grid->topicCards()), QStringList{"Optics"});
    std::size_t before = courseRequests().size();
    {
        test::RepliesRead read;
        tapCourse("Physics");
        ASSERT_TRUE(read.waitFor(kChaptersPath, 1));
    }
    EXPECT_EQ(courseRequests().size(), before + 1);
    // An equal state counts as no change, so the same widget must still be there, with the typed
    // text in it.
    EXPECT_EQ(body(), grid.data());
    EXPECT_EQ(grid->searchField()->text(), QStringLiteral("opt"));

    // A new answer gives a new grid with an empty search.
    win.backend.on("POST", kChaptersPath, chapters({"mechanics", "optics", "heat"}));
    before = courseRequests().size();
    tapCourse("Physics");
    ASSERT_TRUE(waitUntil([&] { return body() && body()->topicCards().size() == 3; }));
    // The old grid widget was destroyed, not just refilled, so its search text went with it.
    EXPECT_TRUE(grid.isNull());
    EXPECT_TRUE(body()->searchField()->text().isEmpty());

    tapCourse("Mathematics");
    // Taps in the strip change the page in place and push no route.
    EXPECT_EQ(win.routes().size(), routes);
    EXPECT_EQ(findStore<MyCoursesAppState>(m_page), store);
    EXPECT_EQ(store->state().selectedItem, mathematicsCard());
    EXPECT_EQ(body()->comingSoon()->picture(), QStringLiteral(":/images/mathematics.png"));
}

TEST_F(MyCoursesTest, CrossingSixHundredTogglesThePanelAndLoadsOncePerCrossing)
{
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitForCourseRequests(1));
    auto* row = m_page->findChild<ContentWithUpcomingPanel*>();
    ASSERT_TRUE(row->panel());
    struct Step {
        int width;
        bool panel;
        std::size_t loads;
    };
    // Each crossing's load is the marker for the steps before it, which load nothing; the last
    // step crosses again for the one before it.
    std::size_t loads = 1;
    // The totals include the opening load. 1200 stays on the wide side and keeps 1, 600 crosses
    // and makes 2, 500 adds none, 601 crosses back for 3, 900 adds none and the last step makes 4.
    // The pair 600 and 601 fixes the limit: the panel shows above 600, not at it.
    for (const Step& s : {Step{1200, true, 1}, Step{600, false, 2}, Step{500, false, 2},
                          Step{601, true, 3}, Step{900, true, 3}, Step{500, false, 4}}) {
        SCOPED_TRACE(s.width);
        test::RepliesRead read;
        win.w.resize(s.width);
        // A step that stays on its side has no reply to wait for, so the wait belongs to the
        // crossings.
        if (s.loads != loads) {
            ASSERT_TRUE(read.waitFor(kChaptersPath, 1));
        }
        loads = s.loads;
        EXPECT_EQ(courseRequests().size(), s.loads);
        EXPECT_EQ(row->panel() != nullptr, s.panel);
    }
    EXPECT_EQ(courseRequests().back().path, kChaptersPath);
}

// ---- The topic-or-lecture grid -------------------------------------------------------------

LectureCardModel lectureCard(const QString& name, const QString& topic)
{
    // The name doubles as the id, and the date and level are the same for all cards, so name and
    // topic are what a search can tell apart.
    return LectureCardModel(name, "room-" + name, name, {}, "About " + name, topic, "01/02/2024",
                            "ALL");
}

class TopicOrLectureTest : public ::testing::Test {
protected:
    // Each call pushes another page; earlier ones stay beneath it unless the test pops them.
    TopicOrLectureWidget* show(const QString& title, std::vector<LectureCardModel> lectures,
                               std::vector<ULVOCardModel> topics)
    {
        auto* grid = new TopicOrLectureWidget(title, std::move(lectures), std::move(topics));
        win.push(grid);
        return grid;
    }
    void search(TopicOrLectureWidget* grid, const QString& text)
    {
        // Selecting everything makes the typed text replace the old query. An empty query needs
        // the Backspace, because typing an empty string sends no key and would leave the old text
        // in place.
        grid->searchField()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(grid->searchField(), Qt::Key_Backspace);
        else
            QTest::keyClicks(grid->searchField(), text);
        test::settleEvents();
    }
    // Gives the page inside the frame on top, or null when the top route has no such frame.
    QWidget* topPage() const
    {
        auto* frame = qobject_cast<MainScaffold*>(win.w.navigator()->topContent());
        return frame ? frame->page() : nullptr;
    }

    // Chosen so that "lecture 1" matches in three ways: Lecture 1 by its whole name, Lecture 10 by
    // the start of its name, and Lecture 2 through its topic. Lecture 3 is the one left out.
    const std::vector<LectureCardModel> m_lectures = {
        lectureCard("Lecture 1", "Units"), lectureCard("Lecture 2", "Lecture 1 recap"),
        lectureCard("Lecture 10", "Vectors"), lectureCard("Lecture 3", "Optics")};
    const std::vector<ULVOCardModel> m_topics = {{"1", "Mechanics", "R. Verma", ""},
                                                 {"2", "Optics", "R. Verma", ""},
                                                 {"3", "Modern optics", "R. Verma", ""}};
    test::SignedInWindow win;
};

TEST_F(TopicOrLectureTest, TheTitleAloneChoosesTheBodyLetterCaseIncluded)
{
    using Body = TopicOrLectureWidget::Body;
    struct Case {
        QString title;
        Body body;
        QString picture;
    };
    // Every case gets the same two filled lists, so nothing but the title can make the difference.
    // Mathematics wins over Chemistry and Physics when a title holds them all. The words are
    // case-sensitive here, unlike in the course routing: with a small p or m the title falls
    // through to the lecture grid.
    const std::vector<Case> cases = {
        {"My Courses (Mathematics)", Body::ComingSoon, ":/images/mathematics.png"},
        {"My Courses (Chemistry)", Body::ComingSoon, ":/images/science.png"},
        {"Physics, Chemistry and Mathematics", Body::ComingSoon, ":/images/mathematics.png"},
        {"My Courses (Physics)", Body::Topics, ""},
        {"Topic (Physics of waves)", Body::Topics, ""},
        {"Topic (physics of waves)", Body::Lectures, ""},
        {"My Courses (mathematics)", Body::Lectures, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        TopicOrLectureWidget* grid = show(c.title, m_lectures, m_topics);
        EXPECT_EQ(grid->body(), c.body);
        EXPECT_EQ(grid->header()->heading()->title(), c.title);
        switch (c.body) {
        case Body::ComingSoon:
            ASSERT_TRUE(grid->comingSoon());
            EXPECT_EQ(grid->comingSoon()->picture(), c.picture);
            // Also proves that the picture can be loaded from the resources, as a wrong path gives
            // a null pixmap.
            EXPECT_FALSE(QPixmap(c.picture).isNull());
            EXPECT_EQ(grid->comingSoon()->text()->text(), QStringLiteral("Coming Soon"));
            EXPECT_FALSE(grid->grid());
            // Typing in the search field must not replace the notice with a grid, even though the
            // lectures passed in would match.
            search(grid, "lecture");
            EXPECT_TRUE(grid->comingSoon()->isVisible());
            break;
        case Body::Topics:
            EXPECT_EQ(grid->topicCards().size(), 3u);
            break;
        case Body::Lectures:
            EXPECT_EQ(grid->lectureCards().size(), 4u);
            break;
        }
        win.w.navigator()->pop();
        test::settleEvents();
    }
    // An empty list shows "No items" in either grid.
    for (const QString& title : {QStringLiteral("Topic (Physics)"), QStringLiteral("Topic (x)")}) {
        TopicOrLectureWidget* grid = show(title, {}, {});
        ASSERT_TRUE(grid->emptyText());
        EXPECT_EQ(grid->emptyText()->text(), QStringLiteral("No items"));
        EXPECT_FALSE(grid->grid());
    }
}

TEST_F(TopicOrLectureTest, TheSearchMatchesNameOrTopicInAnyCaseFromTheWholeListEachTime)
{
    TopicOrLectureWidget* grid = show("My Courses (Ulvo sprint course)", m_lectures, m_topics);
    // The queries run one after another in the same grid. "OPTICS" follows a query that had left
    // just Lecture 10, so a search within the last result would find nothing; the empty query must
    // bring back all four in their first order.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"lecture 1", {"Lecture 1", "Lecture 2", "Lecture 10"}},
        {"lecture 10", {"Lecture 10"}},
        {"OPTICS", {"Lecture 3"}},
        {"nothing", {}},
        {"", {"Lecture 1", "Lecture 2", "Lecture 10", "Lecture 3"}},
    };
    for (const auto& [query, names] : cases) {
        SCOPED_TRACE(query.toStdString());
        search(grid, query);
        EXPECT_EQ(courseNamesOf(grid->lectureCards()), names);
        // The widgets and the state behind them are checked separately, so a grid that lags behind
        // its state is noticed.
        EXPECT_EQ(courseNamesOf(grid->state().filteredLectureForSelectedCourse), names);
        EXPECT_EQ(grid->state().query, query);
        EXPECT_EQ(grid->emptyText() != nullptr, names.isEmpty());
    }
    // Deleting characters widens the result again.
    search(grid, "lecture 10");
    // Removes the last 0, which turns "lecture 10" into "lecture 1" and brings back the two other
    // matches.
    QTest::keyClick(grid->searchField(), Qt::Key_Backspace);
    test::settleEvents();
    EXPECT_EQ(courseNamesOf(grid->lectureCards()),
              (QStringList{"Lecture 1", "Lecture 2", "Lecture 10"}));

    // A topic grid searches the topic names only.
    TopicOrLectureWidget* topics = show("My Courses (Physics)", m_lectures, m_topics);
    search(topics, "OPT");
    EXPECT_EQ(courseNamesOf(topics->topicCards()), (QStringList{"Optics", "Modern optics"}));
    // The lectures given to a topic grid are not touched by its search, so all four remain.
    EXPECT_EQ(topics->state().filteredLectureForSelectedCourse.size(), 4u);
}

TEST_F(TopicOrLectureTest, ATapPassesWhatTheSearchShowsToThePageItOpens)
{
    TopicOrLectureWidget* grid = show("My Courses (Level Alpha)", m_lectures, m_topics);
    search(grid, "lecture 1");
    // Position 2 in the filtered grid is Lecture 10. The details page must receive the three
    // matches as its list, without Lecture 3.
    QTest::mouseClick(grid->lectureCards().at(2)->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    auto* details = topPage()->findChild<LibraryLectureDetailsScreen*>();
    ASSERT_TRUE(details);
    const auto& lecture = findStore<LectureDetailAppState>(details)->state();
    EXPECT_EQ(lecture.selectedItem.name, QStringLiteral("Lecture 10"));
    EXPECT_EQ(courseNamesOf(lecture.allLectureDetailsCardModel),
              (QStringList{"Lecture 1", "Lecture 2", "Lecture 10"}));
    win.w.navigator()->pop();
    test::settleEvents();

    TopicOrLectureWidget* topics = show("My Courses (Physics)", m_lectures, m_topics);
    search(topics, "optics");
    // Position 0 after the search is Optics, while the full list starts with Mechanics; an index
    // applied to the unfiltered list would open the wrong chapter.
    QTest::mouseClick(topics->topicCards().at(0)->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    auto* chapter = topPage() ? topPage()->findChild<ChapterDetailScreen*>() : nullptr;
    ASSERT_TRUE(chapter);
    const ChapterDetailAppState& opened = findStore<ChapterDetailAppState>(chapter)->state();
    EXPECT_EQ(opened.selectedchapter, m_topics[1]);
    EXPECT_EQ(courseNamesOf(opened.allChapter), (QStringList{"Optics", "Modern optics"}));
}

TEST_F(TopicOrLectureTest, AChallengeTitleInAnyCaseOpensTheSoloClassPageFromACourse)
{
    // The capitals matter: the challenge word is matched in any letter case, while the choice of
    // the grid's body is not. The grid shows lecture cards as for other courses, but a tap leads
    // to the solo class page.
    TopicOrLectureWidget* grid = show("My Courses (CHALLENGE series)", m_lectures, {});
    search(grid, "optics");
    QTest::mouseClick(grid->lectureCards().at(0)->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    auto* solo = topPage()->findChild<SoloClassDetailsScreen*>(); // inside its store
    ASSERT_TRUE(solo);
    EXPECT_EQ(solo->card().name, QStringLiteral("Lecture 3"));
    // The page is told that it was opened from a course and not from the library.
    EXPECT_FALSE(solo->fromLibrary());
    // As with lectures, the page gets the filtered list: one card out of the four.
    EXPECT_EQ(courseNamesOf(solo->lectures()), QStringList{"Lecture 3"});
}

} // namespace
} // namespace ulvo

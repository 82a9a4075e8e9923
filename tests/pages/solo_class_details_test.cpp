/*
 * Opens the solo class details page in a signed-in window against a fake backend and checks its
 * two parts: the detail panel, filled from a per-class reply, and the strip of lecture cards,
 * taken from the list handed to the page. Each test registers a reply for a class path first, then
 * opens the page and waits for the panel to fill before reading it. The tests cover good, empty
 * and failed loads, the download icon by user type, and stacked pages. Reloads are provoked by
 * narrowing the window and counted from the backend's record of requests.
 */
#include "app/main_scaffold.h"
#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/student/library/solo_class_details_screen.h"
#include "pages/student/library/widget/solo_all_lecture_widget.h"
#include "pages/student/library/widget/solo_detail_widget.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/card/solo_recording_card.h"
#include "widget/card/ulvo_lecture_card.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using Json = nlohmann::ordered_json;
using test::CannedReply;
using test::settleEvents;
using test::waitUntil;

// Warning and error toasts share this text, so the failure test tells them apart by the kind put
// in front, as in "warning: Some issue, please try again".
const QString kDetailsIssue = QStringLiteral("Some issue, please try again");

// An empty id gives the bare prefix, which a test below uses to pick out detail requests for any
// class.
std::string detailPath(const std::string& id)
{
    return "/solo-lecture/get-details-data-for-class/" + id;
}

// The values are matched to the model's fields by position, so their order must follow its
// declaration. For 12 and "Optics" they include "12", "Lecture 12", "About Optics" and "Optics".
LectureCardModel soloCard(int id, const QString& topic)
{
    return {QString::number(id),
            QString(),
            QStringLiteral("Lecture %1").arg(id),
            QString(),
            QStringLiteral("About ") + topic,
            topic,
            QString(),
            QString()};
}

const std::vector<LectureCardModel> kList = {soloCard(12, "Optics"), soloCard(13, "Waves")};

// Builds the data part of a reply. The id and lectureNo stay 12 even when the reply is served for
// class 13, so tests tell classes apart by topic. Without content, both lists are present but
// empty, not missing.
Json soloClass(const char* topic, const char* agenda, bool withContent = true)
{
    Json files = Json::array();
    Json recordings = Json::array();
    if (withContent) {
        files = {{{"id", 31}, {"key", "solo/ray-diagrams.pdf"}},
                 {{"id", 32}, {"key", "solo/lenses.pdf"}}};
        recordings = {{{"tpStreamId", "tp-a"}, {"soloClassRoomId", 12}},
                      {{"tpStreamId", "tp-b"}, {"soloClassRoomId", 12}}};
    }
    return {{"soloClassroomDetails",
             {{"id", 12},
              {"lectureNo", 12},
              {"mentorName", "Ms. Sen"},
              {"topic", topic},
              {"agenda", agenda},
              {"description", "Mirrors and lenses"}}},
            {"soloClassRoomFile", files},
            {"soloClassRoomRecordings", recordings}};
}

class SoloClassDetails : public ::testing::Test {
protected:
    // The default of 0 lets TEST_F create the fixture without arguments; the derived fixture
    // passes 1 to sign in as a teacher.
    explicit SoloClassDetails(std::int64_t userType = 0)
        : win(1000, test::signedInUser(userType))
    {
    }

    // The pushed page is a frame around the screen, so the screen is looked up among its children.
    // The pointer is good until that page is popped.
    SoloClassDetailsScreen* open(const LectureCardModel& card, bool fromLibrary,
                                 std::vector<LectureCardModel> list = kList)
    {
        QWidget* page = win.push(SoloClassDetailsScreen::getScreen(card, fromLibrary, list));
        return page->findChild<SoloClassDetailsScreen*>();
    }

    // Finds the screen through the frame that is on top now, and gives null if the top content is
    // not such a frame.
    SoloClassDetailsScreen* topScreen() const
    {
        auto* frame = qobject_cast<MainScaffold*>(win.w.navigator()->topContent());
        return frame ? frame->page()->findChild<SoloClassDetailsScreen*>() : nullptr;
    }

    // The panel once a reply has filled it (a panel whose heading names a topic).
    static bool filled(const SoloClassDetailsScreen* screen)
    {
        // An empty topic leaves two spaces between the brackets, and that exact title counts as
        // unfilled. Once a panel is filled this stays true through a failed reload, so it cannot
        // mark the end of a second load.
        return screen->detailPanel() &&
               screen->detailPanel()->heading()->title() != QStringLiteral("Details : (  )");
    }

    std::size_t detailRequests() const
    {
        std::size_t n = 0;
        // rfind with position 0 matches at the start or not at all, so this is a prefix test. Its
        // bool adds 1 or 0 to the count.
        for (const auto& r : win.backend.requests())
            n += r.rawPath.rfind("/solo-lecture/get-details-data-for-class/", 0) == 0;
        return n;
    }

    test::SignedInWindow win;
};

TEST_F(SoloClassDetails, AnAnswerWith200FillsThePanelEvenWithStatusFalse)
{
    // The status must be a flag, but its value does not decide the outcome: both rounds expect a
    // filled panel and no toast.
    for (const bool status : {true, false}) {
        SCOPED_TRACE(status);
        win.backend.on("GET", detailPath("12"),
                       CannedReply::json({{"status", status},
                                          {"data", soloClass("Optics", "Rays\r\nMirrors\r\nLenses"
                                                                       "\r\nPrisms\r\nFibres")}}));
        SoloClassDetailsScreen* screen = open(kList[0], true);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(waitUntil([&] { return filled(screen); }));
        EXPECT_EQ(win.backend.lastRequest().header("Authorization"), "Token tok-7");

        SoloDetailWidget* panel = screen->detailPanel();
        EXPECT_EQ(panel->heading()->title(), "Details : ( Optics )");
        EXPECT_EQ(panel->descriptionLabel()->text(), "Mirrors and lenses");
        // Plain text format keeps any markup in a server's description from being rendered.
        EXPECT_EQ(panel->descriptionLabel()->textFormat(), Qt::PlainText);
        // The reply has five agenda lines parted by CRLF and the panel shows the first four, so
        // "Fibres" is left out and no carriage return remains in the others.
        EXPECT_EQ(panel->agenda()->shownLines(),
                  (QStringList{"Rays", "Mirrors", "Lenses", "Prisms"}));
        EXPECT_EQ(panel->recordings()->tileCount(), 2);
        EXPECT_EQ(panel->files()->chipCount(), 2);
        EXPECT_EQ(panel->files()->docType(), "solo");
        EXPECT_EQ(panel->files()->columnCount(), 4);
        EXPECT_FALSE(panel->files()->panelViewer());
        EXPECT_TRUE(win.toasts().isEmpty());
        // Popping the page makes the next round start from a new, unfilled one; otherwise the wait
        // could be met by the old panel.
        win.w.navigator()->popPage();
        settleEvents();
    }
}

TEST_F(SoloClassDetails, AnEmptyClassShowsTheEmptyTextsOfItsParts)
{
    // The topic is still set although the agenda and lists are empty, because the wait below
    // recognises a filled panel by its topic.
    win.backend.on("GET", detailPath("12"),
                   CannedReply::json({{"status", true}, {"data", soloClass("Optics", "", false)}}));
    SoloClassDetailsScreen* screen = open(kList[0], true);
    ASSERT_TRUE(waitUntil([&] { return filled(screen); }));
    SoloDetailWidget* panel = screen->detailPanel();
    EXPECT_TRUE(panel->agenda()->showsNoData());
    ASSERT_TRUE(panel->recordings()->emptyText());
    EXPECT_EQ(panel->recordings()->emptyText()->text(), "No data available for this topic.");
    ASSERT_TRUE(panel->files()->emptyText());
    EXPECT_EQ(panel->files()->emptyText()->text(), "No files or notes for this topic.");
}

TEST_F(SoloClassDetails, AFailedLoadToastsAndKeepsThePanelAsItWas)
{
    struct Case {
        const char* what;
        CannedReply reply;
        const char* toast;
    };
    const Json good = {{"status", true}, {"data", soloClass("Optics", "Rays")}};
    // A 201 gives a warning even though its body is a good one. The others give an error, whether
    // the body has the wrong shape or the server answers 500.
    const Case cases[] = {
        {"201", CannedReply::json(good, 201), "warning"},
        {"null data", CannedReply::json({{"status", true}, {"data", nullptr}}), "error"},
        {"data not an object", CannedReply::json({{"status", true}, {"data", "none"}}), "error"},
        {"no status", CannedReply::json({{"data", soloClass("Optics", "Rays")}}), "error"},
        {"status not a flag", CannedReply::json({{"status", "yes"}, {"data", soloClass("O", "")}}),
         "error"},
        {"server error", CannedReply::json({{"error", "down"}}, 500), "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // First load on a fresh page: the empty record stays.
        win.backend.on("GET", detailPath("13"), c.reply);
        SoloClassDetailsScreen* fresh = open(kList[1], false);
        const QString expected =
            QString::fromLatin1(c.toast) + QStringLiteral(": ") + kDetailsIssue;
        ASSERT_TRUE(waitUntil([&] { return win.toastsWithKind().contains(expected); }));
        // The empty brackets show that nothing from the refused reply reached the panel, not even
        // in the cases whose body names a topic.
        EXPECT_EQ(fresh->detailPanel()->heading()->title(), "Details : (  )");
        EXPECT_TRUE(fresh->detailPanel()->agenda()->showsNoData());
        win.w.navigator()->popPage();
        settleEvents();
    }

    // A later failed load (the arrangement switched) keeps what the panel showed.
    win.backend.on("GET", detailPath("12"), CannedReply::json(good));
    SoloClassDetailsScreen* screen = open(kList[0], true);
    ASSERT_TRUE(waitUntil([&] { return filled(screen); }));
    SoloDetailWidget* shown = screen->detailPanel();
    // The route now answers 201 with the same good body, so the next load of this class is refused
    // while the panel already shows "Optics".
    win.backend.on("GET", detailPath("12"), CannedReply::json(good, 201));
    const std::size_t before = detailRequests();
    // The reply watcher is made before the resize that causes the request. A wait on the heading
    // would not do here, since the title is meant to stay the same.
    test::RepliesRead read;
    // Going from 1000 to 500 switches the arrangement and makes the page load once more.
    win.w.resize(500);
    ASSERT_TRUE(read.waitFor(detailPath("12"), 1));
    EXPECT_EQ(detailRequests(), before + 1);
    // Comparing pointers shows that the same panel widget survived the switch, not a new one
    // filled with equal text.
    EXPECT_EQ(screen->detailPanel(), shown);
    EXPECT_EQ(shown->heading()->title(), "Details : ( Optics )");
}

class TeacherSoloClassDetails : public SoloClassDetails {
protected:
    TeacherSoloClassDetails()
        : SoloClassDetails(1)
    {
    }
};

TEST_F(SoloClassDetails, FilesHaveNoDownloadIconForAStudent)
{
    win.backend.on("GET", detailPath("12"),
                   CannedReply::json({{"status", true}, {"data", soloClass("Optics", "")}}));
    SoloClassDetailsScreen* screen = open(kList[0], true);
    ASSERT_TRUE(waitUntil([&] { return filled(screen); }));
    EXPECT_FALSE(screen->detailPanel()->files()->download());
    // The flag and the chip are checked separately: the flag is what the file box was told, the
    // missing button is what the student sees.
    EXPECT_EQ(screen->detailPanel()->files()->chip(0)->downloadButton(), nullptr);
}

TEST_F(TeacherSoloClassDetails, FilesHaveTheDownloadIconForATeacher)
{
    win.backend.on("GET", detailPath("12"),
                   CannedReply::json({{"status", true}, {"data", soloClass("Optics", "")}}));
    SoloClassDetailsScreen* screen = open(kList[0], true);
    ASSERT_TRUE(waitUntil([&] { return filled(screen); }));
    EXPECT_TRUE(screen->detailPanel()->files()->download());
    // The loop relies on the two files that soloClass supplies by default; with an empty list it
    // would check nothing.
    for (int i = 0; i < screen->detailPanel()->files()->chipCount(); ++i)
        EXPECT_NE(screen->detailPanel()->files()->chip(i)->downloadButton(), nullptr);
}

TEST_F(SoloClassDetails, TheStripNamesTheTopicFromTheLibraryAndAllFromACourse)
{
    win.backend.on("GET", detailPath("12"),
                   CannedReply::json({{"status", true}, {"data", soloClass("Optics", "")}}));
    struct Case {
        bool fromLibrary;
        const char* heading;
    };
    for (const Case& c :
         {Case{true, "Solo Recording (Optics)"}, Case{false, "Solo Recording (all)"}}) {
        SCOPED_TRACE(c.heading);
        // The strip is read without waiting for the details reply. Its heading follows the flag:
        // the card's topic, "Optics", from the library, and "all" from a course.
        SoloClassDetailsScreen* screen = open(kList[0], c.fromLibrary);
        ASSERT_TRUE(screen && screen->strip());
        EXPECT_EQ(screen->strip()->heading()->title(), c.heading);
        EXPECT_EQ(screen->strip()->box()->height(), SoloAlllectureWidget::kBoxHeight);
        // The empty text exists even when there are cards, so its visibility is what the test
        // compares, here and for the empty list below.
        EXPECT_FALSE(screen->strip()->emptyText()->isVisible());
        ASSERT_EQ(screen->strip()->lectureCards().size(), 2);
        EXPECT_EQ(screen->strip()->lectureCards()[1]->card(), kList[1]);
        win.w.navigator()->popPage();
        settleEvents();
    }
    // An explicit empty list replaces the default of two classes. The heading flag has no part in
    // this check.
    SoloClassDetailsScreen* empty = open(kList[0], true, {});
    EXPECT_TRUE(empty->strip()->emptyText()->isVisible());
    EXPECT_EQ(empty->strip()->emptyText()->text(), "No items");
}

TEST_F(SoloClassDetails, AStripTapStacksAFramedPageAndPoppingReturnsTheEarlierOneUnchanged)
{
    win.backend.on("GET", detailPath("12"),
                   CannedReply::json({{"status", true}, {"data", soloClass("Optics", "")}}));
    win.backend.on("GET", detailPath("13"),
                   CannedReply::json({{"status", true}, {"data", soloClass("Waves", "")}}));
    SoloClassDetailsScreen* first = open(kList[0], false);
    ASSERT_TRUE(waitUntil([&] { return filled(first); }));
    SoloDetailWidget* firstPanel = first->detailPanel();
    // Counted after the first page is open, so one more route means the tapped page was put on top
    // and did not replace it.
    const std::size_t routes = win.routes().size();

    QTest::mouseClick(first->strip()->lectureCards()[1]->viewDetailsButton(), Qt::LeftButton);
    settleEvents();
    ASSERT_EQ(win.routes().size(), routes + 1);
    SoloClassDetailsScreen* second = topScreen();
    ASSERT_TRUE(second);
    ASSERT_NE(second, first);
    ASSERT_TRUE(waitUntil([&] { return filled(second); }));
    // The new page asks for its own class; its other loads may reach the server in any order.
    std::vector<std::string> details;
    for (const auto& request : win.backend.requests())
        if (request.rawPath.rfind(detailPath(""), 0) == 0)
            details.push_back(request.rawPath);
    // The exact list, in order, shows one load for each page: opening the second did not make the
    // first load again.
    EXPECT_EQ(details, (std::vector<std::string>{detailPath("12"), detailPath("13")}));
    // The first page was opened with the flag false, yet a page reached from the strip has it
    // true, which is why its heading names a topic and not "all".
    EXPECT_TRUE(second->fromLibrary());
    // The strip now names the tapped class's topic and still lists the same classes.
    EXPECT_EQ(second->strip()->heading()->title(), "Solo Recording (Waves)");
    ASSERT_EQ(second->strip()->lectureCards().size(), 2);
    EXPECT_EQ(second->strip()->lectureCards()[0]->card(), kList[0]);
    EXPECT_EQ(second->detailPanel()->heading()->title(), "Details : ( Waves )");

    // Taken once the second panel is filled. This counts requests of every kind, so any load
    // caused by the return would show up in the final comparison.
    const std::size_t requests = win.backend.requestCount();
    ASSERT_TRUE(win.w.navigator()->popPage());
    settleEvents();
    EXPECT_EQ(topScreen(), first);
    // The earlier page kept its screen and panel objects while covered, so going back shows them
    // again and builds nothing new.
    EXPECT_EQ(first->detailPanel(), firstPanel);
    EXPECT_EQ(firstPanel->heading()->title(), "Details : ( Optics )");
    EXPECT_EQ(first->strip()->heading()->title(), "Solo Recording (all)");
    // A width switch is the marker: its reload would follow one the return made.
    test::RepliesRead read;
    win.w.resize(500);
    ASSERT_TRUE(read.waitFor(detailPath("12"), 1));
    // The resize accounts for exactly one request. Had the return also loaded the class, the count
    // would be two higher instead of one.
    EXPECT_EQ(win.backend.requestCount(), requests + 1);
}

} // namespace
} // namespace ulvo

/*
 * Tests the chapter page, which has a strip of chapters, a searchable grid of the chosen chapter's
 * topics and a way on to a topic's lectures. Opening the page posts the chapter's id, and the rows
 * that come back turn into the cards the tests read through grid(). A tap in the strip loads
 * another chapter into the same page, so m_page stays in use while the grid's content changes.
 * Replies must be set before the open, tap or resize that sends the request; held replies let a
 * test choose the order in which answers land.
 */
#include "data/hardcoded/topic_descriptions.h"
#include "pages/common/courses/chapterdetail/chapter_detail_screen.h"
#include "pages/common/courses/topiclecture/topic_lecture_screen.h"
#include "pages/common/courses/widget/chapterdetail/chapter_detail_widget.h"
#include "pages/common/courses/widget/chapterdetail/chapter_widget.h"
#include "pages/common/courses/widget/topicorlectureswidget/topic_or_lecture_widget_screen.h"
#include "pages/student/assignment/widget/assignment_subject_topic.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/searchbox/search_box.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <optional>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

// Requests are matched by the whole path, so the closing slash counts.
const std::string kTopicsPath = "/webservices/apis/topics/";

// The ids of these two chapters are what the requests carry as "chapter_id": "4" for Optics and
// "5" for Mechanics.
const ULVOCardModel kOptics{QStringLiteral("4"), QStringLiteral("Optics"),
                            QStringLiteral("In Progress"), QStringLiteral("Light")};
const ULVOCardModel kMechanics{QStringLiteral("5"), QStringLiteral("Mechanics"),
                               QStringLiteral("In Progress"), QStringLiteral("Motion")};
const std::vector<ULVOCardModel> kChapters{kOptics, kMechanics};

CannedReply chapterTopicsReply(const Json& rows, int status = 201, bool ok = true)
{
    return CannedReply::json({{"status", ok}, {"response_message", "done"}, {"result", rows}},
                             status);
}

// Topics 36 and 38 have a built-in description and 20 has none, so one reply covers both kinds of
// card. "x-RAYS" also checks the casing, as it is shown as "X-rays".
const Json kOpticsTopics = Json::array({{{"id", "36"}, {"name", "ALTERNATING CURRENT"}},
                                        {{"id", "20"}, {"name", "ray optics"}},
                                        {{"id", "38"}, {"name", "x-RAYS"}}});
const Json kMechanicsTopics = Json::array({{{"id", "1"}, {"name", "KINEMATICS"}}});

// Keeps the order of the cards, so a comparison with a list of names checks order as well as
// content.
QStringList namesOf(const std::vector<ULVOCardModel>& cards)
{
    QStringList out;
    for (const ULVOCardModel& c : cards)
        out << c.name;
    return out;
}

// The chapter page over the local backend, with the legacy key and instructor name set.
class ChapterDetailTest : public ::testing::Test {
protected:
    ChapterDetailTest()
    {
        BuildSettings settings = BuildSettings::current();
        settings.legacySecretKey = QStringLiteral("legacy-key");
        // Topic rows carry just an id and a name; this name is what their cards show on the status
        // line.
        settings.instructorName = QStringLiteral("R. Verma");
        m_previous = BuildSettings::setCurrent(settings);
    }
    ~ChapterDetailTest() override
    {
        // Takes the page down and lets pending events run while the test's settings are still in
        // force.
        win.w.navigator()->pushAndRemoveUntil(new QWidget);
        test::settleEvents();
        BuildSettings::setCurrent(m_previous);
    }

    ChapterDetailScreen* open(const ULVOCardModel& chapter = kOptics)
    {
        win.push(ChapterDetailScreen::getScreen(chapter, kChapters));
        // getScreen returns the page to push, and the chapter screen is looked up inside it. The
        // result is null if it is not there.
        m_page = win.w.navigator()->currentPage()->findChild<ChapterDetailScreen*>();
        return m_page;
    }
    // Asks the page again on each call, so tests do not hold on to a grid from before a reload.
    ChapterDetailWidget* grid() const { return m_page->topicGrid(); }
    // Reads the models the grid is showing after the search, not the labels on the cards.
    QStringList shownTopics() const { return namesOf(grid()->shown()); }
    std::vector<test::RecordedRequest> topicRequests() const
    {
        std::vector<test::RecordedRequest> out;
        for (const auto& r : win.backend.requests())
            if (r.path == kTopicsPath)
                out.push_back(r);
        return out;
    }
    void tapChapter(int index)
    {
        // at() throws on an index outside the strip instead of reading past its end.
        ULVOCard* card = m_page->chapterStrip()->chapterCards().at(static_cast<std::size_t>(index));
        QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
        test::settleEvents();
    }
    void search(const QString& text)
    {
        SearchBox* box = grid()->searchField();
        box->selectAll();
        // keyClicks with no text would leave the old search in place, so an empty search deletes
        // the selected text by key.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
        test::settleEvents();
    }
    // Opens Optics with its three topics shown.
    void openWithTopics()
    {
        // This reply stays in force for later loads too. A test that taps another chapter and
        // wants other topics must set a new one before the tap.
        win.backend.on("POST", kTopicsPath, chapterTopicsReply(kOpticsTopics));
        ASSERT_TRUE(open());
        ASSERT_TRUE(waitUntil([&] { return grid()->shown().size() == 3; }));
    }

    test::SignedInWindow win;
    QPointer<ChapterDetailScreen> m_page;

private:
    BuildSettings m_previous;
};

TEST_F(ChapterDetailTest, ShowsEveryChapterInTheStripAndTheChaptersTopicsAsCards)
{
    openWithTopics();
    ChapterWidget* strip = m_page->chapterStrip();
    EXPECT_EQ(strip->heading()->title(), QStringLiteral("Physics"));
    ASSERT_EQ(strip->chapterCards().size(), 2u);
    // Compares the whole card, so the id, status and description must survive along with the name.
    EXPECT_EQ(strip->chapterCards()[0]->card(), kOptics);
    EXPECT_EQ(strip->chapterCards()[1]->card(), kMechanics);
    EXPECT_EQ(strip->box()->height(), ChapterWidget::kStripHeight);
    EXPECT_EQ(grid()->heading()->title(), QStringLiteral("Optics"));

    const auto requests = topicRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The window is signed in, yet this request identifies itself by the key in its body and must
    // carry no Authorization header.
    EXPECT_EQ(requests[0].json.dump(), R"({"secret_key":"legacy-key","chapter_id":"4"})");
    EXPECT_FALSE(requests[0].hasHeader("Authorization"));

    const std::vector<ULVOCard*> cards = grid()->topicGrid()->cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->nameLabel()->text(), QStringLiteral("Alternating current"));
    EXPECT_EQ(cards[0]->statusLabel()->text(), QStringLiteral("R. Verma"));
    EXPECT_EQ(cards[0]->statusLabel()->textColor(), style::kMutedGrey);
    EXPECT_EQ(cards[0]->descriptionLabel()->text(), topicDescription(36));
    // Needed next to the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(cards[0]->descriptionLabel()->text().isEmpty());
    EXPECT_EQ(cards[1]->nameLabel()->text(), QStringLiteral("Ray optics"));
    EXPECT_TRUE(cards[1]->descriptionLabel()->text().isEmpty()); // 20 has no description
    EXPECT_EQ(cards[2]->card().id, QStringLiteral("38"));
    EXPECT_EQ(cards[2]->descriptionLabel()->text(), topicDescription(38));
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(ChapterDetailTest, AnyAnswerButAListEmptiesTheGridWithoutAMessage)
{
    // Each reply fails in its own way, yet the page must react alike to all. In the third, one bad
    // id ("one") also discards the good "Kinematics" row before it.
    const struct {
        const char* what;
        CannedReply reply;
    } cases[] = {
        {"status false", chapterTopicsReply(kMechanicsTopics, 201, false)},
        {"HTTP 200", chapterTopicsReply(kMechanicsTopics, 200)},
        {"an id that is not a number",
         chapterTopicsReply(Json::array(
             {{{"id", "1"}, {"name", "Kinematics"}}, {{"id", "one"}, {"name", "Vectors"}}}))},
        {"an error status", CannedReply::json({{"error", "down"}}, 500)},
        {"an answer that does not read", CannedReply{201, "application/json", "[1,", {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fills the grid with three Optics topics first, so that an empty grid afterwards is a
        // real change and not just the starting state.
        openWithTopics();
        win.backend.on("POST", kTopicsPath, c.reply);
        tapChapter(1);
        EXPECT_TRUE(waitUntil([&] { return grid()->shown().empty(); }));
        ASSERT_TRUE(grid()->emptyText());
        EXPECT_EQ(grid()->emptyText()->text(), QStringLiteral("No items"));
        // The heading moves on to the tapped chapter even though its topics could not be shown.
        EXPECT_EQ(grid()->heading()->title(), QStringLiteral("Mechanics"));
        EXPECT_TRUE(win.toasts().isEmpty());
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(ChapterDetailTest, TheSearchNarrowsWidensAndClears)
{
    openWithTopics();
    // "Ray" matches "Ray optics" and "X-rays" whatever the case, while "RAYS" leaves just
    // "X-rays". Backspace turns that into "RAY", and the first match has to come back.
    search(QStringLiteral("Ray"));
    EXPECT_EQ(shownTopics(), QStringList({"Ray optics", "X-rays"}));
    search(QStringLiteral("RAYS"));
    EXPECT_EQ(shownTopics(), QStringList({"X-rays"}));
    QTest::keyClick(grid()->searchField(), Qt::Key_Backspace);
    test::settleEvents();
    EXPECT_EQ(shownTopics(), QStringList({"Ray optics", "X-rays"}));
    search(QStringLiteral("zz"));
    EXPECT_EQ(grid()->emptyText()->text(), QStringLiteral("No items"));
    search(QString());
    EXPECT_EQ(shownTopics(), QStringList({"Alternating current", "Ray optics", "X-rays"}));
}

TEST_F(ChapterDetailTest, AChapterInTheStripReloadsThePageInPlaceAndClearsTheSearch)
{
    openWithTopics();
    // Counted before the tap, to show later that the chapter was loaded without pushing a page.
    const std::size_t routes = win.routes().size();
    search(QStringLiteral("ray"));
    win.backend.on("POST", kTopicsPath, chapterTopicsReply(kMechanicsTopics));
    tapChapter(1);
    ASSERT_TRUE(waitUntil([&] { return shownTopics() == QStringList({"Kinematics"}); }));
    EXPECT_EQ(win.routes().size(), routes);
    EXPECT_EQ(grid()->heading()->title(), QStringLiteral("Mechanics"));
    // Had "ray" stayed in force as the filter, "Kinematics" would be hidden, so the box and the
    // filter must be reset together.
    EXPECT_TRUE(grid()->searchField()->text().isEmpty());
    EXPECT_EQ(topicRequests().back().json.dump(),
              R"({"secret_key":"legacy-key","chapter_id":"5"})");
    // The strip keeps every chapter.
    EXPECT_EQ(m_page->chapterStrip()->chapterCards().size(), 2u);
}

TEST_F(ChapterDetailTest, TheAnswerToAnOlderChapterIsDropped)
{
    auto held = win.backend.hold("POST", kTopicsPath);
    ASSERT_TRUE(open());
    ASSERT_TRUE(held->waitForArrivals(1));
    // The first load is still unanswered here, which leaves two requests open at once: 0 for
    // Optics and 1 for Mechanics.
    tapChapter(1);
    ASSERT_TRUE(held->waitForArrivals(2));
    held->release(1, chapterTopicsReply(kMechanicsTopics));
    ASSERT_TRUE(waitUntil([&] { return shownTopics() == QStringList({"Kinematics"}); }));
    // Created after the newer answer is on screen, so the one reply it waits for is the late one
    // for Optics. Nothing visible should change, which leaves no other sign to wait for.
    test::RepliesRead read;
    held->release(0, chapterTopicsReply(kOpticsTopics));
    ASSERT_TRUE(read.waitFor(kTopicsPath, 1));
    EXPECT_EQ(shownTopics(), QStringList({"Kinematics"}));
    EXPECT_EQ(grid()->heading()->title(), QStringLiteral("Mechanics"));
}

TEST_F(ChapterDetailTest, TheChosenChaptersTopicsLeaveTheStripWhereItWasScrolled)
{
    std::vector<ULVOCardModel> chapters = kChapters;
    // Adds ids 10 to 17, clear of 4 and 5, which makes ten chapters and a strip wider than the
    // page.
    for (int i = 0; i < 8; ++i)
        chapters.push_back({QString::number(10 + i), QStringLiteral("Chapter %1").arg(i),
                            QStringLiteral("In Progress"), QStringLiteral("More physics")});
    // Holding the answer guarantees that the swipe happens before the topics arrive.
    auto held = win.backend.hold("POST", kTopicsPath);
    win.push(ChapterDetailScreen::getScreen(kOptics, chapters));
    m_page = win.w.navigator()->currentPage()->findChild<ChapterDetailScreen*>();
    ASSERT_TRUE(m_page);
    ASSERT_TRUE(held->waitForArrivals(1));

    // The user swipes the strip along while the topics load.
    QScrollArea* strip = m_page->chapterStrip()->list();
    QScrollBar* along = strip->horizontalScrollBar();
    ASSERT_GT(along->maximum(), 0) << "ten chapters should not fit across the page";
    for (int notch = 0; notch < 3; ++notch) {
        const QPointF at = strip->viewport()->rect().center();
        // A negative horizontal angle of 120 is one wheel notch towards the later chapters. The
        // event goes to the viewport, where the scroll area receives its wheel input.
        QWheelEvent wheel(at, strip->viewport()->mapToGlobal(at), QPoint(), QPoint(-120, 0),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(strip->viewport(), &wheel);
    }
    test::settleEvents();
    // How far a notch scrolls depends on the platform and style, so the position is read back
    // instead of being worked out.
    const int scrolled = along->value();
    ASSERT_GT(scrolled, 0);

    held->release(0, chapterTopicsReply(kOpticsTopics));
    ASSERT_TRUE(waitUntil([&] { return grid()->shown().size() == 3; }));
    test::settleEvents();
    // The strip and its scroll bar are looked up again, so the check holds even if the arriving
    // topics caused them to be rebuilt.
    EXPECT_EQ(m_page->chapterStrip()->list()->horizontalScrollBar()->value(), scrolled);
    EXPECT_EQ(m_page->chapterStrip()->chapterCards().size(), chapters.size());
}

TEST_F(ChapterDetailTest, TheWindowTurningNarrowOrWideLoadsAgain)
{
    openWithTopics();
    test::RepliesRead read;
    win.w.resize(800); // still wide
    // Turning narrow is the marker: a load at 800 would have gone out before its own.
    win.w.resize(500);
    ASSERT_TRUE(read.waitFor(kTopicsPath, 1));
    // One request from opening and one from turning narrow. A load at 800 would have made it
    // three.
    EXPECT_EQ(topicRequests().size(), 2u);
    // Crossing back to wide counts as a turn as well and brings the third load.
    win.w.resize(1000);
    ASSERT_TRUE(waitUntil([&] { return topicRequests().size() == 3; }));
    EXPECT_EQ(shownTopics().size(), 3);
}

TEST_F(ChapterDetailTest, AReloadKeepsThePageScrolledWhereItWas)
{
    // Thirty topics make the page tall enough to scroll. The same reply answers for Mechanics, so
    // the page has as much content after the reload as before.
    Json many = Json::array();
    for (int id = 1; id <= 30; ++id)
        many.push_back({{"id", std::to_string(id)}, {"name", "Topic " + std::to_string(id)}});
    win.backend.on("POST", kTopicsPath, chapterTopicsReply(many));
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitUntil([&] { return grid()->shown().size() == 30; }));
    // Found by its object name, so renaming that scroll area breaks this test.
    auto* scroll = m_page->findChild<QScrollArea*>(QStringLiteral("UpcomingContentPage"));
    ASSERT_TRUE(scroll);
    // The range grows once the cards are laid out. Setting 100 before that would be cut down to
    // the old maximum.
    ASSERT_TRUE(waitUntil([&] { return scroll->verticalScrollBar()->maximum() > 1000; }));
    scroll->verticalScrollBar()->setValue(100);
    tapChapter(1);
    // Both chapters return the same thirty topics, so only the heading tells that the new chapter
    // is in place.
    ASSERT_TRUE(
        waitUntil([&] { return grid()->heading()->title() == QStringLiteral("Mechanics"); }));
    test::settleEvents();
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 100);
}

TEST_F(ChapterDetailTest, ATopicOpensItsTopicPageWithTheChaptersTopics)
{
    openWithTopics();
    // The path carries the id of the tapped topic, 20 for "Ray optics", and must be answered
    // before the tap opens the page. An empty list is enough, since only the request is checked.
    win.backend.on("GET", "/lecture/get-lecture-by-topic-name/20/regular",
                   CannedReply::json({{"data", Json::array()}}));
    const std::size_t routes = win.routes().size();
    QTest::mouseClick(grid()->topicGrid()->cards().at(1)->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    ASSERT_EQ(win.routes().size(), routes + 1);
    auto* topicPage = win.w.navigator()->currentPage()->findChild<TopicLectureScreen*>();
    ASSERT_TRUE(topicPage);
    EXPECT_EQ(topicPage->lectureGrid()->title(), QStringLiteral("Topic (Ray optics)"));
    // The new page gets all the chapter's topics in their order, not just the one tapped.
    EXPECT_EQ(namesOf(findStore<TopicLectureAppState>(topicPage)->state().allTopics),
              QStringList({"Alternating current", "Ray optics", "X-rays"}));
    // Keeps a copy of the matching request from inside the wait, so its header can be checked
    // afterwards.
    std::optional<test::RecordedRequest> lectures;
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& r : win.backend.requests())
            if (r.path == "/lecture/get-lecture-by-topic-name/20/regular")
                lectures = r;
        return lectures.has_value();
    }));
    // Unlike the topics request, this one does carry the signed-in user's token.
    EXPECT_EQ(lectures->header("Authorization"), "Token tok-7");
}

} // namespace
} // namespace ulvo

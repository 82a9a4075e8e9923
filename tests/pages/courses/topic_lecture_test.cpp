/*
 * Drives the topic page against a local backend, from the request for a topic's lectures to the
 * cards in the grid. Opening the page asks for the lectures of its topic; a tap on a card in the
 * strip asks for those of the tapped topic and swaps the grid's content without leaving the page.
 * Replies are set up or held before the action that sends the request, and the tests then wait on
 * the grid's state, because answers arrive asynchronously.
 */
#include "pages/common/courses/topiclecture/topic_lecture_screen.h"
#include "pages/common/courses/widget/chapterdetail/chapter_widget.h"
#include "pages/common/courses/widget/topicorlectureswidget/topic_or_lecture_widget_screen.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/card/ulvo_lecture_card.h"
#include "widget/heading/ulvo_heading.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

const ULVOCardModel kKinematics{QStringLiteral("1"), QStringLiteral("Kinematics"),
                                QStringLiteral("R. Verma"), QStringLiteral("Motion")};
const ULVOCardModel kVectors{QStringLiteral("44"), QStringLiteral("Vectors"),
                             QStringLiteral("R. Verma"), QStringLiteral("Arrows")};
const std::vector<ULVOCardModel> kLectureTopics{kKinematics, kVectors};

// The topic's id, not its name, fills the middle: "44" gives
// /lecture/get-lecture-by-topic-name/44/regular.
std::string lecturesPath(const char* topicId)
{
    return std::string("/lecture/get-lecture-by-topic-name/") + topicId + "/regular";
}

Json topicLectureRow(int id, int number, const char* date = "2024-03-05T09:00:00Z")
{
    return {{"id", id},
            {"roomId", "room-" + std::to_string(id)},
            {"scheduledDate", date},
            {"LiveClassRoomDetail",
             {{"lectureNo", number}, {"topicName", "Kinematics"}, {"description", "Graphs"}}}};
}

CannedReply lecturesReply(const Json& lectures, int status = 200)
{
    return CannedReply::json({{"message", "ok"}, {"data", lectures}}, status);
}

QStringList lectureNamesOf(const std::vector<LectureCardModel>& cards)
{
    QStringList out;
    for (const LectureCardModel& c : cards)
        out << c.name;
    return out;
}

// The topic page over the local backend.
class TopicLectureTest : public ::testing::Test {
protected:
    TopicLectureScreen* open(const ULVOCardModel& topic = kKinematics)
    {
        win.push(TopicLectureScreen::getScreen(topic, kLectureTopics));
        // The page sits somewhere below the navigator's current route, so it is looked up there.
        // The result is null if no such page is found, which is why callers assert on open().
        m_page = win.w.navigator()->currentPage()->findChild<TopicLectureScreen*>();
        return m_page;
    }
    TopicOrLectureWidget* lectures() const { return m_page->lectureGrid(); }
    QStringList shownLectures() const
    {
        return lectureNamesOf(lectures()->state().filteredLectureForSelectedCourse);
    }
    std::optional<test::RecordedRequest> lastRequestTo(const std::string& path) const
    {
        // Later matches overwrite earlier ones, so the newest request wins. The result stays empty
        // if the path was not asked for.
        std::optional<test::RecordedRequest> found;
        for (const auto& r : win.backend.requests())
            if (r.path == path)
                found = r;
        return found;
    }
    std::size_t requestsTo(const std::string& path) const
    {
        std::size_t n = 0;
        for (const auto& r : win.backend.requests())
            n += r.path == path ? 1 : 0;
        return n;
    }
    void tapTopic(int index)
    {
        QTest::mouseClick(m_page->topicStrip()
                              ->chapterCards()
                              .at(static_cast<std::size_t>(index))
                              ->viewDetailsButton(),
                          Qt::LeftButton);
        test::settleEvents();
    }
    // The reply is set before opening, since the page sends its request as it opens. The helper
    // returns void because ASSERT_TRUE can only be used in a function without a result.
    void openWithLectures()
    {
        win.backend.on("GET", lecturesPath("1"),
                       lecturesReply(Json::array({topicLectureRow(7, 1), topicLectureRow(9, 10)})));
        ASSERT_TRUE(open());
        ASSERT_TRUE(waitUntil(
            [&] { return lectures()->state().filteredLectureForSelectedCourse.size() == 2; }));
    }

    test::SignedInWindow win;
    // Turns null by itself when the page is destroyed, for example after a pop, where a plain
    // pointer would dangle.
    QPointer<TopicLectureScreen> m_page;
};

TEST_F(TopicLectureTest, ListsTheTopicsRegularLecturesUnderTheStripOfTheChaptersTopics)
{
    openWithLectures();
    EXPECT_EQ(m_page->topicStrip()->heading()->title(), QStringLiteral("Physics"));
    ASSERT_EQ(m_page->topicStrip()->chapterCards().size(), 2u);
    EXPECT_EQ(m_page->topicStrip()->chapterCards()[1]->card(), kVectors);
    EXPECT_EQ(lectures()->title(), QStringLiteral("Topic (Kinematics)"));
    EXPECT_TRUE(lectures()->state().allTopicsForSelectedCourse.empty());
    EXPECT_EQ(shownLectures(), QStringList({"Lecture 1", "Lecture 10"}));
    EXPECT_EQ(lectures()->lectureCards().size(), 2u);
    const LectureCardModel& first = lectures()->state().filteredLectureForSelectedCourse[0];
    EXPECT_EQ(first.id, QStringLiteral("7"));
    EXPECT_EQ(first.roomId, QStringLiteral("room-7"));
    EXPECT_EQ(first.scheduledDate, QStringLiteral("05/03/2024"));

    const auto request = lastRequestTo(lecturesPath("1"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(request->header("Authorization"), "Token tok-7");
}

TEST_F(TopicLectureTest, AnyAnswerButAReadableListEmptiesTheGridWithoutAMessage)
{
    // The first case has one good row, yet the bad date in the other drops both. The 201 reply
    // carries a readable list, so there it is the status alone that empties the grid.
    const struct {
        const char* what;
        CannedReply reply;
    } cases[] = {
        {"a date that does not read",
         lecturesReply(Json::array({topicLectureRow(3, 2), topicLectureRow(4, 3, "someday")}))},
        {"HTTP 201", lecturesReply(Json::array({topicLectureRow(3, 2)}), 201)},
        {"an error status", CannedReply::json({{"error", "down"}}, 500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening afresh fills the grid with two lectures again, so an empty grid further down
        // must come from this case's reply.
        openWithLectures();
        win.backend.on("GET", lecturesPath("44"), c.reply);
        tapTopic(1);
        EXPECT_TRUE(waitUntil([&] {
            return lectures()->title() == QStringLiteral("Topic (Vectors)") &&
                   lectures()->state().filteredLectureForSelectedCourse.empty();
        }));
        ASSERT_TRUE(lectures()->emptyText());
        EXPECT_EQ(lectures()->emptyText()->text(), QStringLiteral("No items"));
        EXPECT_TRUE(win.toasts().isEmpty());
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(TopicLectureTest, ATopicInTheStripReloadsTheLecturesInPlace)
{
    openWithLectures();
    // The number of routes must be the same after the tap: the page reloads its grid and pushes no
    // second page.
    const std::size_t routes = win.routes().size();
    win.backend.on("GET", lecturesPath("44"), lecturesReply(Json::array({topicLectureRow(12, 4)})));
    tapTopic(1);
    ASSERT_TRUE(waitUntil([&] { return shownLectures() == QStringList({"Lecture 4"}); }));
    EXPECT_EQ(win.routes().size(), routes);
    EXPECT_EQ(lectures()->title(), QStringLiteral("Topic (Vectors)"));
    EXPECT_EQ(requestsTo(lecturesPath("44")), 1u);
    EXPECT_EQ(m_page->topicStrip()->chapterCards().size(), 2u);
}

TEST_F(TopicLectureTest, TheAnswerToAnOlderTopicIsDropped)
{
    // Holding both replies lets the test choose their order: topic 44 is answered first, then
    // topic 1, although topic 1 was asked for earlier.
    auto first = win.backend.hold("GET", lecturesPath("1"));
    auto second = win.backend.hold("GET", lecturesPath("44"));
    ASSERT_TRUE(open());
    ASSERT_TRUE(first->waitForArrivals(1));
    tapTopic(1);
    ASSERT_TRUE(second->waitForArrivals(1));
    second->release(0, lecturesReply(Json::array({topicLectureRow(12, 4)})));
    ASSERT_TRUE(waitUntil([&] { return shownLectures() == QStringList({"Lecture 4"}); }));
    // Set up before the release so that it can see the reply being read. Without this wait the
    // checks below could pass merely because the late answer had not arrived yet.
    test::RepliesRead read;
    first->release(0, lecturesReply(Json::array({topicLectureRow(7, 1)})));
    ASSERT_TRUE(read.waitFor(lecturesPath("1"), 1));
    EXPECT_EQ(shownLectures(), QStringList({"Lecture 4"}));
    EXPECT_EQ(lectures()->title(), QStringLiteral("Topic (Vectors)"));
}

TEST_F(TopicLectureTest, TheWindowTurningNarrowLoadsAgain)
{
    openWithLectures();
    // Opening made one request, so a count of 2 means that the resize caused another for the same
    // topic.
    win.w.resize(500);
    ASSERT_TRUE(waitUntil([&] { return requestsTo(lecturesPath("1")) == 2; }));
}

} // namespace
} // namespace ulvo

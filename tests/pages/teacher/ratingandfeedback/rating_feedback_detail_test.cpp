/*
 * Checks the page that shows one topic's ratings: a strip of topics, a donut with legend and
 * average, and a list of feedback cards. Opening the page sends two independent requests, one for
 * the topics and one for the chosen topic's ratings, and the tests wait for each on its own.
 * Tapping a topic asks for its ratings, and switching between the wide and the narrow layout asks
 * for both again. The arithmetic behind the donut and the width rule of the ratings panel are also
 * tested without a backend. The fixture replaces the global build settings for each of its tests
 * and puts them back afterwards.
 */
#include "data/hardcoded/topic_descriptions.h"
#include "pages/common/alltopicswidget/all_topics_widget.h"
#include "pages/common/courses/widget/chapterdetail/chapter_widget.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/student/assignment/widget/assignment_subject_topic.h"
#include "pages/teacher/ratingandfeedback/mainpage/rating_and_feedback.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/screen/rating_feedback_detail.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/widget/donutchart.h"
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/widget/rating_feedback_bottom_detail.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/card/list_state_view.h"
#include "widget/card/rating_feedback_card.h"
#include "widget/chart/chart_marks.h"
#include "widget/chart/donut_view.h"
#include "widget/heading/ulvo_heading.h"

#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

const std::string kRatingTopicsPath = "/webservices/apis/subject_wise_topics";
std::string ratingsPath(const QString& topicId)
{
    return "/generic/topic-feedback-rating-details/" + topicId.toStdString();
}

// The defaults describe an answer the page takes as a list: HTTP 201 with a true `status`. A later
// test shows that HTTP 200 or a false `status` empties the strip instead.
CannedReply ratingTopicsReply(const Json& rows, int status = 201, bool ok = true)
{
    return CannedReply::json({{"status", ok}, {"response_message", "done"}, {"result", rows}},
                             status);
}

// The ids are numbers sent as strings, and the names vary in case so that the strip's own casing
// shows: ALTERNATING CURRENT becomes Alternating current and kinematics becomes Kinematics.
const Json kRatingTopics = Json::array({{{"id", "36"}, {"name", "ALTERNATING CURRENT"}},
                                        {{"id", "1"}, {"name", "kinematics"}},
                                        {{"id", "31"}, {"name", "Electrostatics"}}});

struct Rating {
    int rating;
    const char* name;
    const char* feedback;
};

// `topicId` is 36 in the reply whatever path it is registered for, and the tests for topics 1 and
// 31 use it as it is, so the page goes by the topic it asked for and not by this field. The
// default 200 matters: the same rows with 201 count as no ratings.
CannedReply ratingsReply(const std::vector<Rating>& ratings, int status = 200)
{
    Json rows = Json::array();
    int id = 1;
    for (const Rating& r : ratings)
        rows.push_back({{"id", id++},
                        {"rating", r.rating},
                        {"topicId", "36"},
                        {"raterId", "9"},
                        {"raterName", r.name},
                        {"feedback", r.feedback},
                        {"createdAt", "2024-01-02T10:00:00.000Z"},
                        {"updatedAt", "2024-01-02T10:00:00.000Z"}});
    return CannedReply::json({{"topicDetails", rows}, {"topicId", "36"}}, status);
}

// A sum of 13 over three ratings gives 4.33, shown as 4.3; one 5 and two 4s give shares of a third
// and two thirds. The first text has markup to show that it is not rendered.
const std::vector<Rating> kThree{
    {5, "Asha", "Clear <b>and</b> calm"}, {4, "Ravi", "Too fast"}, {4, "Meena", "Good examples"}};

const ULVOCardModel kCurrent{QStringLiteral("36"), QStringLiteral("Alternating current"),
                             QStringLiteral("R. Verma"), QStringLiteral("AC")};

QStringList ratingNamesOf(const std::vector<ULVOCard*>& cards)
{
    QStringList out;
    for (const ULVOCard* c : cards)
        out << c->card().name;
    return out;
}

// The ratings page over the local backend, with the legacy key and instructor name set.
class RatingFeedbackDetailTest : public ::testing::Test {
protected:
    // `win` already exists when this body runs, but the page under test does not, so that page
    // finds the replaced settings. The other settings keep their current values, and `setCurrent`
    // hands back the former ones for the destructor.
    RatingFeedbackDetailTest()
    {
        BuildSettings settings = BuildSettings::current();
        settings.legacySecretKey = QStringLiteral("legacy-key");
        settings.instructorName = QStringLiteral("R. Verma");
        m_previous = BuildSettings::setCurrent(settings);
    }
    // The order matters: the pages are taken off and pending events handled while the test's
    // settings still apply, and only then are the old settings put back. `win` itself is destroyed
    // after this body.
    ~RatingFeedbackDetailTest() override
    {
        win.w.navigator()->pushAndRemoveUntil(new QWidget);
        test::settleEvents();
        BuildSettings::setCurrent(m_previous);
    }

    // Replies must be registered or held before the call, since the page sends its requests on
    // opening. The result is null when no such page is found, which callers check.
    RatingFeedbackDetail* open(const ULVOCardModel& card = kCurrent)
    {
        win.push(RatingFeedbackDetail::getScreen(card));
        m_page = win.w.navigator()->currentPage()->findChild<RatingFeedbackDetail*>();
        return m_page;
    }
    // Opens the page with the three topics in its strip and the three ratings shown.
    void openWithRatings()
    {
        // Registering the replies on every call lets a loop open a new page per case, even after a
        // case has replaced them. Topics and ratings arrive independently, so both are awaited.
        win.backend.on("POST", kRatingTopicsPath, ratingTopicsReply(kRatingTopics));
        win.backend.on("GET", ratingsPath(QStringLiteral("36")), ratingsReply(kThree));
        ASSERT_TRUE(open());
        ASSERT_TRUE(waitUntil([&] { return strip()->chapterCards().size() == 3; }));
        ASSERT_TRUE(waitUntil([&] { return panel()->feedbackCards().size() == 3; }));
    }
    // Returns a reference into the page's store, so it must not be kept beyond the page.
    const RatingFeedbackDetailAppState& state() const
    {
        return findStore<RatingFeedbackDetailAppState>(m_page)->state();
    }
    ChapterWidget* strip() const { return m_page->topicStrip(); }
    RatingFeedbackBottomWidgets* panel() const { return m_page->ratings(); }
    DonutChart* chart() const { return panel()->donutChart(); }
    QString average() const { return chart()->averageLabel()->text(); }
    std::vector<test::RecordedRequest> requestsTo(const std::string& path) const
    {
        std::vector<test::RecordedRequest> out;
        for (const auto& r : win.backend.requests())
            if (r.path == path)
                out.push_back(r);
        return out;
    }
    // `index` is the position in the strip, not the topic id: with the three standard topics, 1 is
    // id 1 and 2 is id 31. The cards are fetched at each call because a tap builds the strip anew.
    void tapTopic(int index)
    {
        ULVOCard* card = strip()->chapterCards().at(static_cast<std::size_t>(index));
        QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
        test::settleEvents();
    }
    QStringList raters() const
    {
        QStringList out;
        for (const RatingFeedbackCard* c : panel()->feedbackCards())
            out << c->raterLabel()->text();
        return out;
    }
    // The page shows no ratings at all.
    ::testing::AssertionResult showsNoRatings() const
    {
        // The average, ring, cards and empty text are checked together, then each legend row. An
        // AssertionResult lets EXPECT_TRUE print the average or the star row that did not fit; a
        // wait has to turn it into a bool.
        if (average() != QStringLiteral("0.0") || chart()->donut()->series()->count() != 0 ||
            !panel()->feedbackCards().empty() || !panel()->emptyText()->isVisible())
            return ::testing::AssertionFailure() << "average " << average().toStdString();
        for (const DonutChart::LegendRow& row : chart()->legendRows())
            if (row.share->text() != QStringLiteral("0.0%") || row.fill->width() != 0)
                return ::testing::AssertionFailure() << row.rating << " Star";
        return ::testing::AssertionSuccess();
    }

    test::SignedInWindow win;
    QPointer<RatingFeedbackDetail> m_page;

private:
    BuildSettings m_previous;
};

TEST(RatingFigures, AverageSectionsInFirstOrderAndTheFiveShares)
{
    // In the last case 1, 0, 3, 1 sums to 5 over 4, or 1.25, and reads 1.3 because the half is
    // rounded up. Sections follow the first appearance of each value, so 1 comes first with a
    // count of 2. The 0 counts in the total and has a section but no legend row, so that legend
    // adds up to 75.
    struct Case {
        std::vector<std::int64_t> ratings;
        QString average;
        std::vector<RatingShare> sections;
        std::vector<QString> legend; // 5 Star down to 1 Star
    };
    const Case cases[] = {
        {{}, "0.0", {}, {"0.0", "0.0", "0.0", "0.0", "0.0"}},
        {{5, 4, 4},
         "4.3",
         {{5, 1, 100.0 / 3}, {4, 2, 200.0 / 3}},
         {"33.3", "66.7", "0.0", "0.0", "0.0"}},
        {{5, 5}, "5.0", {{5, 2, 100}}, {"100.0", "0.0", "0.0", "0.0", "0.0"}},
        {{4, 4, 4, 5}, "4.3", {{4, 3, 75}, {5, 1, 25}}, {"25.0", "75.0", "0.0", "0.0", "0.0"}},
        {{1, 0, 3, 1},
         "1.3",
         {{1, 2, 50}, {0, 1, 25}, {3, 1, 25}},
         {"0.0", "0.0", "25.0", "0.0", "50.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.average.toStdString());
        std::vector<RatingFeedbackCardModal> cards;
        for (std::int64_t r : c.ratings)
            cards.push_back({QStringLiteral("n"), QStringLiteral("f"), r});
        // The empty list must give an average of 0 and five zero shares, so the number of ratings
        // cannot be used as a divisor unchecked.
        const RatingFigures figures = ratingFigures(cards);
        EXPECT_EQ(oneDecimal(figures.average), c.average);
        ASSERT_EQ(figures.sections.size(), c.sections.size());
        for (std::size_t i = 0; i < c.sections.size(); ++i) {
            EXPECT_EQ(figures.sections[i].rating, c.sections[i].rating);
            EXPECT_EQ(figures.sections[i].count, c.sections[i].count);
            EXPECT_DOUBLE_EQ(figures.sections[i].share, c.sections[i].share);
        }
        ASSERT_EQ(figures.legend.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            // The legend has five rows whatever the ratings are, from 5 down to 1, so row `i`
            // stands for `5 - i` stars.
            EXPECT_EQ(figures.legend[i].rating, static_cast<std::int64_t>(5 - i));
            EXPECT_EQ(oneDecimal(figures.legend[i].share), c.legend[i]);
        }
    }
    EXPECT_EQ(ratingColour(5), QColor(0xE3, 0x8D, 0x8D));
    EXPECT_EQ(ratingColour(1), QColor(0x95, 0xD3, 0xE0));
    // The values tried outside 1 to 5 share one grey, on both sides of the range: 0, 6 and -1.
    EXPECT_EQ(ratingColour(0), ratingColour(6));
    EXPECT_EQ(ratingColour(-1), QColor(0x9E, 0x9E, 0x9E));
}

TEST_F(RatingFeedbackDetailTest, ShowsTheTopicsAndTheChosenTopicsRatings)
{
    openWithRatings();
    EXPECT_EQ(strip()->heading()->title(), QStringLiteral("Rating & Feedback"));
    EXPECT_EQ(ratingNamesOf(strip()->chapterCards()),
              QStringList({"Alternating current", "Kinematics", "Electrostatics"}));
    // The strip's card is put together from several sources: the recased name from the reply, the
    // instructor from the build settings and the description looked up by topic id.
    EXPECT_EQ(strip()->chapterCards()[0]->card(),
              ULVOCardModel(QStringLiteral("36"), QStringLiteral("Alternating current"),
                            QStringLiteral("R. Verma"), topicDescription(36)));
    const auto topics = requestsTo(kRatingTopicsPath);
    ASSERT_EQ(topics.size(), 1u);
    EXPECT_EQ(topics[0].json.dump(), R"({"secret_key":"legacy-key","subject_id":"1"})");

    const auto ratings = requestsTo(ratingsPath(QStringLiteral("36")));
    ASSERT_EQ(ratings.size(), 1u);
    EXPECT_EQ(ratings[0].method, "GET");
    EXPECT_EQ(ratings[0].header("Authorization"), "Token tok-7");

    EXPECT_EQ(panel()->heading()->title(), QStringLiteral("Alternating current"));
    EXPECT_EQ(average(), QStringLiteral("4.3"));
    EXPECT_EQ(chart()->donut()->centreLabels().at(1)->text(), QStringLiteral("Average"));
    // Over the hole, also when the page first shows wide, once the page is laid out.
    const QLabel* centre = chart()->averageLabel();
    // The label's centre must lie within 2 pixels of the donut's middle sideways, but vertically
    // only inside the hole, since the word Average shares that space. The height check keeps a
    // label that is not laid out yet from passing.
    const auto overTheHole = [&] {
        const QPoint mid = centre->mapTo(chart()->donut(), centre->rect().center());
        return centre->height() > 0 && std::abs(mid.x() - chart()->donut()->width() / 2) <= 2 &&
               std::abs(mid.y() - chart()->donut()->height() / 2) < DonutChart::kHoleRadius;
    };
    EXPECT_TRUE(waitUntil(overTheHole));
    // Kept: the layout settles over several passes and nothing marks the last one.
    EXPECT_TRUE(test::holdsFor(overTheHole));
    const QList<QPieSlice*> slices = chart()->donut()->series()->slices();
    ASSERT_EQ(slices.size(), 2);
    EXPECT_EQ(slices[0]->color(), ratingColour(5));
    // Qt gives slice percentages as fractions of 1, unlike the shares from 0 to 100 in the legend.
    EXPECT_NEAR(slices[0]->percentage(), 1.0 / 3, 1e-9);
    EXPECT_EQ(slices[1]->color(), ratingColour(4));
    EXPECT_NEAR(slices[1]->percentage(), 2.0 / 3, 1e-9);
    EXPECT_FALSE(slices[0]->isLabelVisible());
    EXPECT_EQ(slices[0]->pen().style(), Qt::NoPen);

    const QString shares[] = {"33.3%", "66.7%", "0.0%", "0.0%", "0.0%"};
    // Fill widths in pixels grow with the share: a third gives 50 and two thirds 100. A share of
    // 100 percent covers the whole track, as a later test shows.
    const int fills[] = {50, 100, 0, 0, 0};
    const auto& legend = chart()->legendRows();
    ASSERT_EQ(legend.size(), 5u);
    for (std::size_t i = 0; i < legend.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(legend[i].star->text(), QString::number(5 - int(i)) + QStringLiteral(" Star"));
        EXPECT_EQ(legend[i].dot->colour(), ratingColour(5 - int(i)));
        EXPECT_EQ(legend[i].share->text(), shares[i]);
        EXPECT_EQ(legend[i].track->width(), DonutChart::kTrackWidth);
        EXPECT_EQ(legend[i].fill->width(), fills[i]);
    }

    EXPECT_EQ(raters(), QStringList({"Asha", "Ravi", "Meena"}));
    const RatingFeedbackCard* first = panel()->feedbackCards()[0];
    EXPECT_EQ(first->feedbackLabel()->text(), QStringLiteral("Clear <b>and</b> calm"));
    EXPECT_EQ(first->feedbackLabel()->textFormat(), Qt::PlainText);
    EXPECT_FALSE(panel()->emptyText()->isVisible());
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(RatingFeedbackDetailTest, NoRatingsShowZeroNoRingAndNoItem)
{
    win.backend.on("POST", kRatingTopicsPath, ratingTopicsReply(kRatingTopics));
    win.backend.on("GET", ratingsPath(QStringLiteral("36")), ratingsReply({}));
    // Made before the page opens so that the very first ratings reply is counted. A page still
    // loading has no cards either, so the checks must wait until that reply has been read.
    test::RepliesRead read;
    ASSERT_TRUE(open());
    // The list says it is empty once the answer has been read.
    ASSERT_TRUE(read.waitFor(ratingsPath(QStringLiteral("36")), 1));
    EXPECT_TRUE(showsNoRatings());
    EXPECT_EQ(panel()->emptyText()->text(), QStringLiteral("No item"));
    EXPECT_EQ(panel()->emptyText()->alignment(), Qt::AlignCenter);
}

TEST_F(RatingFeedbackDetailTest, AnotherSuccessShowsNoRatingsAFailureSaysSoWithoutAMessage)
{
    // For ratings HTTP 200 is the accepted answer. A 201 with three good rows shows none of them
    // and no failure line, whereas an error status or cut-off JSON shows the line and hides the
    // panel.
    const struct {
        const char* what;
        CannedReply reply;
        const char* said; // the failure line, or nothing
    } cases[] = {
        {"HTTP 201", ratingsReply(kThree, 201), nullptr},
        {"an error status", CannedReply::json({{"error", "down"}}, 500),
         "Could not load. Check your connection."},
        {"an answer that does not read", CannedReply{200, "application/json", "[1,", {}},
         "Could not read the institute's answer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWithRatings();
        win.backend.on("GET", ratingsPath(QStringLiteral("1")), c.reply);
        tapTopic(1);
        EXPECT_TRUE(waitUntil([&] { return panel()->feedbackCards().empty(); }));
        const QLabel* failed = m_page->ratingsState()->failedLine();
        if (c.said) {
            // One line in place of the ratings, not a page of zeros.
            EXPECT_TRUE(waitUntil([&] { return failed->isVisible(); }));
            EXPECT_EQ(failed->text(), QString::fromUtf8(c.said));
            EXPECT_FALSE(panel()->isVisible());
        } else {
            EXPECT_TRUE(waitUntil([&] { return bool(showsNoRatings()); }));
            EXPECT_FALSE(failed->isVisible());
        }
        EXPECT_EQ(panel()->heading()->title(), QStringLiteral("Kinematics"));
        EXPECT_TRUE(win.toasts().isEmpty());
        // The page is popped before the next case opens its own, so each case starts from a newly
        // loaded page with the standard ratings.
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(RatingFeedbackDetailTest, AllFivesFillTheRingAndAZeroIsGreyWithoutALegendRow)
{
    openWithRatings();
    win.backend.on("GET", ratingsPath(QStringLiteral("1")),
                   ratingsReply({{5, "A", "a"}, {5, "B", "b"}}));
    tapTopic(1);
    ASSERT_TRUE(waitUntil([&] { return average() == QStringLiteral("5.0"); }));
    // One value gives a single slice round the whole ring; no empty slices are added for the other
    // ratings.
    ASSERT_EQ(chart()->donut()->series()->count(), 1);
    EXPECT_DOUBLE_EQ(chart()->donut()->series()->slices()[0]->percentage(), 1.0);
    EXPECT_EQ(chart()->legendRows()[0].share->text(), QStringLiteral("100.0%"));
    EXPECT_EQ(chart()->legendRows()[0].fill->width(), DonutChart::kTrackWidth);

    win.backend.on("GET", ratingsPath(QStringLiteral("31")),
                   ratingsReply({{5, "A", "a"}, {0, "B", "b"}}));
    tapTopic(2);
    // 5 and 0 average 2.5: the zero counts as a rating and takes half the ring in grey, so the
    // legend, which has no zero row, adds up to 50 percent.
    ASSERT_TRUE(waitUntil([&] { return average() == QStringLiteral("2.5"); }));
    const QList<QPieSlice*> slices = chart()->donut()->series()->slices();
    ASSERT_EQ(slices.size(), 2);
    EXPECT_EQ(slices[1]->color(), ratingColour(0));
    EXPECT_EQ(slices[1]->color(), QColor(0x9E, 0x9E, 0x9E));
    QStringList shares;
    for (const auto& row : chart()->legendRows())
        shares << row.share->text();
    EXPECT_EQ(shares, QStringList({"50.0%", "0.0%", "0.0%", "0.0%", "0.0%"}));
}

TEST_F(RatingFeedbackDetailTest, TopicsOtherThanAListEmptyTheStripAndAFailureKeepsIt)
{
    // `keeps` tells whether the three old topics stay. An answer that can be read but is not
    // accepted as a list replaces them with nothing; one that fails or cannot be read leaves them.
    // A single bad id spoils the whole answer, so the valid topic A is not shown either.
    const struct {
        const char* what;
        CannedReply reply;
        bool keeps;
    } cases[] = {
        {"status false", ratingTopicsReply(kRatingTopics, 201, false), false},
        {"HTTP 200", ratingTopicsReply(kRatingTopics, 200), false},
        {"an error status", CannedReply::json({{"error", "down"}}, 500), true},
        {"an answer that does not read", CannedReply{201, "application/json", "[1,", {}}, true},
        {"an id that is not a number",
         ratingTopicsReply(
             Json::array({{{"id", "1"}, {"name", "A"}}, {{"id", "one"}, {"name", "B"}}})),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWithRatings();
        // Held only after the page has loaded, so the first arrival is the reload and not the
        // opening request.
        auto held = win.backend.hold("POST", kRatingTopicsPath);
        win.w.resize(500); // turning narrow loads again
        ASSERT_TRUE(held->waitForArrivals(1));
        test::RepliesRead read;
        held->release(0, c.reply);
        ASSERT_TRUE(read.waitFor(kRatingTopicsPath, 1));
        if (c.keeps) {
            EXPECT_EQ(strip()->chapterCards().size(), 3u);
        } else {
            ASSERT_TRUE(waitUntil([&] { return strip()->chapterCards().empty(); }));
            EXPECT_EQ(strip()->emptyText()->text(), QStringLiteral("No items"));
        }
        EXPECT_TRUE(win.toasts().isEmpty());
        win.w.navigator()->pop();
        // Back to the wide layout, since the next case triggers its reload by narrowing; resizing
        // from 500 to 500 would change nothing.
        win.w.resize(1000);
        win.backend.on("POST", kRatingTopicsPath, ratingTopicsReply(kRatingTopics));
    }
}

TEST_F(RatingFeedbackDetailTest, ATapNamesTheTopicAtOnceAndItsRatingsOnArrival)
{
    // Twelve topics make the strip wider than its view, so it can be scrolled. None has id 36, yet
    // the card the page was opened with still gets its ratings.
    Json many = Json::array();
    for (int id = 1; id <= 12; ++id)
        many.push_back({{"id", std::to_string(id)}, {"name", "Topic " + std::to_string(id)}});
    win.backend.on("POST", kRatingTopicsPath, ratingTopicsReply(many));
    win.backend.on("GET", ratingsPath(QStringLiteral("36")), ratingsReply(kThree));
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitUntil([&] { return strip()->chapterCards().size() == 12; }));
    ASSERT_TRUE(waitUntil([&] { return panel()->feedbackCards().size() == 3; }));
    QScrollBar* sideways = strip()->list()->horizontalScrollBar();
    // The range of the scroll bar is known only after layout; a value of 300 set earlier would be
    // clamped to a smaller maximum.
    ASSERT_TRUE(waitUntil([&] { return sideways->maximum() > 300; }));
    sideways->setValue(300);

    auto held = win.backend.hold("GET", ratingsPath(QStringLiteral("9")));
    tapTopic(8);
    ASSERT_TRUE(held->waitForArrivals(1));
    EXPECT_EQ(panel()->heading()->title(), QStringLiteral("Topic 9"));
    // The heading changes with the tap, while the three cards of topic 36 stay until the held
    // answer for topic 9 is released.
    EXPECT_EQ(raters(), QStringList({"Asha", "Ravi", "Meena"}));
    // The strip was made anew: back at its first topic.
    EXPECT_EQ(strip()->list()->horizontalScrollBar()->value(), 0);

    held->release(0, ratingsReply({{2, "Kiran", "Slow"}}));
    ASSERT_TRUE(waitUntil([&] { return raters() == QStringList({"Kiran"}); }));
    EXPECT_EQ(average(), QStringLiteral("2.0"));
    EXPECT_EQ(state().selectedItem.id, QStringLiteral("9"));
}

TEST_F(RatingFeedbackDetailTest, OnlyTheNewestRatingsAndTopicsAnswersLand)
{
    // Topic 36 is held while topic 1 answers at once, so the answer to the earlier request comes
    // last.
    auto ratingsOfA = win.backend.hold("GET", ratingsPath(QStringLiteral("36")));
    win.backend.on("POST", kRatingTopicsPath, ratingTopicsReply(kRatingTopics));
    win.backend.on("GET", ratingsPath(QStringLiteral("1")), ratingsReply({{3, "Bina", "ok"}}));
    ASSERT_TRUE(open());
    ASSERT_TRUE(ratingsOfA->waitForArrivals(1));
    ASSERT_TRUE(waitUntil([&] { return strip()->chapterCards().size() == 3; }));
    tapTopic(1);
    ASSERT_TRUE(waitUntil([&] { return raters() == QStringList({"Bina"}); }));
    test::RepliesRead read;
    ratingsOfA->release(0, ratingsReply(kThree));
    // Only once the late reply has been read does an unchanged list prove that it was dropped.
    ASSERT_TRUE(read.waitFor(ratingsPath(QStringLiteral("36")), 1));
    EXPECT_EQ(raters(), QStringList({"Bina"}));
    EXPECT_EQ(panel()->heading()->title(), QStringLiteral("Kinematics"));
    EXPECT_EQ(average(), QStringLiteral("3.0"));

    auto topics = win.backend.hold("POST", kRatingTopicsPath);
    // Narrowing and widening again send one topics request each. Index 1, the newer, is answered
    // first, and index 0 then comes late.
    win.w.resize(500);
    ASSERT_TRUE(topics->waitForArrivals(1));
    win.w.resize(1000);
    ASSERT_TRUE(topics->waitForArrivals(2));
    topics->release(1, ratingTopicsReply(Json::array({{{"id", "2"}, {"name", "Newer"}}})));
    ASSERT_TRUE(waitUntil([&] { return strip()->chapterCards().size() == 1; }));
    // A new counter, made after the newer answer has landed, so the reply it waits for is the
    // older one.
    test::RepliesRead late;
    topics->release(0, ratingTopicsReply(kRatingTopics));
    ASSERT_TRUE(late.waitFor(kRatingTopicsPath, 1));
    EXPECT_EQ(ratingNamesOf(strip()->chapterCards()), QStringList({"Newer"}));
    // Each width switch also asked again for the chosen topic's ratings.
    EXPECT_EQ(requestsTo(ratingsPath(QStringLiteral("1"))).size(), 3u);
}

TEST_F(RatingFeedbackDetailTest, TheChartAndListSitSideBySideFrom600PixelsOfPanel)
{
    openWithRatings();
    // The upcoming panel takes its share of the window, so at 800 the ratings panel stays below
    // 600 and stacks its parts although the window is wider. At 500 the upcoming panel is gone,
    // but the width is still too small for a row.
    const struct {
        int window;
        bool row;
        bool upcoming;
    } cases[] = {{1000, true, true}, {800, false, true}, {500, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        win.w.resize(c.window);
        ASSERT_TRUE(waitUntil([&] { return panel()->isRow() == c.row; }));
        test::settleEvents();
        auto* row = m_page->findChild<ContentWithUpcomingPanel*>();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->panel() != nullptr, c.upcoming);
        EXPECT_EQ(panel()->width() >= RatingFeedbackBottomWidgets::kRowWidth, c.row);
        const QWidget* box = panel()->listBox();
        EXPECT_EQ(box->height(), c.row ? 500 : 300);
        const QRect chartAt = chart()->geometry();
        if (c.row) {
            EXPECT_EQ(box->y(), chartAt.y());
            EXPECT_GT(box->x(), chartAt.right());
        } else {
            // `bottom()` is the last pixel row inside the chart, so the 1 reaches the first row
            // under it and 20 is the gap.
            EXPECT_EQ(box->y(), chartAt.bottom() + 1 + 20);
            EXPECT_EQ(box->width(), chartAt.width());
        }
        EXPECT_EQ(chart()->donut()->height(), DonutChart::kChartHeight);
    }
}

TEST(RatingFeedbackBottomWidgets, GoesByTheWidthItIsGiven)
{
    QWidget host;
    host.resize(1200, 900);
    auto* panel = new RatingFeedbackBottomWidgets(QStringLiteral("Optics"), {}, &host);
    // The host stays 1200 wide throughout, so only the panel's own width can decide. It is shown
    // first because Qt puts off the resize events of hidden widgets until they are shown, and
    // `isRow()` is read right after the geometry is set.
    host.show();
    // 600 is the smallest width that gives a row; 900 after 599 shows that the panel also switches
    // back.
    for (const auto& [width, row] : {std::pair{600, true}, {599, false}, {900, true}}) {
        SCOPED_TRACE(width);
        panel->setGeometry(0, 0, width, 800);
        EXPECT_EQ(panel->isRow(), row);
    }
}

TEST_F(RatingFeedbackDetailTest, TheRatingsPageGridOpensATopicsRatings)
{
    win.backend.on("POST", kRatingTopicsPath, ratingTopicsReply(kRatingTopics));
    win.backend.on("GET", ratingsPath(QStringLiteral("1")), ratingsReply(kThree));
    auto* page = win.push(new RatingAndFeedback);
    auto* grid = page->findChild<AllTopicWidget*>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->heading()->title(), QStringLiteral("Rating and Feedback"));
    EXPECT_TRUE(page->findChild<ContentWithUpcomingPanel*>()->panel());
    ASSERT_TRUE(waitUntil([&] { return grid->topicGrid()->cards().size() == 3; }));
    const std::size_t routes = win.routes().size();
    // Copied before the click, since that opens another page; the copy is then compared with the
    // topic the new page has selected.
    const ULVOCardModel tapped = grid->topicGrid()->cards()[1]->card();
    QTest::mouseClick(grid->topicGrid()->cards()[1]->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    ASSERT_EQ(win.routes().size(), routes + 1);
    // `open()` is not used here, so `m_page` is set by hand; `state()`, `raters()` and `panel()`
    // rely on it.
    m_page = win.w.navigator()->currentPage()->findChild<RatingFeedbackDetail*>();
    ASSERT_TRUE(m_page);
    EXPECT_EQ(state().selectedItem, tapped);
    ASSERT_TRUE(waitUntil([&] { return raters() == QStringList({"Asha", "Ravi", "Meena"}); }));
    EXPECT_EQ(panel()->heading()->title(), QStringLiteral("Kinematics"));
}

} // namespace
} // namespace ulvo

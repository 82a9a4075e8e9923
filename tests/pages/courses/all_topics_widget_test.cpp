/*
 * Opens the topic grid in a signed-in test window over a scripted backend and checks the requests
 * it sends, the cards or picture it shows and what a tap hands back. The fixture pushes the page,
 * keeps a pointer to its grid and reads card names and recorded requests as plain lists that tests
 * can compare. Opening the page sends the load, so a test sets up its reply, or a hold on the
 * endpoint, first. Answers arrive later, so tests wait for a visible change, or for RepliesRead
 * where the grid should stay as it was.
 */
#include "pages/common/alltopicswidget/all_topics_widget.h"
#include "pages/student/assignment/widget/assignment_subject_topic.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/buildgridview/build_grid_view.h"
#include "widget/card/coming_soon_view.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/searchbox/search_box.h"
#include "widget/style/elided_label.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

const std::string kSubjectTopicsPath = "/webservices/apis/subject_wise_topics";

// The defaults make an answer the grid accepts. The failure test changes one of them at a time,
// and either a status of 200 or a false "status" field is enough to empty the grid.
CannedReply topicsReply(const Json& rows, int status = 201, bool ok = true)
{
    return CannedReply::json({{"status", ok}, {"response_message", "done"}, {"result", rows}},
                             status);
}

// The ids are strings and the names come in mixed case: "ALTERNATING CURRENT" is shown as
// "Alternating current" and "kinematics" as "Kinematics". The ids are not sorted, so comparing
// names also checks that the reply's order is kept.
const Json kTopics = Json::array({{{"id", "36"}, {"name", "ALTERNATING CURRENT"}},
                                  {{"id", "1"}, {"name", "kinematics"}},
                                  {{"id", "31"}, {"name", "Electrostatics"}},
                                  {{"id", "2"}, {"name", "Newton's laws of motion"}}});

// The grid on a page of its own, as the embedding pages hold it.
class AllTopicWidgetTest : public ::testing::Test {
protected:
    AllTopicWidgetTest()
    {
        BuildSettings settings = BuildSettings::current();
        settings.legacySecretKey = QStringLiteral("legacy-key");
        // setCurrent swaps the shared settings and returns the old ones, which the destructor must
        // put back for later tests.
        m_previous = BuildSettings::setCurrent(settings);
    }
    ~AllTopicWidgetTest() override
    {
        // The pages go first, while the window and the lists their tap callback writes to still
        // exist. Only then are the settings restored.
        win.w.navigator()->pushAndRemoveUntil(new QWidget);
        test::settleEvents();
        BuildSettings::setCurrent(m_previous);
    }

    AllTopicWidget* open(const QString& title = QStringLiteral("Library (Physics)"))
    {
        // The callback captures the fixture, so each tap is recorded in two lists that share an
        // index: the card and the context it came with.
        win.push(
            AllTopicWidget::getScreen(title, [this](QWidget* context, const ULVOCardModel& topic) {
                tapped.push_back(topic);
                tapContexts.push_back(context);
            }));
        // findChild gives null if the page holds no such grid, so callers assert the result before
        // using m_grid.
        m_grid = win.w.navigator()->currentPage()->findChild<AllTopicWidget*>();
        return m_grid;
    }
    QStringList shown() const
    {
        QStringList out;
        // A page without a topic grid and a grid without cards both give an empty list. Tests that
        // care which it is look at topicGrid() or comingSoon() themselves.
        if (m_grid->topicGrid())
            for (const ULVOCard* card : m_grid->topicGrid()->cards())
                out << card->nameLabel()->text();
        return out;
    }
    std::vector<test::RecordedRequest> topicRequests() const
    {
        std::vector<test::RecordedRequest> out;
        for (const auto& r : win.backend.requests())
            if (r.path == kSubjectTopicsPath)
                out.push_back(r);
        return out;
    }
    void search(const QString& text)
    {
        SearchBox* box = m_grid->searchField();
        // With the old text selected, typing replaces it. An empty string would send no keys at
        // all, so clearing needs a Backspace on the selection.
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
        test::settleEvents();
    }
    void openWithTopics()
    {
        win.backend.on("POST", kSubjectTopicsPath, topicsReply(kTopics));
        // A failed ASSERT returns from this helper only, and it needs a void function to do so.
        ASSERT_TRUE(open());
        ASSERT_TRUE(waitUntil([&] { return shown().size() == 4; }));
    }

    test::SignedInWindow win;
    // Becomes null by itself when the page is popped and its grid deleted.
    QPointer<AllTopicWidget> m_grid;
    std::vector<ULVOCardModel> tapped;
    std::vector<QWidget*> tapContexts;

private:
    BuildSettings m_previous;
};

TEST_F(AllTopicWidgetTest,
       EveryTitleAsksForTheTopicsOfSubjectOneAndTheComingSubjectsShowTheirPicture)
{
    const struct {
        const char* title;
        const char* picture; // empty: the topic grid
    } cases[] = {
        {"Library (Physics)", ""},
        {"My Uploads", ""},
        {"Assignments (Mathematics)", ":/images/mathematics.png"},
        {"Rating and Feedback (Chemistry)", ":/images/science.png"},
        {"Library (mathematics)", ""}, // the letter case counts
    };
    win.backend.on("POST", kSubjectTopicsPath, topicsReply(kTopics));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The backend keeps its requests across the loop, so each case counts from here and
        // expects exactly one more.
        const std::size_t before = topicRequests().size();
        test::RepliesRead read;
        ASSERT_TRUE(open(QString::fromUtf8(c.title)));
        EXPECT_EQ(m_grid->heading()->title(), QString::fromUtf8(c.title));
        ASSERT_TRUE(waitUntil([&] { return topicRequests().size() == before + 1; }));
        const auto request = topicRequests().back();
        // Comparing the text also pins the order of the fields and that the subject id is sent as
        // a string, whatever the title says.
        EXPECT_EQ(request.json.dump(), R"({"secret_key":"legacy-key","subject_id":"1"})");
        EXPECT_FALSE(request.hasHeader("Authorization"));
        if (*c.picture) {
            ComingSoonView* soon = m_grid->comingSoon();
            ASSERT_TRUE(soon);
            EXPECT_EQ(soon->picture(), QString::fromUtf8(c.picture));
            // A matching path does not prove the image is built in; a missing resource would load
            // as a null pixmap.
            EXPECT_FALSE(QPixmap(soon->picture()).isNull());
            EXPECT_EQ(soon->text()->text(), QStringLiteral("Coming Soon"));
            // Without this wait the next check could pass merely because the topics had not
            // arrived yet.
            ASSERT_TRUE(read.waitFor(kSubjectTopicsPath, 1));
            EXPECT_FALSE(m_grid->topicGrid());
        } else {
            EXPECT_FALSE(m_grid->comingSoon());
            EXPECT_TRUE(waitUntil([&] { return shown().size() == 4; }));
        }
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(AllTopicWidgetTest, TheSearchIgnoresCaseMatchesAnywhereAndStartsFromEveryTopic)
{
    openWithTopics();
    EXPECT_EQ(shown(), QStringList({"Alternating current", "Kinematics", "Electrostatics",
                                    "Newton's laws of motion"}));
    // "TIC" is found inside both "Kinematics" and "Electrostatics", but not in "motion" or
    // "Alternating".
    search(QStringLiteral("TIC"));
    EXPECT_EQ(shown(), QStringList({"Kinematics", "Electrostatics"}));
    search(QStringLiteral("tics"));
    EXPECT_EQ(shown(), QStringList({"Kinematics", "Electrostatics"}));
    search(QStringLiteral("statics"));
    EXPECT_EQ(shown(), QStringList({"Electrostatics"}));
    // "staticsx" matches nothing. Backspace leaves "statics", and the card can only return if the
    // filter runs over the full list, not over the last result.
    QTest::keyClicks(m_grid->searchField(), QStringLiteral("x"));
    test::settleEvents();
    EXPECT_TRUE(shown().isEmpty());
    QTest::keyClick(m_grid->searchField(), Qt::Key_Backspace);
    test::settleEvents();
    EXPECT_EQ(shown(), QStringList({"Electrostatics"}));
    search(QString());
    EXPECT_EQ(shown().size(), 4);
}

TEST_F(AllTopicWidgetTest, TheAnswerOverwritesASearchTypedBeforeIt)
{
    auto held = win.backend.hold("POST", kSubjectTopicsPath);
    ASSERT_TRUE(open());
    ASSERT_TRUE(held->waitForArrivals(1));
    // Typed while the request is unanswered, so there are no topics to filter yet. The answer then
    // shows all four, though only "Kinematics" contains "kin".
    search(QStringLiteral("kin"));
    held->release(0, topicsReply(kTopics));
    ASSERT_TRUE(waitUntil([&] { return shown().size() == 4; }));
    EXPECT_EQ(m_grid->searchField()->text(), QStringLiteral("kin"));
}

TEST_F(AllTopicWidgetTest, AFailureKeepsWhatTheGridHeldAndAnotherAnswerEmptiesIt)
{
    // An answer that is refused for its status replaces the topics with none, while an error
    // status or an unreadable id leaves the four already shown.
    const struct {
        const char* what;
        CannedReply reply;
        bool empties;
    } cases[] = {
        {"status false", topicsReply(kTopics, 201, false), true},
        {"HTTP 200", topicsReply(kTopics, 200), true},
        {"an error status", CannedReply::json({{"error", "down"}}, 500), false},
        {"an id that is not a number", topicsReply(Json::array({{{"id", "x"}, {"name", "A"}}})),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ended at 500, and only a change from wide to narrow triggers the
        // second load below.
        win.w.resize(1000);
        openWithTopics();
        // Set after the first load has landed, so the hold catches just the reload.
        auto held = win.backend.hold("POST", kSubjectTopicsPath);
        win.w.resize(500); // turning narrow loads again
        ASSERT_TRUE(held->waitForArrivals(1));
        test::RepliesRead read;
        held->release(0, c.reply);
        // Two cases change nothing on screen, so the test waits until the reply was read rather
        // than for a new card count.
        ASSERT_TRUE(read.waitFor(kSubjectTopicsPath, 1));
        if (c.empties)
            EXPECT_TRUE(shown().isEmpty());
        else
            EXPECT_EQ(shown().size(), 4);
        EXPECT_TRUE(win.toasts().isEmpty());
        win.w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(AllTopicWidgetTest, ANewGridThatCannotReachTheBackendStaysEmpty)
{
    win.backend.on("POST", kSubjectTopicsPath, CannedReply::json({{"error", "down"}}, 503));
    test::RepliesRead read;
    ASSERT_TRUE(open());
    ASSERT_TRUE(read.waitFor(kSubjectTopicsPath, 1));
    // One request means the failed load was not tried again by the time its reply was read.
    EXPECT_EQ(topicRequests().size(), 1u);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(AllTopicWidgetTest, OnlyTheLatestLoadLands)
{
    auto held = win.backend.hold("POST", kSubjectTopicsPath);
    ASSERT_TRUE(open());
    ASSERT_TRUE(held->waitForArrivals(1));
    win.w.resize(500);
    ASSERT_TRUE(held->waitForArrivals(2));
    // Releases are numbered by arrival, so 1 is the load started by the resize. It is answered
    // first, and the older load 0 comes in late with four topics that must not replace
    // "Kinematics".
    held->release(1, topicsReply(Json::array({{{"id", "1"}, {"name", "Kinematics"}}})));
    ASSERT_TRUE(waitUntil([&] { return shown() == QStringList({"Kinematics"}); }));
    test::RepliesRead read;
    held->release(0, topicsReply(kTopics));
    ASSERT_TRUE(read.waitFor(kSubjectTopicsPath, 1));
    EXPECT_EQ(shown(), QStringList({"Kinematics"}));
}

TEST_F(AllTopicWidgetTest, ATapHandsThePageItsCardWhateverTheSearchShows)
{
    openWithTopics();
    search(QStringLiteral("motion"));
    ASSERT_EQ(shown(), QStringList({"Newton's laws of motion"}));
    // The search leaves the fourth topic as card 0. Getting id "2" back shows the tap uses the
    // card itself, not its position in the full list, where index 0 has id "36".
    QTest::mouseClick(m_grid->topicGrid()->cards().at(0)->viewDetailsButton(), Qt::LeftButton);
    test::settleEvents();
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0].id, QStringLiteral("2"));
    EXPECT_EQ(tapped[0].name, QStringLiteral("Newton's laws of motion"));
    // The context passed to the callback must lie within the grid, so that code handling the tap
    // can find its way back to it.
    EXPECT_EQ(AllTopicWidget::of(tapContexts[0]), m_grid.data());
}

TEST_F(AllTopicWidgetTest, TheGridHasThreeColumnsWhenWideAndOneWhenNarrow)
{
    openWithTopics();
    EXPECT_EQ(m_grid->topicGrid()->grid()->columnCount(), 3);
    win.w.resize(500);
    // The grid is fetched anew on each try and may be null for a while during the reload.
    ASSERT_TRUE(waitUntil([&] { return m_grid->topicGrid() && shown().size() == 4; }));
    EXPECT_EQ(m_grid->topicGrid()->grid()->columnCount(), 1);
}

} // namespace
} // namespace ulvo

/*
 * Checks what three live-class panels show as their data changes. A test opens a panel on a page
 * of its own, and data reaches it as an event the test peer emits, an action dispatched to the
 * store or typed text. Peer events cross a socket, so connectTo() comes first and the test then
 * waits for the rows; a dispatch needs just a settling of events. Geometry and pixels are read
 * after that settling.
 */
#include "pages/common/livestream/live_chat_card.h"
#include "pages/common/livestream/live_leaderboard.h"
#include "pages/common/livestream/live_poll_result.h"
#include "pages/common/livestream/live_question.h"
#include "socket/mainsocket_fixture.h"
#include "support/pixels.h"
#include "support/user_actions.h"
#include "widget/heading/ulvo_heading.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using test::waitUntil;

using Listed = std::vector<std::pair<QString, QString>>; // name, question

// The class's question, result and leaderboard panels on a page of the client's window, over
// the root store, with the live-class server at the test peer.
class LivePanelsTest : public test::LiveClassTest {
protected:
    // The layout is set on the page, so adding the panel makes the page its parent: the returned
    // pointer is not the caller's to delete. The fixed size keeps the panel's measures independent
    // of the window's. If the window does not become active, the failure is recorded but the test
    // goes on.
    template <typename W> W* open(QSize size = QSize(320, 300))
    {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* panel = new W;
        panel->setFixedSize(size);
        layout->addWidget(panel, 0, Qt::AlignLeft | Qt::AlignTop);
        window->navigator()->push(page, Transition::None);
        QApplication::setActiveWindow(&window->window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window->window));
        test::settleEvents();
        return panel;
    }

    void signInAs(std::int64_t userType)
    {
        store->dispatch(userdata::UpdateUserData{user(userType)});
    }

    static Listed listed(LiveQuestion* panel)
    {
        Listed out;
        for (LiveChatCard* card : panel->messageList()->cards())
            out.emplace_back(card->name(), card->message());
        return out;
    }

    bool peerAsks(const std::string& question)
    {
        return peer.emitToAll(
            QStringLiteral("question_msg_sent_from_server"),
            Json::array({Json{{"questionMsg", question},
                              {"peerDetails", {{"id", "p2"}, {"name", "Ravi"}}}}}));
    }

    std::vector<Json> questionsSent() const
    {
        return peer.received(QStringLiteral("question_msg_sent_to_server"));
    }

    // An empty or short list has value and maximum both 0, which would pass for the end; asking
    // for a maximum above 0 makes a wait hold on until the list really overflows.
    static bool atEnd(LiveQuestion* panel)
    {
        QScrollBar* b = panel->messageList()->scrollArea()->verticalScrollBar();
        return b->maximum() > 0 && b->value() == b->maximum();
    }
};

TEST_F(LivePanelsTest, ATeacherReadsTheQuestionsAndAStudentGetsTheField)
{
    // Each round pushes a new page with a new panel for the user type just signed in: 1 is the
    // teacher, who gets no input row, and 0 the student.
    for (std::int64_t userType : {1, 0}) {
        signInAs(userType);
        LiveQuestion* panel = open<LiveQuestion>();
        EXPECT_TRUE(panel->messageList()->emptyLabel()->isVisible());
        EXPECT_EQ(panel->messageList()->emptyLabel()->text(), QStringLiteral("No Questions"));
        const bool student = userType == 0;
        EXPECT_EQ(panel->inputRow()->isVisible(), student) << userType;
        EXPECT_EQ(panel->input()->isVisible(), student) << userType;
        EXPECT_EQ(panel->input()->placeholderText(), QStringLiteral("Ask Something..."));
    }
}

TEST_F(LivePanelsTest, AQuestionIntoAFullListScrollsToTheEnd)
{
    ASSERT_TRUE(connectTo());
    LiveQuestion* panel = open<LiveQuestion>();
    std::vector<QuestionMessagePtr> full;
    // These 51 questions and the typed one make 52, yet 51 cards are expected below. The count
    // cannot show that the new question came in, so the last card's text does.
    for (int i = 0; i < 51; ++i)
        full.push_back(ownQuestionMessage(QStringLiteral("question %1").arg(i)));
    store->dispatch(chat::UpdateQuestionMessage{full});
    ASSERT_TRUE(waitUntil([panel] { return atEnd(panel); }, 3000));
    // Back to the top, or the last wait would pass on the position left by the first scroll.
    panel->messageList()->scrollArea()->verticalScrollBar()->setValue(0);

    QTest::keyClicks(panel->input(), QStringLiteral("one more"));
    QTest::keyClick(panel->input(), Qt::Key_Return);
    // Read without a wait: the typed question must be listed as soon as Return is handled, while
    // the scroll may take up to 3 seconds.
    const std::vector<LiveChatCard*> cards = panel->messageList()->cards();
    ASSERT_EQ(cards.size(), 51u);
    EXPECT_EQ(cards.back()->message(), QStringLiteral("one more"));
    EXPECT_TRUE(waitUntil([panel] { return atEnd(panel); }, 3000));
}

// One option as the server sends it and what its row must show. The text keeps values outside 0 to
// 100, while the bar is clamped: 130 gives "130.0%" but 4 quarters.
struct ResultCase {
    std::string key;
    int value;
    const char* text;
    int quarters; // of the track the fill covers
};

TEST_F(LivePanelsTest, PollResultsShowEachOptionWithItsShareAndABarWithinTheTrack)
{
    ASSERT_TRUE(connectTo());
    LivePollResult* panel = open<LivePollResult>();
    EXPECT_TRUE(panel->emptyLabel()->isVisible());
    EXPECT_EQ(panel->emptyLabel()->text(), QStringLiteral("No Data"));

    // B comes before A and the values are in no order either, so comparing row i with case i also
    // shows that the order received is kept.
    const std::vector<ResultCase> cases = {
        {"B", 25, "25.0%", 1},
        {"A", -5, "-5.0%", 0},   // a bad value: no bar
        {"C", 130, "130.0%", 4}, // and the full track, not more
    };
    Json shares = Json::array();
    for (const ResultCase& c : cases)
        shares.push_back(Json{{"value", c.value}, {"key", c.key}});
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("leaderboard_average_answer_from_server"),
                               Json::array({Json{{"averagePeersOption", shares}}})));
    ASSERT_TRUE(waitUntil([panel] { return panel->rows().size() == 3; }));
    test::settleEvents();
    EXPECT_FALSE(panel->emptyLabel()->isVisible());
    const int track = panel->list()->viewport()->width();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        PollResultRow* row = panel->rows()[i];
        EXPECT_EQ(row->option(), QString::fromStdString(cases[i].key));
        EXPECT_EQ(row->percentText(), QString::fromLatin1(cases[i].text));
        EXPECT_EQ(row->bar()->width(), track);
        // Multiplying before dividing matters in whole numbers: a track of 318 gives 318 * 1 / 4 =
        // 79, whereas 1 / 4 first would be 0.
        EXPECT_EQ(row->bar()->fillWidth(), track * cases[i].quarters / 4) << cases[i].key;
    }

    // Emptied (the class left): "No Data" again.
    store->dispatch(chat::UpdateLeaderboardMessages{{}});
    test::settleEvents();
    EXPECT_TRUE(panel->emptyLabel()->isVisible());
    EXPECT_TRUE(panel->rows().empty());
}

Json leaderboardEntry(const std::string& name, int correct, int seconds)
{
    Json entry = {{"combinedResponseTime", seconds}, {"correctAnswers", correct}};
    if (!name.empty())
        entry["peerDetails"] = {{"id", "id-" + name}, {"name", name}, {"email", name + "@x"}};
    else
        entry["peerDetails"] = {{"id", "nameless"}};
    return entry;
}

QImage shownImage(QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage fileImage(const QString& path)
{
    return test::pictureAsShown(path);
}

TEST_F(LivePanelsTest, TheLeaderboardKeepsTheServersOrderWithARankPicturePerRow)
{
    ASSERT_TRUE(connectTo());
    LiveLeaderboard* panel = open<LiveLeaderboard>(QSize(320, 600));
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_TRUE(panel->findChild<ULVOHeading*>()->isVisible());

    // Not sorted by the client: the slowest with most answers may well come last.
    const std::vector<std::string> names = {"Zoe",  "Amit", "",   "Ravi", "Mona", "Kiran",
                                            "Lata", "Om",   "Ia", "Jo",   "Nia"};
    Json board = Json::array();
    // Zoe leads with 3 answers and the later entries have 1 to 10, so a sort by answers would put
    // Nia first and fail the name check below.
    for (std::size_t i = 0; i < names.size(); ++i)
        board.push_back(i == 0 ? leaderboardEntry(names[i], 3, 42)
                               : leaderboardEntry(names[i], static_cast<int>(i), 100));
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("leaderboard_from_server"),
                               Json::array({Json{{"leaderBoard", board}}})));
    ASSERT_TRUE(waitUntil([panel] { return panel->rows().size() == 11; }));
    test::settleEvents();

    const std::vector<LeaderboardRow*> rows = panel->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->name(), QString::fromStdString(names[i]));
    EXPECT_EQ(rows[0]->correctAnswers(), QStringLiteral("3"));
    EXPECT_EQ(rows[0]->responseTime(), QStringLiteral("42 s"));

    const QString first = QStringLiteral(":/images/leaderboardranks/first.png");
    const QString tenth = QStringLiteral(":/images/leaderboardranks/tenth.png");
    // Two null images compare equal, so a picture that failed to load could let the checks below
    // pass.
    ASSERT_FALSE(fileImage(first).isNull());
    EXPECT_EQ(shownImage(rows[0]->rankPicture()), fileImage(first));
    EXPECT_EQ(shownImage(rows[9]->rankPicture()), fileImage(tenth));
    // Row 10 is the eleventh place and shares the tenth picture; row 8, the ninth place, must not,
    // so the sharing starts after ten.
    EXPECT_EQ(shownImage(rows[10]->rankPicture()), fileImage(tenth));
    EXPECT_NE(shownImage(rows[8]->rankPicture()), fileImage(tenth));
    EXPECT_EQ(rows[0]->rankPicture()->size(), QSize(20, 20));

    // Rank and name at the left, the answers in between, the time at the right.
    QLabel* correct = rows[0]->correctLabel();
    QLabel* time = rows[0]->timeLabel();
    EXPECT_LT(rows[0]->rankPicture()->geometry().right(), correct->geometry().left());
    EXPECT_LT(correct->geometry().right(), time->geometry().left());
    EXPECT_EQ(time->geometry().right(), rows[0]->contentsRect().right());

    store->dispatch(chat::UpdateLeaderBoard{{}});
    test::settleEvents();
    EXPECT_TRUE(panel->rows().empty());
    // Searching the children shows that the row widgets themselves are gone and not merely left
    // out of what rows() returns.
    EXPECT_TRUE(panel->findChildren<LeaderboardRow*>().empty());
}

} // namespace
} // namespace ulvo

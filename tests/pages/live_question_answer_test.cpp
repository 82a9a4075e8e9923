/*
 * Takes the answer card through a question's life on a clock the tests move. A question emitted by
 * the test peer reaches the store and the view puts up a card for it; the tests read its texts and
 * state, click in it and look at what the peer received. ask() must come before at(), since it
 * records the first frame that at() counts from. A question of 30 seconds shows 0 s at second 30,
 * reveals the answers from 31 to 35 and is gone at 36.
 */
#include "pages/common/livestream/live_question_answer.h"
#include "pages/common/livestream/poll_view_widget.h"
#include "socket/mainsocket_fixture.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/question_generate_driver.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using json::Json;
using namespace std::chrono_literals;
using test::waitUntil;

Json question(const std::string& id, const std::string& type = "mcq", int time = 30,
              int options = 4, Json correct = Json::array({"A", "C"}))
{
    return Json{{"correctAnswers", std::move(correct)},
                {"noOfOptions", options},
                {"questionNo", 1},
                {"time", time},
                {"questionId", id},
                {"type", type}};
}

// A student in the class, with the answer card's layer over a stand-in of the class video (the
// card 10 pixels from its right and bottom edges), the live-class server at the test peer and
// the card's clock moved by hand.
class LiveQuestionAnswerTest : public test::LiveClassTest {
protected:
    void SetUp() override
    {
        LiveClassTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp() returns from that function alone, so it is
        // checked here before the connection and the window are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(connectTo());
        ASSERT_TRUE(join());
        auto* video = new QWidget;
        video->setObjectName(QStringLiteral("VideoStandIn"));
        auto* layer = new QVBoxLayout(video);
        layer->setContentsMargins(0, 0, 10, 10);
        layer->addStretch(1);
        view = new PollViewWidget;
        layer->addWidget(view, 0, Qt::AlignRight | Qt::AlignBottom);
        window->navigator()->push(video, Transition::None);
        test::settleEvents();
    }

    // The server relays a question; once its card is up, its first frame starts the clock.
    bool ask(const Json& q)
    {
        if (!peer.emitToAll(QStringLiteral("question_sent_from_server"),
                            Json::array({Json{{"data", q}}})))
            return false;
        const QString id = QString::fromStdString(q["questionId"].get<std::string>());
        // Waits for this question's card and not just a card, as the one of the question before
        // may still be up.
        if (!waitUntil([this, id] { return card() && card()->question()->questionId == id; }))
            return false;
        time().advance(0ms);
        m_firstFrame = time().now();
        return true;
    }

    // The server announces an extension; true once the store holds it.
    bool extend(const std::string& id, int by)
    {
        // The pointers are compared, not the contents: a second announcement with the same id and
        // seconds must count as a change too.
        const IncreasePollTimePtr before = store->state().chatWidgetAppState.increasePollTimeModel;
        if (!peer.emitToAll(QStringLiteral("poll_time_increase_from_server"),
                            Json::array({Json{{"questionId", id}, {"timeIncreaseBy", by}}})))
            return false;
        return waitUntil([this, before] {
            return store->state().chatWidgetAppState.increasePollTimeModel != before;
        });
    }

    // Moves the clock to `seconds` after the card's first frame.
    void at(int seconds) { at(std::chrono::seconds(seconds)); }
    // The time is absolute, so steps do not add up: at(21) after at(20) moves the clock by 1
    // second. Times within one question have to rise, as going back would ask for a negative step.
    void at(std::chrono::milliseconds since)
    {
        time().advance(m_firstFrame + since - time().now());
        test::settleEvents();
    }

    // Null while no card is up and another object after a new question, so tests fetch it afresh.
    LiveQuestionAnswer* card() const { return view->card(); }

    void submit()
    {
        ASSERT_TRUE(card());
        QTest::mouseClick(card()->submitButton(), Qt::LeftButton);
    }

    // Everything the client sent before is at the peer once this mark is.
    bool sendMark()
    {
        sendChatMessage(QStringLiteral("mark"));
        return peer
            .waitForLine([](const Json& l) {
                // A line without "got" reads as an empty string and is passed over; "args" is
                // looked up only in a line already known to be a chat message.
                return l.value("got", "") == "chat_msg_to_server" &&
                       l["args"] == Json::array({Json{{"msg", "mark"}}});
            })
            .has_value();
    }

    // To check that nothing, or nothing more, was sent, call sendMark() first; otherwise an answer
    // still on its way would be missed.
    std::vector<Json> answersSent() const
    {
        return peer.received(QStringLiteral("answer_sent_to_server"));
    }

    std::optional<Json> waitForAnswer()
    {
        const auto line = peer.waitForLine(
            [](const Json& l) { return l.value("got", "") == "answer_sent_to_server"; });
        if (!line)
            return std::nullopt;
        return (*line)["args"];
    }

    PollViewWidget* view = nullptr;

private:
    std::chrono::milliseconds m_firstFrame{0};
};

TEST_F(LiveQuestionAnswerTest, AThirtySecondQuestionCountsDownShowsTheAnswersAndGoes)
{
    EXPECT_FALSE(card());
    ASSERT_TRUE(ask(question("q-1")));
    EXPECT_EQ(card()->size(), QSize(300, 300));
    EXPECT_EQ(card()->headingText(), QStringLiteral("mcq"));
    EXPECT_EQ(card()->timeText(), QStringLiteral("30 s"));
    at(1);
    EXPECT_EQ(card()->timeText(), QStringLiteral("29 s"));
    at(30);
    EXPECT_EQ(card()->timeText(), QStringLiteral("0 s"));
    EXPECT_FALSE(card()->state().reveal);

    at(31);
    EXPECT_TRUE(card()->state().reveal);
    EXPECT_EQ(card()->headingText(), QStringLiteral("Correct answer is"));
    EXPECT_EQ(card()->timeText(), QStringLiteral("4 s"));
    EXPECT_EQ(card()->messageText(), QStringLiteral("A,C"));
    at(35);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->timeText(), QStringLiteral("0 s"));

    // Emptied just before the card ends, so the log then holds the actions of its going alone: the
    // one that empties the question.
    log->clear();
    at(36);
    EXPECT_FALSE(card());
    EXPECT_TRUE(store->state().chatWidgetAppState.questionFromServer->correctAnswers.isEmpty());
    EXPECT_EQ(log->names(), std::vector<std::string>{"UpdateQuestionFromServer"});
    // The class stays open.
    EXPECT_EQ(window->shownScreen(), QStringLiteral("VideoStandIn"));
    EXPECT_EQ(routesNamed(QStringLiteral("LiveClassDesktopScreen")), 1);
    EXPECT_EQ(time().pending(), 0);
}

TEST_F(LiveQuestionAnswerTest, ATrueFalseQuestionIsHeadedTrueFalseWithTheRowsTrueAndFalse)
{
    // Four options are sent, yet a "tf" question has two rows; its heading is worded, while "mcq"
    // and "poll" appear as they are.
    ASSERT_TRUE(ask(question("q-1", "tf", 20, 4, Json::array({"true"}))));
    EXPECT_EQ(card()->headingText(), QStringLiteral("True/False"));
    EXPECT_EQ(card()->optionControl()->rowLabels(), (QStringList{"true", "false"}));
}

TEST_F(LiveQuestionAnswerTest, SubmittingBAtSevenSecondsSendsTheFiveKeysAndWaitsForTheEnd)
{
    ASSERT_TRUE(ask(question("q-1")));
    at(7);
    test::clickRow(card()->optionControl(), QStringLiteral("B"));
    submit();
    const auto args = waitForAnswer();
    ASSERT_TRUE(args);
    ASSERT_EQ(args->size(), 1u);
    // Comparing the text checks more than the values: the order of the keys, the 7 as a number,
    // and that no sixth key goes along.
    EXPECT_EQ((*args)[0].dump(), R"({"answers":["B"],"noOfOptions":4,"type":"mcq",)"
                                 R"("questionId":"q-1","responseTimeInSeconds":7})");
    EXPECT_TRUE(card()->state().submitted);
    EXPECT_EQ(card()->messageText(), QStringLiteral("Answer will display after poll ends."));
    EXPECT_FALSE(card()->submitButton()->isVisible());
    EXPECT_FALSE(card()->optionControl()->isVisible());

    // There is no second sending.
    card()->sendAnswer();
    // The button is hidden by now, hence the direct call to sendAnswer(). Had it sent anything,
    // that would reach the peer ahead of the mark.
    ASSERT_TRUE(sendMark());
    EXPECT_EQ(answersSent().size(), 1u);
    at(30);
    EXPECT_EQ(card()->messageText(), QStringLiteral("Answer will display after poll ends."));
    at(31);
    EXPECT_EQ(card()->messageText(), QStringLiteral("A,C"));
}

TEST_F(LiveQuestionAnswerTest, SubmitWithNothingChosenSendsNothing)
{
    ASSERT_TRUE(ask(question("q-1")));
    at(3);
    submit();
    ASSERT_TRUE(sendMark());
    EXPECT_TRUE(answersSent().empty());
    EXPECT_FALSE(card()->state().submitted);
    EXPECT_TRUE(card()->submitButton()->isVisible());
}

TEST_F(LiveQuestionAnswerTest, APollSendsItsTicksInTheOrderTheyWereTicked)
{
    ASSERT_TRUE(ask(question("q-1", "poll", 30, 3, Json::array({"A", "C"}))));
    EXPECT_EQ(card()->optionControl()->rowLabels(), (QStringList{"A", "B", "C"}));
    test::clickRow(card()->optionControl(), QStringLiteral("C"));
    test::clickRow(card()->optionControl(), QStringLiteral("A"));
    submit();
    const auto args = waitForAnswer();
    ASSERT_TRUE(args);
    EXPECT_EQ((*args)[0]["answers"], Json::array({"C", "A"}));
    EXPECT_EQ((*args)[0]["type"], "poll");
    EXPECT_EQ((*args)[0]["noOfOptions"], 3);
}

TEST_F(LiveQuestionAnswerTest, AnExtensionAddsItsSecondsAtOnceAndEachEventCounts)
{
    ASSERT_TRUE(ask(question("q-1")));
    at(20);
    // 30 - 20 = 10 s. The two extensions make it 20 and 30 without the clock moving; the poll is
    // then 50 seconds long, so second 21 shows 29 s.
    EXPECT_EQ(card()->timeText(), QStringLiteral("10 s"));
    ASSERT_TRUE(extend("q-1", 10));
    EXPECT_EQ(card()->timeText(), QStringLiteral("20 s"));
    // The same announcement again is another event: it extends again.
    ASSERT_TRUE(extend("q-1", 10));
    EXPECT_EQ(card()->timeText(), QStringLiteral("30 s"));
    at(21);
    EXPECT_EQ(card()->timeText(), QStringLiteral("29 s"));
    // Another question's extension leaves this card alone.
    ASSERT_TRUE(extend("q-other", 10));
    EXPECT_EQ(card()->timeText(), QStringLiteral("29 s"));
}

TEST_F(LiveQuestionAnswerTest, AnExtensionInTheRevealLengthensTheReveal)
{
    ASSERT_TRUE(ask(question("q-1", "mcq", 10)));
    at(12);
    ASSERT_TRUE(card()->state().reveal);
    // The reveal began at 11 with 4 s, so 12 shows 3 s. Ten more give 13 s, which run out at 25,
    // and the card goes at 26 instead of 16.
    EXPECT_EQ(card()->timeText(), QStringLiteral("3 s"));
    ASSERT_TRUE(extend("q-1", 10));
    EXPECT_EQ(card()->timeText(), QStringLiteral("13 s"));
    EXPECT_TRUE(card()->state().reveal);
    at(25);
    ASSERT_TRUE(card());
    at(26);
    EXPECT_FALSE(card());
}

TEST_F(LiveQuestionAnswerTest, TheExtensionHeldWhenTheCardAppearsIsNotApplied)
{
    // The id matches, but this extension is in the store before the card exists; the card counts
    // just the changes that come after it appears.
    ASSERT_TRUE(extend("q-1", 10));
    ASSERT_TRUE(ask(question("q-1")));
    EXPECT_EQ(card()->timeText(), QStringLiteral("30 s"));
    at(1);
    EXPECT_EQ(card()->timeText(), QStringLiteral("29 s"));
}

TEST_F(LiveQuestionAnswerTest, TheResponseTimeIsTheTimeSinceTheFirstFrameAfterAnExtension)
{
    ASSERT_TRUE(ask(question("q-1")));
    at(5);
    ASSERT_TRUE(extend("q-1", 10));
    at(12);
    // 40 seconds in all less 12 gone leaves 28. The response time has to come from the first
    // frame: 30 less the 28 shown would give 2.
    EXPECT_EQ(card()->timeText(), QStringLiteral("28 s"));
    test::clickRow(card()->optionControl(), QStringLiteral("A"));
    submit();
    const auto args = waitForAnswer();
    ASSERT_TRUE(args);
    EXPECT_EQ((*args)[0]["responseTimeInSeconds"], 12);
}

// A busy machine: every wait of the card ends 400 ms late. What it shows still follows the
// clock, so an answer given while it shows time reaches the server in time.
TEST_F(LiveQuestionAnswerTest, OnABusyMachineTheCardKeepsToTheClock)
{
    ASSERT_TRUE(ask(question("q-1")));
    // Set after ask(), so the first frame itself is on time. The test looks at half seconds: a
    // wait due at 41 s ends at 41.4 and is over by 41.5.
    time().setLateness(400ms);
    at(10500ms);
    // 10.5 seconds gone count as 10 whole ones, and 30 - 10 = 20. Counting one-second waits that
    // take 1.4 seconds each would have reached 7 and shown 23 s.
    EXPECT_EQ(card()->timeText(), QStringLiteral("20 s"));
    at(12500ms);
    test::clickRow(card()->optionControl(), QStringLiteral("B"));
    submit();
    const auto args = waitForAnswer();
    ASSERT_TRUE(args);
    EXPECT_EQ((*args)[0]["responseTimeInSeconds"], 12);

    // An extension moves the end 10 seconds on.
    ASSERT_TRUE(extend("q-1", 10));
    EXPECT_EQ(card()->timeText(), QStringLiteral("28 s"));
    at(20500ms);
    EXPECT_EQ(card()->timeText(), QStringLiteral("20 s"));
    at(40500ms);
    EXPECT_EQ(card()->timeText(), QStringLiteral("0 s"));
    EXPECT_FALSE(card()->state().reveal);
    at(41500ms);
    EXPECT_TRUE(card()->state().reveal);
    EXPECT_EQ(card()->timeText(), QStringLiteral("4 s"));
    at(45500ms);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->timeText(), QStringLiteral("0 s"));
    at(46500ms);
    EXPECT_FALSE(card());
}

TEST_F(LiveQuestionAnswerTest, AnotherQuestionGetsAFreshCardAndTheSameOneAgainKeepsIt)
{
    ASSERT_TRUE(ask(question("q-1")));
    at(10);
    test::clickRow(card()->optionControl(), QStringLiteral("B"));
    submit();
    ASSERT_TRUE(waitForAnswer());
    // A QPointer turns null when its object is deleted, which lets the check below tell a
    // destroyed card from a hidden one.
    const QPointer<LiveQuestionAnswer> first = card();

    // The same question again: the card goes on as it was.
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("question_sent_from_server"),
                               Json::array({Json{{"data", question("q-1")}}})));
    // ask() would not do here: the card it waits for is already up, and it would move the start
    // that at() counts from.
    ASSERT_TRUE(barrier());
    EXPECT_EQ(card(), first.data());
    EXPECT_EQ(card()->timeText(), QStringLiteral("20 s"));
    EXPECT_TRUE(card()->state().submitted);

    // ask() takes a new first frame, so at(16) below is one second past this question's 15 and not
    // counted from q-1.
    ASSERT_TRUE(ask(question("q-2", "poll", 15, 2, Json::array({"B"}))));
    test::settleEvents();
    EXPECT_FALSE(first);
    EXPECT_EQ(card()->headingText(), QStringLiteral("poll"));
    EXPECT_EQ(card()->timeText(), QStringLiteral("15 s"));
    EXPECT_FALSE(card()->state().submitted);
    EXPECT_EQ(card()->optionControl()->rowLabels(), (QStringList{"A", "B"}));
    at(16);
    EXPECT_EQ(card()->messageText(), QStringLiteral("B"));
}

TEST_F(LiveQuestionAnswerTest, AQuestionEmptiedByTheEndOfTheClassTakesTheCardWithoutAnotherAction)
{
    ASSERT_TRUE(ask(question("q-1")));
    at(4);
    store->dispatch(setChatInitialData<AppState>());
    test::settleEvents();
    EXPECT_FALSE(card());
    log->clear();
    // Second 40 is past 36, when the card would have gone by itself and emptied the question; an
    // empty log shows that nothing of it is left to act.
    at(40);
    EXPECT_TRUE(log->actions.empty());
    EXPECT_EQ(time().pending(), 0);
}

TEST_F(LiveQuestionAnswerTest, AnUnknownTypeCannotBeAnsweredButCountsDownAsUsual)
{
    ASSERT_TRUE(ask(question("q-1", "essay", 5)));
    EXPECT_EQ(card()->optionControl()->message(), QStringLiteral("Invalid question type"));
    EXPECT_TRUE(card()->optionControl()->rows().empty());
    // Five seconds of countdown bring the reveal at 6 and the end at 11, with no answer possible
    // in between.
    at(6);
    EXPECT_EQ(card()->headingText(), QStringLiteral("Correct answer is"));
    at(11);
    EXPECT_FALSE(card());
}

} // namespace
} // namespace ulvo

/*
 * Runs the teacher's running-poll panel and the question composer against a test peer that plays
 * the live-class server. A question goes from the composer through the socket handler to the peer,
 * and the peer's acknowledgement puts the poll and its countdown into the root store, which the
 * panel shows. Tests therefore prepare the peer's reply before they press Send, and wait for the
 * panel to change instead of assuming it has. Time passes only when a test advances the manual
 * clock. The last two tests need no server: one dispatches the poll straight to the store, the
 * other makes the hand-over throw.
 */
#include "pages/common/livestream/poll_timer.h"
#include "socket/mainsocket_fixture.h"
#include "socket/redux/poll_timer_redux.h"
#include "widget/question_generate_driver.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace ulvo {
namespace {

using json::Json;
using namespace std::chrono_literals;
using test::waitUntil;

// The teacher's running-poll panel on a page of the client's window, over the root store, with
// the live-class server at the test peer and the countdown on a clock moved by hand.
class PollTimerTest : public test::LiveClassTest {
protected:
    // Puts the panel on a real page of the navigator, so that it finds the window's store as it
    // would in the client. The layout gives the panel to the page, and the returned pointer is
    // only borrowed. Without a transition the page is in place once events have settled.
    PollTimer* openPanel()
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("PollsTab"));
        auto* layout = new QVBoxLayout(page);
        auto* panel = new PollTimer;
        layout->addWidget(panel);
        window->navigator()->push(page, Transition::None);
        test::settleEvents();
        return panel;
    }

    // The composer as the "Polls" control opens it, handing the question to the socket layer.
    QuestionGenerate* openComposer()
    {
        // The callback captures its own copy of the store handle, so it does not reach back into
        // the fixture when the composer calls it.
        const auto route = window->navigator()->showDialog(
            QuestionGenerate::getScreen(
                [store = store](const PollDataModel& poll) { sendQuestionHandler(store, poll); }),
            DialogOptions{.dismissible = true});
        test::settleEvents();
        QWidget* content = window->navigator()->content(route);
        // A dialog without content gives null here, as does one without a composer, so callers
        // assert the result before they use it.
        return content ? content->findChild<QuestionGenerate*>() : nullptr;
    }

    bool composerOpen() const { return routesNamed(QStringLiteral("QuestionGenerate")) > 0; }

    static void press(QPushButton* button)
    {
        // A failed assertion here returns from press only, not from the test that called it. The
        // test is marked failed and runs on with its next line.
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        test::settleEvents();
    }
};

TEST_F(PollTimerTest, NoDataWithoutAPoll)
{
    PollTimer* panel = openPanel();
    EXPECT_EQ(panel->headText(), QStringLiteral("No data"));
    EXPECT_FALSE(panel->showsPoll());
    // The button for more time exists only with a poll, so its absence is checked as a null
    // pointer and not as a hidden widget.
    EXPECT_FALSE(panel->addTimeButton());
}

TEST_F(PollTimerTest, SendGoesToTheServerAndItsAcknowledgementRunsThePollWithItsNumber)
{
    ASSERT_TRUE(connectTo());
    // The server numbers the question and gives it its id.
    ASSERT_TRUE(peer.setReply(QStringLiteral("question_sent_to_server"),
                              Json{{"correctAnswers", {"A", "C"}},
                                   {"noOfOptions", 4},
                                   {"questionNo", 3},
                                   {"time", 30},
                                   {"questionId", "q-9"},
                                   {"type", "poll"}}));
    PollTimer* panel = openPanel();
    QuestionGenerate* composer = openComposer();
    ASSERT_TRUE(composer);
    test::chooseType(composer, QStringLiteral("Poll"));
    test::retype(composer->timeField(), QStringLiteral("30"));
    test::clickRow(composer->optionControl(), QStringLiteral("A"));
    test::clickRow(composer->optionControl(), QStringLiteral("C"));
    test::pressSend(composer);
    EXPECT_FALSE(composerOpen());

    const auto sent = peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "question_sent_to_server"; });
    ASSERT_TRUE(sent);
    // Before the server answers, the question carries number 1 and an empty id. The time typed as
    // text arrives as the number 30.
    EXPECT_EQ((*sent)["args"], Json::array({Json{{"correctAnswers", {"A", "C"}},
                                                 {"noOfOptions", 4},
                                                 {"questionNo", 1},
                                                 {"time", 30},
                                                 {"questionId", ""},
                                                 {"type", "poll"}}}));
    // The poll comes back in the acknowledgement, so the event has to ask for one.
    EXPECT_TRUE((*sent)["ack"].get<bool>());

    // The acknowledgement arrives over a real round trip to the peer, so the panel is polled until
    // it changes.
    ASSERT_TRUE(waitUntil([panel] { return panel->showsPoll(); }));
    EXPECT_EQ(panel->headText(), QStringLiteral("Poll/Q&A"));
    EXPECT_EQ(panel->timerText(), QStringLiteral("30"));
    const std::pair<QString, QString> details[] = {
        {"Question Type", "poll"},
        {"Question Number", "3"},
        {"No. of Options", "4"},
        {"Correct options", "A, C"},
    };
    // Each detail is looked up by its label. The number and the count of options are compared as
    // text, and the two correct answers as one string joined with a comma.
    for (const auto& [label, value] : details) {
        PollDetailItem* item = panel->detail(label);
        ASSERT_TRUE(item) << label.toStdString();
        EXPECT_EQ(item->value(), value) << label.toStdString();
        EXPECT_EQ(item->height(), 50);
    }

    // The panel shows the one countdown of the root store.
    time().advance(1s);
    EXPECT_EQ(panel->timerText(), QStringLiteral("29"));

    press(panel->addTimeButton());
    // The ten seconds go on top of what is left, 29 + 10 = 39, and not on the poll's original 30.
    // The store changes without waiting for an answer from the server.
    EXPECT_EQ(store->state().pollTimerAppState.timer, 39);
    EXPECT_EQ(panel->timerText(), QStringLiteral("39"));
    EXPECT_EQ(panel->addTimeButton()->width(), 200);
    const auto increase = peer.waitForLine(
        [](const Json& l) { return l.value("got", "") == "poll_time_increase_to_server"; });
    ASSERT_TRUE(increase);
    // The request names the poll by the id from the acknowledgement, and sends the increase of 10
    // and not the new total of 39.
    EXPECT_EQ((*increase)["args"],
              Json::array({Json{{"questionId", "q-9"}, {"timeIncreaseBy", 10}}}));
}

// A busy machine: every wait of the countdown ends 400 ms late. The teacher's display still
// follows the clock to the poll's deadline, and "Add 10 seconds" moves that deadline.
TEST_F(PollTimerTest, OnABusyMachineTheCountdownKeepsToThePollsDeadline)
{
    ASSERT_TRUE(connectTo());
    ASSERT_TRUE(
        peer.setReply(QStringLiteral("question_sent_to_server"), Json{{"correctAnswers", {"A"}},
                                                                      {"noOfOptions", 4},
                                                                      {"questionNo", 1},
                                                                      {"time", 30},
                                                                      {"questionId", "q-9"},
                                                                      {"type", "mcq"}}));
    PollTimer* panel = openPanel();
    QuestionGenerate* composer = openComposer();
    ASSERT_TRUE(composer);
    test::chooseType(composer, QStringLiteral("MCQ"));
    test::retype(composer->timeField(), QStringLiteral("30"));
    test::clickRow(composer->optionControl(), QStringLiteral("A"));
    test::pressSend(composer);
    ASSERT_TRUE(waitUntil([panel] { return panel->showsPoll(); }));
    EXPECT_EQ(panel->timerText(), QStringLiteral("30"));
    const auto started = time().now();
    // Moves the clock to a moment counted from the start of the poll, whatever it shows now:
    // at(20500ms) after at(10500ms) advances it by 10 s. Calls have to go forward in time.
    const auto at = [&](std::chrono::milliseconds since) {
        time().advance(started + since - time().now());
        test::settleEvents();
    };

    // Lateness begins only once the poll runs, so the start of the countdown is exact.
    time().setLateness(400ms);
    at(10500ms);
    // At 10.5 s ten whole seconds have gone, and 30 - 10 = 20. A countdown that merely counted its
    // waits of 1.4 s would have made 7 steps and show 23. The extra half second leaves room for
    // the step due at 10 s, which comes at 10.4 s.
    EXPECT_EQ(panel->timerText(), QStringLiteral("20"));
    press(panel->addTimeButton());
    // The deadline moves from 30 s to 40 s after the start, which is why 20 is shown again at 20.5
    // s.
    EXPECT_EQ(panel->timerText(), QStringLiteral("30"));
    at(20500ms);
    EXPECT_EQ(panel->timerText(), QStringLiteral("20"));
    at(40500ms);
    EXPECT_EQ(panel->timerText(), QStringLiteral("0"));
    // Zero is still a running poll. The panel keeps it for one more second and empties only with
    // the step after it.
    EXPECT_TRUE(panel->showsPoll());
    at(41500ms);
    EXPECT_FALSE(panel->showsPoll());
    EXPECT_EQ(panel->headText(), QStringLiteral("No data"));
}

TEST_F(PollTimerTest, WithoutAConnectionAddTenSecondsStillAddsTenAndTheEndShowsNoData)
{
    PollTimer* panel = openPanel();
    PollDataModel poll;
    poll.correctAnswers = {QStringLiteral("B")};
    poll.noOfOptions = 2;
    poll.questionNo = 1;
    poll.time = 5;
    poll.questionId = QStringLiteral("q-1");
    poll.type = QStringLiteral("mcq");
    // With no server to acknowledge a question, the test dispatches by hand the two things the
    // panel needs: the poll itself, then the value its countdown starts from.
    store->dispatch(chat::UpdatePollData{std::make_shared<const PollDataModel>(poll)});
    store->dispatch(setTimerValue(5));
    test::settleEvents();
    ASSERT_TRUE(panel->showsPoll());
    EXPECT_EQ(panel->timerText(), QStringLiteral("5"));

    for (int i = 1; i <= 2; ++i) {
        press(panel->addTimeButton());
        // The clock stands still between the presses, so the sums are exact: 15 after the first
        // and 25 after the second.
        EXPECT_EQ(panel->timerText(), QString::number(5 + 10 * i));
    }
    EXPECT_TRUE(peer.received(QStringLiteral("poll_time_increase_to_server")).empty());

    // 25 shown, so the countdown ends on the 26th tick and the panel has nothing to show.
    time().advance(25s);
    EXPECT_EQ(panel->timerText(), QStringLiteral("0"));
    time().advance(1s);
    test::settleEvents();
    EXPECT_FALSE(panel->showsPoll());
    EXPECT_EQ(panel->headText(), QStringLiteral("No data"));
}

TEST_F(PollTimerTest, AHandOverThatFailsLeavesTheComposerOpenWithItsEntriesAndAToast)
{
    const auto route =
        window->navigator()->showDialog(QuestionGenerate::getScreen([](const PollDataModel&) {
                                            throw std::runtime_error("socket layer failed");
                                        }),
                                        DialogOptions{.dismissible = true});
    test::settleEvents();
    auto* composer = window->navigator()->content(route)->findChild<QuestionGenerate*>();
    ASSERT_TRUE(composer);
    test::chooseType(composer, QStringLiteral("MCQ"));
    test::retype(composer->timeField(), QStringLiteral("20"));
    test::clickRow(composer->optionControl(), QStringLiteral("D"));
    test::pressSend(composer);
    EXPECT_TRUE(window->navigator()->contains(route));
    EXPECT_EQ(toasts(), QStringList{QStringLiteral("Some issue, please try again")});
    // The entries have to survive the failure, so both the typed time and the chosen option are
    // read back.
    EXPECT_EQ(composer->timeField()->text(), QStringLiteral("20"));
    EXPECT_EQ(composer->optionControl()->chosenLabel(), QStringLiteral("D"));
}

} // namespace
} // namespace ulvo

// Sending from the class's chat and from its question panel: the same field, button and list,
// each to an event of its own.
#include "pages/common/livestream/live_chat.h"
#include "pages/common/livestream/live_chat_card.h"
#include "pages/common/livestream/live_question.h"
#include "socket/mainsocket_fixture.h"
#include "support/user_actions.h"

#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace ulvo {
namespace {

using json::Json;
using test::waitUntil;

using SentRows = std::vector<std::pair<QString, QString>>; // name, text

struct SendPanel {
    const char* name;
    std::function<QWidget*()> make;
    std::function<QLineEdit*(QWidget*)> input;
    std::function<QToolButton*(QWidget*)> sendButton;
    std::function<LiveMessageList*(QWidget*)> list;
    std::function<std::size_t(const AppState&)> kept; // own items in the root state
    QString toServer;                                 // the event a send goes out as
    std::string key;                                  // its payload's text
    QString fromServer; // the event another participant's item comes in as
};

template <typename W> SendPanel panelOf(const char* name)
{
    return SendPanel{
        name,
        [] { return new W; },
        [](QWidget* w) { return static_cast<W*>(w)->input(); },
        [](QWidget* w) { return static_cast<W*>(w)->sendButton(); },
        [](QWidget* w) { return static_cast<W*>(w)->messageList(); },
        {},
        {},
        {},
        {},
    };
}

const std::vector<SendPanel>& sendPanels()
{
    static const std::vector<SendPanel> panels = [] {
        SendPanel chat = panelOf<LiveChat>("Chat");
        chat.kept = [](const AppState& s) { return s.chatWidgetAppState.chatMessages.size(); };
        chat.toServer = QStringLiteral("chat_msg_to_server");
        chat.key = "msg";
        chat.fromServer = QStringLiteral("chat_msg_from_server");
        SendPanel question = panelOf<LiveQuestion>("Question");
        question.kept = [](const AppState& s) {
            return s.chatWidgetAppState.questionMessages.size();
        };
        question.toServer = QStringLiteral("question_msg_sent_to_server");
        question.key = "questionMsg";
        question.fromServer = QStringLiteral("question_msg_sent_from_server");
        return std::vector<SendPanel>{chat, question};
    }();
    return panels;
}

struct SendCase {
    std::size_t panel;
    bool byEnter;
};

// One panel on a page of the client's window, over the root store, with the live-class server
// at the test peer.
class LiveSendFixture : public test::LiveClassTest {
protected:
    QWidget* openPanel(const SendPanel& p)
    {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        QWidget* panel = p.make();
        panel->setFixedSize(QSize(320, 300));
        layout->addWidget(panel, 0, Qt::AlignLeft | Qt::AlignTop);
        window->navigator()->push(page, Transition::None);
        QApplication::setActiveWindow(&window->window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window->window));
        test::settleEvents();
        return panel;
    }

    static SentRows rows(const SendPanel& p, QWidget* panel)
    {
        SentRows out;
        for (LiveChatCard* card : p.list(panel)->cards())
            out.emplace_back(card->name(), card->message());
        return out;
    }

    std::vector<Json> sentBy(const SendPanel& p) const { return peer.received(p.toServer); }
    static Json sent(const SendPanel& p, const std::string& text)
    {
        return Json::array({Json{{p.key, text}}});
    }

    // Sends "mark" through the panel as a user does; everything sent before is at the peer
    // once it is.
    ::testing::AssertionResult sendMark(const SendPanel& p, QWidget* panel)
    {
        if (auto clicked = test::click(p.input(panel)); !clicked)
            return clicked;
        if (auto typed = test::typeText(QStringLiteral("mark")); !typed)
            return typed;
        if (auto pressed = test::pressKey(Qt::Key_Return); !pressed)
            return pressed;
        const std::string key = p.key;
        const std::string event = p.toServer.toStdString();
        if (!peer.waitForLine([&](const Json& l) {
                return l.value("got", "") == event &&
                       l["args"] == Json::array({Json{{key, "mark"}}});
            }))
            return ::testing::AssertionFailure() << "the mark never reached the peer";
        return ::testing::AssertionSuccess();
    }

    int connections() const
    {
        int n = 0;
        for (const Json& l : peer.lines())
            n += l.contains("connection") ? 1 : 0;
        return n;
    }
};

class LiveSend : public LiveSendFixture, public ::testing::WithParamInterface<SendCase> {};

TEST_P(LiveSend, AWordIsListedAsYouAtTheEndAndSentWithoutItsBlanks)
{
    const SendPanel& p = sendPanels()[GetParam().panel];
    ASSERT_TRUE(connectTo());
    QWidget* panel = openPanel(p);
    ASSERT_TRUE(peer.emitToAll(
        p.fromServer,
        Json::array({Json{{p.key, "first?"}, {"peerDetails", {{"id", "p2"}, {"name", "Ravi"}}}}})));
    ASSERT_TRUE(waitUntil([&] { return p.list(panel)->cards().size() == 1; }));

    ASSERT_TRUE(test::click(p.input(panel)));
    ASSERT_TRUE(test::typeText(QStringLiteral("  why?  ")));
    if (GetParam().byEnter)
        ASSERT_TRUE(test::pressKey(Qt::Key_Return));
    else
        QTest::mouseClick(p.sendButton(panel), Qt::LeftButton);

    // The own copy is listed at once, before the server has it; the server's echo to the room
    // may already follow it.
    SentRows shown = rows(p, panel);
    ASSERT_GE(shown.size(), 2u);
    shown.resize(2);
    EXPECT_EQ(shown, (SentRows{{"Ravi", "first?"}, {"You", "why?"}}));
    EXPECT_TRUE(p.input(panel)->text().isEmpty());
    EXPECT_TRUE(p.input(panel)->hasFocus());
    const std::string event = p.toServer.toStdString();
    ASSERT_TRUE(peer.waitForLine([&](const Json& l) { return l.value("got", "") == event; }));
    EXPECT_EQ(sentBy(p), std::vector<Json>{sent(p, "why?")});
}

INSTANTIATE_TEST_SUITE_P(PanelAndKey, LiveSend,
                         ::testing::Values(SendCase{0, true}, SendCase{0, false}, SendCase{1, true},
                                           SendCase{1, false}),
                         [](const auto& info) {
                             return std::string(sendPanels()[info.param.panel].name) +
                                    (info.param.byEnter ? "Enter" : "SendButton");
                         });

class LiveSendPanel : public LiveSendFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(LiveSendPanel, BlanksAloneSendNothingAndStayInTheField)
{
    const SendPanel& p = sendPanels()[GetParam()];
    ASSERT_TRUE(connectTo());
    QWidget* panel = openPanel(p);
    ASSERT_TRUE(test::click(p.input(panel)));
    ASSERT_TRUE(test::typeText(QStringLiteral("   ")));
    ASSERT_TRUE(test::pressKey(Qt::Key_Return));
    QTest::mouseClick(p.sendButton(panel), Qt::LeftButton);
    EXPECT_EQ(p.input(panel)->text(), QStringLiteral("   "));
    EXPECT_EQ(p.kept(store->state()), 0u);
    // A text with words is the marker: the blanks would have left before it.
    ASSERT_TRUE(sendMark(p, panel));
    EXPECT_EQ(sentBy(p), std::vector<Json>{sent(p, "mark")});
}

TEST_P(LiveSendPanel, WithoutASocketItIsListedAndNothingLeaves)
{
    const SendPanel& p = sendPanels()[GetParam()];
    QWidget* panel = openPanel(p);
    ASSERT_TRUE(test::click(p.input(panel)));
    ASSERT_TRUE(test::typeText(QStringLiteral("hello")));
    ASSERT_TRUE(test::pressKey(Qt::Key_Return));
    EXPECT_EQ(rows(p, panel), (SentRows{{"You", "hello"}}));
    EXPECT_TRUE(p.input(panel)->text().isEmpty());
    // A connection and a text over it are the marker: a connection or a text of the first send
    // would have reached the server before them.
    ASSERT_TRUE(connectTo());
    ASSERT_TRUE(sendMark(p, panel));
    EXPECT_EQ(sentBy(p), std::vector<Json>{sent(p, "mark")});
    EXPECT_EQ(connections(), 1);
}

INSTANTIATE_TEST_SUITE_P(Panels, LiveSendPanel, ::testing::Values(0u, 1u), [](const auto& info) {
    return std::string(sendPanels()[info.param].name);
});

} // namespace
} // namespace ulvo

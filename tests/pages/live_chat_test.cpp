/*
 * Drives the chat panel from both ends: messages come in from the test peer or are dispatched
 * straight into the store, and the checks read the cards, the scroll bar or the drawn pixels that
 * result. What the client sends, by typing, by picking an emoji or through sendChatMessage(), is
 * read back from the peer's record. Neither direction is finished when a call returns, so checks
 * on cards come after waitUntil() or settled events, and checks that nothing more was sent come
 * after sendMark(). Tests that need the peer call connectTo() before openChat(); the others work
 * on the store alone.
 */
#include "data/emoji/emoji_table.h"
#include "pages/common/livestream/live_chat.h"
#include "pages/common/livestream/live_chat_card.h"
#include "socket/mainsocket_fixture.h"
#include "support/console_capture.h"
#include "support/pixels.h"
#include "support/user_actions.h"
#include "widget/popups/emoji_container.h"
#include "widget/style/elided_label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace ulvo {
namespace {

using json::Json;
using test::waitUntil;

using Listed = std::vector<std::pair<QString, QString>>; // name, message

// The chat panel on a page of the client's window, over the root store, with the live-class
// server at the test peer.
class LiveChatTest : public test::LiveClassTest {
protected:
    // Pushes the page with no transition and then settles events, so that the panel has its place
    // and size when the pointer is returned. The page's layout makes the chat a child of the page,
    // so the caller never deletes it.
    LiveChat* openChat(QSize size = QSize(320, 300))
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("ChatPage"));
        auto* layout = new QVBoxLayout(page);
        auto* chat = new LiveChat;
        // Wrapping, cutting and the scroll range all follow from the panel's size, so it is pinned
        // here and not left to the window's.
        chat->setFixedSize(size);
        layout->addWidget(chat, 0, Qt::AlignLeft | Qt::AlignTop);
        window->navigator()->push(page, Transition::None);
        // Qt reports a focus widget only for an active window. Without the activation and the wait
        // for it, the tests that compare the focus or type into the focused widget would find
        // none.
        QApplication::setActiveWindow(&window->window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window->window));
        test::settleEvents();
        return chat;
    }

    // Copies the cards' texts in list order, so that names, messages and their order are compared
    // in one step, and a failure shows the whole list.
    static Listed listed(LiveChat* chat)
    {
        Listed out;
        for (LiveChatCard* card : chat->messageList()->cards())
            out.emplace_back(card->name(), card->message());
        return out;
    }

    // Null when something other than the picker lies on top of the navigator, so callers assert on
    // the result before they use it.
    EmojiContainer* picker() const
    {
        return qobject_cast<EmojiContainer*>(window->navigator()->topContent());
    }

    // A message from another participant, through the peer.
    bool peerSays(const std::string& msg, const std::string& name = "Ravi")
    {
        // True tells of the emit alone. The card appears later, once the client has read the
        // message and drawn it, so callers wait for the card as well.
        return peer.emitToAll(
            QStringLiteral("chat_msg_from_server"),
            Json::array({Json{{"msg", msg}, {"peerDetails", {{"id", "p2"}, {"name", name}}}}}));
    }

    // Everything the client sent before is at the peer once this mark is.
    bool sendMark()
    {
        // The mark is an ordinary chat message and travels the same way as those before it, so it
        // cannot overtake them. It stays in the peer's record, which is why lists compared with
        // chatSent() end in "mark".
        sendChatMessage(QStringLiteral("mark"));
        return peer
            .waitForLine([](const Json& l) {
                return l.value("got", "") == "chat_msg_to_server" &&
                       l["args"] == Json::array({Json{{"msg", "mark"}}});
            })
            .has_value();
    }

    // One entry for each event, holding its whole argument array. This is the shape sent() builds,
    // so the two compare directly.
    std::vector<Json> chatSent() const
    {
        return peer.received(QStringLiteral("chat_msg_to_server"));
    }

    static Json sent(const std::string& msg) { return Json::array({Json{{"msg", msg}}}); }

    static QScrollBar* bar(LiveChat* chat)
    {
        return chat->messageList()->scrollArea()->verticalScrollBar();
    }

    // A list that fits its viewport has value 0 and maximum 0, which would pass for "at the end"
    // without any scrolling. A maximum above 0 is therefore required too.
    static bool atEnd(LiveChat* chat)
    {
        QScrollBar* b = bar(chat);
        return b->maximum() > 0 && b->value() == b->maximum();
    }
};

TEST_F(LiveChatTest, APeersMessageIsListedWithItsSenderAsTyped)
{
    ASSERT_TRUE(connectTo());
    LiveChat* chat = openChat();
    // Tags, an entity and an image: text that a rich-text label would interpret. "<b>" would
    // vanish and "&amp;" would turn into "&", so any interpretation changes the string compared
    // below.
    const std::string markup = "<b>Hi</b> &amp; <img src=\"x.png\">";
    ASSERT_TRUE(peerSays(markup, "<i>Ravi</i>"));
    ASSERT_TRUE(waitUntil([chat] { return chat->messageList()->cards().size() == 1; }));
    EXPECT_EQ(listed(chat), (Listed{{"<i>Ravi</i>", QString::fromStdString(markup)}}));
    // Drawn line by line as the characters they are.
    EXPECT_EQ(chat->messageList()->cards().front()->messageLabel()->displayedLines().join(' '),
              QString::fromStdString(markup));
}

// One message of a megabyte without a blank (a pasted blob, a long link) and a sender's name of
// thousands of characters: both shown cut, with an ellipsis, and the class goes on.
TEST_F(LiveChatTest, AMegabyteMessageWithoutABlankIsShownCutAndTheChatGoesOn)
{
    ASSERT_TRUE(connectTo());
    LiveChat* chat = openChat();
    test::ConsoleCapture console;
    // The long message goes first on purpose: the short one can become the second card only if the
    // client got through the first.
    ASSERT_TRUE(peerSays(std::string(1024 * 1024, 'x'), std::string(5000, 'R')));
    ASSERT_TRUE(peerSays("after it"));
    ASSERT_TRUE(waitUntil([chat] { return chat->messageList()->cards().size() == 2; }));
    const LiveChatCard* card = chat->messageList()->cards().front();
    const QString ellipsis(QChar(0x2026));
    // The ellipsis counts towards the limit: one character less than the maximum is kept, and with
    // the ellipsis the text is exactly kMaxMessageChars long. The name is cut by the same rule
    // with its own limit.
    EXPECT_EQ(card->message(), QString(json::kMaxMessageChars - 1, u'x') + ellipsis);
    EXPECT_EQ(card->name(), QString(json::kMaxNameChars - 1, u'R') + ellipsis);
    EXPECT_TRUE(console.contains(QStringLiteral("shown cut to")));
    EXPECT_EQ(listed(chat).back(), (std::pair<QString, QString>("Ravi", "after it")));
    test::settleEvents();
    // Its lines fill the panel's width, the last one ends the message.
    const QStringList lines = card->messageLabel()->displayedLines();
    // Keeps the loop below from passing on an empty or very short list of lines.
    ASSERT_GT(lines.size(), 10);
    EXPECT_TRUE(lines.back().endsWith(ellipsis));
    for (const QString& line : lines)
        EXPECT_LE(QFontMetrics(card->messageLabel()->font()).horizontalAdvance(line),
                  card->messageLabel()->width());

    // The user writes on in the field, and the server has it.
    QTest::mouseClick(chat->input(), Qt::LeftButton);
    // The keys go to whatever widget holds the focus, not to the input by name, so the typing
    // works only if the click really moved the focus there.
    ASSERT_EQ(QApplication::focusWidget(), chat->input());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("still here"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(peer.waitForLine([](const Json& l) {
                        return l.value("got", "") == "chat_msg_to_server" &&
                               l["args"] == Json::array({Json{{"msg", "still here"}}});
                    })
                    .has_value());
}

// The texts a screen reader finds under the widget: the names of its shown parts, depth first.
QStringList readAloud(QWidget* root)
{
    QStringList texts;
    // A lambda cannot name itself, so it is held in a std::function and calls itself through the
    // captured reference. That reference is valid because the walk ends before this function
    // returns.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node)
            return;
        // Only static text adds to the list, but children are visited whatever the node's role,
        // since the labels lie beneath containers that have other roles.
        if (node->role() == QAccessible::StaticText)
            texts << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return texts;
}

TEST_F(LiveChatTest, AScreenReaderReadsTheSenderAndTheMessageInFull)
{
    ASSERT_TRUE(connectTo());
    // Half the default width, so that the message does not fit as a whole and the accessible name
    // has to differ from what is drawn.
    LiveChat* chat = openChat(QSize(160, 300));
    const std::string message = "Could you go over the second law once more, with the example?";
    ASSERT_TRUE(peerSays(message, "Ravi Shankar"));
    ASSERT_TRUE(waitUntil([chat] { return chat->messageList()->cards().size() == 1; }));
    test::settleEvents();
    const QStringList texts = readAloud(chat);
    EXPECT_TRUE(texts.contains(QStringLiteral("Ravi Shankar"))) << texts.join('|').toStdString();
    // Read whole, though the panel shows it cut.
    EXPECT_TRUE(texts.contains(QString::fromStdString(message))) << texts.join('|').toStdString();

    ElidedLabel* shown = chat->messageList()->cards().front()->messageLabel();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(shown);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->role(), QAccessible::StaticText);
    // The node was obtained before this change, so it has to read the label's text when asked and
    // not keep the text it was created with.
    shown->setText(QStringLiteral("changed"));
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("changed"));
}

TEST_F(LiveChatTest, AnEmojiPickedWhileTypingGoesOutAloneAndTheFieldKeepsItsText)
{
    ASSERT_TRUE(connectTo());
    LiveChat* chat = openChat();
    chat->input()->setFocus();
    QTest::keyClicks(chat->input(), QStringLiteral("draft"));
    // Makes sure the field had the focus before the picker opened; otherwise the focus check at
    // the end would say nothing about its return.
    ASSERT_TRUE(chat->input()->hasFocus());
    QTest::mouseClick(chat->emojiButton(), Qt::LeftButton);
    EmojiContainer* emoji = picker();
    ASSERT_NE(emoji, nullptr);
    // The dialog is deleted once it closes, which leaves the raw pointer dangling. The guard turns
    // null instead, and so can be asked afterwards whether the dialog is gone.
    QPointer<EmojiContainer> guard(emoji);
    EXPECT_EQ(emoji->size(), QSize(400, 300));
    // The category is chosen before the grid is used, as it decides which emoji lies in cell 0:
    // here the grinning face U+1F600 expected below.
    QTest::mouseClick(emoji->categoryButtons()[1], Qt::LeftButton);
    EmojiGrid* grid = emoji->grid();
    // No events are settled between this click and the next, because the closed dialog's grid has
    // to exist still when the second one is delivered.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(0).center());
    // A second tap of the same dialog sends nothing more.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(1).center());
    test::settleEvents();

    EXPECT_EQ(routesNamed(QStringLiteral("EmojiContainer")), 0);
    EXPECT_TRUE(guard.isNull());
    const QString grin = QString::fromUtf8("\U0001F600");
    ASSERT_FALSE(listed(chat).empty());
    EXPECT_EQ(listed(chat).front(), (std::pair<QString, QString>("You", grin)));
    EXPECT_EQ(chat->input()->text(), QStringLiteral("draft"));
    EXPECT_TRUE(chat->input()->hasFocus());
    ASSERT_TRUE(sendMark());
    // The whole record is compared: an emoji from the second tap, or the draft sent along with the
    // first, would show up as an extra or a different entry before the mark.
    EXPECT_EQ(chatSent(), (std::vector<Json>{sent(grin.toStdString()), sent("mark")}));
}

TEST_F(LiveChatTest, DismissingThePickerSendsNothing)
{
    ASSERT_TRUE(connectTo());
    LiveChat* chat = openChat();
    // Whatever holds the focus now, possibly nothing. The comparison at the end is with this value
    // and not with a particular widget.
    QWidget* before = QApplication::focusWidget();
    // Two rounds over the same panel: a press outside the dialog first, Escape second. The picker
    // is opened anew in each.
    for (bool byEscape : {false, true}) {
        QTest::mouseClick(chat->emojiButton(), Qt::LeftButton);
        EmojiContainer* emoji = picker();
        ASSERT_NE(emoji, nullptr);
        if (byEscape) {
            QTest::keyClick(emoji, Qt::Key_Escape);
        } else {
            // topWidget() is the route's whole surface, while picker() looks at the content on it.
            // The point (3, 3) is in the surface's corner, away from the dialog.
            QWidget* barrier = window->navigator()->topWidget();
            QTest::mousePress(barrier, Qt::LeftButton, {}, QPoint(3, 3));
            QTest::mouseRelease(barrier, Qt::LeftButton, {}, QPoint(3, 3));
        }
        test::settleEvents();
        EXPECT_EQ(routesNamed(QStringLiteral("EmojiContainer")), 0) << byEscape;
    }
    // Has to be read before sendMark(), because the mark is a chat message itself and would no
    // longer leave the absence of messages to be checked.
    EXPECT_TRUE(store->state().chatWidgetAppState.chatMessages.empty());
    EXPECT_EQ(QApplication::focusWidget(), before); // back where it was
    ASSERT_TRUE(sendMark());
    EXPECT_EQ(chatSent(), std::vector<Json>{sent("mark")});
}

TEST_F(LiveChatTest, NoItemGivesWayToTheListAndANewMessageScrollsToTheEnd)
{
    ASSERT_TRUE(connectTo());
    LiveChat* chat = openChat();
    LiveMessageList* list = chat->messageList();
    EXPECT_TRUE(list->emptyLabel()->isVisible());
    EXPECT_EQ(list->emptyLabel()->text(), QStringLiteral("No item"));
    EXPECT_FALSE(list->scrollArea()->isVisible());

    // Long enough to fill the panel; its words wrap, and so does the one too long for a line.
    std::string longText(400, 'w');
    // Adds 30 times 11 characters to the 400, so 730 in all. The first 400 have no blank and must
    // be broken inside the word, the rest can break between words.
    for (int i = 0; i < 30; ++i)
        longText += " more words";
    ASSERT_TRUE(peerSays(longText));
    ASSERT_TRUE(waitUntil([list] { return list->cards().size() == 1; }));
    EXPECT_FALSE(list->emptyLabel()->isVisible());
    EXPECT_TRUE(list->scrollArea()->isVisible());
    // The card exists before the layout has given the scroll bar its range, so the range needs a
    // wait of its own.
    ASSERT_TRUE(waitUntil([chat] { return bar(chat)->maximum() > 0; }));
    ElidedLabel* text = list->cards().front()->messageLabel();
    EXPECT_GT(text->displayedLines().size(), 10);
    for (const QString& line : text->displayedLines())
        EXPECT_LE(QFontMetrics(text->font()).horizontalAdvance(line), text->width());

    // Away from the end, so that reaching it again is the new message's doing and not the position
    // left by the first one.
    bar(chat)->setValue(0);
    ASSERT_TRUE(peerSays("second"));
    ASSERT_TRUE(waitUntil([list] { return list->cards().size() == 2; }));
    ASSERT_TRUE(waitUntil([chat] { return atEnd(chat); }, 3000));
    LiveChatCard* last = list->cards().back();
    // The scroll bar's value alone could be right while the last card lies partly outside. The
    // card's rectangle is therefore mapped into the viewport and has to lie in it entirely.
    const QRect shown = list->scrollArea()->viewport()->rect();
    EXPECT_TRUE(
        shown.contains(QRect(last->mapTo(list->scrollArea()->viewport(), QPoint()), last->size())));

    // Leaving the class empties the slice: "No item" again.
    store->dispatch(setChatInitialData<AppState>());
    test::settleEvents();
    EXPECT_TRUE(list->emptyLabel()->isVisible());
    EXPECT_TRUE(list->cards().empty());
}

TEST_F(LiveChatTest, AMessageIntoAFullWindowStillScrollsAndKeepsTheOtherRows)
{
    ASSERT_TRUE(connectTo());
    LiveChat* chat = openChat();
    // 51 messages are a full window: after one more the list holds 51 again, with "message 0" gone
    // from the front.
    std::vector<ChatMessagePtr> full;
    for (int i = 0; i < 51; ++i)
        full.push_back(ownChatMessage(QStringLiteral("message %1").arg(i)));
    store->dispatch(chat::UpdateChatMessages{full});
    // Drawn at the next frame.
    ASSERT_TRUE(waitUntil([chat] { return chat->messageList()->cards().size() == 51; }));
    // These pointers serve for comparison alone. The first card is removed further down, so its
    // entry must not be dereferenced after that.
    const std::vector<LiveChatCard*> before = chat->messageList()->cards();
    ASSERT_TRUE(waitUntil([chat] { return atEnd(chat); }, 3000));
    bar(chat)->setValue(0);

    ASSERT_TRUE(peerSays("one more"));
    ASSERT_TRUE(waitUntil([chat] {
        // The number of cards is 51 before and after, so waiting for a count would succeed at
        // once. The text of the last card is what tells that the update has been drawn.
        const std::vector<LiveChatCard*> cards = chat->messageList()->cards();
        return !cards.empty() && cards.back()->message() == QStringLiteral("one more");
    }));
    const std::vector<LiveChatCard*> after = chat->messageList()->cards();
    // Must hold before the next comparison, which reads 50 cards from the start of "after"
    // (before[1] to before[50]) and has no end bound for that side.
    ASSERT_EQ(after.size(), 51u);
    // The oldest row went, the others are the very same widgets, the new one is appended.
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin()));
    EXPECT_EQ(after.back()->message(), QStringLiteral("one more"));
    EXPECT_EQ(after.back()->name(), QStringLiteral("Ravi"));
    EXPECT_TRUE(waitUntil([chat] { return atEnd(chat); }, 3000));
}

TEST_F(LiveChatTest, AFloodFromTheServerEndsWithItsLastMessagesListedInOrder)
{
    ASSERT_TRUE(connectTo());
    LiveChat* chat = openChat();
    const Json message{{"msg", "m"}, {"peerDetails", {{"id", "p2"}, {"name", "Ravi"}}}};
    // The peer numbers the 300 messages itself, "m 0" to "m 299", and sends them within 200 ms,
    // faster than a test could with one call for each.
    ASSERT_TRUE(peer.run(Json{{"cmd", "flood"},
                              {"event", "chat_msg_from_server"},
                              {"args", Json::array({message})},
                              {"numbered", "msg"},
                              {"count", 300},
                              {"withinMs", 200}}));
    ASSERT_TRUE(waitUntil([chat] {
        const std::vector<LiveChatCard*> cards = chat->messageList()->cards();
        return !cards.empty() && cards.back()->message() == QStringLiteral("m 299");
    }));
    Listed expected;
    // From 249 to 299 is 51 messages, the full window; the 249 before them have been dropped.
    for (int i = 249; i < 300; ++i)
        expected.emplace_back(QStringLiteral("Ravi"), QStringLiteral("m %1").arg(i));
    EXPECT_EQ(listed(chat), expected);
    EXPECT_TRUE(waitUntil([chat] { return atEnd(chat); }, 3000));
}

// A full window of messages: the list opens at its end, and the oldest rows, far above, are
// drawn on screen once the user scrolls back up to them.
TEST_F(LiveChatTest, TheOldestRowsAreOnScreenOnceTheUserScrollsBackToThem)
{
    LiveChat* chat = openChat();
    std::vector<ChatMessagePtr> full;
    for (int i = 0; i < 50; ++i)
        full.push_back(ownChatMessage(QStringLiteral("message %1").arg(i)));
    store->dispatch(chat::UpdateChatMessages{full});
    ASSERT_TRUE(waitUntil([chat] { return atEnd(chat); }, 3000));
    const std::vector<LiveChatCard*> cards = chat->messageList()->cards();
    ASSERT_EQ(cards.size(), 50u);
    EXPECT_FALSE(cards.front()->updatesEnabled()); // far from the view: it asks for no paint

    // Scrolls with wheel events, as a user does, so the rows must become drawable through the
    // list's own handling of the scroll.
    ASSERT_TRUE(test::wheelTo(chat->messageList()->scrollArea(), false));

    // The first two rows hold their text on screen; the gap between them only the background.
    const QImage shown = test::shownImage(&window->window);
    // The picture is of the whole window, so a point inside a card has to be mapped to window
    // coordinates before its pixel is read.
    const auto at = [this](QWidget* w, QPoint p) { return w->mapTo(&window->window, p); };
    // Ten pixels below the first card's lower edge, that is in the gap before the second card. The
    // gap has to be taller than that for the sample to be background.
    const QColor background = shown.pixelColor(at(cards[0], QPoint(5, cards[0]->height() + 10)));
    for (LiveChatCard* card : {cards[0], cards[1]}) {
        // Counts the pixels that differ from the background. A row whose updates were still off
        // would leave the area blank and stay at or near 0.
        int ink = 0;
        for (int y = 0; y < card->height(); ++y)
            for (int x = 0; x < card->width(); ++x)
                ink +=
                    test::nearColour(shown.pixelColor(at(card, QPoint(x, y))), background) ? 0 : 1;
        EXPECT_GT(ink, 50) << card->message().toStdString();
    }
}

// The sender's icon at the head of the card, the name beside it, the message beneath both;
// mirrored in a right-to-left layout.
TEST_F(LiveChatTest, ACardShowsTheSendersIconWithTheNameBesideAndTheMessageBeneath)
{
    LiveChat* chat = openChat();
    store->dispatch(chat::UpdateChatMessages{{ownChatMessage(QStringLiteral("hello"))}});
    ASSERT_TRUE(waitUntil([chat] { return chat->messageList()->cards().size() == 1; }));
    LiveChatCard* card = chat->messageList()->cards().front();

    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        chat->setLayoutDirection(direction);
        test::settleEvents();
        // Across the card from its leading edge.
        const auto lead = [&](int x) {
            return direction == Qt::LeftToRight ? x : card->width() - 1 - x;
        };
        const QRect name = card->nameLabel()->geometry();
        const QRect message = card->messageLabel()->geometry();
        // The icon takes columns 0 to 23, ten more stay free, and the name begins at 34.
        EXPECT_EQ(direction == Qt::LeftToRight ? name.left() : name.right(), lead(34));
        EXPECT_GT(message.top(), name.bottom());
        EXPECT_GE(message.top(), 24);
        EXPECT_EQ(message.width(), card->width());

        // Ink in the icon's square at the leading edge; none between the icon and the name.
        const QImage shown = test::shownImage(&window->window);
        const auto pixel = [&](int x, int y) {
            return shown.pixelColor(card->mapTo(&window->window, QPoint(lead(x), y)));
        };
        // The top corner at the trailing edge, since pixel() mirrors the x it is given. A short
        // name leaves it empty in both directions.
        const QColor background = pixel(card->width() - 1, 0);
        int ink = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                ink += test::nearColour(pixel(x, y), background) ? 0 : 1;
        // At least a quarter of the square, more than 144 of its 576 pixels, must differ from the
        // background.
        EXPECT_GT(ink, 24 * 24 / 4) << "no icon drawn";
        for (int y = 0; y < 24; ++y)
            EXPECT_TRUE(test::nearColour(pixel(31, y), background)) << y;
    }

    // A name in a larger font takes a taller head: the message moves down, the card grows.
    const int before = card->height();
    QFont larger = card->nameLabel()->font();
    // Taller than the 24-pixel icon, so that the name and not the icon decides the height of the
    // head.
    larger.setPixelSize(40);
    card->nameLabel()->setFont(larger);
    ASSERT_TRUE(waitUntil([card, before] { return card->height() > before; }));
    EXPECT_GT(card->messageLabel()->y(), card->nameLabel()->geometry().bottom());
}

TEST_F(LiveChatTest, OtherStoreChangesLeaveThePanelAsItIs)
{
    LiveChat* chat = openChat();
    std::vector<ChatMessagePtr> messages;
    for (int i = 0; i < 20; ++i)
        messages.push_back(ownChatMessage(QStringLiteral("message %1").arg(i)));
    store->dispatch(chat::UpdateChatMessages{messages});
    ASSERT_TRUE(waitUntil([chat] { return atEnd(chat); }, 3000));
    // Any needless rebuild or jump to the end would move the view away from 0, where the last
    // check expects it.
    bar(chat)->setValue(0);
    const std::vector<LiveChatCard*> before = chat->messageList()->cards();

    for (int tick = 5; tick > 0; --tick)
        store->dispatch(polltimer::UpdateTimer{tick});
    store->dispatch(chat::UpdateIsClassEnded{true});
    store->dispatch(peers::UpdateSearchKeyword{QStringLiteral("ra")});
    test::settleEvents(10);
    // Compares pointers, not texts: cards rebuilt with the same content would fail here.
    EXPECT_EQ(chat->messageList()->cards(), before);
    EXPECT_EQ(bar(chat)->value(), 0);
}

} // namespace
} // namespace ulvo

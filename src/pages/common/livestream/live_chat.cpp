/*
 * Shows the class's chat messages and sends the viewer's own, typed or picked as an emoji. Store
 * changes enter through renderSoon, which keeps only the newest list in m_pending and leaves the
 * drawing to renderPending, at once or when the frame timer fires. m_rendered remembers what was
 * last drawn, so an equal list is not drawn again. Own messages are dispatched to the store first,
 * drawn by a direct call of renderPending, and then handed to the socket.
 */
#include "pages/common/livestream/live_chat.h"

#include "base/ui/base.h"
#include "pages/common/livestream/live_chat_card.h"
#include "pages/common/livestream/ui/connection_notice.h"
#include "pages/common/livestream/widget/message_input_row.h"
#include "socket/mainsocket.h"
#include "widget/popups/emoji_container.h"
#include "widget/popups/ui/class_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// One frame at 60 Hz.
constexpr qint64 kFrameMs = 16;

} // namespace

LiveChat::LiveChat(QWidget* parent)
    : StoreScreen<AppState>(parent)
{
    setObjectName(QStringLiteral("LiveChat"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    m_list = new LiveMessageList(QStringLiteral("No item"), this);
    column->addWidget(m_list, 1);

    const MessageInputRow input = makeMessageInputRow(
        QStringLiteral("LiveChatInput"), QStringLiteral("Type Something..."), 12, this);
    m_emojiButton = messageIconButton(QStringLiteral(":/icons/emoji_smile.svg"),
                                      QStringLiteral("Emoji"), input.row);
    input.line->addWidget(m_emojiButton);
    m_input = input.input;
    input.line->addWidget(m_input, 1);
    m_sendButton =
        messageIconButton(QStringLiteral(":/icons/send.svg"), QStringLiteral("Send"), input.row);
    input.line->addWidget(m_sendButton);
    column->addWidget(input.row);

    connect(m_input, &QLineEdit::returnPressed, this, [this] { sendMessage(); });
    connect(m_sendButton, &QToolButton::clicked, this, [this] { sendMessage(); });
    connect(m_emojiButton, &QToolButton::clicked, this, [this] { openEmojiPicker(); });
    m_nextFrame.setSingleShot(true);
    connect(&m_nextFrame, &QTimer::timeout, this, [this] { renderPending(); });
}

void LiveChat::attach(const std::shared_ptr<AppStore>& store)
{
    // Only a change of the chat messages reaches render: the rest of the root store (the
    // countdown ticks every second) leaves the panel as it is.
    connectStore(store, this,
                 [this](const AppState& s) { renderSoon(s.chatWidgetAppState.chatMessages); });
}

void LiveChat::renderSoon(const std::vector<ChatMessagePtr>& messages)
{
    // The lists compare by message pointer, not by text. The shortcut holds only with nothing
    // pending: if A is drawn, B waits and the store returns to A, A must replace B or the timer
    // would draw the outdated B.
    if (!m_pending && m_rendered && *m_rendered == messages)
        return;
    m_pending = messages;
    // The running timer will draw whatever m_pending holds when it fires. Restarting it here would
    // let a steady flood put the drawing off again and again.
    if (m_nextFrame.isActive())
        return;
    // Before the first drawing the clock is invalid and counts as a full frame, so that list is
    // drawn at once. Later, a change 5 ms after a drawing waits 11 ms.
    const qint64 since = m_sinceRender.isValid() ? m_sinceRender.elapsed() : kFrameMs;
    if (since >= kFrameMs)
        renderPending();
    else
        m_nextFrame.start(static_cast<int>(kFrameMs - since));
}

void LiveChat::renderPending()
{
    // The timer can fire after a direct call has already taken the list.
    if (!m_pending)
        return;
    std::vector<ChatMessagePtr> messages = std::move(*m_pending);
    // Moving the vector out leaves the optional engaged, so it needs the reset to count as empty.
    m_pending.reset();
    m_sinceRender.start();
    if (m_rendered && *m_rendered == messages)
        return;
    m_rendered = messages;
    render(messages);
}

void LiveChat::render(const std::vector<ChatMessagePtr>& messages)
{
    const auto entries = liveMessageEntries(messages, [](const auto& m) { return m.msg; });
    // A new last entry scrolls, also into a full window where the count stays the same.
    if (m_list->setEntries(entries))
        _scrollToBottom();
}

void LiveChat::_scrollToBottom()
{
    m_list->scrollToBottom();
}

void LiveChat::sendMessage()
{
    const QString text = messageToSend(this, m_input);
    if (text.isEmpty())
        return;
    baseDispatch<AppState>(this, addUserChatMessage<AppState>(text));
    // The user's own message is listed at once, whatever else is coming.
    renderPending();
    sendChatMessage(text);
    m_input->clear();
    m_input->setFocus();
}

void LiveChat::addEmojiToText(const QString& emoji)
{
    if (refuseWhileConnectionLost(this))
        return;
    baseDispatch<AppState>(this, addUserChatMessage<AppState>(emoji));
    renderPending();
    sendChatMessage(emoji);
}

void LiveChat::openEmojiPicker()
{
    // The picker's callback may run after this panel is gone, since switching tabs deletes it.
    QPointer<LiveChat> self(this);
    auto* picker = new EmojiContainer([self](const QString& emoji) {
        if (self)
            self->addEmojiToText(emoji);
    });
    // The field keeps its focus state across the dialog.
    if (m_input->hasFocus())
        connect(picker, &QObject::destroyed, m_input, [input = m_input] { input->setFocus(); });
    showClassDialog(this, picker, DialogOptions{.dismissible = true});
    // Must follow the hasFocus check above: once the picker has the focus, the field's earlier
    // state can no longer be read.
    picker->setFocus();
}

} // namespace ulvo

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QPropertyAnimation;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace ulvo {

class ElidedLabel;

// The card of one chat or question entry: the sender's name beside an account icon, the
// message beneath. Both are plain text; the message wraps, inside a long word too. It places
// its two labels and draws the icon itself: a list holds many cards, and layouts of their own
// would be asked again for every row each time the list is laid out.
class LiveChatCard : public QWidget {
    Q_OBJECT
public:
    LiveChatCard(const QString& message, const QString& name, QWidget* parent = nullptr);

    QString message() const;
    QString name() const;
    // Shows another entry: a list reuses the card of an entry that left for one that came.
    void setContent(const QString& message, const QString& name);
    ElidedLabel* messageLabel() const { return m_message; }
    ElidedLabel* nameLabel() const { return m_name; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int headHeight() const;
    int messageTop() const;
    QRect iconRect() const;
    void place();

    ElidedLabel* m_name;
    ElidedLabel* m_message;
};

// One entry of a message list; `record` is the message record itself, which the list follows
// by identity.
struct LiveMessageEntry {
    std::shared_ptr<const void> record;
    QString message;
    QString name;
};

// The entries of the slice's messages, in order, null ones skipped: `text` reads a message's
// text; the name is its sender's.
template <typename Message, typename Text>
std::vector<LiveMessageEntry>
liveMessageEntries(const std::vector<std::shared_ptr<Message>>& messages, Text text)
{
    std::vector<LiveMessageEntry> entries;
    entries.reserve(messages.size());
    for (const auto& m : messages)
        if (m)
            entries.push_back(LiveMessageEntry{m, text(*m), m->peerDetails.name});
    return entries;
}

// A scrolling list of message cards 20 apart, oldest first, or the empty text while it has no
// entries. Rows follow the entries by identity: rows of entries that left go, new entries are
// appended, the others stay as they are.
class LiveMessageList : public QWidget {
    Q_OBJECT
public:
    explicit LiveMessageList(const QString& emptyText, QWidget* parent = nullptr);

    // Shows the entries; true when the last entry is a new one (not on the first call, nor
    // for an emptied list): the caller scrolls to it. The first entries open at the end.
    bool setEntries(const std::vector<LiveMessageEntry>& entries);
    // Once the layout has placed the rows, animates the list to its end (200 ms, ease in and
    // out), replacing a running scroll. Nothing while the list is not on screen.
    void scrollToBottom();

    std::vector<LiveChatCard*> cards() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    QLabel* emptyLabel() const { return m_empty; }

private:
    struct Row {
        std::shared_ptr<const void> record;
        LiveChatCard* card;
    };

    void startScroll();
    void rebuild(const std::vector<LiveMessageEntry>& entries);
    // Appends a card for the entry, a spare one when there is one.
    void append(const LiveMessageEntry& entry, std::vector<LiveChatCard*>& spares);
    void discard(LiveChatCard* card);

    QStackedLayout* m_stack;
    QLabel* m_empty;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QVBoxLayout* m_rowsLayout;
    std::vector<Row> m_rows;
    bool m_shownOnce = false;
    bool m_openAtEnd = false; // follows its end while it is laid out, until the user scrolls
    bool m_scrollQueued = false;
    QPropertyAnimation* m_animation; // the one scroll, started again for each new entry
};

} // namespace ulvo

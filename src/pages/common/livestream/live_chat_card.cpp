#include "pages/common/livestream/live_chat_card.h"

#include "pages/common/livestream/widget/live_colors.h"
#include "utils/extractFileNameFromS3URL.h"
#include "widget/style/elided_label.h"
#include "widget/style/emoji_text.h"
#include "widget/style/near_view.h"
#include "widget/style/ulvo_style.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace ulvo {

namespace {

constexpr int kCardGap = 20;
constexpr int kScrollMs = 200;
constexpr int kEmojiOnlyPixels = 28;
constexpr int kIconSide = 24;
constexpr int kIconGap = 10;
constexpr int kNameWidth = 100; // the least room for a name; it takes what the card has
constexpr int kHeadWidth = kIconSide + kIconGap + kNameWidth;
constexpr int kHeadGap = 2;

// The ease-in-out curve of the scroll: cubic (0.42, 0) (0.58, 1).
QEasingCurve easeInOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

// Drawn from its SVG once, not once per card: a list may hold hundreds.
QPixmap accountIcon()
{
    const QString key = QStringLiteral("ulvo:account_circle:24");
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QIcon(QStringLiteral(":/icons/account_circle.svg")).pixmap(kIconSide, kIconSide);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// A message of emojis alone (what the picker sends) shows them as large as the picker does.
int messagePixels(const QString& message)
{
    return isOnlyEmoji(message) ? kEmojiOnlyPixels : 14;
}

} // namespace

LiveChatCard::LiveChatCard(const QString& message, const QString& name, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveChatCard"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // A sender's name never reorders itself into another's; a message's own direction controls
    // end with it.
    m_name = new ElidedLabel(withoutBidiControls(name), 14, style::kDarkGrey, 1, this);
    // As many lines as the text needs.
    m_message = new ElidedLabel(withBidiControlsClosed(message), messagePixels(message),
                                style::kDarkGrey, std::numeric_limits<int>::max(), this);
}

void LiveChatCard::setContent(const QString& message, const QString& name)
{
    m_name->setText(withoutBidiControls(name));
    const int pixels = messagePixels(message);
    if (m_message->font().pixelSize() != pixels) {
        QFont f = m_message->font();
        f.setPixelSize(pixels);
        m_message->setFont(f);
    }
    m_message->setText(withBidiControlsClosed(message));
    updateGeometry();
    place();
}

// The icon and the name side by side, each centred in the row; the message beneath, across the
// whole card.
int LiveChatCard::headHeight() const
{
    return std::max(kIconSide, m_name->sizeHint().height());
}

int LiveChatCard::messageTop() const
{
    return headHeight() + kHeadGap;
}

int LiveChatCard::heightForWidth(int width) const
{
    return messageTop() + m_message->heightForWidth(width);
}

// As tall as the message is where it stands (or whole, before it has a width): cutting every
// card's lines at the head's width only to hint a size would lay each message out once more.
QSize LiveChatCard::sizeHint() const
{
    return {kHeadWidth, messageTop() + m_message->sizeHint().height()};
}

QSize LiveChatCard::minimumSizeHint() const
{
    return {kHeadWidth, messageTop() + m_message->minimumSizeHint().height()};
}

// Mirrored in a right-to-left layout, as a row of the layout would be.
QRect LiveChatCard::iconRect() const
{
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(0, (headHeight() - kIconSide) / 2, kIconSide, kIconSide));
}

void LiveChatCard::place()
{
    const int nameHeight = m_name->sizeHint().height();
    m_name->setGeometry(
        QStyle::visualRect(layoutDirection(), rect(),
                           QRect(kIconSide + kIconGap, (headHeight() - nameHeight) / 2,
                                 std::max(0, width() - kIconSide - kIconGap), nameHeight)));
    const int top = messageTop();
    m_message->setGeometry(0, top, width(), std::max(0, height() - top));
}

void LiveChatCard::resizeEvent(QResizeEvent* event)
{
    place();
    QWidget::resizeEvent(event);
}

bool LiveChatCard::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest:
        // A label whose size hint changed (a new font) asks its parent: the card is laid out
        // anew, and so is the list around it.
        updateGeometry();
        place();
        break;
    case QEvent::Show:
        // Labels changed while the card was hidden ask no one: the height tells.
        if (heightForWidth(width()) != height())
            updateGeometry();
        place();
        break;
    case QEvent::LayoutDirectionChange:
        place();
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void LiveChatCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPixmap icon = accountIcon();
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        icon = style()->generatedIconPixmap(QIcon::Disabled, icon, &option);
    }
    painter.drawPixmap(iconRect().topLeft(), icon);
}

QString LiveChatCard::message() const
{
    return m_message->text();
}

QString LiveChatCard::name() const
{
    return m_name->text();
}

LiveMessageList::LiveMessageList(const QString& emptyText, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveMessageList"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_empty = new QLabel(emptyText, this);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setTextFormat(Qt::PlainText);
    m_stack->addWidget(m_empty);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_rowsLayout = new QVBoxLayout(m_content);
    m_rowsLayout->setContentsMargins(live::kColumnInset, 0, live::kColumnInset, 0);
    m_rowsLayout->setSpacing(kCardGap);
    m_rowsLayout->addStretch(1);
    NearView::sleepFarChildren(m_content);
    m_scroll->setWidget(m_content);
    m_stack->addWidget(m_scroll);
    m_stack->setCurrentWidget(m_empty);

    // Rows whose height is known only once placed may still grow the list while it scrolls, or
    // while it opens at its end.
    QScrollBar* bar = m_scroll->verticalScrollBar();
    m_animation = new QPropertyAnimation(bar, "value", this);
    m_animation->setDuration(kScrollMs);
    m_animation->setEasingCurve(easeInOut());
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        if (m_animation->state() == QAbstractAnimation::Running)
            m_animation->setEndValue(max);
        else if (m_openAtEnd)
            bar->setValue(max);
    });
    // Once the user moves the list, it stays where they put it.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_openAtEnd = false; });
}

bool LiveMessageList::setEntries(const std::vector<LiveMessageEntry>& entries)
{
    const void* lastBefore = m_rows.empty() ? nullptr : m_rows.back().record.get();
    const bool first = !m_shownOnce;
    m_shownOnce = true;

    std::unordered_set<const void*> wanted;
    for (const LiveMessageEntry& e : entries)
        wanted.insert(e.record.get());
    // The cards of entries that left serve the entries that came: a busy chat replaces its rows
    // many times a second.
    std::vector<Row> kept;
    std::vector<LiveChatCard*> spares;
    for (Row& row : m_rows) {
        if (wanted.count(row.record.get())) {
            kept.push_back(std::move(row));
        } else {
            m_rowsLayout->removeWidget(row.card);
            spares.push_back(row.card);
        }
    }
    m_rows = std::move(kept);

    bool inOrder = m_rows.size() <= entries.size();
    for (std::size_t i = 0; inOrder && i < m_rows.size(); ++i)
        inOrder = m_rows[i].record == entries[i].record;
    if (inOrder) {
        for (std::size_t i = m_rows.size(); i < entries.size(); ++i)
            append(entries[i], spares);
    } else {
        for (LiveChatCard* card : spares)
            discard(card);
        spares.clear();
        rebuild(entries);
    }
    for (LiveChatCard* card : spares)
        discard(card);

    m_stack->setCurrentWidget(entries.empty() ? static_cast<QWidget*>(m_empty) : m_scroll);
    // A list made anew over messages (its tab shown again) opens at the newest, at once.
    if (first && !entries.empty()) {
        m_openAtEnd = true;
        m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->maximum());
    }
    const void* lastAfter = entries.empty() ? nullptr : entries.back().record.get();
    return !first && !entries.empty() && lastAfter != lastBefore;
}

void LiveMessageList::rebuild(const std::vector<LiveMessageEntry>& entries)
{
    for (Row& row : m_rows) {
        m_rowsLayout->removeWidget(row.card);
        discard(row.card);
    }
    m_rows.clear();
    std::vector<LiveChatCard*> none;
    for (const LiveMessageEntry& e : entries)
        append(e, none);
}

void LiveMessageList::append(const LiveMessageEntry& entry, std::vector<LiveChatCard*>& spares)
{
    LiveChatCard* card = nullptr;
    if (spares.empty()) {
        card = new LiveChatCard(entry.message, entry.name, m_content);
    } else {
        card = spares.back();
        spares.pop_back();
        card->setContent(entry.message, entry.name);
    }
    // Before the closing stretch.
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, card);
    m_rows.push_back(Row{entry.record, card});
}

void LiveMessageList::discard(LiveChatCard* card)
{
    card->hide();
    card->deleteLater();
}

std::vector<LiveChatCard*> LiveMessageList::cards() const
{
    std::vector<LiveChatCard*> out;
    out.reserve(m_rows.size());
    for (const Row& row : m_rows)
        out.push_back(row.card);
    return out;
}

void LiveMessageList::scrollToBottom()
{
    if (m_scrollQueued)
        return;
    m_scrollQueued = true;
    // After the rows just added have been laid out.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scrollQueued = false;
            startScroll();
        },
        Qt::QueuedConnection);
}

void LiveMessageList::startScroll()
{
    if (!m_scroll->isVisible())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_animation->stop();
    m_openAtEnd = false;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    m_animation->setStartValue(bar->value());
    m_animation->setEndValue(bar->maximum());
    m_animation->start();
}

} // namespace ulvo

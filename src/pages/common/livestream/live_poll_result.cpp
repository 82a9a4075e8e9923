/*
 * Shows each option's share of a poll as a text line over a bar. The store's
 * leaderBoardAnswerPercentage goes to render, which throws away the old rows, builds a
 * PollResultRow for each result and then picks the page of the stack to show. A row hands the same
 * number to its text and to its PollResultBar; the bar limits it only when working out the fill,
 * so the two can differ for values outside 0 to 100.
 */
#include "pages/common/livestream/live_poll_result.h"

#include "base/ui/base.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/ulvo_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

const QColor kTrack{0xE0, 0xE0, 0xE0};
const QColor kFill{0x2A, 0x6A, 0x8F};

QLabel* smallText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Markup characters in an option are shown as typed; by default a QLabel would guess and might
    // render them as rich text.
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(10);
    label->setFont(f);
    return label;
}

} // namespace

PollResultBar::PollResultBar(std::int64_t percent, QWidget* parent)
    : QWidget(parent)
    , m_percent(percent)
{
    setFixedHeight(kTrackHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Scales the clamped percentage to the current width, rounding down: at 333 pixels, 50 gives 166,
// while 130 counts as 100 and gives 333. A small share of a narrow bar can come to 0, and then no
// fill is painted.
int PollResultBar::fillWidth() const
{
    const std::int64_t shown = std::clamp<std::int64_t>(m_percent, 0, 100);
    return static_cast<int>(static_cast<std::int64_t>(width()) * shown / 100);
}

void PollResultBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kTrack);
    p.drawRoundedRect(QRectF(rect()), kTrackHeight / 2.0, kTrackHeight / 2.0);
    const int fill = fillWidth();
    if (fill > 0) {
        p.setBrush(kFill);
        // Centres the fill vertically: (10 - 8) / 2 leaves one pixel of track above and below. The
        // fill has no such gap at the left edge.
        const qreal inset = (kTrackHeight - kFillHeight) / 2.0;
        p.drawRoundedRect(QRectF(0, inset, fill, kFillHeight), kFillHeight / 2.0,
                          kFillHeight / 2.0);
    }
}

// The percentage is a whole number printed with one decimal, so 45 reads "45.0%". A value of 130
// reads "130.0%" above a bar that is just full.
PollResultRow::PollResultRow(const QString& option, std::int64_t percent, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(10);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    m_option = smallText(option, this);
    line->addWidget(m_option, 1);
    // The value as the server sent it, whatever the bar makes of it.
    m_percent =
        smallText(QString::number(static_cast<double>(percent), 'f', 1) + QLatin1Char('%'), this);
    line->addWidget(m_percent);
    column->addLayout(line);
    m_bar = new PollResultBar(percent, this);
    column->addWidget(m_bar);
}

QString PollResultRow::option() const
{
    return m_option->text();
}

QString PollResultRow::percentText() const
{
    return m_percent->text();
}

LivePollResult::LivePollResult(QWidget* parent)
    : StoreScreen<AppState>(parent)
{
    setObjectName(QStringLiteral("LivePollResult"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("LivePollResultBox"));
    // The id selector keeps the white background and the rounding to this frame; bare properties
    // would pass down to the widgets inside.
    box->setStyleSheet(
        QStringLiteral("#LivePollResultBox { background: white; border-radius: 10px; }"));
    outer->addWidget(box);

    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);
    column->addWidget(new ULVOHeading(QStringLiteral("Poll Result"), box));
    column->addSpacing(15);

    auto* body = new QWidget(box);
    m_stack = new QStackedLayout(body);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_empty = new QLabel(QStringLiteral("No Data"), body);
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_empty);

    m_scroll = new QScrollArea(body);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // Needs no parent here, since setWidget below hands it to the scroll area.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("LivePollResultRows"));
    content->setStyleSheet(QStringLiteral("#LivePollResultRows { background: transparent; }"));
    m_rowsLayout = new QVBoxLayout(content);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // Stays the last item and takes the spare height, which keeps a few rows at the top. render
    // counts on it being there.
    m_rowsLayout->addStretch(1);
    m_scroll->setWidget(content);
    m_stack->addWidget(m_scroll);
    m_stack->setCurrentWidget(m_empty);
    column->addWidget(body, 1);
}

std::vector<PollResultRow*> LivePollResult::rows() const
{
    return m_rows;
}

void LivePollResult::attach(const std::shared_ptr<AppStore>& store)
{
    connectStore(
        store, this, [](const AppState& s) -> const auto& {
            return s.chatWidgetAppState.leaderBoardAnswerPercentage;
        },
        [this](const std::vector<LeaderBoardAnswerPtr>& results) { render(results); });
}

void LivePollResult::render(const std::vector<LeaderBoardAnswerPtr>& results)
{
    for (PollResultRow* row : m_rows) {
        // deleteLater leaves the old row alive until the event loop runs, so it is first taken out
        // of the layout, where it would disturb the insert position, and hidden so that it does
        // not show among the new rows.
        m_rowsLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    QWidget* content = m_scroll->widget();
    for (const LeaderBoardAnswerPtr& result : results) {
        if (!result)
            continue;
        auto* row = new PollResultRow(result->key, result->value, content);
        // Inserts just before the stretch: the first row finds a count of 1 and goes to 0, the
        // third finds 3 and goes to 2, which keeps the order of the results.
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
        m_rows.push_back(row);
    }
    // Goes by the rows built, not by the results received, so a list holding only null entries
    // also shows "No Data". The cast gives both branches a common pointer type, as neither class
    // derives from the other.
    m_stack->setCurrentWidget(m_rows.empty() ? static_cast<QWidget*>(m_empty) : m_scroll);
}

} // namespace ulvo

/*
 * Shows the class's ranking as a scrolling list, one row for each entry of the store's
 * leaderboard. attach() subscribes to that list and passes it to render(), which throws the old
 * rows away and builds new ones. A row copies its values into labels when it is made and has no
 * way to update them, so a changed score always means a new row.
 */
#include "pages/common/livestream/live_leaderboard.h"

#include "base/ui/base.h"
#include "utils/extractFileNameFromS3URL.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/elided_label.h"
#include "widget/style/near_view.h"
#include "widget/style/ulvo_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace ulvo {

namespace {

constexpr int kRankSide = 20;

QLabel* rowText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    return label;
}

} // namespace

// The entry is only read here and no reference to it is kept, so the row may outlive the list it
// came from.
LeaderboardRow::LeaderboardRow(int rank, const LeaderboardModel& entry, QWidget* parent)
    : QWidget(parent)
{
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 5, 0, 5);
    line->setSpacing(0);

    m_rank = new QLabel(this);
    m_rank->setFixedSize(kRankSide, kRankSide);
    // The ratio follows from the picture's width: one 60 pixels wide gets 60 / 20 = 3 and is drawn
    // 20 wide. If the picture cannot be loaded the label stays blank but keeps its square, so the
    // names still line up.
    QPixmap picture(LiveLeaderboard::rankImage(rank));
    // Drawn for dense screens: shown at 20 by 20 logical pixels.
    if (!picture.isNull())
        picture.setDevicePixelRatio(static_cast<qreal>(picture.width()) / kRankSide);
    m_rank->setPixmap(picture);
    line->addWidget(m_rank);
    line->addSpacing(8);
    // Direction controls in a name could change the order in which its text is displayed, so they
    // are taken out first.
    m_name = new ElidedLabel(withoutBidiControls(entry.peerDetails.name), 12,
                             palette().color(QPalette::WindowText), 1, this);
    line->addWidget(m_name, 2);
    line->addStretch(1);
    m_correct = rowText(QString::number(entry.correctAnswers), this);
    line->addWidget(m_correct);
    line->addStretch(1);
    m_time = rowText(QString::number(entry.combinedResponseTime) + QStringLiteral(" s"), this);
    line->addWidget(m_time);
}

QString LeaderboardRow::name() const
{
    return m_name->text();
}

QString LeaderboardRow::correctAnswers() const
{
    return m_correct->text();
}

QString LeaderboardRow::responseTime() const
{
    return m_time->text();
}

QString LiveLeaderboard::rankImage(int rank)
{
    static const std::array<const char*, 10> names = {"first", "second", "third",   "fourth",
                                                      "fifth", "sixth",  "seventh", "eighth",
                                                      "ninth", "tenth"};
    // Ranks outside 1 to 10 take the nearest picture: 3 gives index 2, "third"; 14 gives index 9,
    // "tenth"; 0 gives "first". The index therefore stays within the array.
    const int index = std::clamp(rank, 1, 10) - 1;
    return QStringLiteral(":/images/leaderboardranks/%1.png")
        .arg(QLatin1String(names[static_cast<std::size_t>(index)]));
}

LiveLeaderboard::LiveLeaderboard(QWidget* parent)
    : StoreScreen<AppState>(parent)
{
    setObjectName(QStringLiteral("LiveLeaderboard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    column->addWidget(new ULVOHeading(QStringLiteral("Leader Board"), this));
    column->addSpacing(15);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("LiveLeaderboardRows"));
    content->setStyleSheet(QStringLiteral("#LiveLeaderboardRows { background: transparent; }"));
    m_rowsLayout = new QVBoxLayout(content);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // Keeps a short list at the top. render() relies on this being the last item.
    m_rowsLayout->addStretch(1);
    NearView::sleepFarChildren(content);
    m_scroll->setWidget(content);
    column->addWidget(m_scroll, 1);
}

void LiveLeaderboard::attach(const std::shared_ptr<AppStore>& store)
{
    connectStore(
        store, this,
        [](const AppState& s) -> const auto& { return s.chatWidgetAppState.leaderBoard; },
        [this](const std::vector<LeaderboardPtr>& board) { render(board); });
}

void LiveLeaderboard::render(const std::vector<LeaderboardPtr>& board)
{
    // deleteLater() leaves the old rows alive until control is back in the event loop. Until then
    // they are out of the layout and hidden, so they neither take up room nor show among the new
    // ones.
    for (LeaderboardRow* row : m_rows) {
        m_rowsLayout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    QWidget* content = m_scroll->widget();
    // The server's order is the ranking: a row's rank is its place in the list.
    int rank = 0;
    for (const LeaderboardPtr& entry : board) {
        // Skipped before the rank is counted, so a null entry leaves no gap: for A, null, B the
        // ranks are 1 and 2.
        if (!entry)
            continue;
        auto* row = new LeaderboardRow(++rank, *entry, content);
        // Inserts just before the closing stretch. With the stretch alone the count is 1 and the
        // row goes in at 0, the next one at 1, which keeps the list's order.
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
        m_rows.push_back(row);
    }
}

} // namespace ulvo

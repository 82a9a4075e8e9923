#include "pages/common/livestream/live_peers_list.h"

#include "pages/common/livestream/kick_peer_widget.h"
#include "pages/common/livestream/widget/avatar_tile.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <unordered_set>

namespace ulvo {

namespace {

// The avatar and the one-line name of a full list's row.
QWidget* peerNameRow(const PeersDataModel& peer, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("PeerRow"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    auto* tile = new AvatarTile(AvatarTile::initialOf(peer.name), 40, row);
    tile->setLetterPixelSize(14);
    line->addWidget(tile);
    auto* name = new ElidedLabel(peer.name, 14, Qt::black, 1, row);
    name->setObjectName(QStringLiteral("PeerName"));
    line->addWidget(name, 1);
    return row;
}

} // namespace

PeerRowsList::PeerRowsList(int spacing, QMargins margins, QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_scroll(new QScrollArea(this))
    , m_content(new QWidget)
    , m_rowsLayout(new QVBoxLayout(m_content))
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget "
                                           "{ background: transparent; }"));
    m_rowsLayout->setContentsMargins(margins);
    m_rowsLayout->setSpacing(spacing);
    m_rowsLayout->addStretch(1);
    m_scroll->setWidget(m_content);
}

void PeerRowsList::attach(const std::shared_ptr<AppStore>& store)
{
    connectStore(
        store, this, [](const AppState& s) { return s.peersWidgetAppState.filteredPeers; },
        [this](const PeerRoster& peers) { render(peers); });
}

void PeerRowsList::render(const PeerRoster& peers)
{
    std::unordered_set<const PeersDataModel*> wanted;
    for (const PeerPtr& p : peers)
        wanted.insert(p.get());
    std::vector<Row> kept;
    for (const Row& row : m_rows) {
        if (wanted.count(row.peer.get()))
            kept.push_back(row);
        else
            dropRow(row);
    }
    m_rows = std::move(kept);

    bool inOrder = m_rows.size() <= peers.size();
    for (std::size_t i = 0; inOrder && i < m_rows.size(); ++i)
        inOrder = m_rows[i].peer == peers[i];
    if (!inOrder) {
        for (const Row& row : m_rows)
            dropRow(row);
        m_rows.clear();
    }
    for (std::size_t i = m_rows.size(); i < peers.size(); ++i) {
        const PeerPtr& peer = peers[i];
        if (!peer)
            continue;
        QWidget* widget = makeRow(*peer, m_content);
        // Before the closing stretch.
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, widget);
        m_rows.push_back(Row{peer, widget});
    }
}

void PeerRowsList::dropRow(const Row& row)
{
    m_rowsLayout->removeWidget(row.widget);
    row.widget->hide();
    row.widget->deleteLater();
}

std::vector<PeerPtr> PeerRowsList::listedPeers() const
{
    std::vector<PeerPtr> out;
    out.reserve(m_rows.size());
    for (const Row& row : m_rows)
        out.push_back(row.peer);
    return out;
}

QWidget* PeerRowsList::row(int i) const
{
    return i >= 0 && i < rowCount() ? m_rows[static_cast<std::size_t>(i)].widget : nullptr;
}

LivePeersListWidget::LivePeersListWidget(QWidget* parent)
    : PeerRowsList(8, QMargins(8, 8, 8, 8), parent)
{
    setObjectName(QStringLiteral("LivePeersListWidget"));
    // Too narrow for a scroll bar: the wheel scrolls it.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

QWidget* LivePeersListWidget::makeRow(const PeersDataModel& peer, QWidget* parent)
{
    auto* tile = new AvatarTile(AvatarTile::initialOf(peer.name), kTileSide, parent);
    tile->setLetterPixelSize(20);
    return tile;
}

LivePeersFullListWidget::LivePeersFullListWidget(QWidget* parent)
    : PeerRowsList(10, QMargins(10, 10, 10, 10), parent)
{
    setObjectName(QStringLiteral("LivePeersFullListWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

QWidget* LivePeersFullListWidget::makeRow(const PeersDataModel& peer, QWidget* parent)
{
    return peerNameRow(peer, parent);
}

LivePeersFullListTeacherWidget::LivePeersFullListTeacherWidget(QWidget* parent)
    : PeerRowsList(10, QMargins(0, 0, 0, 10), parent)
{
    setObjectName(QStringLiteral("LivePeersFullListTeacherWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 0);
    layout->setSpacing(10);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(4);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("PeerSearchField"));
    m_search->setPlaceholderText(QStringLiteral("Search"));
    m_search->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 4px; padding: 6px 8px; "
                       "background: white; color: %3; font-size: 14px; }"
                       "QLineEdit:focus { border: 2px solid %2; padding: 5px 7px; }")
            .arg(style::cssColor(style::kOutlineGrey), style::cssColor(style::kFocusBlue),
                 style::cssColor(style::kDarkGrey)));
    searchRow->addWidget(m_search, 1);
    m_searchButton = new QToolButton(this);
    m_searchButton->setIcon(QIcon(QStringLiteral(":/icons/search.svg")));
    m_searchButton->setIconSize(QSize(16, 16));
    m_searchButton->setAccessibleName(QStringLiteral("Search"));
    m_searchButton->setCursor(Qt::PointingHandCursor);
    m_searchButton->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; }"));
    searchRow->addWidget(m_searchButton);
    layout->addLayout(searchRow);
    layout->addWidget(m_scroll, 1);

    connect(m_search, &QLineEdit::textChanged, this,
            &LivePeersFullListTeacherWidget::onSearchChanged);
    connect(m_search, &QLineEdit::returnPressed, this, &LivePeersFullListTeacherWidget::search);
    connect(m_searchButton, &QToolButton::clicked, this, &LivePeersFullListTeacherWidget::search);
}

void LivePeersFullListTeacherWidget::onSearchChanged(const QString& text)
{
    // Typing only keeps the keyword; an emptied field lists everyone at once.
    if (text.isEmpty())
        baseDispatch<AppState>(this, defaultPeers<AppState>());
    baseDispatch<AppState>(this, peers::UpdateSearchKeyword{text});
}

void LivePeersFullListTeacherWidget::search()
{
    baseDispatch<AppState>(this, filteredPeers<AppState>());
}

QWidget* LivePeersFullListTeacherWidget::makeRow(const PeersDataModel& peer, QWidget* parent)
{
    QWidget* row = peerNameRow(peer, parent);
    auto* kick = new KickPeerWidget(peer.id, peer.socketId, peer.isTeacher, row);
    static_cast<QHBoxLayout*>(row->layout())->addWidget(kick);
    return row;
}

KickPeerWidget* LivePeersFullListTeacherWidget::kickWidget(int i) const
{
    QWidget* r = row(i);
    return r ? r->findChild<KickPeerWidget*>() : nullptr;
}

} // namespace ulvo

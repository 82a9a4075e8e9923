/*
 * Shows the peers in the room as two strips of avatar tiles, mentors and students, each ending in
 * a "+N" tile when there are more than fit. For each strip the widget keeps a count and the first
 * few peers, and render brings these up to date from the difference between the new roster and the
 * one it rendered last. count adds a peer and forget takes peers away, so a change seldom means
 * reading the entire room. The results go to PeerList, which reuses a fixed set of tiles.
 */
#include "pages/common/livestream/widget/joined_peer_widget.h"

#include "base/ui/shown_binding.h"
#include "pages/common/livestream/widget/avatar_tile.h"
#include "pages/common/livestream/widget/live_colors.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

QLabel* peerSectionTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: bold;"));
    return label;
}

} // namespace

PeerList::PeerList(std::vector<PeerPtr> peers, QString emptyText, QWidget* parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
    , m_empty(new QLabel(this))
{
    setObjectName(QStringLiteral("PeerList"));
    m_row->setContentsMargins(0, 4, 0, 4);
    m_row->setSpacing(6);
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setText(emptyText);
    m_empty->setStyleSheet(QStringLiteral("font-size: 12px;"));
    m_row->addStretch();
    m_row->addWidget(m_empty);
    // Between the two stretches, after the empty text.
    for (int i = 0; i <= kShownPeers; ++i) {
        // The loop makes one tile more than kShownPeers, for the "+N" text. Tiles are made once
        // and then only shown, hidden or given another text.
        auto* tile = new AvatarTile(QString(), kTileSide, this);
        tile->hide();
        m_row->addWidget(tile);
        m_tiles.push_back(tile);
    }
    m_row->addStretch();
    setPeers(peers);
}

// Copies just the peers that get a tile and passes the full size on as the count.
void PeerList::setPeers(const std::vector<PeerPtr>& peers)
{
    const std::size_t shown = std::min<std::size_t>(peers.size(), kShownPeers);
    setPeers(
        std::vector<PeerPtr>(peers.begin(), peers.begin() + static_cast<std::ptrdiff_t>(shown)),
        peers.size());
}

// `count` covers the whole strip, the peers in `first` included. If kShownPeers were 2, a count of
// 5 would give two initials and "+3". A null peer is shown as a nameless one, with "?".
void PeerList::setPeers(const std::vector<PeerPtr>& first, std::size_t count)
{
    QStringList texts;
    for (std::size_t i = 0; i < first.size() && i < kShownPeers; ++i)
        texts << AvatarTile::initialOf(first[i] ? first[i]->name : QString());
    if (count > kShownPeers)
        texts << QStringLiteral("+%1").arg(count - kShownPeers);
    showTiles(texts);
}

void PeerList::showTiles(const QStringList& texts)
{
    if (m_shown == texts)
        return;
    m_shown = texts;
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        AvatarTile* tile = m_tiles[i];
        const bool used = i < static_cast<std::size_t>(texts.size());
        if (used)
            tile->setText(texts[static_cast<qsizetype>(i)]);
        // True just when the tile's state has to change: hidden but used, or shown but unused.
        if (tile->isHidden() == used)
            tile->setVisible(used);
    }
    m_empty->setVisible(texts.isEmpty());
}

QStringList PeerList::tileTexts() const
{
    QStringList out;
    for (const AvatarTile* tile : m_tiles)
        if (!tile->isHidden())
            out << tile->text();
    return out;
}

bool PeerList::showsEmptyText() const
{
    return !m_empty->isHidden();
}

QString PeerList::emptyText() const
{
    return m_empty->text();
}

JoinedPeerWidget::JoinedPeerWidget(QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_mentors(new PeerList({}, QStringLiteral("No mentors joined..."), this))
    , m_students(new PeerList({}, QStringLiteral("No students joined..."), this))
{
    setObjectName(QStringLiteral("JoinedPeerWidget"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#JoinedPeerWidget { background: %1; border-radius: 8px; }")
                      .arg(style::cssColor(live::kPanelBlue)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);
    column->addWidget(peerSectionTitle(QStringLiteral("Mentors Joined"), this));
    column->addWidget(m_mentors);
    column->addWidget(peerSectionTitle(QStringLiteral("Student joined"), this));
    column->addWidget(m_students);
}

void JoinedPeerWidget::attach(const std::shared_ptr<AppStore>& store)
{
    connectStoreWhileShown(
        store, this,
        [](const AppState& s) -> const auto& { return s.peersWidgetAppState.allPeers; },
        [this](const PeerRoster& peers) { render(peers); });
}

// Compares with the roster last rendered, not with the store's previous state, so changes that
// arrived together are handled in one go.
void JoinedPeerWidget::render(const PeerRoster& peers)
{
    // A non-null result lists the positions, in the old roster, of the peers that are gone.
    if (const std::vector<std::size_t>* gone = peers.removedFrom(m_rendered)) {
        forget(*gone, peers);
    } else {
        // When the roster only grew, the old part is counted already: from 40 to 42 peers, only
        // positions 40 and 41 are read. Any other change empties both strips and counts from the
        // start.
        std::size_t from = m_rendered.size();
        if (!peers.extends(m_rendered)) {
            m_teachers = {};
            m_pupils = {};
            from = 0;
        }
        for (std::size_t i = from; i < peers.size(); ++i)
            count(peers[i]);
    }
    // Must come after forget, which still looks up the departed peers in the old roster.
    m_rendered = peers;
    m_mentors->setPeers(m_teachers.first, m_teachers.count);
    m_students->setPeers(m_pupils.first, m_pupils.count);
}

// The count goes on rising after the strip's list is full, which is where the "+N" comes from.
void JoinedPeerWidget::count(const PeerPtr& peer)
{
    if (!peer)
        return;
    Strip& strip = peer->isTeacher ? m_teachers : m_pupils;
    ++strip.count;
    if (strip.first.size() < PeerList::kShownPeers)
        strip.first.push_back(peer);
}

// Works in two passes: first the departed peers leave the counts and lists, then a strip left with
// a gap is filled again from the new roster.
void JoinedPeerWidget::forget(const std::vector<std::size_t>& gone, const PeerRoster& peers)
{
    for (const std::size_t at : gone) {
        const PeerPtr& peer = m_rendered[at];
        if (!peer)
            continue;
        Strip& strip = peer->isTeacher ? m_teachers : m_pupils;
        --strip.count;
        // Does nothing for a peer that was only part of the "+N".
        std::erase(strip.first, peer);
    }
    // A strip that lost a shown peer shows the next of its kind: found from the start of the
    // room, a few peers in, unless the strip shows all it has already.
    for (const bool teachers : {true, false}) {
        Strip& strip = teachers ? m_teachers : m_pupils;
        // With room for 3 and 5 counted, losing one shown peer leaves a count of 4 and a list of
        // 2; 3 are wanted, so the list is refilled. Losing a peer without a tile leaves the list
        // at 3 and skips the search.
        const std::size_t wanted = std::min<std::size_t>(strip.count, PeerList::kShownPeers);
        if (strip.first.size() >= wanted)
            continue;
        // Starting over keeps the strip in roster order and avoids listing a remaining peer twice.
        strip.first.clear();
        for (std::size_t i = 0; i < peers.size() && strip.first.size() < wanted; ++i) {
            if (peers[i] && peers[i]->isTeacher == teachers)
                strip.first.push_back(peers[i]);
        }
    }
}

} // namespace ulvo

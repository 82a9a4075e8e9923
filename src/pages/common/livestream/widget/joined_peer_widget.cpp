#include "pages/common/livestream/widget/joined_peer_widget.h"

#include "pages/common/livestream/widget/avatar_tile.h"
#include "pages/common/livestream/widget/live_colors.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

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
    m_row->addStretch();
    setPeers(peers);
}

void PeerList::setPeers(const std::vector<PeerPtr>& peers)
{
    QStringList texts;
    for (std::size_t i = 0; i < peers.size() && i < kShownPeers; ++i)
        texts << AvatarTile::initialOf(peers[i] ? peers[i]->name : QString());
    if (peers.size() > kShownPeers)
        texts << QStringLiteral("+%1").arg(peers.size() - kShownPeers);
    if (m_shown == texts)
        return;
    m_shown = texts;
    for (AvatarTile* tile : findChildren<AvatarTile*>(QString(), Qt::FindDirectChildrenOnly))
        delete tile;
    // Between the two stretches, after the empty text.
    int at = m_row->indexOf(m_empty) + 1;
    for (const QString& text : texts)
        m_row->insertWidget(at++, new AvatarTile(text, kTileSide, this));
    m_empty->setVisible(texts.isEmpty());
}

QStringList PeerList::tileTexts() const
{
    QStringList out;
    for (int i = 0; i < m_row->count(); ++i)
        if (auto* tile = qobject_cast<AvatarTile*>(m_row->itemAt(i)->widget()))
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
    connectStore(
        store, this,
        [](const AppState& s) -> const auto& { return s.peersWidgetAppState.allPeers; },
        [this](const PeerRoster& peers) {
            std::vector<PeerPtr> list;
            list.reserve(peers.size());
            for (const PeerPtr& peer : peers)
                list.push_back(peer);
            render(list);
        });
}

void JoinedPeerWidget::render(const std::vector<PeerPtr>& peers)
{
    std::vector<PeerPtr> teachers;
    std::vector<PeerPtr> students;
    for (const PeerPtr& peer : peers) {
        if (peer)
            (peer->isTeacher ? teachers : students).push_back(peer);
    }
    m_mentors->setPeers(teachers);
    m_students->setPeers(students);
}

} // namespace ulvo

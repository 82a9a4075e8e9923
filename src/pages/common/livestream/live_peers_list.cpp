/*
 * Shows the room's participants from the store in painted rows and, for a teacher, adds searching
 * and a removal menu per row. A roster passes from the store to render, waits in m_pending and
 * reaches the view's model in flush, which then calls rowsChanged. Search input goes the other
 * way, as actions dispatched to the store; the rows change only when filteredPeers does. As a
 * painted row has no widget, the menu and the accessible buttons are made on demand and tied to a
 * participant, not to a row number. rowsChanged drops them once that participant is no longer
 * listed.
 */
#include "pages/common/livestream/live_peers_list.h"

#include "base/ui/shown_binding.h"
#include "pages/common/livestream/kick_peer_widget.h"
#include "pages/common/livestream/widget/peer_rows_view.h"
#include "widget/style/ulvo_style.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QIcon>
#include <QLayout>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// A full list's rows: a 40-pixel avatar (letter in 14) and the name after it.
PeerRowLook nameRows(QMargins margins, bool withMenu)
{
    return PeerRowLook{.avatarSide = 40,
                       .letterPixelSize = 14,
                       .showsName = true,
                       .showsMenu = withMenu,
                       .margins = margins,
                       .spacing = 10};
}

// A row's painted three-dot button: a button named after its participant that opens the menu.
class PeerMenuAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PeerMenuAccessible(LivePeersFullListTeacherWidget* list, PeerPtr peer)
        : m_list(list)
        , m_peer(std::move(peer))
    {
    }

    // Turns false as soon as the participant leaves the rows, even while the interface itself is
    // still registered.
    bool isValid() const override { return m_list && row() >= 0; }
    // No QObject stands behind a painted button, so Qt cannot tie this interface's lifetime to
    // one; the list registers and deletes it by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("More for ") + m_peer->name;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_list)
            return {};
        const QRect local = m_list->menuRect(row());
        // Accessible rectangles are in screen coordinates, while menuRect answers in the list's
        // own.
        return local.isValid() ? QRect(m_list->mapToGlobal(local.topLeft()), local.size())
                               : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_list || !m_list->isVisible() || rect().isEmpty();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the action base must come before the conversion to void*: with two base
        // classes that part lies at another address than this, and the caller turns the void*
        // straight back into an action interface.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != pressAction() || !m_list)
            return;
        if (KickPeerWidget* kick = m_list->kickWidget(row()))
            kick->openMenu();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Looked up afresh on each call, so the button follows its participant when rows are inserted,
    // removed or reordered above it. -1 stands for a list that is gone as well as for a
    // participant not listed.
    int row() const { return m_list ? m_list->view()->peerModel()->rowOf(m_peer.get()) : -1; }

    // Becomes null when the list is destroyed, which is what the null checks above rely on.
    QPointer<LivePeersFullListTeacherWidget> m_list;
    PeerPtr m_peer;
};

// The teacher's list: its own controls, then a menu button per listed row.
class TeacherListAccessible : public QAccessibleWidget {
public:
    explicit TeacherListAccessible(LivePeersFullListTeacherWidget* list)
        : QAccessibleWidget(list, QAccessible::List)
    {
    }

    // Rows are numbered after the child widgets: with 3 child widgets and 5 rows the count is 8,
    // and indexes 3 to 7 stand for rows 0 to 4. child and indexOfChild must keep to the same
    // split.
    int childCount() const override { return QAccessibleWidget::childCount() + list()->rowCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        return QAccessible::accessibleInterface(list()->menuAccessibleId(index - own));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int own = QAccessibleWidget::childCount();
        // Compares interfaces by their registered ids, row by row. The walk creates the interface
        // of every row it passes that has none yet, so its cost grows with the length of the list.
        for (int i = own; i < childCount(); ++i)
            if (QAccessible::accessibleInterface(list()->menuAccessibleId(i - own)) == child)
                return i;
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    LivePeersFullListTeacherWidget* list() const
    {
        return static_cast<LivePeersFullListTeacherWidget*>(object());
    }
};

// Qt offers each factory the class name and the object; null for another class leaves that object
// to the other factories.
QAccessibleInterface* teacherListAccessible(const QString& key, QObject* object)
{
    if (key != QLatin1String(LivePeersFullListTeacherWidget::staticMetaObject.className()))
        return nullptr;
    auto* list = qobject_cast<LivePeersFullListTeacherWidget*>(object);
    return list ? new TeacherListAccessible(list) : nullptr;
}

} // namespace

PeerRowsList::PeerRowsList(const PeerRowLook& look, QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_view(new PeerRowsView(look, this))
    , m_batch(new QTimer(this))
{
    // Single shot, so one gathered batch gives one flush and the timer rests until the next
    // change.
    m_batch->setSingleShot(true);
    m_batch->setInterval(kBatchMs);
    connect(m_batch, &QTimer::timeout, this, &PeerRowsList::flush);
}

void PeerRowsList::attach(const std::shared_ptr<AppStore>& store)
{
    // Under a page pushed above the class screen the list waits until it shows again.
    connectStoreWhileShown(
        store, this,
        [](const AppState& s) -> const auto& { return s.peersWidgetAppState.filteredPeers; },
        [this](const PeerRoster& peers) { render(peers); });
}

void PeerRowsList::render(const PeerRoster& peers)
{
    // Each roster is complete and replaces the one waiting. With changes at 0, 5 and 12 ms, the
    // flush at about 16 ms shows only the third.
    m_pending = peers;
    // A list that just opened shows the room at once; later changes wait for the next frame.
    if (!m_shown) {
        m_shown = true;
        flush();
        return;
    }
    // A running timer is left alone. Restarting it on each change would push the flush back again
    // and again while changes keep arriving faster than kBatchMs.
    if (!m_batch->isActive())
        m_batch->start();
}

void PeerRowsList::flush()
{
    m_view->peerModel()->setPeers(m_pending);
    // Must follow setPeers, because overrides look participants up in the model to learn who is
    // still listed.
    rowsChanged();
}

std::vector<PeerPtr> PeerRowsList::listedPeers() const
{
    return m_view->peerModel()->peers();
}

int PeerRowsList::rowCount() const
{
    return m_view->peerModel()->rowCount();
}

// Moves a rectangle from the scrolled viewport into this list's coordinates. Only the corner needs
// mapping, as the size is the same in both; an invalid rectangle becomes an empty one before any
// mapping.
QRect PeerRowsList::toList(const QRect& inViewport) const
{
    if (!inViewport.isValid())
        return {};
    return QRect(m_view->viewport()->mapTo(this, inViewport.topLeft()), inViewport.size());
}

QRect PeerRowsList::rowRect(int i) const
{
    return toList(m_view->rowRect(i));
}

QRect PeerRowsList::nameRect(int i) const
{
    return toList(m_view->nameRect(i));
}

LivePeersListWidget::LivePeersListWidget(QWidget* parent)
    : PeerRowsList(PeerRowLook{.avatarSide = kTileSide,
                               .letterPixelSize = 20,
                               .showsName = false,
                               .showsMenu = false,
                               .margins = QMargins(8, 8, 8, 8),
                               .spacing = 8},
                   parent)
{
    setObjectName(QStringLiteral("LivePeersListWidget"));
    // Too narrow for a scroll bar: the wheel scrolls it.
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The base class creates the view but puts it in no layout; each subclass has to place it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

LivePeersFullListWidget::LivePeersFullListWidget(QWidget* parent)
    : PeerRowsList(nameRows(QMargins(10, 10, 10, 10), false), parent)
{
    setObjectName(QStringLiteral("LivePeersFullListWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

LivePeersFullListTeacherWidget::LivePeersFullListTeacherWidget(QWidget* parent)
    : PeerRowsList(nameRows(QMargins(0, 0, 0, 10), true), parent)
{
    // The initialiser of a local static runs once per process, so the first teacher list built
    // installs the factory and later ones skip it.
    static const bool readable = [] {
        QAccessible::installFactory(teacherListAccessible);
        return true;
    }();
    Q_UNUSED(readable);
    setObjectName(QStringLiteral("LivePeersFullListTeacherWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 0);
    layout->setSpacing(10);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(4);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("PeerSearchField"));
    m_search->setPlaceholderText(QStringLiteral("Search"));
    // On focus the border grows by a pixel and the padding shrinks by one, so the text does not
    // jump: 1 + 6 equals 2 + 5 vertically, and 1 + 8 equals 2 + 7 horizontally. The colours go by
    // number, not by place in the text: %3 is the dark grey although it appears before %2.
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
    layout->addWidget(m_view, 1);

    connect(m_search, &QLineEdit::textChanged, this,
            &LivePeersFullListTeacherWidget::onSearchChanged);
    connect(m_search, &QLineEdit::returnPressed, this, &LivePeersFullListTeacherWidget::search);
    connect(m_searchButton, &QToolButton::clicked, this, &LivePeersFullListTeacherWidget::search);
    connect(m_view, &PeerRowsView::menuClicked, this, [this](int row) {
        if (KickPeerWidget* kick = kickWidget(row))
            kick->openMenu();
    });
}

LivePeersFullListTeacherWidget::~LivePeersFullListTeacherWidget()
{
    // They have no object of their own: nothing else deletes them.
    for (const auto& [peer, id] : m_menuIds)
        QAccessible::deleteAccessibleInterface(id);
}

// Makes the button's interface at the first request and returns the same id from then on, wherever
// the row moves. An index without a participant gives 0, for which child finds no interface. The
// interface keeps its own PeerPtr to the participant whose raw pointer is the key here.
QAccessible::Id LivePeersFullListTeacherWidget::menuAccessibleId(int i)
{
    const PeerPtr peer = m_view->peerModel()->peerAt(i);
    if (!peer)
        return 0;
    auto it = m_menuIds.find(peer.get());
    if (it == m_menuIds.end())
        it = m_menuIds
                 .emplace(peer.get(), QAccessible::registerAccessibleInterface(
                                          new PeerMenuAccessible(this, peer)))
                 .first;
    return it->second;
}

void LivePeersFullListTeacherWidget::onSearchChanged(const QString& text)
{
    // Typing only keeps the keyword; an emptied field lists everyone at once.
    if (text.isEmpty())
        baseDispatch<AppState>(this, defaultPeers<AppState>());
    // Sent for an emptied field too, after the reset above, so that the store does not keep the
    // old keyword.
    baseDispatch<AppState>(this, peers::UpdateSearchKeyword{text});
}

void LivePeersFullListTeacherWidget::search()
{
    // Carries no text, since onSearchChanged has already put the current keyword in the store.
    baseDispatch<AppState>(this, filteredPeers<AppState>());
}

KickPeerWidget* LivePeersFullListTeacherWidget::kickWidget(int i)
{
    const PeerPtr peer = m_view->peerModel()->peerAt(i);
    if (!peer)
        return nullptr;
    // The comparison is by pointer, so a participant who comes back as a new object gets a new
    // menu built from that object's id and socketId. Asking again for the same one only moves the
    // existing menu.
    if (m_kickPeer != peer) {
        delete m_kick;
        m_kick = new KickPeerWidget(peer->id, peer->socketId, peer->isTeacher, m_view->viewport());
        m_kickPeer = peer;
    }
    // Never shown: it lies under the painted button, so that its menu opens below that button.
    m_kick->setGeometry(m_view->menuRect(i));
    // Qt puts off the layout of a hidden widget until it is shown, and this one stays hidden.
    // Without this call its children would not follow the geometry just set, and the menu could
    // open in the wrong place.
    m_kick->layout()->activate();
    return m_kick;
}

QRect LivePeersFullListTeacherWidget::menuRect(int i) const
{
    return toList(m_view->menuRect(i));
}

void LivePeersFullListTeacherWidget::rowsChanged()
{
    // The buttons of participants no longer listed leave the tree with their rows.
    for (auto it = m_menuIds.begin(); it != m_menuIds.end();) {
        if (m_view->peerModel()->rowOf(it->first) >= 0) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it->second);
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
        // steps forward itself only for entries it keeps. The interface is deleted first because
        // its id is stored in the entry.
        it = m_menuIds.erase(it);
    }
    // The menu of a participant who is no longer listed goes with the row.
    if (m_kickPeer && m_view->peerModel()->rowOf(m_kickPeer.get()) < 0) {
        // Destruction waits for the event loop, so a call still running on the widget can finish.
        // The members are cleared at once, which makes the next kickWidget call build a new menu.
        if (m_kick)
            m_kick->deleteLater();
        m_kick = nullptr;
        m_kickPeer = nullptr;
    }
}

} // namespace ulvo

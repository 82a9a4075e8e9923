/*
 * Keeps a participant list's rows in step with a roster, paints them and reports clicks on their
 * menu buttons. The model compares each new roster with the one it was last given and announces
 * the change as inserted rows, removed rows or a reset. The delegate works out where a row's parts
 * lie, and both painting and hit testing go through those same functions, so the drawn button and
 * the clickable one coincide. The view feeds them the item's rectangle in viewport coordinates,
 * and remembers the pressed row between press and release.
 */
#include "pages/common/livestream/widget/peer_rows_view.h"

#include "pages/common/livestream/widget/avatar_tile.h"
#include "utils/extractFileNameFromS3URL.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace ulvo {

namespace {

// More separate runs of leavers than this and one reset is cheaper than a removal per run.
constexpr std::size_t kMaxRemovedRuns = 64;

// What a wheel step scrolls, as the scroll area of the lists of widgets did.
constexpr int kScrollStep = 20;

} // namespace

int PeerListModel::rowCount(const QModelIndex& parent) const
{
    // In a flat list only the invalid root index has children; a row that reported some would make
    // it a tree.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant PeerListModel::data(const QModelIndex& index, int role) const
{
    const PeerPtr peer = peerAt(index.row());
    if (!index.isValid() || !peer)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return withoutBidiControls(peer->name);
    case InitialRole:
        return AvatarTile::initialOf(peer->name);
    case IdRole:
        return peer->id;
    case IsTeacherRole:
        return peer->isTeacher;
    default:
        return {};
    }
}

PeerPtr PeerListModel::peerAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<std::size_t>(row)] : nullptr;
}

int PeerListModel::rowOf(const PeersDataModel* peer) const
{
    // Rows never hold empty entries, so a null pointer matches nothing and gives -1. The result
    // holds only until the next setPeers.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].get() == peer)
            return static_cast<int>(i);
    return -1;
}

// Tries the cheapest change first: appended entries, then known removals, then a full comparison
// by identity. Every path stores the new roster in m_listed, since the next call's difference is
// taken against it. Roster positions equal row numbers only while the roster has no empty entries,
// because those get no row.
void PeerListModel::setPeers(const PeerRoster& peers)
{
    if (peers.extends(m_listed)) {
        // The room only grew: the newcomers are all there is to read.
        const std::size_t from = m_listed.size();
        // The old size had to be read before this. The roster is stored even if no row follows, so
        // that its empty entries are not read again.
        m_listed = peers;
        std::size_t added = 0;
        for (std::size_t i = from; i < peers.size(); ++i)
            added += peers[i] ? 1 : 0;
        if (added == 0)
            return;
        // The newcomers are counted beforehand because Qt wants the range announced before the
        // rows change, with an inclusive end: 3 rows and 2 newcomers announce 3 to 4. With none,
        // the end would precede the start, hence the return above.
        beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(added) - 1);
        for (std::size_t i = from; i < peers.size(); ++i)
            if (peers[i])
                m_rows.push_back(peers[i]);
        endInsertRows();
        return;
    }
    // One leave from the list shown, every entry a row: exactly those rows go.
    if (const std::vector<std::size_t>* gone = peers.removedFrom(m_listed);
        gone && m_rows.size() == m_listed.size()) {
        m_listed = peers;
        // Walks the positions from the back, so rows still to be removed keep their numbers, and
        // joins neighbours into one removal. This relies on ascending positions: 1, 2, 5 removes
        // row 5, then rows 1 to 2.
        for (auto it = gone->rbegin(); it != gone->rend();) {
            const auto last = static_cast<int>(*it);
            int first = last;
            for (++it; it != gone->rend() && static_cast<int>(*it) == first - 1; ++it)
                --first;
            beginRemoveRows({}, first, last);
            m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
            endRemoveRows();
        }
        return;
    }
    m_listed = peers;
    std::vector<PeerPtr> next;
    next.reserve(peers.size());
    for (const PeerPtr& p : peers)
        if (p)
            next.push_back(p);
    // True when the rows shown are the start of the new list, so that appending is all that is
    // left to do.
    const auto isPrefix = [this, &next] {
        return m_rows.size() <= next.size() &&
               std::equal(m_rows.begin(), m_rows.end(), next.begin());
    };
    // The second check runs only after a removal pass. Rows A B C against A C D: B goes, A C is
    // then a prefix, and D is appended below. Against C A, B goes too, but the order still
    // differs, so the list is reset.
    if (!isPrefix() && (!removeUnlisted(peers) || !isPrefix())) {
        beginResetModel();
        m_rows = std::move(next);
        endResetModel();
        return;
    }
    if (m_rows.size() == next.size())
        return;
    beginInsertRows({}, rowCount(), static_cast<int>(next.size()) - 1);
    m_rows.insert(m_rows.end(), next.begin() + static_cast<std::ptrdiff_t>(m_rows.size()),
                  next.end());
    endInsertRows();
}

// Removes the rows whose peer is not in the roster. The runs are collected before any row is
// touched, so returning false leaves the model as it was and the caller can reset it.
bool PeerListModel::removeUnlisted(const PeerRoster& peers)
{
    std::unordered_set<const PeersDataModel*> wanted;
    wanted.reserve(peers.size());
    for (const PeerPtr& p : peers)
        wanted.insert(p.get());
    // Runs of rows to remove, last first so that earlier rows keep their numbers.
    std::vector<std::pair<int, int>> runs;
    for (int i = rowCount() - 1; i >= 0; --i) {
        if (wanted.count(m_rows[static_cast<std::size_t>(i)].get()))
            continue;
        // Rows are visited downwards, so a neighbour extends the latest run at its front: leavers
        // at 7, 6 and 3 give the runs 6 to 7 and 3 to 3.
        if (!runs.empty() && runs.back().first == i + 1)
            runs.back().first = i;
        else
            runs.emplace_back(i, i);
        if (runs.size() > kMaxRemovedRuns)
            return false;
    }
    for (const auto& [first, last] : runs) {
        beginRemoveRows({}, first, last);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        endRemoveRows();
    }
    return true;
}

PeerRowDelegate::PeerRowDelegate(PeerRowLook look, QObject* parent)
    : QAbstractItemDelegate(parent)
    , m_look(look)
    , m_menuIcon(look.showsMenu ? QIcon(QStringLiteral(":/icons/more_vert.svg")) : QIcon())
{
}

// The height depends on the row's place, not its content. With an avatar of 40, a gap of 10 and
// margins of 8 above and below, three rows are 48, 50 and 58 high, and a single row 56. The width
// leaves the name out; rowRect takes the real width from the item.
QSize PeerRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // The margins belong to the first and the last row, the gap to every row after the first.
    const int row = index.row();
    const int count = index.model() ? index.model()->rowCount() : 0;
    const int above = row == 0 ? m_look.margins.top() : m_look.spacing;
    const int below = row == count - 1 ? m_look.margins.bottom() : 0;
    return {m_look.margins.left() + m_look.avatarSide + m_look.margins.right(),
            above + m_look.avatarSide + below};
}

QRect PeerRowDelegate::rowRect(const QRect& item, int row, int) const
{
    // Must match the space above in sizeHint, or the parts would be drawn off their item. The
    // bottom margin needs no handling, as the height is fixed to the avatar's.
    const int above = row == 0 ? m_look.margins.top() : m_look.spacing;
    return QRect(item.left() + m_look.margins.left(), item.top() + above,
                 std::max(0, item.width() - m_look.margins.left() - m_look.margins.right()),
                 m_look.avatarSide);
}

QRect PeerRowDelegate::avatarRect(const QRect& item, int row, int rowCount) const
{
    const QRect r = rowRect(item, row, rowCount);
    return QRect(r.topLeft(), QSize(m_look.avatarSide, m_look.avatarSide));
}

QRect PeerRowDelegate::menuRect(const QRect& item, int row, int rowCount) const
{
    if (!m_look.showsMenu)
        return {};
    const QRect r = rowRect(item, row, rowCount);
    // QRect::right() is the last pixel inside, hence the + 1. A row 200 wide from 0 puts the
    // button at 173 to 199.
    return QRect(r.right() + 1 - kMenuSide, r.top() + (r.height() - kMenuSide) / 2, kMenuSide,
                 kMenuSide);
}

QRect PeerRowDelegate::nameRect(const QRect& item, int row, int rowCount) const
{
    if (!m_look.showsName)
        return {};
    const QRect r = rowRect(item, row, rowCount);
    const int left = r.left() + m_look.avatarSide + kNameGap;
    const QRect menu = menuRect(item, row, rowCount);
    // The name gets what the avatar and menu leave: in a row 200 wide with an avatar of 40 it
    // starts at 50 and is 113 wide with a menu, 150 without.
    const int right = menu.isValid() ? menu.left() - kNameGap : r.right() + 1;
    return QRect(left, r.top(), std::max(0, right - left), r.height());
}

void PeerRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const int row = index.row();
    const int count = index.model()->rowCount();
    const QRect item = option.rect;
    AvatarTile::paintTile(*painter, QRectF(avatarRect(item, row, count)),
                          index.data(PeerListModel::InitialRole).toString(), m_look.letterPixelSize,
                          option.font);
    if (m_look.showsName) {
        const QRect box = nameRect(item, row, count);
        QFont f = option.font;
        f.setPixelSize(kNamePixelSize);
        const QFontMetrics fm(f);
        QString name = index.data(Qt::DisplayRole).toString();
        // A line break becomes a space so that the name is measured and cut as one line.
        name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // One line of the name's height in the middle of the row, cut with an ellipsis.
        const QRect line(box.left(), box.top() + (box.height() - fm.lineSpacing()) / 2, box.width(),
                         fm.lineSpacing());
        // The view paints its rows with one painter, so the font and pen must not carry over to
        // the next row.
        painter->save();
        painter->setFont(f);
        painter->setPen(Qt::black);
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          fm.elidedText(name, Qt::ElideRight, line.width()));
        painter->restore();
    }
    if (m_look.showsMenu) {
        const QRect menu = menuRect(item, row, count);
        const int inset = (kMenuSide - kMenuIconSide) / 2;
        const QRect icon(menu.topLeft() + QPoint(inset, inset),
                         QSize(kMenuIconSide, kMenuIconSide));
        m_menuIcon.paint(painter, icon);
    }
}

PeerRowsView::PeerRowsView(PeerRowLook look, QWidget* parent)
    : QListView(parent)
    , m_model(new PeerListModel(this))
    , m_delegate(new PeerRowDelegate(look, this))
{
    // Setting a model or delegate does not pass ownership to the view; both are freed as its
    // children.
    setModel(m_model);
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The delegate already includes the gaps in the item heights; spacing here would add to them.
    setSpacing(0);
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // on hover.
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
}

QRect PeerRowsView::rowRect(int row) const
{
    if (row < 0 || row >= m_model->rowCount())
        return {};
    return m_delegate->rowRect(visualRect(m_model->index(row)), row, m_model->rowCount());
}

QRect PeerRowsView::nameRect(int row) const
{
    if (row < 0 || row >= m_model->rowCount())
        return {};
    return m_delegate->nameRect(visualRect(m_model->index(row)), row, m_model->rowCount());
}

QRect PeerRowsView::menuRect(int row) const
{
    if (row < 0 || row >= m_model->rowCount())
        return {};
    return m_delegate->menuRect(visualRect(m_model->index(row)), row, m_model->rowCount());
}

void PeerRowsView::updateGeometries()
{
    QListView::updateGeometries();
    // The base call sets a step of its own, so this has to follow it.
    verticalScrollBar()->setSingleStep(kScrollStep);
}

int PeerRowsView::menuAt(const QPoint& pos) const
{
    if (!m_delegate->look().showsMenu)
        return -1;
    // Over empty space the row is -1, for which menuRect gives an empty rectangle that contains no
    // point.
    const int row = indexAt(pos).row();
    return menuRect(row).contains(pos) ? row : -1;
}

void PeerRowsView::mousePressEvent(QMouseEvent* event)
{
    // Any other press, a right click included, clears a pending one, so its release reports
    // nothing.
    m_pressedMenu = event->button() == Qt::LeftButton ? menuAt(event->position().toPoint()) : -1;
    // Anywhere else the press is the sidebar's.
    event->setAccepted(m_pressedMenu >= 0);
}

void PeerRowsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressedMenu < 0 || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int row = m_pressedMenu;
    m_pressedMenu = -1;
    event->accept();
    // A button's click: released where it was pressed.
    if (menuAt(event->position().toPoint()) == row)
        emit menuClicked(row);
}

// Qt sends this instead of the second press of a double click; without it the second release would
// find no pressed row.
void PeerRowsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second press, as on a button.
    mousePressEvent(event);
}

void PeerRowsView::mouseMoveEvent(QMouseEvent* event)
{
    if (menuAt(event->position().toPoint()) >= 0)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
    event->ignore();
}

} // namespace ulvo

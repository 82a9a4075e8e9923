#pragma once

#include "socket/redux/peer_list.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QIcon>
#include <QListView>
#include <QMargins>

#include <vector>

namespace ulvo {

// The participants a list shows, one row each, followed by identity: a list that only grew
// inserts its new rows, one that lost some removes exactly those, and only a list in another
// order is reset.
class PeerListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        InitialRole = Qt::UserRole + 1, // the avatar's text
        IdRole,
        IsTeacherRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setPeers(const PeerRoster& peers);
    const std::vector<PeerPtr>& peers() const { return m_rows; }
    PeerPtr peerAt(int row) const;
    // The row of that participant (by identity), or -1.
    int rowOf(const PeersDataModel* peer) const;

private:
    bool removeUnlisted(const PeerRoster& peers);

    // The list last given, and its peers as rows (without empty entries).
    PeerRoster m_listed;
    std::vector<PeerPtr> m_rows;
};

// How a list lays out and draws its rows: an avatar of the given side, optionally the name
// after it and the three-dot menu at the end; the margins around the rows and the gap between
// two rows, as the lists built of widgets had them.
struct PeerRowLook {
    int avatarSide = 40;
    int letterPixelSize = 14;
    bool showsName = true;
    bool showsMenu = false;
    QMargins margins;
    int spacing = 10;
};

// Paints a row of a participant list; no widget per row.
class PeerRowDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    static constexpr int kNameGap = 10;
    static constexpr int kNamePixelSize = 14;
    // The dots' button: a 24-pixel icon in a borderless tool button.
    static constexpr int kMenuSide = 27;
    static constexpr int kMenuIconSide = 24;

    PeerRowDelegate(PeerRowLook look, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    const PeerRowLook& look() const { return m_look; }
    // Inside an item's rect: the row without the margins and gaps around it, its avatar, its
    // name and its menu button (empty where the row has none).
    QRect rowRect(const QRect& item, int row, int rowCount) const;
    QRect avatarRect(const QRect& item, int row, int rowCount) const;
    QRect nameRect(const QRect& item, int row, int rowCount) const;
    QRect menuRect(const QRect& item, int row, int rowCount) const;

private:
    PeerRowLook m_look;
    QIcon m_menuIcon;
};

// The view of a participant list. Presses on a row go on to the sidebar (which toggles on
// them), except on a row's menu button, which the view keeps and reports as a click.
class PeerRowsView : public QListView {
    Q_OBJECT
public:
    PeerRowsView(PeerRowLook look, QWidget* parent = nullptr);

    PeerListModel* peerModel() const { return m_model; }
    PeerRowDelegate* rowDelegate() const { return m_delegate; }
    // Where row i's parts are, in the viewport's coordinates (empty for a row not listed).
    QRect rowRect(int row) const;
    QRect nameRect(int row) const;
    QRect menuRect(int row) const;

signals:
    void menuClicked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void updateGeometries() override;

private:
    // The row whose menu button is under the point, or -1.
    int menuAt(const QPoint& pos) const;

    PeerListModel* m_model;
    PeerRowDelegate* m_delegate;
    int m_pressedMenu = -1;
};

} // namespace ulvo

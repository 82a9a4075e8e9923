#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <map>
#include <vector>

class QLineEdit;
class QTimer;
class QToolButton;

namespace ulvo {

class KickPeerWidget;
class PeerRowsView;
struct PeerRowLook;

// A vertically scrolling list of the room's participants as the root store filters them, one
// painted row each (no widget per row, so a room of thousands stays light). The rows follow the
// participants by identity; changes are gathered and shown at most once a frame, so a burst of
// joins costs one update per frame, not one per join.
class PeerRowsList : public StoreScreen<AppState> {
    Q_OBJECT
public:
    // How long changes gather before they show: about one frame.
    static constexpr int kBatchMs = 16;

    // The participants listed (as shown), in order.
    std::vector<PeerPtr> listedPeers() const;
    int rowCount() const;
    PeerRowsView* view() const { return m_view; }
    // Where the i-th row, and its name, show in this list's coordinates (empty when not listed
    // or without a name).
    QRect rowRect(int i) const;
    QRect nameRect(int i) const;

protected:
    PeerRowsList(const PeerRowLook& look, QWidget* parent);
    void attach(const std::shared_ptr<AppStore>& store) override;
    // After the rows shown changed.
    virtual void rowsChanged() {}
    QRect toList(const QRect& inViewport) const;
    // Where the list goes in the subclass's own layout.
    PeerRowsView* m_view;

private:
    void render(const PeerRoster& peers);
    void flush();

    QTimer* m_batch;
    PeerRoster m_pending;
    bool m_shown = false;
};

// The collapsed sidebar's column: one avatar tile per participant, 8 pixels apart, no names.
class LivePeersListWidget : public PeerRowsList {
    Q_OBJECT
public:
    static constexpr int kTileSide = 64;

    explicit LivePeersListWidget(QWidget* parent = nullptr);
};

// The expanded list that a student sees: avatar and name per row.
class LivePeersFullListWidget : public PeerRowsList {
    Q_OBJECT
public:
    explicit LivePeersFullListWidget(QWidget* parent = nullptr);
};

// The expanded list that a teacher sees: the search field, then rows with a removal menu each.
// The field filters the list on Enter or the search icon only; emptying it lists everyone.
// The rows paint their menu buttons; one KickPeerWidget, made for the row whose button was
// clicked, holds the menu and opens it under that button.
class LivePeersFullListTeacherWidget : public PeerRowsList {
    Q_OBJECT
public:
    explicit LivePeersFullListTeacherWidget(QWidget* parent = nullptr);
    ~LivePeersFullListTeacherWidget() override;

    QLineEdit* searchField() const { return m_search; }
    QToolButton* searchButton() const { return m_searchButton; }
    // The removal menu of the i-th row, placed under its button (made when first asked for);
    // null when no such row is listed.
    KickPeerWidget* kickWidget(int i);
    // Where the i-th row's menu button shows, in this list's coordinates.
    QRect menuRect(int i) const;
    // The painted menu buttons as assistive technology knows them: one button per listed row,
    // after the list's own controls (its id in QAccessible's registry).
    QAccessible::Id menuAccessibleId(int i);

protected:
    void rowsChanged() override;

private:
    void onSearchChanged(const QString& text);
    void search();

    // The menu buttons' interfaces made so far, by participant.
    std::map<const PeersDataModel*, QAccessible::Id> m_menuIds;
    // The one removal menu and whose it is.
    QPointer<KickPeerWidget> m_kick;
    PeerPtr m_kickPeer;
    QLineEdit* m_search;
    QToolButton* m_searchButton;
};

} // namespace ulvo

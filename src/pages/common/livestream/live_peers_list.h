#pragma once

#include "base/ui/base.h"
#include "redux/app_state.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace ulvo {

class AvatarTile;
class ElidedLabel;
class KickPeerWidget;

// A vertically scrolling list of the room's participants as the root store filters them, one
// row each. Rows follow the participants by identity: a join appends one row, a leave drops
// one, and only a list in another order is built anew.
class PeerRowsList : public StoreScreen<AppState> {
    Q_OBJECT
public:
    // The participants listed, in order.
    std::vector<PeerPtr> listedPeers() const;
    // The row of the i-th participant listed.
    QWidget* row(int i) const;
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    PeerRowsList(int spacing, QMargins margins, QWidget* parent);
    void attach(const std::shared_ptr<AppStore>& store) override;
    virtual QWidget* makeRow(const PeersDataModel& peer, QWidget* parent) = 0;
    // Where the list goes in the subclass's own layout.
    QScrollArea* m_scroll;

private:
    struct Row {
        PeerPtr peer;
        QWidget* widget;
    };

    void render(const PeerRoster& peers);
    void dropRow(const Row& row);

    QWidget* m_content;
    QVBoxLayout* m_rowsLayout;
    std::vector<Row> m_rows;
};

// The collapsed sidebar's column: one avatar tile per participant, 8 pixels apart, no names.
class LivePeersListWidget : public PeerRowsList {
    Q_OBJECT
public:
    static constexpr int kTileSide = 64;

    explicit LivePeersListWidget(QWidget* parent = nullptr);

protected:
    QWidget* makeRow(const PeersDataModel& peer, QWidget* parent) override;
};

// The expanded list that a student sees: avatar and name per row.
class LivePeersFullListWidget : public PeerRowsList {
    Q_OBJECT
public:
    explicit LivePeersFullListWidget(QWidget* parent = nullptr);

protected:
    QWidget* makeRow(const PeersDataModel& peer, QWidget* parent) override;
};

// The expanded list that a teacher sees: the search field, then rows with a removal menu each.
// The field filters the list on Enter or the search icon only; emptying it lists everyone.
class LivePeersFullListTeacherWidget : public PeerRowsList {
    Q_OBJECT
public:
    explicit LivePeersFullListTeacherWidget(QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QToolButton* searchButton() const { return m_searchButton; }
    // The removal menu of the i-th row.
    KickPeerWidget* kickWidget(int i) const;

protected:
    QWidget* makeRow(const PeersDataModel& peer, QWidget* parent) override;

private:
    void onSearchChanged(const QString& text);
    void search();

    QLineEdit* m_search;
    QToolButton* m_searchButton;
};

} // namespace ulvo

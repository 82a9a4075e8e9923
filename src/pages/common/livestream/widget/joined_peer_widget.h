#pragma once

#include "base/ui/base.h"
#include "redux/app_state.h"
#include "socket/redux/peers_widget_redux.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;

namespace ulvo {

// A strip of participants: its empty text, or avatars of the first three and a "+n" tile for
// the rest. The tiles are made again only when what they show changes.
class PeerList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTileSide = 50;
    static constexpr int kShownPeers = 3;

    PeerList(std::vector<PeerPtr> peers, QString emptyText, QWidget* parent = nullptr);

    void setPeers(const std::vector<PeerPtr>& peers);

    // What the tiles show, left to right ("A", "R", "S", "+2"); empty while the text shows.
    QStringList tileTexts() const;
    bool showsEmptyText() const;
    QString emptyText() const;

private:
    QHBoxLayout* m_row;
    QLabel* m_empty;
    std::optional<QStringList> m_shown;
};

// Who is in the room, from the root store's participants: the mentors' strip and the
// students' strip, each in the order the participants arrived.
class JoinedPeerWidget : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit JoinedPeerWidget(QWidget* parent = nullptr);

    PeerList* mentors() const { return m_mentors; }
    PeerList* students() const { return m_students; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    void render(const std::vector<PeerPtr>& peers);

    PeerList* m_mentors;
    PeerList* m_students;
};

} // namespace ulvo

#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"
#include "socket/redux/peers_widget_redux.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;

namespace ulvo {

class AvatarTile;

// A strip of participants: its empty text, or avatars of the first three and a "+n" tile for
// the rest. Its four tiles are made once and only change their texts.
class PeerList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTileSide = 50;
    static constexpr int kShownPeers = 3;

    PeerList(std::vector<PeerPtr> peers, QString emptyText, QWidget* parent = nullptr);

    void setPeers(const std::vector<PeerPtr>& peers);
    // The same from what a strip needs: the first peers (kShownPeers at most) and how many
    // there are in all.
    void setPeers(const std::vector<PeerPtr>& first, std::size_t count);

    // What the tiles show, left to right ("A", "R", "S", "+2"); empty while the text shows.
    QStringList tileTexts() const;
    bool showsEmptyText() const;
    QString emptyText() const;

private:
    void showTiles(const QStringList& texts);

    QHBoxLayout* m_row;
    QLabel* m_empty;
    std::vector<AvatarTile*> m_tiles; // kShownPeers + 1, the unused ones hidden
    std::optional<QStringList> m_shown;
};

// Who is in the room, from the root store's participants: the mentors' strip and the
// students' strip, each in the order the participants arrived. A room that only grew is read
// from the newcomers on, one that lost a leaver only as far as its strips need; while a page
// lies above the panel it follows nothing and catches up when shown again.
class JoinedPeerWidget : public StoreScreen<AppState> {
    Q_OBJECT
public:
    explicit JoinedPeerWidget(QWidget* parent = nullptr);

    PeerList* mentors() const { return m_mentors; }
    PeerList* students() const { return m_students; }

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    // What one strip shows: its first peers and how many it has.
    struct Strip {
        std::vector<PeerPtr> first;
        std::size_t count = 0;
    };
    void render(const PeerRoster& peers);
    // A newcomer into its strip.
    void count(const PeerPtr& peer);
    // The leavers (at their positions in the room rendered last) out of their strips.
    void forget(const std::vector<std::size_t>& gone, const PeerRoster& peers);

    PeerList* m_mentors;
    PeerList* m_students;
    PeerRoster m_rendered;
    Strip m_teachers;
    Strip m_pupils;
};

} // namespace ulvo

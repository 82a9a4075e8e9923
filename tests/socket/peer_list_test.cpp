/*
 * Checks the immutable peer list that is shared between states of the program. Adding or removing
 * a peer returns a new list, while lists taken earlier keep their content even when they share
 * storage with it. A list can also tell how it came from another, by growing or by a leave, so
 * that a reader can apply the difference alone. These relations and equality go by the identity of
 * the shared records, not by their values.
 */
#include "socket/redux/peer_list.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// Each call makes a new record, so two peers with the same id are still different records to the
// list.
PeerPtr listedPeer(const char* id)
{
    PeersDataModel p;
    p.id = QString::fromLatin1(id);
    p.name = QStringLiteral("Peer ") + p.id;
    return std::make_shared<const PeersDataModel>(p);
}

std::vector<QString> ids(const PeerRoster& list)
{
    std::vector<QString> out;
    for (const PeerPtr& p : list)
        out.push_back(p->id);
    return out;
}

TEST(PeerRoster, ListsGrownFromOneAnotherEachKeepTheirOwnPeers)
{
    // From a = [1], both b and c grow by one. Only one of them can use the place after a's last
    // item in shared storage, so the other needs storage of its own.
    const PeerRoster a{listedPeer("1")};
    const PeerRoster b = a.appended(listedPeer("2"));
    const PeerRoster c = a.appended(listedPeer("3")); // a second branch from the same list
    const PeerRoster d = b.appended(listedPeer("4"));
    EXPECT_EQ(ids(a), (std::vector<QString>{"1"}));
    EXPECT_EQ(ids(b), (std::vector<QString>{"1", "2"}));
    EXPECT_EQ(ids(c), (std::vector<QString>{"1", "3"}));
    EXPECT_EQ(ids(d), (std::vector<QString>{"1", "2", "4"}));
    EXPECT_TRUE(b.containsId("2"));
    // The id lookup must respect each list's own length: 2 and 4 were added after a and b were
    // taken.
    EXPECT_FALSE(a.containsId("2"));
    EXPECT_FALSE(c.containsId("2"));
    EXPECT_FALSE(b.containsId("4"));
    EXPECT_TRUE(c.containsId("3"));
    EXPECT_TRUE(PeerRoster().appended(listedPeer("5")).containsId("5"));
}

TEST(PeerRoster, LeavingKeepsTheOrderAndEqualityIsByIdentity)
{
    // The id 1 is listed twice on purpose: a leave removes both entries.
    const PeerRoster all =
        PeerRoster{listedPeer("1"), listedPeer("2"), listedPeer("1"), listedPeer("3")};
    const PeerRoster rest = all.without("1");
    EXPECT_EQ(ids(rest), (std::vector<QString>{"2", "3"}));
    EXPECT_FALSE(rest.containsId("1"));
    EXPECT_EQ(ids(all.without("9")), ids(all));

    EXPECT_EQ(all, PeerRoster(all.toVector())); // the same records
    EXPECT_NE(PeerRoster{listedPeer("1")},
              PeerRoster{listedPeer("1")}); // equal values, other records
    EXPECT_NE(all, rest);
    EXPECT_EQ(PeerRoster(), PeerRoster(std::vector<PeerPtr>{}));
}

TEST(PeerRoster, AListTellsWhetherItOnlyGrewFromAnother)
{
    const PeerRoster a{listedPeer("1")};
    const PeerRoster b = a.appended(listedPeer("2")).appended(listedPeer("3"));
    const PeerRoster branch = a.appended(listedPeer("4")); // a grew already: a list of its own
    EXPECT_TRUE(b.extends(a));
    EXPECT_TRUE(b.extends(b));
    // An empty list counts as the start of any list.
    EXPECT_TRUE(b.extends(PeerRoster()));
    EXPECT_FALSE(a.extends(b));
    EXPECT_FALSE(branch.extends(b));
    EXPECT_FALSE(b.without("2").extends(b));
    // A list made by a leave and then grown is as long as b again, so comparing lengths would not
    // be enough.
    EXPECT_FALSE(b.without("2").appended(listedPeer("5")).extends(b));
    EXPECT_FALSE(PeerRoster{listedPeer("1")}.extends(a)); // the same ids, other records
    EXPECT_EQ(b.without("9"), b);                         // nobody left: the same list
}

TEST(PeerRoster, AListMadeByALeaveTellsWhereTheLeaversStood)
{
    // The room is 1, 2, 1, 3. The positions 0 and 2 refer to the list before the leave, not to the
    // shortened one.
    const PeerRoster room =
        PeerRoster{listedPeer("1"), listedPeer("2"), listedPeer("1")}.appended(listedPeer("3"));
    const PeerRoster rest = room.without("1");
    // The result is a pointer, null when the list was not made by a leave from the given one. It
    // is checked before it is dereferenced.
    ASSERT_NE(rest.removedFrom(room), nullptr);
    EXPECT_EQ(*rest.removedFrom(room), (std::vector<std::size_t>{0, 2}));
    const PeerRoster copy = rest; // a copy of the list tells the same
    ASSERT_NE(copy.removedFrom(room), nullptr);
    EXPECT_EQ(*copy.removedFrom(room), (std::vector<std::size_t>{0, 2}));
    // Only from that very list, and only for the list the leave made.
    EXPECT_EQ(rest.removedFrom(PeerRoster(room.toVector())), nullptr);
    EXPECT_EQ(rest.removedFrom(room.appended(listedPeer("4"))), nullptr);
    // Any further change, by growth or another leave, ends the relation to the room.
    EXPECT_EQ(rest.appended(listedPeer("5")).removedFrom(room), nullptr);
    EXPECT_EQ(rest.without("2").removedFrom(room), nullptr);
    EXPECT_EQ(room.removedFrom(room), nullptr);
}

TEST(PeerRoster, AListReadWhileItsSourceGrowsStaysValid)
{
    PeerRoster room{listedPeer("0")};
    const PeerRoster early = room;
    std::size_t seen = 0;
    // The loop holds a reference into the early list while its source grows 5000 times. Storage
    // that moved or was freed would leave that reference dangling.
    for (const PeerPtr& p : early) {
        // Growing the shared items many times over must not disturb the walk.
        for (int i = 1; i <= 5000; ++i)
            room = room.appended(listedPeer(std::to_string(i).c_str()));
        EXPECT_EQ(p->id, "0");
        ++seen;
    }
    // The walk ends after one item because the early list keeps its own length.
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(room.size(), 5001u);
    EXPECT_EQ(room.back()->id, "5000");
    EXPECT_TRUE(room.containsId("4999"));
    EXPECT_FALSE(early.containsId("1"));
}

} // namespace
} // namespace ulvo

/*
 * Checks the small widgets of the live class pages one by one, each built directly, without a
 * store or a server. The agenda and peer tables run through a single widget that is filled again
 * for each case, so they also check that old content goes when new content comes. What is shown is
 * read through the widgets' own accessors or by searching their children.
 */
#include "pages/common/livestream/widget/agenda_bullet_row.h"
#include "pages/common/livestream/widget/avatar_tile.h"
#include "pages/common/livestream/widget/joined_peer_widget.h"
#include "pages/common/livestream/widget/preview_video.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace ulvo {
namespace {

// The text is split at CR LF only, empty pieces keep their row, and the list stops after four. An
// empty agenda is the exception: it gives no rows at all instead of one empty row.
TEST(AgendaList, ShowsTheFirstFourPiecesBetweenCrLfOrNoData)
{
    struct Case {
        const char* what;
        QString agenda;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"six lines",
         QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix"),
         {"one", "two", "three", "four"}},
        {"a word and CR LF", QStringLiteral("word\r\n"), {"word", ""}},
        {"empty pieces count", QStringLiteral("\r\n\r\nc"), {"", "", "c"}},
        {"a line feed alone does not split", QStringLiteral("a\nb"), {"a\nb"}},
        {"one line", QStringLiteral("Revision"), {"Revision"}},
        {"empty", QString(), {}},
    };
    AgendaList list; // one list, rebuilt from case to case
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(agendaLines(c.agenda), c.rows);
        // The empty case comes last, so the list has to drop the row it showed before and turn to
        // its no-data state.
        list.setAgenda(c.agenda);
        EXPECT_EQ(list.shownLines(), c.rows);
        EXPECT_EQ(list.showsNoData(), c.rows.isEmpty());
    }
}

// The fifth piece is never shown, so changing it must leave the four rows alone. Comparing the
// pointers shows that the same widgets are still there, not equal ones built anew.
TEST(AgendaList, KeepsItsRowsWhileTheShownLinesStayTheSame)
{
    AgendaList list;
    list.setAgenda(QStringLiteral("a\r\nb\r\nc\r\nd\r\ne"));
    const auto rows = list.findChildren<QWidget*>(QStringLiteral("agendaBulletRow"));
    ASSERT_EQ(rows.size(), 4);
    list.setAgenda(QStringLiteral("a\r\nb\r\nc\r\nd\r\nother fifth"));
    EXPECT_EQ(list.findChildren<QWidget*>(QStringLiteral("agendaBulletRow")), rows);
}

TEST(AgendaBulletRow, HasASevenPixelDotAndThePlainText)
{
    // The row is made without a parent, so the unique_ptr has to delete it.
    std::unique_ptr<QWidget> row(agendaBulletRow(QStringLiteral("<b>Forces</b> & motion")));
    EXPECT_EQ(row->objectName(), QStringLiteral("agendaBulletRow"));
    auto* label = row->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("<b>Forces</b> & motion"));
    // text() returns the tags unchanged in either format, so only this check shows that they are
    // not rendered.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    const auto children = row->findChildren<QWidget*>();
    // The dot has no text or name to find it by, so its size identifies it.
    const bool dot = std::any_of(children.begin(), children.end(),
                                 [](QWidget* w) { return w->size() == QSize(7, 7); });
    EXPECT_TRUE(dot);
}

TEST(PreviewVideo, ShowsItsOneTextAsPlainText)
{
    PreviewVideo box(QStringLiteral("waiting..."));
    EXPECT_EQ(box.text(), QStringLiteral("waiting..."));
    EXPECT_EQ(box.label()->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.label()->alignment(), Qt::AlignCenter);
    box.setText(QStringLiteral("Live Streaming..."));
    EXPECT_EQ(box.text(), QStringLiteral("Live Streaming..."));
}

// A character can take several QChars: those outside the basic plane take two, and a letter with a
// combining mark is two as well. Cutting after the first QChar would break the pair or lose the
// mark, and upper-casing has to work on the whole character.
TEST(AvatarTile, ShowsTheFirstWholeCharacterInUpperCase)
{
    struct Case {
        const char* what;
        QString name;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"a name", QStringLiteral("asha"), QStringLiteral("A")},
        {"upper already", QStringLiteral("Ravi"), QStringLiteral("R")},
        {"empty", QString(), QStringLiteral("?")},
        {"outside the basic plane",
         QString::fromUtf8("\xF0\x9D\x92\x9C"
                           "nna"),
         QString::fromUtf8("\xF0\x9D\x92\x9C")},
        {"an emoji", QString::fromUtf8("\xF0\x9F\x98\x80 smile"),
         QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"a letter with its combining mark", QString::fromUtf8("e\xCC\x81lise"),
         QString::fromUtf8("E\xCC\x81")},
        {"cased outside the basic plane", QString::fromUtf8("\xF0\x90\x90\xA8x"),
         QString::fromUtf8("\xF0\x90\x90\x80")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AvatarTile::initialOf(c.name), c.shown) << c.what;

    // The tile shows its text as given; taking the initial is a separate step, which lets a count
    // such as "+2" use the same widget.
    AvatarTile tile(QStringLiteral("+2"), 50);
    EXPECT_EQ(tile.size(), QSize(50, 50));
    EXPECT_EQ(tile.text(), QStringLiteral("+2"));
    AvatarTile small(QStringLiteral("A"), 32);
    EXPECT_EQ(small.size(), QSize(32, 32));
}

// The name serves as the id too, so two people of one name in a list would share an id.
PeerPtr person(const char* name, bool teacher = false)
{
    PeersDataModel p;
    p.id = QString::fromLatin1(name);
    p.name = QString::fromLatin1(name);
    p.isTeacher = teacher;
    return std::make_shared<const PeersDataModel>(p);
}

// With five peers the first three get tiles and the other two become "+2"; exactly three need no
// count. A peer without a name still takes a tile, shown as "?".
TEST(PeerList, ShowsThreeAvatarsAndTheRestAsACount)
{
    struct Case {
        std::vector<PeerPtr> peers;
        QStringList tiles;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{person("asha")}, {"A"}},
        {{person("asha"), person("ravi"), person("sam")}, {"A", "R", "S"}},
        {{person("asha"), person("ravi"), person("sam"), person("tara")}, {"A", "R", "S", "+1"}},
        {{person("asha"), person("ravi"), person(""), person("tara"), person("uma")},
         {"A", "R", "?", "+2"}},
    };
    PeerList list({}, QStringLiteral("No students joined..."));
    for (const Case& c : cases) {
        list.setPeers(c.peers);
        EXPECT_EQ(list.tileTexts(), c.tiles) << c.peers.size() << " peers";
        EXPECT_EQ(list.showsEmptyText(), c.peers.empty());
        // The count is an AvatarTile as well and must have the same size as the others.
        for (AvatarTile* tile : list.findChildren<AvatarTile*>())
            EXPECT_EQ(tile->size(), QSize(50, 50));
    }
    EXPECT_EQ(list.emptyText(), QStringLiteral("No students joined..."));
}

} // namespace
} // namespace ulvo

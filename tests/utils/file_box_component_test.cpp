/*
 * Lays a FileBoxComponent out in a real window, measures its grid and chips, then taps chips and
 * checks what the navigator shows. The FileBoxGrid cases need only a TestWindow; the FileChipTaps
 * cases run on the DocumentsTest fixture and look at its navigator, request log and chooser. A box
 * takes its files, a document type, a layout name, a flag for the download icon and a flag for the
 * panel viewer. Geometry is read only after the window has been shown, because the layout has not
 * placed the chips before that.
 */
#include "../widget/widget_window.h"
#include "support/documents_fixture.h"
#include "support/qt_printers.h"
#include "utils/extractFileNameFromS3URL.h"
#include "widget/buildgridview/build_grid_view.h"
#include "widget/filebox/file_box_component.h"
#include "widget/inputField/picked_file.h"
#include "widget/popups/pdfviewer/pdfviewer.h"
#include "widget/popups/pdfviewer/windowpadViewer.h"
#include "widget/style/elided_label.h"

#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::DocumentsTest;
using test::settleEvents;
using testing::TestWindow;

// Sets only the two fields these tests depend on: the key gives a chip its name, and the id comes
// back as docId in viewers and requests.
LiveClassRoomFile boxFile(std::int64_t id, const QString& key)
{
    LiveClassRoomFile f;
    f.id = id;
    f.key = key;
    return f;
}

// Ids start at 1, so files(3) holds class/notes-1.pdf to class/notes-3.pdf with ids 1 to 3. A
// count of zero gives an empty list.
std::vector<LiveClassRoomFile> files(int count)
{
    std::vector<LiveClassRoomFile> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(boxFile(i, QStringLiteral("class/notes-%1.pdf").arg(i)));
    return out;
}

TEST(FileBoxGrid, AnEmptyListShowsOnlyItsText)
{
    TestWindow window(1000);
    auto* box = window.add(new FileBoxComponent({}, "live", "horizontal", true, false));
    window.addStretch();
    ASSERT_TRUE(window.show());

    ASSERT_TRUE(box->emptyText());
    EXPECT_EQ(box->emptyText()->text(), QStringLiteral("No files or notes for this topic."));
    // Plain text has to be set on purpose, since a QLabel otherwise guesses from the content
    // whether to read it as rich text.
    EXPECT_EQ(box->emptyText()->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->emptyText()->y(), 16);
    // No grid exists for an empty list, so code that calls grid() must expect null, while
    // chipCount() still answers with 0.
    EXPECT_EQ(box->grid(), nullptr);
    EXPECT_EQ(box->chipCount(), 0);
}

TEST(FileBoxGrid, ColumnsFollowTheLayoutAndTheWindowWidth)
{
    struct Case {
        const char* layout;
        int width;
        int columns;
    };
    // The pair 600 and 601 pins the edge where "horizontal" goes from one column to four. A layout
    // name other than "horizontal" gives one column even in a wide window, as "anything" shows.
    const Case cases[] = {
        {"horizontal", 600, 1}, {"horizontal", 601, 4}, {"horizontal", 1400, 4},
        {"vertical", 601, 1},   {"vertical", 1400, 1},  {"anything", 1400, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " at " + std::to_string(c.width));
        TestWindow window(c.width);
        auto* box = window.add(new FileBoxComponent(files(6), "solo", c.layout, false, false));
        // The stretch takes the spare height below the box; without it the box could grow past its
        // grid and the height checks would fail.
        window.addStretch();
        ASSERT_TRUE(window.show());

        EXPECT_EQ(box->columnCount(), c.columns);
        ASSERT_EQ(box->chipCount(), 6);
        // Division rounded up: six files in four columns give (6 + 3) / 4 = 2 rows and a height of
        // 2 * 50 + 5 = 105; in one column they give 6 rows and 6 * 50 + 5 * 5 = 325.
        const int rows = (6 + c.columns - 1) / c.columns;
        // Rows of exactly 50, 5 apart; the grid is as high as its rows and no higher.
        EXPECT_EQ(box->grid()->height(), rows * 50 + (rows - 1) * 5);
        EXPECT_EQ(box->height(), box->grid()->height());
        EXPECT_EQ(box->chip(0)->height(), 50);
        if (rows > 1) {
            // Chips fill the grid row by row, so the index equal to the column count is the first
            // chip of the second row, at 50 + 5.
            EXPECT_EQ(box->chip(c.columns)->y(), 55);
        }
        // QRect::right() is x + width - 1, hence the extra 1 below. At 1400 each cell is (1400 - 3
        // * 16) / 4 = 338 wide, so chip 0 ends at 337, chip 1 starts at 354, and 354 - 337 - 1 =
        // 16.
        if (c.columns == 4) {
            // 16 between columns; the cells share the width.
            EXPECT_EQ(box->chip(1)->x() - box->chip(0)->geometry().right() - 1, 16);
            // One pixel of slack, because at 601 the remaining 553 pixels do not divide evenly by
            // four.
            EXPECT_NEAR(box->chip(3)->geometry().right(), c.width - 1, 1);
        } else {
            EXPECT_EQ(box->chip(0)->width(), c.width);
        }
    }
}

TEST(FileBoxGrid, ChipsShowTheKeysLastSegmentElidedWithTheWholeNameAsTooltip)
{
    TestWindow window(300);
    const QString longName =
        QStringLiteral("a-very-long-file-name-that-never-fits-in-one-chip.pdf");
    // Three shapes of key: a name behind folders, a bare name without a slash, and a key with
    // nothing after its last slash.
    auto* box = window.add(new FileBoxComponent(
        {boxFile(1, "uploads/2024/" + longName), boxFile(2, "plain.pdf"), boxFile(3, "folder/")},
        "live", "vertical", false, false));
    window.addStretch();
    ASSERT_TRUE(window.show());

    ASSERT_EQ(box->chipCount(), 3);
    EXPECT_EQ(box->chip(0)->name(), longName);
    QTextDocument tip; // shown as the text it is
    // Parsing the tooltip as HTML compares what the user reads, so escapes or markup in the string
    // itself make no difference.
    tip.setHtml(box->chip(0)->nameLabel()->toolTip());
    EXPECT_EQ(tip.toPlainText(), longName);
    const QStringList shown = box->chip(0)->nameLabel()->displayedLines();
    // Exactly one line means the name was shortened and not wrapped; the ellipsis (U+2026) at its
    // end is checked next.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().endsWith(QChar(0x2026))) << shown.front().toStdString();
    EXPECT_EQ(box->chip(1)->name(), QStringLiteral("plain.pdf"));
    EXPECT_EQ(box->chip(2)->name(), QString()); // a key ending in "/"
}

// Names whose direction controls would show another name than the stored one ("evilhs.pdf" for
// a shell script): a chip, its tooltip and an upload form's file row show the stored characters
// in their stored order; right-to-left letters stay.
TEST(FileBoxGrid, NamesShowWithoutTheControlsThatReorderThem)
{
    struct Case {
        QString key;
        QString shown;
    };
    // The first five keys cover overrides, embeddings, isolates and direction marks, which must
    // all vanish. The last has only Arabic letters and must come through unchanged.
    const Case cases[] = {
        {QStringLiteral("x/evil\u202Efdp.sh"), QStringLiteral("evilfdp.sh")},
        {QStringLiteral("evil\u202Dfdp\u202C.sh"), QStringLiteral("evilfdp.sh")},
        {QStringLiteral("\u202A\u202Bnotes\u202C.pdf"), QStringLiteral("notes.pdf")},
        {QStringLiteral("a\u2066b\u2067c\u2068d\u2069.pdf"), QStringLiteral("abcd.pdf")},
        {QStringLiteral("mark\u200E\u200F\u061C.pdf"), QStringLiteral("mark.pdf")},
        {QStringLiteral("\u0645\u0644\u0641.pdf"), QStringLiteral("\u0645\u0644\u0641.pdf")},
    };
    TestWindow window(400);
    std::vector<LiveClassRoomFile> listed;
    // The id is the list's size before the push plus one, and the order is that of the cases, so
    // chip i belongs to cases[i].
    for (const Case& c : cases)
        listed.push_back(boxFile(static_cast<std::int64_t>(listed.size()) + 1, c.key));
    auto* box = window.add(new FileBoxComponent(listed, "live", "vertical", true, false));
    auto* form = window.add(new QWidget);
    // The form's rows start from the same keys in the same order, so one index compares the box
    // and the form.
    std::vector<FileRow> rows;
    for (const Case& c : cases)
        rows.push_back(makeFileRow(extractFileNameFromS3URL(c.key), form));
    window.addStretch();
    ASSERT_TRUE(window.show());

    ASSERT_EQ(box->chipCount(), static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.key.toStdString());
        FileChip* chip = box->chip(static_cast<int>(i));
        EXPECT_EQ(chip->nameLabel()->displayedLines(), QStringList{c.shown});
        QTextDocument tip;
        tip.setHtml(chip->nameLabel()->toolTip());
        EXPECT_EQ(tip.toPlainText(), c.shown);
        EXPECT_EQ(rows[i].name->displayedLines(300), QStringList{c.shown});
        // The button's accessible name repeats the file name, so the controls must be gone there
        // as well.
        EXPECT_EQ(rows[i].remove->accessibleName(), QStringLiteral("Remove ") + c.shown);
    }
}

TEST(FileBoxGrid, OnlyTheDownloadFlagGivesEveryChipItsIcon)
{
    TestWindow window(1000);
    // The two boxes differ only in the download flag, so a difference between their chips can come
    // from nothing else.
    auto* plain = window.add(new FileBoxComponent(files(3), "live", "horizontal", false, false));
    auto* withIcon = window.add(new FileBoxComponent(files(3), "live", "horizontal", true, false));
    window.addStretch();
    ASSERT_TRUE(window.show());

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plain->chip(i)->downloadButton(), nullptr);
        // findChildren searches the whole subtree, which also catches a button that
        // downloadButton() does not report.
        EXPECT_TRUE(plain->chip(i)->findChildren<QToolButton*>().isEmpty());
        QToolButton* icon = withIcon->chip(i)->downloadButton();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->accessibleName(), QStringLiteral("Download file"));
        EXPECT_TRUE(icon->isVisible());
        // The name takes most of the row, the icon sits at its right end.
        EXPECT_GT(icon->mapTo(withIcon->chip(i), QPoint()).x(),
                  withIcon->chip(i)->nameLabel()->mapTo(withIcon->chip(i), QPoint()).x() +
                      withIcon->chip(i)->nameLabel()->width() - 1);
    }
}

// ---- Taps, against the client's window ------------------------------------------------------

class FileChipTaps : public DocumentsTest {
protected:
    // Puts the box on a page of its own and pushes that onto the navigator, so a viewer opened by
    // a tap becomes a further route above it. Without a transition, and with the events settled,
    // the page is ready for clicks on return.
    FileBoxComponent* place(FileBoxComponent* box)
    {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(box);
        column->addStretch();
        navigator()->push(page, Transition::None);
        settleEvents();
        return box;
    }
    // With a null point QTest clicks the middle of the widget.
    void tap(QWidget* at, QPoint where = {}) { QTest::mouseClick(at, Qt::LeftButton, {}, where); }
};

TEST_F(FileChipTaps, ATapOpensTheCentredOrThePanelViewerWithTheFilesIdAndType)
{
    signIn();
    auto* box = place(new FileBoxComponent({boxFile(7, "a/notes.pdf"), boxFile(9, "folder/")},
                                           "solo", "vertical", false, false));
    auto* panel = place(
        new FileBoxComponent({boxFile(11, "b.pdf")}, "assignment", "horizontal", false, true));
    // Counted after both pages are pushed, so one more route can only be the viewer.
    const std::size_t routes = navigator()->routes().size();

    // The click goes straight to the given widget, so this chip can be tapped although the panel's
    // page was pushed over its own.
    tap(box->chip(1)); // the empty chip opens too
    // The cast gives null for another class, so the assertion also checks which of the two viewers
    // opened.
    auto* viewer = qobject_cast<PdfViewerFromUrl*>(navigator()->topContent());
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->docId(), QStringLiteral("9"));
    EXPECT_EQ(viewer->docType(), QStringLiteral("solo"));
    EXPECT_EQ(navigator()->routes().size(), routes + 1);
    // The viewer has to be gone before the next tap, or topContent() could still answer with it.
    viewer->closeDialog();
    settleEvents();

    // A point near the corner shows that the chip reacts away from its middle too.
    tap(panel->chip(0), QPoint(5, 5));
    auto* side = qobject_cast<WindowPdfViewerFromUrl*>(navigator()->topContent());
    ASSERT_TRUE(side);
    EXPECT_EQ(side->docId(), QStringLiteral("11"));
    EXPECT_EQ(side->docType(), QStringLiteral("assignment"));
    // The request goes out asynchronously, so it is polled for and not expected right after the
    // tap.
    EXPECT_TRUE(eventually([&] { return !requestsTo(kOpenFile).empty(); }));
    (void)box;
}

TEST_F(FileChipTaps, TheDownloadIconOpensNoViewerButAsksForTheAddress)
{
    signIn();
    // The false is the status of the answer, which keeps the test from going on to a file chooser.
    answerAddress(address("/files/a.pdf"), false);
    auto* box =
        place(new FileBoxComponent({boxFile(5, "x/a.pdf")}, "live", "vertical", true, false));
    const std::size_t routes = navigator()->routes().size();

    tap(box->chip(0)->downloadButton());
    ASSERT_TRUE(eventually([&] { return requestsTo(kOpenFile).size() == 1; }));
    // Settling once more gives a wrongly opened viewer the time to appear before the routes are
    // counted.
    settleEvents();
    EXPECT_EQ(navigator()->routes().size(), routes);
    const auto sent = requestsTo(kOpenFile).front();
    EXPECT_EQ(sent.query.find("docId")->second, "5");
    EXPECT_EQ(sent.query.find("docType")->second, "live");
    EXPECT_EQ(sent.header("Authorization"), "Token tok-1");
    EXPECT_TRUE(chooser().requests.empty()); // status false: no chooser
}

} // namespace
} // namespace ulvo

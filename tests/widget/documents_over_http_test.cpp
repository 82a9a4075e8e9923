/*
 * Tests of the file viewers, the timetable dialog and the teacher's download against a scripted
 * http backend. The fixture signs a user in, scripts the replies and opens viewers through mouse
 * clicks, as a user would. A file chip first asks the API for an address, with the user's token,
 * and then fetches the document from that address without it; the timetable gets its addresses in
 * the list itself. The tests wait on what the widgets show and then read what the backend
 * recorded, so replies have to be scripted before the click that needs them.
 */
#include "navigation/page_moves.h"
#include "pages/common/calender/calendar_screen.h"
#include "pages/common/calender/widget/liveclass_calendar.h"
#include "support/console_capture.h"
#include "support/fake_file_chooser.h"
#include "support/signed_in_window.h"
#include "support/test_pdf.h"
#include "support/wait.h"
#include "widget/filebox/file_box_component.h"
#include "widget/popups/pdfviewer/pdf_file_dialog.h"
#include "widget/popups/pdfviewer/pdf_timetable.h"
#include "widget/popups/pdfviewer/pdfviewcontrol.h"
#include "widget/popups/viewTimetable/view_timetable.h"
#include "widget/style/circular_progress.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using Json = nlohmann::ordered_json;
using test::CannedReply;
using test::settleEvents;
using test::waitUntil;

const std::string kOpenFile = "/generic/open-file";
const std::string kTimetables = "/generic/get-all-timetable";
const std::string kCalendarPath = "/schedule-live-class/get-all-calender-data";
// The viewers show these words in a label, and a failed download shows them in an error toast, so
// both kinds of test compare with one text.
const QString kCouldNotOpen = QStringLiteral("Could not open the document");

// The client against a backend that is configured with http addresses (a development or
// in-house set-up): the API, the file addresses it hands out and the documents all plain http.
class HttpDocuments : public ::testing::Test {
protected:
    explicit HttpDocuments(std::int64_t userType = 0)
        : win(1000, test::signedInUser(userType))
    {
        // openTimetables() pushes the calendar page, which gets an empty list here so that no test
        // has to script calendar data of its own.
        win.backend.on("GET", kCalendarPath, CannedReply::json({{"data", Json::array()}}));
    }

    std::string address(const std::string& path) const
    {
        // Documents are served by the same backend as the API, so their requests land in the log
        // that requestsTo() reads.
        return win.backend.baseUrl().toStdString() + path;
    }
    void answerAddress(const std::string& getUrl, bool status = true)
    {
        // The address is sent even when status is false, so that case shows the client heeding the
        // flag and not just a missing address. The case tables script this path again for each row
        // and count on the newest answer being served.
        win.backend.on("GET", kOpenFile,
                       CannedReply::json({{"status", status}, {"data", {{"getUrl", getUrl}}}}));
    }
    void serve(const std::string& path, const QByteArray& bytes)
    {
        // The bytes are copied by length, so zero bytes inside a PDF survive. The type says PDF
        // whatever the bytes are, which lets the broken-document cases fail at rendering and not
        // at the header.
        win.backend.on("GET", path, CannedReply{200, "application/pdf", bytes.toStdString(), {}});
    }
    std::vector<test::RecordedRequest> requestsTo(const std::string& path) const
    {
        // Copies of the matching requests in the backend's order, over the whole test and not
        // since the last call. Tests with several rounds take back() as the newest or compare
        // counts.
        std::vector<test::RecordedRequest> out;
        for (const auto& r : win.backend.requests())
            if (r.rawPath == path)
                out.push_back(r);
        return out;
    }

    // A page with one file chip, as the class and assignment lists show them.
    FileBoxComponent* placeChip(bool panelViewer, bool download = false)
    {
        LiveClassRoomFile file;
        file.id = 12;
        // The download tests look for notes.pdf on disk, which is the last part of this key and
        // also of the served address.
        file.key = QStringLiteral("class/notes.pdf");
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        auto* box = new FileBoxComponent({file}, "live", "vertical", download, panelViewer);
        // The layout makes the box a child of the page, so the returned pointer is good only while
        // that page lives.
        column->addWidget(box);
        column->addStretch();
        win.push(page);
        return box;
    }
    // Taps the chip; the viewer it opens.
    PdfFileDialog* tapChip(bool panelViewer)
    {
        // Each call pushes another page with its own chip, so a loop never taps a chip left over
        // from the case before.
        FileBoxComponent* box = placeChip(panelViewer);
        QTest::mouseClick(box->chip(0), Qt::LeftButton);
        settleEvents();
        // The cast gives null when something other than a file viewer is on top, so callers assert
        // the result before using it.
        return qobject_cast<PdfFileDialog*>(win.w.navigator()->topContent());
    }
    // The calendar page, then "View Time Table"; the dialog it opens.
    ViewTimetable* openTimetables()
    {
        auto* screen = win.push(new CalendarScreen);
        QPushButton* view = screen->calendar() ? screen->calendar()->viewButton() : nullptr;
        // A missing calendar or button is reported here by name, and the null result then stops
        // the calling test at its own assert.
        if (!view || !view->isVisible()) {
            ADD_FAILURE() << "no View Time Table button";
            return nullptr;
        }
        QTest::mouseClick(view, Qt::LeftButton);
        settleEvents();
        return qobject_cast<ViewTimetable*>(win.w.navigator()->topContent());
    }

    // A progress indicator is shown somewhere in the viewer.
    static bool spins(const QWidget* viewer)
    {
        // isVisible() also takes the parents into account, so an indicator that still exists
        // inside a hidden part does not count as spinning.
        for (const CircularProgress* p : viewer->findChildren<CircularProgress*>())
            if (p->isVisible())
                return true;
        return false;
    }
    // The viewer shows "Could not open the document".
    static bool saysItCouldNotOpen(const QWidget* viewer)
    {
        for (const QLabel* l : viewer->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == kCouldNotOpen)
                return true;
        return false;
    }

    // Members are destroyed in reverse order, so the fake chooser and the console capture go
    // before the window does.
    test::SignedInWindow win;
    test::ConsoleCapture console;
    test::ScopedLayer<FileChooser> chooser{std::make_unique<test::FakeFileChooser>()};
    // Two pages, so that a page count of 2 tells a loaded document from an empty view.
    const QByteArray pdf = test::makePdf(2);
};

TEST_F(HttpDocuments, AFileChipOpensItsDocumentFetchedWithoutCredentials)
{
    answerAddress(address("/store/notes.pdf"));
    serve("/store/notes.pdf", pdf);
    for (const bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "side viewer" : "centred viewer");
        // The log keeps the requests of both rounds. Noting the count before the tap lets the
        // check below demand exactly one new fetch per viewer.
        const std::size_t fetched = requestsTo("/store/notes.pdf").size();
        PdfFileDialog* viewer = tapChip(panel);
        ASSERT_TRUE(viewer);
        // The view is tested for null before its page count is read, since this condition runs
        // repeatedly while the document is still on its way.
        ASSERT_TRUE(waitUntil(
            [&] { return viewer->documentView() && viewer->documentView()->pageCount() == 2; }));
        settleEvents();
        EXPECT_TRUE(viewer->documentView()->documentWidget()->isVisible());
        EXPECT_EQ(viewer->documentView()->pageCounter()->text(), QStringLiteral("Page 1 of 2"));
        EXPECT_FALSE(spins(viewer));
        EXPECT_FALSE(saysItCouldNotOpen(viewer));
        // The address request must carry the token while the document request must not, although
        // both go to the same host here. Checking both shows that the token is left out on purpose
        // and not lost for the whole session.
        EXPECT_EQ(requestsTo(kOpenFile).back().header("Authorization"), "Token tok-7");
        const auto document = requestsTo("/store/notes.pdf");
        ASSERT_EQ(document.size(), fetched + 1);
        EXPECT_FALSE(document.back().hasHeader("Authorization"));
        EXPECT_FALSE(document.back().hasHeader("Cookie"));
        // The viewer has to be gone before the next round, because tapChip() takes whatever is on
        // top as the new viewer.
        viewer->closeDialog();
        settleEvents();
    }
}

TEST_F(HttpDocuments, TheTimetableShowsItsDocumentFetchedWithoutCredentials)
{
    // The extra pair of braces makes "data" an array with one object in it, so the dialog gets a
    // single entry.
    win.backend.on(
        "GET", kTimetables,
        CannedReply::json(
            {{"message", "ok"},
             {"data", {{{"id", 3}, {"url", address("/store/tt.pdf")}, {"createdAt", ""}}}}}));
    serve("/store/tt.pdf", pdf);
    ViewTimetable* dialog = openTimetables();
    ASSERT_TRUE(dialog);
    // The size check comes first because front() on an empty list is undefined, and the list is
    // empty until the reply arrives.
    ASSERT_TRUE(waitUntil([&] {
        return dialog->entries().size() == 1 && dialog->entries().front()->pageCount() == 2;
    }));
    settleEvents();
    EXPECT_FALSE(spins(dialog));
    EXPECT_FALSE(saysItCouldNotOpen(dialog));
    EXPECT_TRUE(dialog->entries().front()->documentWidget()->isVisible());
    const auto document = requestsTo("/store/tt.pdf");
    ASSERT_EQ(document.size(), 1u);
    EXPECT_FALSE(document.front().hasHeader("Authorization"));
    EXPECT_FALSE(document.front().hasHeader("Cookie"));
}

// A document that trickles in from a slow but steady server: each viewer says how much has come,
// and closing it, or leaving the page under it, ends the transfer on the server at once.
TEST_F(HttpDocuments, AClosedViewerEndsItsDocumentsTransfer)
{
    CannedReply slow{200, "application/pdf", "", {}};
    // 200 pieces of 1000 bytes, one each 200 ms. The transfer is thus still running when the
    // viewer is left, and its end has to come from the leaving.
    slow.streamedBytes = 200 * 1000; // about 40 s at this pace
    slow.trickleBytes = 1000;
    slow.tricklePause = std::chrono::milliseconds(200);
    win.backend.on("GET", "/store/slow.pdf", slow);
    answerAddress(address("/store/slow.pdf"));
    win.backend.on(
        "GET", kTimetables,
        CannedReply::json(
            {{"message", "ok"},
             {"data", {{{"id", 3}, {"url", address("/store/slow.pdf")}, {"createdAt", ""}}}}}));
    // Gives an empty string while no progress label is visible, which is what the wait below tests
    // for.
    const auto receivedIn = [](const QWidget* viewer) {
        for (const QLabel* l : viewer->findChildren<QLabel*>())
            if (l->objectName() == u"documentReceived" && l->isVisible())
                return l->text();
        return QString();
    };

    struct Case {
        const char* name;
        std::function<QWidget*()> open;
        std::function<void(QWidget*)> leave;
    };
    const std::vector<Case> cases = {
        {"the centred viewer's close icon", [&] { return tapChip(false); },
         [](QWidget* viewer) {
             QTest::mouseClick(qobject_cast<PdfFileDialog*>(viewer)->closeButton(), Qt::LeftButton);
         }},
        {"a tap beside the side viewer", [&] { return tapChip(true); },
         [](QWidget* viewer) {
             // The click goes to the native window and not to a chosen widget, so Qt itself finds
             // what lies at that point. 20 pixels from the left edge at half height is beside the
             // side viewer.
             QWidget* window = viewer->window();
             QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                               QPoint(20, window->height() / 2));
         }},
        {"the timetables' close icon", [&] { return openTimetables(); },
         [](QWidget* dialog) {
             QTest::mouseClick(qobject_cast<ViewTimetable*>(dialog)->closeButton(), Qt::LeftButton);
         }},
        {"a move away from the page under the viewer", [&] { return tapChip(false); },
         [this](QWidget*) {
             // Nothing in the viewer is pressed here: it has to go, and its transfer with it,
             // because the page it lies on is left.
             pushAndRemoveUntilWithoutAnimation(win.w.navigator()->topContent(), new QWidget);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // QPointer turns null when the widget is destroyed, so the wait after leaving is for the
        // viewer's deletion and not merely for its hiding.
        QPointer<QWidget> viewer = c.open();
        ASSERT_TRUE(viewer);
        ASSERT_TRUE(waitUntil([&] { return !receivedIn(viewer).isEmpty(); }));
        EXPECT_TRUE(receivedIn(viewer).startsWith(u"Received "));
        // 200 * 1000 bytes / 1024 = 195.3 KB, so the total shown is the full length and not what
        // has come so far.
        EXPECT_TRUE(receivedIn(viewer).endsWith(u" of 195.3 KB"))
            << receivedIn(viewer).toStdString();
        EXPECT_TRUE(spins(viewer));
        // Exactly one stream also shows that the case before left none running, as each case ends
        // by waiting for the count to reach 0.
        EXPECT_EQ(win.backend.streamsSending(), 1);
        c.leave(viewer);
        EXPECT_TRUE(waitUntil([&] { return !viewer; }));
        EXPECT_TRUE(waitUntil([&] { return win.backend.streamsSending() == 0; }));
    }
}

TEST_F(HttpDocuments, AViewerWithoutItsDocumentStopsSpinningAndSaysSo)
{
    QTemporaryDir dir;
    const QString local = dir.filePath("notes.pdf");
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    // Closing flushes the bytes, so a complete and readable PDF lies at the local address. The
    // viewer must therefore turn it down for being local and not because the file is missing or
    // broken.
    file.close();

    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"a local address",
         [&] { answerAddress(QUrl::fromLocalFile(local).toString().toStdString()); }},
        {"an address that is no address", [&] { answerAddress("store/notes.pdf"); }},
        {"status false", [&] { answerAddress(address("/store/notes.pdf"), false); }},
        {"a failed address request",
         [&] {
             // This replaces the address reply itself; the next row's answerAddress() puts a
             // working one back.
             win.backend.on("GET", kOpenFile, CannedReply{500, "application/json", "{}", {}});
         }},
        {"a failed fetch",
         [&] {
             answerAddress(address("/store/gone.pdf"));
             win.backend.on("GET", "/store/gone.pdf", CannedReply{404, "text/plain", "gone", {}});
         }},
        {"a file that does not render",
         [&] {
             answerAddress(address("/store/broken.pdf"));
             // Address and fetch both succeed in this row, so the error can come only from reading
             // the bytes as a PDF.
             serve("/store/broken.pdf", QByteArray("this is not a PDF document"));
         }},
    };
    for (const bool panel : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (panel ? ", side viewer" : ", centred viewer"));
            // Six rows in two viewers make twelve openings. The replies are set before the tap,
            // since the tap starts the address request.
            c.arrange();
            PdfFileDialog* viewer = tapChip(panel);
            ASSERT_TRUE(viewer);
            EXPECT_TRUE(waitUntil([&] { return saysItCouldNotOpen(viewer); }));
            settleEvents();
            EXPECT_FALSE(spins(viewer));
            // The message is checked again after pending events have run, so a late event that
            // brings the indicator back or clears the text would be caught.
            EXPECT_TRUE(saysItCouldNotOpen(viewer));
            viewer->closeDialog();
            settleEvents();
        }
    }
}

TEST_F(HttpDocuments, ATimetableWithoutItsDocumentStopsSpinningAndSaysSo)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a refused address", "file:///etc/hosts"},
        {"a failed fetch", address("/store/gone.pdf")},
        {"a file that does not render", address("/store/broken.pdf")},
    };
    win.backend.on("GET", "/store/gone.pdf", CannedReply{404, "text/plain", "gone", {}});
    // The replies for both addresses are in place before the dialog opens, as it starts on the
    // entries without a further click.
    serve("/store/broken.pdf", QByteArray("this is not a PDF document"));
    // The three bad documents share one dialog, so each entry has to report its own failure
    // without holding up the others.
    Json data = Json::array();
    int id = 0;
    for (const auto& c : cases)
        data.push_back({{"id", ++id}, {"url", c.second}, {"createdAt", ""}});
    win.backend.on("GET", kTimetables, CannedReply::json({{"message", "ok"}, {"data", data}}));

    ViewTimetable* dialog = openTimetables();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitUntil([&] { return dialog->entries().size() == cases.size(); }));
    // The entries are matched to the cases by position, which relies on the dialog keeping the
    // order of the list it was sent.
    const auto entries = dialog->entries();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_TRUE(waitUntil([&] { return saysItCouldNotOpen(entries[i]); }));
        EXPECT_FALSE(spins(entries[i]));
    }
}

// The watermark reads the user's name and address in 20 pixels, bold, and is drawn over the
// document: the area differs from the same area drawn without it, in the accent colour at 0.4
// over the page.
void expectWatermarkOver(PdfDocumentView* view)
{
    QLabel* mark = view->watermark();
    EXPECT_EQ(mark->text(), QStringLiteral("Asha - asha@example.com"));
    EXPECT_EQ(mark->font().pixelSize(), 20);
    EXPECT_EQ(mark->font().weight(), QFont::Bold);
    // A failed assert in a helper ends only the helper. A hidden mark thus skips the pixel
    // comparison, and the calling test goes on.
    ASSERT_TRUE(mark->isVisible());
    // grab() takes its rectangle in the view's own coordinates, so the mark's corner is mapped
    // there first.
    const QRect where(mark->mapTo(view, QPoint(0, 0)), mark->size());
    const QImage with = view->grab(where).toImage();
    // Hiding the mark between two grabs of the same area leaves the mark as the expected
    // difference between the images. It is shown again afterwards so the viewer is left as it was
    // found.
    mark->hide();
    const QImage without = view->grab(where).toImage();
    mark->show();
    ASSERT_EQ(with.size(), without.size());
    int inked = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QColor a = with.pixelColor(x, y);
            // A pixel counts if it changed and is clearly bluer than it is red. With red 150 and
            // blue 200 it counts (200 > 170); a grey of 150 and 150 does not, so dark or grey text
            // cannot pass for the accent colour.
            if (a != without.pixelColor(x, y) && a.blue() > a.red() + 20)
                ++inked;
        }
    // More than 50 such pixels are asked for, so a few stray ones at the edges are not enough.
    EXPECT_GT(inked, 50);
}

TEST_F(HttpDocuments, TheWatermarkNamesTheUserOverTheDocumentInBothViewers)
{
    answerAddress(address("/store/notes.pdf"));
    serve("/store/notes.pdf", pdf);
    win.backend.on(
        "GET", kTimetables,
        CannedReply::json(
            {{"message", "ok"},
             {"data", {{{"id", 3}, {"url", address("/store/notes.pdf")}, {"createdAt", ""}}}}}));

    // The side viewer of a recording's files.
    PdfFileDialog* side = tapChip(true);
    ASSERT_TRUE(side);
    ASSERT_TRUE(
        waitUntil([&] { return side->documentView() && side->documentView()->pageCount() == 2; }));
    settleEvents();
    {
        // The block ends this trace before the timetable part, which would otherwise report its
        // failures under both names.
        SCOPED_TRACE("side viewer");
        expectWatermarkOver(side->documentView());
    }
    // The side viewer is closed first so that openTimetables() finds its own dialog on top.
    side->closeDialog();
    settleEvents();

    // The calendar's timetable.
    ViewTimetable* timetables = openTimetables();
    ASSERT_TRUE(timetables);
    ASSERT_TRUE(waitUntil([&] {
        return timetables->entries().size() == 1 && timetables->entries().front()->pageCount() == 2;
    }));
    settleEvents();
    SCOPED_TRACE("timetable");
    expectWatermarkOver(timetables->entries().front());
}

// ---- The teacher's download -----------------------------------------------------------------

class HttpDownloads : public HttpDocuments {
protected:
    HttpDownloads()
        : HttpDocuments(1)
    {
    }
    // Reaches the fake that the base fixture installed, so that a test can queue the folder a user
    // would pick.
    test::FakeFileChooser& folders() { return chooser.as<test::FakeFileChooser>(); }
    void pressDownload(FileBoxComponent* box)
    {
        QTest::mouseClick(box->chip(0)->downloadButton(), Qt::LeftButton);
    }
    QTemporaryDir folder;
};

TEST_F(HttpDownloads, TheDownloadSavesTheDocumentFetchedWithoutCredentials)
{
    answerAddress(address("/store/notes.pdf"));
    serve("/store/notes.pdf", pdf);
    // The answer is queued before the press, because the chooser is asked in the course of the
    // download.
    folders().answerPick({folder.path()});
    FileBoxComponent* box = placeChip(false, true);
    pressDownload(box);
    // The toast is the sign that saving is done; reading the file before it could find it missing
    // or incomplete.
    ASSERT_TRUE(waitUntil([&] { return win.toasts().contains("file downloaded successfully"); }));
    QFile saved(folder.filePath("notes.pdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), pdf);
    const auto document = requestsTo("/store/notes.pdf");
    ASSERT_EQ(document.size(), 1u);
    EXPECT_FALSE(document.front().hasHeader("Authorization"));
    EXPECT_FALSE(document.front().hasHeader("Cookie"));
}

TEST_F(HttpDownloads, ADownloadWithoutItsDocumentSaysSoInAToast)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // The address is settled before the folder is asked for, and the document is fetched
        // after. Failures up to the address therefore leave the chooser untouched, and only the
        // failed fetch gets as far as asking.
        bool asksForAFolder;
    };
    const std::vector<Case> cases = {
        {"a refused address", [&] { answerAddress("file:///etc/hosts"); }, false},
        {"status false", [&] { answerAddress(address("/store/notes.pdf"), false); }, false},
        {"a failed address request",
         [&] {
             win.backend.on("GET", kOpenFile, CannedReply{500, "application/json", "{}", {}});
         },
         false},
        {"a failed fetch",
         [&] {
             answerAddress(address("/store/gone.pdf"));
             win.backend.on("GET", "/store/gone.pdf", CannedReply{404, "text/plain", "gone", {}});
         },
         true},
    };
    // One chip serves all the rows, so the button also has to work again after each failure.
    FileBoxComponent* box = placeChip(false, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moving the manual clock past a toast's lifetime clears the toast of the row before. Its
        // text is the same, so it would otherwise satisfy this row's wait at once.
        win.clock.as<ManualTimerSource>().advance(ToastHost::kLifetime);
        settleEvents();
        ASSERT_TRUE(win.toasts().isEmpty());
        c.arrange();
        // Rows that never ask for a folder leave their answer in the queue, and it would spoil the
        // check on the queue in the next row.
        folders().answers.clear();
        folders().answerPick({folder.path()});
        pressDownload(box);
        EXPECT_TRUE(
            waitUntil([&] { return win.toastsWithKind().contains("error: " + kCouldNotOpen); }));
        EXPECT_FALSE(win.toasts().contains("file downloaded successfully"));
        // An empty queue means the chooser took the one answer. For a refused address the answer
        // is still there, so empty() is false, as asksForAFolder is.
        EXPECT_EQ(folders().answers.empty(), c.asksForAFolder);
    }
    // The failed fetch did get a folder, so this shows that it left no file of that name behind.
    EXPECT_FALSE(QFile::exists(folder.filePath("notes.pdf")));
}

} // namespace
} // namespace ulvo

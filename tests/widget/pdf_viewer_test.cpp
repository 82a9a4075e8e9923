/*
 * Runs the PDF dialogs and the document view against a fake backend and checks requests, page
 * counter, zoom, watermark, geometry and closing. Opening a dialog first asks for the document's
 * address and then, if the answer is accepted, builds a view that downloads it, so a test can
 * hold, refuse or fail one exchange without the other. Replies have to be set up before the dialog
 * is opened, because opening it sends the address request. Results arrive through the event loop,
 * so the tests poll for a visible sign and only then check the rest. The last test needs no
 * backend and puts a fake PDF view behind the widgets.
 */
#include "support/documents_fixture.h"
#include "support/fake_pdf_view.h"
#include "widget/popups/pdfviewer/pdf_timetable.h"
#include "widget/popups/pdfviewer/pdfviewcontrol.h"
#include "widget/popups/pdfviewer/pdfviewer.h"
#include "widget/popups/pdfviewer/windowpadViewer.h"
#include "widget/style/circular_progress.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using test::DocumentsTest;
using test::settleEvents;

class PdfViewers : public DocumentsTest {
protected:
    // Finds the dialog through the route id that showPdfViewer returns. A route with other content
    // only records a failure and gives null, so a test that goes on to use the pointer needs its
    // own ASSERT.
    PdfFileDialog* open(const QString& docId, const QString& docType, bool panel)
    {
        const auto id = showPdfViewer(window->app, docId, docType, panel);
        settleEvents();
        auto* viewer = qobject_cast<PdfFileDialog*>(navigator()->content(id));
        EXPECT_TRUE(viewer);
        if (viewer) {
            EXPECT_EQ(viewer->routeId(), id);
        }
        return viewer;
    }
    // The viewer with its document loaded.
    PdfViewerFromUrlPoint* loaded(PdfFileDialog* viewer, int pages = 2)
    {
        // Two waits are needed: the view appears only after the address answer, and its page count
        // only after the download. Reading the count straight after the first wait would race the
        // document.
        EXPECT_TRUE(eventually([&] { return viewer->documentView() != nullptr; }));
        PdfViewerFromUrlPoint* view = viewer->documentView();
        if (view) {
            EXPECT_TRUE(eventually([&] { return view->pageCount() == pages; }));
        }
        return view;
    }
    // Each dialog closes only once its answer is in, so that no request is left in flight.
    bool settled()
    {
        // The console keeps the lines of earlier dialogs, so the nth call waits for n matching
        // lines; the fourth dialog of a test waits for 4. This holds only if each dialog's address
        // is refused and settled() is called once for each, since one line too many or too few
        // makes the comparison fail.
        ++m_answered;
        return eventually([&] {
            return console.messages().filter("Error fetching PDF URL").size() == m_answered;
        });
    }
    QRect inWindow(QWidget* w) const
    {
        // Positions are mapped to the test window, so that a box nested in a dialog can be
        // compared with the window's edges and insets.
        return QRect(w->mapTo(&window->window, QPoint(0, 0)), w->size());
    }

    // The two pages match the default that loaded() waits for; a document of another length needs
    // its count passed there.
    const QByteArray pdf = test::makePdf(2);

private:
    int m_answered = 0;
};

// The token belongs to the request for the address only. The address that comes back is fetched
// with neither token nor cookie, so the user's credentials do not travel to the place where the
// document is stored.
TEST_F(PdfViewers, AskForTheAddressWithAuthorizationAndFetchTheDocumentWithout)
{
    signIn();
    answerAddress(address("/store/doc.pdf"));
    serveDocument("/store/doc.pdf", pdf);

    PdfFileDialog* viewer = open("12", "assignment", false);
    ASSERT_TRUE(viewer);
    PdfViewerFromUrlPoint* view = loaded(viewer);
    ASSERT_TRUE(view);

    // loaded() has waited for the whole document, so both requests are recorded by now. The size
    // checks also guard the front() calls, which must not run on an empty list.
    const auto asked = requestsTo(kOpenFile);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().query.find("docId")->second, "12");
    EXPECT_EQ(asked.front().query.find("docType")->second, "assignment");
    EXPECT_EQ(asked.front().header("Authorization"), "Token tok-1");
    const auto fetched = requestsTo("/store/doc.pdf");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_FALSE(fetched.front().hasHeader("Authorization"));
    EXPECT_FALSE(fetched.front().hasHeader("Cookie"));
    EXPECT_EQ(viewer->pdfUrl(), QString::fromStdString(address("/store/doc.pdf")));
    EXPECT_EQ(viewer->progress(), nullptr);
}

TEST_F(PdfViewers, TheCounterAndZoomWaitForTheDocumentThenFollowThePageShown)
{
    signIn();
    answerAddress(address("/store/doc.pdf"));
    // Only the document is held back. The address is still answered, so the view gets built and
    // stays in its loading state until release(), and the checks in between cannot race the
    // download.
    auto held = server().hold("GET", "/store/doc.pdf");

    PdfFileDialog* viewer = open("3", "live", false);
    ASSERT_TRUE(eventually([&] { return viewer->documentView() != nullptr; }));
    PdfViewerFromUrlPoint* view = viewer->documentView();
    ASSERT_TRUE(held->waitForArrivals(1));
    // While the document loads: no "Page 1 of 0", and the zoom buttons do nothing.
    settleEvents();
    EXPECT_FALSE(view->pageCounter()->isVisible());
    // The clicks below are compared with this level, so a disabled button that still zoomed would
    // show up.
    const qreal before = view->zoomLevel();
    for (QToolButton* zoom : {view->zoomInButton(), view->zoomOutButton()}) {
        EXPECT_TRUE(zoom->isVisible());
        EXPECT_FALSE(zoom->isEnabled());
        QTest::mouseClick(zoom, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(view->zoomLevel(), before);
    }
    held->release(0, CannedReply{200, "application/pdf", pdf.toStdString(), {}});

    ASSERT_TRUE(eventually([&] { return view->pageCount() == 2; }));
    EXPECT_TRUE(view->pageCounter()->isVisible());
    EXPECT_EQ(view->pageCounter()->text(), QStringLiteral("Page 1 of 2"));
    EXPECT_TRUE(view->zoomInButton()->isEnabled());
    EXPECT_TRUE(view->zoomOutButton()->isEnabled());
    // Scrolling to the end shows the second page.
    auto* area = qobject_cast<QAbstractScrollArea*>(view->documentWidget());
    ASSERT_TRUE(area);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // Polled because the page change may reach the counter some event loop turns after the scroll
    // bar has moved.
    ASSERT_TRUE(eventually([&] { return view->currentPage() == 2; }));
    EXPECT_EQ(view->pageCounter()->text(), QStringLiteral("Page 2 of 2"));
}

// The answer arrives and even names a document, but its status is false. The address must
// therefore be dropped: pdfUrl() stays empty and no document view is built.
TEST_F(PdfViewers, ARefusedAddressStopsTheIndicatorAndSaysSoWithoutAToast)
{
    signIn();
    answerAddress(address("/store/doc.pdf"), /*status=*/false);

    PdfFileDialog* viewer = open("3", "live", false);
    ASSERT_TRUE(eventually([&] { return console.contains("Error fetching PDF URL"); }));
    settleEvents();
    EXPECT_EQ(viewer->progress(), nullptr);
    ASSERT_TRUE(viewer->failureText());
    EXPECT_TRUE(viewer->failureText()->isVisible());
    EXPECT_EQ(viewer->failureText()->text(), QStringLiteral("Could not open the document"));
    EXPECT_EQ(viewer->documentView(), nullptr);
    EXPECT_TRUE(viewer->pdfUrl().isEmpty());
    EXPECT_TRUE(toasts().isEmpty());
}

// Here the request itself fails with a 500, unlike the answered but refused request above, and the
// panel form is used. The user sees the failure in the dialog's body in both cases.
TEST_F(PdfViewers, AFailedAddressRequestLogsTheError)
{
    signIn();
    server().on("GET", kOpenFile, CannedReply{500, "application/json", "{}", {}});

    PdfFileDialog* viewer = open("3", "live", true);
    ASSERT_TRUE(eventually([&] { return console.contains("Error: "); }));
    settleEvents();
    EXPECT_EQ(viewer->progress(), nullptr);
    ASSERT_TRUE(viewer->failureText());
    EXPECT_TRUE(viewer->failureText()->isVisible());
    EXPECT_EQ(viewer->documentView(), nullptr);
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(PdfViewers, HttpAndFileAddressesAreNotFetched)
{
    signIn();
    // This second backend would serve the document, and the local file below really exists. If
    // nothing is fetched, that is due to the kind of address and not to a missing target.
    test::FakeBackend plain;
    plain.on("GET", "/store/doc.pdf", CannedReply{200, "application/pdf", pdf.toStdString(), {}});
    QTemporaryDir dir;
    QFile local(dir.filePath("doc.pdf"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(pdf);
    local.close();

    for (const QString& refused :
         {plain.baseUrl() + "/store/doc.pdf", QUrl::fromLocalFile(local.fileName()).toString()}) {
        SCOPED_TRACE(refused.toStdString());
        answerAddress(refused.toStdString());
        // Requests of the earlier round stay recorded, so this round's request shows as one more
        // than this count: 0 becomes 1 for the first address and 1 becomes 2 for the second.
        const int seen = static_cast<int>(requestsTo(kOpenFile).size());
        PdfFileDialog* viewer = open("3", "live", false);
        // The console keeps the first address's line: the dialog's own answer is in once it
        // says so in its body.
        ASSERT_TRUE(eventually([&] {
            return static_cast<int>(requestsTo(kOpenFile).size()) == seen + 1 &&
                   console.contains("Error: the document address is not an https address") &&
                   viewer->failureText();
        }));
        settleEvents();
        EXPECT_EQ(viewer->documentView(), nullptr);
        EXPECT_EQ(viewer->progress(), nullptr);
        ASSERT_TRUE(viewer->failureText());
        EXPECT_TRUE(viewer->failureText()->isVisible());
        viewer->closeDialog();
        settleEvents();
    }
    EXPECT_EQ(plain.requestCount(), 0u);
    // A document view handed such an address fetches nothing either.
    PdfViewerFromUrlPoint direct(plain.baseUrl() + "/store/doc.pdf");
    // No dialog stands in front of this view, so the refusal comes from the view itself, under a
    // log text of its own.
    ASSERT_TRUE(eventually([&] { return console.contains("Error loading PDF: not an https"); }));
    EXPECT_EQ(plain.requestCount(), 0u);
    EXPECT_EQ(direct.pageCount(), 0);
}

TEST_F(PdfViewers, TheCentredDialogTakesTheInsetWidthThePanelHalfAtTheRightEdge)
{
    signIn();
    // A refused address keeps the test to layout: no document is loaded, and each dialog writes
    // the log line that settled() counts.
    answerAddress(address("/store/doc.pdf"), /*status=*/false);
    for (const int width : {1200, 500}) {
        SCOPED_TRACE(width);
        window->resize(width);
        PdfFileDialog* centred = open("1", "live", false);
        const QRect box = inWindow(centred->box());
        EXPECT_EQ(box.width(), width - kDialogInset.left() - kDialogInset.right());
        EXPECT_EQ(box.height(), 640); // 0.8 of 800
        EXPECT_EQ(box.left(), kDialogInset.left());
        // (800 - 640) / 2 leaves 80 above the box and 80 below it.
        EXPECT_EQ(box.top(), 80); // centred
        ASSERT_TRUE(settled());
        centred->closeDialog();
        settleEvents();

        PdfFileDialog* panel = open("1", "live", true);
        const QRect surface = inWindow(panel);
        // QRect::right() is left + width - 1, so the last column inside the inset is one less than
        // the window's width minus the inset. bottom() counts the same way.
        EXPECT_EQ(surface.right(), width - kDialogInset.right() - 1);
        EXPECT_EQ(surface.top(), kDialogInset.top());
        EXPECT_EQ(surface.bottom(), 800 - kDialogInset.bottom() - 1);
        // Half of the whole window, with no inset taken off first: 600 of 1200 and 250 of 500.
        EXPECT_EQ(surface.width(), width / 2);
        EXPECT_EQ(inWindow(panel->box()).height(), 640);
        EXPECT_EQ(inWindow(panel->box()).width(), width / 2);
        ASSERT_TRUE(settled());
        panel->closeDialog();
        settleEvents();
    }
}

TEST_F(PdfViewers, TheBarrierAndTheCloseIconCloseThem)
{
    signIn();
    answerAddress(address("/store/doc.pdf"), /*status=*/false);
    for (const bool panel : {false, true}) {
        PdfFileDialog* viewer = open("1", "live", panel);
        ASSERT_TRUE(settled());
        // The pointer turns null when the dialog is destroyed, so the test sees both that the
        // route is gone and that the widget is not left behind. The route id is read before
        // closing for the same reason.
        QPointer<PdfFileDialog> alive(viewer);
        const auto id = viewer->routeId();
        QTest::mouseClick(navigator()->topWidget(), Qt::LeftButton, {}, QPoint(3, 3));
        settleEvents();
        EXPECT_FALSE(navigator()->contains(id));
        EXPECT_TRUE(alive.isNull());

        viewer = open("1", "live", panel);
        ASSERT_TRUE(settled());
        alive = viewer;
        const auto reopened = viewer->routeId();
        QTest::mouseClick(viewer->closeButton(), Qt::LeftButton);
        settleEvents();
        EXPECT_FALSE(navigator()->contains(reopened));
        EXPECT_TRUE(alive.isNull());
    }
}

// The dialog closes while its address request is still held. The late answer is a valid one and
// the document is being served, so any handler that still acted on it would show as a request for
// the document, a toast or an extra route.
TEST_F(PdfViewers, AnAnswerAfterClosingDoesNothing)
{
    signIn();
    auto held = server().hold("GET", kOpenFile);
    serveDocument("/store/doc.pdf", pdf);

    PdfFileDialog* viewer = open("1", "live", false);
    ASSERT_TRUE(held->waitForArrivals(1));
    // Counted with the dialog still open, which is why one route fewer is expected at the end.
    const std::size_t routes = navigator()->routes().size();
    viewer->closeDialog();
    settleEvents();
    held->release(0, CannedReply::json(
                         {{"status", true}, {"data", {{"getUrl", address("/store/doc.pdf")}}}}));
    // The answer having been sent does not mean that the client has dealt with it, so events are
    // settled once more before checking that nothing happened.
    ASSERT_TRUE(held->waitForAnswers(1));
    settleEvents(20);
    EXPECT_EQ(navigator()->routes().size(), routes - 1);
    EXPECT_TRUE(requestsTo("/store/doc.pdf").empty());
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(PdfViewers, TheWatermarkNamesTheSignedInUser)
{
    answerAddress(address("/store/doc.pdf"));
    serveDocument("/store/doc.pdf", pdf);

    PdfViewerFromUrlPoint* signedOut = loaded(open("1", "live", false));
    ASSERT_TRUE(signedOut);
    // With nobody signed in both the name and the mail are empty, and only the separator between
    // them remains.
    EXPECT_EQ(signedOut->watermark()->text(), QStringLiteral(" - "));

    signIn();
    PdfViewerFromUrlPoint* view = loaded(open("1", "live", false));
    ASSERT_TRUE(view);
    QLabel* mark = view->watermark();
    EXPECT_EQ(mark->text(), QStringLiteral("Asha - asha@example.com"));
    // Plain text keeps markup in a user's name from being rendered. Being transparent for the
    // mouse matters because the label lies over the document, which would otherwise lose its
    // clicks and drags there.
    EXPECT_EQ(mark->textFormat(), Qt::PlainText);
    EXPECT_TRUE(mark->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(mark->isVisible());
    // In the middle of the document area, over it.
    const QPoint markCentre = mark->mapTo(view, mark->rect().center());
    const QPoint areaCentre =
        view->documentWidget()->mapTo(view, view->documentWidget()->rect().center());
    // Centres are whole pixels, so odd and even sizes can put them one pixel apart on each axis, 2
    // in all.
    EXPECT_LE((markCentre - areaCentre).manhattanLength(), 2);
}

TEST_F(PdfViewers, ZoomMovesInQuarterStepsWithinItsBounds)
{
    signIn();
    answerAddress(address("/store/doc.pdf"));
    serveDocument("/store/doc.pdf", pdf);
    PdfViewerFromUrlPoint* view = loaded(open("1", "live", false));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->zoomInButton()->toolTip(), QStringLiteral("Zoom in"));
    EXPECT_EQ(view->zoomOutButton()->toolTip(), QStringLiteral("Zoom out"));

    const qreal start = view->zoomLevel();
    // A step is 0.25: three clicks in add 0.75, and one click out leaves 0.5.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(view->zoomInButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(view->zoomLevel(), start + 0.75);
    QTest::mouseClick(view->zoomOutButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(view->zoomLevel(), start + 0.5);

    // Forty steps would move the level by 10 if nothing stopped it. The level has to end exactly
    // on the bound, not on the last step before it.
    for (int i = 0; i < 40; ++i)
        view->zoomIn();
    EXPECT_DOUBLE_EQ(view->zoomLevel(), PdfDocumentView::kMaxZoom);
    for (int i = 0; i < 40; ++i)
        view->zoomOut();
    EXPECT_DOUBLE_EQ(view->zoomLevel(), PdfDocumentView::kMinZoom);
}

TEST(PdfDocumentViews, FilesPanTimetablesKeepTheDefaultMode)
{
    // The fake has to be in place before either widget is built, since each creates its view on
    // construction and created() counts them.
    test::ScopedLayer<PdfViewPlatform> layer{std::make_unique<test::FakePdfViewPlatform>()};
    auto& views = layer.as<test::FakePdfViewPlatform>();

    PdfViewerFromUrlPoint file(QStringLiteral("https://127.0.0.1:1/a.pdf"));
    ASSERT_TRUE(views.last());
    // last() is the newest view, so the file viewer's mode must be read before the timetable
    // creates its own.
    EXPECT_TRUE(views.last()->panMode);
    PdfTimeTable timetable(
        TimeTableDataModel{4, QStringLiteral("https://127.0.0.1:1/t.pdf"), {}, {}});
    EXPECT_FALSE(views.last()->panMode);
    EXPECT_EQ(views.created(), 2);

    // The counter follows what the view reports.
    views.last()->finishLoading(3);
    // last() is still the timetable's view, so its counter takes the 3 from the finished load and
    // the 2 from this page change.
    views.last()->showPage(2);
    EXPECT_EQ(timetable.pageCounter()->text(), QStringLiteral("Page 2 of 3"));
}

} // namespace
} // namespace ulvo

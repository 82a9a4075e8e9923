/*
 * Builds a small PDF in memory and drives the real PDF view with it: counting pages, scrolling,
 * zooming, then loading bytes that are no PDF. The view answers through delegate callbacks that
 * write into local variables, which the test polls with waitUntil. The check that the library is
 * absent has to come before the first controller, since creating one brings it in.
 */
#include "platform/ui/pdf_view.h"
#include "support/process_maps.h"
#include "support/wait.h"
#include "support/window_fixture.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

namespace ulvo {
namespace {

using test::ScopedLayer;
using test::waitUntil;

// A PDF of `pages` empty letter-size pages.
QByteArray blankPdf(int pages)
{
    QByteArray out = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    // Numbers objects by the order of the calls, noting each offset before the text is appended.
    // The references written by hand below hold only while the catalog comes first and the page
    // tree second.
    auto object = [&](const QByteArray& body) {
        offsets.push_back(out.size());
        out += QByteArray::number(qsizetype(offsets.size())) + " 0 obj\n" + body + "\nendobj\n";
    };
    QByteArray kids;
    // Pages start at object 3: three pages give "3 0 R 4 0 R 5 0 R ".
    for (int i = 0; i < pages; ++i)
        kids += QByteArray::number(3 + i) + " 0 R ";
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    for (int i = 0; i < pages; ++i)
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>");
    const qsizetype xref = out.size();
    // The count includes the free entry 0, so three pages make 5 objects and a count of 6. Entries
    // must be 20 bytes long, hence the ten padded digits and the space before the newline.
    out +=
        "xref\n0 " + QByteArray::number(qsizetype(offsets.size() + 1)) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(qsizetype(offsets.size() + 1)) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

TEST(PdfModule, LoadsWithTheFirstDocumentViewAndReportsItsPagesAndZoom)
{
    ScopedLayer<PdfViewPlatform> layer{PdfViewPlatform::createDefault()};
    test::AppWindow app(1280);
    ASSERT_EQ(app.shownScreen(), QStringLiteral("LoginScreen"));
    EXPECT_FALSE(test::libraryInProcess("libQt6Pdf"));

    auto controller = layer->createController();
    EXPECT_TRUE(test::libraryInProcess("libQt6Pdf"));
    int pageCount = -1;
    std::vector<int> pages;
    int failures = 0;
    controller->setDelegate(PdfViewDelegate{[&](int n) { pageCount = n; },
                                            [&](int page) { pages.push_back(page); },
                                            [&] { ++failures; }});
    QWidget* view = controller->widget();
    view->setParent(&app.window);
    view->resize(600, 400);
    view->show();
    controller->loadDocument(blankPdf(3));
    ASSERT_TRUE(waitUntil([&] { return pageCount >= 0; }));
    EXPECT_EQ(pageCount, 3);

    // Scrolling to the end shows the last page.
    auto* area = qobject_cast<QAbstractScrollArea*>(view);
    ASSERT_NE(area, nullptr);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // Pages are reported counting from 1.
    EXPECT_TRUE(waitUntil([&] { return !pages.empty() && pages.back() == 3; }))
        << "pages seen: " << pages.size();

    EXPECT_DOUBLE_EQ(controller->zoomLevel(), 1.0);
    controller->setZoomLevel(1.75);
    EXPECT_DOUBLE_EQ(controller->zoomLevel(), 1.75);
    controller->setZoomLevel(0.0);
    EXPECT_DOUBLE_EQ(controller->zoomLevel(), 0.25) << "the smallest level the view draws";
    controller->setPanMode(true);

    // Bytes that are no PDF report a failure, not a load.
    EXPECT_EQ(failures, 0);
    // Back to -1, so that a load reported for the bad bytes would show.
    pageCount = -1;
    controller->loadDocument(QByteArray("not a pdf"));
    EXPECT_TRUE(waitUntil([&] { return failures == 1; }));
    EXPECT_EQ(pageCount, -1);
}

} // namespace
} // namespace ulvo

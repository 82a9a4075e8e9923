#pragma once

#include "base/ui/base.h"
#include "redux/AppState.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace ulvo {

class CircularProgress;
class PdfViewController;

// The notice a viewer shows in place of a document it could not open.
QLabel* documentFailureText(QWidget* parent);

// The document view that the file dialogs and the timetable dialog share: a centred row with the
// page counter and the zoom buttons, and under it the document with the viewer's watermark over
// it, over the PDF view layer. The document is fetched (isDocumentAddress, fetchDocumentBytes) when
// the view is made and handed to the layer's controller, which keeps the bytes as long as the
// document; a progress indicator turns until it has loaded, and a document that cannot be had or
// does not read leaves "Could not open the document" in its place. Under the indicator a line says
// how much of the document has arrived. The fetch ends with the view: a closed viewer leaves no
// transfer behind. Without the PDF module the layer's notice of the missing part stands in the
// document's place at once, and nothing is fetched. The watermark (the signed-in user's name and
// e-mail address) is written when the view first stands in the window.
class PdfDocumentView : public StoreScreen<AppState> {
    Q_OBJECT
public:
    ~PdfDocumentView() override;

    static constexpr qreal kZoomStep = 0.25;
    static constexpr qreal kMinZoom = 0.25;
    static constexpr qreal kMaxZoom = 4.0;
    // The watermark keeps this far from the document's sides.
    static constexpr int kWatermarkMargin = 12;

    QString url() const { return m_url; }
    int currentPage() const { return m_currentPage; } // counted from 1
    int pageCount() const { return m_pageCount; }
    qreal zoomLevel() const;

    void zoomIn();
    void zoomOut();

    QLabel* pageCounter() const { return m_counter; }
    QToolButton* zoomInButton() const { return m_zoomIn; }
    QToolButton* zoomOutButton() const { return m_zoomOut; }
    QLabel* watermark() const { return m_watermark; }
    CircularProgress* progress() const { return m_progress; }
    // "Received 12.0 KB of 1.5 MB" while the document loads; empty before the first bytes.
    QLabel* receivedText() const { return m_received; }
    QLabel* failureText() const { return m_failure; }
    // The layer's view of the document.
    QWidget* documentWidget() const;

protected:
    // `pan`: a drag moves the page.
    PdfDocumentView(QString url, bool pan, QWidget* parent);

    void attach(const std::shared_ptr<AppStore>& store) override;
    void resizeEvent(QResizeEvent* event) override;
    QHBoxLayout* controlRow() const { return m_controls; }

private:
    static QCoro::Task<> load(QPointer<PdfDocumentView> self, QString url);
    void setZoom(qreal level);
    void fitWatermark();
    void showFailure();
    void renderCounter();
    void showReceived(qint64 received, qint64 total);
    void hideLoading();

    QString m_url;
    int m_currentPage = 1;
    int m_pageCount = 0;
    std::unique_ptr<PdfViewController> m_controller;
    QHBoxLayout* m_controls = nullptr;
    QLabel* m_counter = nullptr;
    QToolButton* m_zoomIn = nullptr;
    QToolButton* m_zoomOut = nullptr;
    QLabel* m_watermark = nullptr;
    QWidget* m_loading = nullptr; // the indicator over the received line
    CircularProgress* m_progress = nullptr;
    QLabel* m_received = nullptr;
    QLabel* m_failure = nullptr;
};

} // namespace ulvo

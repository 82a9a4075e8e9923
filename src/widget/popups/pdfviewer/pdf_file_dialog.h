#pragma once

#include "base/load_latest.h"
#include "base/ui/async_thunk.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "redux/AppState.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace ulvo {

class CircularProgress;
class ElidedLabel;
class PdfViewerFromUrlPoint;

// The "Document Viewer" dialog that the file chips open: it asks the backend for the file's
// address once, when it first stands in the window, shows a progress indicator until the
// address has come, then the document; an address that cannot be had (refused, a failed request,
// an unusable address) leaves "Could not open the document" in its place. PdfViewerFromUrl and
// WindowPdfViewerFromUrl differ only in size and place. A white surface holds a box of 0.8 of the
// window's height, inset by 20 at the sides and 15 at the top and bottom: the title row with the
// close icon, then the document.
class PdfFileDialog : public StoreScreen<AppState> {
    Q_OBJECT
public:
    enum class Placement {
        Centre,    // centred, as wide as the window allows
        RightEdge, // against the right edge, half the window wide, from the top to the bottom
    };

    QString docId() const { return m_docId; }
    QString docType() const { return m_docType; }
    QString pdfUrl() const { return m_pdfUrl; }
    Placement placement() const { return m_placement; }

    // The route the dialog stands in (0 before it is shown); closeDialog removes only that one.
    Navigator::RouteId routeId() const { return m_routeId; }
    void closeDialog();

    QWidget* box() const { return m_box; }
    ElidedLabel* titleLabel() const { return m_title; }
    QToolButton* closeButton() const { return m_close; }
    CircularProgress* progress() const { return m_progress; } // null once the document shows
    // "Could not open the document": the address could not be had (null otherwise).
    QLabel* failureText() const { return m_failure; }
    PdfViewerFromUrlPoint* documentView() const { return m_document; } // null until then

    // Dismissible, at its placement, with the standard inset at every width.
    DialogOptions dialogOptions() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

signals:
    void pdfUrlChanged(const QString& pdfUrl);

protected:
    PdfFileDialog(QString docId, QString docType, Placement placement, QWidget* parent);

    void attach(const std::shared_ptr<AppStore>& store) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend Navigator::RouteId showPdfViewer(const QWidget*, QString, QString, bool);

    static QCoro::Task<> getPdfUrl(QPointer<PdfFileDialog> self, LoadTicket ticket, QString docId,
                                   QString docType, TaskScope scope);
    void setPdfUrl(const QString& url);
    void showFailure();
    int boxHeight() const;

    QString m_docId;
    QString m_docType;
    Placement m_placement;
    QString m_pdfUrl;
    Navigator::RouteId m_routeId = 0;
    LoadGeneration m_loads;
    QWidget* m_box = nullptr;
    ElidedLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QVBoxLayout* m_body = nullptr;
    CircularProgress* m_progress = nullptr;
    QLabel* m_failure = nullptr;
    PdfViewerFromUrlPoint* m_document = nullptr;
};

// Opens a file's viewer above the context's page as a dismissible dialog route: the side panel
// (WindowPdfViewerFromUrl) when `panelViewer` is set, else the centred PdfViewerFromUrl.
// Returns the route id.
Navigator::RouteId showPdfViewer(const QWidget* context, QString docId, QString docType,
                                 bool panelViewer);

} // namespace ulvo

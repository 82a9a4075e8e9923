#include "widget/popups/pdfviewer/pdf_file_dialog.h"

#include "apiservices/remote_data_source.h"
#include "base/logging.h"
#include "base/task.h"
#include "platform/platform.h"
#include "platform/ui/pdf_view.h"
#include "platform/ui/platform_module.h"
#include "utils/fetch_document.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/pdfviewer/pdfviewcontrol.h"
#include "widget/popups/pdfviewer/pdfviewer.h"
#include "widget/popups/pdfviewer/windowpadViewer.h"
#include "widget/style/circular_progress.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace ulvo {

PdfFileDialog::PdfFileDialog(QString docId, QString docType, Placement placement, QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_docId(std::move(docId))
    , m_docType(std::move(docType))
    , m_placement(placement)
    , m_box(new QWidget(this))
    , m_close(dialog::closeIcon(this))
    , m_body(new QVBoxLayout)
    , m_progress(new CircularProgress(this))
{
    setObjectName(placement == Placement::Centre ? QStringLiteral("PdfViewerFromUrl")
                                                 : QStringLiteral("WindowPdfViewerFromUrl"));
    dialog::makeSurface(this, 6);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    // In a narrow dialog the title gives way, with an ellipsis, to the close icon.
    m_title = new ElidedLabel(QStringLiteral("Document Viewer"), 24, style::kDarkGrey, 1, m_box);
    QFont titleFont = m_title->font();
    titleFont.setWeight(QFont::Medium);
    m_title->setFont(titleFont);
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_close);

    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->addWidget(m_progress, 1, Qt::AlignCenter);

    auto* column = new QVBoxLayout(m_box);
    column->setContentsMargins(20, 15, 20, 15);
    column->setSpacing(10);
    column->addLayout(titleRow);
    column->addLayout(m_body, 1);

    connect(m_close, &QToolButton::clicked, this, &PdfFileDialog::closeDialog);
}

DialogOptions PdfFileDialog::dialogOptions() const
{
    DialogOptions options;
    options.dismissible = true;
    options.placement =
        m_placement == Placement::Centre ? DialogPlacement::Center : DialogPlacement::RightEdge;
    options.insetAtEveryWidth = true;
    return options;
}

QSize PdfFileDialog::sizeHint() const
{
    const QWidget* w = window();
    const int width = m_placement == Placement::Centre ? w->width() : w->width() / 2;
    return {width, boxHeight()};
}

int PdfFileDialog::boxHeight() const
{
    return static_cast<int>(std::lround(window()->height() * 0.8));
}

void PdfFileDialog::resizeEvent(QResizeEvent* event)
{
    StoreScreen<AppState>::resizeEvent(event);
    // The side panel runs from the window's top to its bottom; the box keeps to 0.8 of it.
    const int h = std::min(boxHeight(), height());
    m_box->setGeometry(0, (height() - h) / 2, width(), h);
}

void PdfFileDialog::closeDialog()
{
    if (m_routeId)
        if (Navigator* nav = Navigator::of(this))
            nav->removeRoute(m_routeId);
}

void PdfFileDialog::attach(const std::shared_ptr<AppStore>&)
{
    if (platform<PdfViewPlatform>().moduleMissing()) {
        // No viewer to show the document in: say so now rather than fetch its address.
        delete m_progress;
        m_progress = nullptr;
        m_failure = moduleMissingNotice(m_box);
        m_body->addWidget(m_failure, 1);
        return;
    }
    const LoadTicket ticket = m_loads.next(this);
    QPointer<PdfFileDialog> self(this);
    asyncTask(this,
              {.console = QStringLiteral("Error: "),
               .undo =
                   [self] {
                       if (self)
                           self->showFailure();
                   }},
              [self, ticket, docId = m_docId, docType = m_docType](TaskScope scope) {
                  return getPdfUrl(self, ticket, docId, docType, std::move(scope));
              });
}

QCoro::Task<> PdfFileDialog::getPdfUrl(QPointer<PdfFileDialog> self, LoadTicket ticket,
                                       QString docId, QString docType, TaskScope scope)
{
    RemoteDataSourceImpl api;
    const auto reply =
        co_await loadLatest(ticket, api.getDocumentUrl(docId, docType, scope.authorization()));
    if (!reply || !self)
        co_return; // the dialog closed meanwhile
    if (!reply->model.status) {
        qCWarning(lcUi).noquote() << "Error fetching PDF URL";
        self->showFailure();
        co_return;
    }
    self->setPdfUrl(reply->model.data.getUrl);
}

void PdfFileDialog::showFailure()
{
    if (m_document || m_failure)
        return;
    delete m_progress;
    m_progress = nullptr;
    m_failure = documentFailureText(m_box);
    m_body->addWidget(m_failure, 1);
}

void PdfFileDialog::setPdfUrl(const QString& url)
{
    if (!isDocumentAddress(url)) {
        qCWarning(lcUi).noquote() << "Error: the document address is " + refusedDocumentAddress();
        showFailure();
        return;
    }
    if (url == m_pdfUrl)
        return;
    m_pdfUrl = url;
    delete m_document;
    delete m_progress;
    m_progress = nullptr;
    delete m_failure;
    m_failure = nullptr;
    m_document = new PdfViewerFromUrlPoint(m_pdfUrl, m_box);
    m_body->addWidget(m_document, 1);
    emit pdfUrlChanged(m_pdfUrl);
}

Navigator::RouteId showPdfViewer(const QWidget* context, QString docId, QString docType,
                                 bool panelViewer)
{
    PdfFileDialog* viewer = nullptr;
    if (panelViewer)
        viewer = new WindowPdfViewerFromUrl(std::move(docId), std::move(docType));
    else
        viewer = new PdfViewerFromUrl(std::move(docId), std::move(docType));
    Navigator* nav = Navigator::of(context);
    if (!nav) {
        delete viewer;
        return 0;
    }
    viewer->m_routeId = nav->showDialog(viewer, viewer->dialogOptions());
    return viewer->m_routeId;
}

} // namespace ulvo

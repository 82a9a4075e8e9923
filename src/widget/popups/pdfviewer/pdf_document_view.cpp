#include "widget/popups/pdfviewer/pdf_document_view.h"

#include "base/task.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/popups/pdfviewer/pdf_loader.h"
#include "widget/style/ulvo_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace {

// Dragging with the left button moves the document under the pointer.
class DragPan : public QObject {
public:
    explicit DragPan(QAbstractScrollArea* area)
        : QObject(area)
        , m_area(area)
    {
        area->viewport()->installEventFilter(this);
        area->viewport()->setCursor(Qt::OpenHandCursor);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() != Qt::LeftButton)
                return false;
            m_dragging = true;
            m_from = e->position().toPoint();
            m_start = {m_area->horizontalScrollBar()->value(),
                       m_area->verticalScrollBar()->value()};
            m_area->viewport()->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        case QEvent::MouseMove: {
            if (!m_dragging)
                return false;
            const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() - m_from;
            m_area->horizontalScrollBar()->setValue(m_start.x() - moved.x());
            m_area->verticalScrollBar()->setValue(m_start.y() - moved.y());
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!m_dragging || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                return false;
            m_dragging = false;
            m_area->viewport()->setCursor(Qt::OpenHandCursor);
            return true;
        default:
            return false;
        }
    }

private:
    QAbstractScrollArea* m_area;
    bool m_dragging = false;
    QPoint m_from;
    QPoint m_start;
};

QToolButton* iconButton(const QString& icon, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

} // namespace

PdfDocumentView::PdfDocumentView(QString url, bool pan, QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_url(std::move(url))
    , m_document(new QPdfDocument(this))
    , m_view(new QPdfView(this))
    , m_controls(new QHBoxLayout)
    , m_counter(new QLabel(this))
    , m_zoomIn(iconButton(QStringLiteral(":/icons/zoom_in.svg"), QStringLiteral("Zoom in"), this))
    , m_zoomOut(
          iconButton(QStringLiteral(":/icons/zoom_out.svg"), QStringLiteral("Zoom out"), this))
    , m_watermark(new QLabel(this))
{
    m_counter->setTextFormat(Qt::PlainText);
    m_counter->setStyleSheet(QStringLiteral("font-size: 16px;"));
    renderCounter();

    m_controls->setContentsMargins(0, 0, 0, 0);
    m_controls->setSpacing(0);
    m_controls->addStretch(1);
    m_controls->addWidget(m_counter);
    m_controls->addSpacing(10);
    m_controls->addWidget(m_zoomIn);
    m_controls->addWidget(m_zoomOut);
    // Buttons added later (the timetable's delete) go before this closing stretch.
    m_controls->addStretch(1);

    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(1.0);
    m_view->setDocument(m_document);
    if (pan)
        new DragPan(m_view);

    // The user's own text: plain, and never in the way of the pointer.
    m_watermark->setTextFormat(Qt::PlainText);
    m_watermark->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_watermark->setAlignment(Qt::AlignCenter);
    QColor ink = style::kAccentBlue;
    ink.setAlphaF(0.4);
    m_watermark->setStyleSheet(QStringLiteral("background: transparent; font-size: 20px;"
                                              " font-weight: 700; color: %1;")
                                   .arg(ink.name(QColor::HexArgb)));

    auto* area = new QGridLayout;
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_view, 0, 0);
    area->addWidget(m_watermark, 0, 0, Qt::AlignCenter);
    m_watermark->raise();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addLayout(m_controls);
    column->addLayout(area, 1);

    connect(m_zoomIn, &QToolButton::clicked, this, &PdfDocumentView::zoomIn);
    connect(m_zoomOut, &QToolButton::clicked, this, &PdfDocumentView::zoomOut);
    connect(m_document, &QPdfDocument::pageCountChanged, this, [this](int count) {
        m_pageCount = count;
        renderCounter();
    });
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            [this](int page) {
                m_currentPage = page + 1;
                renderCounter();
            });

    fireAndForget(loadPdfFromUrl(m_document, m_url));
}

void PdfDocumentView::attach(const std::shared_ptr<AppStore>& store)
{
    const LoginResponseModelResult user = getUserDataFromStore(store->state());
    m_watermark->setText(user.name + QStringLiteral(" - ") + user.email);
}

qreal PdfDocumentView::zoomLevel() const
{
    return m_view->zoomFactor();
}

void PdfDocumentView::zoomIn()
{
    setZoom(zoomLevel() + kZoomStep);
}

void PdfDocumentView::zoomOut()
{
    setZoom(zoomLevel() - kZoomStep);
}

void PdfDocumentView::setZoom(qreal level)
{
    m_view->setZoomFactor(std::clamp(level, kMinZoom, kMaxZoom));
}

void PdfDocumentView::renderCounter()
{
    const QString text = QStringLiteral("Page %1 of %2").arg(m_currentPage).arg(m_pageCount);
    if (m_counter->text() != text)
        m_counter->setText(text);
}

} // namespace ulvo

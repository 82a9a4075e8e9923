#include "widget/popups/pdfviewer/pdf_document_view.h"

#include "base/logging.h"
#include "base/task.h"
#include "platform/platform.h"
#include "platform/ui/pdf_view.h"
#include "utils/byte_count_text.h"
#include "utils/fetch_document.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/style/circular_progress.h"
#include "widget/style/ulvo_style.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace ulvo {

namespace {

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

QLabel* documentFailureText(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("Could not open the document"), parent);
    label->setObjectName(QStringLiteral("documentFailure"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("font-size: 16px; color: %1;").arg(style::cssColor(style::kDarkGrey)));
    return label;
}

PdfDocumentView::PdfDocumentView(QString url, bool pan, QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_url(std::move(url))
    , m_controller(platform<PdfViewPlatform>().createController())
    , m_controls(new QHBoxLayout)
    , m_counter(new QLabel(this))
    , m_zoomIn(iconButton(QStringLiteral(":/icons/zoom_in.svg"), QStringLiteral("Zoom in"), this))
    , m_zoomOut(
          iconButton(QStringLiteral(":/icons/zoom_out.svg"), QStringLiteral("Zoom out"), this))
    , m_watermark(new QLabel(this))
    , m_loading(new QWidget(this))
    , m_progress(new CircularProgress(m_loading))
    , m_received(new QLabel(m_loading))
    , m_failure(documentFailureText(this))
{
    m_counter->setTextFormat(Qt::PlainText);
    m_counter->setStyleSheet(QStringLiteral("font-size: 16px;"));
    // The buttons keep their place while the counter is hidden.
    QSizePolicy keepPlace = m_counter->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_counter->setSizePolicy(keepPlace);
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

    // The delegate runs only while the controller lives, and the controller dies with us.
    m_controller->setDelegate(PdfViewDelegate{
        [this](int pageCount) {
            m_pageCount = pageCount;
            renderCounter();
            hideLoading();
            m_watermark->show();
        },
        [this](int pageNumber) {
            m_currentPage = pageNumber;
            renderCounter();
        },
        [this] { showFailure(); },
    });
    m_controller->setPanMode(pan);
    // A page wider than the dialog would show a part of itself and need a sideways scroll.
    m_controller->fitToWidth();

    // The user's own text: plain, and never in the way of the pointer.
    m_watermark->setTextFormat(Qt::PlainText);
    m_watermark->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_watermark->setAlignment(Qt::AlignCenter);
    // It lies across the document's width, whatever that is: the label never widens the view.
    m_watermark->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QColor ink = style::kAccentBlue;
    ink.setAlphaF(0.4);
    m_watermark->setStyleSheet(
        QStringLiteral("background: transparent; color: %1;").arg(ink.name(QColor::HexArgb)));

    m_received->setObjectName(QStringLiteral("documentReceived"));
    m_received->setTextFormat(Qt::PlainText);
    m_received->setAlignment(Qt::AlignCenter);
    m_received->setStyleSheet(
        QStringLiteral("font-size: 12px; color: %1;").arg(style::cssColor(style::kDarkGrey)));
    auto* loading = new QVBoxLayout(m_loading);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->setSpacing(8);
    loading->addWidget(m_progress, 0, Qt::AlignHCenter);
    loading->addWidget(m_received, 0, Qt::AlignHCenter);

    // Over the document once it is there; until then the indicator turns in its place.
    m_watermark->hide();
    m_failure->hide();

    auto* area = new QGridLayout;
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_controller->widget(), 0, 0);
    area->addWidget(m_watermark, 0, 0);
    area->addWidget(m_loading, 0, 0, Qt::AlignCenter);
    area->addWidget(m_failure, 0, 0, Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addLayout(m_controls);
    column->addLayout(area, 1);
    // The layout takes the document's view in as our newest child, on top of everything made
    // before it: the watermark and the notices go back over it.
    m_watermark->raise();
    m_loading->raise();
    m_failure->raise();

    connect(m_zoomIn, &QToolButton::clicked, this, &PdfDocumentView::zoomIn);
    connect(m_zoomOut, &QToolButton::clicked, this, &PdfDocumentView::zoomOut);

    if (platform<PdfViewPlatform>().moduleMissing()) {
        // Its view says so in the document's place; nothing to fetch, count or zoom.
        hideLoading();
        m_counter->hide();
        m_zoomIn->hide();
        m_zoomOut->hide();
        return;
    }
    fireAndForget(load(this, m_url));
}

void PdfDocumentView::showReceived(qint64 received, qint64 total)
{
    if (received <= 0)
        return;
    QString text = QStringLiteral("Received ") + byteCountText(received);
    if (total > 0)
        text += QStringLiteral(" of ") + byteCountText(total);
    if (m_received->text() != text)
        m_received->setText(text);
}

void PdfDocumentView::hideLoading()
{
    m_loading->hide();
}

// The controller takes its view with it, before our children go.
PdfDocumentView::~PdfDocumentView() = default;

QCoro::Task<> PdfDocumentView::load(QPointer<PdfDocumentView> self, QString url)
{
    QByteArray bytes;
    FetchFollower follower{.owner = self.data(), .progress = [self](qint64 received, qint64 total) {
                               if (self)
                                   self->showReceived(received, total);
                           }};
    try {
        bytes = co_await fetchDocumentBytes(std::move(url), std::move(follower));
    } catch (const std::exception& e) {
        if (!self)
            co_return; // closed: the fetch went with the view
        qCWarning(lcUi).noquote() << "Error loading PDF: " + QString::fromUtf8(e.what());
        self->showFailure();
        co_return;
    }
    if (self)
        self->m_controller->loadDocument(std::move(bytes));
}

void PdfDocumentView::showFailure()
{
    hideLoading();
    m_watermark->hide();
    m_controller->widget()->hide();
    m_failure->show();
}

void PdfDocumentView::attach(const std::shared_ptr<AppStore>& store)
{
    const LoginResponseModelResult user = getUserDataFromStore(store->state());
    m_watermark->setText(user.name + QStringLiteral(" - ") + user.email);
    fitWatermark();
}

void PdfDocumentView::resizeEvent(QResizeEvent* event)
{
    StoreScreen<AppState>::resizeEvent(event);
    fitWatermark();
}

void PdfDocumentView::fitWatermark()
{
    // 20 px bold where the page's width allows, smaller where it does not, so that the whole
    // name and address lie across the page.
    constexpr int kLargest = 20;
    constexpr int kSmallest = 8;
    // The document spans the view's width.
    const int room = std::max(0, width() - 2 * kWatermarkMargin);
    QFont font = m_watermark->font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(kLargest);
    const int wide = QFontMetrics(font).horizontalAdvance(m_watermark->text());
    if (wide > room)
        font.setPixelSize(std::max(kSmallest, kLargest * room / wide));
    if (m_watermark->font() != font)
        m_watermark->setFont(font);
}

QWidget* PdfDocumentView::documentWidget() const
{
    return m_controller->widget();
}

qreal PdfDocumentView::zoomLevel() const
{
    return m_controller->zoomLevel();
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
    m_controller->setZoomLevel(std::clamp(level, kMinZoom, kMaxZoom));
}

// Until a document with pages is there, no "Page 1 of 0" and no zoom of nothing.
void PdfDocumentView::renderCounter()
{
    const QString text = QStringLiteral("Page %1 of %2").arg(m_currentPage).arg(m_pageCount);
    if (m_counter->text() != text)
        m_counter->setText(text);
    const bool shown = m_pageCount > 0;
    m_counter->setVisible(shown);
    m_zoomIn->setEnabled(shown);
    m_zoomOut->setEnabled(shown);
}

} // namespace ulvo

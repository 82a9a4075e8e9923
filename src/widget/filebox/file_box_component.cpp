/*
 * Shows a list of files as a grid of clickable chips, or a notice when there are none. A click on
 * a chip opens the viewer; its download button starts a coroutine that asks the server for the
 * document's address and then saves the file. The component turns each chip's signals into these
 * actions and passes along the document type. A box rebuilt under the same visible parent with
 * files added at the end also scrolls the last one into view, using a key list kept on the parent.
 */
#include "widget/filebox/file_box_component.h"

#include "apiservices/remote_data_source.h"
#include "base/task.h"
#include "base/ui/async_thunk.h"
#include "utils/extractFileNameFromS3URL.h"
#include "utils/ui/downloadFile.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/buildgridview/build_grid_view.h"
#include "widget/popups/pdfviewer/pdf_file_dialog.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace ulvo {

namespace {

const QColor kChipBorder{0xE0, 0xE0, 0xE0};
// The files of the box last made under a widget, as "id/key".
constexpr char kShownFilesProperty[] = "ulvoShownFiles";
// Includes the 8 pixels a chip leaves free under its box, so 42 remain for the box itself.
constexpr int kChipRowHeight = 50;

BuildGridView::Shape gridShape(const QString& layout)
{
    BuildGridView::Shape shape;
    // Only the exact word "horizontal" gives four columns; any other layout, such as "vertical",
    // gives one.
    shape.wideColumns = layout == u"horizontal" ? 4 : 1;
    shape.narrowColumns = 1;
    shape.rowHeight = kChipRowHeight;
    shape.rowGap = 5;
    shape.columnGap = 16;
    return shape;
}

// Everything taken by value: the chip and its component may be gone before the answer comes.
QCoro::Task<> requestAndDownload(TaskScope scope, QPointer<QWidget> window, QString docType,
                                 QString fileName, QString fileIdText)
{
    // Lives in the coroutine's frame, so it is still there when the awaited reply arrives.
    RemoteDataSourceImpl api;
    const auto reply = co_await api.getDocumentUrl(fileIdText, docType, scope.authorization());
    // A reply can arrive and still report failure; it carries no usable address then, so the
    // download is not tried.
    if (!reply.model.status) {
        showDocumentFailure(window);
        co_return;
    }
    const QString address = reply.model.data.getUrl;
    co_await downloadPdfToFolder(scope.widget, address, downloadFileName(fileName, fileIdText));
}

} // namespace

FileChip::FileChip(LiveClassRoomFile file, QString name, bool download, QWidget* parent)
    : QAbstractButton(parent)
    , m_file(std::move(file))
    , m_name(std::move(name))
{
    setObjectName(QStringLiteral("fileChip"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Bidi controls could make a name read in another order than its characters stand. Only the
    // shown texts drop them; m_name keeps the name as given.
    const QString shown = withoutBidiControls(m_name);
    setAccessibleName(shown);

    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("fileChipBox"));
    m_box->setAttribute(Qt::WA_StyledBackground, true);
    frame(false);

    m_label = new ElidedLabel(shown, 12, style::kDarkGrey, 1, m_box);
    m_label->setToolTip(style::plainToolTip(shown)); // a key may hold markup
    // With the width hint ignored, a long name cannot widen the chip and is cut to the space it
    // gets.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout(m_box);
    row->setContentsMargins(8, 12, 8, 12);
    row->setSpacing(0);
    if (download) {
        m_download = new QToolButton(m_box);
        m_download->setIcon(QIcon(QStringLiteral(":/icons/download.svg")));
        m_download->setIconSize(QSize(20, 20));
        m_download->setAutoRaise(true);
        m_download->setAccessibleName(QStringLiteral("Download file"));
        m_download->setToolTip(QStringLiteral("Download file"));
        m_download->setStyleSheet(
            QStringLiteral("QToolButton { border: none; background: transparent; }"));
        m_download->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // A press on this button stops at it, so downloading does not also open the file; a press
        // on the bare box passes up to the chip and counts as its click.
        connect(m_download, &QToolButton::clicked, this, &FileChip::downloadRequested);
        // The stretches 8 and 2 share what margins and gap leave: of 200 pixels, the name gets 160
        // and the button's cell 40.
        row->addWidget(m_label, 8);
        row->addSpacing(16);
        row->addWidget(m_download, 2, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        row->addWidget(m_label, 1);
    }

    // The chip fills its cell's width, with 8 logical pixels of space under it.
    auto* cell = new QVBoxLayout(this);
    cell->setContentsMargins(0, 0, 0, 8);
    cell->addWidget(m_box);
    connect(this, &QAbstractButton::clicked, this, &FileChip::openRequested);
}

// QAbstractButton leaves this function pure virtual, so it must be defined even though it draws
// nothing.
void FileChip::paintEvent(QPaintEvent*)
{
    // The box draws the chip.
}

void FileChip::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    frame(true);
}

void FileChip::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    frame(false);
}

// Replaces the box's whole style sheet, so m_box must exist before the first call. The selector
// names the box, which keeps the border off the label and button inside it.
void FileChip::frame(bool focused)
{
    m_box->setStyleSheet(QStringLiteral("#fileChipBox { background: white; border: %1px solid %2;"
                                        " border-radius: 4px; }")
                             .arg(focused ? 2 : 1)
                             .arg(style::cssColor(focused ? style::kFocusBlue : kChipBorder)));
}

FileBoxComponent::FileBoxComponent(std::vector<LiveClassRoomFile> files, QString docType,
                                   QString layout, bool download, bool panelViewer, QWidget* parent)
    : QWidget(parent)
    , m_files(std::move(files))
    , m_docType(std::move(docType))
    , m_layout(std::move(layout))
    , m_withDownload(download)
    , m_panelViewer(panelViewer)
{
    setObjectName(QStringLiteral("FileBoxComponent"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Returns before a grid is made, so columnCount() and chipCount() give 0 and chip() gives
    // null. The key list on the parent is left as it was.
    if (m_files.empty()) {
        m_empty = new QLabel(QStringLiteral("No files or notes for this topic."), this);
        m_empty->setTextFormat(Qt::PlainText);
        m_empty->setStyleSheet(QStringLiteral("font-size: 12px;"));
        column->addSpacing(16);
        column->addWidget(m_empty);
        return;
    }

    auto build = [this](QWidget*, int index) -> QWidget* {
        const LiveClassRoomFile& file = m_files[static_cast<std::size_t>(index)];
        auto* chip = new FileChip(file, extractFileNameFromS3URL(file.key), m_withDownload);
        // The id is copied as text into both handlers, so they hold no reference into m_files.
        const QString docId = QString::number(file.id);
        // The raw chip pointer is valid in the handlers because the chip itself is the sender.
        connect(chip, &FileChip::openRequested, this,
                [this, chip, docId] { showPdfViewer(chip, docId, m_docType, m_panelViewer); });
        connect(chip, &FileChip::downloadRequested, this,
                [this, chip, docId] { fireAndForget(getPdfUrl(chip, chip->name(), docId)); });
        return chip;
    };
    m_grid = new BuildGridView(this, build, m_files.size(), gridShape(m_layout), this);
    column->addWidget(m_grid);

    // A box made again in its place, while shown, for a list that grew at its end (an upload)
    // shows the new files: in a short scrolling panel they would stand cut at its bottom edge.
    // A box shown for the first time leaves its page where it is, at its top.
    if (parent) {
        QStringList keys;
        for (const LiveClassRoomFile& f : m_files)
            keys << QString::number(f.id) + u'/' + f.key;
        // The list is kept on the parent because the earlier box may already be gone when its
        // successor is built.
        const QStringList before = parent->property(kShownFilesProperty).toStringList();
        // With "1/a", "2/b" before and "1/a", "2/b", "3/c" now, the first two match and
        // m_revealFrom becomes 2. A removed, reordered or replaced file breaks the size or prefix
        // test, and nothing is scrolled.
        if (parent->isVisible() && !before.isEmpty() && before.size() < keys.size() &&
            keys.mid(0, before.size()) == before)
            m_revealFrom = static_cast<int>(before.size());
        parent->setProperty(kShownFilesProperty, keys);
    }
}

void FileBoxComponent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A negative value means there is nothing to reveal.
    if (m_revealFrom < 0)
        return;
    // Once the page around it has been laid out with it.
    QMetaObject::invokeMethod(this, &FileBoxComponent::revealAdded, Qt::QueuedConnection);
}

void FileBoxComponent::revealAdded()
{
    FileChip* last = chip(chipCount() - 1);
    if (m_revealFrom < 0 || !last)
        return;
    // Cleared before scrolling, so a later show, or a second queued call, does not move the page
    // again.
    m_revealFrom = -1;
    // Delivers the layout requests still waiting, since the scroll position is worked out from the
    // chip's geometry, which could otherwise be outdated.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Only the nearest scroll area above is moved; without one the loop ends and nothing happens.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            scroll->ensureWidgetVisible(last, 0, 0);
            return;
        }
    }
}

int FileBoxComponent::columnCount() const
{
    return m_grid ? m_grid->columnCount() : 0;
}

int FileBoxComponent::chipCount() const
{
    return m_grid ? m_grid->cellCount() : 0;
}

FileChip* FileBoxComponent::chip(int index) const
{
    return m_grid ? qobject_cast<FileChip*>(m_grid->cell(index)) : nullptr;
}

// Uses no `this` after the call: the document type is copied into the task, so the download does
// not depend on the component staying alive. The undo action shows the same failure notice as a
// refused reply.
QCoro::Task<> FileBoxComponent::getPdfUrl(QWidget* context, QString fileName,
                                          QString fileIdText) const
{
    // Tracked by a QPointer, which turns null if the window is closed while the request runs.
    QPointer<QWidget> window = context ? context->window() : nullptr;
    return guardedTask(
        context,
        {.console = QStringLiteral("Error: "), .undo = [window] { showDocumentFailure(window); }},
        [window, docType = m_docType, fileName = std::move(fileName),
         fileIdText = std::move(fileIdText)](TaskScope scope) {
            // The texts are passed by value into the coroutine's own frame and so outlive this
            // lambda.
            return requestAndDownload(std::move(scope), window, docType, fileName, fileIdText);
        });
}

} // namespace ulvo

/*
 * Builds a dialog that collects PDF picks and sends them as one multipart form. Choosing and
 * removing both end in setPicks, so the files, their names and the shown list change together. The
 * work that waits runs in static coroutines holding the widget by QPointer, because the dialog can
 * be destroyed meanwhile. The button's loading flag is the lock on uploading: _uploadTimetable
 * sets it, and upload or the undo callback clears it.
 */
#include "widget/popups/timetableUpload/timetable_upload.h"

#include "apiservices/multipart_upload.h"
#include "base/logging.h"
#include "base/task.h"
#include "navigation/navigator.h"
#include "platform/file_chooser.h"
#include "platform/platform.h"
#include "utils/byte_count_text.h"
#include "utils/ui/toaster.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/picked_file.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/dialog_route.h"
#include "widget/style/ulvo_style.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

TimetableUpload::TimetableUpload(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TimetableUpload"));
    // The surface's rule joins the shared sheet; set the other way round it would be lost.
    style::applySharedStyle(this);
    dialog::makeSurface(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(16);
    column->addWidget(dialog::title(QStringLiteral("Upload Time Table"), this));

    QScrollArea* area = dialog::scrollingBox(QSize(550, 200), this);
    auto* holder = new QWidget(area);
    m_picked = new PickedFile([this] { _chooseFile(); },
                              [this](const QString& name) { _removeFile(name); }, {}, holder);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(m_picked);
    // Takes the spare height, so a short list stays at the top of the box.
    holderLayout->addStretch(1);
    area->setWidget(holder);
    column->addWidget(area);

    m_button = new ProgressButton(QStringLiteral("Upload"), this, 5);
    m_button->setStyleSheet(dialog::actionButtonStyle());
    m_button->setFixedSize(200, 47);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_button);
    buttonRow->addStretch(1);
    column->addLayout(buttonRow);
    // The button ignores presses while its upload runs.
    connect(m_button, &QPushButton::clicked, this, &TimetableUpload::_uploadTimetable);
}

void TimetableUpload::_chooseFile()
{
    fireAndForget(choose(QPointer<TimetableUpload>(this)));
}

// Static, with the widget as a by-value QPointer: the coroutine frame keeps its own copy, and
// `self` reads as null if the dialog went away while the file dialog was open. Use `self` after
// the co_await only once it has been checked.
QCoro::Task<> TimetableUpload::choose(QPointer<TimetableUpload> self)
{
    std::vector<FileFilter> filters{{QStringLiteral("PDF"), {QStringLiteral("pdf")}}};
    const FileChoice choice = co_await platform<FileChooser>().openFiles(std::move(filters));
    if (choice.cancelled()) {
        qCInfo(lcUi).noquote() << "User canceled the picker";
        co_return;
    }
    // A failing dialog changes nothing here.
    if (!choice.picked() || !self)
        co_return;
    // Replaces the picks instead of adding to them: choosing two files after three earlier ones
    // leaves two.
    self->setPicks(choice.files);
}

// The one place that changes the picks, which keeps m_pickedFilesName parallel to m_pickedFiles.
// Change either list elsewhere and the shown names no longer match what is uploaded.
void TimetableUpload::setPicks(std::vector<PlatformFile> files)
{
    m_pickedFiles = std::move(files);
    m_pickedFilesName.clear();
    for (const PlatformFile& file : m_pickedFiles)
        m_pickedFilesName << file.name;
    m_picked->setPickedFileNames(m_pickedFilesName);
}

void TimetableUpload::_removeFile(const QString& name)
{
    // Filtering a copy leaves the members untouched until setPicks replaces files and names
    // together.
    std::vector<PlatformFile> kept = m_pickedFiles;
    std::erase_if(kept, [&](const PlatformFile& f) { return f.name == name; });
    setPicks(std::move(kept));
}

void TimetableUpload::_uploadTimetable()
{
    if (m_button->isLoading())
        return;
    m_button->setLoading(true);
    QPointer<TimetableUpload> self(this);
    // Kept open with its picks, so that the user can try again.
    asyncTask(this,
              {.toast = QStringLiteral("Failed to upload files"),
               .kind = ToastKind::Warning,
               .what = QStringLiteral("Uploading the timetable"),
               .undo =
                   [self] {
                       // An exception that upload does not catch skips its own setLoading(false),
                       // so the button is released from here.
                       if (self)
                           self->m_button->setLoading(false);
                   }},
              [self, files = m_pickedFiles](TaskScope scope) {
                  // The files were copied at the press, so picks changed during the upload do not
                  // alter what is sent.
                  return upload(self, files, std::move(scope));
              });
}

QCoro::Task<> TimetableUpload::upload(QPointer<TimetableUpload> self,
                                      std::vector<PlatformFile> files, TaskScope scope)
{
    // Taken now: an answer closes this dialog, never what stands there later.
    const DialogRoute route = dialogRouteOf(self.data());
    // Nothing picked is sent all the same: the answer decides.
    MultipartUpload form;
    form.path = QStringLiteral("/generic/upload-timetable");
    form.files = std::move(files);
    form.authorization = scope.authorization();
    if (self)
        self->m_button->setShare(shareText(0, 100));
    // Progress can arrive after the dialog is gone, hence the check on each call. A percent of 40
    // is shown as shareText(40, 100).
    form.uploadProgress = [self](int percent) {
        if (self)
            self->m_button->setShare(shareText(percent, 100));
    };

    QString failure;
    UploadOutcome outcome;
    try {
        outcome = co_await uploadMultipart(std::move(form));
    } catch (const UnreadableFileError& e) {
        qCWarning(lcUi).noquote() << QString::fromLatin1(e.what()) + QLatin1Char(':')
                                  << e.fileName();
        failure = e.message();
    }
    // Reached after an answer and after an unreadable file alike, so the button is free again
    // before a message shows.
    if (self)
        self->m_button->setLoading(false);
    // An unreadable file has already set `failure` and left `outcome` at its default; the isEmpty
    // test keeps that first message from being replaced by one made from an outcome that never
    // came.
    if (failure.isEmpty() && !outcome.succeeded())
        failure = outcome.failureMessage();
    if (!failure.isEmpty()) {
        showToast(self.data(), failure, ToastKind::Error);
        co_return;
    }
    // Only a success gets this far. If closing destroys the dialog, self.data() below gives null,
    // not a dangling pointer.
    route.close();
    // Another accepted answer closes without a word.
    if (outcome.statusCode == 200)
        showToast(self.data(), QStringLiteral("Timetable uploaded successfully"),
                  ToastKind::Success);
}

} // namespace ulvo

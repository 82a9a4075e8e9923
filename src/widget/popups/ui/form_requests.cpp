/*
 * Holds the two waiting ends of a form's upload: getting PDF files from the user and sending the
 * finished form. Both report failure as an empty optional, so callers have one thing to test.
 */
#include "widget/popups/ui/form_requests.h"

#include "base/logging.h"
#include "platform/file_chooser.h"
#include "platform/platform.h"
#include "utils/ui/toaster.h"

#include <QDebug>

namespace ulvo {

QCoro::Task<std::optional<std::vector<PlatformFile>>> pickPdfFiles(PdfPick count)
{
    std::vector<FileFilter> filters{{QStringLiteral("PDF"), {QStringLiteral("pdf")}}};
    FileChoice choice;
    if (count == PdfPick::One)
        choice = co_await platform<FileChooser>().openFile(std::move(filters));
    else
        choice = co_await platform<FileChooser>().openFiles(std::move(filters));
    if (choice.cancelled()) {
        qCInfo(lcUi).noquote() << "User canceled the picker";
        co_return std::nullopt;
    }
    // With One, an empty pick counts as failed, so a caller may take front() of any value
    // returned. With Several, an empty list can come back as a value.
    if (choice.failed() || (count == PdfPick::One && choice.files.empty())) {
        qCWarning(lcUi).noquote() << "Error picking file: " + choice.error;
        co_return std::nullopt;
    }
    co_return choice.files;
}

QCoro::Task<std::optional<UploadOutcome>> sendFormUpload(MultipartUpload upload,
                                                         QPointer<QWidget> context,
                                                         const std::function<void()>& stopLoading)
{
    UploadOutcome outcome;
    try {
        // Only an unreadable file is handled here; any other exception passes to the awaiting
        // coroutine without running stopLoading.
        outcome = co_await uploadMultipart(std::move(upload));
    } catch (const UnreadableFileError& e) {
        qCWarning(lcUi).noquote() << QString::fromLatin1(e.what()) + QLatin1Char(':')
                                  << e.fileName();
        stopLoading();
        showToast(context.data(), e.message(), ToastKind::Error);
        co_return std::nullopt;
    }
    if (!outcome.succeeded()) {
        stopLoading();
        showToast(context.data(), outcome.failureMessage(), ToastKind::Error);
        co_return std::nullopt;
    }
    // stopLoading has not run on this path: the caller ends the loading state itself.
    co_return outcome;
}

} // namespace ulvo

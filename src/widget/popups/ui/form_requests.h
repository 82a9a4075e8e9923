#pragma once

#include "apiservices/multipart_upload.h"
#include "platform/picked_file.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace ulvo {

// How many PDF files one pick may give.
enum class PdfPick { One, Several };

// Opens the file dialog for PDF files: the picked files, or none (logged) when the user
// cancelled or the dialog failed. A pick of one that gives no file counts as failed.
QCoro::Task<std::optional<std::vector<PlatformFile>>> pickPdfFiles(PdfPick count);

// Sends a form's upload. An unreadable picked file or a failed request runs `stopLoading` and
// toasts the reason on `context`, and gives none; otherwise the answer, still loading. Pass
// `stopLoading` as a named local: GCC 12 mishandles a temporary std::function in a co_await.
QCoro::Task<std::optional<UploadOutcome>> sendFormUpload(MultipartUpload upload,
                                                         QPointer<QWidget> context,
                                                         const std::function<void()>& stopLoading);

} // namespace ulvo

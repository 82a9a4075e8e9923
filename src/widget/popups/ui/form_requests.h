#pragma once

#include "apiservices/multipart_upload.h"
#include "base/store.h"
#include "platform/picked_file.h"
#include "widget/popups/form_state_redux.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ulvo {

// How many PDF files one pick may give.
enum class PdfPick { One, Several };

// Opens the file dialog for PDF files: the picked files, or none (logged) when the user
// cancelled or the dialog failed. A pick of one that gives no file counts as failed.
QCoro::Task<std::optional<std::vector<PlatformFile>>> pickPdfFiles(PdfPick count);

// Has the share of the form's upload sent go into its store (formstate::UpdateUploadProgress),
// starting from none.
template <typename S>
void reportUploadShare(MultipartUpload& upload, const std::shared_ptr<Store<S>>& store)
{
    store->dispatch(formstate::UpdateUploadProgress{0});
    upload.uploadProgress = [store](int percent) {
        store->dispatch(formstate::UpdateUploadProgress{percent});
    };
}

// Sends a form's upload. An unreadable picked file or a failed request runs `stopLoading` and
// toasts the reason on `context`, and gives none; otherwise the answer, still loading. Pass
// `stopLoading` as a named local: GCC 12 mishandles a temporary std::function in a co_await.
QCoro::Task<std::optional<UploadOutcome>> sendFormUpload(MultipartUpload upload,
                                                         QPointer<QWidget> context,
                                                         const std::function<void()>& stopLoading);

} // namespace ulvo

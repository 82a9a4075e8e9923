/*
 * Runs the two jobs of the class file dialog, picking one PDF and uploading it, as coroutines over
 * the dialog's store. pick writes the file and its name into the state; upload later reads them
 * back with the class type and id, so the store is the only link between the two. isLoading bars a
 * second upload and is lowered on failure and on an answer alike.
 */
#include "widget/popups/uploadClassFile/ui/upload_class_file_thunks.h"

#include "apiservices/multipart_upload.h"
#include "base/ui/async_thunk.h"
#include "utils/ui/toaster.h"
#include "widget/popups/dialog_route.h"
#include "widget/popups/ui/form_requests.h"

namespace ulvo::uploadclassfile {

namespace {

using S = UploadClassFileAppState;

QCoro::Task<> pick(ThunkScope<S> scope)
{
    const std::optional<std::vector<PlatformFile>> files = co_await pickPdfFiles(PdfPick::One);
    if (!files)
        co_return;
    // One file at a time: a pick replaces the earlier one.
    const PlatformFile file = files->front();
    // Files and names are separate lists in the state, so both are dispatched, each with exactly
    // one entry.
    scope.store->dispatch(UpdateLiveClassPickedFiles{{file}});
    scope.store->dispatch(UpdateLiveClassPickedFilesName{{file.name}});
}

QCoro::Task<> upload(ThunkScope<S> scope, std::function<void()> onDone, DialogRoute route)
{
    const auto store = scope.store;
    const S state = store->state();
    // A second press during an upload ends here, before anything is changed or sent.
    if (state.isLoading)
        co_return;
    store->dispatch(UpdateIsLoading{true});
    // Nothing picked is sent all the same: the answer decides.
    MultipartUpload form;
    form.path = QStringLiteral("/schedule-live-class/upload-assignment-to-class/{}/{}");
    // Given in the order of the two placeholders in the path: the class type, then the classroom
    // id.
    form.pathParams = {state.classtype, state.classroomId};
    form.files = state.pickedFiles;
    form.authorization = scope.authorization();
    // Has to come before `form` is moved away below, as it installs the progress callback in it.
    reportUploadShare(form, store);

    // A failed upload leaves the dialog with its pick for another try.
    const std::function<void()> stopLoading = [store] { store->dispatch(UpdateIsLoading{false}); };
    const std::optional<UploadOutcome> sent =
        co_await sendFormUpload(std::move(form), scope.widget, stopLoading);
    // The loading state has ended and the reason has been shown by then, so there is nothing left
    // to do.
    if (!sent)
        co_return;
    const UploadOutcome& outcome = *sent;
    // sendFormUpload returns an answer with loading still on; this ends it for both branches.
    store->dispatch(UpdateIsLoading{false});
    if (outcome.statusCode == 200) {
        // Runs while the dialog's route is still open, and only for 200: another accepted answer,
        // such as 201, closes with the warning and does not call it.
        if (onDone)
            onDone();
        route.close();
        showToast(scope.widget.data(), QStringLiteral("File upload successfully"),
                  ToastKind::Success);
    } else {
        route.close();
        showToast(scope.widget.data(), QStringLiteral("Please try again"), ToastKind::Warning);
    }
}

} // namespace

Thunk<S> pickFilesforliveclass(QWidget* context)
{
    return asyncThunk<S>(context, {.what = QStringLiteral("Picking a file")},
                         [](ThunkScope<S> scope) { return pick(std::move(scope)); });
}

Thunk<S> handleUploadFileClass(QWidget* context, std::function<void()> onDone)
{
    // The route is taken now: an answer closes this dialog, never what stands there later.
    const DialogRoute route = dialogRouteOf(context);
    return asyncThunk<S>(context,
                         {.toast = QStringLiteral("error"),
                          .kind = ToastKind::Error,
                          .clearLoading = UpdateIsLoading{false},
                          .what = QStringLiteral("Uploading class files")},
                         [onDone = std::move(onDone), route](ThunkScope<S> scope) {
                             // The coroutine takes `onDone` by value, so its callback does not
                             // depend on how long this lambda lives.
                             return upload(std::move(scope), onDone, route);
                         });
}

} // namespace ulvo::uploadclassfile

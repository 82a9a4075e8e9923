/*
 * Runs the dialog's slow work, picking files and sending the form, as coroutines wrapped in
 * thunks. Create and update share one path: sendThunk() fixes the request kind, the callback and
 * the dialog's route, then send() checks the state, uploads and handles the answer. The store's
 * loading flag ties the steps together: it blocks a second send and has to come down again on each
 * way out after it was raised.
 */
#include "widget/popups/assignmentPopup/ui/add_assignment_thunks.h"

#include "apiservices/multipart_upload.h"
#include "base/ui/async_thunk.h"
#include "base/ui/issue_toast.h"
#include "utils/ui/toaster.h"
#include "widget/popups/dialog_route.h"
#include "widget/popups/form_state_redux.h"
#include "widget/popups/ui/form_requests.h"

namespace ulvo::addassignment {

namespace {

using S = AddAssignmentAppState;

QCoro::Task<> pick(ThunkScope<S> scope)
{
    // No result ends here with the store untouched, so the earlier picks and any file error stay.
    const std::optional<std::vector<PlatformFile>> files = co_await pickPdfFiles(PdfPick::Several);
    if (!files)
        co_return;
    scope.store->dispatch(UpdateFileError{false});
    scope.store->dispatch(UpdatePickedFiles{*files});
    scope.store->dispatch(UpdatePickedFilesName{formstate::namesOf(*files)});
}

struct Outcomes {
    int acceptedStatus;
    QString accepted; // success toast
    QString other;    // warning toast of another 2xx answer
};

QCoro::Task<> send(ThunkScope<S> scope, RequestKind kind, std::function<void()> onDone,
                   DialogRoute route)
{
    const auto store = scope.store;
    // Nothing suspends between this check and raising the flag below, so a second press cannot
    // slip in between and send the form twice.
    if (store->state().isAssignmentLoading)
        co_return;
    AssignmentRequest request = buildAssignmentRequest(store->state(), kind);
    for (const Action& action : request.actions)
        store->dispatch(action);
    if (!request.upload)
        co_return;
    MultipartUpload upload = std::move(*request.upload);
    upload.authorization = scope.authorization();
    store->dispatch(UpdateIsAssignmentLoading{true});
    // Has to come before the upload is moved into sendFormUpload(), after which this local no
    // longer holds the form.
    reportUploadShare(upload, store);

    // A failed request leaves the dialog with its values for another try.
    const std::function<void()> stopLoading = [store] {
        store->dispatch(UpdateIsAssignmentLoading{false});
    };
    // With no outcome the coroutine ends without closing the route or lowering the flag itself;
    // lowering it is left to the stopLoading callback passed here.
    const std::optional<UploadOutcome> sent =
        co_await sendFormUpload(std::move(upload), scope.widget, stopLoading);
    if (!sent)
        co_return;
    const UploadOutcome& outcome = *sent;
    store->dispatch(UpdateIsAssignmentLoading{false});
    // The expected status depends on the kind: a create answered with 200 instead of 201 shows
    // "Failed to upload files" and skips onDone, yet the dialog still closes.
    const Outcomes o = kind == RequestKind::Create
                           ? Outcomes{201, QStringLiteral("Assignment created successfully"),
                                      QStringLiteral("Failed to upload files")}
                           : Outcomes{200, QStringLiteral("Assignment update successfully"),
                                      QStringLiteral("Failed to update assignment")};
    if (outcome.statusCode == o.acceptedStatus) {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (onDone)
            onDone();
        route.close();
        showToast(scope.widget.data(), o.accepted, ToastKind::Success);
    } else {
        route.close();
        showToast(scope.widget.data(), o.other, ToastKind::Warning);
    }
}

Thunk<S> sendThunk(QWidget* context, RequestKind kind, std::function<void()> onDone)
{
    // The route is taken now: an answer closes this dialog, never what stands there later.
    const DialogRoute route = dialogRouteOf(context);
    ThunkFailure failure{.toast = kTryAgain,
                         .kind = ToastKind::Error,
                         .clearLoading = UpdateIsAssignmentLoading{false},
                         .what = kind == RequestKind::Create
                                     ? QStringLiteral("Creating the assignment")
                                     : QStringLiteral("Updating the assignment")};
    return asyncThunk<S>(context, std::move(failure),
                         [kind, onDone = std::move(onDone), route](ThunkScope<S> scope) {
                             // The callback and route are copied into the coroutine's by-value
                             // parameters, so they outlive this lambda's call while the upload is
                             // awaited.
                             return send(std::move(scope), kind, onDone, route);
                         });
}

} // namespace

Thunk<S> pickFiles(QWidget* context)
{
    return asyncThunk<S>(context, {.what = QStringLiteral("Picking files")},
                         [](ThunkScope<S> scope) { return pick(std::move(scope)); });
}

Thunk<S> handleCreate(QWidget* context, std::function<void()> onCreated)
{
    return sendThunk(context, RequestKind::Create, std::move(onCreated));
}

Thunk<S> handleUpdate(QWidget* context, std::function<void()> onUpdated)
{
    return sendThunk(context, RequestKind::Update, std::move(onUpdated));
}

} // namespace ulvo::addassignment

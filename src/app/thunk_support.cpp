/*
 * Plugs functions of the upper layers into the hooks of base/, which can then read the token and
 * show toasts without including the store or the toaster.
 */
#include "app/thunk_support.h"

#include "apiservices/api_error.h"
#include "base/load_failure.h"
#include "base/ui/async_thunk.h"
#include "redux/AppState.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"

namespace ulvo {

void installThunkSupport()
{
    setThunkSupport({[](const std::shared_ptr<AppStore>& root) {
                         // A null root gives an empty token.
                         return root ? getUserToken(root->state()) : QString();
                     },
                     [](const QWidget* context, const QString& text, ToastKind kind) {
                         showToast(context, text, kind);
                     }});
    loadFailureKind() = loadFailureOf;
}

} // namespace ulvo

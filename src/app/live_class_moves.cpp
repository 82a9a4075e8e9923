#include "app/live_class_moves.h"

#include "base/logging.h"
#include "base/task.h"
#include "navigation/navigator.h"
#include "navigation/page_moves.h"
#include "pages/common/livestream/live_class_desktop_screen.h"
#include "pages/common/livestream/live_class_preview_screen.h"
#include "socket/mainsocket.h"
#include "utils/ui/toaster.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/popups/rating/rating.h"

#include <QCoreApplication>
#include <QDebug>

namespace ulvo {

namespace {

// `notice`: an error toast shown over the home page once it is there (none when empty).
QCoro::Task<> navigateHome(QString notice)
{
    try {
        const LoginResponseModelResult profile = co_await getUserData();
        initializeNavigation(profile);
        if (!notice.isEmpty())
            showToast(navigatorKey(), notice, ToastKind::Error);
    } catch (const std::exception& e) {
        qCWarning(lcLive).noquote()
            << "Error during fallback navigation initialization:" << e.what();
    }
}

// After the leaver's own synchronous move, as the leavers expect. `given`: the server's word.
void pushHomeLater(LeaveReason reason, const QString& given)
{
    // A removal would otherwise land the student on the home page without a word.
    const QString notice = !given.isEmpty() ? given
                           : reason == LeaveReason::Removed
                               ? QStringLiteral("You have been removed from this class")
                               : QString();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [notice] { fireAndForget(navigateHome(notice)); },
        Qt::QueuedConnection);
}

// A page of a live class: its preview, or the class screen above it.
bool isClassPage(const QWidget* page)
{
    return qobject_cast<const LiveClassPreviewScreen*>(page) ||
           qobject_cast<const LiveClassDesktopScreen*>(page);
}

} // namespace

void initializeNavigation(const LoginResponseModelResult& profile)
{
    Navigator* nav = navigatorKey();
    if (!nav) {
        qCWarning(lcLive).noquote()
            << "Navigator state still null during initialization. Unable to navigate.";
        return;
    }
    // The class left goes with its pages: their views and web page are released.
    goHomeLeaving(nav, profile, isClassPage, Transition::Standard);
}

void followLiveClassNotices()
{
    static bool following = false;
    if (following)
        return;
    following = true;
    LiveClassNotices* notices = &LiveClassNotices::instance();
    QObject::connect(notices, &LiveClassNotices::roomLeft, notices,
                     [](LeaveReason reason, const QString& notice) {
                         if (reason != LeaveReason::CallerMoves)
                             pushHomeLater(reason, notice);
                     });
    QObject::connect(notices, &LiveClassNotices::joined, notices, [](QObject* asker) {
        if (auto* page = qobject_cast<QWidget*>(asker))
            pushWithoutAnimation(page, new LiveClassDesktopScreen);
    });
    QObject::connect(notices, &LiveClassNotices::joinRefused, notices,
                     [](QObject* asker, const QString& message) {
                         auto* page = qobject_cast<QWidget*>(asker);
                         showToast(page ? page : navigatorKey(), message, ToastKind::Error);
                     });
    QObject::connect(notices, &LiveClassNotices::ratingOffered, notices, [](qint64 topicId) {
        Navigator* nav = navigatorKey();
        if (!nav) {
            qCWarning(lcLive).noquote()
                << "Current context is null. Unable to show feedback dialog.";
            return;
        }
        nav->showDialog(RatingFeedbackPopup::getScreen(topicId));
    });
    QObject::connect(notices, &LiveClassNotices::endDialogDone, notices, [](DialogRouteId dialog) {
        if (Navigator* nav = navigatorKey())
            nav->removeRoute(dialog);
    });
}

} // namespace ulvo

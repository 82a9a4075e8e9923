/*
 * Ties a dialog route to the live class, so that leaving the room removes the dialog by its route
 * id.
 */
#include "widget/popups/ui/class_dialog.h"

#include "socket/mainsocket.h"

#include <QPointer>
#include <QWidget>

namespace ulvo {

int showClassDialog(QWidget* context, QWidget* content, DialogOptions options)
{
    Navigator* nav = Navigator::of(context);
    if (!nav) {
        delete content;
        return 0;
    }
    const Navigator::RouteId id = nav->showDialog(content, std::move(options));
    // The connection ends with the dialog's content.
    QObject::connect(&LiveClassNotices::instance(), &LiveClassNotices::roomLeft, content,
                     [navigator = QPointer<Navigator>(nav), id] {
                         // The connection can outlive the navigator, so it is held weakly; the id
                         // picks out this route whatever has been opened since.
                         if (navigator)
                             navigator->removeRoute(id);
                     });
    return static_cast<int>(id);
}

} // namespace ulvo

/*
 * Shows a small dialog with a close icon above an empty box, and keeps the timetable id and the
 * viewer's route for its callers to read. showDeleteTimeTablePopup has to open it, since that
 * function stores the route id closeDialog depends on.
 */
#include "widget/popups/deleteTimetable/delete_timetable_popup.h"

#include "widget/popups/dialog_parts.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

DeleteTimeTablePopup::DeleteTimeTablePopup(std::int64_t timetableId, Navigator::RouteId viewerRoute,
                                           QWidget* parent)
    : QWidget(parent)
    , m_timetableId(timetableId)
    , m_viewerRoute(viewerRoute)
    , m_close(dialog::closeIcon(this))
{
    setObjectName(QStringLiteral("DeleteTimeTablePopup"));
    dialog::makeSurface(this, 6);
    auto* titleRow = new QHBoxLayout;
    titleRow->addStretch(1);
    titleRow->addWidget(m_close);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 24);
    column->addLayout(titleRow);
    // Nothing is put inside; the box just holds a space of 400 by 50 below the title row.
    column->addWidget(dialog::sizedBox(QSize(400, 50), this));
    connect(m_close, &QToolButton::clicked, this, &DeleteTimeTablePopup::closeDialog);
}

// Does nothing while the route id is 0, as for a popup created directly; there is no lookup by
// widget here.
void DeleteTimeTablePopup::closeDialog()
{
    if (m_routeId)
        if (Navigator* nav = Navigator::of(this))
            nav->removeRoute(m_routeId);
}

Navigator::RouteId showDeleteTimeTablePopup(const QWidget* context, std::int64_t timetableId,
                                            Navigator::RouteId viewerRoute)
{
    Navigator* nav = Navigator::of(context);
    if (!nav)
        return 0;
    auto* popup = new DeleteTimeTablePopup(timetableId, viewerRoute);
    popup->m_routeId = nav->showDialog(popup, DialogOptions{});
    return popup->m_routeId;
}

} // namespace ulvo

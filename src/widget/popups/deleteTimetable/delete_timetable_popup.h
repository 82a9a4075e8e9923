#pragma once

#include "app/navigator.h"

#include <QWidget>

#include <cstdint>

class QToolButton;

namespace ulvo {

// The confirmation that deletes one timetable. For now it holds the timetable and the route of
// the timetable viewer beneath it (closed by that handle once the delete is done) and only
// closes; the question and the delete come with the teacher's uploads.
class DeleteTimeTablePopup : public QWidget {
    Q_OBJECT
public:
    DeleteTimeTablePopup(std::int64_t timetableId, Navigator::RouteId viewerRoute,
                         QWidget* parent = nullptr);

    std::int64_t timetableId() const { return m_timetableId; }
    Navigator::RouteId viewerRoute() const { return m_viewerRoute; }
    Navigator::RouteId routeId() const { return m_routeId; }
    QToolButton* closeButton() const { return m_close; }
    void closeDialog();

private:
    friend Navigator::RouteId showDeleteTimeTablePopup(const QWidget*, std::int64_t,
                                                       Navigator::RouteId);

    std::int64_t m_timetableId;
    Navigator::RouteId m_viewerRoute;
    Navigator::RouteId m_routeId = 0;
    QToolButton* m_close = nullptr;
};

// Opens it above the context's page, dismissible; no margin at 600 logical pixels and less.
Navigator::RouteId showDeleteTimeTablePopup(const QWidget* context, std::int64_t timetableId,
                                            Navigator::RouteId viewerRoute);

} // namespace ulvo

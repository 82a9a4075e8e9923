#pragma once

#include "base/ui/async_thunk.h"
#include "navigation/navigator.h"
#include "widget/popups/confirm_dialog.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

namespace ulvo {

struct DialogRoute;

// The confirmation that deletes one timetable, shown above the timetable viewer. "Yes" spins
// and ignores presses while the delete runs; whatever its outcome, the confirmation and the
// viewer beneath it close (each only if still open).
class DeleteTimeTablePopup : public ConfirmDialog {
    Q_OBJECT
public:
    // `viewerRoute`: the route of the viewer that opened it (0 for none).
    explicit DeleteTimeTablePopup(std::int64_t timetableId, Navigator::RouteId viewerRoute = 0,
                                  QWidget* parent = nullptr);

    std::int64_t timetableId() const { return m_timetableId; }
    Navigator::RouteId viewerRoute() const { return m_viewerRoute; }

private:
    void removetimetable();
    static QCoro::Task<> remove(QPointer<DeleteTimeTablePopup> self, std::int64_t timetableId,
                                TaskScope scope, std::function<void()> close);

    std::int64_t m_timetableId;
    Navigator::RouteId m_viewerRoute;
};

// Opens it above the context's page, dismissible; no margin at 600 logical pixels and less.
Navigator::RouteId showDeleteTimeTablePopup(const QWidget* context, std::int64_t timetableId,
                                            Navigator::RouteId viewerRoute);

} // namespace ulvo

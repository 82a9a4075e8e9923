#include "widget/popups/pdfviewer/pdf_timetable.h"

#include "navigation/navigator.h"
#include "utils/userDetail/getUserDetail.h"
#include "widget/popups/deleteTimetable/delete_timetable.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace ulvo {

namespace {

// The route of the dialog that holds the widget; 0 when it stands in none.
Navigator::RouteId routeOf(const QWidget* inside)
{
    Navigator* nav = Navigator::of(inside);
    if (!nav)
        return 0;
    for (const auto& route : nav->routes())
        if (route.widget && (route.widget == inside || route.widget->isAncestorOf(inside)))
            return route.id;
    return 0;
}

} // namespace

PdfTimeTable::PdfTimeTable(TimeTableDataModel timetable, QWidget* parent)
    : PdfDocumentView(timetable.url, /*pan=*/false, parent)
    , m_timetable(std::move(timetable))
{
    setObjectName(QStringLiteral("PdfTimeTable"));
}

void PdfTimeTable::attach(const std::shared_ptr<AppStore>& store)
{
    PdfDocumentView::attach(store);
    if (!isTeacherLogin(store->state()) || m_delete)
        return;
    m_delete = new QToolButton(this);
    m_delete->setIcon(QIcon(QStringLiteral(":/icons/delete.svg")));
    m_delete->setIconSize(QSize(24, 24));
    m_delete->setAutoRaise(true);
    m_delete->setCursor(Qt::PointingHandCursor);
    m_delete->setToolTip(QStringLiteral("Delete"));
    m_delete->setAccessibleName(QStringLiteral("Delete"));
    // After the zoom buttons, before the row's closing stretch.
    controlRow()->insertSpacing(controlRow()->count() - 1, 10);
    controlRow()->insertWidget(controlRow()->count() - 1, m_delete);
    connect(m_delete, &QToolButton::clicked, this,
            [this] { showDeleteTimeTablePopup(this, m_timetable.id, routeOf(this)); });
}

} // namespace ulvo

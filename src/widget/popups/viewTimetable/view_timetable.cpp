/*
 * Shows the timetables in a dialog that holds either a scrolling list of documents or a line of
 * text saying there are none. showViewTimetable() creates the dialog and stores its route id for
 * closing; attach() starts the load, and fetch() waits for the reply and hands the list to
 * setTimetableList(), which rebuilds the entries and chooses what is in view. Until a list
 * arrives, and after a failed first load, the text stays up.
 */
#include "widget/popups/viewTimetable/view_timetable.h"

#include "apiservices/remote_data_source.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/pdfviewer/pdf_timetable.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace ulvo {

namespace {

// A box that asks for the window's width and a fixed height, and may shrink in a small window.
class ContentBox : public QWidget {
public:
    explicit ContentBox(QWidget* parent)
        : QWidget(parent)
    {
    }
    QSize sizeHint() const override { return {window()->width(), ViewTimetable::kBoxHeight}; }
    QSize minimumSizeHint() const override { return {0, 0}; }
};

} // namespace

// Members are initialised in the order the header declares them, so m_box has to stay declared
// before m_empty and m_list, and m_entries before m_entryColumn, because the later ones are built
// from the earlier.
ViewTimetable::ViewTimetable(QWidget* parent)
    : StoreScreen<AppState>(parent)
    , m_close(dialog::closeIcon(this))
    , m_box(new ContentBox(this))
    , m_empty(new QLabel(QStringLiteral("There is no time table available"), m_box))
    , m_list(new QScrollArea(m_box))
    , m_entries(new QWidget)
    , m_entryColumn(new QVBoxLayout(m_entries))
{
    setObjectName(QStringLiteral("ViewTimetable"));
    dialog::makeSurface(this, 6);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(dialog::title(QStringLiteral("ULVO Time Table"), this));
    titleRow->addStretch(1);
    titleRow->addWidget(m_close);

    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setAlignment(Qt::AlignCenter);

    m_entryColumn->setContentsMargins(0, 0, 0, 0);
    m_entryColumn->setSpacing(0);
    // This stretch stays last in the column: entries are inserted in front of it and so keep to
    // the top.
    m_entryColumn->addStretch(1);
    // m_entries was created without a parent; setWidget() makes the scroll area its owner.
    m_list->setWidget(m_entries);
    m_list->setWidgetResizable(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* stack = new QStackedLayout(m_box);
    stack->addWidget(m_empty);
    stack->addWidget(m_list);
    stack->setCurrentWidget(m_empty);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 26, 28, 26);
    column->setSpacing(16);
    column->addLayout(titleRow);
    column->addWidget(m_box, 1);

    connect(m_close, &QToolButton::clicked, this, &ViewTimetable::closeDialog);
}

DialogOptions ViewTimetable::dialogOptions()
{
    DialogOptions options;
    options.dismissible = true;
    return options;
}

// Adds up the parts of the column, with the close icon standing for the height of the title row.
// With an icon 24 high the height is 26 + 24 + 16 + 800 + 26 = 892, and the width is the window's
// plus 56.
QSize ViewTimetable::sizeHint() const
{
    const QMargins m = layout()->contentsMargins();
    const int title = m_close->sizeHint().height();
    return {window()->width() + m.left() + m.right(),
            m.top() + title + layout()->spacing() + kBoxHeight + m.bottom()};
}

std::vector<PdfTimeTable*> ViewTimetable::entries() const
{
    std::vector<PdfTimeTable*> out;
    // The stretch is an item of this layout too, but its widget() is null, and the cast passes
    // null through, so it is left out.
    for (int i = 0; i < m_entryColumn->count(); ++i)
        if (auto* entry = qobject_cast<PdfTimeTable*>(m_entryColumn->itemAt(i)->widget()))
            out.push_back(entry);
    return out;
}

void ViewTimetable::closeDialog()
{
    // A route id of 0 means that the dialog has not been given a route, and there is nothing to
    // remove.
    if (m_routeId)
        if (Navigator* nav = Navigator::of(this))
            nav->removeRoute(m_routeId);
}

void ViewTimetable::attach(const std::shared_ptr<AppStore>&)
{
    _fetchTimetableData();
}

void ViewTimetable::_fetchTimetableData()
{
    const LoadTicket ticket = m_loads.next(this);
    // The reply may come after the dialog has been destroyed. The task therefore gets a guarded
    // pointer, and fetch() is static, so it cannot use `this` by mistake.
    QPointer<ViewTimetable> self(this);
    asyncTask(this, {.console = QStringLiteral("Error: ")},
              [self, ticket](TaskScope scope) { return fetch(self, ticket, std::move(scope)); });
}

QCoro::Task<> ViewTimetable::fetch(QPointer<ViewTimetable> self, LoadTicket ticket, TaskScope scope)
{
    // Lives in the coroutine's frame and so outlasts the wait for the reply.
    RemoteDataSourceImpl api;
    auto reply = co_await loadLatest(ticket, api.getAllTimeTable(scope.authorization()));
    if (!reply || !self)
        co_return; // the dialog closed meanwhile
    // The exception leaves the coroutine for the task started by asyncTask(); the list and what is
    // in view stay as they were.
    if (reply->response.statusCode != 200)
        throw std::runtime_error("Failed to load timetable data");
    self->setTimetableList(std::move(reply->model.data));
}

void ViewTimetable::setTimetableList(std::vector<TimeTableDataModel> list)
{
    m_timetableList = std::move(list);
    // entries() returns a list of its own, so taking items out of the layout does not upset this
    // loop. removeWidget() only ends the layout's hold on the entry; deleteLater() destroys it
    // once control is back in the event loop.
    for (PdfTimeTable* entry : entries()) {
        m_entryColumn->removeWidget(entry);
        entry->deleteLater();
    }
    int at = 0;
    for (const TimeTableDataModel& timetable : m_timetableList) {
        auto* entry = new PdfTimeTable(timetable, m_entries);
        entry->setFixedHeight(kBoxHeight);
        // Counting up from 0 keeps the order of the list: three timetables land at 0, 1 and 2, and
        // the stretch moves to 3.
        m_entryColumn->insertWidget(at++, entry);
    }
    auto* stack = static_cast<QStackedLayout*>(m_box->layout());
    // The cast gives both branches a common type, since a QLabel pointer and a QScrollArea pointer
    // do not convert to each other.
    stack->setCurrentWidget(m_timetableList.empty() ? static_cast<QWidget*>(m_empty) : m_list);
    emit timetableListChanged();
}

Navigator::RouteId showViewTimetable(const QWidget* context)
{
    Navigator* nav = Navigator::of(context);
    // 0 is also the value of a dialog without a route, so a caller can read it as "not shown".
    if (!nav)
        return 0;
    auto* dialog = new ViewTimetable;
    // The id is known only when showDialog() returns; until it is stored here, closeDialog() does
    // nothing.
    dialog->m_routeId = nav->showDialog(dialog, ViewTimetable::dialogOptions());
    return dialog->m_routeId;
}

} // namespace ulvo

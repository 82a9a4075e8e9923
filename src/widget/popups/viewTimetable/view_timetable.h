#pragma once

#include "apiservices/models/calendar/timetable_response_model.h"
#include "base/load_latest.h"
#include "base/ui/async_thunk.h"
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "redux/AppState.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace ulvo {

class PdfTimeTable;

// The "ULVO Time Table" dialog of the calendar: every uploaded timetable in the server's order,
// each as a document 800 logical pixels high in a list with a visible scroll bar, or "There is no
// time table available". It loads the list once, when it first stands in the window.
class ViewTimetable : public StoreScreen<AppState> {
    Q_OBJECT
public:
    static constexpr int kBoxHeight = 800;

    explicit ViewTimetable(QWidget* parent = nullptr);

    const std::vector<TimeTableDataModel>& timetableList() const { return m_timetableList; }

    Navigator::RouteId routeId() const { return m_routeId; }
    void closeDialog();

    QToolButton* closeButton() const { return m_close; }
    QLabel* emptyText() const { return m_empty; }
    QScrollArea* list() const { return m_list; }
    std::vector<PdfTimeTable*> entries() const;

    // Dismissible and centred; no margin to the window's edges at 600 logical pixels and less.
    static DialogOptions dialogOptions();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

signals:
    void timetableListChanged();

protected:
    void attach(const std::shared_ptr<AppStore>& store) override;

private:
    friend Navigator::RouteId showViewTimetable(const QWidget*);

    void _fetchTimetableData();
    static QCoro::Task<> fetch(QPointer<ViewTimetable> self, LoadTicket ticket, TaskScope scope);
    void setTimetableList(std::vector<TimeTableDataModel> list);

    std::vector<TimeTableDataModel> m_timetableList;
    Navigator::RouteId m_routeId = 0;
    LoadGeneration m_loads;
    QToolButton* m_close = nullptr;
    QWidget* m_box = nullptr;
    QLabel* m_empty = nullptr;
    QScrollArea* m_list = nullptr;
    QWidget* m_entries = nullptr;
    QVBoxLayout* m_entryColumn = nullptr;
};

// Opens the timetable dialog above the context's page; returns its route id.
Navigator::RouteId showViewTimetable(const QWidget* context);

} // namespace ulvo

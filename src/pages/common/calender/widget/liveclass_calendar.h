#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/common/calender/calendar_widget_redux.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <map>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace ulvo {

class CircularProgress;
class ListStateView;

class MonthCalendarView;

// The calendar of the signed-in user's scheduled classes under a store of its own: the
// timetable buttons ("Upload Time Table" for a teacher, "View Time Table" for everyone), the
// month view with a badge on each day that has classes, and under "Scheduled Event" the classes
// of the selected day. It loads when first shown and whenever its page asks (load()).
class LiveclassCalendar : public StoreScreen<CalendarWidgetAppState> {
    Q_OBJECT
public:
    static inline const QDate kFirstDay{2010, 10, 16};
    static inline const QDate kLastDay{2030, 3, 14};
    static constexpr int kListHeight = 500;
    // From this window width on the buttons take their wide minimum size.
    static constexpr int kWideButtonsFrom = 600;
    static constexpr QSize kWideButton{200, 50};
    static constexpr QSize kNarrowButton{150, 40};

    // The calendar under a new store: the month of today, today selected, no classes.
    static QWidget* getScreen();
    // Into the nearest calendar store above the context.
    static bool dispatch(const QWidget* context, const Action& action);

    // The events by the calendar date of their start (UTC when its text named a zone, else as
    // written), each day's list in the given order.
    static std::map<QDate, std::vector<calendar::Event>>
    _groupEvents(const std::vector<calendar::Event>& events);
    // A day's badge: a filled 16 by 16 circle with the number of its events.
    static QWidget* _buildEventsMarker(const std::vector<calendar::Event>& events);

    // Loads the classes again.
    void load();

    MonthCalendarView* calendarView() const { return m_view; }
    QPushButton* uploadButton() const { return m_upload; } // null for a student
    QPushButton* viewButton() const { return m_viewTimetable; }
    QLabel* emptyText() const { return m_empty; }
    QScrollArea* eventList() const { return m_list; }
    bool showsNoClasses() const;
    ListStateView* loadState() const { return m_loadState; }
    // Turns while the month's classes load.
    CircularProgress* monthLoading() const { return m_monthLoading; }
    // The cards under "Scheduled Event", in order; each has the labels title, classType and
    // classLevel (object names).
    QList<QWidget*> eventCards() const;

protected:
    void attach(const std::shared_ptr<Store<CalendarWidgetAppState>>& store) override;

private:
    LiveclassCalendar();
    void buildButtons(bool teacher);
    void sizeButtons();
    void renderList(const std::vector<calendar::Event>& events);
    void onDayTapped(const QDate& day, const QDate& focusedDay);
    void onDayLongPressed(const QDate& day);
    void onPageChanged(const QDate& focusedDay);

    std::weak_ptr<Store<CalendarWidgetAppState>> m_store;
    QVBoxLayout* m_column;
    QWidget* m_buttons;
    QPushButton* m_upload = nullptr;
    QPushButton* m_viewTimetable = nullptr;
    MonthCalendarView* m_view;
    QLabel* m_empty;
    QScrollArea* m_list;
    QStackedLayout* m_stack = nullptr;
    ListStateView* m_loadState = nullptr;
    CircularProgress* m_monthLoading = nullptr;
    QWidget* m_cards;
    QVBoxLayout* m_cardColumn;
    LoadGeneration m_loads;
};

} // namespace ulvo

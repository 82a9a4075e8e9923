/*
 * Shows the scheduled classes in a month view and lists those of the selected day, with the
 * classes and days held in a store of its own. attach() receives the store, builds the buttons,
 * connects the view and the list to it and starts the first load. Taps and page turns go into the
 * store as actions, and the store's connections then update the view, the badges and the list. The
 * store is held weakly, so each handler first locks it and does nothing once it is gone. m_loads
 * issues the load tickets and also feeds the loading displays.
 */
#include "pages/common/calender/widget/liveclass_calendar.h"

#include "navigation/navigator.h"
#include "pages/common/calender/ui/calendar_thunks.h"
#include "utils/userDetail/ui/getUserDetail.h"
#include "widget/calendar/month_calendar_view.h"
#include "widget/card/list_state_view.h"
#include "widget/popups/timetableUpload/timetable_upload.h"
#include "widget/popups/viewTimetable/view_timetable.h"
#include "widget/style/circular_progress.h"
#include "widget/style/panel_parts.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <tuple>

namespace ulvo {

namespace {

const QColor kGrey{0x75, 0x75, 0x75};

QWidget* eventCard(const calendar::Event& event, QWidget* parent)
{
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("calendarEventCard"));
    style::makeCard(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(4);
    // Each row holds the label's object name, text, font size and colour; the text is a reference
    // into `event`, valid while this function runs.
    const std::tuple<const char*, const QString&, int, QColor> lines[] = {
        {"title", event.title, 16, style::kDarkGrey},
        {"classType", event.classType, 12, kGrey},
        {"classLevel", event.classLevel, 12, kGrey},
    };
    for (const auto& [name, text, size, colour] : lines) {
        QLabel* label = panelText(card, size, colour, text);
        label->setObjectName(QString::fromLatin1(name));
        column->addWidget(label);
    }
    return card;
}

QPushButton* timetableButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    // Keeps the row from stretching the button past its size hint or the minimum set by
    // sizeButtons(), whichever is larger.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: "
                                         "none; border-radius: 6px; padding: 8px 16px; "
                                         "font-size: 14px; }")
                              .arg(style::cssColor(style::kAccentBlue)));
    return button;
}

} // namespace

QWidget* LiveclassCalendar::getScreen()
{
    // The caller gets the store's wrapper, not the calendar; the private constructor makes this
    // the way to obtain one from outside.
    return getBaseScreen<CalendarWidgetAppState>(calendarWidgetReducer, CalendarWidgetAppState{},
                                                 new LiveclassCalendar);
}

bool LiveclassCalendar::dispatch(const QWidget* context, const Action& action)
{
    return baseDispatch<CalendarWidgetAppState>(context, action);
}

std::map<QDate, std::vector<calendar::Event>>
LiveclassCalendar::_groupEvents(const std::vector<calendar::Event>& events)
{
    // A day enters the map with its first event, so no list in it is empty. A class starting at
    // 23:30 UTC on 6 May stays on the 6th, even where local clocks already show the 7th.
    std::map<QDate, std::vector<calendar::Event>> byDay;
    // A UTC start counts by its UTC date, a local one by the date as written.
    for (const calendar::Event& event : events)
        byDay[event.start.date()].push_back(event);
    return byDay;
}

QWidget* LiveclassCalendar::_buildEventsMarker(const std::vector<calendar::Event>& events)
{
    // Has no parent yet; whoever asked for the badge must take ownership.
    auto* badge = new QLabel(QString::number(events.size()));
    badge->setObjectName(QStringLiteral("eventsMarker"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(16, 16);
    badge->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; "
                                        "font-size: 12px;")
                             .arg(style::cssColor(style::kAccentBlue)));
    return badge;
}

// Builds the parts that need no store; the buttons wait for attach(). m_cardColumn is constructed
// on m_cards, so m_cards must stay declared before it in the class.
LiveclassCalendar::LiveclassCalendar()
    : m_column(new QVBoxLayout(this))
    , m_buttons(new QWidget(this))
    , m_view(new MonthCalendarView(kFirstDay, kLastDay, QDate::currentDate(), this))
    , m_empty(panelText(this, 14, style::kDarkGrey, QStringLiteral("No classes scheduled !!")))
    , m_list(new QScrollArea(this))
    , m_cards(new QWidget)
    , m_cardColumn(new QVBoxLayout(m_cards))
{
    setObjectName(QStringLiteral("LiveclassCalendar"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(16);
    m_column->addWidget(m_buttons);
    m_column->addWidget(m_view);

    QLabel* heading = panelText(this, 18, style::kDarkGrey, QStringLiteral("Scheduled Event"));
    heading->setAlignment(Qt::AlignCenter);
    m_column->addWidget(heading);

    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("scheduledEventBox"));
    box->setFixedHeight(kListHeight);
    m_empty->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_cardColumn->setContentsMargins(0, 0, 0, 0);
    m_cardColumn->setSpacing(8);
    // The stretch keeps the cards at the top and stays the column's last item, which renderList()
    // relies on.
    m_cardColumn->addStretch(1);
    m_list->setObjectName(QStringLiteral("scheduledEventList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWidgetResizable(true);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setWidget(m_cards);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(0, 0, 0, 0);
    m_loadState = new ListStateView(box);
    boxColumn->addWidget(m_loadState);
    auto* lists = new QWidget;
    m_empty->setParent(lists);
    m_list->setParent(lists);
    m_stack = new QStackedLayout(lists);
    m_stack->addWidget(m_empty);
    m_stack->addWidget(m_list);
    m_stack->setCurrentWidget(m_empty);
    m_loadState->setContent(lists);
    m_loadState->follow(m_loads);
    m_column->addWidget(box);
    m_column->addStretch(1);

    connect(m_view, &MonthCalendarView::dayTapped, this, &LiveclassCalendar::onDayTapped);
    connect(m_view, &MonthCalendarView::dayLongPressed, this, &LiveclassCalendar::onDayLongPressed);
    connect(m_view, &MonthCalendarView::pageChanged, this, &LiveclassCalendar::onPageChanged);
}

// Expects one call per calendar: buildButtons() sets a layout on m_buttons, which can hold only
// one. The load comes last, so the connections are in place before it starts.
void LiveclassCalendar::attach(const std::shared_ptr<Store<CalendarWidgetAppState>>& store)
{
    m_store = store;
    buildButtons(isTeacherLogin(this));

    // The builder stays in the view, so it captures a weak pointer and does not keep the store
    // alive.
    std::weak_ptr<Store<CalendarWidgetAppState>> weak = store;
    m_view->setMarkerBuilder([weak](const QDate& day) -> QWidget* {
        auto s = weak.lock();
        if (!s)
            return nullptr;
        const auto& byDay = s->state().datewiseData;
        const auto found = byDay.find(day);
        if (found == byDay.end() || found->second.empty())
            return nullptr;
        return _buildEventsMarker(found->second);
    });
    connectStore(
        store, this,
        [](const CalendarWidgetAppState& s) { return std::pair(s.focusedDay, s.selectedDay); },
        [this](const std::pair<QDate, QDate>& days) {
            m_view->setFocusedDay(days.first);
            m_view->setSelectedDay(days.second);
        });
    // The marker builder reads the map only when called, so a new map has to trigger a refresh.
    connectStore(
        store, this, [](const CalendarWidgetAppState& s) -> const auto& { return s.datewiseData; },
        [this](const std::map<QDate, std::vector<calendar::Event>>&) { m_view->refreshMarkers(); });
    connectStore(
        store, this, [](const CalendarWidgetAppState& s) -> const auto& {
            return s.calendarScreenAllEventsForADay;
        },
        [this](const std::vector<calendar::Event>& events) { renderList(events); });
    load();
}

void LiveclassCalendar::load()
{
    // Each call takes a new ticket, so an older load still under way no longer lands. Before
    // attach() m_store is empty and nothing happens.
    if (auto store = m_store.lock())
        store->dispatch(getAllCalendarDataDateWise(this, m_loads.reload(this)));
}

void LiveclassCalendar::buildButtons(bool teacher)
{
    auto* row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    if (teacher) {
        m_upload = timetableButton(QStringLiteral("Upload Time Table"), m_buttons);
        m_upload->setObjectName(QStringLiteral("uploadTimeTable"));
        row->addWidget(m_upload);
        connect(m_upload, &QPushButton::clicked, this, [this] {
            if (Navigator* nav = Navigator::of(this))
                nav->showDialog(new TimetableUpload);
        });
    }
    m_viewTimetable = timetableButton(QStringLiteral("View Time Table"), m_buttons);
    m_viewTimetable->setObjectName(QStringLiteral("viewTimeTable"));
    row->addWidget(m_viewTimetable);
    row->addStretch(1);
    // The month's classes are on their way: their day badges come with them.
    m_monthLoading = new CircularProgress(m_buttons, 24);
    m_monthLoading->setObjectName(QStringLiteral("monthLoading"));
    m_monthLoading->setAccessibleName(QStringLiteral("Loading"));
    // Read once by hand, as the signal connected below tells only of later changes.
    m_monthLoading->setVisible(m_loads.awaiting());
    row->addWidget(m_monthLoading, 0, Qt::AlignVCenter);
    // The indicator is the connection's context object, so the lambda is not called after its
    // deletion.
    connect(&m_loads, &LoadGeneration::awaitingChanged, m_monthLoading,
            [this] { m_monthLoading->setVisible(m_loads.awaiting()); });
    connect(m_viewTimetable, &QPushButton::clicked, this, [this] { showViewTimetable(this); });
    new WindowWidthWatcher(this, [this] { sizeButtons(); });
    sizeButtons();
}

void LiveclassCalendar::sizeButtons()
{
    if (window() == this)
        return; // not placed yet
    // A window 599 wide gives 150 by 40, one 600 wide gives 200 by 50.
    const QSize size = window()->width() >= kWideButtonsFrom ? kWideButton : kNarrowButton;
    // m_upload is null unless the user is a teacher.
    for (QPushButton* button : {m_upload, m_viewTimetable})
        if (button)
            button->setMinimumSize(size);
}

void LiveclassCalendar::renderList(const std::vector<calendar::Event>& events)
{
    // Stops at one item, the trailing stretch. takeAt() only detaches an item, so both its card
    // and the item itself are deleted here.
    while (m_cardColumn->count() > 1) {
        QLayoutItem* item = m_cardColumn->takeAt(0);
        delete item->widget();
        delete item;
    }
    // Index i lies before the stretch: three events fill 0 to 2 in the given order and push the
    // stretch to 3.
    for (std::size_t i = 0; i < events.size(); ++i)
        m_cardColumn->insertWidget(static_cast<int>(i), eventCard(events[i], m_cards));
    m_stack->setCurrentWidget(events.empty() ? static_cast<QWidget*>(m_empty) : m_list);
}

// The stack alone cannot tell, since it starts on the empty text before anything has loaded; the
// load state must be Loaded as well.
bool LiveclassCalendar::showsNoClasses() const
{
    return m_loadState->state() == LoadState::Loaded && m_stack->currentWidget() == m_empty;
}

QList<QWidget*> LiveclassCalendar::eventCards() const
{
    QList<QWidget*> out;
    // The stretch has no widget, so the check leaves it out.
    for (int i = 0; i < m_cardColumn->count(); ++i)
        if (QWidget* card = m_cardColumn->itemAt(i)->widget())
            out << card;
    return out;
}

void LiveclassCalendar::onDayTapped(const QDate& day, const QDate& focusedDay)
{
    auto store = m_store.lock();
    // A tap on the day already selected dispatches nothing; otherwise highlight, month and list
    // follow in three dispatches.
    if (!store || day == store->state().selectedDay)
        return;
    store->dispatch(calendarwidget::UpdateSelectedDay{day});
    store->dispatch(calendarwidget::UpdateFocusedDay{focusedDay});
    // The tapped day's own classes, also for a day of a neighbouring month at the grid's edge.
    const auto& byDay = store->state().datewiseData;
    // Looked up after the two dispatches above, in the state they left; the action takes its own
    // copy of the list.
    const auto found = byDay.find(day);
    store->dispatch(calendarwidget::UpdateCalendarScreenDayWise{
        found == byDay.end() ? std::vector<calendar::Event>{} : found->second});
}

void LiveclassCalendar::onDayLongPressed(const QDate& day)
{
    if (auto store = m_store.lock())
        store->dispatch(calendarwidget::UpdateSelectedDay{day});
}

void LiveclassCalendar::onPageChanged(const QDate& focusedDay)
{
    auto store = m_store.lock();
    if (!store)
        return;
    store->dispatch(calendarwidget::UpdateFocusedDay{focusedDay});
    // The default action carries an empty list, so turning the page clears the cards; the selected
    // day is not changed.
    store->dispatch(calendarwidget::UpdateCalendarScreenDayWise{});
}

} // namespace ulvo

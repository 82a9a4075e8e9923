/*
 * Lays out the calendar page and switches it between a wide arrangement, with the upcoming-classes
 * panel beside the calendar, and a narrow one without it. The constructor builds the scrolled body
 * with the calendar alone; a width watcher then calls arrange(), which rebuilds the row only when
 * the wide state changes. The calendar widget is kept across switches, while the panel is created
 * and destroyed with the wide state.
 */
#include "pages/common/calender/calendar_screen.h"

#include "pages/common/calender/widget/liveclass_calendar.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "utils/ui/extensions.h"
#include "widget/style/flex_row.h"
#include "widget/style/window_width.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

CalendarScreen::CalendarScreen(QWidget* parent)
    : QWidget(parent)
    , m_row(new QWidget)
    , m_calendar(LiveclassCalendar::getScreen())
{
    setObjectName(QStringLiteral("CalendarScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("CalendarBody"));
    body->setStyleSheet(QStringLiteral("#CalendarBody { background: white; }"));
    m_body = new QVBoxLayout(body);
    m_body->setSpacing(0);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_row->setParent(body);
    m_calendar->setParent(m_row);
    auto* row = new FlexRow(m_row);
    row->addWidget(m_calendar, kCalendarFlex);
    m_body->addWidget(m_row);
    m_body->addStretch(1);
    scroll->setWidget(body);

    // The window's width is known once the page stands in it.
    new WindowWidthWatcher(this, [this] { arrange(); });
}

LiveclassCalendar* CalendarScreen::calendar() const
{
    // m_calendar is the wrapper that getScreen() returned, so the calendar itself is looked up
    // among its descendants.
    return m_calendar->findChild<LiveclassCalendar*>();
}

void CalendarScreen::arrange()
{
    if (window() == this)
        return; // not placed yet
    const bool wide = isWebOrLandScape(this);
    // Width changes on the same side of the limit end here, so resizing from 900 to 800 reloads
    // nothing.
    if (m_arranged && wide == m_wide)
        return;
    const bool switched = m_arranged;
    m_arranged = true;
    m_wide = wide;

    // A widget holds one layout at a time, so the old one must go before the new row is set.
    delete m_row->layout(); // the calendar stays: it belongs to the row
    // Deleting clears the QPointer, so panel() is null after a switch to narrow.
    delete m_panel;
    auto* row = new FlexRow(m_row);
    if (wide) {
        m_panel = new UpcomingClassesScreen;
        row->addWidget(m_panel, kPanelFlex);
        row->addGap(kGap);
    }
    row->addWidget(m_calendar, kCalendarFlex);
    const int padding = wide ? kWidePadding : kNarrowPadding;
    m_body->setContentsMargins(padding, padding, padding, padding);
    if (m_panel)
        m_panel->show(); // shown now, so it loads now
    // The first arrangement comes with the first show, which loads the calendar itself.
    if (switched)
        if (LiveclassCalendar* c = calendar())
            c->load();
}

} // namespace ulvo

/*
 * Shows one month as whole weeks, Sunday first, and turns taps, long presses, keys and sideways
 * swipes into signals. A cell reports to its view, which emits the day; a tap changes neither the
 * selection nor the month by itself, so the owner answers through setSelectedDay and
 * setFocusedDay. A change of month goes through rebuild, which discards the cells and makes new
 * ones from the stored selection and marker builder. Pointers to cells must therefore not be kept
 * across a change of month.
 */
#include "widget/calendar/month_calendar_view.h"

#include "platform/platform.h"
#include "widget/style/ulvo_style.h"

#include <QAccessibleWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace ulvo {

namespace {

// The swipe travel (in wheel units, 120 a notch) that turns the month.
constexpr int kSwipeStep = 120;

// The fourth value is the alpha: 0x59 of 0xFF lets about two thirds of the background through, so
// today looks lighter than the selected day.
const QColor kTodayFill{0x3C, 0x8D, 0xBC, 0x59};
const QColor kOutsideText{0x9E, 0x9E, 0x9E};
const QColor kDisabledText{0xD6, 0xD6, 0xD6};

// Titles, weekday names and spoken dates stay in English whatever the system's language is.
const QLocale& usLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Sunday first: 0 for a Sunday, 6 for a Saturday.
int columnOf(const QDate& day)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder changes only Sunday, to 0.
    return day.dayOfWeek() % 7;
}

QDate monthStart(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

// A day as assistive technology knows it: a button that taps the day.
class DayCellAccessible : public QAccessibleWidget {
public:
    explicit DayCellAccessible(MonthDayCell* cell)
        : QAccessibleWidget(cell, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selected = static_cast<const MonthDayCell*>(object())->isSelected();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // Goes through press(), so the range check there holds for assistive technology too.
        if (action == pressAction())
            static_cast<MonthDayCell*>(object())->press();
    }
};

// Qt offers the factory other classes as well; null leaves those to the other factories.
QAccessibleInterface* dayCellAccessible(const QString& key, QObject* object)
{
    if (key != QLatin1String(MonthDayCell::staticMetaObject.className()))
        return nullptr;
    auto* cell = qobject_cast<MonthDayCell*>(object);
    return cell ? new DayCellAccessible(cell) : nullptr;
}

} // namespace

MonthDayCell::MonthDayCell(MonthCalendarView* view, const QDate& day, bool outside, bool inRange)
    : QWidget(view)
    , m_view(view)
    , m_day(day)
    , m_outside(outside)
    , m_inRange(inRange)
{
    setObjectName(QStringLiteral("monthDayCell"));
    setFixedHeight(MonthCalendarView::kRowHeight);
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A local static is initialised once, so the factory is installed with the first cell and not
    // again for each later one.
    static const bool readable = [] {
        QAccessible::installFactory(dayCellAccessible);
        return true;
    }();
    Q_UNUSED(readable);
    setEnabled(inRange);
    setAccessibleName(usLocale().toString(day, QStringLiteral("dddd, d MMMM yyyy")));
    // Days out of range keep the default policy of no focus, which rebuild relies on to leave them
    // out of the tab chain.
    if (inRange) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
}

// The common end of a click, a key press and an accessible action.
void MonthDayCell::press()
{
    if (m_inRange)
        m_view->cellTapped(m_day); // last: the owner may turn the view
}

void MonthDayCell::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // A key held down taps once. Its repeats are accepted all the same, so they do not travel
        // on to the parent.
        if (!event->isAutoRepeat())
            press();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MonthDayCell::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

// The cell owns its marker: the former one is deleted at once, and null leaves the day without
// one. Mouse events pass through the marker, so a press on it still reaches the cell.
void MonthDayCell::setMarker(QWidget* marker)
{
    delete m_marker;
    m_marker = marker;
    if (marker) {
        marker->setParent(this);
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeMarker();
        // A child added to a parent that is already visible stays hidden until it is shown.
        marker->show();
    }
}

void MonthDayCell::placeMarker()
{
    if (!m_marker)
        return;
    // Centred, with its lower edge 6 above the cell's: in a cell 50 wide, a marker 8 wide starts
    // at x = 21.
    const QSize size = m_marker->sizeHint().expandedTo(m_marker->minimumSize());
    m_marker->setGeometry((width() - size.width()) / 2, height() - size.height() - 6, size.width(),
                          size.height());
}

void MonthDayCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeMarker();
}

void MonthDayCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The tightest limit wins: a cell 50 wide and 60 high gives min(46, 36, 40) = 36, so the
    // circle starts at x = 7. The 24 taken from the height leaves room for the marker below.
    const int diameter = std::min({width() - 4, height() - 24, 40});
    const QRectF circle((width() - diameter) / 2.0, 6, diameter, diameter);
    QColor text = m_outside ? kOutsideText : style::kDarkGrey;
    // The order sets the precedence: out of range beats selected, and selected beats today. A
    // selected day that is out of range therefore gets no fill.
    if (!m_inRange) {
        text = kDisabledText;
    } else if (m_selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(style::kAccentBlue);
        p.drawEllipse(circle);
        text = Qt::white;
    } else if (m_day == QDate::currentDate()) {
        p.setPen(Qt::NoPen);
        p.setBrush(kTodayFill);
        p.drawEllipse(circle);
    }
    if (hasFocus()) {
        // The keyboard's place: a ring around the day.
        p.setPen(QPen(style::kFocusBlue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle.adjusted(-1, -1, 1, 1));
    }
    QFont font = p.font();
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(text);
    p.drawText(circle, Qt::AlignCenter, QString::number(m_day.day()));
}

void MonthDayCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_inRange) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_held = false;
    // The handle is kept so that cancelPress can call the long press off when the button is
    // released or the pointer leaves the day.
    m_hold = platform<TimerSource>().singleShot(MonthCalendarView::kLongPress, this, [this] {
        if (!m_pressed)
            return;
        // Set before the view is told, so that the release which follows does not count as a tap
        // as well.
        m_held = true;
        m_view->cellHeld(m_day);
    });
    event->accept();
}

void MonthDayCell::mouseMoveEvent(QMouseEvent* event)
{
    // Leaving the day while pressed gives up both the tap and the long press.
    if (m_pressed && !rect().contains(event->position().toPoint()))
        cancelPress();
    QWidget::mouseMoveEvent(event);
}

void MonthDayCell::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before cancelPress, which clears m_pressed. The tap itself comes after it, when
    // no press or timer is pending any more.
    const bool tap = m_pressed && !m_held && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
    cancelPress();
    event->accept();
    if (tap)
        press();
}

void MonthDayCell::cancelPress()
{
    m_pressed = false;
    if (m_hold)
        m_hold->cancel();
    m_hold.reset();
}

// firstDay must not be after lastDay: clamp passes both to std::clamp, which requires that order.
// They are set before the body runs, as the first clamp needs them.
MonthCalendarView::MonthCalendarView(const QDate& firstDay, const QDate& lastDay,
                                     const QDate& focusedDay, QWidget* parent)
    : QWidget(parent)
    , m_firstDay(firstDay)
    , m_lastDay(lastDay)
    , m_title(new QLabel(this))
    , m_previous(new QToolButton(this))
    , m_next(new QToolButton(this))
    , m_grid(new QGridLayout)
{
    setObjectName(QStringLiteral("MonthCalendarView"));
    m_focused = clamp(focusedDay);
    m_month = monthStart(m_focused);

    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(17);
    m_title->setFont(titleFont);
    m_previous->setObjectName(QStringLiteral("previousMonth"));
    m_next->setObjectName(QStringLiteral("nextMonth"));
    m_previous->setArrowType(Qt::LeftArrow);
    m_next->setArrowType(Qt::RightArrow);
    m_previous->setAutoRaise(true);
    m_next->setAutoRaise(true);
    m_previous->setToolTip(QStringLiteral("Previous month"));
    m_next->setToolTip(QStringLiteral("Next month"));
    // An arrow alone says nothing to assistive technology.
    m_previous->setAccessibleName(QStringLiteral("Previous month"));
    m_next->setAccessibleName(QStringLiteral("Next month"));
    connect(m_previous, &QToolButton::clicked, this, [this] { turnPage(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { turnPage(1); });

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 8, 0, 8);
    header->addWidget(m_previous);
    header->addWidget(m_title, 1);
    header->addWidget(m_next);

    // The names have a grid of their own. Zero spacing and equal stretch in both grids keep each
    // name above its column of days.
    auto* weekdays = new QGridLayout;
    weekdays->setContentsMargins(0, 0, 0, 8);
    weekdays->setSpacing(0);
    for (int column = 0; column < 7; ++column) {
        // Sunday is day 7 in the locale's numbering.
        const int dayOfWeek = column == 0 ? 7 : column;
        auto* name = new QLabel(usLocale().dayName(dayOfWeek, QLocale::ShortFormat), this);
        name->setAlignment(Qt::AlignCenter);
        name->setStyleSheet(
            QStringLiteral("color: %1; font-size: 13px;").arg(style::cssColor(kOutsideText)));
        weekdays->addWidget(name, 0, column);
        weekdays->setColumnStretch(column, 1);
        m_weekdays << name;
    }

    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
    for (int column = 0; column < 7; ++column)
        m_grid->setColumnStretch(column, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(header);
    column->addLayout(weekdays);
    column->addLayout(m_grid);
    rebuild();
}

// An invalid day becomes the first day, so the focus is a real date as long as the range is.
QDate MonthCalendarView::clamp(const QDate& day) const
{
    if (!day.isValid())
        return m_firstDay;
    return std::clamp(day, m_firstDay, m_lastDay);
}

bool MonthCalendarView::canShow(const QDate& start) const
{
    // True when the month beginning at start overlaps the range. With a range from 15 March, 1
    // March passes as 1 April is after the 15th; 1 February fails as 1 March is not.
    return start <= m_lastDay && start.addMonths(1) > m_firstDay;
}

// Emits no pageChanged, unlike turnPage. Within the shown month the cells are kept, so only a move
// to another month costs a rebuild.
void MonthCalendarView::setFocusedDay(const QDate& day)
{
    const QDate next = clamp(day);
    m_focused = next;
    if (monthStart(next) == m_month)
        return;
    m_month = monthStart(next);
    rebuild();
}

void MonthCalendarView::setSelectedDay(const QDate& day)
{
    // Kept even when the day is not on the page: rebuild marks it once its month is shown. An
    // invalid date matches no cell and so clears the selection.
    m_selected = day;
    for (MonthDayCell* c : m_cells)
        c->setSelected(c->day() == day);
}

void MonthCalendarView::setMarkerBuilder(MarkerBuilder builder)
{
    m_markers = std::move(builder);
    refreshMarkers();
}

void MonthCalendarView::refreshMarkers()
{
    // The builder runs once for each cell shown, and the cell takes over the widget it returns.
    // Without a builder the markers are removed.
    for (MonthDayCell* c : m_cells)
        c->setMarker(m_markers ? m_markers(c->day()) : nullptr);
}

bool MonthCalendarView::turnPage(int months)
{
    const QDate start = m_month.addMonths(months);
    if (months == 0 || !canShow(start))
        return false;
    m_month = start;
    // The focus goes to the month's first day within the range: turning back to March in a range
    // from 15 March focuses the 15th.
    m_focused = clamp(start);
    rebuild();
    // Emitted after the rebuild, so a listener finds the new month's cells in place.
    emit pageChanged(m_focused);
    return true;
}

MonthDayCell* MonthCalendarView::cell(const QDate& day) const
{
    for (MonthDayCell* c : m_cells)
        if (c->day() == day)
            return c;
    // The day is not on the page, which also shows the neighbouring months' days that fill its
    // first and last weeks.
    return nullptr;
}

QStringList MonthCalendarView::weekdayNames() const
{
    QStringList out;
    for (const QLabel* name : m_weekdays)
        out << name->text();
    return out;
}

void MonthCalendarView::rebuild()
{
    // The old cells go later: one of them may be handling the tap that turned the view.
    for (MonthDayCell* c : m_cells) {
        m_grid->removeWidget(c);
        c->hide();
        c->deleteLater();
    }
    m_cells.clear();

    m_title->setText(usLocale().toString(m_month, QStringLiteral("MMMM yyyy")));
    m_previous->setEnabled(canShow(m_month.addMonths(-1)));
    m_next->setEnabled(canShow(m_month.addMonths(1)));

    // Widens the month to whole weeks. A 31-day month that starts on a Friday goes back 5 days;
    // its last day is a Sunday, so it goes on 6 days: 5 + 31 + 6 = 42 cells in 6 rows. The number
    // of rows differs from month to month.
    const QDate last = m_month.addMonths(1).addDays(-1);
    const QDate from = m_month.addDays(-columnOf(m_month));
    const QDate to = last.addDays(6 - columnOf(last));
    int index = 0;
    for (QDate day = from; day <= to; day = day.addDays(1), ++index) {
        const bool outside = day < m_month || day > last;
        const bool inRange = day >= m_firstDay && day <= m_lastDay;
        auto* c = new MonthDayCell(this, day, outside, inRange);
        c->setSelected(day == m_selected);
        if (m_markers)
            c->setMarker(m_markers(day));
        m_grid->addWidget(c, index / 7, index % 7);
        m_cells << c;
    }
    // New days join the focus chain at the window's end: they go after the chevrons.
    QWidget* previous = m_next;
    for (MonthDayCell* c : m_cells) {
        // Days that take no focus are left out, so the chain links each day in range to the next
        // one.
        if (c->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget::setTabOrder(previous, c);
        previous = c;
    }
}

// Reports the tapped day with a focus day that stays in the shown month: tapping 2 April on the
// March page gives 31 March. An owner that passes the second day to setFocusedDay keeps the page;
// passing the tapped day turns it.
void MonthCalendarView::cellTapped(const QDate& day)
{
    QDate focused = day;
    const QDate last = m_month.addMonths(1).addDays(-1);
    if (day < m_month)
        focused = m_month;
    else if (day > last)
        focused = last;
    emit dayTapped(day, clamp(focused));
}

void MonthCalendarView::cellHeld(const QDate& day)
{
    emit dayLongPressed(day);
}

void MonthCalendarView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (std::abs(delta.x()) <= std::abs(delta.y())) {
        event->ignore(); // a vertical wheel scrolls the page around the view
        return;
    }
    event->accept();
    // A new gesture drops the travel left from the last one and allows a turn again.
    if (event->phase() == Qt::ScrollBegin) {
        m_swipe = 0;
        m_swipeTurned = false;
    }
    if (m_swipeTurned)
        return; // one turn per trackpad gesture, its momentum included
    // Small steps add up: -50, -40 and -40 make -130, which passes 120 and brings the next month.
    m_swipe += delta.x();
    if (std::abs(m_swipe) < kSwipeStep)
        return;
    // Travel to the left brings the next month in from the right.
    turnPage(m_swipe < 0 ? 1 : -1);
    m_swipe = 0;
    // A plain mouse wheel reports no phase, so each further notch may turn again. A gesture with
    // phases stays locked until its next begin, even when turnPage refused at the end of the
    // range.
    m_swipeTurned = event->phase() != Qt::NoScrollPhase;
}

} // namespace ulvo

/*
 * Draws attendance per subject as a donut with the average in its middle and as a list of coloured
 * bars. Both views are built once, in the constructor, from the same fixed rows in m_rows, so
 * their order and colours agree. After that only their arrangement changes: arrangeBody puts them
 * side by side or one above the other by the width of the window, and runs once at construction
 * and again from the width watcher.
 */
#include "pages/student/dashboard/attendance/attendance_widget.h"

#include "widget/chart/chart_marks.h"
#include "widget/chart/donut_view.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/flex_row.h"
#include "widget/style/shared_icon.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace {

// The order here is the order of the donut's sections and of the bars, as both builders walk the
// rows from first to last.
std::vector<AttendanceRow> subjectRows()
{
    return {
        {1, QStringLiteral("Physics"), 70.0, QColor(0xE3, 0x8D, 0x8D)},
        {2, QStringLiteral("Chemistry"), 80.0, QColor(0x95, 0xAB, 0xE0)},
        {3, QStringLiteral("Mathematics"), 90.0, QColor(0xEF, 0xDB, 0x6F)},
    };
}

QLabel* attendanceLabel(const QString& text, int pixelSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text keeps a name that contains markup from being drawn as rich text.
    label->setTextFormat(Qt::PlainText);
    // Changes a copy of the label's own font, so the family and weight stay and only the size
    // differs.
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

QString AttendanceWidget::percentText(double percentage)
{
    // Keeps one decimal, also for whole numbers: 70.0 gives "70.0%" and 66.666 gives "66.7%".
    return QString::number(percentage, 'f', 1) + QLatin1Char('%');
}

AttendanceWidget::AttendanceWidget(QWidget* parent)
    : QFrame(parent)
    , m_rows(subjectRows())
{
    setObjectName(QStringLiteral("AttendanceWidget"));
    style::makeContentPanel(this);

    auto* column = new QVBoxLayout(this);
    const int m = style::kPanelMargin;
    column->setContentsMargins(m, m, m, m);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(new ULVOHeading(QStringLiteral("Attendance"), this), 1);
    m_more = new QToolButton(this);
    m_more->setObjectName(QStringLiteral("moreOptions"));
    m_more->setIcon(style::sharedIcon(QStringLiteral(":/icons/more_vert.svg")));
    m_more->setIconSize(QSize(24, 24));
    m_more->setAutoRaise(true);
    m_more->setToolTip(QStringLiteral("More options"));
    m_more->setAccessibleName(QStringLiteral("More options")); // an icon alone says nothing
    header->addWidget(m_more); // does nothing yet: there are no options
    column->addLayout(header);
    column->addSpacing(17);

    // The builders read m_rows, which the initialiser list has already filled. They parent their
    // widgets to the panel; the lines below move both into m_body, whose layout will manage them.
    m_pie = _buildPieChart();
    m_bars = _buildProgressBars();
    m_body = new QWidget(this);
    m_pie->setParent(m_body);
    m_bars->setParent(m_body);
    column->addWidget(m_body);

    // Needs m_body, m_pie and m_bars to exist. A panel without a parent is its own window at this
    // point, so this first choice may change once it sits in a real one; the watcher's callback
    // makes the choice again.
    arrangeBody();
    new WindowWidthWatcher(this, [this] { arrangeBody(); });
}

double AttendanceWidget::_calculateAveragePercentage() const
{
    // Without rows the division below would be 0 by 0; returning 0 makes the centre read "0.0%".
    if (m_rows.empty())
        return 0;
    double sum = 0;
    for (const AttendanceRow& row : m_rows)
        sum += row.percentage;
    // A plain mean in which each subject weighs the same: 70, 80 and 90 add up to 240, and 240 / 3
    // gives 80.
    return sum / static_cast<double>(m_rows.size());
}

std::vector<DonutSection> AttendanceWidget::_buildPieChartSections() const
{
    std::vector<DonutSection> sections;
    for (const AttendanceRow& row : m_rows)
        sections.push_back({row.percentage, row.color, percentText(row.percentage)});
    return sections;
}

DonutView* AttendanceWidget::_buildPieChart()
{
    auto* pie = new DonutView({.ringWidth = 40,
                               .holeRadius = 50,
                               .titleColour = QColor(0xFF, 0xC1, 0x07),
                               .titlePixelSize = 12,
                               .titleBold = true,
                               .animationMs = 150},
                              this);
    pie->setFixedHeight(195);
    pie->setSections(_buildPieChartSections());
    pie->setCentreLines({{percentText(_calculateAveragePercentage()), 13, style::kInk},
                         {QStringLiteral("Average"), 14, style::kInk}});
    return pie;
}

QWidget* AttendanceWidget::_buildProgressBars()
{
    auto* bars = new QWidget(this);
    bars->setObjectName(QStringLiteral("progressBars"));
    auto* list = new QVBoxLayout(bars);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    for (const AttendanceRow& row : m_rows) {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 8, 0, 8);
        line->setSpacing(0);
        line->addWidget(new ColourDot(row.color, 13, bars));
        line->addSpacing(8);
        line->addWidget(attendanceLabel(row.name, 13, bars));
        line->addSpacing(10);
        auto* track = new RoundedBar(QColor(0xE0, 0xE0, 0xE0), 6, bars);
        track->setObjectName(QStringLiteral("track"));
        track->setFixedSize(kTrackWidth, 8);
        // As many pixels as the percentage, whatever the track's width.
        auto* bar = new RoundedBar(row.color, 6, track);
        bar->setObjectName(QStringLiteral("bar"));
        // The bar is a child of the track and in no layout, so it is placed by hand and painted
        // over the track from its left edge. The cast drops any fraction: 70.0 gives 70 pixels.
        bar->setGeometry(0, 0, static_cast<int>(row.percentage / 100 * 100), 8);
        line->addWidget(track);
        line->addSpacing(10);
        auto* value = attendanceLabel(percentText(row.percentage), 14, bars);
        value->setObjectName(QStringLiteral("percentage"));
        line->addWidget(value);
        // Takes up the spare width, so the dot, name, track and value stay together at the left.
        line->addStretch(1);
        list->addLayout(line);
    }
    return bars;
}

void AttendanceWidget::arrangeBody()
{
    // The window decides here, and exactly 600 counts as wide.
    const bool sideBySide = window()->width() >= kSideBySideWidth;
    // The layout test lets the first call through, when there is nothing to compare with. Later
    // calls act only on a switch: going from 700 to 650 pixels returns here, while 650 to 599
    // rebuilds.
    if (m_body->layout() && sideBySide == m_sideBySide)
        return;
    m_sideBySide = sideBySide;
    // The old layout has to go before a new one is made on m_body, because a widget holds one
    // layout at a time and Qt refuses a second.
    delete m_body->layout(); // the donut and the bars stay: they belong to the body
    if (sideBySide) {
        auto* row = new FlexRow(m_body);
        row->addWidget(m_pie, 2);
        row->addGap(36);
        row->addWidget(m_bars, 3);
    } else {
        auto* stack = new QVBoxLayout(m_body);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(16);
        stack->addWidget(m_pie);
        stack->addWidget(m_bars);
    }
}

} // namespace ulvo

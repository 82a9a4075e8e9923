#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include <vector>

class QLabel;
class QToolButton;

namespace ulvo {

class DonutView;
struct DonutSection;

// One subject's attendance.
struct AttendanceRow {
    int id = 0;
    QString name;
    double percentage = 0;
    QColor color;
};

// The student's attendance: a donut of the subjects with their mean in the hole, and one bar
// per subject. The figures are fixed; the panel makes no request. The donut and the bars stand
// side by side in a window at least 600 wide (600 itself included), else one above the other.
class AttendanceWidget : public QFrame {
    Q_OBJECT
public:
    static constexpr int kSideBySideWidth = 600;
    static constexpr int kTrackWidth = 120;

    explicit AttendanceWidget(QWidget* parent = nullptr);

    const std::vector<AttendanceRow>& rows() const { return m_rows; }
    double averagePercentage() const { return _calculateAveragePercentage(); }
    bool isSideBySide() const { return m_sideBySide; }
    DonutView* pieChart() const { return m_pie; }
    QWidget* progressBars() const { return m_bars; }
    QToolButton* moreOptionsButton() const { return m_more; }

    // A percentage as the panel writes it: one decimal and "%".
    static QString percentText(double percentage);

private:
    double _calculateAveragePercentage() const;
    DonutView* _buildPieChart();
    std::vector<DonutSection> _buildPieChartSections() const;
    QWidget* _buildProgressBars();
    void arrangeBody();

    const std::vector<AttendanceRow> m_rows;
    QWidget* m_body = nullptr;
    DonutView* m_pie = nullptr;
    QWidget* m_bars = nullptr;
    QToolButton* m_more = nullptr;
    bool m_sideBySide = false;
};

} // namespace ulvo

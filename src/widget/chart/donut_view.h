#pragma once

#include "platform/ui/donut_look.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QPieSeries;
class QVBoxLayout;

namespace ulvo {

class DonutRing;

// A line of text centred over the hole, top to bottom.
struct DonutCentreLine {
    QString text;
    int pixelSize = 13;
    QColor colour = Qt::black;
};

// A donut chart (a pie with a hole) of fixed ring sizes, centred in the view, with lines of
// text over the hole. No legend, no border, no space between sections; no sections, no ring.
class DonutView : public QWidget {
    Q_OBJECT
public:
    explicit DonutView(DonutLook look = {}, QWidget* parent = nullptr);
    ~DonutView() override;

    void setSections(const std::vector<DonutSection>& sections);
    void setCentreLines(const std::vector<DonutCentreLine>& lines);

    const DonutLook& look() const { return m_look; }
    // Null, with no ring drawn, when the charts module cannot be loaded: the view then shows
    // the notice of the missing part in its place.
    QPieSeries* series() const;
    QChartView* chartView() const;
    QChart* chart() const;
    // The labels of the centre lines, in order.
    QList<QLabel*> centreLabels() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCentre();

    DonutLook m_look;
    std::unique_ptr<DonutRing> m_donut;
    QWidget* m_centre;
    QVBoxLayout* m_centreLayout;
    QLabel* m_missing = nullptr;
};

} // namespace ulvo

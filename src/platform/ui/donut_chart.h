#pragma once

#include "platform/ui/donut_look.h"

#include <QFont>
#include <QObject>
#include <QtPlugin>

#include <memory>
#include <vector>

class QChart;
class QChartView;
class QPieSeries;
class QWidget;

namespace ulvo {

// The ring of a donut view, drawn with QtCharts.
class DonutRing {
public:
    virtual ~DonutRing() = default;
    // The chart's view, a child of the donut view.
    virtual QWidget* widget() const = 0;
    virtual QChart* chart() const = 0;
    virtual QChartView* chartView() const = 0;
    virtual QPieSeries* series() const = 0;
    virtual void setSections(const std::vector<DonutSection>& sections, const QFont& titleFont) = 0;
    // Keeps the ring's pixel sizes in the current plot area.
    virtual void fitRing() = 0;
};

// The charts library lives in a module loaded with the first donut, so that the client starts
// without it (and the OpenGL libraries it pulls in) in the process.
class DonutChartPlatform {
public:
    virtual ~DonutChartPlatform() = default;
    virtual std::unique_ptr<DonutRing> create(const DonutLook& look, QWidget* parent) = 0;
};

} // namespace ulvo

#define ULVO_DONUT_CHART_PLATFORM_IID "org.ulvo.DonutChartPlatform/1"
Q_DECLARE_INTERFACE(ulvo::DonutChartPlatform, ULVO_DONUT_CHART_PLATFORM_IID)

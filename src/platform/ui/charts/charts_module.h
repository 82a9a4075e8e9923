#pragma once

#include "platform/ui/donut_chart.h"

#include <QObject>

#include <memory>

namespace ulvo {

// The donut charts on QtCharts, a plugin of its own: only this module links the charts library,
// loaded when the first donut view is made.
class ChartsModule : public QObject, public DonutChartPlatform {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ULVO_DONUT_CHART_PLATFORM_IID)
    Q_INTERFACES(ulvo::DonutChartPlatform)

public:
    std::unique_ptr<DonutRing> create(const DonutLook& look, QWidget* parent) override;
};

} // namespace ulvo

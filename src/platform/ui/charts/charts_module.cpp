/*
 * Draws a donut as a QtCharts pie series with a hole, holding its pixel sizes steady as the view
 * is resized. The constructor strips the chart down to the bare ring, setSections fills it, and
 * fitRing turns pixel sizes into the fractions the series wants, both after new sections and
 * whenever the plot area changes. The widgets belong to the Qt parent and the ring object to the
 * caller, so the two can end at different times.
 */
#include "platform/ui/charts/charts_module.h"

#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QGraphicsLayout>
#include <QPieSeries>
#include <QPieSlice>

#include <algorithm>

namespace ulvo {

namespace {

class QtDonutRing : public DonutRing {
public:
    QtDonutRing(const DonutLook& look, QWidget* parent)
        : m_look(look)
        , m_chart(new QChart)
        , m_view(new QChartView(m_chart, parent))
        , m_series(new QPieSeries(m_chart))
    {
        // Legend, margins and background go so that the plot area, from which fitRing works out
        // its fractions, can fill the view.
        m_chart->legend()->hide();
        m_chart->setBackgroundVisible(false);
        m_chart->setMargins(QMargins(0, 0, 0, 0));
        m_chart->layout()->setContentsMargins(0, 0, 0, 0);
        m_chart->setBackgroundRoundness(0);
        m_chart->setAnimationOptions(QChart::SeriesAnimations);
        m_chart->setAnimationDuration(m_look.animationMs);
        m_chart->setAnimationEasingCurve(QEasingCurve(QEasingCurve::Linear));
        m_chart->addSeries(m_series);

        m_view->setRenderHint(QPainter::Antialiasing);
        m_view->setFrameShape(QFrame::NoFrame);
        m_view->setBackgroundBrush(Qt::NoBrush);
        m_view->setStyleSheet(QStringLiteral("background: transparent"));
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

        // The layout sets the plot area after construction and again on each resize, so the
        // fractions must be worked out anew. The lambda holds this object, which the view may
        // outlive; the connection is kept so that the destructor can cut it.
        m_fit = QObject::connect(m_chart, &QChart::plotAreaChanged, m_view, [this] { fitRing(); });
    }

    // The view (and the chart it owns) goes with the donut view's children, after this.
    ~QtDonutRing() override { QObject::disconnect(m_fit); }

    QWidget* widget() const override { return m_view; }
    QChart* chart() const override { return m_chart; }
    QChartView* chartView() const override { return m_view; }
    QPieSeries* series() const override { return m_series; }

    void setSections(const std::vector<DonutSection>& sections, const QFont& titleFont) override
    {
        m_series->clear();
        for (const DonutSection& section : sections) {
            auto* slice = m_series->append(section.title, section.value);
            slice->setColor(section.colour);
            slice->setPen(Qt::NoPen);
            slice->setExplodeDistanceFactor(0);
            slice->setLabelVisible(!section.title.isEmpty());
            slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
            slice->setLabelColor(m_look.titleColour);
            slice->setLabelFont(titleFont);
        }
        fitRing();
    }

    void fitRing() override
    {
        // The series sizes are fractions of the plot area's smaller side: keep the ring's pixel
        // sizes, shrinking both alike only when the view is too small for them.
        const QRectF area = m_chart->plotArea();
        const qreal side = std::min(area.width(), area.height());
        if (side <= 0)
            return;
        // With a hole of 50 and a ring of 40, outer is 90. On a side of 300 the pie is 180 / 300 =
        // 0.6 and the hole 0.333, a radius of 50 pixels. On a side of 120 the pie stops at 1.0 and
        // the hole is 0.556, so both shrink by a third.
        const qreal outer = m_look.holeRadius + m_look.ringWidth;
        const qreal pie = std::min<qreal>(1.0, 2 * outer / side);
        m_series->setPieSize(pie);
        m_series->setHoleSize(pie * m_look.holeRadius / outer);
    }

private:
    DonutLook m_look;
    QChart* m_chart;
    QChartView* m_view;
    QPieSeries* m_series;
    QMetaObject::Connection m_fit;
};

} // namespace

std::unique_ptr<DonutRing> ChartsModule::create(const DonutLook& look, QWidget* parent)
{
    // The parent owns the view inside, so the ring's pointers must not be used once the parent has
    // been deleted.
    return std::make_unique<QtDonutRing>(look, parent);
}

} // namespace ulvo

#include "widget/chart/donut_view.h"

#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QGraphicsLayout>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

DonutView::DonutView(DonutLook look, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
    , m_chart(new QChart)
    , m_view(new QChartView(m_chart, this))
    , m_series(new QPieSeries(m_chart))
    , m_centre(new QWidget(this))
    , m_centreLayout(new QVBoxLayout(m_centre))
{
    setObjectName(QStringLiteral("DonutView"));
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

    m_centre->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_centreLayout->setContentsMargins(0, 0, 0, 0);
    m_centreLayout->setSpacing(0);

    connect(m_chart, &QChart::plotAreaChanged, this, [this] { fitRing(); });
}

void DonutView::setSections(const std::vector<DonutSection>& sections)
{
    m_series->clear();
    QFont titleFont = font();
    titleFont.setPixelSize(m_look.titlePixelSize);
    titleFont.setBold(m_look.titleBold);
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

void DonutView::setCentreLines(const std::vector<DonutCentreLine>& lines)
{
    while (QLayoutItem* item = m_centreLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_centreLayout->addStretch(1);
    for (const DonutCentreLine& line : lines) {
        auto* label = new QLabel(line.text, m_centre);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setPixelSize(line.pixelSize);
        label->setFont(f);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, line.colour);
        label->setPalette(palette);
        m_centreLayout->addWidget(label);
    }
    m_centreLayout->addStretch(1);
    placeCentre();
}

QList<QLabel*> DonutView::centreLabels() const
{
    QList<QLabel*> labels;
    for (int i = 0; i < m_centreLayout->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(m_centreLayout->itemAt(i)->widget()))
            labels << label;
    return labels;
}

void DonutView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_view->setGeometry(rect());
    fitRing();
    placeCentre();
}

void DonutView::fitRing()
{
    // The series sizes are fractions of the plot area's smaller side: keep the ring's pixel
    // sizes, shrinking both alike only when the view is too small for them.
    const QRectF area = m_chart->plotArea();
    const qreal side = std::min(area.width(), area.height());
    if (side <= 0)
        return;
    const qreal outer = m_look.holeRadius + m_look.ringWidth;
    const qreal pie = std::min<qreal>(1.0, 2 * outer / side);
    m_series->setPieSize(pie);
    m_series->setHoleSize(pie * m_look.holeRadius / outer);
}

void DonutView::placeCentre()
{
    // Over the whole view, its layout centring the lines: a size taken from the lines' hints
    // would be empty while the view is still hidden.
    m_centre->setGeometry(rect());
    m_centre->raise();
}

} // namespace ulvo

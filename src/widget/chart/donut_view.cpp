/*
 * Shows a donut ring with lines of text over its hole. The ring comes from a charts module loaded
 * at run time, and the view reaches it only through the DonutRing interface. Sections go to the
 * ring, centre lines become labels in an overlay, and each resize fits both to the view. Without
 * the module a notice takes the ring's place and the overlay stays hidden.
 */
#include "widget/chart/donut_view.h"

#include "platform/ui/donut_chart.h"
#include "platform/ui/platform_module.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

namespace {

std::unique_ptr<DonutRing> createDonutChart(const DonutLook& look, QWidget* parent)
{
    // The cast gives null both when no module was loaded and when the loaded one does not offer
    // this interface, so the two cases end alike.
    auto* charts =
        qobject_cast<DonutChartPlatform*>(loadPlatformModule(QStringLiteral("ulvo_charts")));
    if (!charts)
        return nullptr;
    return charts->create(look, parent);
}

} // namespace

// m_donut is built from m_look, so m_look must stay declared before it in the class.
DonutView::DonutView(DonutLook look, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
    , m_donut(createDonutChart(m_look, this))
    , m_centre(new QWidget(this))
    , m_centreLayout(new QVBoxLayout(m_centre))
{
    setObjectName(QStringLiteral("DonutView"));
    // The overlay covers the whole view and would otherwise keep the mouse from the chart beneath.
    m_centre->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_centreLayout->setContentsMargins(0, 0, 0, 0);
    m_centreLayout->setSpacing(0);
    if (!m_donut) {
        // Lines over a hole that is not drawn would read as the chart: the notice instead.
        m_missing = moduleMissingNotice(this);
        m_centre->hide();
    }
}

// Defined here, where DonutRing is a complete type: the unique_ptr needs that to delete it, and
// the header only declares the class.
DonutView::~DonutView() = default;

QPieSeries* DonutView::series() const
{
    return m_donut ? m_donut->series() : nullptr;
}

QChartView* DonutView::chartView() const
{
    return m_donut ? m_donut->chartView() : nullptr;
}

QChart* DonutView::chart() const
{
    return m_donut ? m_donut->chart() : nullptr;
}

// Without a ring the sections are dropped, not kept for later.
void DonutView::setSections(const std::vector<DonutSection>& sections)
{
    if (!m_donut)
        return;
    QFont titleFont = font();
    titleFont.setPixelSize(m_look.titlePixelSize);
    titleFont.setBold(m_look.titleBold);
    m_donut->setSections(sections, titleFont);
}

void DonutView::setCentreLines(const std::vector<DonutCentreLine>& lines)
{
    while (QLayoutItem* item = m_centreLayout->takeAt(0)) {
        // The stretches have no widget; deleting null does nothing.
        delete item->widget();
        delete item;
    }
    // Equal stretches above and below keep the lines vertically centred, however many there are.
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
    if (m_donut) {
        // The chart widget gets its new size first, so that the ring is fitted to that and not to
        // the old one.
        m_donut->widget()->setGeometry(rect());
        m_donut->fitRing();
    }
    if (m_missing)
        m_missing->setGeometry(rect());
    placeCentre();
}

void DonutView::placeCentre()
{
    // Over the whole view, its layout centring the lines: a size taken from the lines' hints
    // would be empty while the view is still hidden.
    m_centre->setGeometry(rect());
    // Keeps the labels above the chart, which is a sibling widget in the same area.
    m_centre->raise();
}

} // namespace ulvo

#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/widget/donutchart.h"

#include "widget/chart/chart_marks.h"
#include "widget/chart/donut_view.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <unordered_map>

namespace ulvo {

namespace {

constexpr int kLegendTop = 16;
constexpr int kLegendRowGap = 16;
constexpr int kDotSize = 12;
constexpr int kLegendGap = 8;
constexpr int kTrackHeight = 8;

QLabel* donutLabel(const QString& text, int pixelSize, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    label->setFont(f);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style::kInk);
    label->setPalette(palette);
    return label;
}

double percentOf(std::size_t count, std::size_t total)
{
    return total == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(total) * 100.0;
}

} // namespace

RatingFigures ratingFigures(const std::vector<RatingFeedbackCardModal>& cards)
{
    RatingFigures out;
    const std::size_t n = cards.size();
    // Summed as reals: whole numbers from a server could overflow a whole-number sum.
    double sum = 0;
    std::unordered_map<std::int64_t, std::size_t> sectionOf;
    for (const RatingFeedbackCardModal& card : cards) {
        sum += static_cast<double>(card.rating);
        const auto [it, added] = sectionOf.try_emplace(card.rating, out.sections.size());
        if (added)
            out.sections.push_back({card.rating, 0, 0});
        ++out.sections[it->second].count;
    }
    if (n > 0)
        out.average = sum / static_cast<double>(n);
    for (RatingShare& section : out.sections)
        section.share = percentOf(section.count, n);
    for (std::int64_t star = 5; star >= 1; --star) {
        const auto it = sectionOf.find(star);
        const std::size_t count = it == sectionOf.end() ? 0 : out.sections[it->second].count;
        out.legend.push_back({star, count, percentOf(count, n)});
    }
    return out;
}

QColor ratingColour(std::int64_t rating)
{
    switch (rating) {
    case 1:
        return QColor(0x95, 0xD3, 0xE0);
    case 2:
        return QColor(0x95, 0xAA, 0xE0);
    case 3:
        return QColor(0x79, 0xD6, 0x79);
    case 4:
        return QColor(0xEF, 0xDB, 0x6F);
    case 5:
        return QColor(0xE3, 0x8D, 0x8D);
    default:
        return style::kOutlineGrey;
    }
}

QString oneDecimal(double value)
{
    // Rounds a tie away from zero: 4.25 is "4.3".
    return QString::number(value, 'f', 1);
}

DonutChart::DonutChart(std::vector<RatingFeedbackCardModal> cards, QWidget* parent)
    : QWidget(parent)
    , m_donut(new DonutView(
          {.ringWidth = kRingWidth, .holeRadius = kHoleRadius, .animationMs = 150}, this))
{
    setObjectName(QStringLiteral("DonutChart"));
    // The panel shares its width out; the legend is cut rather than widen a narrow share.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_donut->setFixedHeight(kChartHeight);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_donut);
    column->addSpacing(kLegendTop);
    auto* legend = new QVBoxLayout;
    legend->setContentsMargins(0, 0, 0, 0);
    legend->setSpacing(kLegendRowGap);
    for (std::int64_t star = 5; star >= 1; --star) {
        LegendRow row;
        row.rating = star;
        const QColor colour = ratingColour(star);
        row.dot = new ColourDot(colour, kDotSize, this);
        row.star = donutLabel(QString::number(star) + QStringLiteral(" Star"), 14, this);
        row.track = new RoundedBar(QColor(0xE0, 0xE0, 0xE0), kTrackHeight / 2.0, this);
        row.track->setObjectName(QStringLiteral("track"));
        row.track->setFixedSize(kTrackWidth, kTrackHeight);
        row.fill = new RoundedBar(colour, kTrackHeight / 2.0, row.track);
        row.fill->setObjectName(QStringLiteral("fill"));
        row.share = donutLabel(QString(), 14, this);
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        line->addWidget(row.dot);
        line->addSpacing(kLegendGap);
        line->addWidget(row.star);
        line->addSpacing(kLegendGap);
        line->addWidget(row.track);
        line->addSpacing(kLegendGap);
        line->addWidget(row.share);
        line->addStretch(1);
        legend->addLayout(line);
        m_legend.push_back(row);
    }
    column->addLayout(legend);

    m_cards = std::move(cards);
    m_figures = ratingFigures(m_cards);
    showFigures(m_figures);
}

void DonutChart::setCards(std::vector<RatingFeedbackCardModal> cards)
{
    if (cards == m_cards)
        return; // the ring would start its animation again for nothing
    m_cards = std::move(cards);
    m_figures = ratingFigures(m_cards);
    showFigures(m_figures);
}

QLabel* DonutChart::averageLabel() const
{
    const QList<QLabel*> labels = m_donut->centreLabels();
    return labels.isEmpty() ? nullptr : labels.first();
}

void DonutChart::showFigures(const RatingFigures& figures)
{
    std::vector<DonutSection> sections;
    for (const RatingShare& s : figures.sections)
        sections.push_back({s.share, ratingColour(s.rating), QString()});
    m_donut->setSections(sections);
    m_donut->setCentreLines({{oneDecimal(figures.average), 22, style::kInk},
                             {QStringLiteral("Average"), 15, style::kInk}});
    for (std::size_t i = 0; i < m_legend.size(); ++i) {
        const RatingShare& share = figures.legend[i];
        m_legend[i].fill->setGeometry(
            0, 0, static_cast<int>(std::lround(kTrackWidth * share.share / 100.0)), kTrackHeight);
        m_legend[i].share->setText(oneDecimal(share.share) + QLatin1Char('%'));
    }
}

} // namespace ulvo

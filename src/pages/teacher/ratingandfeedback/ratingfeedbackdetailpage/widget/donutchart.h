#pragma once

#include "apiservices/models/cards/rating_feedback_card_model.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <vector>

class QLabel;

namespace ulvo {

class ColourDot;
class DonutView;
class RoundedBar;

// How often one rating was given, and its share of all ratings in percent.
struct RatingShare {
    std::int64_t rating = 0;
    std::size_t count = 0;
    double share = 0;

    bool operator==(const RatingShare&) const = default;
};

// What the ratings chart shows of a topic's ratings.
struct RatingFigures {
    double average = 0;                // 0 without ratings
    std::vector<RatingShare> sections; // one per distinct rating, in the order first given
    std::vector<RatingShare> legend;   // the star values 5 down to 1, given or not

    bool operator==(const RatingFigures&) const = default;
};

RatingFigures ratingFigures(const std::vector<RatingFeedbackCardModal>& cards);

// The colour of a star value, grey for a value outside 1 to 5.
QColor ratingColour(std::int64_t rating);

// A figure as the chart writes it: exactly one decimal.
QString oneDecimal(double value);

// A topic's ratings as a donut, one section per distinct rating with the average over the
// hole, above a legend of the five star values with their shares. Without ratings no ring.
class DonutChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChartHeight = 300;
    static constexpr int kRingWidth = 50;
    static constexpr int kHoleRadius = 50;
    static constexpr int kTrackWidth = 150;

    // One row of the legend.
    struct LegendRow {
        std::int64_t rating = 0;
        ColourDot* dot = nullptr;
        QLabel* star = nullptr;
        RoundedBar* track = nullptr;
        RoundedBar* fill = nullptr;
        QLabel* share = nullptr;
    };

    explicit DonutChart(std::vector<RatingFeedbackCardModal> cards, QWidget* parent = nullptr);

    void setCards(std::vector<RatingFeedbackCardModal> cards);

    const RatingFigures& figures() const { return m_figures; }
    DonutView* donut() const { return m_donut; }
    QLabel* averageLabel() const;
    const std::vector<LegendRow>& legendRows() const { return m_legend; }

private:
    void showFigures(const RatingFigures& figures);

    std::vector<RatingFeedbackCardModal> m_cards;
    RatingFigures m_figures;
    DonutView* m_donut;
    std::vector<LegendRow> m_legend;
};

} // namespace ulvo

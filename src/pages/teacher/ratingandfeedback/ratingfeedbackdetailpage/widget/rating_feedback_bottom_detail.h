#pragma once

#include "apiservices/models/cards/rating_feedback_card_model.h"

#include <QFrame>
#include <QString>

#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace ulvo {

class DonutChart;
class RatingFeedbackCard;
class ULVOHeading;

// A topic's ratings under its name: the chart beside the students' comments when the panel is
// given at least 600 pixels (600 itself included), else the chart above them. It goes by its
// own width, not the window's, so the width left beside other panels decides.
class RatingFeedbackBottomWidgets : public QFrame {
    Q_OBJECT
public:
    static constexpr int kRowWidth = 600;
    static constexpr int kRowListHeight = 500;
    static constexpr int kColumnListHeight = 300;
    static constexpr int kCardGap = 20;

    RatingFeedbackBottomWidgets(QString title, std::vector<RatingFeedbackCardModal> cards,
                                QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // Replaces the chart's figures and the comments; equal cards keep both as they are.
    void setCards(std::vector<RatingFeedbackCardModal> cards);

    bool isRow() const { return m_row; }
    ULVOHeading* heading() const { return m_heading; }
    DonutChart* donutChart() const { return m_chart; }
    QWidget* listBox() const { return m_box; }
    QScrollArea* feedbackList() const { return m_list; }
    QLabel* emptyText() const { return m_empty; }
    std::vector<RatingFeedbackCard*> feedbackCards() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool row);
    void fillList();

    std::vector<RatingFeedbackCardModal> m_cards;
    ULVOHeading* m_heading;
    QWidget* m_body;
    DonutChart* m_chart;
    QWidget* m_gap;
    QWidget* m_box;
    QScrollArea* m_list;
    QVBoxLayout* m_listColumn;
    QLabel* m_empty;
    bool m_row = false;
};

} // namespace ulvo

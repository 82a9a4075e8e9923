/*
 * Builds a panel with a heading over a body of three widgets: a chart, a spacer and a box that
 * shows either a scrolling list of comment cards or the text "No item". Cards enter through the
 * constructor or setCards, and both hand them to the chart and then let fillList rebuild the list.
 * The body's widgets are made once and kept; arrange replaces just the layout around them.
 * resizeEvent calls arrange when the panel's own width crosses kRowWidth.
 */
#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/widget/rating_feedback_bottom_detail.h"

#include "pages/teacher/ratingandfeedback/ratingfeedbackdetailpage/widget/donutchart.h"
#include "widget/card/rating_feedback_card.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/flex_row.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ulvo {

// The chart reads m_cards because the parameter has already been moved from. This relies on the
// declaration order in the class: m_cards before m_chart, and m_body and m_box before the widgets
// they parent.
RatingFeedbackBottomWidgets::RatingFeedbackBottomWidgets(QString title,
                                                         std::vector<RatingFeedbackCardModal> cards,
                                                         QWidget* parent)
    : QFrame(parent)
    , m_cards(std::move(cards))
    , m_heading(new ULVOHeading(title, this))
    , m_body(new QWidget(this))
    , m_chart(new DonutChart(m_cards, m_body))
    , m_gap(new QWidget(m_body))
    , m_box(new QWidget(m_body))
    , m_list(new QScrollArea(m_box))
    , m_empty(new QLabel(QStringLiteral("No item"), m_box))
{
    setObjectName(QStringLiteral("RatingFeedbackBottomWidgets"));
    style::makeContentPanel(this);
    auto* column = new QVBoxLayout(this);
    const int m = style::kPanelMargin;
    column->setContentsMargins(m, m, m, m);
    column->setSpacing(0);
    column->addWidget(m_heading);
    column->addSpacing(32);
    column->addWidget(m_body);

    m_box->setObjectName(QStringLiteral("feedbackBox"));
    // Ignored takes the cards' own width out of the layout's reckoning, so a long comment cannot
    // push the chart aside. The fixed height comes from arrange.
    m_box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_list->setObjectName(QStringLiteral("feedbackList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->viewport()->setAutoFillBackground(false);
    // Made without a parent because setWidget below passes it to the scroll area, which then owns
    // it.
    auto* cardsBody = new QWidget;
    m_listColumn = new QVBoxLayout(cardsBody);
    m_listColumn->setContentsMargins(0, 0, 0, 0);
    m_listColumn->setSpacing(kCardGap);
    m_list->setWidget(cardsBody);
    cardsBody->setAutoFillBackground(false); // after setWidget, which turns it on: the panel shows

    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setTextFormat(Qt::PlainText);
    auto* boxLayout = new QVBoxLayout(m_box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(m_list);
    boxLayout->addWidget(m_empty);

    fillList();
    // m_row starts as false and resizeEvent acts on a change alone, so without this call a panel
    // narrower than 600 would never get a body layout.
    arrange(false); // until the panel is given its width
}

void RatingFeedbackBottomWidgets::setTitle(const QString& title)
{
    if (m_heading->title() != title)
        m_heading->setTitle(title);
}

void RatingFeedbackBottomWidgets::setCards(std::vector<RatingFeedbackCardModal> cards)
{
    if (cards == m_cards)
        return;
    m_cards = std::move(cards);
    m_chart->setCards(m_cards);
    fillList();
}

std::vector<RatingFeedbackCard*> RatingFeedbackBottomWidgets::feedbackCards() const
{
    std::vector<RatingFeedbackCard*> out;
    // The closing stretch is a layout item without a widget, so the cast skips it: three cards
    // make four items and three results.
    for (int i = 0; i < m_listColumn->count(); ++i)
        if (auto* card = qobject_cast<RatingFeedbackCard*>(m_listColumn->itemAt(i)->widget()))
            out.push_back(card);
    return out;
}

void RatingFeedbackBottomWidgets::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The width this panel was given, so the window's scroll bar cannot toggle the layout.
    const bool row = event->size().width() >= kRowWidth;
    // Going from 640 to 700 keeps the row as it is; going from 600 to 599 rebuilds the body as a
    // column.
    if (row != m_row)
        arrange(row);
}

void RatingFeedbackBottomWidgets::arrange(bool row)
{
    m_row = row;
    // A widget holds one layout at a time, so the old one must go before a new one is installed.
    // On the first call there is none, and deleting null does nothing.
    delete m_body->layout(); // the chart, the gap and the box stay: they belong to the body
    m_box->setFixedHeight(row ? kRowListHeight : kColumnListHeight);
    if (row) {
        auto* line = new FlexRow(m_body);
        line->addWidget(m_chart, 5);
        line->addWidget(m_gap, 1);
        line->addWidget(m_box, 5);
        m_gap->show();
    } else {
        auto* stack = new QVBoxLayout(m_body);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        stack->addWidget(m_chart);
        stack->addSpacing(20);
        stack->addWidget(m_box);
        // No layout places the gap in a column, so left visible it would stay at its old position
        // in the body.
        m_gap->hide();
    }
}

void RatingFeedbackBottomWidgets::fillList()
{
    // takeAt gives up the item without deleting it, so the widget and the item are freed
    // separately. The stretch has no widget, which makes the first delete a no-op.
    while (QLayoutItem* item = m_listColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* cardsBody = m_list->widget();
    for (const RatingFeedbackCardModal& card : m_cards)
        m_listColumn->addWidget(new RatingFeedbackCard(card.feedback, card.raterName, cardsBody));
    // Takes up the spare height, so that a few cards stay at the top instead of spreading out.
    m_listColumn->addStretch(1);
    m_list->setVisible(!m_cards.empty());
    m_empty->setVisible(m_cards.empty());
}

} // namespace ulvo

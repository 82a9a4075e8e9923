/*
 * Builds a titled panel whose fixed-height box nests a load-state view around a stack of two
 * pages: the empty text and a horizontal scroll list. setCards fills the row inside that list and
 * picks the page, while followLoads passes the load's progress to the state view around both. The
 * row's layout is the only record of the cards, so cards() reads them back from it.
 */
#include "widget/card/card_strip.h"

#include "widget/card/list_state_view.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/near_view.h"
#include "widget/style/ulvo_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace ulvo {

CardStrip::CardStrip(const QString& title, int boxHeight, QWidget* parent)
    : QFrame(parent)
    , m_heading(new ULVOHeading(title, this))
    , m_box(new QWidget(this))
{
    style::makeContentPanel(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style::kPanelMargin, style::kPanelMargin, style::kPanelMargin,
                               style::kPanelMargin);
    column->setSpacing(16);
    column->addWidget(m_heading);

    m_box->setFixedHeight(boxHeight);
    auto* boxColumn = new QVBoxLayout(m_box);
    boxColumn->setContentsMargins(0, 0, 0, 0);
    m_state = new ListStateView(m_box);
    boxColumn->addWidget(m_state);
    auto* lists = new QWidget;
    m_stack = new QStackedLayout(lists);
    auto* stack = m_stack;
    m_empty = new QLabel(QStringLiteral("No items"), lists);
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setAlignment(Qt::AlignCenter);
    stack->addWidget(m_empty);

    m_list = new QScrollArea(lists);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWidgetResizable(true);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The list paints the panel's colour itself, so the gaps between cards never show an
    // earlier frame.
    style::fillWithPanelColour(m_list->viewport());
    m_row = new QWidget;
    m_row->setObjectName(QStringLiteral("CardStripRow"));
    style::fillWithPanelColour(m_row);
    m_cards = new QHBoxLayout(m_row);
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(kCardGap);
    // The trailing stretch takes the spare width, so a few cards stay packed at the left. It is an
    // item without a widget, which is why cards() tests each item.
    m_cards->addStretch(1);
    NearView::sleepFarChildren(m_row);
    m_list->setWidget(m_row);
    stack->addWidget(m_list);
    m_state->setContent(lists);
    column->addWidget(m_box);
}

void CardStrip::setTitle(const QString& title)
{
    if (m_heading->title() != title)
        m_heading->setTitle(title);
}

void CardStrip::setHeaderAction(QWidget* action)
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->removeWidget(m_heading);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(m_heading, 1);
    action->setParent(this);
    row->addWidget(action, 0, Qt::AlignVCenter);
    column->insertLayout(0, row);
}

void CardStrip::setCards(const std::vector<QWidget*>& cards)
{
    // cards() returns a separate vector, so removing from the layout does not disturb this loop.
    // Deletion waits for the event loop, hence the hide. A card already in the strip must not be
    // passed in again, as it would be deleted too.
    for (QWidget* old : this->cards()) {
        m_cards->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    // Inserting from index 0 keeps the given order and pushes the stretch along: after three cards
    // it sits at index 3.
    int at = 0;
    for (QWidget* card : cards) {
        card->setParent(m_row);
        m_cards->insertWidget(at++, card);
        // setParent hides a widget, so each card has to be shown again.
        card->show();
    }
    m_stack->setCurrentWidget(cards.empty() ? static_cast<QWidget*>(m_empty) : m_list);
}

void CardStrip::followLoads(const LoadGeneration& loads)
{
    m_state->follow(loads);
}

std::vector<QWidget*> CardStrip::cards() const
{
    std::vector<QWidget*> out;
    for (int i = 0; i < m_cards->count(); ++i)
        if (QWidget* w = m_cards->itemAt(i)->widget())
            out.push_back(w);
    return out;
}

} // namespace ulvo

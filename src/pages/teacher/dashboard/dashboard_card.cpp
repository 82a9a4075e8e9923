/*
 * Builds the frame that the dashboard lists share and swaps the rows inside it. The widgets are
 * nested: a box of fixed height holds the load state view, whose content is a stack of two pages,
 * the "No item" label and the scroll area. A derived card calls followLoads to tie the box to its
 * loads and showRows to hand over each new set of rows. What the user sees therefore depends on
 * both the load state and the stack's current page.
 */
#include "pages/teacher/dashboard/dashboard_card.h"

#include "widget/card/list_state_view.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/ulvo_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>

namespace ulvo {

DashboardCard::DashboardCard(Look look, QWidget* parent)
    : QFrame(parent)
    , m_button(new QPushButton(look.buttonText, this))
    , m_noItem(new QLabel(QStringLiteral("No item"), this))
    , m_scroll(new QScrollArea(this))
    , m_rows(new QWidget)
    , m_stack(new QStackedLayout)
{
    style::makeContentPanel(this);
    const bool horizontal = look.orientation == Qt::Horizontal;

    auto* column = new QVBoxLayout(this);
    const int m = style::kPanelMargin;
    column->setContentsMargins(m, m, m, m);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(new ULVOHeading(look.heading, this), 1);
    m_button->setProperty("ulvoRole", look.buttonRole);
    m_button->setFlat(true);
    m_button->setCursor(Qt::PointingHandCursor);
    header->addWidget(m_button);
    column->addLayout(header);
    column->addSpacing(17);

    m_noItem->setAlignment(Qt::AlignCenter);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setObjectName(QStringLiteral("dashboardList"));
    m_rows->setObjectName(QStringLiteral("dashboardRows"));
    // The list paints the panel's colour itself: the gaps between cards would otherwise show
    // whatever the box held before (the hidden "No item", the cards before a scroll).
    style::fillWithPanelColour(m_scroll->viewport());
    style::fillWithPanelColour(m_rows);
    // The bar along the list's direction is always shown and the other one never, so the space
    // left for the rows does not change with their number.
    m_scroll->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOff
                                                    : Qt::ScrollBarAlwaysOn);
    m_rowsLayout =
        new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, m_rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(look.rowGap);
    // The stretch stays behind the rows and takes up the spare room, so a few cards sit packed at
    // the left or top instead of spreading out.
    m_rowsLayout->addStretch(1);
    m_scroll->setWidget(m_rows);
    m_stack->addWidget(m_noItem);
    m_stack->addWidget(m_scroll);
    auto* box = new QWidget(this);
    // The height is fixed on the outer box, so the card keeps its size while the content changes
    // between loading, "No item" and rows.
    box->setFixedHeight(look.listHeight);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(0, 0, 0, 0);
    m_loadState = new ListStateView(box);
    boxColumn->addWidget(m_loadState);
    auto* lists = new QWidget;
    lists->setLayout(m_stack);
    m_loadState->setContent(lists);
    column->addWidget(box);
}

// The stack starts on the "No item" page because that was added first. The load state must be
// checked too, or the card would claim to be empty before an answer has come.
bool DashboardCard::showsNoItem() const
{
    return m_loadState->state() == LoadState::Loaded && m_stack->currentWidget() == m_noItem;
}

bool DashboardCard::showsRows() const
{
    return m_loadState->state() == LoadState::Loaded && m_stack->currentWidget() == m_scroll;
}

void DashboardCard::followLoads(const LoadGeneration& loads, std::function<void()> askAgain)
{
    m_loadState->follow(loads, std::move(askAgain));
}

// Deleting a row also takes it out of the layout, so only the stretch is left and index 0 is free
// again. Two new rows then go to 0 and 1, and the stretch moves to 2. The old rows die at once:
// callers must not pass one in again or keep a pointer to it.
void DashboardCard::showRows(std::vector<QWidget*> rows)
{
    for (QWidget* old : m_shown)
        delete old;
    m_shown = std::move(rows);
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        m_rowsLayout->insertWidget(static_cast<int>(i), m_shown[i]);
    // The cast gives both branches one type, as a label pointer and a scroll area pointer have no
    // common type by themselves.
    m_stack->setCurrentWidget(m_shown.empty() ? static_cast<QWidget*>(m_noItem) : m_scroll);
}

} // namespace ulvo

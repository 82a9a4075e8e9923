/*
 * Shows the student's recent assignments as a scrolling column of cards, or "No Data", from a
 * store of the panel's own. getScreen joins the reducer, an empty state and a new panel; attach
 * then subscribes render to the row list and dispatches the first load. Results travel from the
 * thunk through the reducer into the store, and render rebuilds the cards from there. What is
 * visible depends on two things together: m_loadState for the load and m_stack for rows or no
 * rows.
 */
#include "pages/student/dashboard/assignment/assignment_widget.h"

#include "navigation/page_moves.h"
#include "pages/student/assignment/mainpage/assignmentScreen.h"
#include "pages/student/dashboard/assignment/ui/assignment_widget_thunks.h"
#include "pages/teacher/uploads/mainpage/myuploads.h"
#include "widget/card/latest_assignment_card.h"
#include "widget/card/list_state_view.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace ulvo {

QWidget* AssignmentWidget::getScreen()
{
    return getBaseScreen<AssignmentWidgetAppState>(
        assignmentWidgetReducer, AssignmentWidgetAppState{}, new AssignmentWidget);
}

bool AssignmentWidget::dispatch(const QWidget* context, const Action& action)
{
    return baseDispatch<AssignmentWidgetAppState>(context, action);
}

AssignmentWidget::AssignmentWidget()
    : m_seeAll(new QPushButton(QStringLiteral("See All"), this))
    , m_noData(new QLabel(QStringLiteral("No Data"), this))
    , m_scroll(new QScrollArea(this))
    , m_rows(new QWidget)
    , m_rowsLayout(new QVBoxLayout(m_rows))
    , m_stack(new QStackedLayout)
{
    setObjectName(QStringLiteral("AssignmentWidget"));
    style::makeContentPanel(this);
    setFixedHeight(kHeight);

    auto* column = new QVBoxLayout(this);
    const int m = style::kPanelMargin;
    column->setContentsMargins(m, m, m, m);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(new ULVOHeading(QStringLiteral("Assignment"), this), 1);
    m_seeAll->setFlat(true);
    m_seeAll->setCursor(Qt::PointingHandCursor);
    m_seeAll->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; "
                                           "color: %1; font-size: 14px; padding: 4px 8px; }")
                                .arg(style::cssColor(style::kInk)));
    header->addWidget(m_seeAll);
    column->addLayout(header);
    column->addSpacing(17);

    m_noData->setTextFormat(Qt::PlainText);
    m_noData->setAlignment(Qt::AlignCenter);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setObjectName(QStringLiteral("recentScroll"));
    m_rows->setObjectName(QStringLiteral("recentRows"));
    m_scroll->setStyleSheet(QStringLiteral(
        "#recentScroll, #recentScroll > QWidget, #recentRows { background: transparent; }"));
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(5);
    // This stretch stays the last item for good: it takes the spare height, so a few cards sit at
    // the top, and render counts on it being there.
    m_rowsLayout->addStretch(1);
    m_scroll->setWidget(m_rows);
    m_stack->addWidget(m_noData);
    m_stack->addWidget(m_scroll);
    m_loadState = new ListStateView(this);
    auto* lists = new QWidget;
    // setLayout also reparents both pages, so m_noData and m_scroll move from the panel to this
    // widget.
    lists->setLayout(m_stack);
    m_loadState->setContent(lists);
    m_loadState->follow(
        m_loads, [this] { dispatch(this, showRecentAssignment(this, m_loads.reload(this))); });
    column->addWidget(m_loadState, 1);

    connect(m_seeAll, &QPushButton::clicked, this,
            [this] { pushWithoutAnimation(this, AssignmentScreen::getScreen()); });
}

bool AssignmentWidget::showsNoData() const
{
    // The stack alone can't answer this: m_noData was added first, so it is the current page
    // before any load has ended.
    return m_loadState->state() == LoadState::Loaded && m_stack->currentWidget() == m_noData;
}

bool AssignmentWidget::showsRows() const
{
    return m_loadState->state() == LoadState::Loaded && m_stack->currentWidget() == m_scroll;
}

void AssignmentWidget::attach(const std::shared_ptr<Store<AssignmentWidgetAppState>>& store)
{
    connectStore(
        store, this,
        [](const AssignmentWidgetAppState& s) -> const auto& { return s.allRecentAssignment; },
        [this](const std::vector<LatestAssignmentCardModel>& rows) { render(rows); });
    // Dispatched after the subscription, so that the rows this load brings reach render.
    store->dispatch(showRecentAssignment(this, m_loads.next(this)));
}

void AssignmentWidget::render(const std::vector<LatestAssignmentCardModel>& rows)
{
    // Stops at the stretch: with three cards the count is 4, and three passes leave 1. The widget
    // goes first because it is reached through the item, and deleting the item alone would leave
    // the card alive.
    while (m_rowsLayout->count() > 1) {
        QLayoutItem* item = m_rowsLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* card = new LatestAssignmentCard(rows[i], this, openUploads);
        card->setSpansParent(true); // a vertical list gives each row its whole width
        // Index i puts each card before the stretch and keeps the order of the rows.
        m_rowsLayout->insertWidget(static_cast<int>(i), card);
    }
    // The cast gives both branches one type, since QLabel* and QScrollArea* don't convert to each
    // other.
    m_stack->setCurrentWidget(rows.empty() ? static_cast<QWidget*>(m_noData) : m_scroll);
}

} // namespace ulvo

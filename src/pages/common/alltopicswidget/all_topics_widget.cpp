/*
 * Builds a search header over a topic grid and keeps the grid in step with a store. attach
 * subscribes render to the state and then starts the first load; a search dispatches a filter
 * thunk, whose result comes back through render. The constructor decides once, from the title,
 * whether the body holds the coming-soon view instead, and render then leaves it alone.
 */
#include "pages/common/alltopicswidget/all_topics_widget.h"

#include "pages/common/alltopicswidget/ui/all_topics_widget_thunks.h"
#include "pages/student/assignment/widget/assignment_subject_topic.h"
#include "widget/card/coming_soon_view.h"
#include "widget/card/list_state_view.h"
#include "widget/searchbox/search_header.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QVBoxLayout>

namespace ulvo {

AllTopicWidget::AllTopicWidget(QString title, OnPressed onPressed)
    : m_title(std::move(title))
    , m_onPressed(std::move(onPressed))
{
    setObjectName(QStringLiteral("AllTopicWidget"));
    style::makeContentPanel(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style::kPanelMargin, style::kPanelMargin, style::kPanelMargin,
                               style::kPanelMargin);
    column->setSpacing(16);

    // m_title is read from here on, because `title` was moved from in the initializer list.
    m_header = new SearchHeader(
        m_title, [this](const QString& query) { filterWithQuery(this, query); }, this);
    column->addWidget(m_header);

    m_loadState = new ListStateView(this);
    auto* list = new QWidget;
    m_body = new QVBoxLayout(list);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_loadState->setContent(list);
    column->addWidget(m_loadState);
    if (ComingSoonView::isComingSoon(m_title)) {
        m_soon = new ComingSoonView(m_title, list);
        m_body->addWidget(m_soon);
    } else {
        // Only the grid variant ties the load state to m_loads; under a coming-soon title attach
        // still starts loads, but the view does not follow them.
        m_loadState->follow(m_loads);
    }
}

QWidget* AllTopicWidget::getScreen(QString title, OnPressed onPressed)
{
    return getBaseScreen<AllTopicsWidgetAppState>(
        allTopicWidgetStateReducer, AllTopicsWidgetAppState{},
        new AllTopicWidget(std::move(title), std::move(onPressed)));
}

void AllTopicWidget::filterWithQuery(QWidget* context, const QString& query)
{
    baseDispatch<AllTopicsWidgetAppState>(context, filterWithQueryText(query));
}

AllTopicWidget* AllTopicWidget::of(const QWidget* context)
{
    return ancestorOf<AllTopicWidget>(context);
}

void AllTopicWidget::attach(const std::shared_ptr<Store<AllTopicsWidgetAppState>>& store)
{
    reloadOnWidthSwitch(this, [this] {
        baseDispatch<AllTopicsWidgetAppState>(this, initialFetchSubjectTopic(this));
    });
    // The explicit `const auto&` return type hands on a reference to the state; a plain lambda
    // would copy both topic lists at each call.
    connectStore(
        store, this, [](const AllTopicsWidgetAppState& s) -> const auto& { return s; },
        [this](const AllTopicsWidgetAppState& s) { render(s); });
    // Dispatched after the subscription, so that changes made by this load reach render even if
    // they come at once.
    store->dispatch(initialFetchSubjectTopic(this));
}

ULVOHeading* AllTopicWidget::heading() const
{
    return m_header->heading();
}

SearchBox* AllTopicWidget::searchField() const
{
    return m_header->searchField();
}

void AllTopicWidget::render(const AllTopicsWidgetAppState& state)
{
    if (m_soon)
        return; // the topics load, but the subject shows "Coming Soon"
    // A new grid each time: it shows the topics the state holds now.
    if (m_grid) {
        // deleteLater destroys the old grid only once control is back in the event loop, so it is
        // taken out of the layout and hidden first; otherwise it could show beside the new one.
        m_body->removeWidget(m_grid);
        m_grid->hide();
        m_grid->deleteLater();
    }
    // m_body->parentWidget() is the `list` widget of the constructor, which no member keeps.
    m_grid =
        new AssignmentSubjectTopic(state.filterSubjectTopics, m_onPressed, m_body->parentWidget());
    m_body->addWidget(m_grid);
}

} // namespace ulvo

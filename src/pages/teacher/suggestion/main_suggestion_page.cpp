/*
 * Connects the suggestion table to a store made for this page. Loads and deletes go out as thunks,
 * and each state that comes back is passed whole to the table, which works out what changed. Loads
 * begun by the page itself carry a ticket from nextLoad(), and the load state view around the
 * table follows those tickets.
 */
#include "pages/teacher/suggestion/main_suggestion_page.h"

#include "pages/teacher/suggestion/suggestion_page.h"
#include "pages/teacher/suggestion/ui/suggestion_thunks.h"
#include "widget/card/list_state_view.h"

#include <QScrollArea>

#include <QVBoxLayout>
#include <algorithm>

namespace ulvo {

void getpreviousornextFeedback(QWidget* context, int page)
{
    // The store is found from the context, so the table has to pass a widget that lies beneath the
    // page.
    baseDispatch<SuggestionAppState>(context, suggestion::getAllFeedback(context, page));
}

void deleteFeedback(QWidget* context, std::int64_t id)
{
    baseDispatch<SuggestionAppState>(context, suggestion::deleteAssignment(context, id));
}

QWidget* MainSuggestionPage::getScreen()
{
    // The constructor is private, so a page is made only here, and each call gives it a fresh
    // store with an empty state.
    return getBaseScreen<SuggestionAppState>(suggestionStateReducer, SuggestionAppState{},
                                             new MainSuggestionPage);
}

MainSuggestionPage::MainSuggestionPage()
    : m_table(new DataTableExampleApp({}, 0, 1, &getpreviousornextFeedback, &deleteFeedback))
{
    setObjectName(QStringLiteral("MainSuggestionPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#MainSuggestionPage { background: white; }"));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("suggestionScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_table);
    m_loadState = new ListStateView(this);
    m_loadState->setContent(scroll);
    // A failed load asks again for the page shown last (the first before any answer).
    m_loadState->follow(m_loads, [this] {
        // The page number in the store is one ahead of the page on show: 4 asks for page 3 again,
        // while 1 would give 0 and is raised to 1.
        if (auto store = findStore<SuggestionAppState>(this))
            store->dispatch(
                suggestion::getAllFeedback(this, std::max(1, store->state().page - 1), nextLoad()));
    });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->addWidget(m_loadState);
}

void MainSuggestionPage::attach(const std::shared_ptr<Store<SuggestionAppState>>& store)
{
    // Subscribed before the first load is dispatched, so the table also receives the changes which
    // that load makes.
    connectStore(store, this, [this](const SuggestionAppState& s) {
        m_table->setData(s.data, s.totalPages, s.page, s.deleting);
    });
    store->dispatch(suggestion::getAllFeedback(this, 1, nextLoad()));
}

} // namespace ulvo

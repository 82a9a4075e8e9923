#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/teacher/suggestion/suggestion_redux.h"

#include <QWidget>

#include <cstdint>

namespace ulvo {

class ListStateView;

class DataTableExampleApp;

// The teacher's page of student suggestions under a store of its own; page 1 loads when the
// page is first shown.
class MainSuggestionPage : public StoreScreen<SuggestionAppState> {
    Q_OBJECT
public:
    static QWidget* getScreen();

    DataTableExampleApp* suggestionTable() const { return m_table; }
    ListStateView* loadState() const { return m_loadState; }
    // A page load of this page: every older one goes stale. The rows on show stay until its
    // answer lands, and stay when it fails.
    LoadTicket nextLoad() { return m_loads.reload(this); }

protected:
    void attach(const std::shared_ptr<Store<SuggestionAppState>>& store) override;

private:
    MainSuggestionPage();

    DataTableExampleApp* m_table;
    LoadGeneration m_loads{LoadState::Loading, LoadGeneration::AfterAnAnswer::KeepItWhenALoadFails};
    ListStateView* m_loadState = nullptr;
};

// The table's handlers: into the store of the page above `context`.
void getpreviousornextFeedback(QWidget* context, int page);
void deleteFeedback(QWidget* context, std::int64_t id);

} // namespace ulvo

#pragma once

#include "base/load_latest.h"
#include "base/ui/base.h"
#include "pages/student/assignment/assignmenttopic/assignment_topic_screen_redux.h"

namespace ulvo {

class AssignmentTopicWidget;

// A topic's assignments page: loads the topic's assignments when first shown and again after
// an edit or delete, and lists them beside the upcoming-classes panel.
class AssignmentTopicScreen : public StoreScreen<AssignmentTopicScreenAppState> {
    Q_OBJECT
public:
    // The page for the topic card (its `id` and `name`) under a store of its own.
    static QWidget* getScreen(ULVOCardModel topic);
    // Dispatches into the store of the page that holds `context`.
    static void dispatch(QWidget* context, const Action& action);

    // The refresh an edit or delete calls: loads the topic's assignments again.
    void fetchAssignmentAfterUpdateorDelete();

    AssignmentTopicWidget* assignmentList() const { return m_list; }

protected:
    void attach(const std::shared_ptr<Store<AssignmentTopicScreenAppState>>& store) override;

private:
    AssignmentTopicScreen();

    AssignmentTopicWidget* m_list = nullptr;
    // A refresh that fails (after an edit, a delete or a new assignment) keeps the list.
    LoadGeneration m_loads{LoadState::Loading, LoadGeneration::AfterAnAnswer::KeepItWhenALoadFails};
};

} // namespace ulvo

#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/action.h"
#include "base/store.h"

#include <QString>

class QWidget;

namespace ulvo {

// The assignments page's own state: the subject card chosen in the strip.
struct AssignmentScreenAppState {
    ULVOCardModel selectedItem = physicsCard();
    QString query; // always empty: the topic grid keeps its own search

    bool operator==(const AssignmentScreenAppState&) const = default;
    QString toString() const;
};

namespace assignmentscreen {
struct UpdateSelectedItem {
    ULVOCardModel value;
};
} // namespace assignmentscreen

AssignmentScreenAppState assignmentCoursesStateReducer(const AssignmentScreenAppState& state,
                                                       const Action& action);

// Chooses the subject card whose topics the page shows.
Thunk<AssignmentScreenAppState> showSelectedItem(QWidget* context, ULVOCardModel card);

} // namespace ulvo

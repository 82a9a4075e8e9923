#pragma once

#include "apiservices/models/cards/ulvo_card_model.h"
#include "base/action.h"
#include "base/store.h"

#include <QString>

#include <vector>

class QWidget;

namespace ulvo {

// The library's subject cards, in the order its panel shows them: Physics, Mathematics,
// Chemistry and "Topic Based Recording".
const std::vector<ULVOCardModel>& librarySubjects();

// The name of the subject whose topics open solo class lists (matched exactly).
inline const QString kTopicBasedRecording = QStringLiteral("Topic Based Recording");

// The library page's own state: its subject cards and the subject shown.
struct LibraryAppState {
    std::vector<ULVOCardModel> libraryUlvoCardModels;
    ULVOCardModel selectedItem;

    bool operator==(const LibraryAppState&) const = default;
    QString toString() const;
};

namespace library {
struct UpdateLibrarySubjects {
    std::vector<ULVOCardModel> value;
};
struct UpdateSelectedItem {
    ULVOCardModel value;
};
} // namespace library

LibraryAppState libraryStateReducer(const LibraryAppState& state, const Action& action);

namespace library {

// Shows the subject's topics on the page.
Thunk<LibraryAppState> initialSelectedTopics(ULVOCardModel subject);

} // namespace library

} // namespace ulvo

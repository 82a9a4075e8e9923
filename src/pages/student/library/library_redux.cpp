/*
 * Supplies the library's fixed subject cards and the state changes of its page. A chosen subject
 * travels from initialSelectedTopics as an action through the reducer into selectedItem; the card
 * list has an update of its own, and neither update touches the other field.
 */
#include "pages/student/library/library_redux.h"

#include "base/text_form.h"

namespace ulvo {

const std::vector<ULVOCardModel>& librarySubjects()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<ULVOCardModel> subjects{
        physicsCard(),
        mathematicsCard(),
        chemistryCard(),
        {QStringLiteral("4"), kTopicBasedRecording, QStringLiteral("In Progress"),
         QStringLiteral("Recorded solo classes arranged by topic: pick a topic and watch its "
                        "lessons at your own pace, as often as you need.")},
    };
    return subjects;
}

QString LibraryAppState::toString() const
{
    QStringList names;
    for (const ULVOCardModel& card : libraryUlvoCardModels)
        names << card.name;
    return text::form("LibraryAppState", {{"libraryUlvoCardModels", text::of(names)},
                                          {"selectedItem", selectedItem.name}});
}

LibraryAppState libraryStateReducer(const LibraryAppState& state, const Action& action)
{
    auto next = state;
    if (const auto* a = action.action_cast<library::UpdateLibrarySubjects>())
        next.libraryUlvoCardModels = a->value;
    else if (const auto* a = action.action_cast<library::UpdateSelectedItem>())
        next.selectedItem = a->value;
    else
        return state;
    return next;
}

Thunk<LibraryAppState> library::initialSelectedTopics(ULVOCardModel subject)
{
    return [subject = std::move(subject)](std::shared_ptr<Store<LibraryAppState>> store) {
        // The captured subject is copied into the action rather than moved, so running the thunk
        // again selects the same subject.
        store->dispatch(library::UpdateSelectedItem{subject});
    };
}

} // namespace ulvo

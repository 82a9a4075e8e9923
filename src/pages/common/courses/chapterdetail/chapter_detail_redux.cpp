/*
 * Computes the chapter page's next state from an action and renders a state as text.
 */
#include "pages/common/courses/chapterdetail/chapter_detail_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString ChapterDetailAppState::toString() const
{
    // The selected chapter appears by its name only.
    return text::form("ChapterDetailAppState",
                      {{"selectedchapter", selectedchapter.name},
                       {"allChapter", text::ofRecords(allChapter, "ULVOCardModel")},
                       {"allTopics", text::ofRecords(allTopics, "ULVOCardModel")}});
}

ChapterDetailAppState chapterDetailReducer(const ChapterDetailAppState& state, const Action& action)
{
    // Each known action replaces one field of this copy; neither touches allChapter, and an
    // unknown action returns the state unchanged.
    auto next = state;
    if (const auto* a = action.action_cast<chapterdetail::UpdateSelectedChapter>())
        next.selectedchapter = a->value;
    else if (const auto* a = action.action_cast<chapterdetail::UpdateAllTopic>())
        next.allTopics = a->value;
    else
        return state;
    return next;
}

} // namespace ulvo

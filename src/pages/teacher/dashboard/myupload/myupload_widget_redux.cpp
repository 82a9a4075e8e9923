/*
 * Prints the uploads card's state and reduces its actions. An update replaces the whole list and
 * does not merge.
 */
#include "pages/teacher/dashboard/myupload/myupload_widget_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString MyUploadWidgetAppState::toString() const
{
    return text::form(
        "MyUploadWidgetAppState",
        {{"myUploadData", text::ofRecords(myUploadData, "LatestAssignmentCardModel")}});
}

MyUploadWidgetAppState myUploadWidgetReducer(const MyUploadWidgetAppState& state,
                                             const Action& action)
{
    if (const auto* a = action.action_cast<myupload::UpdatemyUploadData>()) {
        // The change is made on a copy, because the incoming state is const and stays as it was.
        auto next = state;
        next.myUploadData = a->value;
        return next;
    }
    return state;
}

} // namespace ulvo

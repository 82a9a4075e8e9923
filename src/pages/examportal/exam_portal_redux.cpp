#include "pages/examportal/exam_portal_redux.h"

#include "base/text_form.h"

namespace ulvo {

QString ExamPortalAppState::toString() const
{
    // The portal token is a credential: the text form names it without its value.
    return text::form("ExamPortalAppState",
                      {{"token", token.isEmpty() ? QString() : QStringLiteral("***")},
                       {"name", name},
                       {"contact", contact}});
}

ExamPortalAppState examPortalStateReducer(const ExamPortalAppState& state, const Action& action)
{
    auto next = state;
    if (const auto* a = action.action_cast<examportal::UpdateToken>())
        next.token = a->value;
    else if (const auto* a = action.action_cast<examportal::UpdateName>())
        next.name = a->value;
    else if (const auto* a = action.action_cast<examportal::UpdateContact>())
        next.contact = a->value;
    else
        return state;
    return next;
}

} // namespace ulvo

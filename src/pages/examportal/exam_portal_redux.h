#pragma once

#include "base/action.h"

#include <QString>

namespace ulvo {

// What the exam portal page needs to open the portal for the signed-in user.
struct ExamPortalAppState {
    QString token;
    QString name;
    QString contact;

    bool operator==(const ExamPortalAppState&) const = default;
    QString toString() const;
};

namespace examportal {
struct UpdateToken {
    QString value;
};
struct UpdateName {
    QString value;
};
struct UpdateContact {
    QString value;
};
} // namespace examportal

ExamPortalAppState examPortalStateReducer(const ExamPortalAppState& state, const Action& action);

} // namespace ulvo

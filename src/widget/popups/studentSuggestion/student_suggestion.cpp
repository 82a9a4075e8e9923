#include "widget/popups/studentSuggestion/student_suggestion.h"

namespace ulvo {

StudentSuggestion::StudentSuggestion()
{
    setObjectName(QStringLiteral("StudentSuggestion"));
    setText(objectName());
}

QWidget* StudentSuggestion::getScreen()
{
    return new StudentSuggestion;
}

} // namespace ulvo

#include "pages/teacher/suggestion/main_suggestion_page.h"

namespace ulvo {

MainSuggestionPage::MainSuggestionPage()
{
    setObjectName(QStringLiteral("MainSuggestionPage"));
    setText(objectName());
}

QWidget* MainSuggestionPage::getScreen()
{
    return new MainSuggestionPage;
}

} // namespace ulvo

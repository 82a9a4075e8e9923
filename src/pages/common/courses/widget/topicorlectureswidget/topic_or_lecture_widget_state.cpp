/*
 * Gives the search state a text form with the query and the names of both card lists; one template
 * serves both card types, as it needs only their `name`.
 */
#include "pages/common/courses/widget/topicorlectureswidget/topic_or_lecture_widget_state.h"

#include "base/text_form.h"

namespace ulvo {

namespace {

template <typename Card> QString namesOf(const std::vector<Card>& cards)
{
    QStringList names;
    for (const Card& card : cards)
        names << card.name;
    return text::of(names);
}

} // namespace

QString LecturesWidgetAppState::toString() const
{
    return text::form(
        "LecturesWidgetAppState",
        {{"allTopicsForSelectedCourse", namesOf(allTopicsForSelectedCourse)},
         {"query", query},
         {"filteredLectureForSelectedCourse", namesOf(filteredLectureForSelectedCourse)}});
}

} // namespace ulvo

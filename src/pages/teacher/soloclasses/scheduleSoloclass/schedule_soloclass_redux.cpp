/*
 * Holds the form's logic that needs no widgets: the state as text, the reducer and the building of
 * the create request. The reducer works on a copy of the state and offers the action first to the
 * field handlers, then to the list handlers shared by the class forms. buildSoloClassRequest runs
 * the checks, turns the chosen labels into ids and gives back either an upload or an error. That
 * error is itself an action which this reducer puts into the matching field.
 */
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass_redux.h"

#include "base/text_form.h"
#include "widget/popups/form_state_redux.h"

namespace ulvo {

namespace ss = schedulesoloclass;

QString ScheduleSoloclassAppState::toString() const
{
    const QStringList picked = formstate::namesOf(pickedFiles);
    const QStringList deleted = formstate::textsOf(deletedFileId);
    return text::form("ScheduleSoloclassAppState",
                      {{"soloClassRoomId", text::of(soloClassRoomId)},
                       {"isEditScreen", text::of(isEditScreen)},
                       {"selectedSubject", selectedSubject},
                       {"selectedSubjectError", selectedSubjectError},
                       {"selectedTopic", selectedTopic},
                       {"selectedTopicError", selectedTopicError},
                       {"lectureNo", lectureNo},
                       {"agenda", agenda},
                       {"agendaError", agendaError},
                       {"description", description},
                       {"descriptionError", descriptionError},
                       {"allTopics", text::ofRecords(allTopics, "ChapterTopicModel")},
                       {"pickedFilesName", text::of(pickedFilesName)},
                       {"previousFiles", text::ofRecords(previousFiles, "LiveClassRoomFile")},
                       {"deletedFileId", text::of(deleted)},
                       {"pickedFiles", text::of(picked)},
                       {"isClassLoading", text::of(isClassLoading)},
                       {"uploadProgress", text::of(uploadProgress)}});
}

namespace {

using S = ScheduleSoloclassAppState;

using formstate::setValue;

// Fixes the loading flag as the last argument, so that the calls below name just their action and
// error field.
template <typename A> bool setError(S& next, const Action& action, QString S::*error)
{
    return formstate::setError<A>(next, action, error, &S::isClassLoading);
}

// The chain stops at the first helper that takes the action. An UpdateSelectedTopicError, for
// example, passes five helpers and is handled by the sixth. False tells the reducer to try the
// shared list actions next, so a new field action needs its own line here.
bool reduceFields(S& n, const Action& a)
{
    return setValue<ss::UpdateSoloClassSelectedSubject>(n, a, &S::selectedSubject,
                                                        &S::selectedSubjectError) ||
           setValue<ss::UpdateSelectedTopic>(n, a, &S::selectedTopic, &S::selectedTopicError) ||
           setValue<ss::UpdateSoloClassAgenda>(n, a, &S::agenda, &S::agendaError) ||
           setValue<ss::UpdateSoloClassDescription>(n, a, &S::description, &S::descriptionError) ||
           setError<ss::UpdateSoloClassSelectedSubjectError>(n, a, &S::selectedSubjectError) ||
           setError<ss::UpdateSelectedTopicError>(n, a, &S::selectedTopicError) ||
           setError<ss::UpdateSoloClassAgendaError>(n, a, &S::agendaError) ||
           setError<ss::UpdateSoloClassDescriptionError>(n, a, &S::descriptionError);
}

// The first check that fails, in the form's order.
std::optional<Action> firstFailedCheck(const S& s)
{
    // With neither subject nor topic chosen, the subject's error alone is reported; the topic's
    // turn comes once a subject is set. The shared text check runs last, and its empty result
    // means that the form passed.
    if (s.selectedSubject.isEmpty())
        return ss::UpdateSoloClassSelectedSubjectError{formstate::kSelectSubject};
    if (s.selectedTopic.isEmpty())
        return ss::UpdateSelectedTopicError{formstate::kSelectTopic};
    return formstate::failedTextCheck<SoloClassFormActions>(s);
}

} // namespace

ScheduleSoloclassAppState scheduleSoloclassStateReducer(const ScheduleSoloclassAppState& state,
                                                        const Action& action)
{
    // The handlers write into this copy, so the state passed in stays as it was. An action that
    // none of them takes gives that state back.
    auto next = state;
    if (reduceFields(next, action) ||
        formstate::reduceClassFormLists<SoloClassFormActions>(next, action))
        return next;
    return state;
}

SoloClassRequest buildSoloClassRequest(const ScheduleSoloclassAppState& s)
{
    // Starts with neither upload nor error, and each return below has filled exactly one of them.
    SoloClassRequest out;
    if (auto failed = firstFailedCheck(s)) {
        out.error = std::move(failed);
        return out;
    }

    // A topic the fixed list does not hold is one of the backend's catalogue: its row carries
    // the same numbering. A label that neither holds stops the request at its field, so that no
    // room goes out with a wrong id.
    const ChapterTopicModel* topic = findByLabel(topicList(), s.selectedTopic);
    // Reached when the fixed list lacks the label, so for a label in both lists the fixed row's id
    // wins. The pointer leads into a list and not to a copy, so it is good only while that list
    // lives.
    if (!topic)
        topic = findByLabel(s.allTopics, s.selectedTopic);
    if (!topic) {
        out.error = ss::UpdateSelectedTopicError{formstate::kSelectTopic};
        return out;
    }
    // The subject has no second list to fall back on: a label missing from the fixed one ends the
    // request.
    const ChapterTopicModel* subject = findByLabel(subjectList(), s.selectedSubject);
    if (!subject) {
        out.error = ss::UpdateSoloClassSelectedSubjectError{formstate::kSelectSubject};
        return out;
    }

    MultipartUpload upload;
    upload.path = QStringLiteral("/solo-lecture/create-room");
    auto& f = upload.fields;
    // The topic goes out as label and id, the subject as id alone.
    f.emplace_back(QStringLiteral("topic"), s.selectedTopic);
    f.emplace_back(QStringLiteral("topicId"), topic->value);
    f.emplace_back(QStringLiteral("subjectId"), subject->value);
    f.emplace_back(QStringLiteral("agenda"), s.agenda);
    f.emplace_back(QStringLiteral("lectureNo"), s.lectureNo);
    f.emplace_back(QStringLiteral("description"), s.description);
    // Copied, not moved: the state keeps its picked files, so the form can build the same request
    // again.
    upload.files = s.pickedFiles;
    out.upload = std::move(upload);
    return out;
}

} // namespace ulvo

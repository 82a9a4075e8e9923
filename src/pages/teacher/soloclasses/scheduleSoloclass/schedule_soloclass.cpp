/*
 * Assembles the solo class form and ties it to its store. getScreen makes the first state, the
 * form and the provider around them; attach then starts the loads of the lecture number and the
 * topics. State flows back through render, which updates the topic field here and leaves the rest
 * to renderShared. User input leaves the form as plain actions or, for picking files and creating
 * the room, as thunks.
 */
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass.h"

#include "navigation/page_moves.h"
#include "pages/teacher/soloclasses/scheduleSoloclass/ui/schedule_soloclass_thunks.h"
#include "pages/teacher/soloclassrecording/screen/soloclassroomscreen.h"
#include "widget/popups/dialog_parts.h"

namespace ulvo {

namespace ss = schedulesoloclass;

QWidget* ScheduleSoloClass::getScreen(std::vector<LiveClassRoomFile> previousFiles)
{
    ScheduleSoloclassAppState initial;
    initial.previousFiles = std::move(previousFiles);
    // The form must read the state before the next line moves it away.
    auto* form = new ScheduleSoloClass(initial);
    auto* provider = getBaseScreen(scheduleSoloclassStateReducer, std::move(initial), form);
    provider->setObjectName(QStringLiteral("ScheduleSoloClassDialog"));
    dialog::makeSurface(provider);
    return provider;
}

ScheduleSoloClass::ScheduleSoloClass(const ScheduleSoloclassAppState& initial, QWidget* parent)
    : ClassScheduleForm<ScheduleSoloclassAppState>(initial, parent)
    , m_shownTopics(initial.allTopics)
{
    setObjectName(QStringLiteral("ScheduleSoloClass"));
    buildTop(initial, {.title = QStringLiteral("Solo record"),
                       .spacing = 16,
                       .subjects = soloClassSubjectList(),
                       .onSubject = [this](const QString& label) {
                           dispatch(ss::UpdateSoloClassSelectedSubject{label});
                       }});
    m_topic = new Dropdown(dialog::labelEntries(initial.allTopics), initial.selectedTopic,
                           QString(), {}, QStringLiteral("Select topic..."), body());
    fields()->addWidget(m_topic);
    buildBottom<SoloClassFormActions>(
        initial, QStringLiteral("Start"), [this] { createSoloClass(); }, [this] { uploadFile(); });
}

void ScheduleSoloClass::attach(const std::shared_ptr<ScheduleSoloclassStore>& store)
{
    ClassScheduleForm<ScheduleSoloclassAppState>::attach(store);
    store->dispatch(getLectureNumberAPI(this));
    store->dispatch(showAllTopics(this));
}

void ScheduleSoloClass::render(const ScheduleSoloclassAppState& s)
{
    // m_shownTopics mirrors what the dropdown holds, so a render caused by another field, such as
    // the agenda, does not reset the entries. New entries go in before the selected value is set,
    // so that the value meets the list it belongs to.
    if (!(s.allTopics == m_shownTopics)) {
        m_shownTopics = s.allTopics;
        m_topic->setEntries(dialog::labelEntries(s.allTopics));
    }
    m_topic->setSelectedValue(s.selectedTopic);
    m_topic->setErrorText(s.selectedTopicError);
    // A choice that cannot be made gets no callback, and so is shown disabled: also until the
    // topics have come, when a click would open an empty list.
    if (s.selectedSubject == kSoloPhysicsSubject && !s.allTopics.empty())
        m_topic->setOnChange(
            [this](const QString& label) { dispatch(ss::UpdateSelectedTopic{label}); });
    else
        m_topic->setOnChange({});
    renderShared(s);
}

void ScheduleSoloClass::uploadFile()
{
    dispatch(pickFilesforSoloclass(this));
}

void ScheduleSoloClass::createSoloClass()
{
    // Looked up now, while the form is still in the widget tree. The callback may run after the
    // form is gone, so it captures this guarded pointer and not the form itself.
    const QPointer<Navigator> navigator(Navigator::of(this));
    dispatch(handleCreateSoloClass(
        this, [navigator](QString roomId) { navigateToSolo(navigator, roomId); }));
}

void ScheduleSoloClass::navigateToSolo(const QPointer<Navigator>& navigator,
                                       const QString& soloClassRoomId)
{
    // The page is created after the check, so none is left without an owner when the navigator has
    // been destroyed.
    if (navigator)
        pushWithoutAnimation(navigator, new Soloclassroomscreen(soloClassRoomId));
}

} // namespace ulvo

#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass.h"

#include "navigation/page_moves.h"
#include "pages/teacher/soloclasses/scheduleSoloclass/ui/schedule_soloclass_thunks.h"
#include "pages/teacher/soloclassrecording/screen/soloclassroomscreen.h"
#include "utils/byte_count_text.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/dropdown.h"
#include "widget/inputField/picked_file.h"
#include "widget/inputField/previous_file_list.h"
#include "widget/inputField/textfield.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/class_form_fields.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/form_dialog.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace ulvo {

namespace ss = schedulesoloclass;

QWidget* ScheduleSoloClass::getScreen(std::vector<LiveClassRoomFile> previousFiles)
{
    ScheduleSoloclassAppState initial;
    initial.previousFiles = std::move(previousFiles);
    auto* form = new ScheduleSoloClass(initial);
    auto* provider = getBaseScreen(scheduleSoloclassStateReducer, std::move(initial), form);
    provider->setObjectName(QStringLiteral("ScheduleSoloClassDialog"));
    dialog::makeSurface(provider);
    return provider;
}

ScheduleSoloClass::ScheduleSoloClass(const ScheduleSoloclassAppState& initial, QWidget* parent)
    : StoreScreen<ScheduleSoloclassAppState>(parent)
    , m_shownPrevious(initial.previousFiles)
    , m_shownTopics(initial.allTopics)
{
    setObjectName(QStringLiteral("ScheduleSoloClass"));
    style::applySharedStyle(this);

    QVBoxLayout* column = dialog::formColumn(this);
    const dialog::FormTitle title =
        dialog::addFormTitle(column, QStringLiteral("Solo record"), this);
    m_title = title.title;
    m_close = title.close;

    const dialog::FormFields form = dialog::addFormFields(column, QSize(500, 700), 16, this);
    m_scroll = form.scroll;
    QWidget* body = form.body;
    QVBoxLayout* fields = form.fields;

    m_subject = new Dropdown(
        dialog::labelEntries(soloClassSubjectList()), initial.selectedSubject, QString(),
        [this](const QString& label) { dispatch(ss::UpdateSoloClassSelectedSubject{label}); },
        QStringLiteral("Select Subject..."), body);
    fields->addWidget(m_subject);

    m_topic = new Dropdown(dialog::labelEntries(initial.allTopics), initial.selectedTopic,
                           QString(), {}, QStringLiteral("Select topic..."), body);
    fields->addWidget(m_topic);

    m_form = addClassFormFields(
        fields, body,
        {initial.lectureNo, initial.agenda, initial.description, initial.pickedFilesName},
        classFormFieldActions<SoloClassFormActions>(
            [this](const Action& action) { dispatch(action); }, [this] { uploadFile(); }));

    m_button = dialog::addFormButton(column, QStringLiteral("Start"), this);
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_button->isLoading())
            defaultLoaderFunction();
        else
            createSoloClass();
    });

    render(initial);
    // render() redraws the earlier files only when they change: the first rows are made here.
    m_form.previous->setFiles(initial.previousFiles);
}

void ScheduleSoloClass::attach(const std::shared_ptr<ScheduleSoloclassStore>& store)
{
    connectStore(
        store, this, [](const ScheduleSoloclassAppState& s) -> const auto& { return s; },
        [this](const ScheduleSoloclassAppState& s) { render(s); });
    store->dispatch(getLectureNumberAPI(this));
    store->dispatch(showAllTopics(this));
}

void ScheduleSoloClass::dispatch(const Action& action)
{
    baseDispatch<ScheduleSoloclassAppState>(this, action);
}

void ScheduleSoloClass::render(const ScheduleSoloclassAppState& s)
{
    m_subject->setSelectedValue(s.selectedSubject);
    m_subject->setErrorText(s.selectedSubjectError);

    if (!(s.allTopics == m_shownTopics)) {
        m_shownTopics = s.allTopics;
        m_topic->setEntries(dialog::labelEntries(s.allTopics));
    }
    m_topic->setSelectedValue(s.selectedTopic);
    m_topic->setErrorText(s.selectedTopicError);
    // A choice that cannot be made gets no callback, and so is shown disabled.
    if (s.selectedSubject == kSoloPhysicsSubject)
        m_topic->setOnChange(
            [this](const QString& label) { dispatch(ss::UpdateSelectedTopic{label}); });
    else
        m_topic->setOnChange({});

    // The field takes its text once: the number is set here on every render.
    if (m_form.lecture->lineEdit()->text() != s.lectureNo)
        m_form.lecture->lineEdit()->setText(s.lectureNo);

    m_form.agenda->setErrorText(s.agendaError);
    m_form.description->setErrorText(s.descriptionError);
    m_form.picked->setPickedFileNames(s.pickedFilesName);
    if (!(s.previousFiles == m_shownPrevious)) {
        m_shownPrevious = s.previousFiles;
        m_form.previous->setFiles(s.previousFiles);
    }
    m_button->setLoading(s.isClassLoading);
    m_button->setShare(s.isClassLoading ? shareText(s.uploadProgress, 100) : QString());
}

void ScheduleSoloClass::uploadFile()
{
    dispatch(pickFilesforSoloclass(this));
}

void ScheduleSoloClass::createSoloClass()
{
    const QPointer<Navigator> navigator(Navigator::of(this));
    dispatch(handleCreateSoloClass(
        this, [navigator](QString roomId) { navigateToSolo(navigator, roomId); }));
}

void ScheduleSoloClass::navigateToSolo(const QPointer<Navigator>& navigator,
                                       const QString& soloClassRoomId)
{
    if (navigator)
        pushWithoutAnimation(navigator, new Soloclassroomscreen(soloClassRoomId));
}

} // namespace ulvo

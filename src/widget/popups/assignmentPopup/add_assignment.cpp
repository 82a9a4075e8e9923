/*
 * Builds the form that creates or edits an assignment and keeps it in step with its store. User
 * input leaves the fields as actions through dispatch(), and render() writes the resulting state
 * back into the widgets. The starting state is used twice, to fill the fields in the constructor
 * and to seed the store. The description is the exception to the round trip: its text goes to the
 * store but is not written back.
 */
#include "widget/popups/assignmentPopup/add_assignment.h"

#include "utils/byte_count_text.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/dropdown.h"
#include "widget/inputField/picked_file.h"
#include "widget/inputField/previous_file_list.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/assignmentPopup/ui/add_assignment_thunks.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/form_dialog.h"
#include "widget/style/ulvo_style.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ulvo {

namespace aa = addassignment;

namespace {

// Compared with the selected subject letter for letter: "Physics" would leave the topic field
// disabled.
const QString kPhysics = QStringLiteral("PHYSICS");

} // namespace

QWidget* AddAssignment::getScreen(std::int64_t assignmentId, bool isEditScreen,
                                  QString selectedSubject, QString selectedTopic,
                                  QString description, std::vector<LiveClassRoomFile> previousFiles,
                                  std::function<void()> onUpdated, std::function<void()> onCreated)
{
    AddAssignmentAppState initial;
    initial.assignmentId = assignmentId;
    initial.isEditScreen = isEditScreen;
    initial.selectedSubject = std::move(selectedSubject);
    initial.selectedTopic = std::move(selectedTopic);
    initial.description = std::move(description);
    initial.previousFiles = std::move(previousFiles);

    // The dialog has to be built before the next line moves `initial` into the store; the other
    // way round its fields would be filled from emptied strings and lists.
    auto* dialog = new AddAssignment(initial, std::move(onUpdated), std::move(onCreated));
    auto* provider = getBaseScreen(addAssignmentStateReducer, std::move(initial), dialog);
    provider->setObjectName(QStringLiteral("AddAssignmentDialog"));
    // Focus given to the provider, which is what the caller gets, goes on to the dialog.
    provider->setFocusProxy(dialog);
    dialog::makeSurface(provider);
    return provider;
}

AddAssignment::AddAssignment(const AddAssignmentAppState& initial, std::function<void()> onUpdated,
                             std::function<void()> onCreated, QWidget* parent)
    : StoreScreen<AddAssignmentAppState>(parent)
    , m_onUpdated(std::move(onUpdated))
    , m_onCreated(std::move(onCreated))
    , m_isEditScreen(initial.isEditScreen)
    , m_shownPrevious(initial.previousFiles)
{
    setObjectName(QStringLiteral("AddAssignment"));
    style::applySharedStyle(this);

    QVBoxLayout* column = dialog::formColumn(this);
    const dialog::FormTitle title =
        dialog::addFormTitle(column, QStringLiteral("Assignment"), this);
    m_title = title.title;
    m_close = title.close;

    const dialog::FormFields form = dialog::addFormFields(column, QSize(500, 400), 16, this);
    m_scroll = form.scroll;
    QWidget* body = form.body;
    QVBoxLayout* fields = form.fields;

    m_subject = new Dropdown(
        dialog::labelEntries(subjectList()), initial.selectedSubject, QString(),
        [this](const QString& label) { dispatch(aa::UpdateSelectedSubject{label}); },
        QStringLiteral("Select Subject..."), body);
    fields->addWidget(m_subject);

    // Starts without a change callback; the render() at the end of the constructor adds one if the
    // starting subject is physics.
    m_topic = new Dropdown(dialog::labelEntries(topicList()), initial.selectedTopic, QString(), {},
                           QStringLiteral("Select topic..."), body);
    fields->addWidget(m_topic);

    m_description = new TextFieldWithoutSuffix(
        QString(), [this](const QString& text) { dispatch(aa::UpdateDescription{text}); },
        QStringLiteral("Description"), initial.description, body);
    fields->addWidget(m_description);

    // Both callbacks only dispatch. The names shown change when the state comes back through
    // render().
    m_picked = new PickedFile([this] { dispatch(aa::pickFiles(this)); },
                              [this](const QString& name) { dispatch(aa::RemoveFileAction{name}); },
                              initial.pickedFilesName, body);
    fields->addWidget(m_picked);

    m_fileError = new QLabel(body);
    // Keeps the label from reading its text as markup.
    m_fileError->setTextFormat(Qt::PlainText);
    m_fileError->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(style::cssColor(style::kErrorRed)));
    // An empty line keeps its height while no error is shown.
    m_fileError->setMinimumHeight(m_fileError->fontMetrics().height());
    fields->addWidget(m_fileError);

    // Stored files are removed by id, unlike the freshly picked ones above, which are removed by
    // name.
    m_previous = new PreviousFileList(
        [this](std::int64_t id) { dispatch(aa::RemovePreviousAssignmentFile{id}); }, body);
    fields->addWidget(m_previous);
    // Takes up the spare height, so the fields stay together at the top when the form is short.
    fields->addStretch(1);

    // The mode is copied from the starting state and picks both the label and the action: true
    // gives "Update Assignment" with handleUpdate, false gives "Send" with handleCreate.
    m_button = dialog::addFormButton(
        column, m_isEditScreen ? QStringLiteral("Update Assignment") : QStringLiteral("Send"),
        this);
    // The button ignores presses while its request runs.
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_isEditScreen)
            dispatch(aa::handleUpdate(this, m_onUpdated));
        else
            dispatch(aa::handleCreate(this, m_onCreated));
    });

    // Needs the widgets created above, since render() writes to them without checking for null.
    render(initial);
    // render() redraws the stored files only when they change: the first rows are made here.
    m_previous->setFiles(initial.previousFiles);
}

// The selector returns the whole state, so a change to any field of it leads to a full render().
// That is why render() guards its costlier steps itself.
void AddAssignment::attach(const std::shared_ptr<AddAssignmentStore>& store)
{
    connectStore(
        store, this, [](const AddAssignmentAppState& s) -> const auto& { return s; },
        [this](const AddAssignmentAppState& s) { render(s); });
}

// Takes plain actions such as RemoveFileAction as well as the results of pickFiles, handleCreate
// and handleUpdate, so the field callbacks and the button share one way to the store.
void AddAssignment::dispatch(const Action& action)
{
    baseDispatch<AddAssignmentAppState>(this, action);
}

// Brings the widgets in line with the state. It runs once from the constructor and then on store
// changes, including those caused by the user's own typing, so it must not overwrite text that is
// being edited.
void AddAssignment::render(const AddAssignmentAppState& s)
{
    // A picked subject comes back here by way of the store, and the same pass then decides whether
    // the topic field can be used.
    m_subject->setSelectedValue(s.selectedSubject);
    m_subject->setErrorText(s.selectedSubjectError);
    // A topic the fixed list does not hold (an edited assignment's) shows the hint.
    m_topic->setSelectedValue(s.selectedTopic);
    m_topic->setErrorText(s.selectedTopicError);
    // Topics are physics topics: without a change callback the field is disabled.
    if (s.selectedSubject == kPhysics)
        m_topic->setOnChange(
            [this](const QString& label) { dispatch(aa::UpdateSelectedTopic{label}); });
    else
        m_topic->setOnChange({});
    // The field keeps what the user types; only its message follows the state.
    m_description->setErrorText(s.descriptionError);
    m_picked->setPickedFileNames(s.pickedFilesName);
    const QString fileError = s.fileError ? QStringLiteral("Please select file") : QString();
    if (m_fileError->text() != fileError)
        m_fileError->setText(fileError);
    // m_shownPrevious is the list last handed to the widget. Typing in the description renders
    // again with an equal list, and the rows are then left as they are; removing a stored file
    // makes the lists differ and redraws them.
    if (!(s.previousFiles == m_shownPrevious)) {
        m_shownPrevious = s.previousFiles;
        m_previous->setFiles(s.previousFiles);
    }
    // Follows the request's state, so the button is released again as soon as isAssignmentLoading
    // turns false, whether the request worked or not.
    m_button->setLoading(s.isAssignmentLoading);
    // The progress is given as a share of 100 while loading; otherwise an empty text replaces it,
    // so the last upload's figure does not stay on the button.
    m_button->setShare(s.isAssignmentLoading ? shareText(s.uploadProgress, 100) : QString());
}

} // namespace ulvo

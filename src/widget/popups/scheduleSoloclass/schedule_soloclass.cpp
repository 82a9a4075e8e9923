/*
 * Builds the solo-record dialog and keeps its widgets in step with a store. User input is
 * dispatched as actions, and each new state comes back through render, which writes it into the
 * widgets. The form keeps copies of the topics and earlier files it last drew, so that those lists
 * are rebuilt only when they change. Once connected, attach asks for the lecture number and the
 * topics. "Start" sends the class, and the room id handed to its callback opens the recording
 * screen through the navigator.
 */
#include "widget/popups/scheduleSoloclass/schedule_soloclass.h"

#include "app/main_scaffold.h"
#include "pages/teacher/soloclassrecording/screen/soloclassroomscreen.h"
#include "utils/extractFileNameFromS3URL.h"
#include "utils/ui/extensions.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/dropdown.h"
#include "widget/inputField/picked_file.h"
#include "widget/inputField/textfield.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/dialog_parts.h"
#include "widget/popups/scheduleSoloclass/ui/schedule_soloclass_thunks.h"
#include "widget/style/ulvo_style.h"
#include "widget/style/window_width.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ulvo {

namespace ss = schedulesoloclass;

namespace {

// The form's content: asks for 500 by 700 and scrolls when the window gives it less.
class ContentBox : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return {500, 700}; }
    QSize minimumSizeHint() const override { return {0, 0}; }
};

// Only the labels go into the dropdown; the row ids stay behind in the state's topic list.
std::vector<DropdownEntry> entriesOf(const std::vector<ChapterTopicModel>& rows)
{
    QStringList labels;
    for (const ChapterTopicModel& row : rows)
        labels << row.label;
    return dropdownEntries(labels);
}

} // namespace

QWidget* ScheduleSoloClass::getScreen(std::vector<LiveClassRoomFile> previousFiles)
{
    ScheduleSoloclassAppState initial;
    initial.previousFiles = std::move(previousFiles);
    // The form must be made before initial is moved into the provider below: both have to start
    // from the same state, and a moved-from one could lack the earlier files.
    auto* form = new ScheduleSoloClass(initial);
    auto* provider = getBaseScreen(scheduleSoloclassStateReducer, std::move(initial), form);
    provider->setObjectName(QStringLiteral("ScheduleSoloClassDialog"));
    dialog::makeSurface(provider);
    return provider;
}

// Builds the widgets from the initial state and notes what is taken as drawn. m_shownTopics
// matches the entries given to m_topic, so the first render leaves them alone.
ScheduleSoloClass::ScheduleSoloClass(const ScheduleSoloclassAppState& initial, QWidget* parent)
    : StoreScreen<ScheduleSoloclassAppState>(parent)
    , m_shownPrevious(initial.previousFiles)
    , m_shownTopics(initial.allTopics)
{
    setObjectName(QStringLiteral("ScheduleSoloClass"));
    style::applySharedStyle(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(16);

    auto* titleRow = new QHBoxLayout;
    m_title = dialog::title(QStringLiteral("Solo record"), this);
    m_close = dialog::closeIcon(this);
    titleRow->addWidget(m_title);
    titleRow->addStretch(1);
    titleRow->addWidget(m_close);
    column->addLayout(titleRow);
    connect(m_close, &QToolButton::clicked, this, &ScheduleSoloClass::closeDialog);

    m_scroll = new ContentBox(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget(m_scroll);
    auto* fields = new QVBoxLayout(body);
    fields->setContentsMargins(0, 4, 8, 4);
    fields->setSpacing(16);

    m_subject = new Dropdown(
        entriesOf(soloClassSubjectList()), initial.selectedSubject, QString(),
        [this](const QString& label) { dispatch(ss::UpdateSoloClassSelectedSubject{label}); },
        QStringLiteral("Select Subject..."), body);
    fields->addWidget(m_subject);

    // The topic gets no callback here: render gives it one while the subject is
    // kSoloPhysicsSubject and takes it away otherwise.
    m_topic = new Dropdown(entriesOf(initial.allTopics), initial.selectedTopic, QString(), {},
                           QStringLiteral("Select topic..."), body);
    fields->addWidget(m_topic);

    // Without a callback, text typed here is not reported to the store; the number shown comes
    // from the state.
    m_lecture = new TextFieldDefault(initial.lectureNo, QString(), {}, QStringLiteral("Lecture"),
                                     false, body);
    fields->addWidget(m_lecture);

    // The state's agenda and description enter their fields only at construction. After that the
    // fields report their text, and render sets just their errors, so typing is not disturbed by a
    // redraw.
    m_agenda = new TextFieldWithoutSuffix(
        QString(), [this](const QString& text) { dispatch(ss::UpdateSoloClassAgenda{text}); },
        QStringLiteral("Agenda"), initial.agenda, body);
    m_description = new TextFieldWithoutSuffix(
        QString(), [this](const QString& text) { dispatch(ss::UpdateSoloClassDescription{text}); },
        QStringLiteral("Description"), initial.description, body);
    fields->addWidget(m_agenda);
    fields->addWidget(m_description);

    m_picked =
        new PickedFile([this] { uploadFile(); },
                       [this](const QString& name) { dispatch(ss::RemoveSoloClassFile{name}); },
                       initial.pickedFilesName, body);
    fields->addWidget(m_picked);

    m_previousList = new QWidget(body);
    m_previousLayout = new QVBoxLayout(m_previousList);
    m_previousLayout->setContentsMargins(0, 0, 0, 0);
    m_previousLayout->setSpacing(6);
    fields->addWidget(m_previousList);
    fields->addStretch(1);
    m_scroll->setWidget(body);
    // Only the body scrolls. The title row and the button row sit in the outer column and stay in
    // view, and the stretch of 1 gives spare height to the fields.
    column->addWidget(m_scroll, 1);

    m_button = new ProgressButton(QStringLiteral("Start"), this, 5);
    m_button->setStyleSheet(dialog::actionButtonStyle());
    m_button->setMinimumHeight(44);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_button);
    buttonRow->addStretch(1);
    column->addLayout(buttonRow);
    // The loading state is read at the time of the press, so a press while a class is being sent
    // does not reach createSoloClass a second time.
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_button->isLoading())
            defaultLoaderFunction();
        else
            createSoloClass();
    });
    m_widthWatcher = new WindowWidthWatcher(this, [this] { fitButton(); });
    fitButton();

    render(initial);
    // render() redraws the earlier files only when they change: the first rows are made here.
    renderPreviousFiles(initial);
}

// The selector hands over the whole state, so a change in one field redraws them all; render
// therefore compares before it does costly work. The store is connected before the two requests go
// out, so that their results find a listener.
void ScheduleSoloClass::attach(const std::shared_ptr<ScheduleSoloclassStore>& store)
{
    connectStore(
        store, this, [](const ScheduleSoloclassAppState& s) { return s; },
        [this](const ScheduleSoloclassAppState& s) { render(s); });
    store->dispatch(getLectureNumberAPI(this));
    store->dispatch(showAllTopics(this));
}

void ScheduleSoloClass::dispatch(const Action& action)
{
    baseDispatch<ScheduleSoloclassAppState>(this, action);
}

// Runs from the constructor and again for later states, so it has to give the same result when
// repeated with the same state.
void ScheduleSoloClass::render(const ScheduleSoloclassAppState& s)
{
    m_subject->setSelectedValue(s.selectedSubject);
    m_subject->setErrorText(s.selectedSubjectError);

    // New entries go in before the selected value, so that the value is set against the list it
    // belongs to.
    if (!(s.allTopics == m_shownTopics)) {
        m_shownTopics = s.allTopics;
        m_topic->setEntries(entriesOf(s.allTopics));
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
    if (m_lecture->lineEdit()->text() != s.lectureNo)
        m_lecture->lineEdit()->setText(s.lectureNo);

    m_agenda->setErrorText(s.agendaError);
    m_description->setErrorText(s.descriptionError);
    m_picked->setPickedFileNames(s.pickedFilesName);
    if (!(s.previousFiles == m_shownPrevious)) {
        m_shownPrevious = s.previousFiles;
        renderPreviousFiles(s);
    }
    m_button->setLoading(s.isClassLoading);
}

// Replaces all rows instead of patching them. A press on a row's close icon can lead back here
// through the store, while that icon's click is still being handled.
void ScheduleSoloClass::renderPreviousFiles(const ScheduleSoloclassAppState& s)
{
    // The pressed close icon may be one of these rows: delete them later.
    for (const PreviousRow& row : m_previousRows) {
        m_previousLayout->removeWidget(row.box);
        // deleteLater leaves the box alive until control returns to the event loop, and
        // removeWidget does not hide it, so without this the old row would stay on screen beside
        // the new ones.
        row.box->hide();
        row.box->deleteLater();
    }
    m_previousRows.clear();
    for (const LiveClassRoomFile& file : s.previousFiles) {
        const QString name = extractFileNameFromS3URL(file.key);
        FileRow row = makeFileRow(name, m_previousList);
        // The lambda needs its own copy of the id: file refers into the state passed in, which may
        // be gone when the icon is pressed.
        const std::int64_t id = file.id;
        connect(row.remove, &QToolButton::clicked, this,
                [this, id] { dispatch(ss::RemovePreviousSoloClassFile{id}); });
        m_previousLayout->addWidget(row.box);
        m_previousRows.push_back({row.box, name, row.remove});
    }
    // A hidden widget takes no room in the layout, so an empty list leaves no double spacing below
    // the picked files.
    m_previousList->setVisible(!m_previousRows.empty());
}

// A row out of range throws std::out_of_range. This holds for negative numbers too, since -1
// becomes a huge std::size_t.
QString ScheduleSoloClass::previousFileName(int row) const
{
    return m_previousRows.at(static_cast<std::size_t>(row)).name;
}

QToolButton* ScheduleSoloClass::previousFileRemove(int row) const
{
    return m_previousRows.at(static_cast<std::size_t>(row)).remove;
}

// The button takes 20 percent of the window's width on web or landscape and 50 percent otherwise,
// but at least 100. A landscape window of 1200 gives 240; one of 400 would give 80 and so gets
// 100.
void ScheduleSoloClass::fitButton()
{
    const QWidget* win = window();
    const int width = win ? win->width() : 0;
    m_button->setFixedWidth(std::max(100, width * (isWebOrLandScape(this) ? 20 : 50) / 100));
}

void ScheduleSoloClass::closeDialog()
{
    if (Navigator* nav = Navigator::of(this))
        nav->removeRouteOf(this);
}

void ScheduleSoloClass::uploadFile()
{
    dispatch(pickFilesforSoloclass(this));
}

void ScheduleSoloClass::createSoloClass()
{
    // The navigator is looked up now and held by a QPointer, and the callback does not capture the
    // form. The room can thus be opened even if the form is gone when its id arrives.
    const QPointer<Navigator> navigator(Navigator::of(this));
    dispatch(handleCreateSoloClass(
        this, [navigator](QString roomId) { navigateToSolo(navigator, roomId); }));
}

void ScheduleSoloClass::navigateToSolo(const QPointer<Navigator>& navigator,
                                       const QString& soloClassRoomId)
{
    // The screen is created only when there is a navigator to take it, so a lost navigator leaves
    // no ownerless widget.
    if (navigator)
        pushWithoutAnimation(navigator, new Soloclassroomscreen(soloClassRoomId));
}

} // namespace ulvo

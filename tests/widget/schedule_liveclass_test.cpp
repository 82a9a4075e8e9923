/*
 * Drives the real form in a real window against a fake backend, a fake file chooser and a manual
 * timer source. The fixture builds the window, signs a user in and puts a plain page at the bottom
 * of the navigator, and tests then open the form above it as a dialog. Input arrives by click, key
 * or dropdown signal, or straight through the form's store when a test is not about the controls.
 * Results are read from that store, from the widgets, from the toasts and from the requests the
 * backend recorded. Since requests are answered asynchronously, tests wait for a state or an
 * arrival before they check it.
 */
#include "base/ui/base.h"
#include "navigation/navigator.h"
#include "platform/file_chooser.h"
#include "platform/timer_source.h"
#include "redux/AppState.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/fake_file_chooser.h"
#include "support/layout_checks.h"
#include "support/qt_printers.h"
#include "support/socket_peer.h"
#include "support/user_actions.h"
#include "support/window_fixture.h"
#include "utils/ui/toaster.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/dropdown.h"
#include "widget/inputField/picked_file.h"
#include "widget/inputField/textfield.h"
#include "widget/inputField/textfield_suffix.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/picker_dialogs.h"
#include "widget/popups/scheduleLiveclass/schedule_liveclass.h"
#include "widget/schedule_form_widths.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace ulvo {

namespace {

namespace sl = scheduleliveclass;
using test::CannedReply;
using test::FakeBackend;
using test::ScopedLayer;
using test::waitUntil;
using Json = nlohmann::ordered_json;

// These paths serve both to register replies and to count requests. Recorded paths are compared as
// whole strings, so the final slash of the topics path matters.
const std::string kLiveCreate = "/schedule-live-class/create";
const std::string kLiveUpdate = "/schedule-live-class/update-schedule-data";
const std::string kLectureNo = "/lecture/get-lecture-no";
const std::string kTopics = "/webservices/apis/topics/";

// What getScreen is given; a new class by default.
struct Given {
    // Zero and false describe a class that does not exist yet. An edit sets both members, and the
    // id then leads the update request.
    std::int64_t classroomId = 0;
    bool isEditScreen = false;
    QString subject, date, start, end, chapter, topic, level, courseType, lectureNo, agenda,
        description;
    bool muted = false;
    std::vector<LiveClassRoomFile> previousFiles;
};

// A complete physics class as a class card would hand it over for editing.
Given physicsEdit()
{
    // Complete enough to pass the checks of an update as it stands, so a test can open it and
    // press the button at once.
    Given g;
    g.classroomId = 812;
    g.isEditScreen = true;
    g.subject = QStringLiteral("PHYSICS");
    g.date = QStringLiteral("2024-05-06");
    g.start = QStringLiteral("10:00");
    g.end = QStringLiteral("11:00");
    g.chapter = QStringLiteral("MECHANICS");
    g.topic = QStringLiteral("KINEMATICS ");
    // Taken from the list the form itself offers, so the value is known to be one of the
    // dropdown's entries.
    g.level = classLevel().front().label;
    g.courseType = QStringLiteral("REGULARCLASS");
    g.lectureNo = QStringLiteral("12");
    g.agenda = QStringLiteral("Vectors");
    g.description = QStringLiteral("Motion");
    return g;
}

std::vector<std::string> partNames(const test::RecordedRequest& req)
{
    // Keeps the order and the repeats, so two files show up as two "files" entries.
    std::vector<std::string> names;
    for (const auto& p : req.parts)
        names.push_back(p.name);
    return names;
}

std::string partText(const test::RecordedRequest& req, const std::string& name)
{
    // Finds the first part of that name. Files share one name, so tests reach them by index in
    // req.parts instead. The marker returned at the end tells a missing part from an empty one.
    for (const auto& p : req.parts)
        if (p.name == name)
            return p.content;
    return "<absent>";
}

// Holds one window, one root store and one navigator for a test, and whichever form was opened
// last. The helpers act on that form, so open() has to run before those that use form or store.
class ScheduleForm : public ::testing::Test {
public:
    void SetUp() override
    {
        BuildSettings settings = BuildSettings::current();
        settings.legacySecretKey = QStringLiteral("k3y");
        // Keeps what setCurrent returns, and TearDown sets it again, so that changes a test makes
        // to the settings do not reach the next one.
        m_settings = BuildSettings::setCurrent(settings);

        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator;
        layout->addWidget(new StoreProvider<AppState>(root, nav));
        ToastHost::install(&window);
        window.resize(1000, 1000);
        window.show();
        QApplication::setActiveWindow(&window);
        // Keyboard input depends on this. Without an active window there is no focus widget, and
        // the Escape key sent to it later would have no target.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The route beneath the form. Comparing the top content with this label is how tests see
        // that the form closed and took nothing else with it.
        page = new QLabel(QStringLiteral("page"));
        nav->push(page, Transition::None);
        signIn(QStringLiteral("tok"));

        // Default replies for the two side requests that choices in the form set off: a lecture
        // count of 4, which shows as 5, and a topics refusal, which leaves the fixed list. Tests
        // register their own reply over these where it matters.
        backend.on("POST", kLectureNo, CannedReply::json({{"message", "ok"}, {"data", 4}}));
        backend.on("POST", kTopics, CannedReply::json({{"status", false}}, 201));
    }
    void TearDown() override { BuildSettings::setCurrent(m_settings); }

    // The token is what requests carry after "Token " in their Authorization header. Calling this
    // again replaces it, which one test uses to make a request impossible.
    void signIn(const QString& token)
    {
        LoginResponseModelResult user;
        user.id = QStringLiteral("9");
        user.token = token;
        user.user_type = 1;
        root->dispatch(userdata::UpdateUserData{user});
    }

    // Shows a new form and points form, store and formRoute at it. A form opened earlier is not
    // closed here, and from then on state() describes the new one.
    ScheduleLiveClass* open(const Given& g = {})
    {
        ScheduleLiveClass::FormValues values;
        values.classroomId = g.classroomId;
        values.isEditScreen = g.isEditScreen;
        values.selectedSubject = g.subject;
        values.selectedDate = g.date;
        values.selectedStartTime = g.start;
        values.selectedEndTime = g.end;
        values.selectedChapter = g.chapter;
        values.selectedTopic = g.topic;
        values.selectedClassLevel = g.level;
        values.selectedCourseType = g.courseType;
        values.lectureNo = g.lectureNo;
        values.agenda = g.agenda;
        values.description = g.description;
        values.isStudentMuted = g.muted;
        values.previousFiles = g.previousFiles;
        // The callback is the form's report that a class was accepted. Counting the calls also
        // reveals a double one.
        QWidget* screen = ScheduleLiveClass::getScreen(std::move(values), [this] { ++done; });
        formRoute = nav->showDialog(screen);
        test::settleEvents();
        // The screen that is shown is a wrapper and the form sits inside it, so it has to be
        // looked up among the children.
        form = screen->findChild<ScheduleLiveClass*>();
        // The fixture shares ownership of the store. State can therefore still be read after the
        // form has closed, which the tests of a finished request depend on.
        store = findStore<ScheduleLiveclassAppState>(form);
        return form;
    }

    const ScheduleLiveclassAppState& state() const { return store->state(); }
    bool formOpen() const { return nav->contains(formRoute); }

    // The user picks the entry with this label.
    void choose(Dropdown* field, const QString& label)
    {
        // A disabled dropdown could not be used by hand, but the signal below would still get
        // through. This keeps a test from choosing what a user cannot.
        ASSERT_TRUE(field->comboBox()->isEnabled()) << label.toStdString();
        const auto& entries = field->entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].label == label) {
                // Qt sends activated for a choice made by the user, also when the entry is already
                // the current one. Setting the index from code does not send it, so the signal is
                // emitted directly.
                emit field->comboBox()->activated(static_cast<int>(i));
                test::settleEvents(2);
                return;
            }
        }
        FAIL() << "no entry " << label.toStdString();
    }

    QStringList labelsOf(Dropdown* field) const
    {
        QStringList labels;
        for (const auto& e : field->entries())
            labels << e.label;
        return labels;
    }

    std::size_t requestsTo(const std::string& path) const
    {
        std::size_t n = 0;
        // A comparison is true or false, which adds 1 or 0 to the count.
        for (const auto& r : backend.requests())
            n += r.rawPath == path;
        return n;
    }

    test::RecordedRequest lastTo(const std::string& path) const
    {
        // Later matches overwrite earlier ones. With no match the result is an empty record, so
        // its parts read as absent.
        test::RecordedRequest last;
        for (const auto& r : backend.requests())
            if (r.rawPath == path)
                last = r;
        return last;
    }

    // A click through the widget's own event handling, so a button that refuses input while it is
    // busy is tested as well.
    void press() { QTest::mouseClick(form->mainButton(), Qt::LeftButton); }
    bool waitIdle()
    {
        // True at once when nothing is loading. It stands for a finished request only because the
        // press before it has already set the flag.
        return waitUntil([this] { return !state().isClassLoading; });
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        // A fresh numbered folder for each file lets a test create two files with the same name
        // and different paths.
        const QString folder = dir.filePath(QString::number(++m_folders));
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        // The file closes when this object goes out of scope, so the bytes are written before the
        // path is used.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    test::FakeFileChooser& chooserFake() { return chooser.as<test::FakeFileChooser>(); }

    QStringList toasts() const { return ToastHost::of(&window)->visibleTexts(); }
    QString lastToastKind() const
    {
        const auto shown = ToastHost::of(&window)->visibleToasts();
        // The last toast is the newest, matching toasts().back(). With nothing on show the kind is
        // empty, which equals none of the kinds expected.
        return shown.empty() ? QString() : shown.back()->property("kind").toString();
    }

    // A complete form, filled through the store as the controls would.
    void fillComplete()
    {
        // Dispatching skips the dropdowns and pickers, which keeps the outcome tests short. The
        // level follows the subject, as it must with the controls, where choosing a subject
        // empties the level. The lecture number is left alone because no check asks for it.
        const Given g = physicsEdit();
        store->dispatch(sl::UpdateLiveClassSelectedSubject{g.subject});
        store->dispatch(sl::UpdateLiveClassSelectedDate{g.date});
        store->dispatch(sl::UpdateLiveClassSelectedStartTime{g.start});
        store->dispatch(sl::UpdateLiveClassSelectedEndTime{g.end});
        store->dispatch(sl::UpdateLiveClassSelectedChapter{g.chapter});
        store->dispatch(sl::UpdateSelectedTopic{g.topic});
        store->dispatch(sl::UpdateLiveClassSelectedClassLevel{g.level});
        store->dispatch(sl::UpdateLiveClassSelectedCourseType{g.courseType});
        store->dispatch(sl::UpdateLiveClassAgenda{g.agenda});
        store->dispatch(sl::UpdateLiveClassDescription{g.description});
    }

    // Members are built from top to bottom and destroyed in reverse. The fakes are thus in place
    // before the window exists and outlive its widgets, and hosts has to follow the backend it
    // refers to.
    ScopedLayer<FileChooser> chooser{std::make_unique<test::FakeFileChooser>()};
    ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    QTemporaryDir dir;
    FakeBackend backend;
    test::BackendHosts hosts{backend, std::chrono::seconds(10)};
    BuildSettings m_settings;
    std::shared_ptr<AppStore> root = createAppStore();
    QWidget window;
    Navigator* nav = nullptr;
    QLabel* page = nullptr;
    // Turns null by itself once the form is deleted, so a test cannot follow a dangling pointer
    // after the form closes.
    QPointer<ScheduleLiveClass> form;
    std::shared_ptr<Store<ScheduleLiveclassAppState>> store;
    Navigator::RouteId formRoute = 0;
    int done = 0;
    // Counts the folders that file() has made.
    int m_folders = 0;
};

TEST_F(ScheduleForm, ANewClassFromTheControlsGoesOutWithEveryFieldInItsPlace)
{
    backend.on("POST", kLiveCreate, CannedReply::json({{"message", "created"}}, 200));
    open();
    EXPECT_EQ(form->titleLabel()->text(), QStringLiteral("Schedule Class"));
    EXPECT_EQ(form->mainButton()->text(), QStringLiteral("Schedule Class"));

    choose(form->subjectField(), QStringLiteral("PHYSICS"));
    choose(form->classLevelField(), classLevel().front().label);
    choose(form->chapterField(), QStringLiteral("MECHANICS"));
    choose(form->topicField(), QStringLiteral("KINEMATICS "));
    choose(form->courseTypeField(), QStringLiteral("REGULARCLASS"));
    // The number is asked for once subject, level and course type are all chosen, so the course
    // type sets it off. The default answer of 4 becomes 5, and it arrives later, hence the wait.
    ASSERT_TRUE(waitUntil([this] { return state().lectureNo == QStringLiteral("5"); }));
    EXPECT_EQ(form->lectureField()->text(), QStringLiteral("5"));

    // The icon opens a picker as a new top route. The cast that follows checks both that one
    // opened and that it is of the right kind.
    form->dateField()->iconAction()->trigger();
    auto* day = qobject_cast<DatePickerDialog*>(nav->topContent());
    ASSERT_TRUE(day);
    day->calendar()->setSelectedDate(QDate(2024, 5, 6));
    QTest::mouseClick(day->okButton(), Qt::LeftButton);
    form->startTimeField()->iconAction()->trigger();
    auto* start = qobject_cast<TimePickerDialog*>(nav->topContent());
    ASSERT_TRUE(start);
    start->timeEdit()->setTime(QTime(9, 5));
    QTest::mouseClick(start->okButton(), Qt::LeftButton);
    form->endTimeField()->iconAction()->trigger();
    auto* end = qobject_cast<TimePickerDialog*>(nav->topContent());
    ASSERT_TRUE(end);
    end->timeEdit()->setTime(QTime(8, 0)); // before the start: accepted as it is
    QTest::mouseClick(end->okButton(), Qt::LeftButton);
    test::settleEvents(2);
    EXPECT_EQ(form->dateField()->text(), QStringLiteral("2024-05-06"));
    EXPECT_EQ(form->startTimeField()->text(), QStringLiteral("09:05"));
    EXPECT_EQ(form->endTimeField()->text(), QStringLiteral("08:00"));

    QTest::keyClicks(form->agendaField()->textEdit(), QStringLiteral("Vectors"));
    // The quotation marks must arrive unchanged, since this field travels as plain text and not
    // inside JSON.
    QTest::keyClicks(form->descriptionField()->textEdit(), QStringLiteral("Motion \"1D\""));
    // The length is given for the second file because its first byte is zero, which would
    // otherwise end the string. Contents like these also show that files are sent as bytes and not
    // as text.
    chooserFake().answerPick({file(QStringLiteral("notes.pdf"), "%PDF-notes"),
                              file(QStringLiteral("sheet.pdf"), QByteArray("\x00\xff", 2))});
    QTest::mouseClick(form->pickedFiles()->selectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return state().pickedFilesName.size() == 2; }));
    // One click asks for files once, and the request allows several files but just the pdf
    // extension.
    ASSERT_EQ(chooserFake().requests.size(), 1u);
    EXPECT_EQ(chooserFake().requests[0].mode, FileRequest::Mode::OpenFiles);
    ASSERT_EQ(chooserFake().requests[0].filters.size(), 1u);
    EXPECT_EQ(chooserFake().requests[0].filters[0].extensions, QStringList{QStringLiteral("pdf")});

    press();
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(requestsTo(kLiveCreate), 1u);
    const auto req = lastTo(kLiveCreate);
    EXPECT_EQ(req.header("Authorization"), "Token tok");
    EXPECT_EQ(req.header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    // Order is part of what is checked: the thirteen fields first, then one "files" part for each
    // picked file.
    EXPECT_EQ(partNames(req),
              (std::vector<std::string>{"classType", "topic", "chapter", "subject", "classLevel",
                                        "scheduledDate", "scheduledStartTime", "scheduledEndTime",
                                        "agenda", "lectureNo", "description", "muteAllStudents",
                                        "blockStudentsCamera", "files", "files"}));
    EXPECT_EQ(partText(req, "classType"), "REGULARCLASS");
    EXPECT_EQ(partText(req, "topic"), R"({"value":"1","label":"KINEMATICS "})");
    EXPECT_EQ(partText(req, "chapter"), R"({"value":"2","label":"MECHANICS"})");
    EXPECT_EQ(partText(req, "subject"), R"({"value":"1","label":"PHYSICS"})");
    EXPECT_EQ(partText(req, "classLevel"), classLevel().front().label.toStdString());
    EXPECT_EQ(partText(req, "scheduledDate"), "2024-05-06");
    EXPECT_EQ(partText(req, "scheduledStartTime"), "09:05");
    EXPECT_EQ(partText(req, "scheduledEndTime"), "08:00");
    EXPECT_EQ(partText(req, "agenda"), "Vectors");
    EXPECT_EQ(partText(req, "lectureNo"), "5");
    EXPECT_EQ(partText(req, "description"), "Motion \"1D\"");
    EXPECT_EQ(partText(req, "muteAllStudents"), "false");
    EXPECT_EQ(partText(req, "blockStudentsCamera"), "false");
    // The fields fill the indexes 0 to 12, so the two files are found at 13 and 14, in the order
    // they were picked.
    EXPECT_EQ(req.parts[13].filename, "notes.pdf");
    EXPECT_EQ(req.parts[13].content, "%PDF-notes");
    EXPECT_EQ(req.parts[14].filename, "sheet.pdf");
    EXPECT_EQ(req.parts[14].content, std::string("\x00\xff", 2));
    EXPECT_EQ(req.parts[14].contentType, "application/octet-stream");

    // An accepted class has four effects: one call to the callback, a toast, the dialog gone with
    // the page on top again, and loading switched off.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(toasts().contains(QStringLiteral("Class Scheduled successfully")));
    EXPECT_FALSE(formOpen());
    EXPECT_EQ(nav->topContent(), page);
    EXPECT_FALSE(state().isClassLoading);
}

TEST_F(ScheduleForm, EveryOutcomeOfCreateAndUpdateEndsInItsToastAndRoute)
{
    struct Case {
        // One outcome: how to bring it about, the toast for each of the two requests, and what
        // becomes of the form. Accepted and closes are separate because a 201 closes the form
        // without counting as accepted.
        const char* name;
        std::function<void(ScheduleForm&)> arrange;
        QString createToast;
        QString updateToast;
        const char* kind;
        bool accepted;
        bool closes;
    };
    const auto answer = [](int status, Json body) {
        // Captures copies, since the function runs later, when the arguments are gone. It
        // registers the reply for both paths, so one row serves create and update.
        return [status, body](ScheduleForm& t) {
            t.backend.on("POST", kLiveCreate, CannedReply::json(body, status));
            t.backend.on("POST", kLiveUpdate, CannedReply::json(body, status));
        };
    };
    const Case cases[] = {
        {"200", answer(200, Json::object()), QStringLiteral("Class Scheduled successfully"),
         QStringLiteral("Class updated successfully"), "success", true, true},
        {"201", answer(201, Json::object()), QStringLiteral("Please try again"),
         QStringLiteral("Please try again"), "warning", false, true},
        {"error status with its text", answer(409, {{"error", "Slot <b>taken</b>"}}),
         QStringLiteral("Slot <b>taken</b>"), QStringLiteral("Slot <b>taken</b>"), "error", false,
         false},
        {"error status without text", answer(500, {{"message", "x"}}),
         QStringLiteral("An unexpected error occurred"),
         QStringLiteral("An unexpected error occurred"), "error", false, false},
        {"no answer",
         [](ScheduleForm&) {
             BuildSettings s = BuildSettings::current();
             {
                 // The inner scope starts a backend just to learn its address and then stops it.
                 // The settings now point at a port where nothing listens, so the connection fails
                 // quickly.
                 FakeBackend stopped;
                 s.apiBaseUrl = stopped.baseUrl() + QStringLiteral("/");
             }
             BuildSettings::setCurrent(s);
         },
         QStringLiteral("Network error or server not reachable"),
         QStringLiteral("Network error or server not reachable"), "error", false, false},
        {"a file that cannot be read",
         [](ScheduleForm& t) {
             // The path lies in the temporary folder but no such file was written, so reading it
             // fails before a request is sent.
             t.store->dispatch(sl::UpdateLiveClassPickedFiles{
                 {{t.dir.filePath(QStringLiteral("gone.pdf")), QStringLiteral("gone.pdf")}}});
         },
         QStringLiteral("Could not read the file gone.pdf"),
         QStringLiteral("Could not read the file gone.pdf"), "error", false, false},
        {"a request that cannot be made",
         [](ScheduleForm& t) { t.signIn(QStringLiteral("tok\r\nX-Other: 1")); },
         QStringLiteral("Please try again"), QStringLiteral("Some issue, please try again"),
         "error", false, false},
    };
    // Taken after the fixture's own changes and restored for each round, because the row without
    // an answer leaves its dead address behind. Signing in again undoes the broken token in the
    // same way.
    const BuildSettings settings = BuildSettings::current();
    for (const Case& c : cases) {
        for (const bool update : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (update ? " / update" : " / create"));
            BuildSettings::setCurrent(settings);
            signIn(QStringLiteral("tok"));
            Given g = update ? physicsEdit() : Given{};
            open(g);
            fillComplete();
            // Runs after the form is open and filled, as the unreadable file is put into this
            // form's store and would be lost if it came earlier.
            c.arrange(*this);
            // The fixture's counters run on through all the rounds, so the checks compare against
            // their values just before the press.
            const int doneBefore = done;
            const auto sent = backend.requestCount();
            press();
            ASSERT_TRUE(waitIdle());
            test::settleEvents(2);
            ASSERT_FALSE(toasts().isEmpty());
            // Toasts from earlier rounds may still be on show, so the newest one is compared.
            EXPECT_EQ(toasts().back(), update ? c.updateToast : c.createToast);
            EXPECT_EQ(lastToastKind(), QString::fromLatin1(c.kind));
            EXPECT_EQ(done - doneBefore, c.accepted ? 1 : 0);
            EXPECT_EQ(formOpen(), !c.closes);
            EXPECT_FALSE(state().isClassLoading);
            // A failure leaves the form open. It is removed here so that the next round starts
            // from the page again, as it does after an outcome that closes the form.
            if (formOpen()) {
                // Still there with all its values, ready for another try.
                EXPECT_EQ(state().agenda, QStringLiteral("Vectors"));
                EXPECT_TRUE(form->mainButton()->isEnabled());
                nav->removeRoute(formRoute);
                test::settleEvents(2);
            }
            // In these three cases nothing may reach the fixture's backend: two fail before
            // sending, and the third is sent to the stopped address.
            if (std::string(c.name) == "a file that cannot be read" ||
                std::string(c.name) == "a request that cannot be made" ||
                std::string(c.name) == "no answer") {
                EXPECT_EQ(backend.requestCount(), sent);
            }
        }
    }
    EXPECT_EQ(nav->topContent(), page);
}

TEST_F(ScheduleForm, APressWhileLoadingSendsNothingAndClosingMidRequestLeavesThePageBeneath)
{
    // Keeps the answer back until release() is called, which gives the test a stretch of time in
    // which the form is loading.
    auto held = backend.hold("POST", kLiveCreate);
    open();
    fillComplete();
    press();
    ASSERT_TRUE(held->waitForArrivals(1));
    EXPECT_TRUE(state().isClassLoading);
    EXPECT_TRUE(form->mainButton()->isLoading());
    EXPECT_TRUE(form->mainButton()->text().isEmpty());
    // The whole form is out: the button says so while the answer is awaited.
    EXPECT_TRUE(waitUntil([this] { return form->mainButton()->share() == u"100%"; }));
    // Two more clicks and a direct call to the submit function. The call goes past the button, so
    // the guard against a second request cannot rest on the button alone. The single arrival
    // counted below proves it holds.
    press();
    press();
    form->defaultLoaderFunction();
    test::settleEvents();

    // The teacher closes the form and opens something else above the page.
    QTest::mouseClick(form->closeButton(), Qt::LeftButton);
    test::settleEvents();
    EXPECT_FALSE(formOpen());
    // Now another dialog is on top. A success that simply popped the top route would close this
    // one, so the finished request may remove the form's own route and no other.
    const auto other = nav->showDialog(new QLabel(QStringLiteral("other")));

    held->release(0, CannedReply::json(Json::object(), 200));
    // The form is closed, but the store is still held by the fixture and still receives the end of
    // loading.
    ASSERT_TRUE(waitIdle());
    test::settleEvents();
    EXPECT_EQ(held->arrived(), 1u);
    // Closing the form does not cancel the request. The class was created, so the callback and the
    // toast are still due.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(toasts().contains(QStringLiteral("Class Scheduled successfully")));
    EXPECT_TRUE(nav->contains(other));
    // Exactly the page and the other dialog remain, with the page still at the bottom.
    ASSERT_EQ(nav->routes().size(), 2u);
    EXPECT_EQ(nav->routes().front().widget, page);
}

TEST_F(ScheduleForm, AnUpdateSendsTheClassIdTheMuteSettingAndTheRemovedFiles)
{
    backend.on("POST", kLiveUpdate, CannedReply::json(Json::object(), 200));
    Given g = physicsEdit();
    g.muted = true;
    LiveClassRoomFile notes;
    notes.id = 3;
    // A key is a path with folders, and the form shows its last segment, here notes.pdf.
    notes.key = QStringLiteral("classes/812/notes.pdf");
    LiveClassRoomFile plan;
    plan.id = 7;
    plan.key = QStringLiteral("classes/812/plan.pdf");
    g.previousFiles = {notes, plan};
    open(g);
    EXPECT_EQ(form->titleLabel()->text(), QStringLiteral("Update Schedule Class"));
    EXPECT_EQ(form->mainButton()->text(), QStringLiteral("Update Class"));
    // An edit shows the number it was given, and no answer from the server replaces it just
    // because the form opened. The field is disabled, so it cannot be typed over either.
    EXPECT_EQ(form->lectureField()->text(), QStringLiteral("12"));
    EXPECT_FALSE(form->lectureField()->lineEdit()->isEnabled());
    ASSERT_EQ(form->previousFileCount(), 2);
    EXPECT_EQ(form->previousFileName(0), QStringLiteral("notes.pdf"));
    EXPECT_EQ(form->previousFileName(1), QStringLiteral("plan.pdf"));

    // Without removals: no deletedFileIds at all.
    press();
    ASSERT_TRUE(waitIdle());
    auto req = lastTo(kLiveUpdate);
    EXPECT_EQ(partNames(req).front(), "classId");
    EXPECT_EQ(partText(req, "classId"), "812");
    EXPECT_EQ(partText(req, "muteAllStudents"), "true");
    EXPECT_EQ(partText(req, "lectureNo"), "12");
    EXPECT_EQ(partText(req, "deletedFileIds"), "<absent>");
    // The class id and the thirteen fields. Files that are already stored are not sent again, so
    // there is no "files" part.
    EXPECT_EQ(partNames(req).size(), 14u);

    // The first update succeeded and closed its form. This one starts from the same values, so
    // both stored files are back.
    open(g);
    QTest::mouseClick(form->previousFileRemove(0), Qt::LeftButton);
    test::settleEvents();
    ASSERT_EQ(form->previousFileCount(), 1);
    EXPECT_EQ(form->previousFileName(0), QStringLiteral("plan.pdf"));
    // The rows move up after a removal, so what was the second file is now at index 0. Taking them
    // in this order gives the ids 3 and then 7.
    QTest::mouseClick(form->previousFileRemove(0), Qt::LeftButton);
    test::settleEvents();
    EXPECT_EQ(form->previousFileCount(), 0);
    press();
    ASSERT_TRUE(waitIdle());
    req = lastTo(kLiveUpdate);
    EXPECT_EQ(partNames(req).back(), "deletedFileIds");
    EXPECT_EQ(partText(req, "deletedFileIds"), "[3,7]");
    // One call for each of the two updates.
    EXPECT_EQ(done, 2);
}

TEST_F(ScheduleForm, ChecksShowTheirMessageUnderTheirFieldAndSendNothing)
{
    open();
    choose(form->subjectField(), QStringLiteral("MATHMETICS"));
    // Only physics and the general subject have levels; only physics chapters and topics.
    EXPECT_FALSE(form->classLevelField()->comboBox()->isEnabled());
    EXPECT_TRUE(form->physicsFields()->isVisible());
    EXPECT_FALSE(form->chapterField()->comboBox()->isEnabled());
    EXPECT_FALSE(form->topicField()->comboBox()->isEnabled());
    EXPECT_FALSE(form->courseTypeField()->comboBox()->isEnabled());
    // Subject is set and nothing else, so a create stops at the course type, although the level is
    // empty as well.
    press();
    test::settleEvents();
    EXPECT_EQ(form->courseTypeField()->errorText(), QStringLiteral("Please select a classtype"));
    EXPECT_TRUE(form->courseTypeField()->errorLabel()->isVisible());
    EXPECT_FALSE(state().isClassLoading);
    EXPECT_TRUE(form->mainButton()->isEnabled());

    // An edit form with the same gaps stops at the class level instead, because an update checks
    // that right after the subject. The course type stays without a message, as one press reports
    // one field.
    Given g;
    g.isEditScreen = true;
    g.subject = QStringLiteral("CHEMISTRY");
    open(g);
    press();
    test::settleEvents();
    EXPECT_EQ(form->classLevelField()->errorText(), QStringLiteral("Please select a classlevel"));
    EXPECT_TRUE(form->courseTypeField()->errorText().isEmpty());

    // Fixing one field leaves the others' messages until they change.
    open();
    press();
    test::settleEvents();
    EXPECT_EQ(form->subjectField()->errorText(), QStringLiteral("Please select a subject"));
    choose(form->subjectField(), QStringLiteral("PHYSICS"));
    EXPECT_TRUE(form->subjectField()->errorText().isEmpty());
    // With the subject fixed, the next press gets as far as the course type. Its message then
    // outlasts a choice of topic, because a value clears its own error and leaves the others.
    press();
    test::settleEvents();
    EXPECT_EQ(form->courseTypeField()->errorText(), QStringLiteral("Please select a classtype"));
    choose(form->topicField(), QStringLiteral("FRICTION "));
    EXPECT_EQ(form->courseTypeField()->errorText(), QStringLiteral("Please select a classtype"));

    // None of the presses above may have sent a create or an update.
    EXPECT_EQ(requestsTo(kLiveCreate) + requestsTo(kLiveUpdate), 0u);
}

TEST_F(ScheduleForm, ASubjectChangeEmptiesOnlyTheLevelAndGeneralHasItsOwnLevels)
{
    open(physicsEdit());
    // A level belongs to a subject, so it is emptied. Chapter, topic, course type and lecture
    // number stay in the state although the subject has changed.
    choose(form->subjectField(), QStringLiteral("CHEMISTRY"));
    EXPECT_TRUE(state().selectedClassLevel.isEmpty());
    EXPECT_TRUE(form->classLevelField()->showsHint());
    EXPECT_EQ(state().selectedChapter, QStringLiteral("MECHANICS"));
    EXPECT_EQ(state().selectedTopic, QStringLiteral("KINEMATICS "));
    EXPECT_EQ(state().selectedCourseType, QStringLiteral("REGULARCLASS"));
    EXPECT_EQ(state().lectureNo, QStringLiteral("12"));
    // Without a level there is nothing to ask about, so the change of subject sends no question.
    // The same holds after the change to "GENERAL" below.
    EXPECT_EQ(requestsTo(kLectureNo), 0u);

    choose(form->subjectField(), QStringLiteral("GENERAL"));
    EXPECT_FALSE(form->physicsFields()->isVisible());
    EXPECT_EQ(labelsOf(form->classLevelField()), (QStringList{QStringLiteral("General_Discussion"),
                                                              QStringLiteral("PTM_Discussion")}));
    EXPECT_EQ(requestsTo(kLectureNo), 0u);
    choose(form->classLevelField(), QStringLiteral("PTM_Discussion"));
    // Choosing the level completes what a general class needs, and the number 12 from the edit
    // gives way to the answer, 4 plus 1.
    ASSERT_TRUE(waitUntil([this] { return state().lectureNo == QStringLiteral("5"); }));
    const auto req = lastTo(kLectureNo);
    EXPECT_EQ(req.header("Authorization"), "Token tok");
    // The course type was chosen under physics and is hidden now, but it is still in the state and
    // so goes along with the question.
    EXPECT_EQ(req.json, (Json{{"classLevel", "PTM_Discussion"},
                              {"classType", "REGULARCLASS"},
                              {"subjectName", "GENERAL"},
                              {"isSoloClass", false}}));

    // Going back brings the full list of levels and the chapter field into use again, so the
    // general subject's changes to the controls are not lasting.
    choose(form->subjectField(), QStringLiteral("PHYSICS"));
    EXPECT_TRUE(form->physicsFields()->isVisible());
    EXPECT_EQ(labelsOf(form->classLevelField()).size(), static_cast<int>(classLevel().size()));
    EXPECT_TRUE(form->chapterField()->comboBox()->isEnabled());
}

TEST_F(ScheduleForm, AChapterEmptiesTheTopicAndLoadsItsTopicsOrOffersTheFixedList)
{
    open(physicsEdit());
    // Before any chapter is loaded the field offers the built-in list, which has 51 entries. The
    // same count further down shows that the form fell back to it.
    EXPECT_EQ(labelsOf(form->topicField()).size(), 51);
    // Replaces the fixture's refusal with two topics. The second name contains markup, which must
    // appear in the list as plain characters.
    backend.on("POST", kTopics,
               CannedReply::json({{"status", true},
                                  {"result",
                                   {{{"id", "61"}, {"name", "Projectiles"}},
                                    {{"id", "62"}, {"name", "Relative <i>motion</i>"}}}}},
                                 201));
    choose(form->chapterField(), QStringLiteral("HEAT & THERMODYNAMICS"));
    EXPECT_TRUE(state().selectedTopic.isEmpty());
    EXPECT_EQ(state().selectedChapter, QStringLiteral("HEAT & THERMODYNAMICS"));
    ASSERT_TRUE(waitUntil([this] { return state().allTopics.size() == 2; }));
    EXPECT_EQ(
        labelsOf(form->topicField()),
        (QStringList{QStringLiteral("Projectiles"), QStringLiteral("Relative <i>motion</i>")}));
    // The chapter is sent by its id as text and not by its label, together with the key that the
    // fixture put into the settings.
    EXPECT_EQ(lastTo(kTopics).json, (Json{{"secret_key", "k3y"}, {"chapter_id", "3"}}));
    choose(form->topicField(), QStringLiteral("Projectiles"));
    EXPECT_EQ(state().selectedTopic, QStringLiteral("Projectiles"));

    struct Case {
        const char* name;
        CannedReply reply;
    };
    // Four ways to get no usable topics. A 200 is among them even with a true status, since this
    // service reports success with 201.
    const Case failures[] = {
        {"status false", CannedReply::json({{"status", false}, {"result", Json::array()}}, 201)},
        {"200", CannedReply::json({{"status", true}, {"result", Json::array()}}, 200)},
        {"error status", CannedReply::json({{"error", "x"}}, 500)},
        {"unreadable", CannedReply::json({{"status", true}, {"result", "x"}}, 201)},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        // Puts a loaded topic in place before each round. Otherwise the list would be empty
        // already and the wait for an empty one would prove nothing.
        store->dispatch(sl::UpdateAllTopics{std::vector<ChapterTopicModel>{{"61", "Projectiles"}}});
        backend.on("POST", kTopics, c.reply);
        // The count is taken before the choice, so the wait is for this round's request and not
        // for one left from an earlier round.
        const auto before = requestsTo(kTopics);
        choose(form->chapterField(), QStringLiteral("MECHANICS"));
        ASSERT_TRUE(waitUntil([&] { return requestsTo(kTopics) > before; }));
        ASSERT_TRUE(waitUntil([this] { return state().allTopics.empty(); }));
        EXPECT_EQ(labelsOf(form->topicField()).size(), 51);
    }
    // A failed load is silent: the fixed list takes its place and no toast appears.
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(ScheduleForm, TheLectureNumberIsTheAnswerPlusOneOrZero)
{
    struct Case {
        const char* name;
        CannedReply reply;
        QString shown;
    };
    // The number shown is the count in the answer plus one, and 0 when there is no usable answer.
    // Here a 201 counts as a failure, unlike with topics. The largest 64-bit number has no
    // successor, so it gives 0 instead of overflowing.
    const Case cases[] = {
        {"data 4", CannedReply::json({{"message", "ok"}, {"data", 4}}), QStringLiteral("5")},
        {"data 0", CannedReply::json({{"message", "ok"}, {"data", 0}}), QStringLiteral("1")},
        {"201", CannedReply::json({{"message", "ok"}, {"data", 4}}, 201), QStringLiteral("0")},
        {"error status", CannedReply::json({{"error", "x"}}, 500), QStringLiteral("0")},
        {"unreadable", CannedReply::json({{"message", "ok"}}), QStringLiteral("0")},
        {"largest number",
         CannedReply::json({{"message", "ok"}, {"data", std::numeric_limits<std::int64_t>::max()}}),
         QStringLiteral("0")},
    };
    open(physicsEdit());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value that no answer produces. Without it, two rounds in a row that end in 0 could not
        // be told apart from a round where nothing happened.
        store->dispatch(sl::UpdateLiveClassLectureNo{QStringLiteral("-")});
        backend.on("POST", kLectureNo, c.reply);
        // The same course type is chosen each time. Choosing it again still sends the question,
        // which the loop relies on.
        choose(form->courseTypeField(), QStringLiteral("CRASHCOURSE"));
        ASSERT_TRUE(waitUntil([this] { return state().lectureNo != QStringLiteral("-"); }));
        EXPECT_EQ(state().lectureNo, c.shown);
        EXPECT_EQ(form->lectureField()->text(), c.shown);
    }
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(ScheduleForm, OnlyTheLatestLectureNumberAndTopicsAnswerLand)
{
    // Both kinds of request are held, so the test decides the order in which answers arrive and
    // can let an older one come last.
    auto numbers = backend.hold("POST", kLectureNo);
    auto topics = backend.hold("POST", kTopics);
    open(physicsEdit());
    // Each request is on the server before the next one goes, so the arrivals are in order.
    choose(form->courseTypeField(), QStringLiteral("CRASHCOURSE"));
    ASSERT_TRUE(numbers->waitForArrivals(1));
    // The course type was the first question and the level is the second. The two chapters do the
    // same for the topics.
    choose(form->classLevelField(), classLevel().back().label);
    ASSERT_TRUE(numbers->waitForArrivals(2));
    choose(form->chapterField(), QStringLiteral("MODERN PHYSICS"));
    ASSERT_TRUE(topics->waitForArrivals(1));
    choose(form->chapterField(), QStringLiteral("HEAT & THERMODYNAMICS"));
    ASSERT_TRUE(topics->waitForArrivals(2));

    // The newer answers go first: 8 becomes lecture number 9, and one topic is loaded.
    numbers->release(1, CannedReply::json({{"message", "ok"}, {"data", 8}}));
    topics->release(
        1, CannedReply::json({{"status", true}, {"result", {{{"id", "70"}, {"name", "Heat B"}}}}},
                             201));
    ASSERT_TRUE(waitUntil([this] { return state().lectureNo == QStringLiteral("9"); }));
    ASSERT_TRUE(waitUntil([this] { return state().allTopics.size() == 1; }));
    // The older answers come last. If they were taken, the number would become 2 and the refusal
    // would bring back the fixed list.
    numbers->release(0, CannedReply::json({{"message", "ok"}, {"data", 1}}));
    topics->release(0, CannedReply::json({{"status", false}}, 201));
    // Being answered is not the same as being handled by the form. The extra rounds of events give
    // a late answer time to do its damage before the state is checked.
    ASSERT_TRUE(numbers->waitForAnswers(2));
    ASSERT_TRUE(topics->waitForAnswers(2));
    test::settleEvents(10);
    EXPECT_EQ(state().lectureNo, QStringLiteral("9"));
    EXPECT_EQ(labelsOf(form->topicField()), QStringList{QStringLiteral("Heat B")});
}

TEST_F(ScheduleForm, PickersWriteTheirPickAndADismissedOneWritesNothing)
{
    open();
    form->dateField()->iconAction()->trigger();
    auto* day = qobject_cast<DatePickerDialog*>(nav->topContent());
    ASSERT_TRUE(day);
    // With no day chosen yet, the calendar starts at the day the form was opened.
    EXPECT_EQ(day->calendar()->selectedDate(), form->openedOn());
    EXPECT_EQ(day->calendar()->minimumDate(), QDate(2020, 8, 1));
    EXPECT_EQ(day->calendar()->maximumDate(), QDate(2101, 1, 1));
    day->calendar()->setSelectedDate(QDate(2020, 8, 1)); // long past: accepted
    QTest::mouseClick(day->okButton(), Qt::LeftButton);
    test::settleEvents(2);
    EXPECT_EQ(state().selectedDate, QStringLiteral("2020-08-01"));
    // The picker is gone and the form is on top again, the same one and not a new copy.
    EXPECT_EQ(nav->topContent()->findChild<ScheduleLiveClass*>(), form.data());

    // Three ways out without a pick: the cancel button, a click near the corner of the top widget
    // and so outside the dialog, and the Escape key.
    const std::function<void(PickerDialog*)> dismissals[] = {
        [](PickerDialog* d) { QTest::mouseClick(d->cancelButton(), Qt::LeftButton); },
        [this](PickerDialog*) {
            QTest::mouseClick(nav->topWidget(), Qt::LeftButton, {}, QPoint(3, 3));
        },
        [](PickerDialog*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
    };
    for (const auto& dismiss : dismissals) {
        form->startTimeField()->iconAction()->trigger();
        auto* time = qobject_cast<TimePickerDialog*>(nav->topContent());
        ASSERT_TRUE(time);
        EXPECT_EQ(time->timeEdit()->displayFormat(), QStringLiteral("HH:mm"));
        // Compared as text of hours and minutes, because the moment of opening may carry seconds
        // that the picker does not show.
        EXPECT_EQ(time->timeEdit()->time().toString(QStringLiteral("HH:mm")),
                  form->openedAt().toString(QStringLiteral("HH:mm")));
        // The picker is changed before it is dismissed, so there is a new time that could wrongly
        // be written.
        time->timeEdit()->setTime(QTime(9, 5));
        dismiss(time);
        test::settleEvents(2);
        // Dismissing must stop at the picker. An Escape or an outside click that went further
        // would close the form too.
        EXPECT_TRUE(formOpen());
        EXPECT_EQ(nav->topContent()->findChild<ScheduleLiveClass*>(), form.data());
        EXPECT_TRUE(state().selectedStartTime.isEmpty());
    }

    form->endTimeField()->iconAction()->trigger();
    auto* end = qobject_cast<TimePickerDialog*>(nav->topContent());
    ASSERT_TRUE(end);
    end->timeEdit()->setTime(QTime(9, 5));
    QTest::mouseClick(end->okButton(), Qt::LeftButton);
    test::settleEvents(2);
    EXPECT_EQ(state().selectedEndTime, QStringLiteral("09:05"));
    EXPECT_EQ(form->endTimeField()->text(), QStringLiteral("09:05"));

    // Typing into the day or a time keeps nothing.
    QTest::keyClicks(form->dateField()->lineEdit(), QStringLiteral("2030"));
    EXPECT_EQ(form->dateField()->text(), QStringLiteral("2020-08-01"));
}

TEST_F(ScheduleForm, ASecondPickReplacesTheFirstAndRemovingANameRemovesEveryFileOfIt)
{
    // Set up before the form opens, since cancelled and failed picks show up in the console and
    // nowhere else in this test.
    test::ConsoleCapture console;
    open();
    chooserFake().answerPick({file(QStringLiteral("a.pdf"), "1")});
    QTest::mouseClick(form->pickedFiles()->selectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return state().pickedFiles.size() == 1; }));
    // Two files named b.pdf from different folders. They count as two files, and the list of names
    // holds the name twice.
    const QStringList second{file(QStringLiteral("b.pdf"), "2"), file(QStringLiteral("b.pdf"), "3"),
                             file(QStringLiteral("c.pdf"), "4")};
    chooserFake().answerPick(second);
    QTest::mouseClick(form->pickedFiles()->selectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return state().pickedFiles.size() == 3; }));
    EXPECT_EQ(
        state().pickedFilesName,
        (QStringList{QStringLiteral("b.pdf"), QStringLiteral("b.pdf"), QStringLiteral("c.pdf")}));
    // The second b.pdf keeps its own path, so files of the same name are not merged on the way in.
    EXPECT_EQ(state().pickedFiles[1].path, second[1]);
    test::settleEvents();
    // The removal below uses row 1, which has to exist first.
    ASSERT_EQ(form->pickedFiles()->rowCount(), 3);

    // A cancel and a failure change nothing; the console says why.
    chooserFake().answerCancel();
    QTest::mouseClick(form->pickedFiles()->selectButton(), Qt::LeftButton);
    chooserFake().answerFailure(QStringLiteral("no portal"));
    QTest::mouseClick(form->pickedFiles()->selectButton(), Qt::LeftButton);
    // The failure is the last of the two picks, so once its text is in the console the cancelled
    // one has been dealt with as well.
    ASSERT_TRUE(waitUntil([&] { return console.contains(QStringLiteral("no portal")); }));
    EXPECT_TRUE(console.contains(QStringLiteral("User canceled the picker")));
    EXPECT_TRUE(console.contains(QStringLiteral("Error picking file: no portal")));
    EXPECT_EQ(state().pickedFiles.size(), 3u);

    // Row 1 is the second b.pdf, but removal goes by name, so both of them disappear and c.pdf
    // alone is left.
    QTest::mouseClick(form->pickedFiles()->removeButton(1), Qt::LeftButton);
    test::settleEvents();
    EXPECT_EQ(state().pickedFilesName, QStringList{QStringLiteral("c.pdf")});
    ASSERT_EQ(state().pickedFiles.size(), 1u);
    EXPECT_EQ(state().pickedFiles[0].name, QStringLiteral("c.pdf"));
    EXPECT_EQ(form->pickedFiles()->rowCount(), 1);
}

// A picked file is named in the field and its row brought into the form's view, at every width.
TEST_F(ScheduleForm, APickedFileShowsInTheFieldAndItsRowInView)
{
    for (int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        // The window is lower here than in the other tests, which leaves the form less room to
        // show a new row without scrolling to it.
        window.resize(width, 800);
        open();
        QScrollArea* content = form->content();
        chooserFake().answerPick({file(QStringLiteral("forces.pdf"), "1")});
        ASSERT_TRUE(test::click(form->pickedFiles()->selectButton()));
        ASSERT_TRUE(waitUntil([this] { return form->pickedFiles()->rowCount() == 1; }));
        test::settleEvents();
        EXPECT_EQ(form->pickedFiles()->field()->text(), QStringLiteral("forces.pdf"));
        // Measured against the viewport, the part of the scroll area that can be seen, so a row
        // that exists but lies further down fails.
        EXPECT_TRUE(test::liesWithin(form->pickedFiles()->nameLabel(0), content->viewport()));
        EXPECT_TRUE(test::textNotCut(form->pickedFiles()->nameLabel(0)));
        // The form is closed in each round, so the next width starts with a new form and an empty
        // file list.
        nav->removeRoute(formRoute);
        test::settleEvents();
    }
}

// The day and the times a user picked show whole, as picked, at every width.
TEST_F(ScheduleForm, PickedDayAndTimesShowWholeInANarrowAndAWideWindow)
{
    window.resize(420, 1000);
    open();
    // Picks through the field's own icon and the picker's OK, as a user does.
    const auto pick = [this](TextFieldSuffix* field, const std::function<void(QWidget*)>& set) {
        // Qt shows an action inside a line edit as a small tool button. Clicking that button also
        // proves it is visible and within reach at this narrow width.
        auto* icon = field->lineEdit()->findChild<QToolButton*>();
        ASSERT_TRUE(icon);
        ASSERT_TRUE(test::click(icon));
        auto* picker = qobject_cast<PickerDialog*>(nav->topContent());
        ASSERT_TRUE(picker);
        set(picker);
        ASSERT_TRUE(test::click(picker->okButton()));
        test::settleEvents(2);
    };
    pick(form->dateField(), [](QWidget* p) {
        // The cast is unchecked, as the function above has confirmed no more than a picker. It is
        // right because the day field opens the calendar and the two time fields open a time
        // picker.
        static_cast<DatePickerDialog*>(p)->calendar()->setSelectedDate(QDate(2025, 12, 18));
    });
    pick(form->startTimeField(),
         [](QWidget* p) { static_cast<TimePickerDialog*>(p)->timeEdit()->setTime(QTime(9, 30)); });
    pick(form->endTimeField(),
         [](QWidget* p) { static_cast<TimePickerDialog*>(p)->timeEdit()->setTime(QTime(10, 45)); });

    // The picks were made once, in the narrow window. The same form is then resized, so the texts
    // must stay whole after a change of width and not merely when first shown.
    for (const int width : {420, 600, 1280}) {
        SCOPED_TRACE(width);
        window.resize(width, 1000);
        test::settleEvents();
        test::expectDayAndTimesShownWhole(form, {"2025-12-18", "09:30", "10:45"});
    }
}

TEST(ClassFormTexts, TheDayAndTimesShowAsTheFormWritesAPick)
{
    // A stored day may be a plain date or a full timestamp. In the third row 23:30 at two hours
    // behind UTC is 01:30 on the 8th, while the same time without a zone stays on the 7th. Text
    // that is no date is shown as it is held.
    const std::pair<const char*, const char*> days[] = {
        {"2024-05-06", "2024-05-06"},
        {"2025-12-18T00:00:00.000Z", "2025-12-18"},
        {"2024-03-07T23:30:00-02:00", "2024-03-08"}, // the UTC date of a zoned one
        {"2024-03-07T23:30:00", "2024-03-07"},
        {"", ""},
        {"tomorrow", "tomorrow"},
    };
    for (const auto& [held, shown] : days)
        EXPECT_EQ(shownClassDay(QString::fromLatin1(held)), QString::fromLatin1(shown)) << held;
    // Times are brought to two digits for hours and minutes, and seconds are dropped: 9:05 becomes
    // 09:05. 24:00 is not a time of day, so it is shown unchanged, just like a word.
    const std::pair<const char*, const char*> times[] = {
        {"09:05", "09:05"},
        {"9:05", "09:05"},
        {"10:00:00", "10:00"},
        {"14:05:00.000Z", "14:05"},
        {"24:00", "24:00"},
        {"noon", "noon"},
        {"", ""},
    };
    for (const auto& [held, shown] : times)
        EXPECT_EQ(shownClassTime(QString::fromLatin1(held)), QString::fromLatin1(shown)) << held;
}

TEST_F(ScheduleForm, TheButtonIsAFifthOfAWideWindowAndHalfOfANarrowOne)
{
    open();
    // The shared check is given a function that sets the width and the widgets to measure, so it
    // can resize the window itself as it goes.
    test::expectScheduleFormFollowsTheWidth([this](int width) { window.resize(width, 1000); },
                                            form->mainButton(), form->content(), nav);
}

} // namespace
} // namespace ulvo

/*
 * Drives the solo class form through its real widgets in a signed-in window, with a local backend,
 * a fake file chooser and a clock moved by hand. A typical test sets the answers, opens the form,
 * waits for its two loads, works the controls, and then compares the store's state, the shown
 * texts, the recorded requests and the navigator's routes. Answers arrive through the event loop,
 * so a check on their effect has to come after a wait. The fixture shares ownership of the form's
 * store, which lets the state be read even after the form has closed.
 */
#include "app/main_scaffold.h"
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass.h"
#include "pages/teacher/soloclassrecording/screen/soloclassroomscreen.h"
#include "support/console_capture.h"
#include "support/fake_file_chooser.h"
#include "support/fake_web_view.h"
#include "support/qt_printers.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/dropdown.h"
#include "widget/inputField/picked_file.h"
#include "widget/inputField/textfield.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/schedule_form_widths.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace ulvo {
namespace {

namespace ss = schedulesoloclass;
using test::CannedReply;
using test::FakeBackend;
using test::settleEvents;
using test::waitUntil;
using Json = nlohmann::ordered_json;

const std::string kSoloCreate = "/solo-lecture/create-room";
const std::string kSoloLectureNo = "/lecture/get-lecture-no";
const std::string kAllTopics = "/webservices/apis/all_topics";
// Ends in a slash because the tests append the room's id, as in kRoom + "17".
const std::string kRoom = "/solo-lecture/get-details-data-for-class/";

// Builds the catalogue's rows with ids as texts, not numbers. Names go in exactly as given,
// closing blank included, since the form must match them letter for letter.
Json topicRows(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    Json list = Json::array();
    for (const auto& [id, name] : rows)
        list.push_back({{"id", id}, {"name", name}});
    return list;
}

std::vector<std::string> soloPartNames(const test::RecordedRequest& req)
{
    std::vector<std::string> names;
    for (const auto& p : req.parts)
        names.push_back(p.name);
    return names;
}

// Gives the content of the first part with that name. The marker for a missing part keeps it apart
// from a part that was sent empty. For the repeated "files" parts the tests go by index instead.
std::string soloPartText(const test::RecordedRequest& req, const std::string& name)
{
    for (const auto& p : req.parts)
        if (p.name == name)
            return p.content;
    return "<absent>";
}

// The form over the teacher's page in the client's window, over a local backend.
class SoloForm : public ::testing::Test {
public:
    // Sets the answers that an opened form needs: 41 as the last lecture number, which the form
    // shows as 42, and three topics under a 201. The teacher's page is pushed first so that there
    // is a known route below the form to come back to.
    void SetUp() override
    {
        BuildSettings settings = BuildSettings::current();
        settings.legacySecretKey = QStringLiteral("k3y");
        BuildSettings::setCurrent(settings);
        win.signIn(test::signedInUser(1));
        page = win.push(new QLabel(QStringLiteral("topics page")));
        win.backend.on("POST", kSoloLectureNo,
                       CannedReply::json({{"message", "ok"}, {"data", 41}}));
        win.backend.on(
            "POST", kAllTopics,
            CannedReply::json(
                {{"status", true},
                 {"result",
                  topicRows({{"1", "KINEMATICS "}, {"2", "FRICTION "}, {"77", "Waves <i>B</i>"}})}},
                201));
        // Answers the details request that the room page makes once a 201 with the id 17 has
        // opened it.
        win.backend.on("GET", kRoom + "17",
                       CannedReply::json({{"status", true}, {"data", Json::object()}}));
    }

    Navigator* nav() const { return win.w.navigator(); }

    ScheduleSoloClass* open(std::vector<LiveClassRoomFile> previous = {})
    {
        // The screen is an outer widget with the form inside it, so the form is looked up as a
        // child. The store is found through the form, and both are replaced when a test opens the
        // form again.
        QWidget* screen = ScheduleSoloClass::getScreen(std::move(previous));
        form = screen->findChild<ScheduleSoloClass*>();
        store = findStore<ScheduleSoloclassAppState>(form);
        // Taken before the dialog shows: its loads may land while it settles.
        initialTopics = state().allTopics;
        formRoute = win.showDialog(screen);
        return form;
    }
    // The two loads of an opened form have landed.
    bool loaded()
    {
        // Both loads are awaited because either may land first. The values are the ones SetUp
        // arranges, 41 + 1 and three rows; a test with other answers has to wait for its own.
        return waitUntil([this] { return state().lectureNo == QStringLiteral("42"); }) &&
               waitUntil([this] { return state().allTopics.size() == 3; });
    }

    // Reads through the store that open() found, so a test must call open() first.
    const ScheduleSoloclassAppState& state() const { return store->state(); }
    bool formOpen() const { return nav()->contains(formRoute); }

    // Picks an entry by its label, as a user would. The combo box emits activated for a user's
    // choice and not for an index set by code, so the signal is sent directly with the entry's
    // position. An unknown label or a closed field fails the test.
    void choose(Dropdown* field, const QString& label)
    {
        ASSERT_TRUE(field->comboBox()->isEnabled()) << label.toStdString();
        const auto& entries = field->entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].label == label) {
                emit field->comboBox()->activated(static_cast<int>(i));
                settleEvents(2);
                return;
            }
        }
        FAIL() << "no entry " << label.toStdString();
    }

    // A complete form, filled through its controls.
    void fill(const QString& topic = QStringLiteral("KINEMATICS "))
    {
        // The subject comes first: the topic choice stays closed until physics is chosen, and
        // choose() refuses a closed field.
        choose(form->subjectField(), QStringLiteral("PHYSICS"));
        choose(form->topicField(), topic);
        QTest::keyClicks(form->agendaField()->textEdit(), QStringLiteral("Vectors"));
        QTest::keyClicks(form->descriptionField()->textEdit(), QStringLiteral("Motion \"1D\""));
    }

    void press() { QTest::mouseClick(form->startButton(), Qt::LeftButton); }
    bool waitIdle()
    {
        // The flag is read from the store that the fixture holds, so the wait also works when the
        // answer closes the form.
        return waitUntil([this] { return !store || !state().isClassLoading; });
    }

    // Picks out the requests whose raw path is exactly this one, and copies them so that a caller
    // can keep them while more arrive.
    std::vector<test::RecordedRequest> requestsTo(const std::string& path) const
    {
        std::vector<test::RecordedRequest> out;
        for (const auto& r : win.backend.requests())
            if (r.rawPath == path)
                out.push_back(r);
        return out;
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        // A new numbered folder for each file lets two files share a name, such as the two called
        // b.pdf in one pick, without one overwriting the other.
        const QString folder = dir.filePath(QString::number(++m_folders));
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    void pick(const QStringList& paths)
    {
        // The fake must hold its answer before the click that asks for it.
        chooser.as<test::FakeFileChooser>().answerPick(paths);
        const auto before = chooser.as<test::FakeFileChooser>().requests.size();
        QTest::mouseClick(form->pickedFiles()->selectButton(), Qt::LeftButton);
        // Waits for two things. A new request proves the chooser was asked, which the count alone
        // would not show after an earlier pick of the same size. The count then shows that the
        // picks have reached the store, and it equals the new paths alone because a pick replaces
        // the one before it.
        ASSERT_TRUE(waitUntil([&] {
            return chooser.as<test::FakeFileChooser>().requests.size() > before &&
                   state().pickedFiles.size() == static_cast<std::size_t>(paths.size());
        }));
    }

    // The room page on top, if it is one.
    Soloclassroomscreen* roomOnTop() const
    {
        // Gives null when the top route is a dialog without a scaffold or a page of another kind,
        // so a null result means that no room is on top.
        auto* frame = qobject_cast<MainScaffold*>(nav()->topContent());
        return frame ? qobject_cast<Soloclassroomscreen*>(frame->page()) : nullptr;
    }

    // The teacher's page is the top route again.
    bool pageOnTop() const
    {
        auto* frame = qobject_cast<MainScaffold*>(nav()->topContent());
        // Compares the pointer, so another label on top would not pass for the teacher's page.
        return frame && frame->page() == page;
    }

    void clearToasts()
    {
        // Moves the manual clock by a toast's whole lifetime instead of waiting for it, so that
        // the next case starts with none on show.
        win.clock.as<ManualTimerSource>().advance(ToastHost::kLifetime);
        settleEvents();
    }

    // Members are built in the order they are declared and destroyed in reverse. The two fakes
    // therefore exist before the window does and outlast it, so keep them above win.
    test::ScopedLayer<FileChooser> chooser{std::make_unique<test::FakeFileChooser>()};
    test::ScopedLayer<WebViewPlatform> webViews{std::make_unique<test::FakeWebViewPlatform>()};
    QTemporaryDir dir;
    test::SignedInWindow win{1200};
    QLabel* page = nullptr;
    // Becomes null by itself once the form is deleted, while the shared pointer below keeps the
    // store alive.
    QPointer<ScheduleSoloClass> form;
    std::shared_ptr<Store<ScheduleSoloclassAppState>> store;
    Navigator::RouteId formRoute = 0;
    // The topics the form's store held when it was made.
    RecList<ChapterTopicModel> initialTopics;
    int m_folders = 0;
};

TEST_F(SoloForm, OpeningAsksOnceForTheNumberAndTheCatalogueAndShowsThem)
{
    open();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(form->titleLabel()->text(), QStringLiteral("Solo record"));
    EXPECT_EQ(form->startButton()->text(), QStringLiteral("Start"));

    const auto numbers = requestsTo(kSoloLectureNo);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].header("Authorization"), "Token tok-7");
    // The number is asked for before anything is chosen, so the three texts are empty and just the
    // solo flag says what kind of class it is.
    EXPECT_EQ(
        numbers[0].json,
        (Json{{"classLevel", ""}, {"classType", ""}, {"subjectName", ""}, {"isSoloClass", true}}));
    const auto topics = requestsTo(kAllTopics);
    ASSERT_EQ(topics.size(), 1u);
    // This request carries the key from the build settings in its body and goes without the user's
    // token, unlike the one for the number.
    EXPECT_EQ(topics[0].json, (Json{{"secret_key", "k3y"}}));
    EXPECT_FALSE(topics[0].hasHeader("Authorization"));

    EXPECT_EQ(form->lectureField()->text(), QStringLiteral("42"));
    // The number comes from the server, so the teacher can see it but not edit it.
    EXPECT_FALSE(form->lectureField()->lineEdit()->isEnabled());
    QStringList labels;
    // The labels must equal the names as sent: the closing blanks stay, and the tags in the third
    // are plain text.
    for (const auto& e : form->topicField()->entries())
        labels << e.label;
    EXPECT_EQ(labels, (QStringList{QStringLiteral("KINEMATICS "), QStringLiteral("FRICTION "),
                                   QStringLiteral("Waves <i>B</i>")}));
    EXPECT_EQ(state().allTopics[2].value, QStringLiteral("77"));

    // Resizing relays the form out; it loads nothing again.
    win.w.resize(700);
    settleEvents();
    EXPECT_EQ(requestsTo(kSoloLectureNo).size(), 1u);
    EXPECT_EQ(requestsTo(kAllTopics).size(), 1u);
    EXPECT_TRUE(win.toasts().isEmpty());
}

TEST_F(SoloForm, TheNumberIsTheAnswerPlusOneAndTheTopicsComeOnlyWithA201)
{
    struct Case {
        const char* name;
        CannedReply number;
        QString shown;
        CannedReply topics;
        std::size_t topicCount;
    };
    // A number needs a 200: 41 gives 42 and 0 gives 1, while a 201 with 4 falls back to 0. The
    // largest 64-bit number falls back to 0 as well, as adding one would overflow. Topics need a
    // 201, whatever the status field in the body says, and a missing result or one that is no list
    // leaves them empty.
    const Case cases[] = {
        {"41 and a 201 with status false", CannedReply::json({{"message", "ok"}, {"data", 41}}),
         QStringLiteral("42"),
         CannedReply::json({{"status", false}, {"result", topicRows({{"5", "A"}, {"6", "B"}})}},
                           201),
         2},
        {"0 and a 200", CannedReply::json({{"message", "ok"}, {"data", 0}}), QStringLiteral("1"),
         CannedReply::json({{"status", true}, {"result", topicRows({{"5", "A"}})}}, 200), 0},
        {"a 201 and an error status", CannedReply::json({{"message", "ok"}, {"data", 4}}, 201),
         QStringLiteral("0"), CannedReply::json({{"error", "x"}}, 500), 0},
        {"an error status and an unreadable 201", CannedReply::json({{"error", "x"}}, 500),
         QStringLiteral("0"), CannedReply::json({{"result", "x"}}, 201), 0},
        {"the largest number",
         CannedReply::json({{"message", "ok"}, {"data", std::numeric_limits<std::int64_t>::max()}}),
         QStringLiteral("0"), CannedReply::json({{"status", true}}, 201), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both answers are set before open(), because the form asks for them as it opens.
        win.backend.on("POST", kSoloLectureNo, c.number);
        win.backend.on("POST", kAllTopics, c.topics);
        open();
        // Every answer, a failure too, gives a new list.
        const RecList<ChapterTopicModel> initial = initialTopics;
        ASSERT_TRUE(waitUntil([this] { return !state().lectureNo.isEmpty(); }));
        // Several cases end with no topics, so a size of zero cannot tell an answer from none yet.
        // Comparing with the list taken at opening can.
        ASSERT_TRUE(waitUntil([&] { return !(state().allTopics == initial); }));
        EXPECT_EQ(form->lectureField()->text(), c.shown);
        EXPECT_EQ(state().allTopics.size(), c.topicCount);
        EXPECT_EQ(form->topicField()->entries().size(), c.topicCount);
        // Closes the form so that the next case opens a new one with an empty store of its own.
        nav()->removeRoute(formRoute);
        settleEvents();
    }
    // A load that fails shows itself in the number or the list alone; the user gets no message.
    EXPECT_TRUE(win.toasts().isEmpty());
}

// Physics chosen before the topics have come: the choice stays closed until they are in.
TEST_F(SoloForm, TheTopicChoiceOpensOnlyOnceTheTopicsHaveCome)
{
    // The hold has to be in place before the form opens, or the request would get the answer set
    // in SetUp.
    const auto held = win.backend.hold("POST", kAllTopics);
    open();
    ASSERT_TRUE(held->waitForArrivals(1));
    // The number lands while the topics are still held, so neither load waits for the other.
    ASSERT_TRUE(waitUntil([this] { return state().lectureNo == QStringLiteral("42"); }));
    choose(form->subjectField(), kSoloPhysicsSubject);
    EXPECT_EQ(state().selectedSubject, kSoloPhysicsSubject);
    EXPECT_FALSE(form->topicField()->comboBox()->isEnabled()) << "a click would open nothing";
    // Index 0 is the first held request. One topic is enough to tell this answer from the three of
    // SetUp.
    held->release(0, CannedReply::json(
                         {{"status", true}, {"result", topicRows({{"1", "KINEMATICS "}})}}, 201));
    ASSERT_TRUE(waitUntil([this] { return state().allTopics.size() == 1; }));
    // The store has the topics at this point, but the widgets follow it through events, which must
    // run before the choice is looked at.
    settleEvents();
    EXPECT_TRUE(form->topicField()->comboBox()->isEnabled());
    choose(form->topicField(), QStringLiteral("KINEMATICS "));
    EXPECT_EQ(state().selectedTopic, QStringLiteral("KINEMATICS "));
}

TEST_F(SoloForm, ChecksStopAtTheFirstEmptyFieldAndOnlyPhysicsHasTopics)
{
    open();
    ASSERT_TRUE(loaded());
    // Nothing is filled in, yet a single error shows: the check ends at the first empty field and
    // does not mark the later ones. Nor does it start loading, so the button stays usable.
    press();
    settleEvents();
    EXPECT_EQ(form->subjectField()->errorText(), QStringLiteral("Please select a subject"));
    EXPECT_TRUE(form->topicField()->errorText().isEmpty());
    EXPECT_TRUE(form->agendaField()->errorText().isEmpty());
    EXPECT_TRUE(form->descriptionField()->errorText().isEmpty());
    EXPECT_FALSE(state().isClassLoading);
    EXPECT_TRUE(form->startButton()->isEnabled());

    // Another subject keeps the topic choice closed; "Start" stops at the topic.
    EXPECT_FALSE(form->topicField()->comboBox()->isEnabled());
    // The spelling is that of the list's own label; choose() fails on a label it does not find.
    choose(form->subjectField(), QStringLiteral("MATHMETICS"));
    EXPECT_TRUE(form->subjectField()->errorText().isEmpty());
    EXPECT_FALSE(form->topicField()->comboBox()->isEnabled());
    press();
    settleEvents();
    EXPECT_EQ(form->topicField()->errorText(), QStringLiteral("Please select a topic"));
    EXPECT_TRUE(form->subjectField()->errorText().isEmpty());

    // Back to physics, since the topic choice can be opened with no other subject here. Choosing a
    // topic also clears the error left by the last press.
    choose(form->subjectField(), QStringLiteral("PHYSICS"));
    choose(form->topicField(), QStringLiteral("FRICTION "));
    EXPECT_TRUE(form->topicField()->errorText().isEmpty());
    press();
    settleEvents();
    EXPECT_EQ(form->agendaField()->errorText(), QStringLiteral("Please enter an agenda"));
    // Blanks are an agenda.
    QTest::keyClicks(form->agendaField()->textEdit(), QStringLiteral("  "));
    EXPECT_TRUE(form->agendaField()->errorText().isEmpty());
    press();
    settleEvents();
    EXPECT_EQ(form->descriptionField()->errorText(), QStringLiteral("Please enter an description"));

    // A later subject keeps the topic chosen before.
    choose(form->subjectField(), QStringLiteral("CHEMISTRY"));
    EXPECT_EQ(state().selectedTopic, QStringLiteral("FRICTION "));
    EXPECT_EQ(state().lectureNo, QStringLiteral("42"));
    // Four presses were each stopped by a check, so nothing has gone to the server.
    EXPECT_TRUE(requestsTo(kSoloCreate).empty());
}

TEST_F(SoloForm, StartSendsTheSixTextsThenEachPickedFile)
{
    // A 200 does not open a room, but that does not matter here: the request is recorded by then,
    // and its content is what this test looks at.
    win.backend.on("POST", kSoloCreate, CannedReply::json({{"message", "created"}}, 200));
    LiveClassRoomFile earlier;
    earlier.id = 3;
    // The form shows the last piece of the key, old-notes.pdf, as the file's name.
    earlier.key = QStringLiteral("solo/3/old-notes.pdf");
    open({earlier});
    ASSERT_TRUE(loaded());
    ASSERT_EQ(form->previousFileCount(), 1);
    EXPECT_EQ(form->previousFileName(0), QStringLiteral("old-notes.pdf"));
    fill();

    // This pick is there to be replaced: after the next one the form lists four rows, not five.
    pick({file(QStringLiteral("first.pdf"), "1")});
    // Two files share the name b.pdf, to show what removing one of them does. The sheet's two
    // bytes are given with their length because the first is a zero, which would otherwise end the
    // text.
    pick({file(QStringLiteral("notes.pdf"), "%PDF-notes"), file(QStringLiteral("b.pdf"), "x"),
          file(QStringLiteral("sheet.pdf"), QByteArray("\x00\xff", 2)),
          file(QStringLiteral("b.pdf"), "y")});
    const auto& asked = chooser.as<test::FakeFileChooser>().requests;
    EXPECT_EQ(asked.back().mode, FileRequest::Mode::OpenFiles);
    ASSERT_EQ(asked.back().filters.size(), 1u);
    EXPECT_EQ(asked.back().filters[0].extensions, QStringList{QStringLiteral("pdf")});
    settleEvents();
    ASSERT_EQ(form->pickedFiles()->rowCount(), 4);
    // Row 1 is the first b.pdf. Removal goes by name, so the second b.pdf leaves with it and two
    // of the four files remain.
    QTest::mouseClick(form->pickedFiles()->removeButton(1), Qt::LeftButton);
    settleEvents();
    EXPECT_EQ(state().pickedFilesName,
              (QStringList{QStringLiteral("notes.pdf"), QStringLiteral("sheet.pdf")}));
    // The id of the removed file is kept in the state, but neither the file nor a list of deleted
    // ids appears in the request checked below.
    QTest::mouseClick(form->previousFileRemove(0), Qt::LeftButton);
    settleEvents();
    EXPECT_EQ(form->previousFileCount(), 0);
    EXPECT_EQ(state().deletedFileId, std::vector<std::int64_t>{3});

    press();
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(requestsTo(kSoloCreate).size(), 1u);
    const auto req = requestsTo(kSoloCreate)[0];
    EXPECT_EQ(req.header("Authorization"), "Token tok-7");
    // Searching backwards from position 0 can match at the very start alone, so this tests the
    // prefix and leaves the boundary open.
    EXPECT_EQ(req.header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    // The six texts come first, in this order, and the files follow under one shared name. That
    // puts the files at the indexes 6 and 7 used below.
    EXPECT_EQ(soloPartNames(req),
              (std::vector<std::string>{"topic", "topicId", "subjectId", "agenda", "lectureNo",
                                        "description", "files", "files"}));
    EXPECT_EQ(soloPartText(req, "topic"), "KINEMATICS ");
    EXPECT_EQ(soloPartText(req, "topicId"), "1");
    EXPECT_EQ(soloPartText(req, "subjectId"), "1");
    EXPECT_EQ(soloPartText(req, "agenda"), "Vectors");
    EXPECT_EQ(soloPartText(req, "lectureNo"), "42");
    EXPECT_EQ(soloPartText(req, "description"), "Motion \"1D\"");
    EXPECT_EQ(req.parts[6].filename, "notes.pdf");
    // A PDF is sent under the general binary type too.
    EXPECT_EQ(req.parts[6].contentType, "application/octet-stream");
    EXPECT_EQ(req.parts[6].content, "%PDF-notes");
    EXPECT_EQ(req.parts[7].filename, "sheet.pdf");
    // The zero byte and the byte above it must come through unchanged, so the length is given here
    // as well.
    EXPECT_EQ(req.parts[7].content, std::string("\x00\xff", 2));
    EXPECT_EQ(req.body.find("old-notes"), std::string::npos);
    EXPECT_EQ(req.body.find("deletedFileIds"), std::string::npos);
}

// The id 77 belongs to the third topic, so it can be neither a position in the list nor a default.
// It has to come from the chosen catalogue row.
TEST_F(SoloForm, WithoutAPickOnlyTheTextsGoAndACatalogueTopicSendsItsOwnId)
{
    win.backend.on("POST", kSoloCreate, CannedReply::json({{"message", "created"}}, 200));
    open();
    ASSERT_TRUE(loaded());
    fill(QStringLiteral("Waves <i>B</i>"));
    press();
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(requestsTo(kSoloCreate).size(), 1u);
    const auto req = requestsTo(kSoloCreate)[0];
    EXPECT_EQ(soloPartNames(req), (std::vector<std::string>{"topic", "topicId", "subjectId",
                                                            "agenda", "lectureNo", "description"}));
    EXPECT_EQ(soloPartText(req, "topic"), "Waves <i>B</i>");
    EXPECT_EQ(soloPartText(req, "topicId"), "77");
}

TEST_F(SoloForm, A201OpensTheNewRoomOverTheFormWhichComesBackWhenItPops)
{
    // Holding the answer gives the test time to look at the form while it is loading.
    auto held = win.backend.hold("POST", kSoloCreate);
    open();
    ASSERT_TRUE(loaded());
    fill();
    press();
    ASSERT_TRUE(held->waitForArrivals(1));
    EXPECT_TRUE(form->startButton()->isLoading());
    EXPECT_TRUE(form->startButton()->text().isEmpty());
    // The whole form is out: the button says so while the answer is awaited.
    EXPECT_TRUE(waitUntil([this] { return form->startButton()->share() == u"100%"; }));
    // Two more presses and a direct call of the start function try to send again. The count is
    // checked after the room has opened, when a second request would have had time to arrive.
    press();
    press();
    form->defaultLoaderFunction();
    settleEvents();

    held->release(0, CannedReply::json({{"soloClassRoomId", 17}}, 201));
    ASSERT_TRUE(waitUntil([this] { return roomOnTop() != nullptr; }));
    EXPECT_EQ(held->arrived(), 1u) << "presses while loading send nothing";
    // The id is a number in the answer and a text in the room page.
    EXPECT_EQ(roomOnTop()->soloClassRoomId(), QStringLiteral("17"));
    EXPECT_EQ(win.toastsWithKind(),
              QStringList{QStringLiteral("success: SoloClass Scheduled successfully")});
    // The form keeps its route below the room and is merely hidden, so what was typed is still
    // there on the way back.
    EXPECT_TRUE(formOpen());
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(waitUntil([this] { return !requestsTo(kRoom + "17").empty(); }));

    ASSERT_TRUE(nav()->popPage());
    settleEvents();
    // The same widget returns, not a new form. Loading has ended, and the agenda and topic stand
    // in both the state and the controls.
    EXPECT_EQ(nav()->topContent()->findChild<ScheduleSoloClass*>(), form.data());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(state().isClassLoading);
    EXPECT_FALSE(form->startButton()->isLoading());
    EXPECT_EQ(form->startButton()->text(), QStringLiteral("Start"));
    EXPECT_EQ(state().agenda, QStringLiteral("Vectors"));
    EXPECT_EQ(form->agendaField()->text(), QStringLiteral("Vectors"));
    EXPECT_EQ(form->topicField()->shownText(), QStringLiteral("KINEMATICS "));
}

TEST_F(SoloForm, EveryOtherOutcomeEndsLoadingAndSaysWhatHappened)
{
    struct Case {
        const char* name;
        // Prepares one outcome on the fixture. It is a callable because the cases change different
        // things: the backend's answer, the build settings or the form's store.
        std::function<void(SoloForm&)> arrange;
        QString toast;
        const char* kind;
        bool closes;
        bool sent;
    };
    // The body and status are captured by value because the inner function runs later, long after
    // this call has returned.
    const auto answer = [](Json body, int status) {
        return [body, status](SoloForm& t) {
            t.win.backend.on("POST", kSoloCreate, CannedReply::json(body, status));
        };
    };
    // The 200 is the one outcome that closes the form, and it gives a warning; the rest give an
    // error and leave the form open to try again. A 201 needs a numeric id, so the text "17"
    // counts as none. An error status shows its own text if the body is an object that has one,
    // and a general text if not.
    const Case cases[] = {
        {"200", answer({{"soloClassRoomId", 17}}, 200),
         QStringLiteral("Failed to create soloclass"), "warning", true, true},
        {"error status with its text", answer({{"error", "Room <b>exists</b>"}}, 409),
         QStringLiteral("Room <b>exists</b>"), "error", false, true},
        {"error status without text", answer({{"message", "x"}}, 500),
         QStringLiteral("An unexpected error occurred"), "error", false, true},
        {"error status with a body that is no object", answer(Json::array({"error"}), 502),
         QStringLiteral("An unexpected error occurred"), "error", false, true},
        {"201 without the id", answer({{"message", "ok"}}, 201),
         QStringLiteral("Some issue, please try again"), "error", false, true},
        {"201 with a text id", answer({{"soloClassRoomId", "17"}}, 201),
         QStringLiteral("Some issue, please try again"), "error", false, true},
        {"no answer",
         [](SoloForm&) {
             BuildSettings s = BuildSettings::current();
             {
                 // The backend lives just long enough to give its address. When the block ends it
                 // is gone, so the request finds nothing listening there.
                 FakeBackend stopped;
                 s.apiBaseUrl = stopped.baseUrl() + QStringLiteral("/");
             }
             BuildSettings::setCurrent(s);
         },
         QStringLiteral("Network error or server not reachable"), "error", false, false},
        {"a picked file that cannot be read",
         [](SoloForm& t) {
             // Puts a file that was never written straight into the store, past the chooser.
             // Reading it fails before sending, so no request is expected.
             t.store->dispatch(ss::UpdateSoloClassPickedFiles{
                 {{t.dir.filePath(QStringLiteral("gone.pdf")), QStringLiteral("gone.pdf")}}});
         },
         QStringLiteral("Could not read the file gone.pdf"), "error", false, false},
    };
    const BuildSettings settings = BuildSettings::current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the dead address of the "no answer" case, without which the loads of the next
        // form would fail.
        BuildSettings::setCurrent(settings);
        open();
        ASSERT_TRUE(loaded());
        fill();
        // Runs after the loads and the filling, because some cases break what those steps need.
        c.arrange(*this);
        // The backend keeps its requests across the cases, so each case counts from where the last
        // one ended.
        const auto before = requestsTo(kSoloCreate).size();
        press();
        ASSERT_TRUE(waitIdle());
        ASSERT_TRUE(waitUntil([this] { return !win.toasts().isEmpty(); }));
        EXPECT_EQ(win.toastsWithKind(),
                  QStringList{QString::fromLatin1(c.kind) + QStringLiteral(": ") + c.toast});
        EXPECT_EQ(requestsTo(kSoloCreate).size() - before, c.sent ? 1u : 0u);
        EXPECT_EQ(formOpen(), !c.closes);
        EXPECT_EQ(roomOnTop(), nullptr);
        if (formOpen()) {
            EXPECT_FALSE(state().isClassLoading);
            // After a failure the typed text is still there and the button reads "Start" again, so
            // the teacher can press it once more.
            EXPECT_EQ(state().agenda, QStringLiteral("Vectors"));
            EXPECT_EQ(form->startButton()->text(), QStringLiteral("Start"));
            nav()->removeRoute(formRoute);
        }
        // Toasts outlive the form they came from. Left in place, they would end the next case's
        // wait too early and add to its list.
        clearToasts();
    }
    EXPECT_TRUE(pageOnTop());
}

TEST_F(SoloForm, AnswersToAClosedFormCloseNothingAndOnlyItsSenderGetsTheRoom)
{
    struct Case {
        const char* name;
        CannedReply reply;
        // Says whether somebody else signs in while the answer is on its way.
        bool signOtherIn;
        QString toast;
        bool opensRoom;
    };
    // The message appears in all four cases, form or no form. The room opens in the first alone:
    // its answer is a 201 with an id, and the user who sent the request is still signed in.
    const Case cases[] = {
        {"201", CannedReply::json({{"soloClassRoomId", 17}}, 201), false,
         QStringLiteral("SoloClass Scheduled successfully"), true},
        {"201 for a user who is gone", CannedReply::json({{"soloClassRoomId", 17}}, 201), true,
         QStringLiteral("SoloClass Scheduled successfully"), false},
        {"200", CannedReply::json(Json::object(), 200), false,
         QStringLiteral("Failed to create soloclass"), false},
        {"error status", CannedReply::json({{"error", "busy"}}, 503), false, QStringLiteral("busy"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One case ends with another user signed in, so the sender is signed in afresh for each.
        win.signIn(test::signedInUser(1));
        auto held = win.backend.hold("POST", kSoloCreate);
        open();
        ASSERT_TRUE(loaded());
        fill();
        press();
        // The request must have reached the server before the form closes, or there would be no
        // late answer to test.
        ASSERT_TRUE(held->waitForArrivals(1));
        // The teacher closes the form and opens something else over the page.
        QTest::mouseClick(form->closeButton(), Qt::LeftButton);
        settleEvents();
        EXPECT_FALSE(formOpen());
        // This dialog stands where the form stood. An answer that simply closed the top route
        // would take it away, which the contains() check below would catch.
        const auto other = win.showDialog(new QLabel(QStringLiteral("other")));
        if (c.signOtherIn) {
            LoginResponseModelResult someone = test::signedInUser(1, QStringLiteral("Ravi"));
            // The id and the token both change, which makes this another user and not the same one
            // signing in again.
            someone.id = QStringLiteral("8");
            someone.token = QStringLiteral("tok-8");
            win.signIn(someone);
        }

        held->release(0, c.reply);
        ASSERT_TRUE(waitUntil([this] { return !win.toasts().isEmpty(); }));
        settleEvents();
        EXPECT_EQ(win.toasts(), QStringList{c.toast});
        EXPECT_TRUE(nav()->contains(other));
        // The room lies above the other dialog, so it is popped first and the dialog is removed
        // after it. The teacher's page is then on top again in each case.
        EXPECT_EQ(roomOnTop() != nullptr, c.opensRoom);
        if (c.opensRoom) {
            EXPECT_EQ(roomOnTop()->soloClassRoomId(), QStringLiteral("17"));
            nav()->popPage();
        }
        nav()->removeRoute(other);
        settleEvents();
        EXPECT_TRUE(pageOnTop());
        clearToasts();
        win.backend.on("POST", kSoloCreate, CannedReply::json(Json::object(), 404));
    }
}

TEST_F(SoloForm, ACancelledOrFailingPickKeepsThePickedFiles)
{
    test::ConsoleCapture console;
    open();
    pick({file(QStringLiteral("a.pdf"), "1")});
    auto& fake = chooser.as<test::FakeFileChooser>();
    // The two outcomes are set up by hand because pick() expects a number of files to arrive, and
    // here none do.
    fake.answerCancel();
    QTest::mouseClick(form->pickedFiles()->selectButton(), Qt::LeftButton);
    fake.answerFailure(QStringLiteral("no portal"));
    QTest::mouseClick(form->pickedFiles()->selectButton(), Qt::LeftButton);
    // Neither outcome changes the state, so there is nothing in the store to wait for. The console
    // line of the failure, the later of the two, serves as the sign that both are done.
    ASSERT_TRUE(waitUntil([&] { return console.contains(QStringLiteral("no portal")); }));
    EXPECT_TRUE(console.contains(QStringLiteral("User canceled the picker")));
    EXPECT_TRUE(console.contains(QStringLiteral("Error picking file: no portal")));
    EXPECT_EQ(state().pickedFilesName, QStringList{QStringLiteral("a.pdf")});
}

TEST_F(SoloForm, TheStartButtonIsAFifthOfAWideWindowAndHalfOfANarrowOne)
{
    open();
    // The resize is passed in as a function, so that the shared check can go through its own
    // widths on this test's window.
    test::expectScheduleFormFollowsTheWidth([this](int width) { win.w.resize(width); },
                                            form->startButton(), form->content(), nav());
}

} // namespace
} // namespace ulvo

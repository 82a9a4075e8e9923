/*
 * Runs the whole client window in a test against a canned backend and a real socket peer, and
 * gives tests a user's moves to drive it. SetUp brings up the peer, the relay to it and the build
 * settings before it creates the window; TearDown empties and destroys the window before the old
 * settings return. The moves act on that window and report by AssertionResult, so a failing step's
 * message travels up to the test. serveInstitute registers answers whose ids lead from one request
 * to the next, and has to run before the sign-in that needs them.
 */
#include "journeys/journey_fixture.h"

#include "app/my_app.h"
#include "navigation/navigator.h"
#include "socket/mainsocket.h"
#include "support/test_pdf.h"
#include "support/wait.h"
#include "utils/ui/toaster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace ulvo::test {

namespace {

using Json = nlohmann::ordered_json;

// A live class as the backend lists it.
Json liveClass(int id, const std::string& roomId, const char* topic, const char* status)
{
    // The date is today's, so the class fits whichever day the test runs. One more pair of braces
    // around the files and the recordings makes each an array of one object, while
    // LiveClassRoomDetail stays a plain object.
    return {{"id", id},
            {"roomId", roomId},
            {"scheduledDate", QDate::currentDate().toString(Qt::ISODate).toStdString()},
            {"scheduledStartTime", "09:30:00"},
            {"scheduledEndTime", "10:30:00"},
            {"mentorName", "Dr. Rao"},
            {"muteAllStudents", false},
            {"subjectName", "PHYSICS"},
            {"classStatus", status},
            {"classType", "REGULARCLASS"},
            {"classLevel", "Level_Alpha"},
            {"LiveClassRoomFiles", {{{"id", 21}, {"key", "class/forces.pdf"}}}},
            {"LiveClassRoomDetail",
             {{"chapterName", "MECHANICS"},
              {"topicId", "12"},
              {"topicName", topic},
              {"agenda", "Inertia\r\nForce"},
              {"description", "Forces and motion"},
              {"lectureNo", 4}}},
            {"LiveClassRoomRecordings",
             {{{"tpStreamId", "tp-live"},
               {"rtmp_url", "rtmp://live.example/app"},
               {"stream_key", "sk-1"}}}}};
}

CannedReply upcoming(Json ongoing, Json today)
{
    return CannedReply::json({{"data",
                               {{"Ongoing", std::move(ongoing)},
                                {"Today", std::move(today)},
                                {"Week", Json::array()},
                                {"Completed", Json::array()}}}});
}

// Puts the rows under "data" just as given: with no argument that is an empty array, and the
// lecture details below pass an object instead of a list.
CannedReply dataList(Json rows = Json::array())
{
    return CannedReply::json({{"message", "ok"}, {"data", std::move(rows)}});
}

// Ten suggestions of one page, numbered on from the pages before it.
CannedReply suggestionsPage(int page)
{
    Json rows = Json::array();
    for (int i = 1; i <= 10; ++i) {
        // Page 1 gives ids 1 to 10 and page 2 gives (2 - 1) * 10 + 1 = 11 up to 20, so no id
        // repeats across the pages. The fixed total of 20 below rests on these ten rows a page.
        const int id = (page - 1) * 10 + i;
        rows.push_back({{"id", id},
                        {"studentName", "Student " + std::to_string(id)},
                        {"studentEmail", "s@example.com"},
                        {"feedback", "Suggestion number " + std::to_string(id)},
                        {"createdAt", "2026-12-01T10:15:00.000Z"},
                        {"updatedAt", ""}});
    }
    return CannedReply::json(
        {{"total", 20}, {"page", page}, {"totalPages", 2}, {"message", "ok"}, {"data", rows}});
}

} // namespace

// The steps build on each other: the relay needs the port of a started peer, and the window comes
// last so that it is made with the test's hosts and settings in force. A skip or a failed ASSERT
// leaves at once, and TearDown still runs on what was set up by then.
void Journey::SetUp()
{
    if (!SocketPeer::unavailableReason().isEmpty())
        GTEST_SKIP() << SocketPeer::unavailableReason().toStdString();
    ASSERT_TRUE(peer.start());
    ASSERT_TRUE(folder.isValid());
    backend.relayLiveClassServer(peer.port());
    hosts.emplace(backend);
    BuildSettings settings = BuildSettings::current();
    settings.legacySecretKey = QStringLiteral("k3y");
    settings.videoOrgCode = QStringLiteral("ulvo");
    settings.videoAccessToken = QStringLiteral("video-token");
    settings.recordingPlaceholderUrl.clear();
    // Filled only here: an empty previousSettings tells TearDown that SetUp left before it changed
    // the settings.
    previousSettings = BuildSettings::setCurrent(settings);
    window = std::make_unique<AppWindow>(width(), 800);
    QApplication::setActiveWindow(&window->window);
    // A window system without a window manager (xvfb-run) activates nothing: there, shown is
    // enough for clicks.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window->window));
    else
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->window));
}

void Journey::TearDown()
{
    if (window) {
        // The store and the navigator are reached through the window, so both are dealt with while
        // it still exists.
        initializeSocketConnections(window->store, QString(), QString());
        window->navigator()->pushAndRemoveUntil(new QWidget);
        settleEvents();
    }
    window.reset();
    settleEvents();
    // Last, so that the window runs under the test's settings up to its destruction.
    if (previousSettings)
        BuildSettings::setCurrent(std::move(*previousSettings));
}

::testing::AssertionResult Journey::clickOn(const QString& name, int which) const
{
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return test::clickOn(screen(), name, which);
}

::testing::AssertionResult Journey::clickOnNear(const QString& name, const QString& near) const
{
    return test::clickOnNear(screen(), name, near);
}

::testing::AssertionResult Journey::clickIconOf(const QString& fieldHint) const
{
    // Other widgets can match the same text, so whatever is not a line edit is passed over. The
    // first line edit with a visible icon gets the click; one without lets the search go on.
    for (QWidget* w : shownWidgets(screen(), fieldHint)) {
        if (!qobject_cast<QLineEdit*>(w))
            continue;
        // The icon at the field's end is the button of its trailing action.
        for (QToolButton* icon : w->findChildren<QToolButton*>())
            if (icon->isVisible())
                return click(icon);
    }
    return ::testing::AssertionFailure()
           << "no field \"" << fieldHint.toStdString() << "\" with an icon";
}

::testing::AssertionResult Journey::choose(const QString& field, const QString& entry) const
{
    return test::choose(screen(), field, entry);
}

::testing::AssertionResult Journey::typeText(const QString& text) const
{
    // Without the qualifier this would call itself endlessly, as both functions take the same
    // argument. No widget is named, so a test first clicks the field that is to receive the text.
    return test::typeText(text);
}

::testing::AssertionResult Journey::pressKey(Qt::Key key) const
{
    return test::pressKey(key);
}

::testing::AssertionResult Journey::waitForShown(const QString& name) const
{
    return test::waitForShown(screen(), name);
}

bool Journey::showsScreen(const QString& name) const
{
    if (window->shownScreen() == name)
        return true;
    // Screens under their own store are found by their class, on the top page (a dialog may
    // stand over it).
    QWidget* top = window->navigator()->currentPage();
    if (!top)
        return false;
    // For "LoginScreen" the class looked for is "ulvo::LoginScreen". The comparison is exact, so a
    // class derived from the screen does not count unless its object name matches.
    const QByteArray type = "ulvo::" + name.toLatin1();
    for (const QWidget* w : top->findChildren<QWidget*>())
        if (w->isVisible() && (w->objectName() == name || type == w->metaObject()->className()))
            return true;
    return false;
}

::testing::AssertionResult Journey::waitForScreen(const QString& objectName) const
{
    if (waitUntil([&] { return showsScreen(objectName); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window shows " << shownScreen().toStdString()
                                         << ", not " << objectName.toStdString();
}

::testing::AssertionResult Journey::reachSignIn() const
{
    // Looks once and does not wait, so this has to be the first move of a journey, while a splash
    // would still be up. Without a splash the branch is passed over and only the sign-in screen is
    // awaited.
    if (showsScreen(QStringLiteral("Splash"))) {
        // The splash holds for its entrance and hold before the onboarding slides in.
        clock.as<ManualTimerSource>().advance(Splash::kEntrance + Splash::kHold);
        settleEvents();
        if (!waitUntil([&] { return showsScreen(QStringLiteral("OnboardingScreen")); }))
            return ::testing::AssertionFailure()
                   << "the splash never gave way; the window shows " << shownScreen().toStdString();
        if (auto skipped = clickOn(QStringLiteral("Skip")); !skipped)
            return skipped;
    }
    return waitForScreen(QStringLiteral("LoginScreen"));
}

::testing::AssertionResult Journey::signInAs(const QString& email) const
{
    if (auto reached = reachSignIn(); !reached)
        return reached;
    // The order matters: each click gives its field the focus for the typing after it, and the
    // password comes last so that Return is pressed in its field.
    for (const auto& [field, text] :
         {std::pair{QStringLiteral("Email"), email},
          std::pair{QStringLiteral("Password"), QStringLiteral("s3cret")}}) {
        if (auto clicked = clickOn(field); !clicked)
            return clicked;
        if (auto typed = typeText(text); !typed)
            return typed;
    }
    if (auto pressed = pressKey(Qt::Key_Return); !pressed)
        return pressed;
    return waitForScreen(QStringLiteral("HomeScreen"));
}

::testing::AssertionResult Journey::waitForToast(const QString& text) const
{
    // The text has to match a whole toast, not a part of one. Time stands still here, so a toast
    // that has appeared stays until letToastsPass and cannot slip by between two polls.
    if (waitUntil([&] { return ToastHost::of(screen())->visibleTexts().contains(text); }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no toast \"" << text.toStdString() << "\"; shown: "
           << ToastHost::of(screen())->visibleTexts().join(QStringLiteral(" | ")).toStdString();
}

::testing::AssertionResult Journey::clickNavigation(const QString& wideLabel,
                                                    const QString& narrowKey) const
{
    return clickOn(narrow() ? narrowKey : wideLabel);
}

::testing::AssertionResult Journey::signOut() const
{
    // The avatar shows the signed-in user's initial.
    const QString letter = window->store->state().userDataAppState.userData->name.left(1).toUpper();
    // The letter comes from the store, so a user must be signed in: for "Asha Verma" the click
    // goes to "A", for "Meera Rao" to "M".
    if (auto opened = clickOn(letter); !opened)
        return opened;
    return clickOn(QStringLiteral("Logout"));
}

::testing::AssertionResult Journey::fillTodaysClass() const
{
    // The steps are kept as functions so that each one runs only after the one before it
    // succeeded. Both rounds of "--:--" use the same hint: clickIconOf takes the first match, so
    // the second round relies on the first time field no longer showing the hint once it is
    // filled.
    const std::vector<std::function<::testing::AssertionResult()>> steps = {
        [&] { return choose(QStringLiteral("Select Subject..."), QStringLiteral("PHYSICS")); },
        [&] { return clickIconOf(QStringLiteral("dd/mm/yyyy")); },
        [&] { return clickOn(QStringLiteral("OK")); }, // today, as the calendar opens
        [&] { return clickIconOf(QStringLiteral("--:--")); },
        [&] { return clickOn(QStringLiteral("OK")); },
        [&] { return clickIconOf(QStringLiteral("--:--")); },
        [&] { return clickOn(QStringLiteral("OK")); },
        [&] {
            return choose(QStringLiteral("Select class level..."), QStringLiteral("Level_Alpha"));
        },
        [&] { return choose(QStringLiteral("Select chapter..."), QStringLiteral("MECHANICS")); },
        [&] { return choose(QStringLiteral("Select topic..."), QStringLiteral("KINEMATICS ")); },
        [&] {
            return choose(QStringLiteral("Select course type..."), QStringLiteral("REGULARCLASS"));
        },
        [&] { return clickOn(QStringLiteral("Agenda")); },
        [&] { return typeText(QStringLiteral("Inertia")); },
        [&] { return clickOn(QStringLiteral("Description")); },
        [&] { return typeText(QStringLiteral("Forces and motion")); },
    };
    for (const auto& step : steps)
        if (auto done = step(); !done)
            return done;
    return ::testing::AssertionSuccess();
}

void Journey::letToastsPass() const
{
    // A full lifetime passes, so even a toast shown just before this call runs out.
    clock.as<ManualTimerSource>().advance(ToastHost::kLifetime);
    settleEvents();
}

std::optional<json::Json> Journey::waitForPeerEvent(const QString& event, std::size_t count)
{
    const std::string name = event.toStdString();
    std::optional<json::Json> args;
    // The result of the wait is not needed: args stays empty when the time runs out, and the
    // caller tests that.
    waitUntil([&] {
        const auto got = peer.received(event);
        if (got.size() < count)
            return false;
        // The count-th event, not the newest: with count 2 and three events received, this is the
        // second. count must be at least 1, as the index is count - 1.
        args = got[count - 1];
        return true;
    });
    return args;
}

std::vector<RecordedRequest> Journey::requestsTo(const std::string& path) const
{
    std::vector<RecordedRequest> out;
    // Paths are compared whole, so "/schedule-live-class/get-all" does not count requests to
    // "/schedule-live-class/get-all-calender-data".
    for (auto& r : backend.requests())
        if (r.rawPath == path)
            out.push_back(r);
    return out;
}

::testing::AssertionResult Journey::waitForRequest(const std::string& path, std::size_t count) const
{
    // Counts from the start of the test, not from this call. To wait for one more request, a test
    // reads the number first and asks for that plus one.
    if (waitUntil([&] { return requestsTo(path).size() >= count; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the backend got " << requestsTo(path).size()
                                         << " requests to " << path << ", not " << count;
}

QString Journey::pdfOnDisk(const QString& name) const
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(makePdf(1, name));
    // The file is closed, and its content written out, when the local QFile goes out of scope on
    // return.
    return path;
}

LoginResponseModelResult Journey::profile(std::int64_t userType) const
{
    LoginResponseModelResult p;
    // Zero stands for a student and any other value for a teacher throughout this fixture; the two
    // get different ids, names and addresses.
    p.id = userType ? QStringLiteral("3") : QStringLiteral("7");
    p.name = userType ? QStringLiteral("Meera Rao") : QStringLiteral("Asha Verma");
    p.email = userType ? QStringLiteral("meera@example.com") : QStringLiteral("asha@example.com");
    p.mobile = QStringLiteral("9876543210");
    p.opting_classes = QStringLiteral("JEE");
    p.present_class = QStringLiteral("12");
    p.token = peer.token(); // the live-class server accepts it
    p.status = QStringLiteral("1");
    p.paid_status = 1;
    p.user_type = userType;
    return p;
}

// Registers answers that are tied together by their ids: room-1 and tp-live come from the listed
// class, while room-5 leads to topic 12 and to the stream tp-rec, whose access token leads to the
// playback address. A change to one id has to be made in the paths that use it as well.
void Journey::serveInstitute(std::int64_t userType)
{
    const std::string base = backend.baseUrl().toStdString();
    notesPdf = makePdf(2, QStringLiteral("notes"));
    // Session.
    backend.on(
        "POST", "/webservices/apis/login_app",
        CannedReply::json(
            {{"status", true}, {"response_message", "ok"}, {"result", profile(userType).toJson()}},
            201));
    backend.on("POST", "/generic/get-version-update", CannedReply::json({{"status", true}}));
    backend.on("POST", "/webservices/apis/login", CannedReply::json({{"status", true}}, 201));

    // Home panels.
    backend.on("GET", "/assignment/recent-assignment", dataList());
    backend.on("GET", "/assignment/latest-assignment", dataList());
    backend.on("GET", "/solo-lecture/latest-room", dataList());
    backend.on("GET", "/generic/latest-completed-live-classroom", dataList());

    // The live class: listed as going on for a student; for a teacher, once scheduled.
    auto scheduled = std::make_shared<std::atomic<bool>>(false);
    const Json live = liveClass(5, "room-1", "newton's laws", userType ? "SCHEDULED" : "ONGOING");
    // The handler outlives this function, so it holds copies. The flag is shared by pointer with
    // the create handler, and being atomic it may be set and read from different threads.
    backend.on("GET", "/schedule-live-class/get-all",
               [live, scheduled, userType](const RecordedRequest&) {
                   if (userType == 0)
                       return upcoming(Json::array({live}), Json::array());
                   return upcoming(Json::array(), *scheduled ? Json::array({live}) : Json::array());
               });
    // From the first create on, a teacher's list has the class under Today; before that it is
    // empty.
    backend.on("POST", "/schedule-live-class/create", [scheduled](const RecordedRequest&) {
        *scheduled = true;
        return CannedReply::json({{"message", "created"}});
    });
    backend.on("GET", "/schedule-live-class/get-details/room-1",
               CannedReply::json({{"message", "ok"}, {"data", live}}));
    // tp-live is the stream id in liveClass. The page under /play/live gets no answer here; a test
    // that plays the video registers one.
    backend.on("POST", "/api/v1/ulvo/assets/tp-live/access_tokens/",
               CannedReply::json({{"playback_url", base + "/play/live"}, {"code", "c1"}}));
    backend.on("POST", "/generic/create-feedback",
               CannedReply::json({{"status", true}, {"data", "created"}}));

    // Courses, a lecture, its recording and its notes.
    backend.on("GET", "/lecture/get-all-lecture/REGULARCLASS/Level_Alpha",
               dataList(Json::array({{{"id", 105},
                                      {"roomId", "room-5"},
                                      {"scheduledDate", "2026-12-10T00:00:00.000Z"},
                                      {"classLevel", "Level_Alpha"},
                                      {"LiveClassRoomDetail",
                                       {{"topicName", "Kinematics"},
                                        {"description", "Motion in a line"},
                                        {"lectureNo", 3}}}}})));
    backend.on("GET", "/lecture/get-lecture-by-id/room-5",
               dataList({{"liveClassRoom",
                          {{"id", 105},
                           {"roomId", "room-5"},
                           {"classLevel", "Level_Alpha"},
                           {"LiveClassRoomDetail",
                            {{"topicId", "12"},
                             {"topicName", "Kinematics"},
                             {"agenda", "Speed\r\nVelocity"},
                             {"description", "Motion in a line"},
                             {"lectureNo", 3}}},
                           {"LiveClassRoomFiles", {{{"id", 9}, {"key", "a/notes.pdf"}}}},
                           {"LiveClassRoomRecordings", {{{"tpStreamId", "tp-rec"}}}},
                           {"LeaderBoards", Json::array()}}},
                         {"questionLogCount", 0}}));
    backend.on("GET", "/assignment/get-assignment-by-topic-id/12", dataList());
    backend.on("GET", "/assignment/get-all-assignments-topic-id", dataList());
    backend.on("GET", "/recording/view-live-recording",
               CannedReply::json({{"status", true},
                                  {"data",
                                   {{"id", 105},
                                    {"mentorName", "Dr. Rao"},
                                    {"LiveClassRoomFiles", {{{"id", 9}, {"key", "a/notes.pdf"}}}},
                                    {"LiveClassRoomDetail",
                                     {{"topicName", "Kinematics"},
                                      {"description", "Motion in a line"},
                                      {"agenda", "Speed\r\nVelocity"}}},
                                    {"LiveClassRoomRecordings", {{{"tpStreamId", "tp-rec"}}}}}}}));
    backend.on("POST", "/api/v1/ulvo/assets/tp-rec/access_tokens/",
               CannedReply::json({{"playback_url", base + "/play/rec"}, {"code", "c2"}}));
    // Documents come from the same http host here, as in an in-house set-up.
    backend.on(
        "GET", "/generic/open-file",
        CannedReply::json({{"status", true}, {"data", {{"getUrl", base + "/files/notes.pdf"}}}}));
    backend.on("GET", "/files/notes.pdf",
               CannedReply{200, "application/pdf", notesPdf.toStdString(), {}});

    // The calendar: one class today.
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    backend.on("GET", "/schedule-live-class/get-all-calender-data",
               dataList(Json::array({{{"id", 5},
                                      {"title", "Newton's laws"},
                                      {"classType", "REGULARCLASS"},
                                      {"classLevel", "Level_Alpha"},
                                      {"start", today + "T09:30:00Z"},
                                      {"end", today + "T10:30:00Z"}}})));

    // Suggestions, sent and read.
    backend.on("POST", "/student-feedback/create-student-feedback",
               CannedReply::json({{"message", "ok"}, {"data", Json::object()}}));
    // Two pages exist: a request without a page gets page 1, and a request past the end, such as
    // page 3, gets page 2 again.
    backend.on("POST", "/student-feedback/get-all-student-feedback", [](const RecordedRequest& r) {
        return suggestionsPage(r.json.value("page", 1) >= 2 ? 2 : 1);
    });

    // The teacher's forms.
    backend.on("POST", "/lecture/get-lecture-no",
               CannedReply::json({{"message", "ok"}, {"data", 4}}));
    backend.on("POST", "/webservices/apis/topics/", CannedReply::json({{"status", false}}, 201));
    backend.on("POST", "/assignment/upload-assignments",
               CannedReply::json({{"message", "created"}}, 201));
}

// Covers the cases of Journey itself, whichever file declares them; a class derived from it needs
// an instantiation of its own. 600 is the widest width that narrow() accepts. The case names end
// in 1280px or 600px, and missing_module_test.cpp picks its case by that ending.
INSTANTIATE_TEST_SUITE_P(Widths, Journey, ::testing::Values(1280, 600),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "px";
                         });

} // namespace ulvo::test

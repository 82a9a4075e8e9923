/*
 * Plays a teacher's solo class from sign-in to its end against canned backend answers, then checks
 * that the navigation stack keeps neither the room nor the form that opened it. The answers are
 * registered before the sign-in and are tied together by their ids: topic 36 has its details under
 * 36, the created room 207 has its own under 207, and the stream tp-solo names the playback and
 * stop paths. Once the home screen is back, holdsTheSoloClass() inspects the routes that are left.
 * Narrow layouts take one more step back to the topics.
 */
#include "journeys/journey_fixture.h"

#include "app/main_scaffold.h"
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass.h"
#include "pages/teacher/soloclassrecording/screen/soloclassroomscreen.h"
#include "support/wait.h"

#include <QComboBox>

namespace ulvo::test {
namespace {

using Json = json::Json;

// Both the canned answer and the final request count use this path. Its last part must stay equal
// to the tpStreamId served with the room's details.
const std::string kStop = "/solo-lecture/stop-soloclass-recording/tp-solo";

// What a teacher's solo class needs of the backend: the legacy topics, a topic's material, the
// room made by "Start", its details with a stream, its playback and its stop.
void serveSoloClass(FakeBackend& backend)
{
    // The playback address has to lead back to the fake server, so it is built from the base URL
    // the server reports.
    const std::string base = backend.baseUrl().toStdString();
    // The name ends in a space, and the test picks the topic by exactly that text, space included.
    backend.on("POST", "/webservices/apis/all_topics",
               CannedReply::json({{"status", true},
                                  {"response_message", "done"},
                                  {"result", {{{"id", "36"}, {"name", "KINEMATICS "}}}}},
                                 201));
    backend.on("GET", "/solo-lecture/get-topic-details/36",
               CannedReply::json({{"totalLectures", 0},
                                  {"transformedData",
                                   {{"topicId", "36"},
                                    {"topic", "Kinematics"},
                                    {"SoloClassRoomRecordings", Json::array()},
                                    {"SoloClassRoomFiles", Json::array()}}}}));
    // The id given here is the one in the details path below, so the two must change together.
    backend.on("POST", "/solo-lecture/create-room",
               CannedReply::json({{"soloClassRoomId", 207}}, 201));
    // The stream key is also what the test waits for on screen to know that these details have
    // arrived.
    backend.on(
        "GET", "/solo-lecture/get-details-data-for-class/207",
        CannedReply::json(
            {{"status", true},
             {"data",
              {{"soloClassroomDetails",
                {{"id", 207}, {"topic", "kinematics"}, {"description", "Motion"}, {"agenda", "V"}}},
               {"soloClassRoomFile", Json::array()},
               {"soloClassRoomRecordings",
                {{{"tpStreamId", "tp-solo"},
                  {"soloClassRoomId", 207},
                  {"rtmp_url", "rtmp://127.0.0.1/live"},
                  {"stream_key", "sk-solo-207"}}}}}}}));
    backend.on("POST", "/api/v1/ulvo/assets/tp-solo/access_tokens/",
               CannedReply::json({{"playback_url", base + "/play/solo"}, {"code", "c3"}}));
    backend.on("GET", kStop, CannedReply::json({{"status", true}, {"data", "stopped"}}));
}

// A route that still holds the ended room or the form that opened it.
bool holdsTheSoloClass(const Navigator::Route& route)
{
    // A route whose widget is already gone holds nothing, so null is a plain false.
    const QWidget* widget = route.widget.data();
    if (!widget)
        return false;
    // The room is recognised as the page of a scaffold, while findChild looks for the form at any
    // depth below the route's widget.
    const auto* frame = qobject_cast<const MainScaffold*>(widget);
    return (frame && qobject_cast<const Soloclassroomscreen*>(frame->page())) ||
           widget->findChild<const ScheduleSoloClass*>();
}

TEST_P(Journey, AnEndedSoloClassGoesOffTheStackWithTheFormThatOpenedIt)
{
    serveInstitute(1);
    serveSoloClass(backend);
    ASSERT_TRUE(signInAs(QStringLiteral("meera@example.com")));
    ASSERT_TRUE(waitForToast(QStringLiteral("Logging you in !!")));
    letToastsPass();

    // The solo topics, and from them a new room.
    ASSERT_TRUE(waitForShown(QStringLiteral("Solo Classes")));
    ASSERT_TRUE(clickOnNear(QStringLiteral("See All"), QStringLiteral("Solo Classes")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("SoloclassTopicDetailScreen")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Solo record")));
    ASSERT_TRUE(clickOn(QStringLiteral("Solo record")));
    ASSERT_TRUE(choose(QStringLiteral("Select Subject..."), QStringLiteral("PHYSICS")));
    // The topics come with the catalogue's answer, which may come after the subject is chosen:
    // until then the choice opens no list.
    ASSERT_TRUE(waitUntil([&] {
        // Something other than a combo box may show the same text, hence the cast. Enabled and
        // filled together mean that the box can open its list.
        for (QWidget* field : shownWidgets(screen(), QStringLiteral("Select topic...")))
            if (auto* box = qobject_cast<QComboBox*>(field);
                box && box->isEnabled() && box->count())
                return true;
        return false;
    }));
    ASSERT_TRUE(choose(QStringLiteral("Select topic..."), QStringLiteral("KINEMATICS ")));
    ASSERT_TRUE(clickOn(QStringLiteral("Agenda")));
    ASSERT_TRUE(typeText(QStringLiteral("Vectors")));
    ASSERT_TRUE(clickOn(QStringLiteral("Description")));
    ASSERT_TRUE(typeText(QStringLiteral("Motion in a line")));
    ASSERT_TRUE(clickOn(QStringLiteral("Start")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("Soloclassroomscreen")));
    // The key comes from the details answer, so seeing it proves that the room has loaded and not
    // merely opened.
    ASSERT_TRUE(waitForShown(QStringLiteral("sk-solo-207")));
    letToastsPass();

    // Its end.
    ASSERT_TRUE(clickOn(QStringLiteral("End")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Are you sure you want to end the lecture?")));
    ASSERT_TRUE(clickOn(QStringLiteral("Yes")));
    ASSERT_TRUE(waitForToast(QStringLiteral("Solo class ended")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("HomeScreen")));
    letToastsPass();
    // A leftover route further down would not show on the home screen, so the whole stack is
    // checked and not just its top.
    for (const Navigator::Route& route : window->navigator()->routes())
        EXPECT_FALSE(holdsTheSoloClass(route)) << "route " << route.id << " still holds it";

    // In the narrow frame the back arrow leads to the topics, where the room was made from.
    if (narrow()) {
        ASSERT_TRUE(clickOn(QStringLiteral("Back")));
        ASSERT_TRUE(waitForScreen(QStringLiteral("SoloclassTopicDetailScreen")));
        // The form has "Start" and the room has "End", so neither may show once the topics are
        // back.
        EXPECT_FALSE(shows(screen(), QStringLiteral("Start")));
        EXPECT_FALSE(shows(screen(), QStringLiteral("End")));
        EXPECT_TRUE(shows(screen(), QStringLiteral("Solo record")));
    }
    // A second stop, sent for instance while the room is being torn down, would fail here.
    EXPECT_EQ(requestsTo(kStop).size(), 1u);
}

} // namespace
} // namespace ulvo::test

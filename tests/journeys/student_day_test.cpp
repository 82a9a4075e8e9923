#include "journeys/journey_fixture.h"

#include "support/test_pdf.h"
#include "support/wait.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace ulvo::test {
namespace {

using Json = json::Json;

// Clicks the rating bar on its fourth star (five stars of 48 logical pixels each).
::testing::AssertionResult clickFourthStar(const QWidget* root)
{
    for (QWidget* bar : shownWidgets(root, QStringLiteral("Rating"))) {
        if (qstrcmp(bar->metaObject()->className(), "ulvo::StarRatingBar") != 0)
            continue;
        if (auto reached = reachable(bar); !reached)
            return reached;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3 * 48 + 30, bar->height() / 2));
        settleEvents();
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no star rating bar on screen";
}

TEST_P(Journey, AStudentsDay)
{
    serveInstitute(0);
    // The class asks for a rating when its student has not given one yet.
    ASSERT_TRUE(peer.setReply(
        QStringLiteral("leave_room"),
        Json{{"feedBackStatus",
              {{"success", true}, {"isFeedback", false}, {"feedBackTopicId", "12"}}}}));

    // Sign in, the password confirmed with Return.
    ASSERT_TRUE(signInAs(QStringLiteral("asha@example.com")));
    ASSERT_TRUE(waitForToast(QStringLiteral("Logging you in !!")));
    EXPECT_EQ(requestsTo("/webservices/apis/login_app").back().json["password"], "s3cret");
    letToastsPass();

    // Home, a course, one of its lectures.
    ASSERT_TRUE(clickOnNear(QStringLiteral("View Details"), QStringLiteral("Level Alpha")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Lecture 3")));
    ASSERT_TRUE(clickOnNear(QStringLiteral("View Details"), QStringLiteral("Lecture 3")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("LibraryLectureDetailsScreen")));

    // A recording of the lecture, and the document that comes with it.
    ASSERT_TRUE(waitForShown(QStringLiteral("Recording-1")));
    ASSERT_TRUE(clickOn(QStringLiteral("Recording-1")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("RecordingPlayerDesktopScreen")));
    ASSERT_TRUE(waitUntil([&] {
        return web().last() && !web().last()->loads.empty() &&
               web().last()->loads.back().path() == QStringLiteral("/play/rec");
    })) << "the recording's playback page never loaded";
    ASSERT_TRUE(waitForShown(QStringLiteral("notes.pdf")));
    ASSERT_TRUE(clickOn(QStringLiteral("notes.pdf")));
    // A refused document leaves the rest of the day as it is: the journey goes on.
    const bool opened = waitUntil([&] { return pdf().last() && !pdf().last()->loads.empty(); });
    EXPECT_TRUE(opened) << "the document never reached its viewer";
    if (opened) {
        EXPECT_EQ(pdf().last()->loads.back(), notesPdf);
        pdf().last()->finishLoading(2);
    }
    for (const auto& r : requestsTo("/files/notes.pdf"))
        EXPECT_FALSE(r.hasHeader("Authorization")) << "a document request carried the token";
    ASSERT_TRUE(pressKey(Qt::Key_Escape)); // the viewer closes

    // The calendar, with today's class.
    ASSERT_TRUE(clickNavigation(QStringLiteral("Calendar"), QStringLiteral("Calendar")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("CalendarScreen")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Newton's laws")));

    // A suggestion to the institute.
    ASSERT_TRUE(clickNavigation(QStringLiteral("Suggestion"), QStringLiteral("StudentSuggestion")));
    ASSERT_TRUE(clickOn(QStringLiteral("Suggestion")));
    ASSERT_TRUE(typeText(QStringLiteral("More numericals, please")));
    ASSERT_TRUE(clickOn(QStringLiteral("Submit")));
    ASSERT_TRUE(waitForToast(QStringLiteral("Suggestion submitted Succesfully")));
    EXPECT_EQ(requestsTo("/student-feedback/create-student-feedback").back().json,
              (nlohmann::ordered_json{{"feedback", "More numericals, please"},
                                      {"studentEmail", "asha@example.com"},
                                      {"studentName", "Asha Verma"}}));
    letToastsPass();

    // The live class going on now, from the home screen's upcoming classes.
    ASSERT_TRUE(clickNavigation(QStringLiteral("Home"), QStringLiteral("Home")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("HomeScreen")));
    // The class's own button, not the heading of the list it loads into.
    ASSERT_TRUE(waitForShown(QStringLiteral("Newton's laws")));
    ASSERT_TRUE(clickOnNear(QStringLiteral("Ongoing"), QStringLiteral("Newton's laws")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("LiveClassPreviewScreen")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Newton's laws")));
    ASSERT_TRUE(waitForPeerEvent(QStringLiteral("join_room_preview")));
    ASSERT_TRUE(clickOn(QStringLiteral("Join class")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("LiveClassDesktopScreen")));

    // Typed chat: Return sends, the field is cleared and keeps the focus.
    ASSERT_TRUE(clickOn(QStringLiteral("Type Something...")));
    ASSERT_TRUE(typeText(QStringLiteral("Good morning")));
    ASSERT_TRUE(pressKey(Qt::Key_Return));
    const auto chat = waitForPeerEvent(QStringLiteral("chat_msg_to_server"));
    EXPECT_TRUE(chat) << "the typed message never reached the class";
    if (chat) {
        EXPECT_EQ(*chat, Json::array({Json{{"msg", "Good morning"}}}));
    }
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    EXPECT_TRUE(field && field->placeholderText() == QStringLiteral("Type Something...") &&
                field->text().isEmpty())
        << "the chat field is not empty with the focus";

    // A question to the teacher.
    ASSERT_TRUE(clickOn(QStringLiteral("Ask a question")));
    ASSERT_TRUE(clickOn(QStringLiteral("Ask Something...")));
    ASSERT_TRUE(typeText(QStringLiteral("Is friction a force?")));
    ASSERT_TRUE(pressKey(Qt::Key_Return));
    const auto question = waitForPeerEvent(QStringLiteral("question_msg_sent_to_server"));
    EXPECT_TRUE(question) << "the typed question never reached the class";
    if (question) {
        EXPECT_EQ(*question, Json::array({Json{{"questionMsg", "Is friction a force?"}}}));
    }

    // The teacher's poll, answered.
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("question_sent_from_server"),
                               Json::array({Json{{"data",
                                                  {{"questionId", "q-1"},
                                                   {"questionNo", 1},
                                                   {"type", "mcq"},
                                                   {"noOfOptions", 4},
                                                   {"time", 30},
                                                   {"correctAnswers", {"B"}}}}}})));
    ASSERT_TRUE(waitForShown(QStringLiteral("B")));
    ASSERT_TRUE(clickOn(QStringLiteral("B")));
    ASSERT_TRUE(clickOn(QStringLiteral("Submit")));
    const auto answer = waitForPeerEvent(QStringLiteral("answer_sent_to_server"));
    ASSERT_TRUE(answer) << "the answer never reached the class";
    EXPECT_EQ((*answer)[0]["answers"], Json::array({"B"}));
    EXPECT_EQ((*answer)[0]["questionId"], "q-1");
    ASSERT_TRUE(waitForShown(QStringLiteral("Answer will display after poll ends.")));

    // Leaving, confirmed; the narrow window leaves by the app bar's back arrow.
    ASSERT_TRUE(clickOn(narrow() ? QStringLiteral("Back") : QStringLiteral("Leave")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Are you sure you want leave the class?")));
    ASSERT_TRUE(clickOn(QStringLiteral("Yes")));
    ASSERT_TRUE(waitForPeerEvent(QStringLiteral("leave_room")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("HomeScreen")));

    // The rating the class asks for.
    ASSERT_TRUE(waitForShown(QStringLiteral("Feedback")));
    ASSERT_TRUE(clickFourthStar(screen()));
    ASSERT_TRUE(clickOn(QStringLiteral("Feedback")));
    ASSERT_TRUE(typeText(QStringLiteral("Clear and calm")));
    ASSERT_TRUE(clickOn(QStringLiteral("Send")));
    ASSERT_TRUE(waitForToast(QStringLiteral("Feedback created successfully")));
    EXPECT_EQ(
        requestsTo("/generic/create-feedback").back().json,
        (nlohmann::ordered_json{{"rating", 4}, {"topicId", 12}, {"feedback", "Clear and calm"}}));
    letToastsPass();

    // Signing out.
    ASSERT_TRUE(signOut());
    ASSERT_TRUE(waitForScreen(QStringLiteral("LoginScreen")));
}

// On a host whose credential store refuses the token, the session goes on for the run: the home
// reached again from the bar checks the token the student signed in with, as the first did.
TEST_P(Journey, ARefusedTokenLastsTheSession)
{
    serveInstitute(0);
    secrets.as<FakeSecretStore>().failWrites = true;
    ASSERT_TRUE(signInAs(QStringLiteral("asha@example.com")));
    ASSERT_TRUE(waitForRequest("/webservices/apis/login"));
    ASSERT_TRUE(clickNavigation(QStringLiteral("Calendar"), QStringLiteral("Calendar")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("CalendarScreen")));
    ASSERT_TRUE(clickNavigation(QStringLiteral("Home"), QStringLiteral("Home")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("HomeScreen")));
    ASSERT_TRUE(waitForRequest("/webservices/apis/login", 2));
    for (const auto& check : requestsTo("/webservices/apis/login"))
        EXPECT_EQ(check.json["token"], profile(0).token.toStdString());
}

} // namespace
} // namespace ulvo::test

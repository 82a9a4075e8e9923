/*
 * Drives a teacher's working day through the real window: a class is scheduled, run and ended, an
 * assignment is sent and the students' suggestions are paged through. Each step acts on what is on
 * screen, then checks what left the app, either as a recorded HTTP request or as an event received
 * by the class peer. The steps share one session and build on each other, so their order matters:
 * the class started is the one just scheduled, and the student removed is the one the test made
 * join. The helpers above the tests find multipart parts, painted list rows and suggestion rows. A
 * shorter test covers a window narrowed while the scheduling form is open.
 */
#include "journeys/journey_fixture.h"

#include "pages/common/livestream/live_peers_list.h"
#include "support/pixels.h"
#include "support/wait.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace ulvo::test {
namespace {

using Json = json::Json;

// The multipart part of that name, or none.
const RecordedPart* partNamed(const RecordedRequest& request, const std::string& name)
{
    // The first match wins. The pointer leads into the request's own parts, so the request must
    // outlive it; callers keep a local copy of the request for that reason.
    for (const RecordedPart& part : request.parts)
        if (part.name == name)
            return &part;
    return nullptr;
}

// The participant list of that kind the window shows, if any.
template <typename List> List* shownList(const QWidget* root)
{
    // findChildren also returns hidden lists, so visibility decides which one the user has in
    // front of them.
    for (List* list : root->findChildren<List*>())
        if (list->isVisible())
            return list;
    return nullptr;
}

// The row of the list that lists the participant of that name, or -1.
int rowListing(const PeerRowsList* list, const char* name)
{
    // Null is accepted so that the result of shownList() can be passed straight in, even while a
    // wait is still polling for the list to appear.
    if (!list)
        return -1;
    const auto peers = list->listedPeers();
    // The index in listedPeers() doubles as the row number given to rowRect() and menuRect().
    // Empty entries are passed over but still count as rows.
    for (std::size_t i = 0; i < peers.size(); ++i)
        if (peers[i] && peers[i]->name == QLatin1String(name))
            return static_cast<int>(i);
    return -1;
}

// Every suggestion of a page can be read on screen, and its delete icon reached.
::testing::AssertionResult showsSuggestions(const QWidget* root, int first, int last)
{
    // Both ends are included: first 1 and last 10 check ten rows.
    for (int id = first; id <= last; ++id) {
        const QString text = QStringLiteral("Suggestion number %1").arg(id);
        const auto cells = shownWidgets(root, text);
        if (cells.empty())
            return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is not shown";
        if (auto read = readable(cells.front()); !read)
            return read << " (row " << id << ")";
    }
    const auto deletes = shownWidgets(root, QStringLiteral("Delete"));
    // There must be exactly one icon for each row, so 11 to 20 asks for 20 - 11 + 1 = 10. More
    // icons than that fail as well as fewer.
    if (deletes.size() != static_cast<std::size_t>(last - first + 1))
        return ::testing::AssertionFailure() << deletes.size() << " delete icons on screen";
    for (QWidget* icon : deletes)
        if (auto read = readable(icon); !read)
            return read << " (a delete icon)";
    return ::testing::AssertionSuccess();
}

// The form opened in a wide window, the window narrowed before "Schedule Class": the new class
// is listed all the same.
TEST_P(Journey, AClassScheduledAfterTheWindowNarrowedIsListed)
{
    // In a narrow layout the window could not be narrowed after the form opens, which is the very
    // case under test.
    if (narrow())
        GTEST_SKIP() << "the form is opened wide";
    serveInstitute(1);
    ASSERT_TRUE(signInAs(QStringLiteral("meera@example.com")));
    ASSERT_TRUE(waitForToast(QStringLiteral("Logging you in !!")));
    letToastsPass();
    ASSERT_TRUE(waitForShown(QStringLiteral("Schedule Class")));
    ASSERT_TRUE(clickOn(QStringLiteral("Schedule Class")));
    window->resize(600);
    ASSERT_TRUE(fillTodaysClass());
    ASSERT_TRUE(waitForShown(QStringLiteral("5"))); // the next lecture number
    ASSERT_TRUE(clickOn(QStringLiteral("Schedule Class")));
    ASSERT_TRUE(waitForToast(QStringLiteral("Class Scheduled successfully")));
    letToastsPass();
    // "Start" is the button of a listed class, the same one the teacher's day clicks to run it.
    EXPECT_TRUE(waitForShown(QStringLiteral("Start"))) << "the new class is not listed";
}

TEST_P(Journey, ATeachersDay)
{
    serveInstitute(1);
    // These names come back later, first on screen after the pick and then as the filename of the
    // uploaded part.
    const QString notes = pdfOnDisk(QStringLiteral("forces.pdf"));
    const QString sheet = pdfOnDisk(QStringLiteral("worksheet.pdf"));

    // Sign in, the password confirmed with Return.
    ASSERT_TRUE(signInAs(QStringLiteral("meera@example.com")));
    ASSERT_TRUE(waitForToast(QStringLiteral("Logging you in !!")));
    letToastsPass();

    // A class scheduled for today, with its notes attached.
    ASSERT_TRUE(waitForShown(QStringLiteral("Schedule Class")));
    ASSERT_TRUE(clickOn(QStringLiteral("Schedule Class")));
    ASSERT_TRUE(fillTodaysClass());
    // The number is sent along as lectureNo, so the form must show it before it is submitted.
    ASSERT_TRUE(waitForShown(QStringLiteral("5"))); // the next lecture number
    // The chooser's answer has to be in place before the click that asks for a file.
    chooser().answerPick({notes});
    ASSERT_TRUE(clickOn(QStringLiteral("Select Files")));
    ASSERT_TRUE(waitForShown(QStringLiteral("forces.pdf")));
    ASSERT_TRUE(clickOn(QStringLiteral("Schedule Class")));
    ASSERT_TRUE(waitForToast(QStringLiteral("Class Scheduled successfully")));
    {
        // back() is the latest such request. Copying it keeps the part pointers below valid.
        const RecordedRequest created = requestsTo("/schedule-live-class/create").back();
        const RecordedPart* file = partNamed(created, "files");
        // This one is an ASSERT because the next line dereferences the pointer.
        ASSERT_TRUE(file) << "the notes were not sent";
        EXPECT_EQ(file->filename, "forces.pdf");
        EXPECT_EQ(partNamed(created, "agenda")->content, "Inertia");
        EXPECT_EQ(partNamed(created, "lectureNo")->content, "5");
    }
    letToastsPass();

    // Running it: the class now listed, started, joined.
    ASSERT_TRUE(waitForShown(QStringLiteral("Start")));
    ASSERT_TRUE(clickOn(QStringLiteral("Start")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("LiveClassPreviewScreen")));
    ASSERT_TRUE(waitForPeerEvent(QStringLiteral("join_room_preview")));
    ASSERT_TRUE(clickOn(QStringLiteral("Join class")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("LiveClassDesktopScreen")));

    // Chat.
    ASSERT_TRUE(clickOn(QStringLiteral("Type Something...")));
    ASSERT_TRUE(typeText(QStringLiteral("Welcome, everyone")));
    ASSERT_TRUE(pressKey(Qt::Key_Return));
    const auto chat = waitForPeerEvent(QStringLiteral("chat_msg_to_server"));
    EXPECT_TRUE(chat) << "the typed message never reached the class";
    // EXPECT lets the test run on after a missing message, so the value is read only when there is
    // one.
    if (chat) {
        // The payload is an array with the event's arguments, here a single object.
        EXPECT_EQ(*chat, Json::array({Json{{"msg", "Welcome, everyone"}}}));
    }

    // A poll: multiple choice, 30 seconds, B correct.
    ASSERT_TRUE(clickOnNear(QStringLiteral("Polls"), QStringLiteral("End")));
    // "Polls" is on screen in more than one place. The neighbour tells them apart: "End" for this
    // one, "Ask a question" for the tab in the left column.
    ASSERT_TRUE(choose(QStringLiteral("Select type..."), QStringLiteral("MCQ")));
    ASSERT_TRUE(clickOn(QStringLiteral("Enter timer in seconds")));
    ASSERT_TRUE(typeText(QStringLiteral("30")));
    // Here the option button marks the correct answer, which is then expected in correctAnswers.
    ASSERT_TRUE(clickOn(QStringLiteral("B")));
    ASSERT_TRUE(clickOn(QStringLiteral("Send")));
    const auto poll = waitForPeerEvent(QStringLiteral("question_sent_to_server"));
    ASSERT_TRUE(poll) << "the poll never reached the class";
    // The form's values change on the way out: the choice "MCQ" is sent as "mcq", and the typed
    // text "30" as the number 30.
    EXPECT_EQ((*poll)[0]["type"], "mcq");
    EXPECT_EQ((*poll)[0]["time"], 30);
    EXPECT_EQ((*poll)[0]["correctAnswers"], Json::array({"B"}));
    // Its countdown, on the left column's "Polls" tab.
    ASSERT_TRUE(clickOnNear(QStringLiteral("Polls"), QStringLiteral("Ask a question")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Poll/Q&A")));

    // A student joins; the teacher removes her.
    ASSERT_TRUE(peer.emitToAll(QStringLiteral("new_peer_joined"),
                               Json::array({Json{{"peer",
                                                  {{"id", "41"},
                                                   {"name", "Kavya"},
                                                   {"socketId", "socket-kavya"},
                                                   {"isTeacher", false}}}}})));
    // The lists paint their rows: a tap on her tile opens the strip, then the three dots of
    // her row, each where it shows.
    ASSERT_TRUE(waitUntil(
        [&] { return rowListing(shownList<LivePeersListWidget>(screen()), "Kavya") >= 0; }));
    {
        // The list is looked up afresh, and so is the row, because the wait above only reported
        // that they exist. The rectangle is in the column's own coordinates, so the tap is aimed
        // at the column.
        auto* column = shownList<LivePeersListWidget>(screen());
        tapAt(column, column->rowRect(rowListing(column, "Kavya")).center());
    }
    ASSERT_TRUE(waitUntil([&] {
        return rowListing(shownList<LivePeersFullListTeacherWidget>(screen()), "Kavya") >= 0;
    }));
    {
        auto* list = shownList<LivePeersFullListTeacherWidget>(screen());
        const QRect dots = list->menuRect(rowListing(list, "Kavya"));
        // A tap aimed outside the list's rectangle would hit a spot the teacher cannot see, so a
        // row out of sight fails here with a clear message.
        ASSERT_TRUE(list->rect().contains(dots)) << "her row's menu is out of sight";
        tapAt(list, dots.center());
    }
    // Its menu stands on its own white box, around the entry's text too.
    if (QWidget* menu = QApplication::activePopupWidget()) {
        const auto entries = shownWidgets(menu, QStringLiteral("Kick from class"));
        // front() on an empty result would be undefined, so the test stops here.
        ASSERT_FALSE(entries.empty());
        const QImage drawn = drawnImage(menu);
        // The entry's place is converted to the menu's coordinates, since the picture is of the
        // menu.
        const QRect entry(entries.front()->mapTo(menu, QPoint(0, 0)), entries.front()->size());
        // Both points lie just outside the entry, where a missing background would show. For an
        // entry at (20, 10) of 100 by 30, right() is 119 and the middle is at 24, so the points
        // are (16, 24) and (123, 6).
        for (const QPoint at : {QPoint(entry.left() - 4, entry.center().y()),
                                QPoint(entry.right() + 4, entry.top() - 4)})
            EXPECT_TRUE(nearColour(drawn.pixelColor(at), Qt::white))
                << "at (" << at.x() << ", " << at.y() << ") of the menu";
    } else {
        // The failure is recorded without ending the test; the click on the entry below decides
        // whether it can go on.
        ADD_FAILURE() << "no menu opened on her row";
    }
    ASSERT_TRUE(clickOn(QStringLiteral("Kick from class")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Kick Student")));
    ASSERT_TRUE(clickOn(QStringLiteral("Yes")));
    const auto kick = waitForPeerEvent(QStringLiteral("kick_out_from_class_to_server"));
    ASSERT_TRUE(kick) << "the removal never reached the class";
    // Both ids are those of the join event the test sent, so the right student is the one removed.
    EXPECT_EQ(*kick, Json::array({Json{{"peerSocketId", "socket-kavya"}, {"peerId", "41"}}}));

    // The end of the class.
    ASSERT_TRUE(clickOn(QStringLiteral("End")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Are you sure you want end the class?")));
    ASSERT_TRUE(clickOn(QStringLiteral("Yes")));
    ASSERT_TRUE(waitForPeerEvent(QStringLiteral("END_MEET_TO_SERVER")));
    // The confirmation must be gone before the next click, which is meant for the navigation
    // behind it.
    ASSERT_TRUE(waitUntil([&] {
        return !shows(screen(), QStringLiteral("Are you sure you want end the class?"));
    })) << "the end confirmation stayed";
    ASSERT_TRUE(clickNavigation(QStringLiteral("Home"), QStringLiteral("Home")));
    // Confirming the end sends END_MEET_TO_SERVER; leave_room is awaited only after the teacher
    // has gone to another page.
    ASSERT_TRUE(waitForPeerEvent(QStringLiteral("leave_room")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("HomeScreen")));

    // An assignment with its worksheet.
    ASSERT_TRUE(waitForShown(QStringLiteral("+ Add Assignment")));
    ASSERT_TRUE(clickOn(QStringLiteral("+ Add Assignment")));
    ASSERT_TRUE(choose(QStringLiteral("Select Subject..."), QStringLiteral("PHYSICS")));
    ASSERT_TRUE(choose(QStringLiteral("Select topic..."), QStringLiteral("KINEMATICS ")));
    ASSERT_TRUE(clickOn(QStringLiteral("Description")));
    ASSERT_TRUE(typeText(QStringLiteral("Solve the first ten")));
    // The earlier pick answered the class form, so the chooser gets a new answer for this dialog.
    chooser().answerPick({sheet});
    ASSERT_TRUE(clickOn(QStringLiteral("Select Files")));
    ASSERT_TRUE(waitForShown(QStringLiteral("worksheet.pdf")));
    ASSERT_TRUE(clickOn(QStringLiteral("Send")));
    // The upload runs on after the click, and reading the requests without this wait could find
    // none.
    ASSERT_TRUE(waitForRequest("/assignment/upload-assignments"));
    {
        const RecordedRequest sent = requestsTo("/assignment/upload-assignments").back();
        const RecordedPart* file = partNamed(sent, "files");
        ASSERT_TRUE(file) << "the worksheet was not sent";
        EXPECT_EQ(file->filename, "worksheet.pdf");
        EXPECT_EQ(partNamed(sent, "description")->content, "Solve the first ten");
    }
    // The worksheet's name shows only while the dialog is open here, so its absence tells that the
    // dialog has closed.
    ASSERT_TRUE(waitUntil([&] { return !shows(screen(), QStringLiteral("worksheet.pdf")); }))
        << "the assignment dialog stayed";
    letToastsPass();

    // The students' suggestions, ten a page, and the second page.
    ASSERT_TRUE(clickNavigation(QStringLiteral("Suggestion"), QStringLiteral("Suggestion")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Suggestion number 1")));
    EXPECT_TRUE(shows(screen(), QStringLiteral("Page 1 of 2")));
    EXPECT_TRUE(showsSuggestions(screen(), 1, 10));
    ASSERT_TRUE(clickOn(QStringLiteral("Next page")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Suggestion number 11")));
    EXPECT_TRUE(shows(screen(), QStringLiteral("Page 2 of 2")));
    // Pages are counted from 1 in the request as in the label, so the second page asks for 2.
    EXPECT_EQ(requestsTo("/student-feedback/get-all-student-feedback").back().json["page"], 2);
    ASSERT_TRUE(showsSuggestions(screen(), 11, 20));

    // Signing out.
    ASSERT_TRUE(signOut());
    ASSERT_TRUE(waitForScreen(QStringLiteral("LoginScreen")));
}

} // namespace
} // namespace ulvo::test

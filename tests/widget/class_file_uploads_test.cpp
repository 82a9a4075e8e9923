/*
 * Drives the dialogs that upload or delete class files, timetables and assignments, from the press
 * of a button to the request sent, the toast and the closing of the dialog. The fixtures share
 * test::UploadDialogs, through which they reach the navigator, the file chooser, the sign-in and a
 * backend that answers with a canned reply or holds a request until the test releases it. Replies
 * are set up before the button is pressed, and the tests then wait for state, toasts or routes to
 * change. Loops leave the page alone on screen after each round, so the next one starts afresh.
 */
#include "upload_dialogs_fixture.h"

#include "base/ui/base.h"
#include "support/layout_checks.h"
#include "support/user_actions.h"
#include "utils/ui/toaster.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/picked_file.h"
#include "widget/popups/assignmentDelete/delete_assignment.h"
#include "widget/popups/assignmentPopup/add_assignment.h"
#include "widget/popups/deleteTimetable/delete_timetable.h"
#include "widget/popups/timetableUpload/timetable_upload.h"
#include "widget/popups/uploadClassFile/upload_class_file.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace ulvo {
namespace {

namespace uc = uploadclassfile;
using test::CannedReply;
using test::settleEvents;
using test::waitUntil;
using Json = nlohmann::ordered_json;

// Ends in the kind and id that ClassFileDialog::open() uses by default; replies and recorded
// requests are looked up under this path.
const std::string kSoloUpload = "/schedule-live-class/upload-assignment-to-class/solo/7";
const std::string kTimetable = "/generic/upload-timetable";
// The 9 is the timetable id that the delete tests hand to showDeleteTimeTablePopup().
const std::string kDeleteTimetable = "/generic/delete-timetable/9";

// Opens the class file dialog and keeps hold of its parts: the widget, its store and its route.
// open() must come first, as the other methods read what it sets, and a second call simply
// replaces them with those of the new dialog.
class ClassFileDialog : public test::UploadDialogs {
public:
    UploadClassFile* open(const QString& id = QStringLiteral("7"),
                          const QString& kind = QStringLiteral("solo"))
    {
        // The callback counts how often the dialog reports a finished upload; the tests expect
        // that after a 200 and in no other case.
        QWidget* screen = UploadClassFile::getScreen(id, kind, [this] { ++done; });
        route = nav()->showDialog(screen, UploadClassFile::dialogOptions());
        settleEvents();
        // The dialog sits inside the screen that getScreen() returns, so it is searched for there,
        // after the pending events have run.
        dialog = screen->findChild<UploadClassFile*>();
        store = findStore<UploadClassFileAppState>(dialog);
        return dialog;
    }
    const UploadClassFileAppState& state() const { return store->state(); }
    bool dialogOpen() const { return nav()->contains(route); }
    bool upload()
    {
        // The press must set isLoading before it returns; otherwise the wait below would be
        // satisfied before the upload had even begun.
        QTest::mouseClick(dialog->uploadButton(), Qt::LeftButton);
        return waitUntil([this] { return !state().isLoading; });
    }

    // Turns null when the dialog is destroyed, instead of pointing at a dead widget.
    QPointer<UploadClassFile> dialog;
    // Shared ownership keeps the state readable after the dialog has closed, which upload() needs:
    // a successful answer closes the dialog while isLoading is still being polled.
    std::shared_ptr<Store<UploadClassFileAppState>> store;
    Navigator::RouteId route = 0;
    int done = 0;
};

TEST_F(ClassFileDialog, OneFilePerPickGoesToTheClassAsGiven)
{
    backend().on("POST", kSoloUpload, CannedReply{200, "text/plain", "done", {}});
    open();
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("Upload File"));
    EXPECT_EQ(dialog->uploadButton()->width(), 200);
    // Against the right edge, from top to bottom.
    const QWidget* shown = nav()->topWidget();
    // QRect::right() is the last pixel inside the box, so it is compared with the page's width -
    // 1, less the inset.
    const QRect box = nav()->topContent()->geometry();
    EXPECT_EQ(box.right(), shown->width() - 1 - kDialogInset.right());
    EXPECT_EQ(box.height(), shown->height() - kDialogInset.top() - kDialogInset.bottom());

    // Two answers are queued and each press of the select button uses up one, so the second pick
    // meets a dialog that already holds a file.
    chooser().answerPick({file(QStringLiteral("first.pdf"))});
    chooser().answerPick({file(QStringLiteral("notes.pdf"), "%PDF-notes")});
    for (const char* name : {"first.pdf", "notes.pdf"}) {
        QTest::mouseClick(dialog->pickedFiles()->selectButton(), Qt::LeftButton);
        // The first pick has to arrive before the button is pressed again. After the second round
        // the list holds notes.pdf alone, as a pick replaces the one before.
        ASSERT_TRUE(waitUntil(
            [&] { return state().pickedFilesName == QStringList{QString::fromLatin1(name)}; }));
    }
    ASSERT_EQ(state().pickedFiles.size(), 1u);
    EXPECT_EQ(chooser().requests.back().mode, FileRequest::Mode::OpenFile);
    EXPECT_EQ(chooser().requests.back().filters.at(0).extensions,
              QStringList{QStringLiteral("pdf")});
    EXPECT_EQ(dialog->pickedFiles()->rowCount(), 1);

    ASSERT_TRUE(upload());
    const auto sent = requestsTo(kSoloUpload);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header("Authorization"), "Token tok-7");
    // rfind with start position 0 tests for a prefix; the boundary after it is left open.
    EXPECT_EQ(sent[0].header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    // The form consists of one part named "files", with no other fields beside it.
    EXPECT_EQ(partNames(sent[0]), std::vector<std::string>{"files"});
    EXPECT_EQ(sent[0].parts[0].filename, "notes.pdf");
    EXPECT_EQ(sent[0].parts[0].content, "%PDF-notes");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(lastToast(), QStringLiteral("success: File upload successfully"));
    EXPECT_TRUE(onlyThePage());
}

// At every width the error notice stands clear of the dialog's close icon, which stays whole.
TEST_F(ClassFileDialog, AnErrorNoticeLeavesTheCloseIconInSight)
{
    backend().on("POST", kSoloUpload, CannedReply::json({{"error", "Too large"}}, 413));
    // From a wide window to a narrow one, where notice and icon have the least room to keep apart.
    for (int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        win.w.resize(width);
        signInWithToken(QStringLiteral("tok-7"));
        open();
        // Puts the file straight into the store instead of going through the chooser. Files and
        // shown names are two separate parts of the state, so both have to be set.
        store->dispatch(uc::UpdateLiveClassPickedFiles{{{file(QStringLiteral("n.pdf")), "n.pdf"}}});
        store->dispatch(uc::UpdateLiveClassPickedFilesName{{QStringLiteral("n.pdf")}});
        ASSERT_TRUE(upload());
        settleEvents();
        ASSERT_EQ(lastToast(), QStringLiteral("error: Too large"));
        QWidget* window = &win.w.window;
        // Measured in the window's coordinates, as the toasts are, so that the two rectangles can
        // be compared.
        const QRect close = test::placeIn(dialog->closeButton(), window);
        for (QLabel* toast : ToastHost::of(window)->visibleToasts()) {
            EXPECT_FALSE(test::placeIn(toast, window).intersects(close));
            EXPECT_TRUE(test::liesWithin(toast, window));
        }
        EXPECT_TRUE(test::reachable(dialog->closeButton()));
        // An error leaves the dialog open, so it is closed here by the icon, which at the same
        // time proves that the icon can still be used.
        ASSERT_TRUE(test::click(dialog->closeButton()));
        EXPECT_FALSE(dialogOpen());
        // The clock is turned by hand, so nothing really waits. Without this step the notice would
        // still be there in the next, narrower round.
        win.clock.as<ManualTimerSource>().advance(std::chrono::seconds(3)); // the notice goes
        settleEvents();
    }
}

TEST_F(ClassFileDialog, EveryOutcomeAsTheDialogReportsIt)
{
    struct Case {
        const char* name;
        // Prepares the outcome. It runs when the dialog is open and holds a file, so it can change
        // the backend, the token or the pick itself.
        std::function<void(ClassFileDialog&)> arrange;
        QString toast;
        bool closes;
    };
    // Captures status and body by value, because the function it returns runs long after this call
    // is over.
    const auto answer = [](int status, Json body) {
        return [status, body](ClassFileDialog& t) {
            t.backend().on("POST", kSoloUpload, CannedReply::json(body, status));
        };
    };
    // Just 200 counts as success. A 201 closes the dialog with a warning and without the callback,
    // while the failures keep it open.
    const Case cases[] = {
        {"201", answer(201, Json::object()), QStringLiteral("warning: Please try again"), true},
        {"error status with its text", answer(413, {{"error", "Too large"}}),
         QStringLiteral("error: Too large"), false},
        {"error status without text", answer(500, Json::array()),
         QStringLiteral("error: An unexpected error occurred"), false},
        {"no answer", [](ClassFileDialog& t) { t.serverGone(); },
         QStringLiteral("error: Network error or server not reachable"), false},
        {"a file that cannot be read",
         [](ClassFileDialog& t) {
             // Replaces the readable file that the loop has picked; the name in the message comes
             // from this entry.
             t.store->dispatch(uc::UpdateLiveClassPickedFiles{
                 {{t.missingFile(QStringLiteral("gone.pdf")), "gone.pdf"}}});
         },
         QStringLiteral("error: Could not read the file gone.pdf"), false},
        {"a request that cannot be made",
         [](ClassFileDialog& t) { t.signInWithToken(QStringLiteral("tok\nX: 1")); },
         QStringLiteral("error: error"), false},
    };
    // Taken before any case has run. Each round goes back to these settings, so the case without a
    // server cannot spoil the one after it.
    const BuildSettings settings = BuildSettings::current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildSettings::setCurrent(settings);
        // Signs in afresh as well, because one case leaves a token behind that no request can be
        // made with.
        signInWithToken(QStringLiteral("tok-7"));
        open();
        store->dispatch(uc::UpdateLiveClassPickedFiles{{{file(QStringLiteral("n.pdf")), "n.pdf"}}});
        store->dispatch(uc::UpdateLiveClassPickedFilesName{{QStringLiteral("n.pdf")}});
        // Has to come after the pick above, or that pick would overwrite the missing file.
        c.arrange(*this);
        ASSERT_TRUE(upload());
        settleEvents();
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(dialogOpen(), !c.closes);
        // A failed upload must leave the user able to try again: the pick is still there and the
        // button no longer loads. The route is then removed by hand for the next round.
        if (dialogOpen()) {
            EXPECT_EQ(state().pickedFilesName, QStringList{QStringLiteral("n.pdf")});
            EXPECT_FALSE(dialog->uploadButton()->isLoading());
            nav()->removeRoute(route);
            settleEvents();
        }
        EXPECT_TRUE(onlyThePage());
    }
}

TEST_F(ClassFileDialog, NothingPickedIsSentAllTheSame)
{
    // The path follows the arguments of open(): kind "live" and id "15" take the place of solo/7.
    backend().on("POST", "/schedule-live-class/upload-assignment-to-class/live/15",
                 CannedReply::json(Json::object(), 200));
    open(QStringLiteral("15"), QStringLiteral("live"));
    ASSERT_TRUE(upload());
    const auto sent = requestsTo("/schedule-live-class/upload-assignment-to-class/live/15");
    ASSERT_EQ(sent.size(), 1u);
    // No file means no part at all, not a part with empty content; the dialog leaves it to the
    // server to object.
    EXPECT_TRUE(sent[0].parts.empty());
    EXPECT_EQ(done, 1);
}

// Like the class file fixture, but with no store: this dialog gives out its picked names itself,
// and the end of an upload is seen from outside, by a toast or by the dialog going.
class TimetableDialog : public test::UploadDialogs {
public:
    TimetableUpload* open()
    {
        dialog = new TimetableUpload;
        route = nav()->showDialog(dialog);
        settleEvents();
        return dialog;
    }
    bool dialogOpen() const { return nav()->contains(route); }
    // Presses "Upload" and waits for the outcome's toast, or for the dialog to go.
    bool upload()
    {
        // Earlier toasts may still be listed, so a new one is recognised by the count going up.
        const auto shown = toasts().size();
        QTest::mouseClick(dialog->uploadButton(), Qt::LeftButton);
        // Both conditions are needed: a failure gives a toast and leaves the dialog open, while a
        // 201 closes it without one.
        return waitUntil([&] { return toasts().size() > shown || !dialogOpen(); });
    }

    // Null once the dialog has been destroyed.
    QPointer<TimetableUpload> dialog;
    Navigator::RouteId route = 0;
};

TEST_F(TimetableDialog, SeveralFilesAndRemovalsGoOutAndEachOutcomeActs)
{
    open();
    // One answer with four files, two of them under the same name but with different content.
    chooser().answerPick({file(QStringLiteral("t1.pdf"), "%PDF-1"), file(QStringLiteral("t2.pdf")),
                          file(QStringLiteral("t1.pdf"), "%PDF-1b"),
                          file(QStringLiteral("t3.pdf"), "%PDF-3")});
    QTest::mouseClick(dialog->pickedFiles()->selectButton(), Qt::LeftButton);
    // All four are taken over; a repeated name is not merged when picking.
    ASSERT_TRUE(waitUntil([&] { return dialog->pickedFilesName().size() == 4; }));
    settleEvents();
    // This dialog asks for several files at once, where the class file dialog asks for one.
    EXPECT_EQ(chooser().requests.back().mode, FileRequest::Mode::OpenFiles);
    // Removing a name takes every file of that name.
    QTest::mouseClick(dialog->pickedFiles()->removeButton(0), Qt::LeftButton);
    settleEvents();
    // From t1, t2, t1, t3 both t1 are gone, and the others keep their order.
    EXPECT_EQ(dialog->pickedFilesName(),
              (QStringList{QStringLiteral("t2.pdf"), QStringLiteral("t3.pdf")}));
    // Row 0 is now t2.pdf, so t3.pdf is the one file left for the uploads that follow.
    QTest::mouseClick(dialog->pickedFiles()->removeButton(0), Qt::LeftButton);
    settleEvents();

    // No answer: the toast, and the dialog stays with its picks.
    const BuildSettings settings = BuildSettings::current();
    serverGone();
    ASSERT_TRUE(upload());
    EXPECT_EQ(lastToast(), QStringLiteral("error: Network error or server not reachable"));
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(dialog->pickedFilesName(), QStringList{QStringLiteral("t3.pdf")});
    EXPECT_FALSE(dialog->uploadButton()->isLoading());
    BuildSettings::setCurrent(settings);

    // An error status keeps it too; a request that cannot be made as well, with its warning.
    backend().on("POST", kTimetable, CannedReply::json({{"error", "Not a PDF"}}, 400));
    ASSERT_TRUE(upload());
    EXPECT_EQ(lastToast(), QStringLiteral("error: Not a PDF"));
    // Line breaks cannot stand in a header value, so the request fails before anything is sent,
    // and the dialog answers with a warning instead of an error.
    signInWithToken(QStringLiteral("a\r\nb"));
    ASSERT_TRUE(upload());
    EXPECT_EQ(lastToast(), QStringLiteral("warning: Failed to upload files"));
    EXPECT_TRUE(dialogOpen());
    // Restores a usable token, which the last upload needs and the header check below expects.
    signInWithToken(QStringLiteral("tok-7"));

    backend().on("POST", kTimetable, CannedReply{200, "text/plain", "", {}});
    ASSERT_TRUE(upload());
    settleEvents();
    EXPECT_EQ(lastToast(), QStringLiteral("success: Timetable uploaded successfully"));
    EXPECT_TRUE(onlyThePage());
    const auto sent = requestsTo(kTimetable);
    // Of four presses two reached the backend, the one answered with 400 and the one with 200. The
    // other two failed without a request arriving, so sent[1] is the successful one.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].header("Authorization"), "Token tok-7");
    EXPECT_EQ(partNames(sent[1]), std::vector<std::string>{"files"});
    EXPECT_EQ(sent[1].parts[0].filename, "t3.pdf");
    EXPECT_EQ(sent[1].parts[0].content, "%PDF-3");
}

TEST_F(TimetableDialog, NothingPickedIsSentAndA201ClosesWithoutAWord)
{
    backend().on("POST", kTimetable, CannedReply::json(Json::object(), 201));
    open();
    const auto shown = toasts().size();
    // Ends through the closing of the dialog, since no toast will come.
    ASSERT_TRUE(upload());
    settleEvents();
    EXPECT_TRUE(onlyThePage());
    // An unchanged count shows that the 201 was passed over in silence, unlike in the class file
    // dialog, which warns.
    EXPECT_EQ(toasts().size(), shown);
    const auto sent = requestsTo(kTimetable);
    ASSERT_EQ(sent.size(), 1u);
    // As with class files, an empty pick gives a form without parts.
    EXPECT_TRUE(sent[0].parts.empty());
}

class DeleteTimetableDialog : public test::UploadDialogs {
public:
    // The timetable viewer beneath, and the confirmation above it.
    DeleteTimeTablePopup* open()
    {
        // A plain label serves as the viewer, as the test needs no more than its route and its
        // content.
        viewer = nav()->showDialog(new QLabel(QStringLiteral("viewer")));
        settleEvents();
        // The confirmation is told the viewer's route, which lets it close the dialog beneath it
        // together with itself.
        confirm = showDeleteTimeTablePopup(nav()->content(viewer), 9, viewer);
        settleEvents();
        // Gives null if the content is of another type, so callers check the result before they
        // use it.
        return qobject_cast<DeleteTimeTablePopup*>(nav()->content(confirm));
    }

    Navigator::RouteId viewer = 0;
    Navigator::RouteId confirm = 0;
};

TEST_F(DeleteTimetableDialog, EveryOutcomeClosesTheConfirmationAndTheViewer)
{
    struct Case {
        const char* name;
        // Runs before the dialog is opened, unlike in the class file cases, as it touches nothing
        // but the backend or the server.
        std::function<void(DeleteTimetableDialog&)> arrange;
        QString toast;
    };
    const auto answer = [](int status) {
        return [status](DeleteTimetableDialog& t) {
            t.backend().on("DELETE", kDeleteTimetable,
                           CannedReply::json({{"message", "ok"}}, status));
        };
    };
    // The case without an answer has to stay last: nothing in this loop brings the server back, so
    // a case after it would get no answer either.
    const Case cases[] = {
        {"200", answer(200), QStringLiteral("success: Time table Deleted Successfully")},
        {"201", answer(201), QStringLiteral("warning: Some issue, please try again")},
        {"error status", answer(500), QStringLiteral("error: Some issue, please try again")},
        {"no answer", [](DeleteTimetableDialog& t) { t.serverGone(); },
         QStringLiteral("error: Some issue, please try again")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        DeleteTimeTablePopup* popup = open();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->timetableId(), 9);
        EXPECT_TRUE(popup->title().isEmpty());
        EXPECT_EQ(popup->text(), QStringLiteral("Are you sure you want to delete timetable?"));
        QTest::mouseClick(popup->yesButton(), Qt::LeftButton);
        // Success and failure alike must leave no dialog, so waiting for the bare page fits each
        // case.
        ASSERT_TRUE(waitUntil([&] { return onlyThePage(); }));
        settleEvents();
        EXPECT_EQ(lastToast(), c.toast);
    }
    const auto sent = requestsTo(kDeleteTimetable);
    // Four presses but three requests, as the last one found no server to record it.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method, "DELETE");
    EXPECT_EQ(sent[0].header("Authorization"), "Token tok-7");
}

TEST_F(DeleteTimetableDialog, NoAndTheCloseIconCloseOnlyTheConfirmation)
{
    for (const bool viaClose : {false, true}) {
        DeleteTimeTablePopup* popup = open();
        ASSERT_TRUE(popup);
        // The two buttons are cast to QWidget because both branches of the conditional need a
        // common type.
        QTest::mouseClick(viaClose ? static_cast<QWidget*>(popup->closeButton())
                                   : static_cast<QWidget*>(popup->noButton()),
                          Qt::LeftButton);
        settleEvents();
        EXPECT_FALSE(nav()->contains(confirm));
        EXPECT_TRUE(nav()->contains(viewer));
        // The viewer rightly stays open, so it is removed by hand before the next round opens its
        // own.
        nav()->removeRoute(viewer);
        settleEvents();
    }
    // Backing out must not send anything, so no request of any kind may have arrived in either
    // round.
    EXPECT_TRUE(backend().requests().empty());
}

// Every change with its reply held: a second press sends nothing, the user closes the dialog
// meanwhile and opens another; the reply then closes nothing the user did not open with it.
class HeldChanges : public test::UploadDialogs {};

TEST_F(HeldChanges, OneRequestPerDoublePressAndThePageBeneathStays)
{
    // One row for each change: the request to hold and a way to bring its dialog to the point
    // where one press sends it.
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        // Opens the dialog; gives the button to press.
        std::function<QAbstractButton*(HeldChanges&)> open;
    };
    // Returns the content it was given, so that a case can go on to search it for its button. It
    // captures nothing itself, and the cases hold copies of it.
    const auto show = [](HeldChanges& t, QWidget* content) {
        t.nav()->showDialog(content);
        settleEvents();
        return content;
    };
    const Case cases[] = {
        {"assignment create", "POST", "/assignment/upload-assignments",
         [show](HeldChanges& t) -> QAbstractButton* {
             QWidget* s = show(t, AddAssignment::getScreen(0, false, QStringLiteral("PHYSICS"),
                                                           QStringLiteral("FRICTION "),
                                                           QStringLiteral("d"), {}, {}, {}));
             // The new assignment gets its file through the store, without the chooser.
             auto store = findStore<AddAssignmentAppState>(s);
             store->dispatch(
                 addassignment::UpdatePickedFiles{{{t.file(QStringLiteral("a.pdf")), "a.pdf"}}});
             return s->findChild<AddAssignment*>()->mainButton();
         }},
        {"assignment update", "POST", "/assignment/update-assignments",
         [show](HeldChanges& t) -> QAbstractButton* {
             // The update starts from a file that the assignment already has, identified by id and
             // key, so no new pick is needed.
             LiveClassRoomFile kept;
             kept.id = 1;
             kept.key = QStringLiteral("k/a.pdf");
             QWidget* s = show(t, AddAssignment::getScreen(5, true, QStringLiteral("PHYSICS"),
                                                           QStringLiteral("FRICTION "),
                                                           QStringLiteral("d"), {kept}, {}, {}));
             return s->findChild<AddAssignment*>()->mainButton();
         }},
        {"assignment delete", "DELETE", "/assignment/delete-assignment/12",
         [show](HeldChanges& t) -> QAbstractButton* {
             // The delete dialog is wrapped in a screen too, so its button is reached through
             // findChild().
             return show(t, DeleteAssignemnt::getScreen(12, {}))
                 ->findChild<DeleteAssignemnt*>()
                 ->yesButton();
         }},
        {"class file", "POST", kSoloUpload,
         [show](HeldChanges& t) -> QAbstractButton* {
             return show(t, UploadClassFile::getScreen(QStringLiteral("7"), QStringLiteral("solo"),
                                                       {}))
                 ->findChild<UploadClassFile*>()
                 ->uploadButton();
         }},
        {"timetable", "POST", kTimetable,
         [show](HeldChanges& t) -> QAbstractButton* {
             // Here the dialog itself is what is shown, so a cast is enough.
             return static_cast<TimetableUpload*>(show(t, new TimetableUpload))->uploadButton();
         }},
        {"timetable delete", "DELETE", kDeleteTimetable,
         [](HeldChanges& t) -> QAbstractButton* {
             // Two dialogs are open in this case, and the button belongs to the upper one.
             const auto viewer = t.nav()->showDialog(new QLabel(QStringLiteral("viewer")));
             settleEvents();
             const auto id = showDeleteTimeTablePopup(t.nav()->content(viewer), 9, viewer);
             settleEvents();
             return qobject_cast<DeleteTimeTablePopup*>(t.nav()->content(id))->yesButton();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hold must be in place before the press, so that the request is caught and its answer
        // kept back.
        auto held = backend().hold(c.method, c.path);
        QAbstractButton* button = c.open(*this);
        ASSERT_TRUE(button);
        // The route opened last, which for the timetable deletion is the confirmation and not the
        // viewer beneath.
        const Navigator::RouteId own = nav()->routes().back().id;
        QTest::mouseClick(button, Qt::LeftButton);
        // The second press comes while the first request is still unanswered, which is when a
        // duplicate could be sent.
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(held->waitForArrivals(1));

        // The user closes the dialog and opens another above what was beneath it.
        nav()->removeRoute(own);
        settleEvents();
        auto* other = new QLabel(QStringLiteral("other"));
        const auto otherRoute = nav()->showDialog(other);
        // Counted before the release, so that a toast caused by the answer cannot be missed.
        const auto shown = toasts().size();
        held->release(0, CannedReply::json(Json::object(), 200));
        // The toast shows that the answer was dealt with although its dialog was already gone; the
        // checks below would mean little before that.
        ASSERT_TRUE(waitUntil([&] { return toasts().size() > shown; }));
        settleEvents();
        // Checked again at the end, so a second request that arrived late is noticed as well.
        EXPECT_EQ(held->arrived(), 1u);
        // Only the other dialog above the page: the timetable's viewer, still open beneath,
        // went with its confirmation.
        EXPECT_EQ(nav()->topContent(), other);
        // Once the other dialog is closed nothing but the page may remain, in the timetable case
        // not even the viewer.
        nav()->removeRoute(otherRoute);
        settleEvents();
        ASSERT_TRUE(onlyThePage());
    }
}

// A large pick goes out with the share sent on the dialog's button, from 0% at the press to 100%
// once the server has the whole body, while its answer is still awaited; the answer clears it.
TEST_F(HeldChanges, EveryUploadShowsTheShareSentUntilItsAnswer)
{
    struct Case {
        const char* name;
        std::string path;
        // A status on which the dialog closes with a toast, as the wait below needs. For the
        // timetable that rules out 201, which closes it silently.
        int status;
        // Opens the dialog: its picked-file list and its action button.
        std::function<std::pair<PickedFile*, ProgressButton*>(HeldChanges&)> open;
    };
    const auto show = [](HeldChanges& t, QWidget* content) {
        t.nav()->showDialog(content);
        settleEvents();
        return content;
    };
    const Case cases[] = {
        {"assignment", "/assignment/upload-assignments", 201,
         [show](HeldChanges& t) {
             auto* d = show(t, AddAssignment::getScreen(0, false, QStringLiteral("PHYSICS"),
                                                        QStringLiteral("FRICTION "),
                                                        QStringLiteral("d"), {}, {}, {}))
                           ->findChild<AddAssignment*>();
             return std::pair<PickedFile*, ProgressButton*>{d->pickedFiles(), d->mainButton()};
         }},
        {"class file", kSoloUpload, 200,
         [show](HeldChanges& t) {
             auto* d = show(t, UploadClassFile::getScreen(QStringLiteral("7"),
                                                          QStringLiteral("solo"), {}))
                           ->findChild<UploadClassFile*>();
             return std::pair<PickedFile*, ProgressButton*>{d->pickedFiles(), d->uploadButton()};
         }},
        {"timetable", kTimetable, 200,
         [show](HeldChanges& t) {
             auto* d = static_cast<TimetableUpload*>(show(t, new TimetableUpload));
             return std::pair<PickedFile*, ProgressButton*>{d->pickedFiles(), d->uploadButton()};
         }},
    };
    // 24 * 1024 * 1024 = 25165824 bytes, sent in full for each of the three dialogs.
    const QByteArray large(24 * 1024 * 1024, 'p');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto held = backend().hold("POST", c.path);
        // Both pointers are owned by the dialog and are used here just while it is open, before
        // the answer is released.
        const auto [picked, button] = c.open(*this);
        ASSERT_TRUE(picked && button);
        // This time the file goes through the chooser, so the answer has to be queued before the
        // select button is pressed.
        chooser().answerPick({file(QStringLiteral("large.pdf"), large)});
        QTest::mouseClick(picked->selectButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return picked->rowCount() == 1; }));
        settleEvents();

        QTest::mouseClick(button, Qt::LeftButton);
        // Read straight after the press, with no event handled in between: the loading state and
        // the 0% must be set by the press itself.
        EXPECT_TRUE(button->isLoading());
        EXPECT_EQ(button->share(), QStringLiteral("0%"));
        // Collects each new share that the polling happens to see. The steps between are not
        // checked, as they depend on timing; they are printed if the last assertion fails.
        QStringList seen{button->share()};
        ASSERT_TRUE(waitUntil([&] {
            if (seen.back() != button->share())
                seen << button->share();
            return button->share() == u"100%";
        }));
        // The whole request has arrived and its answer is held back, so the button must go on
        // loading at 100% instead of finishing early.
        ASSERT_TRUE(held->waitForArrivals(1));
        EXPECT_TRUE(button->isLoading());
        EXPECT_EQ(button->accessibleName(), QStringLiteral("Loading 100%"));
        const auto shown = toasts().size();
        held->release(0, CannedReply::json(Json::object(), c.status));
        ASSERT_TRUE(waitUntil([&] { return toasts().size() > shown; }));
        ASSERT_EQ(requestsTo(c.path).size(), 1u);
        // Looks at the last part, since a form may carry other fields before its file. The size
        // proves that the body arrived whole.
        EXPECT_EQ(requestsTo(c.path).front().parts.back().content.size(),
                  static_cast<std::size_t>(large.size()));
        settleEvents();
        ASSERT_TRUE(onlyThePage()) << seen.join(u' ').toStdString();
    }
}

} // namespace
} // namespace ulvo

/*
 * Drives the dialog that creates or edits an assignment, and the one that confirms a deletion,
 * against canned server replies and file chooser answers. A test opens a dialog through the
 * navigator, fills it by its controls or by actions sent to its store, and presses the button. It
 * then checks the requests, the last toast, the callback counters and whether the dialog is still
 * open. Waiting comes before checking, because sending goes on in the event loop. One test calls
 * the reducer directly, without a dialog.
 */
#include "upload_dialogs_fixture.h"

#include "base/ui/base.h"
#include "support/user_actions.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/picked_file.h"
#include "widget/inputField/previous_file_list.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/assignmentDelete/delete_assignment.h"
#include "widget/popups/assignmentPopup/add_assignment.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <functional>

namespace ulvo {
namespace {

namespace aa = addassignment;
using test::CannedReply;
using test::settleEvents;
using test::waitUntil;
using Json = nlohmann::ordered_json;
using S = AddAssignmentAppState;

// Creating and updating both use POST but have their own paths, so the requests counted for a path
// tell which of the two was done.
const std::string kCreate = "/assignment/upload-assignments";
const std::string kUpdate = "/assignment/update-assignments";

// Sets just the id and the key. The dialog shows the last part of the key as the file's name, so
// "assignments/41/a.pdf" appears as a.pdf.
LiveClassRoomFile storedFile(std::int64_t id, const char* key)
{
    LiveClassRoomFile f;
    f.id = id;
    f.key = QString::fromLatin1(key);
    return f;
}

// An assignment of a topic's list, as its edit action hands it over.
struct Edit {
    std::int64_t id = 41;
    // The blank at the end belongs to the topic's label; a text without it is not the listed
    // topic.
    QString topic = QStringLiteral("ALTERNATING CURRENT ");
    // The ids 3 and 7 differ from the row numbers 0 and 1, so a request that sent row numbers for
    // ids would be noticed.
    std::vector<LiveClassRoomFile> files = {storedFile(3, "assignments/41/a.pdf"),
                                            storedFile(7, "assignments/41/b.pdf")};
};

// Holds the dialog opened last with its store and route; opening another replaces all three. The
// members are public because the table of outcomes passes the fixture to lambdas as an
// AssignmentDialogs&, which could not reach protected members from inside a test's own class.
class AssignmentDialogs : public test::UploadDialogs {
public:
    // Both callbacks are counted, in create and edit mode alike, so a test can also see that the
    // wrong one was not run.
    AddAssignment* openCreate()
    {
        return open(AddAssignment::getScreen(
            0, false, {}, {}, {}, {}, [this] { ++updated; }, [this] { ++created; }));
    }
    // The subject and description are fixed and the rest comes from the argument, so a test can
    // open an assignment with a topic or files of its own.
    AddAssignment* openEdit(const Edit& e = {})
    {
        return open(AddAssignment::getScreen(
            e.id, true, QStringLiteral("PHYSICS"), e.topic, QStringLiteral("Solve all"), e.files,
            [this] { ++updated; }, [this] { ++created; }));
    }
    // Settles events before it looks up the dialog and its store, so a test starts with a dialog
    // that has been shown. The route is kept because it can still be asked for after the widget is
    // gone.
    AddAssignment* open(QWidget* screen)
    {
        route = nav()->showDialog(screen);
        settleEvents();
        dialog = screen->findChild<AddAssignment*>();
        store = findStore<S>(dialog);
        return dialog;
    }
    const S& state() const { return store->state(); }
    bool dialogOpen() const { return nav()->contains(route); }
    void press() { QTest::mouseClick(dialog->mainButton(), Qt::LeftButton); }
    // Waits for the loading flag to drop. A flag that was never raised counts as idle too, so a
    // true result does not prove that something was sent; the callers check requests or the toast
    // afterwards.
    bool idle()
    {
        return waitUntil([this] { return !state().isAssignmentLoading; });
    }
    // Picks files as a user does, through the select button, and returns whether the names arrived
    // in the state.
    bool pick(const QStringList& paths)
    {
        // The answer has to be waiting before the click that asks for it.
        chooser().answerPick(paths);
        const auto before = chooser().requests.size();
        QTest::mouseClick(dialog->pickedFiles()->selectButton(), Qt::LeftButton);
        // The number of names alone is not enough: when one file replaces another it is 1 before
        // and after. A new chooser request is therefore required as well.
        const bool picked = waitUntil([&] {
            return chooser().requests.size() > before &&
                   state().pickedFilesName.size() == paths.size();
        });
        settleEvents(); // the new rows are laid out
        return picked;
    }
    // Fills the store directly, which is quicker than the controls and works on an edit dialog
    // too, where it overwrites the values handed in. Files and their names are separate parts of
    // the state, so both must be dispatched.
    void fillCreate()
    {
        store->dispatch(aa::UpdateSelectedSubject{QStringLiteral("PHYSICS")});
        store->dispatch(aa::UpdateSelectedTopic{QStringLiteral("ALTERNATING CURRENT ")});
        store->dispatch(aa::UpdateDescription{QStringLiteral("Chapter 4")});
        store->dispatch(aa::UpdatePickedFiles{{{file(QStringLiteral("q.pdf")), "q.pdf"}}});
        store->dispatch(aa::UpdatePickedFilesName{{QStringLiteral("q.pdf")}});
    }
    // The three field messages and the file error, as shown.
    std::vector<QString> shownErrors() const
    {
        return {dialog->subjectField()->errorText(), dialog->topicField()->errorText(),
                dialog->descriptionField()->errorText(), dialog->fileErrorLabel()->text()};
    }

    // Turns null by itself when the widget is deleted, so after a close it must not be used until
    // the next open.
    QPointer<AddAssignment> dialog;
    // Shared ownership keeps the state readable after a successful send has closed the dialog,
    // which idle() relies on.
    std::shared_ptr<Store<S>> store;
    Navigator::RouteId route = 0;
    // Counts over the whole test and is not reset by opening another dialog, so a second
    // successful edit brings updated to 2.
    int created = 0;
    int updated = 0;
};

TEST_F(AssignmentDialogs, ANewAssignmentFromTheControlsGoesOutWithItsChoicesAsJson)
{
    // The body is plain text and not JSON; the status 201 alone makes this a success.
    backend().on("POST", kCreate, CannedReply{201, "text/plain", "created", {}});
    openCreate();
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("Assignment"));
    EXPECT_EQ(dialog->mainButton()->text(), QStringLiteral("Send"));
    EXPECT_EQ(dialog->mainButton()->width(), 200); // 20% of the window
    // The topic list stays closed until a subject has been chosen.
    EXPECT_FALSE(dialog->topicField()->comboBox()->isEnabled());

    ASSERT_TRUE(choose(dialog->subjectField(), QStringLiteral("PHYSICS")));
    ASSERT_TRUE(choose(dialog->topicField(), QStringLiteral("ALTERNATING CURRENT ")));
    // The quotes show that the description travels as raw text: it arrives without escapes, unlike
    // subject and topic, which are JSON objects.
    QTest::keyClicks(dialog->descriptionField()->textEdit(), QStringLiteral("Read \"4.2\""));
    // The second file holds a zero byte and 0xFF. Its length is given because a plain literal
    // would end at the zero, and the same holds for the comparison further down.
    ASSERT_TRUE(pick({file(QStringLiteral("q.pdf"), "%PDF-q"),
                      file(QStringLiteral("r.pdf"), QByteArray("\x00\xff", 2))}));
    const FileRequest asked = chooser().requests.back();
    EXPECT_EQ(asked.mode, FileRequest::Mode::OpenFiles);
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].extensions, QStringList{QStringLiteral("pdf")});
    EXPECT_EQ(dialog->pickedFiles()->pickedFileNames(),
              (QStringList{QStringLiteral("q.pdf"), QStringLiteral("r.pdf")}));

    press();
    ASSERT_TRUE(idle());
    const auto sent = requestsTo(kCreate);
    ASSERT_EQ(sent.size(), 1u);
    const auto& req = sent[0];
    EXPECT_EQ(req.header("Authorization"), "Token tok-7");
    // rfind from position 0 asks whether the text starts this way; the boundary after it is left
    // open.
    EXPECT_EQ(req.header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    // The order of the parts is checked too, and several files repeat the part name "files"
    // instead of being numbered.
    EXPECT_EQ(partNames(req),
              (std::vector<std::string>{"subject", "topic", "description", "files", "files"}));
    // The value is the option's id as a string, and the label keeps its blank at the end.
    EXPECT_EQ(partText(req, "subject"), R"({"value":"1","label":"PHYSICS"})");
    EXPECT_EQ(partText(req, "topic"), R"({"value":"36","label":"ALTERNATING CURRENT "})");
    EXPECT_EQ(partText(req, "description"), "Read \"4.2\"");
    EXPECT_EQ(req.parts[3].filename, "q.pdf");
    EXPECT_EQ(req.parts[3].content, "%PDF-q");
    EXPECT_EQ(req.parts[4].filename, "r.pdf");
    EXPECT_EQ(req.parts[4].content, std::string("\x00\xff", 2));
    EXPECT_EQ(req.parts[4].contentType, "application/octet-stream");

    EXPECT_EQ(created, 1);
    EXPECT_EQ(updated, 0);
    // The toast's kind comes before its text, so a warning with the same words would not pass.
    EXPECT_EQ(lastToast(), QStringLiteral("success: Assignment created successfully"));
    EXPECT_TRUE(onlyThePage());
}

// The checks run in the order subject, topic, description, file, and one press reports the first
// that fails. The test mends one field at a time and presses again, until the form can be sent.
TEST_F(AssignmentDialogs, ChecksStopAtTheFirstFieldAndSendNothing)
{
    openCreate();
    press();
    settleEvents();
    // All four messages are compared together, so a second message shown too early would fail
    // here.
    EXPECT_EQ(shownErrors(),
              (std::vector<QString>{QStringLiteral("Please select a subject"), {}, {}, {}}));

    // A topic chosen under physics stays, disabled, under another subject and goes with it.
    ASSERT_TRUE(choose(dialog->subjectField(), QStringLiteral("PHYSICS")));
    EXPECT_TRUE(dialog->subjectField()->errorText().isEmpty());
    press();
    settleEvents();
    EXPECT_EQ(dialog->topicField()->errorText(), QStringLiteral("Please select a topic"));
    ASSERT_TRUE(choose(dialog->topicField(), QStringLiteral("CALORIEMETRY")));
    // Topic 18 was chosen under another subject, and changing the subject does not clear it. The
    // topic check then passes although its box is disabled, and the request at the end carries
    // subject 2 with topic 18.
    ASSERT_TRUE(choose(dialog->subjectField(), QStringLiteral("MATHMETICS")));
    EXPECT_FALSE(dialog->topicField()->comboBox()->isEnabled());
    EXPECT_EQ(dialog->topicField()->shownText(), QStringLiteral("CALORIEMETRY"));

    press();
    settleEvents();
    EXPECT_EQ(shownErrors(),
              (std::vector<QString>{{}, {}, QStringLiteral("Please enter an description"), {}}));
    // Blanks are a description.
    QTest::keyClicks(dialog->descriptionField()->textEdit(), QStringLiteral("  "));
    press();
    settleEvents();
    EXPECT_EQ(shownErrors(),
              (std::vector<QString>{{}, {}, {}, QStringLiteral("Please select file")}));
    // Covers every press so far: none of the incomplete forms reached the server.
    EXPECT_TRUE(backend().requests().empty());

    // A cancelled or failing dialog changes nothing and says so on the console.
    chooser().answerCancel();
    // Two answers are queued for the two clicks below: the first is cancelled and the second
    // fails.
    chooser().answerFailure(QStringLiteral("no portal"));
    QTest::mouseClick(dialog->pickedFiles()->selectButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->pickedFiles()->selectButton(), Qt::LeftButton);
    // Waits for the message of the later click; by then the cancellation should have been reported
    // as well.
    ASSERT_TRUE(waitUntil(
        [&] { return console.contains(QStringLiteral("Error picking file: no portal")); }));
    EXPECT_TRUE(console.contains(QStringLiteral("User canceled the picker")));
    EXPECT_EQ(dialog->fileErrorLabel()->text(), QStringLiteral("Please select file"));

    // A pick clears the message; the next pick replaces it; a removed name takes all of it.
    ASSERT_TRUE(pick({file(QStringLiteral("old.pdf"))}));
    EXPECT_TRUE(dialog->fileErrorLabel()->text().isEmpty());
    // a.pdf is given twice on purpose. Removal goes by name, so taking away row 2 removes row 0
    // too, and of three rows b.pdf alone remains.
    ASSERT_TRUE(pick({file(QStringLiteral("a.pdf")), file(QStringLiteral("b.pdf")),
                      file(QStringLiteral("a.pdf"))}));
    EXPECT_EQ(dialog->pickedFiles()->rowCount(), 3);
    QTest::mouseClick(dialog->pickedFiles()->removeButton(2), Qt::LeftButton);
    settleEvents();
    EXPECT_EQ(state().pickedFilesName, QStringList{QStringLiteral("b.pdf")});
    // The files and their names are kept apart in the state, so both must have lost the same
    // entries.
    ASSERT_EQ(state().pickedFiles.size(), 1u);
    EXPECT_EQ(state().pickedFiles[0].name, QStringLiteral("b.pdf"));

    backend().on("POST", kCreate, CannedReply::json(Json::object(), 201));
    press();
    ASSERT_TRUE(idle());
    const auto sent = requestsTo(kCreate);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(partText(sent[0], "subject"), R"({"value":"2","label":"MATHMETICS"})");
    EXPECT_EQ(partText(sent[0], "topic"), R"({"value":"18","label":"CALORIEMETRY"})");
    EXPECT_EQ(partText(sent[0], "description"), "  ");
    EXPECT_EQ(fileNames(sent[0]), std::vector<std::string>{"b.pdf"});
}

// Runs three presses over two dialogs: an edit with its files untouched, one with no file left,
// and the same one after a new pick.
TEST_F(AssignmentDialogs, AnEditSendsItsIdAndTheRemovalsButNotTheStoredFiles)
{
    backend().on("POST", kUpdate, CannedReply::json(Json::object(), 200));
    openEdit();
    EXPECT_EQ(dialog->mainButton()->text(), QStringLiteral("Update Assignment"));
    EXPECT_EQ(dialog->descriptionField()->text(), QStringLiteral("Solve all"));
    EXPECT_EQ(dialog->topicField()->shownText(), QStringLiteral("ALTERNATING CURRENT "));
    // An assertion, because the rows are read by index right after it.
    ASSERT_EQ(dialog->previousFileList()->rowCount(), 2);
    EXPECT_EQ(dialog->previousFileList()->name(0), QStringLiteral("a.pdf"));
    EXPECT_EQ(dialog->previousFileList()->name(1), QStringLiteral("b.pdf"));

    // The stored files suffice; without removals there is no deletedFileIds.
    press();
    ASSERT_TRUE(idle());
    auto sent = requestsTo(kUpdate);
    ASSERT_EQ(sent.size(), 1u);
    // No "files" part goes out: stored files stay on the server and are not uploaded again.
    EXPECT_EQ(partNames(sent[0]),
              (std::vector<std::string>{"assignmentId", "subject", "topic", "description"}));
    EXPECT_EQ(partText(sent[0], "assignmentId"), "41");
    EXPECT_EQ(partText(sent[0], "topic"), R"({"value":"36","label":"ALTERNATING CURRENT "})");
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(lastToast(), QStringLiteral("success: Assignment update successfully"));
    EXPECT_TRUE(onlyThePage());

    // Both stored files removed, the second first, and nothing picked: nothing goes out.
    openEdit();
    // Row 1 is the file with id 7. The rows close up after a removal, so a.pdf stays at row 0 for
    // the next click.
    QTest::mouseClick(dialog->previousFileList()->removeButton(1), Qt::LeftButton);
    settleEvents();
    ASSERT_EQ(dialog->previousFileList()->rowCount(), 1);
    EXPECT_EQ(dialog->previousFileList()->name(0), QStringLiteral("a.pdf"));
    QTest::mouseClick(dialog->previousFileList()->removeButton(0), Qt::LeftButton);
    settleEvents();
    // A list without rows is hidden, not shown empty.
    EXPECT_FALSE(dialog->previousFileList()->isVisible());
    press();
    settleEvents();
    EXPECT_EQ(dialog->fileErrorLabel()->text(), QStringLiteral("Please select file"));
    // Still the one request from the first dialog.
    EXPECT_EQ(requestsTo(kUpdate).size(), 1u);

    // One new file is enough to pass the file check, even with every stored file removed.
    ASSERT_TRUE(pick({file(QStringLiteral("new.pdf"), "%PDF-new")}));
    press();
    ASSERT_TRUE(idle());
    sent = requestsTo(kUpdate);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(partNames(sent[1]),
              (std::vector<std::string>{"assignmentId", "subject", "topic", "description",
                                        "deletedFileIds", "files"}));
    // The ids stand in the order of removal, 7 before 3, as a JSON array in a single part.
    EXPECT_EQ(partText(sent[1], "deletedFileIds"), "[7,3]");
    EXPECT_EQ(fileNames(sent[1]), std::vector<std::string>{"new.pdf"});
    EXPECT_EQ(updated, 2);
}

// Topics are compared exactly: "Kinematics" is not the listed "KINEMATICS ", which differs in case
// and ends in a blank. The field then shows its hint and counts as not chosen.
TEST_F(AssignmentDialogs, AnEditedTopicThatNoListHoldsIsReportedAtTheTopic)
{
    Edit e;
    e.topic = QStringLiteral("Kinematics");
    openEdit(e);
    EXPECT_TRUE(dialog->topicField()->showsHint());
    press();
    settleEvents();
    EXPECT_EQ(dialog->topicField()->errorText(), QStringLiteral("Please select a topic"));
    // A refused check must leave neither the flag nor the button loading, or the user could not
    // press again.
    EXPECT_FALSE(state().isAssignmentLoading);
    EXPECT_FALSE(dialog->mainButton()->isLoading());
    EXPECT_TRUE(dialogOpen());
    EXPECT_TRUE(backend().requests().empty());

    // Choosing a listed topic mends it.
    backend().on("POST", kUpdate, CannedReply::json(Json::object(), 200));
    ASSERT_TRUE(choose(dialog->topicField(), QStringLiteral("KINEMATICS ")));
    press();
    ASSERT_TRUE(idle());
    ASSERT_EQ(requestsTo(kUpdate).size(), 1u);
    EXPECT_EQ(partText(requestsTo(kUpdate)[0], "topic"), R"({"value":"1","label":"KINEMATICS "})");
}

// One empty file among the picked ones stops the whole send, the good file included. The dialog
// stays open so that the choice can be changed.
TEST_F(AssignmentDialogs, AFileWithNothingInItIsRefusedBeforeAnythingIsSent)
{
    backend().on("POST", kCreate, CannedReply{201, "text/plain", "created", {}});
    openCreate();
    ASSERT_TRUE(choose(dialog->subjectField(), QStringLiteral("PHYSICS")));
    ASSERT_TRUE(choose(dialog->topicField(), QStringLiteral("ALTERNATING CURRENT ")));
    ASSERT_TRUE(test::click(dialog->descriptionField()->textEdit()));
    ASSERT_TRUE(test::typeText(QStringLiteral("Chapter 4")));
    // The empty second argument makes blank.pdf a file without content; q.pdf comes first to show
    // that later files are looked at too.
    ASSERT_TRUE(pick({file(QStringLiteral("q.pdf")), file(QStringLiteral("blank.pdf"), {})}));
    // Compared as a difference, so requests made before the press would not disturb the check.
    const auto before = backend().requestCount();
    press();
    ASSERT_TRUE(idle());
    settleEvents();
    // The toast names the empty file and not the first one picked.
    EXPECT_EQ(lastToast(),
              QStringLiteral("error: The file blank.pdf is empty: there is nothing in it to send"));
    EXPECT_EQ(backend().requestCount(), before) << "nothing was sent";
    EXPECT_EQ(created, 0);
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(dialog->mainButton()->isLoading());
}

// Runs six cases, once as create and once as update, so twelve sends in all. None of them counts
// as a success, and the dialog closes only where the server answered with the wrong 2xx status.
TEST_F(AssignmentDialogs, EveryOutcomeOfCreateAndUpdate)
{
    // arrange prepares the failure just before the press, closes says whether the dialog goes
    // away, and sends whether a request reaches the server.
    struct Case {
        const char* name;
        std::function<void(AssignmentDialogs&)> arrange;
        QString createToast;
        QString updateToast;
        bool closes;
        bool sends;
    };
    // Sets the same reply on both paths, so one row serves create and update. The body is captured
    // by copy because the returned function outlives this call.
    const auto answer = [](int status, Json body) {
        return [status, body](AssignmentDialogs& t) {
            t.backend().on("POST", kCreate, CannedReply::json(body, status));
            t.backend().on("POST", kUpdate, CannedReply::json(body, status));
        };
    };
    // Create wants 201 and update wants 200, so the first row swaps them and gets a warning. An
    // error status shows the body's "error" text as it stands, tags included; a body with just
    // "message" falls back to a fixed text.
    const Case cases[] = {
        {"the other 2xx",
         [](AssignmentDialogs& t) {
             t.backend().on("POST", kCreate, CannedReply::json(Json::object(), 200));
             t.backend().on("POST", kUpdate, CannedReply::json(Json::object(), 201));
         },
         QStringLiteral("warning: Failed to upload files"),
         QStringLiteral("warning: Failed to update assignment"), true, true},
        {"error status with its text", answer(422, {{"error", "Too <b>big</b>"}}),
         QStringLiteral("error: Too <b>big</b>"), QStringLiteral("error: Too <b>big</b>"), false,
         true},
        {"error status without text", answer(500, {{"message", "x"}}),
         QStringLiteral("error: An unexpected error occurred"),
         QStringLiteral("error: An unexpected error occurred"), false, true},
        {"no answer", [](AssignmentDialogs& t) { t.serverGone(); },
         QStringLiteral("error: Network error or server not reachable"),
         QStringLiteral("error: Network error or server not reachable"), false, false},
        {"a file that cannot be read",
         [](AssignmentDialogs& t) {
             // Replaces the files but not their names, so the names still read q.pdf when the open
             // dialog is checked below, while the toast speaks of gone.pdf.
             t.store->dispatch(
                 aa::UpdatePickedFiles{{{t.missingFile(QStringLiteral("gone.pdf")), "gone.pdf"}}});
         },
         QStringLiteral("error: Could not read the file gone.pdf"),
         QStringLiteral("error: Could not read the file gone.pdf"), false, false},
        {"a request that cannot be made",
         [](AssignmentDialogs& t) { t.signInWithToken(QStringLiteral("tok\r\nX-Other: 1")); },
         QStringLiteral("error: Some issue, please try again"),
         QStringLiteral("error: Some issue, please try again"), false, false},
    };
    // Settings and token are put back at the start of every turn, so what one row arranges does
    // not reach the next.
    const BuildSettings settings = BuildSettings::current();
    for (const Case& c : cases) {
        for (const bool update : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (update ? " / update" : " / create"));
            BuildSettings::setCurrent(settings);
            signInWithToken(QStringLiteral("tok-7"));
            update ? openEdit() : openCreate();
            fillCreate();
            // Must follow the opening and the filling: a row may write to the store of this
            // dialog, and fillCreate would overwrite its picked file.
            c.arrange(*this);
            const auto before = backend().requestCount();
            press();
            ASSERT_TRUE(idle());
            settleEvents();
            EXPECT_EQ(lastToast(), update ? c.updateToast : c.createToast);
            // Holds for every row, also the one that closes the dialog: a wrong 2xx status does
            // not run the callbacks.
            EXPECT_EQ(created + updated, 0);
            EXPECT_EQ(dialogOpen(), !c.closes);
            EXPECT_EQ(backend().requestCount() - before, c.sends ? 1u : 0u);
            if (dialogOpen()) {
                // Still there with its values and its button, for another try.
                EXPECT_EQ(state().description, QStringLiteral("Chapter 4"));
                EXPECT_EQ(state().pickedFilesName, QStringList{QStringLiteral("q.pdf")});
                EXPECT_FALSE(dialog->mainButton()->isLoading());
                // A failed send leaves the dialog standing, so it is taken away here; otherwise
                // the check for the bare page would fail and dialogs would pile up.
                nav()->removeRoute(route);
                settleEvents();
            }
            EXPECT_TRUE(onlyThePage());
        }
    }
}

TEST_F(AssignmentDialogs, TheReducerSetsTheFixedMessagesAndKeepsTheRest)
{
    S s;
    s.selectedTopic = QStringLiteral("X");
    s.isAssignmentLoading = true;
    // Two files share the id 3, to show that a removal takes every match and not just the first.
    s.previousFiles =
        std::vector<LiveClassRoomFile>{storedFile(3, "a"), storedFile(3, "b"), storedFile(5, "c")};
    // Applies the actions from left to right to its own copy, so s stays as it was and can be the
    // start of several runs.
    const auto reduce = [](S state, std::initializer_list<Action> actions) {
        for (const Action& a : actions)
            state = addAssignmentStateReducer(state, a);
        return state;
    };
    // The texts inside these actions are not used: even an empty one sets the fixed message, so
    // such an action cannot clear an error.
    const S errors = reduce(s, {aa::UpdateSelectedSubjectError{QStringLiteral("any")},
                                aa::UpdateSelectedTopicError{QString()},
                                aa::UpdateDescriptionError{QStringLiteral("?")}});
    EXPECT_EQ(errors.selectedSubjectError, QStringLiteral("Please select a subject"));
    EXPECT_EQ(errors.selectedTopicError, QStringLiteral("Please select a topic"));
    EXPECT_EQ(errors.descriptionError, QStringLiteral("Please enter an description"));
    EXPECT_TRUE(errors.isAssignmentLoading);
    EXPECT_EQ(errors.selectedTopic, QStringLiteral("X"));

    // Choosing a subject clears the subject's error and nothing else; the topic and its message
    // stay.
    const S chosen = reduce(errors, {aa::UpdateSelectedSubject{QStringLiteral("CHEMISTRY")}});
    EXPECT_TRUE(chosen.selectedSubjectError.isEmpty());
    EXPECT_EQ(chosen.selectedTopic, QStringLiteral("X"));
    EXPECT_EQ(chosen.selectedTopicError, QStringLiteral("Please select a topic"));

    // Two files go but the id is noted once, so the server would be asked to delete 3 a single
    // time.
    const S removed = reduce(s, {aa::RemovePreviousAssignmentFile{3}});
    ASSERT_EQ(removed.previousFiles.size(), 1u);
    EXPECT_EQ(removed.previousFiles[0].id, 5);
    EXPECT_EQ(removed.deletedFileId, std::vector<std::int64_t>{3});
    EXPECT_FALSE(removed == s) << "a new list, so that the dialog redraws its rows";
}

// Opens the confirmation for assignment 12 and counts how often its callback runs. The members are
// public for the same reason as in the fixture above: the lambdas of the table use them.
class DeleteAssignmentDialog : public test::UploadDialogs {
public:
    // The number at the end must match the id passed in open(), or the canned replies and the
    // request count would miss.
    static constexpr const char* kPath = "/assignment/delete-assignment/12";

    // The result is null when the screen holds no such dialog, so the tests assert it before use.
    DeleteAssignemnt* open()
    {
        QWidget* screen = DeleteAssignemnt::getScreen(12, [this] { ++done; });
        route = nav()->showDialog(screen);
        settleEvents();
        return screen->findChild<DeleteAssignemnt*>();
    }
    bool dialogOpen() const { return nav()->contains(route); }

    Navigator::RouteId route = 0;
    int done = 0;
};

// Unlike the assignment form, this dialog closes on failure too; the toast alone tells the user.
// Only 200 counts as done: 201 gives a warning and does not run the callback.
TEST_F(DeleteAssignmentDialog, EveryOutcomeClosesTheDialogWithItsToast)
{
    struct Case {
        const char* name;
        std::function<void(DeleteAssignmentDialog&)> arrange;
        QString toast;
        int done;
    };
    const auto answer = [](int status) {
        return [status](DeleteAssignmentDialog& t) {
            t.backend().on("DELETE", kPath, CannedReply::json({{"message", "ok"}}, status));
        };
    };
    const Case cases[] = {
        {"200", answer(200), QStringLiteral("success: Assignment Deleted Succesfully"), 1},
        {"201", answer(201), QStringLiteral("warning: Some issue, please try again"), 0},
        {"error status", answer(404), QStringLiteral("error: Some issue, please try again"), 0},
        {"no answer", [](DeleteAssignmentDialog& t) { t.serverGone(); },
         QStringLiteral("error: Some issue, please try again"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and would otherwise carry the 1 from the first row
        // into the next.
        done = 0;
        c.arrange(*this);
        DeleteAssignemnt* dialog = open();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title(), QStringLiteral("Delete Assignment"));
        EXPECT_EQ(dialog->text(),
                  QStringLiteral("Are you sure? You want to delete this assignment."));
        EXPECT_EQ(dialog->noButton()->text(), QStringLiteral("Cancel"));
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        // Once the route is gone the dialog may be deleted, so its pointer is not used after this
        // line.
        ASSERT_TRUE(waitUntil([&] { return !dialogOpen(); }));
        settleEvents();
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_EQ(done, c.done);
        EXPECT_TRUE(onlyThePage());
    }
    const auto sent = requestsTo(kPath);
    // Four rows but three requests: with the server gone, nothing arrives to be recorded.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method, "DELETE");
    EXPECT_EQ(sent[0].header("Authorization"), "Token tok-7");
}

// Both ways out are tried in turn with a new dialog each, and neither may send the deletion.
TEST_F(DeleteAssignmentDialog, CancelAndTheCloseIconCloseOnlyTheConfirmation)
{
    for (const bool viaClose : {false, true}) {
        DeleteAssignemnt* dialog = open();
        ASSERT_TRUE(dialog);
        if (viaClose)
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        else
            QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        settleEvents();
        EXPECT_TRUE(onlyThePage());
    }
    EXPECT_TRUE(backend().requests().empty());
}

} // namespace
} // namespace ulvo

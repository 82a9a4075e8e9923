/*
 * Feeds hand-built form states to a reducer and to a request builder and checks what comes back,
 * with no widget and no network. The builder returns either an upload (a path, ordered fields and
 * files) or an error, and that error is itself an action, so the helpers run it through the
 * reducer to learn which message it sets. The tests start from one complete physics class and
 * change a field or two, so that a result can be put down to that change. State is passed by value
 * throughout, and no test depends on another.
 */
#include "support/qt_printers.h"
#include "widget/popups/scheduleLiveclass/schedule_liveclass_redux.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ulvo {
namespace {

namespace sl = scheduleliveclass;
using LiveClassState = ScheduleLiveclassAppState;

// Folds the actions into the state from left to right, so a later action sees what an earlier one
// left. The state is a copy, and a caller must assign the result to keep it.
LiveClassState reduce(LiveClassState state, std::initializer_list<Action> actions)
{
    for (const Action& a : actions)
        state = scheduleLiveclassStateReducer(state, a);
    return state;
}

// A physics class with every field of the form filled in.
LiveClassState physicsClass()
{
    // The fields not set here keep their defaults: no class id, no picked or removed files, and no
    // error texts. Tests that look for one particular error rely on that.
    LiveClassState s;
    s.selectedSubject = QStringLiteral("PHYSICS");
    s.selectedClassLevel = QStringLiteral("Level_Alpha");
    s.selectedChapter = QStringLiteral("MECHANICS");
    // The trailing blank belongs to the label. Labels are matched exactly, and the same word
    // without the blank is refused as a topic further down.
    s.selectedTopic = QStringLiteral("KINEMATICS ");
    s.selectedCourseType = QStringLiteral("REGULARCLASS");
    s.selectedDate = QStringLiteral("2024-05-06");
    s.selectedStartTime = QStringLiteral("09:05");
    // The end lies before the start of 09:05, and requests are still built from this state, which
    // shows that the two times are not compared.
    s.selectedEndTime = QStringLiteral("08:00");
    s.lectureNo = QStringLiteral("5");
    s.agenda = QStringLiteral("Vectors\r\nGraphs");
    s.description = QStringLiteral("Motion in one dimension");
    return s;
}

// The field names and values of a built request, in order.
std::vector<std::pair<QString, QString>> fieldsOf(const LiveClassState& s,
                                                  LiveClassRequestKind kind)
{
    // EXPECT does not stop the test, so a state that is refused still needs a return value. It
    // gives an empty list, and later lookups then report the marker for a missing field.
    const LiveClassRequest r = buildLiveClassRequest(s, kind);
    EXPECT_FALSE(r.error.has_value());
    return r.upload ? r.upload->fields : std::vector<std::pair<QString, QString>>{};
}

QString field(const std::vector<std::pair<QString, QString>>& fields, const char* name)
{
    // Returns the first match, which is enough for the fields because a request carries each name
    // once.
    for (const auto& [k, v] : fields)
        if (k == QLatin1String(name))
            return v;
    // The marker keeps a field that was not sent apart from one sent with an empty value, as
    // classType is for a general class without a course type.
    return QStringLiteral("<absent>");
}

// The field and message of a request's error, applied to a state.
std::pair<QString, QString> errorOf(const LiveClassState& s, LiveClassRequestKind kind)
{
    // The precondition is a state that the builder refuses. The caller gets the short name of the
    // error field together with its text, or an empty pair.
    const LiveClassRequest r = buildLiveClassRequest(s, kind);
    EXPECT_TRUE(r.error.has_value());
    // The expectation above only records a failure. Without this return the code below would
    // dereference an empty optional.
    if (!r.error)
        return {};
    // Loading is switched on first, so that the later expectation proves the error action switched
    // it off and did not merely find it off.
    LiveClassState loading = s;
    loading.isClassLoading = true;
    const LiveClassState after = scheduleLiveclassStateReducer(loading, *r.error);
    EXPECT_FALSE(after.isClassLoading);
    // Pointers to members let one loop read ten different error fields. The input carries no
    // errors of its own, so the first text that is not empty is the one the action just set.
    const std::pair<const char*, QString LiveClassState::*> errors[] = {
        {"subject", &LiveClassState::selectedSubjectError},
        {"date", &LiveClassState::selectedDateError},
        {"start", &LiveClassState::selectedStartTimeError},
        {"end", &LiveClassState::selectedEndTimeError},
        {"chapter", &LiveClassState::selectedChapterError},
        {"topic", &LiveClassState::selectedTopicError},
        {"classLevel", &LiveClassState::selectedClassLevelError},
        {"courseType", &LiveClassState::selectedCourseTypeError},
        {"agenda", &LiveClassState::agendaError},
        {"description", &LiveClassState::descriptionError},
    };
    for (const auto& [name, member] : errors)
        if (!(after.*member).isEmpty())
            return {QString::fromLatin1(name), after.*member};
    return {};
}

TEST(ScheduleLiveclassReducer, AValueClearsOnlyItsOwnErrorAndAnErrorEndsLoading)
{
    // Two errors are set and one value is then sent. The agenda's error must go while the
    // description's stays, which a reducer that cleared everything at once would fail.
    LiveClassState s;
    s.isClassLoading = true;
    s = reduce(s, {sl::UpdateLiveClassAgendaError{QStringLiteral("Please enter an agenda")},
                   sl::UpdateLiveClassDescriptionError{QStringLiteral("x")}});
    EXPECT_FALSE(s.isClassLoading);
    EXPECT_EQ(s.agendaError, QStringLiteral("Please enter an agenda"));
    s = reduce(s, {sl::UpdateLiveClassAgenda{QStringLiteral("Waves")}});
    EXPECT_EQ(s.agenda, QStringLiteral("Waves"));
    EXPECT_TRUE(s.agendaError.isEmpty());
    EXPECT_EQ(s.descriptionError, QStringLiteral("x"));

    // Every value action pairs with its own error.
    struct Pair {
        // A value action and its error action, with the two members they write. The names differ
        // from the fields' names, so the pairing has to be spelled out.
        Action value;
        Action error;
        QString LiveClassState::*field;
        QString LiveClassState::*errorField;
    };
    // Nine pairs stand here. The tenth, the agenda, was checked by hand above.
    const Pair pairs[] = {
        {sl::UpdateLiveClassSelectedSubject{"v"}, sl::UpdateLiveClassSelectedSubjectError{"e"},
         &LiveClassState::selectedSubject, &LiveClassState::selectedSubjectError},
        {sl::UpdateLiveClassSelectedDate{"v"}, sl::UpdateLiveClassSelectedDateError{"e"},
         &LiveClassState::selectedDate, &LiveClassState::selectedDateError},
        {sl::UpdateLiveClassSelectedStartTime{"v"}, sl::UpdateLiveClassSelectedStartTimeError{"e"},
         &LiveClassState::selectedStartTime, &LiveClassState::selectedStartTimeError},
        {sl::UpdateLiveClassSelectedEndTime{"v"}, sl::UpdateLiveClassSelectedEndTimeError{"e"},
         &LiveClassState::selectedEndTime, &LiveClassState::selectedEndTimeError},
        {sl::UpdateLiveClassSelectedChapter{"v"}, sl::UpdateLiveClassSelectedChapterError{"e"},
         &LiveClassState::selectedChapter, &LiveClassState::selectedChapterError},
        {sl::UpdateSelectedTopic{"v"}, sl::UpdateSelectedTopicError{"e"},
         &LiveClassState::selectedTopic, &LiveClassState::selectedTopicError},
        {sl::UpdateLiveClassSelectedClassLevel{"v"},
         sl::UpdateLiveClassSelectedClassLevelError{"e"}, &LiveClassState::selectedClassLevel,
         &LiveClassState::selectedClassLevelError},
        {sl::UpdateLiveClassSelectedCourseType{"v"},
         sl::UpdateLiveClassSelectedCourseTypeError{"e"}, &LiveClassState::selectedCourseType,
         &LiveClassState::selectedCourseTypeError},
        {sl::UpdateLiveClassDescription{"v"}, sl::UpdateLiveClassDescriptionError{"e"},
         &LiveClassState::description, &LiveClassState::descriptionError},
    };
    for (const Pair& p : pairs) {
        // The error goes in first, so that the value has something to clear. Sending the value
        // alone would pass even if it left errors in place.
        LiveClassState t = reduce(LiveClassState{}, {p.error});
        EXPECT_EQ(t.*p.errorField, QStringLiteral("e"));
        t = reduce(t, {p.value});
        EXPECT_EQ(t.*p.field, QStringLiteral("v"));
        EXPECT_TRUE((t.*p.errorField).isEmpty());
    }
}

TEST(ScheduleLiveclassReducer, RemovingANameDropsEveryFileOfThatName)
{
    // The files and their names are two separate lists, set by two actions. A removal has to
    // filter both, or the names on show would no longer match the files that are sent.
    LiveClassState s =
        reduce(LiveClassState{},
               {sl::UpdateLiveClassPickedFiles{
                    {{"/t/a.pdf", "a.pdf"}, {"/t/b.pdf", "b.pdf"}, {"/u/a.pdf", "a.pdf"}}},
                sl::UpdateLiveClassPickedFilesName{{"a.pdf", "b.pdf", "a.pdf"}}});
    // The names a, b, a become b. Of the three files both a.pdf entries go, although they lie in
    // different folders, because the match is on the name and not on the path.
    s = reduce(s, {sl::RemoveLiveClassFile{QStringLiteral("a.pdf")}});
    EXPECT_EQ(s.pickedFilesName, QStringList{QStringLiteral("b.pdf")});
    // This one is an ASSERT because the next line indexes the vector.
    ASSERT_EQ(s.pickedFiles.size(), 1u);
    EXPECT_EQ(s.pickedFiles[0].path, QStringLiteral("/t/b.pdf"));
}

TEST(ScheduleLiveclassReducer, RemovingAnExistingFileKeepsItsIdInOrderOfRemoval)
{
    LiveClassRoomFile a;
    a.id = 7;
    LiveClassRoomFile b;
    b.id = 3;
    LiveClassState s;
    // Id 7 stands in the list twice. Removing it must drop both rows and yet note the id once.
    s.previousFiles = std::vector<LiveClassRoomFile>{a, b, a};
    const LiveClassState before = s;
    // The ids are removed as 3 and then 7, the reverse of how they first appear in the list. The
    // expected {3, 7} therefore shows the order of removal, not that of the list.
    s = reduce(s, {sl::RemovePreviousLiveClassFile{3}, sl::RemovePreviousLiveClassFile{7}});
    EXPECT_TRUE(s.previousFiles.empty());
    EXPECT_EQ(s.deletedFileId, (std::vector<std::int64_t>{3, 7}));
    // The copy taken before the removals still has its three rows, so reducing a state does not
    // reach into earlier copies of it.
    EXPECT_FALSE(s.previousFiles == before.previousFiles);
}

TEST(ScheduleLiveclassReducer, OtherActionsLeaveTheStateAsItIs)
{
    // A local type with the same name is still a different type. The reducer must tell actions
    // apart by type, or one form's action would change another form's state.
    struct UpdateSelectedTopic {
        QString value;
    }; // another form's action of the same name
    const LiveClassState s = physicsClass();
    EXPECT_EQ(scheduleLiveclassStateReducer(s, UpdateSelectedTopic{QStringLiteral("x")}), s);
}

TEST(ScheduleLiveclassChecks, TheTenMessagesAreExactlySo)
{
    struct Case {
        QString LiveClassState::*field;
        const char* errorField;
        const char* message;
    };
    // One row for each required field. The lecture number is not among them, and the texts are
    // compared letter for letter, grammar included.
    const Case cases[] = {
        {&LiveClassState::selectedSubject, "subject", "Please select a subject"},
        {&LiveClassState::selectedCourseType, "courseType", "Please select a classtype"},
        {&LiveClassState::selectedChapter, "chapter", "Please select a chapter"},
        {&LiveClassState::selectedTopic, "topic", "Please select a topic"},
        {&LiveClassState::selectedDate, "date", "Please select a date"},
        {&LiveClassState::selectedStartTime, "start", "Please select a start time"},
        {&LiveClassState::selectedEndTime, "end", "Please select a end time"},
        {&LiveClassState::selectedClassLevel, "classLevel", "Please select a classlevel"},
        {&LiveClassState::agenda, "agenda", "Please enter an agenda"},
        {&LiveClassState::description, "description", "Please enter an description"},
    };
    for (const Case& c : cases) {
        for (const auto kind : {LiveClassRequestKind::Create, LiveClassRequestKind::Update}) {
            LiveClassState s = physicsClass();
            // Just one field is emptied in an otherwise complete form, so the outcome does not
            // depend on the order of the checks. That order has its own test below.
            s.*c.field = QString();
            const auto [field, message] = errorOf(s, kind);
            EXPECT_EQ(field, QString::fromLatin1(c.errorField)) << c.message;
            EXPECT_EQ(message, QString::fromLatin1(c.message));
        }
    }
    // A text of blanks is not empty.
    LiveClassState blanks = physicsClass();
    blanks.agenda = QStringLiteral(" ");
    EXPECT_FALSE(buildLiveClassRequest(blanks, LiveClassRequestKind::Create).error.has_value());
}

TEST(ScheduleLiveclassChecks, CreateAndUpdateCheckInTheirOwnOrders)
{
    // With nothing but a subject set, the message that comes back is the first check after the
    // subject: the course type for a create, the class level for an update.
    LiveClassState nothing;
    nothing.selectedSubject = QStringLiteral("MATHMETICS");
    EXPECT_EQ(errorOf(nothing, LiveClassRequestKind::Create).second,
              QStringLiteral("Please select a classtype"));
    EXPECT_EQ(errorOf(nothing, LiveClassRequestKind::Update).second,
              QStringLiteral("Please select a classlevel"));

    // Create: course type, chapter and topic before the day; update: the day before them.
    LiveClassState s = physicsClass();
    s.selectedChapter.clear();
    s.selectedDate.clear();
    EXPECT_EQ(errorOf(s, LiveClassRequestKind::Create).first, QStringLiteral("chapter"));
    EXPECT_EQ(errorOf(s, LiveClassRequestKind::Update).first, QStringLiteral("date"));
    // Create: the class level after the times; update: right after the subject.
    s = physicsClass();
    s.selectedClassLevel.clear();
    s.selectedEndTime.clear();
    EXPECT_EQ(errorOf(s, LiveClassRequestKind::Create).first, QStringLiteral("end"));
    EXPECT_EQ(errorOf(s, LiveClassRequestKind::Update).first, QStringLiteral("classLevel"));
}

TEST(ScheduleLiveclassChecks, GeneralSkipsCourseTypeChapterAndTopic)
{
    LiveClassState s = physicsClass();
    // For this subject the three physics choices may stay empty. The subject and the class level
    // are still filled in here.
    s.selectedSubject = QStringLiteral("GENERAL");
    s.selectedClassLevel = QStringLiteral("PTM_Discussion");
    s.selectedCourseType.clear();
    s.selectedChapter.clear();
    s.selectedTopic.clear();
    for (const auto kind : {LiveClassRequestKind::Create, LiveClassRequestKind::Update}) {
        const auto fields = fieldsOf(s, kind);
        // The field is present and empty. Had it been left out, the lookup would have returned the
        // absent marker and this would fail.
        EXPECT_EQ(field(fields, "classType"), QString());
        EXPECT_EQ(field(fields, "chapter"), QStringLiteral(R"({"value":"","label":""})"));
        EXPECT_EQ(field(fields, "topic"), QStringLiteral(R"({"value":"","label":""})"));
        EXPECT_EQ(field(fields, "subject"), QStringLiteral(R"({"value":"4","label":"GENERAL"})"));
    }
    // Chosen under "PHYSICS" before the switch: still sent, with their ids.
    LiveClassState switched = physicsClass();
    switched.selectedSubject = QStringLiteral("GENERAL");
    const auto fields = fieldsOf(switched, LiveClassRequestKind::Create);
    EXPECT_EQ(field(fields, "chapter"), QStringLiteral(R"({"value":"2","label":"MECHANICS"})"));
    EXPECT_EQ(field(fields, "classType"), QStringLiteral("REGULARCLASS"));
}

TEST(ScheduleLiveclassRequest, CreateSendsThirteenFieldsInOrderThenTheFiles)
{
    LiveClassState s = physicsClass();
    s.isStudentMuted = true; // a create never mutes
    s.deletedFileId = {3};   // nor deletes
    s.pickedFiles = {{"/t/a.pdf", "a.pdf"}};
    const LiveClassRequest r = buildLiveClassRequest(s, LiveClassRequestKind::Create);
    ASSERT_TRUE(r.upload);
    EXPECT_EQ(r.upload->path, QStringLiteral("/schedule-live-class/create"));
    // The comparison covers order, count and text together. Topic, chapter and subject go as JSON
    // objects of value and label, the rest as plain text, and the line break in the agenda stays
    // CR LF.
    const std::vector<std::pair<QString, QString>> expected{
        {"classType", "REGULARCLASS"},
        {"topic", R"({"value":"1","label":"KINEMATICS "})"},
        {"chapter", R"({"value":"2","label":"MECHANICS"})"},
        {"subject", R"({"value":"1","label":"PHYSICS"})"},
        {"classLevel", "Level_Alpha"},
        {"scheduledDate", "2024-05-06"},
        {"scheduledStartTime", "09:05"},
        {"scheduledEndTime", "08:00"},
        {"agenda", "Vectors\r\nGraphs"},
        {"lectureNo", "5"},
        {"description", "Motion in one dimension"},
        {"muteAllStudents", "false"},
        {"blockStudentsCamera", "false"},
    };
    EXPECT_EQ(r.upload->fields, expected);
    EXPECT_EQ(r.upload->files, s.pickedFiles);
}

TEST(ScheduleLiveclassRequest, UpdateLeadsWithTheClassIdAndSendsRemovalsOnlyWhenThereAreSome)
{
    LiveClassState s = physicsClass();
    s.classroomId = 812;
    s.isStudentMuted = true;
    auto fields = fieldsOf(s, LiveClassRequestKind::Update);
    // The class id comes before the thirteen fields of a create, which makes fourteen. It also
    // moves muteAllStudents from index 11 to index 12.
    ASSERT_EQ(fields.size(), 14u);
    EXPECT_EQ(fields.front(), std::make_pair(QStringLiteral("classId"), QStringLiteral("812")));
    EXPECT_EQ(fields[12],
              std::make_pair(QStringLiteral("muteAllStudents"), QStringLiteral("true")));
    EXPECT_EQ(fields.back().first, QStringLiteral("blockStudentsCamera"));
    EXPECT_EQ(field(fields, "deletedFileIds"), QStringLiteral("<absent>"));

    s.isStudentMuted = false;
    // A removal adds one last field, the ids as a JSON array in the order held: {3, 7} becomes
    // [3,7], and the count rises to fifteen.
    s.deletedFileId = {3, 7};
    fields = fieldsOf(s, LiveClassRequestKind::Update);
    ASSERT_EQ(fields.size(), 15u);
    EXPECT_EQ(field(fields, "muteAllStudents"), QStringLiteral("false"));
    EXPECT_EQ(fields.back(),
              std::make_pair(QStringLiteral("deletedFileIds"), QStringLiteral("[3,7]")));
    EXPECT_EQ(buildLiveClassRequest(s, LiveClassRequestKind::Update).upload->path,
              QStringLiteral("/schedule-live-class/update-schedule-data"));
}

TEST(ScheduleLiveclassRequest, LabelsTheListsDoNotHold)
{
    // A topic of a loaded chapter that the fixed list lacks carries its row's value.
    LiveClassState s = physicsClass();
    s.selectedTopic = QStringLiteral("Projectiles");
    // The row's first member is the value that is sent and the second is the label that is
    // matched, so "Projectiles" goes out with 90.
    s.allTopics = std::vector<ChapterTopicModel>{{"90", "Projectiles"}};
    EXPECT_EQ(field(fieldsOf(s, LiveClassRequestKind::Create), "topic"),
              QStringLiteral(R"({"value":"90","label":"Projectiles"})"));
    // The fixed list wins over a loaded row of the same label.
    s.selectedTopic = QStringLiteral("KINEMATICS ");
    // Both sources know this label, with the values 1 and 90. The request must carry 1.
    s.allTopics = std::vector<ChapterTopicModel>{{"90", "KINEMATICS "}};
    EXPECT_EQ(field(fieldsOf(s, LiveClassRequestKind::Create), "topic"),
              QStringLiteral(R"({"value":"1","label":"KINEMATICS "})"));

    // Any other stops at its field.
    struct Case {
        QString LiveClassState::*field;
        const char* value;
        const char* errorField;
    };
    // Near misses of known labels: another spelling, another case, and a missing trailing blank.
    // None is corrected, and each stops the request at its own field.
    const Case cases[] = {
        {&LiveClassState::selectedSubject, "MATHEMATICS", "subject"},
        {&LiveClassState::selectedChapter, "Mechanics", "chapter"},
        {&LiveClassState::selectedTopic, "KINEMATICS", "topic"},
    };
    for (const Case& c : cases) {
        LiveClassState t = physicsClass();
        t.*c.field = QString::fromLatin1(c.value);
        EXPECT_EQ(errorOf(t, LiveClassRequestKind::Update).first, QString::fromLatin1(c.errorField))
            << c.value;
    }
    // Under "GENERAL" a hidden label the lists lack goes with an empty value, as held.
    LiveClassState general = physicsClass();
    general.selectedSubject = QStringLiteral("GENERAL");
    general.selectedChapter = QStringLiteral("Old chapter");
    EXPECT_EQ(field(fieldsOf(general, LiveClassRequestKind::Update), "chapter"),
              QStringLiteral(R"({"value":"","label":"Old chapter"})"));
}

TEST(ScheduleLiveclassLectureNumber, AsksOnlyWithASubjectAndItsLevel)
{
    struct Case {
        const char* subject;
        const char* level;
        const char* courseType;
        bool asks;
    };
    // A question needs a subject, a level and a course type, and "GENERAL" is excused from the
    // course type. The rows drop one of these at a time, so each condition is seen to matter.
    const Case cases[] = {
        {"", "Level_Alpha", "REGULARCLASS", false},
        {"GENERAL", "", "", false},
        {"GENERAL", "PTM_Discussion", "", true},
        {"PHYSICS", "Level_Alpha", "", false},
        {"PHYSICS", "", "REGULARCLASS", false},
        {"PHYSICS", "Level_Alpha", "CRASHCOURSE", true},
        {"CHEMISTRY", "Level_Beta", "CRASHCOURSE", true},
    };
    for (const Case& c : cases) {
        LiveClassState s;
        s.selectedSubject = QString::fromLatin1(c.subject);
        s.selectedClassLevel = QString::fromLatin1(c.level);
        s.selectedCourseType = QString::fromLatin1(c.courseType);
        EXPECT_EQ(canAskLectureNumber(s), c.asks) << c.subject << "/" << c.level;
    }
}

} // namespace
} // namespace ulvo

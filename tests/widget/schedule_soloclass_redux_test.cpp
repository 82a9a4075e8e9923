/*
 * Checks the form's reducer and its request builder as plain functions, with no window, network or
 * event loop. The reducer tests run a list of actions over a starting state through one small
 * helper and look at the state that comes out. The request test builds a request straight from a
 * state; where the request carries an error, that error is itself an action, and the test feeds it
 * back through the reducer to learn which field it lands on and with what text.
 */
#include "pages/teacher/soloclasses/scheduleSoloclass/schedule_soloclass_redux.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace ulvo {
namespace {

namespace ss = schedulesoloclass;
using SoloClassState = ScheduleSoloclassAppState;

// The state comes in by value, so the caller's copy stays as it was and can be compared with the
// result. Actions apply from left to right, and an empty list gives the state back unchanged.
SoloClassState reduceSolo(SoloClassState state, std::initializer_list<Action> actions)
{
    for (const Action& a : actions)
        state = scheduleSoloclassStateReducer(state, a);
    return state;
}

TEST(ScheduleSoloclassReducer, AValueClearsItsOwnErrorAndAnErrorEndsLoading)
{
    // Pointers to members let one loop check four fields, with the value action and the error
    // action of a field side by side.
    struct Pair {
        Action value;
        Action error;
        QString SoloClassState::*field;
        QString SoloClassState::*errorField;
    };
    const Pair pairs[] = {
        {ss::UpdateSoloClassSelectedSubject{"v"}, ss::UpdateSoloClassSelectedSubjectError{"e"},
         &SoloClassState::selectedSubject, &SoloClassState::selectedSubjectError},
        {ss::UpdateSelectedTopic{"v"}, ss::UpdateSelectedTopicError{"e"},
         &SoloClassState::selectedTopic, &SoloClassState::selectedTopicError},
        {ss::UpdateSoloClassAgenda{"v"}, ss::UpdateSoloClassAgendaError{"e"},
         &SoloClassState::agenda, &SoloClassState::agendaError},
        {ss::UpdateSoloClassDescription{"v"}, ss::UpdateSoloClassDescriptionError{"e"},
         &SoloClassState::description, &SoloClassState::descriptionError},
    };
    for (const Pair& p : pairs) {
        SoloClassState loading;
        // Set by hand before the error is reduced, so that finding it false afterwards proves the
        // error ended the loading.
        loading.isClassLoading = true;
        const SoloClassState failed = reduceSolo(loading, {p.error});
        EXPECT_EQ(failed.*(p.errorField), QStringLiteral("e"));
        EXPECT_FALSE(failed.isClassLoading);
        const SoloClassState fixed = reduceSolo(failed, {p.value});
        EXPECT_EQ(fixed.*(p.field), QStringLiteral("v"));
        EXPECT_TRUE((fixed.*(p.errorField)).isEmpty());
    }

    // A subject leaves the topic, the topics and the number as they were.
    SoloClassState s;
    s.selectedTopic = QStringLiteral("FRICTION ");
    s.lectureNo = QStringLiteral("9");
    s.allTopics = std::vector<ChapterTopicModel>{{"2", "FRICTION "}};
    const SoloClassState after =
        reduceSolo(s, {ss::UpdateSoloClassSelectedSubject{QStringLiteral("CHEMISTRY")}});
    EXPECT_EQ(after.selectedTopic, s.selectedTopic);
    EXPECT_EQ(after.lectureNo, s.lectureNo);
    EXPECT_TRUE(after.allTopics == s.allTopics);

    // Anything else: the very same state.
    EXPECT_EQ(scheduleSoloclassStateReducer(s, Action(42)), s);
}

TEST(ScheduleSoloclassReducer, RemovalsTakeEveryFileOfThatNameOrId)
{
    LiveClassRoomFile a;
    a.id = 3;
    LiveClassRoomFile b;
    b.id = 7;
    SoloClassState s;
    s.previousFiles = std::vector<LiveClassRoomFile>{a, b, a};
    s.pickedFiles = {{"/x/b.pdf", "b.pdf"}, {"/y/c.pdf", "c.pdf"}, {"/z/b.pdf", "b.pdf"}};
    s.pickedFilesName = {QStringLiteral("b.pdf"), QStringLiteral("c.pdf"), QStringLiteral("b.pdf")};
    // The file name and the id 3 both match two entries, and both of these go. Id 3 is still
    // recorded once in deletedFileId, and id 9, which matches nothing, is recorded too: the list
    // holds the ids asked for, not the entries found.
    s = reduceSolo(s, {ss::RemoveSoloClassFile{QStringLiteral("b.pdf")},
                       ss::RemovePreviousSoloClassFile{3}, ss::RemovePreviousSoloClassFile{9}});
    EXPECT_EQ(s.pickedFilesName, QStringList{QStringLiteral("c.pdf")});
    ASSERT_EQ(s.pickedFiles.size(), 1u);
    EXPECT_EQ(s.pickedFiles[0].path, QStringLiteral("/y/c.pdf"));
    ASSERT_EQ(s.previousFiles.size(), 1u);
    EXPECT_EQ(s.previousFiles[0].id, 7);
    EXPECT_EQ(s.deletedFileId, (std::vector<std::int64_t>{3, 9}));
}

TEST(ScheduleSoloclassRequest, ALabelThatNoListHoldsStopsAtItsField)
{
    SoloClassState s;
    s.selectedSubject = QStringLiteral("PHYSICS");
    s.selectedTopic = QStringLiteral("KINEMATICS"); // without the list's closing blank
    s.agenda = QStringLiteral(" ");
    s.description = QStringLiteral("d");
    // The subject is known, so the builder gets as far as the topic and stops there. A request
    // holds an error or an upload, and here the upload stays empty.
    SoloClassRequest r = buildSoloClassRequest(s);
    ASSERT_TRUE(r.error);
    EXPECT_FALSE(r.upload);
    EXPECT_EQ(reduceSolo(s, {*r.error}).selectedTopicError,
              QStringLiteral("Please select a topic"));

    s.selectedTopic = QStringLiteral("KINEMATICS ");
    s.selectedSubject = QStringLiteral("BIOLOGY");
    r = buildSoloClassRequest(s);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(reduceSolo(s, {*r.error}).selectedSubjectError,
              QStringLiteral("Please select a subject"));

    // With both labels known the upload is built, although the agenda is a single blank. The
    // subject travels as its id, "3" for CHEMISTRY, in the third field.
    s.selectedSubject = QStringLiteral("CHEMISTRY");
    r = buildSoloClassRequest(s);
    ASSERT_TRUE(r.upload);
    EXPECT_EQ(r.upload->path, QStringLiteral("/solo-lecture/create-room"));
    EXPECT_EQ(r.upload->fields[2],
              std::make_pair(QStringLiteral("subjectId"), QStringLiteral("3")));
}

} // namespace
} // namespace ulvo

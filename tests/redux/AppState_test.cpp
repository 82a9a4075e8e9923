/*
 * Checks the application's root state: its starting values, how actions reach the slices, and what
 * the reset actions leave in place. Apart from the first test, each one makes its own store,
 * dispatches actions and reads the state back, so no state passes between tests. Actions are told
 * apart by their C++ type, not by their name. Several slices hold shared records, and there
 * equality asks whether it is the same record, not whether the contents match. Tests that compare
 * before and after therefore keep a copy from before the dispatch.
 */
#include "redux/AppState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// A form of another area with an action of the same name as the live-class upload's.
namespace teacherupload {
// Has the same name and payload type as the upload action, so only its namespace, and with it its
// type, sets it apart.
struct UpdateLiveClassPickedFiles {
    std::vector<PlatformFile> value;
};
} // namespace teacherupload

// An action that no reducer is expected to act on.
struct Unhandled {};

// Builds a new list on each call. Comparing a slice's files with a second call therefore works
// only because picked files compare by value, not by identity.
std::vector<PlatformFile> twoFiles()
{
    return {{QStringLiteral("/tmp/a.pdf"), QStringLiteral("a.pdf")},
            {QStringLiteral("/tmp/b.pdf"), QStringLiteral("b.pdf")}};
}

// The records are dereferenced without a null check, because a fresh state must already hold empty
// records in place of null pointers.
TEST(AppState, StartsEmptyButForHomeAndNotStarted)
{
    const AppState s;
    EXPECT_EQ(s.navbarAppState.selectedButton, QStringLiteral("Home"));
    EXPECT_EQ(s.tpStreamAppState.streamStatusChangeTo, QStringLiteral("Not Started"));
    EXPECT_TRUE(s.userDataAppState.userData->id.isEmpty());
    EXPECT_TRUE(s.loginState.emailId.isEmpty());
    EXPECT_FALSE(s.loginState.isLoading);
    EXPECT_TRUE(s.upcomingWidgetAppState.weeklyData->ongoing.empty());
    EXPECT_TRUE(s.uploadLiveclassFileAppState.pickedFiles.empty());
    EXPECT_FALSE(s.uploadLiveclassFileAppState.isPopupOpen);
    EXPECT_TRUE(s.previewDataAppState.previewDataFiles.empty());
    EXPECT_TRUE(s.recordingPlayerAppState.accestId.isEmpty());
    EXPECT_TRUE(s.recordingPlayerAppState.videoResponse->playbackUrl.isEmpty());
    EXPECT_EQ(s.pollTimerAppState.timer, 0);
    EXPECT_TRUE(s.examPortalAppState.token.isEmpty());
    EXPECT_EQ(s.soloClassDetailDataAppState.soloData->soloClassroomDetails.id, 0);
    EXPECT_EQ(s.navbarAppState.toString(), QStringLiteral("NavbarAppState(selectedButton: Home)"));
}

// A dispatch must emit the change signal once even if no slice changed, while the new root still
// compares equal to the old one.
TEST(AppState, UnhandledActionGivesNewRootWithTheSameSlicesAndNotifies)
{
    auto store = createAppStore();
    // A copy, not a reference, since the store's own state is replaced by the dispatch that
    // follows.
    const AppState before = store->state();
    QSignalSpy spy(store.get(), &StoreBase::changed);
    store->dispatch(Unhandled{});
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(store->state(), before);
}

// Dispatches look-alike actions and checks that only the slice whose own type was sent moves.
TEST(AppState, SameNamedActionOfAnotherModuleLeavesRootAlone)
{
    auto store = createAppStore();
    const AppState before = store->state();
    store->dispatch(teacherupload::UpdateLiveClassPickedFiles{twoFiles()});
    EXPECT_EQ(store->state(), before);

    // Two actions named UpdateAccestId: each changes only its own slice.
    store->dispatch(recordingplayer::UpdateAccestId{QStringLiteral("rec-1")});
    EXPECT_EQ(store->state().recordingPlayerAppState.accestId, QStringLiteral("rec-1"));
    EXPECT_TRUE(store->state().tpStreamAppState.accestId.isEmpty());
    store->dispatch(tpstream::UpdateAccestId{QStringLiteral("live-1")});
    // After both dispatches each slice holds its own id: "live-1" for the stream and "rec-1" for
    // the recording player.
    EXPECT_EQ(store->state().tpStreamAppState.accestId, QStringLiteral("live-1"));
    EXPECT_EQ(store->state().recordingPlayerAppState.accestId, QStringLiteral("rec-1"));
}

// The name is set first, then the files, then the name again, so each field is shown to survive an
// update of the other.
TEST(AppState, PickedFilesAndTheirNameKeepEachOther)
{
    auto store = createAppStore();
    store->dispatch(liveclassupload::UpdateLiveClassPickedFilesName{QStringLiteral("a.pdf")});
    store->dispatch(liveclassupload::UpdateLiveClassPickedFiles{twoFiles()});
    // This is a copy, so it does not follow later dispatches and has to be read again after the
    // next one.
    auto s = store->state().uploadLiveclassFileAppState;
    EXPECT_EQ(s.pickedFilesName, QStringLiteral("a.pdf"));
    EXPECT_EQ(s.pickedFiles, twoFiles());
    store->dispatch(liveclassupload::UpdateLiveClassPickedFilesName{QStringLiteral("b.pdf")});
    s = store->state().uploadLiveclassFileAppState;
    EXPECT_EQ(s.pickedFilesName, QStringLiteral("b.pdf"));
    EXPECT_EQ(s.pickedFiles, twoFiles());
    EXPECT_FALSE(s.isPopupOpen);
    // The text form lists files by name, so the /tmp paths do not appear in it.
    EXPECT_EQ(s.toString(), QStringLiteral("UploadLiveclassFileAppState(pickedFilesName: b.pdf, "
                                           "pickedFiles: [a.pdf, b.pdf], isPopupOpen: false)"));
}

// The three lists get different sizes, 2, 1 and 3, so that a mix-up between them would show. The
// slice's own lists of the same names are separate fields and must stay empty.
TEST(AppState, WeeklyDataCarriesTheClassesAndThePlainListsStayEmpty)
{
    auto store = createAppStore();
    UpcomingLectureCardModel weekly;
    weekly.ongoing.resize(2);
    weekly.today.resize(1);
    weekly.completed.resize(3);
    store->dispatch(upcoming::UpdateWeeklyData{weekly});
    const auto& s = store->state().upcomingWidgetAppState;
    EXPECT_EQ(s.weeklyData->ongoing.size(), 2u);
    EXPECT_EQ(s.weeklyData->today.size(), 1u);
    EXPECT_EQ(s.weeklyData->completed.size(), 3u);
    EXPECT_TRUE(s.ongoing.empty() && s.today.empty() && s.week.empty() && s.completed.empty());
}

// Goes through several slices in one store, setting fields one after another and checking that the
// earlier ones are still there.
TEST(AppState, EachSliceReducerSetsOneFieldAndKeepsTheOthers)
{
    auto store = createAppStore();
    store->dispatch(polltimer::UpdateTimer{7});
    // The flag is set between two timer updates, so the second update has to carry it along: 7,
    // then true, then 6 must end as {6, true}.
    store->dispatch(polltimer::UpdateIsTimerIntialised{true});
    store->dispatch(polltimer::UpdateTimer{6});
    EXPECT_EQ(store->state().pollTimerAppState, (PollTimerAppState{6, true}));

    store->dispatch(examportal::UpdateToken{QStringLiteral("t")});
    store->dispatch(examportal::UpdateName{QStringLiteral("Asha")});
    store->dispatch(examportal::UpdateContact{QStringLiteral("98")});
    EXPECT_EQ(
        store->state().examPortalAppState,
        (ExamPortalAppState{QStringLiteral("t"), QStringLiteral("Asha"), QStringLiteral("98")}));

    store->dispatch(login::UpdateEmailId{QStringLiteral("a@b.c")});
    store->dispatch(login::UpdatePassword{QStringLiteral("secret")});
    store->dispatch(login::UpdateIsLoading{true});
    const auto& l = store->state().loginState;
    EXPECT_EQ(l.emailId, QStringLiteral("a@b.c"));
    EXPECT_EQ(l.password, QStringLiteral("secret"));
    EXPECT_TRUE(l.isLoading);
    // The text form may end up in output, so the password must not appear in it.
    EXPECT_FALSE(l.toString().contains(QStringLiteral("secret")));

    LiveClassRoomFile file;
    // The outer braces make the action and the inner ones its list, here with one file.
    store->dispatch(previewdata::UpdatePreviewDataFiles{{file}});
    LecturesDetailResponseModelData record;
    store->dispatch(previewdata::UpdatePreviewData{record});
    EXPECT_EQ(store->state().previewDataAppState.previewDataFiles.size(), 1u);
    // Taken by value, so it still refers to the old record after the slice has moved on to
    // another.
    const auto held = store->state().previewDataAppState.previewData;
    store->dispatch(previewdata::UpdatePreviewDataFiles{{}});
    EXPECT_EQ(store->state().previewDataAppState.previewData, held); // kept, same record
    store->dispatch(previewdata::UpdatePreviewData{record});
    // The same variable was dispatched twice with unchanged contents, yet each dispatch must make
    // its own record.
    EXPECT_NE(store->state().previewDataAppState.previewData, held); // a new record counts

    store->dispatch(tpstream::UpdateStreamStatusChangeTo{QStringLiteral("Live")});
    EXPECT_EQ(store->state().tpStreamAppState.streamStatusChangeTo, QStringLiteral("Live"));
}

// Shows both sides of sharing: copying the state copies no records or lists, and dispatching equal
// contents still counts as a change because the record is new.
TEST(AppState, CopiesShareTheRecordsAndListsAndAFreshRecordStillCountsAsAChange)
{
    auto store = createAppStore();
    UpcomingLectureCardModel week;
    week.today.resize(3);
    store->dispatch(upcoming::UpdateWeeklyData{week});
    store->dispatch(
        previewdata::UpdatePreviewDataFiles{{LiveClassRoomFile{}, LiveClassRoomFile{}}});
    store->dispatch(chat::UpdateChatMessages{{ownChatMessage(QStringLiteral("hi"))}});

    // A copy of the state, and the state after an action of another slice, hold the same
    // records and lists, not copies of them.
    const AppState copy = store->state();
    store->dispatch(polltimer::UpdateTimer{3});
    for (const AppState* s : {&copy, &store->state()}) {
        // Addresses are compared, not contents, so a deep copy with equal values would fail here.
        EXPECT_EQ(&*s->upcomingWidgetAppState.weeklyData, &*copy.upcomingWidgetAppState.weeklyData);
        EXPECT_EQ(s->previewDataAppState.previewDataFiles.data(),
                  copy.previewDataAppState.previewDataFiles.data());
        EXPECT_EQ(s->chatWidgetAppState.chatMessages.data(),
                  copy.chatWidgetAppState.chatMessages.data());
    }
    // Only the timer was changed since the copy was taken, so these slices still share their
    // records and compare equal.
    EXPECT_EQ(copy.upcomingWidgetAppState, store->state().upcomingWidgetAppState);
    EXPECT_EQ(copy.previewDataAppState, store->state().previewDataAppState);

    // The same values dispatched again are new records: each counts as a change.
    store->dispatch(upcoming::UpdateWeeklyData{week});
    store->dispatch(
        previewdata::UpdatePreviewDataFiles{{LiveClassRoomFile{}, LiveClassRoomFile{}}});
    EXPECT_NE(store->state().upcomingWidgetAppState, copy.upcomingWidgetAppState);
    EXPECT_NE(store->state().previewDataAppState, copy.previewDataAppState);
    EXPECT_EQ(store->state().upcomingWidgetAppState.weeklyData->today.size(), 3u);
    // A message list holding the same messages is the same list.
    store->dispatch(chat::UpdateChatMessages{copy.chatWidgetAppState.chatMessages.items()});
    // The list sent back holds the same shared message objects, so it compares equal even though
    // it was dispatched anew. The weekly data and preview files above behave differently.
    EXPECT_EQ(store->state().chatWidgetAppState, copy.chatWidgetAppState);
}

// Fills the recording and solo slices, runs both resets, and checks which fields are emptied and
// which are kept.
TEST(AppState, ResetsKeepWhatTheyMustKeep)
{
    auto store = createAppStore();
    store->dispatch(recordingplayer::UpdateIsDeleted{true});
    store->dispatch(recordingplayer::UpdateAccestId{QStringLiteral("a")});
    VideoResponseModel video;
    video.playbackUrl = QStringLiteral("https://video.example/p");
    store->dispatch(recordingplayer::UpdateVideosResponse{video});
    SoloClassDetail solo;
    store->dispatch(soloclass::UpdateSoloClassDetailData{solo});
    store->dispatch(soloclass::UpdateSoloAccestId{QStringLiteral("s")});
    store->dispatch(soloclass::UpdateSoloVideoResponse{video});

    // Held from before the resets, so that the check below can tell whether the class details were
    // replaced.
    const auto soloBefore = store->state().soloClassDetailDataAppState.soloData;
    store->dispatch(setRecordingTpStreamInitialData());
    store->dispatch(setSoloTpStreamInitialData());

    const auto& r = store->state().recordingPlayerAppState;
    // The deleted flag was set to true above, and the reset must not put it back to false.
    EXPECT_TRUE(r.isDeleted);
    EXPECT_TRUE(r.accestId.isEmpty());
    // The response is dereferenced after the reset, which must therefore leave an empty record and
    // not a null pointer.
    EXPECT_TRUE(r.videoResponse->playbackUrl.isEmpty());
    const auto& s = store->state().soloClassDetailDataAppState;
    EXPECT_EQ(s.soloData, soloBefore);
    EXPECT_TRUE(s.accestId.isEmpty());
    EXPECT_TRUE(s.videoResponse->playbackUrl.isEmpty());
}

// A reset to a value that is already in place must still notify listeners, even though the
// selection does not change.
TEST(AppState, DefaultNavbarButtonWhileHomeStillNotifies)
{
    auto store = createAppStore();
    store->dispatch(navbar::UpdateSelectedButton{QStringLiteral("Calendar")});
    store->dispatch(setNavbardefaultbutton());
    EXPECT_EQ(store->state().navbarAppState.selectedButton, QStringLiteral("Home"));
    // The spy is attached after the move from Calendar to Home, so its count of 1 belongs to the
    // second reset alone.
    QSignalSpy spy(store.get(), &StoreBase::changed);
    store->dispatch(setNavbardefaultbutton());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(store->state().navbarAppState.selectedButton, QStringLiteral("Home"));
}

} // namespace
} // namespace ulvo

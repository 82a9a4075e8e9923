/*
 * Exercises the wide and narrow panels that list live classes in four categories, from the
 * backend's answer through the app's store to the cards, and from a click on a card to the page or
 * form it opens. A fixture puts a fake backend and in-memory services beneath a real application
 * window; a test signs a user in, prepares or holds the answer to the list request, then opens a
 * panel and reads its widgets. Held answers let a test choose the order in which loads finish,
 * which is how failures, outdated answers and closed panels are covered. Since replies arrive
 * asynchronously, tests wait for a visible result, a request count or a console message before
 * they check anything.
 */
#include "app/main_scaffold.h"
#include "data/hardcoded/topic_list.h"
#include "navigation/page_moves.h"
#include "pages/common/livestream/live_class_preview_screen.h"
#include "pages/common/recordingplayer/liveclasses/recording_player_desktop_screen.h"
#include "pages/common/upcomingclasses/content_with_upcoming_panel.h"
#include "pages/common/upcomingclasses/ui/upcoming_class_thunks.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/common/upcomingsession/upcoming_session.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/qt_printers.h"
#include "support/socket_peer.h"
#include "support/user_actions.h"
#include "support/window_fixture.h"
#include "widget/button/join_class_btn.h"
#include "widget/button/progress_button.h"
#include "widget/card/list_state_view.h"
#include "widget/card/ulvo_upcoming_class_card.h"
#include "widget/card/ulvo_upcoming_class_mobilecard.h"
#include "widget/filebox/file_box_component.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/popups/scheduleLiveclass/schedule_liveclass.h"
#include "widget/popups/scheduleLiveclass/schedule_liveclass_redux.h"
#include "widget/schedule_form_widths.h"
#include "widget/style/circular_progress.h"
#include "widget/style/elided_label.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using test::CannedReply;
using Json = nlohmann::ordered_json;

// Used both to register replies and to count loads, so the two cannot drift apart.
const std::string kGetAll = "/schedule-live-class/get-all";
// In the order of categoryLists(): index 0 is "Ongoing" and index 3 "Completed". Tests pick a list
// by that index, so a new order here means new indexes throughout.
const QStringList kKeys{"Ongoing", "Today", "Week", "Completed"};

// A live-class record as the backend lists it.
Json upcomingLecture(int id, const char* topic, const char* status = "SCHEDULED")
{
    // The defaults are chosen to be recognisable after formatting: the date shows on a card as
    // 05/01/2025 and the times as 09:30 AM - 02:15 PM. Tests overwrite single fields of the
    // returned object, so a changed default also changes what those tests expect.
    return {{"id", id},
            {"roomId", "room-" + std::to_string(id)},
            {"scheduledDate", "2025-01-05"},
            {"scheduledStartTime", "09:30:00"},
            {"scheduledEndTime", "14:15:00"},
            {"mentorName", "Asha Rao"},
            {"muteAllStudents", false},
            {"subjectName", "PHYSICS"},
            {"classStatus", status},
            {"classType", "Regular"},
            {"classLevel", "Level_Alpha"},
            {"LiveClassRoomFiles", Json::array()},
            {"LiveClassRoomDetail",
             {{"chapterName", "Motion"},
              {"topicName", topic},
              {"agenda", "a\r\nb"},
              {"description", "About it"},
              {"lectureNo", 4}}}};
}

// Builds the complete answer, with all four categories present under "data". A category without
// classes is passed as an empty array and not left out, because an answer that lacks a category is
// refused as a whole.
CannedReply lists(Json ongoing, Json today, Json week, Json completed)
{
    return CannedReply::json({{"data",
                               {{"Ongoing", std::move(ongoing)},
                                {"Today", std::move(today)},
                                {"Week", std::move(week)},
                                {"Completed", std::move(completed)}}}});
}

// One class in each category, titled after it.
CannedReply onePerCategory(const char* status = "SCHEDULED")
{
    // Ids run from 1 to 4 in category order. The topics start in lower case while the cards raise
    // the first letter, so "today one" is expected as "Today one".
    return lists(Json::array({upcomingLecture(1, "ongoing one", status)}),
                 Json::array({upcomingLecture(2, "today one", status)}),
                 Json::array({upcomingLecture(3, "week one", status)}),
                 Json::array({upcomingLecture(4, "completed one", status)}));
}

// Reads the labels, not the records, so the strings come back as the card formats them and in the
// order the cards stand in the list.
QStringList titles(const ScheduleClassList* list)
{
    QStringList out;
    for (auto* card : list->cards())
        out << card->titleLabel()->text();
    return out;
}

// The heading is not a child of the list but sits under the same parent, hence the step up before
// the search. Each list needs its own parent with a heading in it; with a shared parent the search
// would return the same heading for every list.
QStringList headings(const UpcomingPanel* panel)
{
    QStringList out;
    for (auto* list : panel->categoryLists())
        out << list->parentWidget()->findChild<ULVOHeading*>()->title();
    return out;
}

// Names which panel class is opened, not a window width: most tests show both forms in the same
// window of width 1000.
enum class Form { Wide, Narrow };

// Holds what every test needs: replaced services, a backend to program, a window with a fresh
// store and a record of console output. The helpers are meant to be called in the order signIn,
// backend replies, openPanel, then a wait.
class UpcomingPanels : public ::testing::Test {
protected:
    // The lists' load state lasts for the run, as the root store does, but each test's window
    // brings a store of its own: what an earlier test left loaded is not this store's answer.
    UpcomingPanels() { upcomingLoads().next(); }

    // The user type decides which buttons the cards get: the tests use 0 for a student and 1 for a
    // teacher. The token ends up in the request header as "Token tok-9", so signing in has to come
    // before a panel is opened and sends its first request.
    void signIn(int userType)
    {
        LoginResponseModelResult user;
        user.id = QStringLiteral("9");
        user.token = QStringLiteral("tok-9");
        user.user_type = userType;
        w.store->dispatch(userdata::UpdateUserData{user});
    }

    // Pushes a page above the current one and lets it show.
    template <typename T> T* open(T* page)
    {
        // With no transition to run, handling the pending events is enough for the page to be laid
        // out and shown. The navigator takes the page over, and popping it later deletes it, so a
        // test must not keep using the returned pointer after the pop.
        pushWithoutAnimation(w.navigator()->topContent(), page);
        test::settleEvents();
        return page;
    }

    // Returns the common base class, so one test body can run against both forms.
    UpcomingPanel* openPanel(Form form)
    {
        if (form == Form::Wide)
            return open(new UpcomingClassesScreen);
        return open(new UpcomingSession);
    }

    // Pages opened from a card are wrapped in a MainScaffold, so the page itself has to be taken
    // out of the frame. Gives null when the top route holds something else, such as a panel pushed
    // directly by open().
    QWidget* topPage() const
    {
        auto* frame = qobject_cast<MainScaffold*>(w.navigator()->topContent());
        return frame ? frame->page() : nullptr;
    }

    // Counts over the whole test, not since the last call. A test that opens several panels notes
    // the number first and compares against that.
    std::size_t getAllRequests() const
    {
        std::size_t n = 0;
        for (const auto& r : backend.requests())
            n += r.path == kGetAll;
        return n;
    }

    // Looks only at the first list, so it can succeed only if the answer has a class under
    // "Ongoing". Tests whose single class is under "Week" wait on list 2 themselves. The empty
    // check comes first because front() must not be called on an empty list.
    bool waitForCards(const UpcomingPanel* panel)
    {
        return test::waitUntil([panel] {
            const auto& lists = panel->categoryLists();
            return !lists.isEmpty() && !lists.front()->cards().isEmpty();
        });
    }

    // Members are constructed in this order and destroyed in reverse, so the storage, the timers,
    // the backend and its host names are in place before the window exists and outlast it. Moving
    // the window up would let it start without them.
    test::ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    test::FakeBackend backend;
    test::BackendHosts hosts{backend};
    test::AppWindow w{1000};
    test::ConsoleCapture console;
};

TEST_F(UpcomingPanels, OneAnswerFillsBothFormsWithTheFourCategoriesInOrder)
{
    // Both forms are placed on one page and read the same store, so they have to show the same
    // classes at the same time.
    signIn(0);
    backend.on("GET", kGetAll, onePerCategory());
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* wide = new UpcomingClassesScreen;
    auto* narrow = new UpcomingSession;
    column->addWidget(wide);
    column->addWidget(narrow);
    open(page);
    ASSERT_TRUE(waitForCards(wide));
    ASSERT_TRUE(waitForCards(narrow));

    // The visible headings differ from the keys for the two middle categories: the key "Today" is
    // headed "Scheduled for today".
    const QStringList expectedHeadings{"Ongoing", "Scheduled for today", "Scheduled for week",
                                       "Completed"};
    for (const UpcomingPanel* panel :
         {static_cast<UpcomingPanel*>(wide), static_cast<UpcomingPanel*>(narrow)}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_EQ(headings(panel), expectedHeadings);
        ASSERT_EQ(panel->categoryLists().size(), 4);
        const QStringList expectedTitles{"Ongoing one", "Today one", "Week one", "Completed one"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(panel->categoryLists()[i]->key(), kKeys[i]);
            EXPECT_EQ(titles(panel->categoryLists()[i]), QStringList{expectedTitles[i]});
        }
    }
    // The forms share their lists but not their cards, and the class name tells which card type
    // was built. The string carries the namespace, as the meta object reports it.
    EXPECT_EQ(wide->categoryLists()[0]->cards()[0]->metaObject()->className(),
              std::string("ulvo::UpcomingClassCard"));
    EXPECT_EQ(narrow->categoryLists()[0]->cards()[0]->metaObject()->className(),
              std::string("ulvo::UpcomingClassMobileCard"));
    // The wide form is as tall as the window, while the narrow one keeps a height of 500 whatever
    // the window has.
    EXPECT_EQ(wide->height(), w.window.height());
    EXPECT_EQ(narrow->height(), 500);
    EXPECT_EQ(backend.lastRequest().header("Authorization"), "Token tok-9");
}

TEST_F(UpcomingPanels,
       TheIndicatorBeforeAnyAnswerALineAfterEachFailureAndTheListsSurviveAnIncompleteAnswer)
{
    signIn(0);
    // Requests to this path stay unanswered until release() is called with their index, counted
    // from 0 in order of arrival. waitForArrivals() takes the total so far, so 2 means that the
    // request with index 1 is in.
    auto held = backend.hold("GET", kGetAll);
    UpcomingPanel* panel = openPanel(Form::Wide);
    ASSERT_TRUE(held->waitForArrivals(1));
    test::settleEvents();
    EXPECT_TRUE(panel->loadState()->indicator()->isVisible());
    EXPECT_FALSE(panel->categoryScroll()->isVisible()); // no "No items" while it loads

    // The console message marks the point where the failure has been handled; the indicator must
    // then have given way to the line of text, with the lists still hidden.
    held->release(0, CannedReply::json({{"error", "down"}}, 500));
    ASSERT_TRUE(test::waitUntil([&] { return console.contains("Upcoming classes failed"); }));
    test::settleEvents();
    EXPECT_TRUE(panel->loadState()->failedLine()->isVisible());
    EXPECT_EQ(panel->loadState()->failedLine()->text(),
              QStringLiteral("Could not load. Check your connection."));
    EXPECT_FALSE(panel->loadState()->indicator()->isVisible());
    EXPECT_FALSE(panel->categoryScroll()->isVisible());

    panel->getUpcomingClass();
    ASSERT_TRUE(held->waitForArrivals(2));
    // Taken before the good answer is released, so the comparison below is between pointers to the
    // same widgets: lists that were deleted and rebuilt would fail it even with equal contents.
    const QList<ScheduleClassList*> built = panel->categoryLists();
    held->release(1, onePerCategory());
    ASSERT_TRUE(waitForCards(panel));
    test::settleEvents();
    EXPECT_TRUE(panel->categoryScroll()->isVisible());
    EXPECT_EQ(panel->categoryLists(), built); // the lists follow the answer in place

    // "Week" is missing: the answer does not read, and the lists stay.
    panel->getUpcomingClass();
    ASSERT_TRUE(held->waitForArrivals(3));
    // "Ongoing" carries a class titled "other", so an answer applied only in part would show up in
    // the first list.
    Json incomplete = {{"data",
                        {{"Ongoing", Json::array({upcomingLecture(8, "other")})},
                         {"Today", Json::array()},
                         {"Completed", Json::array()}}}};
    // The first failure already left this message in the console, so waiting for its mere presence
    // would end at once. Waiting for the count to rise proves that this answer was handled.
    const auto failuresBefore = console.messages().filter("Upcoming classes failed").size();
    held->release(2, CannedReply::json(incomplete));
    ASSERT_TRUE(test::waitUntil([&] {
        return console.messages().filter("Upcoming classes failed").size() > failuresBefore;
    }));
    test::settleEvents();
    EXPECT_EQ(titles(panel->categoryLists()[0]), QStringList{"Ongoing one"});
    EXPECT_EQ(titles(panel->categoryLists()[2]), QStringList{"Week one"});
    EXPECT_TRUE(panel->loadState()->failedLine()->isVisible());
    // One route is there from the start and the panel is the second, so a message shown as a route
    // would make three.
    EXPECT_EQ(w.navigator()->routes().size(), 2u); // no message either
}

TEST_F(UpcomingPanels, ButtonsFollowTheRoleAndTheCategoryInBothForms)
{
    // The reply is registered once and serves all four rounds, so the differences between rounds
    // come from the user type and the form alone.
    backend.on("GET", kGetAll, onePerCategory());
    struct Expected {
        bool status;
        bool edit;
    };
    for (int userType : {0, 1}) {
        for (Form form : {Form::Wide, Form::Narrow}) {
            SCOPED_TRACE(std::to_string(userType) + (form == Form::Wide ? " wide" : " narrow"));
            signIn(userType);
            UpcomingPanel* panel = openPanel(form);
            ASSERT_TRUE(waitForCards(panel));
            const bool teacher = userType == 1;
            // One entry per category, as {status, edit}. "Ongoing" and "Completed" have a status
            // button for everyone and no pencil for anyone; "Today" and "Week" have both for a
            // teacher and neither for a student. For user type 0 the second entry is {false,
            // false}.
            const Expected expected[4] = {
                {true, false}, {teacher, teacher}, {teacher, teacher}, {true, false}};
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(kKeys[i].toStdString());
                // value(0) gives null for an empty list, so a missing card fails the assertion
                // below instead of reading out of range.
                auto* card = panel->categoryLists()[i]->cards().value(0);
                ASSERT_TRUE(card);
                EXPECT_EQ(card->statusButton() != nullptr, expected[i].status);
                EXPECT_EQ(card->editButton() != nullptr, expected[i].edit);
                if (card->statusButton()) {
                    EXPECT_EQ(card->statusButton()->isTeacher(), teacher);
                }
                if (card->editButton()) {
                    EXPECT_EQ(card->editButton()->iconSize(), QSize(16, 16));
                }
            }
            EXPECT_EQ(panel->scheduleClassButton() != nullptr, teacher);
            if (teacher) {
                EXPECT_EQ(panel->scheduleClassButton()->text(), QStringLiteral("Schedule Class"));
            }
            // Brings the window back to its first page, so the next round signs in and opens its
            // panel from the same starting point.
            w.navigator()->pop();
            test::settleEvents();
        }
    }
}

TEST_F(UpcomingPanels, FinishedOpensTheRecordingAnyOtherStatusThePreview)
{
    signIn(0);
    // Under "Ongoing" a student has buttons: one class per status, an unknown one too.
    backend.on(
        "GET", kGetAll,
        lists(
            Json::array(
                {upcomingLecture(17, "a", "FINISHED"), upcomingLecture(18, "b", "ONGOING"),
                 upcomingLecture(19, "c", "SCHEDULED"), upcomingLecture(20, "d", "NOT_STARTED"),
                 upcomingLecture(21, "e", "POSTPONED"), upcomingLecture(22, "f", "NOT_CONDUCTED")}),
            Json::array(), Json::array(), Json::array({upcomingLecture(30, "g", "FINISHED")})));
    for (Form form : {Form::Wide, Form::Narrow}) {
        SCOPED_TRACE(form == Form::Wide ? "wide" : "narrow");
        UpcomingPanel* panel = openPanel(form);
        ASSERT_TRUE(waitForCards(panel));
        struct Case {
            int list;
            int index;
            const char* page; // null: nothing opens
            const char* value;
        };
        // The value is what the opened page must carry: a recording is identified by the class id,
        // a preview by the room id. Class 17 is finished and gives "17", class 18 is ongoing and
        // gives "room-18". The unknown status "POSTPONED" goes the same way as a scheduled class,
        // and "NOT_CONDUCTED" opens nothing.
        const Case cases[] = {
            {0, 0, "RecordingPlayerDesktopScreen", "17"},
            {0, 1, "LiveClassPreviewScreen", "room-18"},
            {0, 2, "LiveClassPreviewScreen", "room-19"},
            {0, 3, "LiveClassPreviewScreen", "room-20"},
            {0, 4, "LiveClassPreviewScreen", "room-21"},
            {0, 5, nullptr, nullptr},
            {3, 0, "RecordingPlayerDesktopScreen", "30"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.index);
            auto* card = panel->categoryLists()[c.list]->cards().value(c.index);
            ASSERT_TRUE(card && card->statusButton());
            // Noted before each click, since the check is that exactly one route is added, or none
            // for a disabled button.
            const std::size_t routes = w.navigator()->routes().size();
            QTest::mouseClick(card->statusButton(), Qt::LeftButton);
            test::settleEvents();
            if (!c.page) {
                EXPECT_FALSE(card->statusButton()->isEnabled());
                EXPECT_EQ(w.navigator()->routes().size(), routes);
                continue;
            }
            ASSERT_EQ(w.navigator()->routes().size(), routes + 1);
            QWidget* page = topPage();
            ASSERT_TRUE(page);
            // This check keeps the two casts below honest: if some other page had opened, both
            // casts would give null and their checks would be skipped without a failure.
            EXPECT_EQ(page->objectName(), QString::fromLatin1(c.page));
            if (auto* recording = qobject_cast<RecordingPlayerDesktopScreen*>(page)) {
                EXPECT_EQ(recording->classId(), QString::fromLatin1(c.value));
            }
            if (auto* preview = qobject_cast<LiveClassPreviewScreen*>(page)) {
                EXPECT_EQ(preview->detailColumn()->roomId(), QString::fromLatin1(c.value));
            }
            // Returns to the panel, whose cards are needed for the next case.
            w.navigator()->pop();
            test::settleEvents();
        }
        w.navigator()->pop();
        test::settleEvents();
    }
}

TEST_F(UpcomingPanels, CardsShowTheirTextsAsTheyCameOrWithTheirFallbacks)
{
    signIn(1);
    // Collects the values that cannot be formatted: an empty topic becomes "General", an
    // unreadable date becomes "Invalid date format", and an end time of "soon" is shown as it
    // came. The start time has no seconds and still reads as 10:00 AM.
    Json general = upcomingLecture(1, "");
    general["scheduledDate"] = "5th of May";
    general["scheduledStartTime"] = "10:00";
    general["scheduledEndTime"] = "soon";
    general["mentorName"] = "<b>Asha</b>";
    // Only the first character is raised and the rest is lowered, which gives "Mechanics basics".
    // In "<b>Lens</b>" the first character is a bracket, so the visible effect is the lowered L.
    Json mixed = upcomingLecture(2, "mECHANICS basics");
    mixed["LiveClassRoomFiles"] = Json::array(
        {{{"id", 5}, {"key", "files/notes.pdf"}}, {{"id", 6}, {"key", "files/more.pdf"}}});
    backend.on("GET", kGetAll,
               lists(Json::array({general, mixed, upcomingLecture(3, "<b>Lens</b>")}),
                     Json::array(), Json::array(), Json::array()));

    for (Form form : {Form::Wide, Form::Narrow}) {
        SCOPED_TRACE(form == Form::Wide ? "wide" : "narrow");
        UpcomingPanel* panel = openPanel(form);
        ASSERT_TRUE(waitForCards(panel));
        test::settleEvents();
        const auto cards = panel->categoryLists()[0]->cards();
        ASSERT_EQ(cards.size(), 3);
        UpcomingClassCardBase* first = cards[0];
        UpcomingClassCardBase* second = cards[1];
        EXPECT_EQ(first->titleLabel()->text(), QStringLiteral("General"));
        EXPECT_EQ(second->titleLabel()->text(), QStringLiteral("Mechanics basics"));
        // Reads the tooltip as rich text, the way a user would see it. Escaped markup comes back
        // as its characters, whereas a live tag would vanish and leave just "lens".
        QTextDocument tip;
        tip.setHtml(second->titleLabel()->toolTip());
        EXPECT_EQ(tip.toPlainText(), QStringLiteral("Mechanics basics"));
        // Markup from the server stays text, on the card and in its tooltip.
        EXPECT_EQ(cards[2]->titleLabel()->text(), QStringLiteral("<b>lens</b>"));
        tip.setHtml(cards[2]->titleLabel()->toolTip());
        EXPECT_EQ(tip.toPlainText(), QStringLiteral("<b>lens</b>"));
        EXPECT_EQ(first->timeLabel()->text(), QStringLiteral("10:00 AM - soon"));
        EXPECT_EQ(second->timeLabel()->text(), QStringLiteral("09:30 AM - 02:15 PM"));
        EXPECT_EQ(first->dateLabel()->text(), QStringLiteral("Invalid date format"));
        EXPECT_EQ(second->dateLabel()->text(), QStringLiteral("05/01/2025"));
        EXPECT_EQ(first->mentorLabel()->text(), QStringLiteral("<b>Asha</b>"));
        // Without the plain format a QLabel would detect the tags and show the name in bold,
        // although text() would still return the same string.
        EXPECT_EQ(first->mentorLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(first->classLevelLabel()->text(), QStringLiteral("Level_Alpha"));

        if (form == Form::Wide) {
            auto* plain = qobject_cast<UpcomingClassCard*>(first);
            auto* withFiles = qobject_cast<UpcomingClassCard*>(second);
            ASSERT_TRUE(plain && withFiles);
            // A wide card has either the "No Files" line or the file box, and the accessor of the
            // absent one returns null. The first record has no files and the second has two, which
            // covers both cases.
            ASSERT_TRUE(plain->noFilesLabel());
            EXPECT_EQ(plain->noFilesLabel()->text(), QStringLiteral("No Files"));
            EXPECT_FALSE(plain->fileBox());
            EXPECT_FALSE(withFiles->noFilesLabel());
            FileBoxComponent* box = withFiles->fileBox();
            ASSERT_TRUE(box);
            ASSERT_EQ(box->files().size(), 2u);
            EXPECT_EQ(box->files()[1].key, QStringLiteral("files/more.pdf"));
            EXPECT_EQ(box->docType(), QStringLiteral("live"));
            EXPECT_EQ(box->layoutName(), QStringLiteral("vertical"));
            EXPECT_TRUE(box->download()); // a teacher's
            EXPECT_FALSE(box->panelViewer());
            // Both chips whole on the card, above the description.
            const int descriptionTop =
                withFiles->descriptionLabel()->mapTo(withFiles, QPoint()).y();
            // Each chip is measured in the card's coordinates, so that it can be compared with the
            // description, and again inside the file box, which would clip whatever sticks out.
            // QRect::bottom() is the last row inside: a chip 50 high at y 100 ends at 149, so a
            // description starting at 150 passes.
            for (int i = 0; i < box->chipCount(); ++i) {
                const FileChip* chip = box->chip(i);
                const QRect onCard(chip->mapTo(withFiles, QPoint()), chip->size());
                EXPECT_TRUE(withFiles->rect().contains(onCard)) << "chip " << i;
                EXPECT_LE(onCard.bottom(), descriptionTop) << "chip " << i;
                EXPECT_EQ(chip->height(), 50) << "chip " << i;
                EXPECT_TRUE(box->rect().contains(chip->geometry())) << "chip " << i;
            }
            EXPECT_EQ(withFiles->descriptionLabel()->text(), QStringLiteral("About it"));
            EXPECT_EQ(withFiles->descriptionLabel()->maxLines(), 3);
            // The status button spans the card.
            EXPECT_EQ(withFiles->statusButton()->width(), withFiles->contentsRect().width() - 24);
        } else {
            // Narrow cards show nothing about files, neither the box for the record that has two
            // nor the line for those without.
            for (auto* card : cards) {
                EXPECT_FALSE(card->findChild<FileBoxComponent*>());
                for (auto* label : card->findChildren<QLabel*>())
                    EXPECT_NE(label->text(), QStringLiteral("No Files"));
                ASSERT_TRUE(card->statusButton());
                EXPECT_EQ(card->statusButton()->height(), 25);
            }
        }
        w.navigator()->pop();
        test::settleEvents();
    }
}

// The values the form was opened with, in its argument order.
QStringList formValues(const ScheduleLiveclassAppState& s)
{
    // Always fourteen values, followed by one "id:key" entry for each earlier file. An empty form
    // therefore gives fourteen strings, and a record with one file gives fifteen, ending in
    // "5:files/notes.pdf". Comparing one list makes a swapped pair of arguments visible.
    QStringList values{QString::number(s.classroomId),
                       s.isEditScreen ? "true" : "false",
                       s.selectedSubject,
                       s.selectedDate,
                       s.selectedStartTime,
                       s.selectedEndTime,
                       s.selectedChapter,
                       s.selectedTopic,
                       s.selectedClassLevel,
                       s.selectedCourseType,
                       s.lectureNo,
                       s.agenda,
                       s.description,
                       s.isStudentMuted ? "true" : "false"};
    for (const auto& file : s.previousFiles)
        values << QString::number(file.id) + ":" + file.key;
    return values;
}

TEST_F(UpcomingPanels, ThePencilAndScheduleClassOpenTheFormAndItsCompletionLoadsAgain)
{
    namespace sl = scheduleliveclass;
    signIn(1);
    // Taken from the app's own list of levels, so the record holds a value that the list contains.
    const QString level = classLevel().front().label;
    // The space at the end is deliberate test data: the form must receive the topic exactly as the
    // record has it, neither trimmed nor recased as on the card.
    Json week = upcomingLecture(41, "KINEMATICS ");
    week["scheduledDate"] = "2024-05-06";
    week["scheduledStartTime"] = "10:00";
    week["scheduledEndTime"] = "11:00";
    week["classLevel"] = level.toStdString();
    week["classType"] = "REGULARCLASS";
    week["muteAllStudents"] = true;
    // Json::array keeps the outer braces an array; the inner pairs that start with a string become
    // an object, so this is a list holding one file.
    week["LiveClassRoomFiles"] = Json::array({{{"id", 5}, {"key", "files/notes.pdf"}}});
    week["LiveClassRoomDetail"]["chapterName"] = "MECHANICS";
    week["LiveClassRoomDetail"]["lectureNo"] = 12;
    backend.on("GET", kGetAll,
               lists(Json::array(), Json::array(), Json::array({week}), Json::array()));
    backend.on("POST", "/schedule-live-class/update-schedule-data", CannedReply::json({}));
    backend.on("POST", "/schedule-live-class/create", CannedReply::json({}));
    backend.on("POST", "/lecture/get-lecture-no",
               CannedReply::json({{"message", "ok"}, {"data", 4}}));
    backend.on("POST", "/webservices/apis/topics/", CannedReply::json({{"status", false}}, 201));

    for (Form form : {Form::Wide, Form::Narrow}) {
        SCOPED_TRACE(form == Form::Wide ? "wide" : "narrow");
        // Opening the panel makes the count before + 1, the accepted edit before + 2 and the
        // accepted new class before + 3. The number is taken anew for each form because requests
        // pile up over the test.
        const std::size_t before = getAllRequests();
        UpcomingPanel* panel = openPanel(form);
        ASSERT_TRUE(test::waitUntil([&] { return !panel->categoryLists()[2]->cards().isEmpty(); }));
        const std::size_t routes = w.navigator()->routes().size();
        auto* card = panel->categoryLists()[2]->cards()[0];
        ASSERT_TRUE(card->editButton());

        QTest::mouseClick(card->editButton(), Qt::LeftButton);
        test::settleEvents();
        ASSERT_EQ(w.navigator()->routes().size(), routes + 1);
        EXPECT_EQ(w.navigator()->routes().back().kind, RouteKind::Dialog);
        auto* edit = w.navigator()->topContent()->findChild<ScheduleLiveClass*>();
        ASSERT_TRUE(edit);
        // The form keeps its values in a store of its own, found from the widget, and not in the
        // window's store.
        auto editStore = findStore<ScheduleLiveclassAppState>(edit);
        EXPECT_EQ(formValues(editStore->state()),
                  (QStringList{"41", "true", "PHYSICS", "2024-05-06", "10:00", "11:00", "MECHANICS",
                               "KINEMATICS ", level, "REGULARCLASS", "12", "a\r\nb", "About it",
                               "true", "5:files/notes.pdf"}));
        // The form reports the class accepted: the lists load again.
        QTest::mouseClick(edit->mainButton(), Qt::LeftButton);
        ASSERT_TRUE(test::waitUntil([&] { return getAllRequests() == before + 2; }));
        // The dialog must be gone before the next button is clicked, since the panel lies beneath
        // it.
        ASSERT_TRUE(test::waitUntil([&] { return w.navigator()->routes().size() == routes; }));

        QTest::mouseClick(panel->scheduleClassButton(), Qt::LeftButton);
        test::settleEvents();
        auto* create = w.navigator()->topContent()->findChild<ScheduleLiveClass*>();
        ASSERT_TRUE(create);
        auto createStore = findStore<ScheduleLiveclassAppState>(create);
        EXPECT_EQ(formValues(createStore->state()),
                  (QStringList{"0", "false", "", "", "", "", "", "", "", "", "", "", "", "false"}));
        // The values go straight into the form's store instead of through its fields, since this
        // test is about what happens once the form is accepted. No lecture number is set here; the
        // backend has a reply ready for that request.
        createStore->dispatch(sl::UpdateLiveClassSelectedSubject{QStringLiteral("PHYSICS")});
        createStore->dispatch(sl::UpdateLiveClassSelectedDate{QStringLiteral("2024-05-07")});
        createStore->dispatch(sl::UpdateLiveClassSelectedStartTime{QStringLiteral("10:00")});
        createStore->dispatch(sl::UpdateLiveClassSelectedEndTime{QStringLiteral("11:00")});
        createStore->dispatch(sl::UpdateLiveClassSelectedChapter{QStringLiteral("MECHANICS")});
        createStore->dispatch(sl::UpdateSelectedTopic{QStringLiteral("KINEMATICS ")});
        createStore->dispatch(sl::UpdateLiveClassSelectedClassLevel{level});
        createStore->dispatch(
            sl::UpdateLiveClassSelectedCourseType{QStringLiteral("REGULARCLASS")});
        createStore->dispatch(sl::UpdateLiveClassAgenda{QStringLiteral("Vectors")});
        createStore->dispatch(sl::UpdateLiveClassDescription{QStringLiteral("Motion")});
        test::settleEvents();
        QTest::mouseClick(create->mainButton(), Qt::LeftButton);
        ASSERT_TRUE(test::waitUntil([&] { return getAllRequests() == before + 3; }));
        ASSERT_TRUE(test::waitUntil([&] { return w.navigator()->routes().size() == routes; }));
        w.navigator()->pop();
        test::settleEvents();
    }
}

// The pencil's form shows the record's day and times whole, as the form writes a pick, and
// sends them back as the record had them.
TEST_F(UpcomingPanels, ThePencilsFormShowsTheRecordsDayAndTimesWholeAndSendsThemAsTheyCame)
{
    signIn(1);
    w.resize(1280);
    Json week = upcomingLecture(41, "KINEMATICS ");
    // The date comes with a time part and the times with seconds. The form shows 2025-12-18, 10:00
    // and 11:30, yet must send the longer strings back, so the shortened text must not replace the
    // stored value.
    week["scheduledDate"] = "2025-12-18T00:00:00.000Z";
    week["scheduledStartTime"] = "10:00:00";
    week["scheduledEndTime"] = "11:30:00";
    week["classLevel"] = classLevel().front().label.toStdString();
    week["classType"] = "REGULARCLASS";
    week["LiveClassRoomDetail"]["chapterName"] = "MECHANICS";
    backend.on("GET", kGetAll,
               lists(Json::array(), Json::array(), Json::array({week}), Json::array()));
    const std::string update = "/schedule-live-class/update-schedule-data";
    backend.on("POST", update, CannedReply::json({}));
    UpcomingPanel* panel = openPanel(Form::Wide);
    ASSERT_TRUE(test::waitUntil([&] { return !panel->categoryLists()[2]->cards().isEmpty(); }));
    QTest::mouseClick(panel->categoryLists()[2]->cards()[0]->editButton(), Qt::LeftButton);
    test::settleEvents();
    QPointer<ScheduleLiveClass> edit = w.navigator()->topContent()->findChild<ScheduleLiveClass*>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->titleLabel()->text(), QStringLiteral("Update Schedule Class"));

    // The same form stays open while the window shrinks, so each width checks a new layout of the
    // existing fields and not a freshly built form.
    for (const int width : {1280, 600, 420}) {
        SCOPED_TRACE(width);
        w.resize(width);
        test::expectDayAndTimesShownWhole(edit, {"2025-12-18", "10:00", "11:30"});
        EXPECT_TRUE(test::reachable(edit->endTimeField()->lineEdit()));
    }

    ASSERT_TRUE(test::click(edit->mainButton()));
    ASSERT_TRUE(test::waitUntil([&] {
        const auto requests = backend.requests();
        return std::any_of(requests.begin(), requests.end(),
                           [&](const auto& r) { return r.rawPath == update; });
    }));
    // The form is sent in named parts. Looking the request up by its path matters because an
    // accepted update makes the panel load again, so the latest request overall may be another
    // one. A part that is absent reads as an empty string here and fails its comparison.
    std::map<std::string, std::string> sent;
    for (const auto& part : backend.lastRequest(update).parts)
        sent[part.name] = part.content;
    EXPECT_EQ(sent["scheduledDate"], "2025-12-18T00:00:00.000Z");
    EXPECT_EQ(sent["scheduledStartTime"], "10:00:00");
    EXPECT_EQ(sent["scheduledEndTime"], "11:30:00");
}

TEST_F(UpcomingPanels, TheRowHasNoPanelAt600AndMakesOneAt601WithOneRequest)
{
    signIn(0);
    backend.on("GET", kGetAll, onePerCategory());
    // Set before the page is opened, so that the row is first laid out at the largest width that
    // has no panel.
    w.resize(600);
    auto* content = new QLabel(QStringLiteral("content"));
    content->setMinimumHeight(300);
    QWidget* page = open(upcomingContentPage(content));
    auto* row = page->findChild<ContentWithUpcomingPanel*>();
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->panel());
    EXPECT_FALSE(page->findChild<UpcomingClassesScreen*>());
    EXPECT_EQ(content->width(), row->width());
    // While narrow only the sides are padded, so texts keep off the window's edge.
    EXPECT_EQ(row->mapTo(page, QPoint(0, 0)), QPoint(12, 0));
    // The list is requested by the panel, so a row without one must not have asked the backend for
    // anything.
    EXPECT_EQ(getAllRequests(), 0u);

    w.resize(601);
    // A QPointer turns null when its widget is deleted, which is how the later step at width 600
    // sees that the panel is really gone and not just hidden.
    QPointer<UpcomingClassesScreen> panel = row->panel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(test::waitUntil([&] { return getAllRequests() == 1u; }));
    ASSERT_TRUE(waitForCards(panel));
    EXPECT_EQ(row->mapTo(page, QPoint(0, 0)), QPoint(10, 10));
    // The gap is taken off first, then the content gets nine twelfths rounded down and the panel
    // whatever remains, so no pixel is lost. A row of 582 with a gap of 17 leaves 565: the content
    // gets 423 and the panel 142.
    const int inner = row->width() - ContentWithUpcomingPanel::kGap;
    EXPECT_EQ(content->width(), inner * 9 / 12);
    EXPECT_EQ(panel->width(), inner - inner * 9 / 12);
    EXPECT_EQ(panel->mapTo(row, QPoint(0, 0)), QPoint(content->width() + 17, 0));

    // A resize that stays wide keeps the panel and loads nothing.
    w.resize(900);
    // Compares the widget itself, since a replaced panel would look the same but would have loaded
    // again.
    EXPECT_EQ(row->panel(), panel.data());
    test::settleEvents();
    EXPECT_EQ(getAllRequests(), 1u);

    // Narrow deletes it; wide again makes a new one, which loads again.
    w.resize(600);
    // Checked with no events handled in between: the row deletes the panel during the resize
    // itself.
    EXPECT_TRUE(panel.isNull());
    EXPECT_FALSE(row->panel());
    EXPECT_EQ(content->width(), row->width());
    w.resize(601);
    ASSERT_TRUE(row->panel());
    ASSERT_TRUE(test::waitUntil([&] { return getAllRequests() == 2u; }));
}

TEST_F(UpcomingPanels, OfTwoLoadsTheSecondsListsStayWhenTheFirstAnswersLast)
{
    signIn(0);
    auto held = backend.hold("GET", kGetAll);
    UpcomingPanel* panel = openPanel(Form::Narrow);
    ASSERT_TRUE(held->waitForArrivals(1));
    // Starts a second load while the first is still unanswered, which makes the first one
    // outdated.
    panel->getUpcomingClass();
    ASSERT_TRUE(held->waitForArrivals(2));

    // Index 1 is the later request, and it is answered first.
    held->release(1, lists(Json::array({upcomingLecture(2, "second")}), Json::array(),
                           Json::array(), Json::array()));
    ASSERT_TRUE(waitForCards(panel));
    held->release(0, lists(Json::array({upcomingLecture(1, "first")}), Json::array(), Json::array(),
                           Json::array()));
    // The late answer leaves no trace in the panel, so the console message is the only sign that
    // it has arrived. Without this wait the checks below could pass before it was even handled.
    ASSERT_TRUE(test::waitUntil([&] { return console.contains("outdated request"); }));
    test::settleEvents();
    EXPECT_EQ(titles(panel->categoryLists()[0]), QStringList{"Second"});
    // The store is checked as well as the cards, because a late answer written there would reach
    // the next panel that reads it.
    EXPECT_EQ(w.store->state().upcomingWidgetAppState.weeklyData->ongoing.size(), 1u);
    EXPECT_EQ(w.store->state().upcomingWidgetAppState.weeklyData->ongoing[0].id, 2);
}

TEST_F(UpcomingPanels, AnAnswerAfterThePanelClosedChangesNothing)
{
    signIn(0);
    auto held = backend.hold("GET", kGetAll);
    // Watches for the panel's deletion. The answer is released only after that, so it certainly
    // finds no panel to fill.
    QPointer<UpcomingPanel> panel = openPanel(Form::Wide);
    ASSERT_TRUE(held->waitForArrivals(1));
    w.navigator()->pop();
    ASSERT_TRUE(test::waitUntil([&] { return panel.isNull(); }));
    held->release(0, onePerCategory());
    ASSERT_TRUE(test::waitUntil([&] { return console.contains("outdated request"); }));
    // Even with the panel gone the load could still write to the store, which outlives it; the
    // list there must be as empty as before the request.
    EXPECT_TRUE(w.store->state().upcomingWidgetAppState.weeklyData->ongoing.empty());
}

} // namespace
} // namespace ulvo

/*
 * Drives the client's window against a local backend and checks what nine lists show while their
 * request is pending, after a failure, after an empty answer and after an unreadable one. A table
 * describes how to reach each list and what its empty answer looks like. For every combination a
 * test builds a new client, sets the list's route, signs the user in, walks to the list and reads
 * its visible labels and progress indicators. The route has to be set before the walk, because
 * some lists are requested as soon as the home page opens. A last test switches course while the
 * new course's lectures are held back.
 */
#include "app/main_scaffold.h"
#include "app/navbar.h"
#include "pages/common/alltopicswidget/all_topics_widget.h"
#include "pages/common/calender/widget/liveclass_calendar.h"
#include "pages/common/courses/my_courses_screen.h"
#include "pages/common/courses/widget/topicorlectureswidget/topic_or_lecture_widget_screen.h"
#include "pages/common/upcomingclasses/upcoming_panel.h"
#include "pages/student/dashboard/assignment/assignment_widget.h"
#include "pages/student/library/widget/library_lecture_widget.h"
#include "pages/teacher/dashboard/soloclasses/soloclasses_widget.h"
#include "pages/teacher/suggestion/main_suggestion_page.h"
#include "support/fake_backend.h"
#include "support/fake_secret_store.h"
#include "support/replies_read.h"
#include "support/signed_in_window.h"
#include "support/user_actions.h"
#include "support/wait.h"
#include "support/window_fixture.h"
#include "utils/localstorage.h"
#include "widget/card/ulvo_card.h"
#include "widget/style/circular_progress.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;
using Json = nlohmann::ordered_json;

// Compared with the whole text of a label, not a part of it, so a change of wording has to be
// repeated here.
const QString kFailed = QStringLiteral("Could not load. Check your connection.");

// The texts of the labels a user sees inside `root`.
QStringList shownTexts(const QWidget* root)
{
    // A null root gives an empty list, so a check that some text is absent would pass for a widget
    // that does not exist. The tests therefore assert that the list is there before they rely on
    // such checks.
    QStringList out;
    if (!root)
        return out;
    // The search goes through all depths below root, and isVisible also needs every ancestor to be
    // shown, so labels on a hidden stacked page are left out.
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisible())
            out << label->text();
    return out;
}

// True as soon as one visible CircularProgress is found at any depth. A null root counts as not
// loading.
bool showsIndicator(const QWidget* root)
{
    if (!root)
        return false;
    for (const CircularProgress* turning : root->findChildren<CircularProgress*>())
        if (turning->isVisible())
            return true;
    return false;
}

// The names on the topic cards a user sees inside `root`.
QStringList shownCards(const QWidget* root)
{
    QStringList out;
    if (!root)
        return out;
    for (const ULVOCard* card : root->findChildren<ULVOCard*>())
        if (card->isVisible())
            out << card->card().name;
    return out;
}

// The ASSERT checks leave only this function when they fail: the test is marked as failed but the
// caller carries on. The null check has to come first, since the next line uses the pointer.
void click(QWidget* target)
{
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

// The webservices routes carry their rows under "result" with status 201, while the other routes
// used here carry them under "data".
CannedReply legacyRows(const Json& rows)
{
    return CannedReply::json({{"status", true}, {"response_message", "done"}, {"result", rows}},
                             201);
}

// The braces become a JSON object because each inner pair starts with a string. The id is text and
// turns up again in request paths: topic "12" is fetched from
// /lecture/get-lecture-by-topic-name/12/both.
Json topicRow(const char* id, const char* name)
{
    return {{"id", id}, {"name", name}};
}

// One list as a user reaches it: the bar entry pressed in the wide window of a signed-in user
// (perhaps a card after it), the request that fills the list, its empty answer and what the
// list then says.
struct ListCase {
    // Used only in the trace printed with a failure, to tell which case it came from.
    const char* name;
    // Handed to signedInUser when the profile is stored. The rows with 1 are the teacher's
    // courses, the solo classes and the suggestions; the others use 0.
    std::int64_t userType;
    const char* entry; // the bar entry; empty stays on the home page
    std::string method;
    // Has to match the request exactly as the client sends it, including ids taken from an earlier
    // answer in `before`.
    std::string path;
    // A valid answer without rows. The damaged answers are made from its text, so it must hold a
    // "[]" and be longer than nine characters.
    CannedReply empty;
    // Matched against whole labels, so "No item" of the solo classes and "No items" of the
    // upcoming classes are not interchangeable.
    QString emptyText; // what an empty answer shows; empty when the list shows nothing then
    // Finds the list's widget below the page, or gives null while it has not been built. The page
    // itself must not be null.
    std::function<QWidget*(QWidget* page)> list;
    // Routes the path needs answered on the way (e.g. the topics before a topic's lectures).
    std::vector<std::pair<std::string, CannedReply>> before = {};
    const char* card = nullptr; // a card's "View Details" pressed after the entry
};

std::vector<ListCase> listCases()
{
    // Turns each found widget into a QWidget pointer so that all rows share one signature. Null
    // stays null, which is what the tests wait on.
    const auto child = [](auto* typed) { return static_cast<QWidget*>(typed); };
    return {
        {"upcoming classes", 0, "", "GET", "/schedule-live-class/get-all",
         CannedReply::json({{"data",
                             {{"Ongoing", Json::array()},
                              {"Today", Json::array()},
                              {"Week", Json::array()},
                              {"Completed", Json::array()}}}}),
         QStringLiteral("No items"),
         [child](QWidget* page) { return child(page->findChild<UpcomingPanel*>()); }},
        {"recent assignments", 0, "", "GET", "/assignment/recent-assignment",
         CannedReply::json({{"data", Json::array()}}), QStringLiteral("No Data"),
         [child](QWidget* page) { return child(page->findChild<AssignmentWidget*>()); }},
        {"calendar", 0, "Calendar", "GET", "/schedule-live-class/get-all-calender-data",
         CannedReply::json({{"data", Json::array()}}), QStringLiteral("No classes scheduled !!"),
         [child](QWidget* page) { return child(page->findChild<LiveclassCalendar*>()); }},
        {"library topics", 0, "Library", "POST", "/webservices/apis/subject_wise_topics",
         legacyRows(Json::array()), QString(),
         [child](QWidget* page) { return child(page->findChild<AllTopicWidget*>()); }},
        {"assignment topics", 0, "Assignments", "POST", "/webservices/apis/subject_wise_topics",
         legacyRows(Json::array()), QString(),
         [child](QWidget* page) { return child(page->findChild<AllTopicWidget*>()); }},
        {"a topic's lectures",
         0,
         "Library",
         "GET",
         "/lecture/get-lecture-by-topic-name/12/both",
         CannedReply::json({{"message", "ok"}, {"data", Json::array()}}),
         QStringLiteral("No lectures for this topic."),
         [child](QWidget* page) { return child(page->findChild<LibraryLectureWidget*>()); },
         {{"/webservices/apis/subject_wise_topics",
           legacyRows(Json::array({topicRow("12", "Waves")}))}},
         "Waves"},
        {"teacher's courses", 1, "Courses", "POST", "/webservices/apis/chapters",
         legacyRows(Json::array()), QStringLiteral("No items"),
         [child](QWidget* page) { return child(page->findChild<TopicOrLectureWidget*>()); }},
        {"teacher's solo classes", 1, "", "GET", "/solo-lecture/latest-room",
         CannedReply::json({{"data", Json::array()}}), QStringLiteral("No item"),
         [child](QWidget* page) { return child(page->findChild<Soloclasses*>()); }},
        {"suggestions", 1, "Suggestion", "POST", "/student-feedback/get-all-student-feedback",
         CannedReply::json({{"total", 0},
                            {"page", 1},
                            {"totalPages", 0},
                            {"message", "ok"},
                            {"data", Json::array()}}),
         QString(),
         [child](QWidget* page) { return child(page->findChild<MainSuggestionPage*>()); }},
    };
}

enum class Answer { Delayed, Failed, Empty };

// The whole client as a signed-in user starts it: the profile stored, the window opened wide on
// the home page, over a local backend (whose routes the test sets before opening).
struct Client {
    void open(std::int64_t userType)
    {
        // Blocks until the profile is stored, so that it is in place before the window starts up
        // and picks its first screen.
        QCoro::waitFor(
            storeData(QString::fromStdString(test::signedInUser(userType).toJson().dump())));
        w = std::make_unique<test::AppWindow>(1280);
        ASSERT_TRUE(waitUntil([&] { return w->shownScreen() == QStringLiteral("HomeScreen"); }));
        test::settleEvents();
    }
    // The window goes first, and the events it leaves behind run while the backend and the stores
    // still exist. Members are destroyed only after this body has finished.
    ~Client()
    {
        w.reset();
        test::settleEvents();
    }

    // The current page may be the scaffold itself or a widget that contains it, so both are tried.
    // Gives null before the window is open, and page() and bar() then give null too.
    MainScaffold* frame() const
    {
        QWidget* page = w ? w->navigator()->currentPage() : nullptr;
        if (!page)
            return nullptr;
        auto* f = qobject_cast<MainScaffold*>(page);
        return f ? f : page->findChild<MainScaffold*>();
    }
    QWidget* page() const { return frame() ? frame()->page() : nullptr; }
    Navbar* bar() const { return frame() ? frame()->findChild<Navbar*>() : nullptr; }

    test::ScopedLayer<KeyValueStore> kv{std::make_unique<MemoryKeyValueStore>()};
    test::ScopedLayer<SecretStore> secrets{std::make_unique<test::FakeSecretStore>()};
    test::ScopedLayer<TimerSource> clock{std::make_unique<ManualTimerSource>()};
    test::FakeBackend backend;
    // Takes the backend by reference, so it has to be declared after it. Members die in reverse
    // order, which ends this redirection before the backend.
    test::BackendHosts hosts{backend};
    std::unique_ptr<test::AppWindow> w;
};

class ListLoadStateTest : public ::testing::Test {
protected:
    // Signs the case's user in, answers what the way needs and walks to the list.
    QWidget* reach(Client& win, const ListCase& c)
    {
        // These are registered as POST whatever the case's own method is: a topic's lectures come
        // by GET, but the topics before them by POST.
        for (const auto& [path, reply] : c.before)
            win.backend.on("POST", path, reply);
        win.open(c.userType);
        if (std::string(c.entry).empty())
            return page(win);
        Navbar* bar = win.bar();
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded
        // with EXPECT_TRUE and null is returned, which the callers assert on.
        EXPECT_TRUE(bar);
        if (!bar)
            return nullptr;
        click(bar->entry(QString::fromUtf8(c.entry)));
        test::settleEvents();
        if (c.card) {
            ULVOCard* card = nullptr;
            // The cards come with an answer from the backend, so the page is searched again on
            // each poll until a visible card has the wanted name.
            EXPECT_TRUE(waitUntil([&] {
                for (ULVOCard* shown : page(win)->findChildren<ULVOCard*>())
                    if (shown->isVisible() && shown->card().name == QString::fromUtf8(c.card))
                        card = shown;
                return card != nullptr;
            }));
            if (!card)
                return nullptr;
            click(card->findChild<QPushButton*>());
            test::settleEvents();
        }
        return page(win);
    }

    static QWidget* page(const Client& win) { return win.page(); }
};

TEST_F(ListLoadStateTest, AListSaysWhileItLoadsWhenItFailedAndOnlyThenThatItIsEmpty)
{
    // Nine cases with three answers each make 27 separate clients, so no stored data or route
    // carries over. A failed ASSERT ends the whole loop, while a failed EXPECT lets the remaining
    // combinations run.
    for (const ListCase& c : listCases()) {
        for (Answer answer : {Answer::Delayed, Answer::Failed, Answer::Empty}) {
            SCOPED_TRACE(std::string(c.name) + (answer == Answer::Delayed  ? ", delayed"
                                                : answer == Answer::Failed ? ", failed"
                                                                           : ", empty"));
            Client win;
            std::shared_ptr<test::HeldRoute> held;
            if (answer == Answer::Delayed)
                held = win.backend.hold(c.method, c.path);
            else if (answer == Answer::Failed)
                win.backend.on(c.method, c.path, CannedReply::json({{"message", "down"}}, 503));
            else
                win.backend.on(c.method, c.path, c.empty);
            // Created before the walk, because the reply may already have been read by the time
            // reach returns.
            test::RepliesRead read;
            QWidget* shown = reach(win, c);
            ASSERT_TRUE(shown);
            // Looks the widget up anew on every call, so a list that the page rebuilds during a
            // wait is not used through an old pointer.
            const auto list = [&] { return c.list(page(win)); };
            ASSERT_TRUE(waitUntil([&] { return list() != nullptr; }));

            if (answer == Answer::Delayed) {
                // The request has to be at the backend before the indicator is checked; otherwise
                // the check could run before loading has begun.
                ASSERT_TRUE(held->waitForArrivals(1));
                test::settleEvents();
                EXPECT_TRUE(showsIndicator(list()));
                // Checked for every case, also for lists whose own empty text is different or
                // missing.
                EXPECT_FALSE(shownTexts(list()).contains(QStringLiteral("No items")));
                EXPECT_FALSE(!c.emptyText.isEmpty() && shownTexts(list()).contains(c.emptyText))
                    << shownTexts(list()).join(" | ").toStdString();
                EXPECT_FALSE(shownTexts(list()).contains(kFailed));
                // The answer ends the wait: an empty one says so.
                held->release(0, c.empty);
                // Index 0 is the first request that arrived. Its answer must both stop the
                // indicator and, where the case has one, bring up the empty text.
                EXPECT_TRUE(waitUntil([&] { return !showsIndicator(list()); }));
                EXPECT_TRUE(c.emptyText.isEmpty() ||
                            waitUntil([&] { return shownTexts(list()).contains(c.emptyText); }));
            } else if (answer == Answer::Failed) {
                EXPECT_TRUE(waitUntil([&] { return shownTexts(list()).contains(kFailed); }))
                    << shownTexts(list()).join(" | ").toStdString();
                EXPECT_FALSE(showsIndicator(list()));
                EXPECT_FALSE(!c.emptyText.isEmpty() && shownTexts(list()).contains(c.emptyText));
            } else {
                // Once the reply has been read, the next check looks just once instead of polling,
                // so the indicator must be gone and the empty text present by then.
                ASSERT_TRUE(read.waitFor(c.path, 1));
                EXPECT_TRUE(!showsIndicator(list()) &&
                            (c.emptyText.isEmpty() || shownTexts(list()).contains(c.emptyText)))
                    << shownTexts(list()).join(" | ").toStdString();
                EXPECT_FALSE(shownTexts(list()).contains(kFailed));
            }
        }
    }
}

// An answer that came but cannot be read (cut short, or holding a value of the wrong type) is
// not told as a lost connection.
TEST_F(ListLoadStateTest, ADamagedAnswerSaysTheInstitutesAnswerCouldNotBeRead)
{
    const QString unreadable = QStringLiteral("Could not read the institute's answer.");
    for (const ListCase& c : listCases()) {
        CannedReply cutShort;
        // Nine characters end inside the JSON: a compact {"data":[]} is left as {"data":[, which
        // no parser accepts.
        cutShort.body = c.empty.body.substr(0, 9);
        // The list's own answer with its one list turned into a number.
        std::string wrongType = c.empty.body;
        // Only the first "[]" is replaced, so {"data":[]} becomes {"data":42}. In the upcoming
        // classes one of the four groups turns into a number and the other three stay lists.
        if (const std::size_t list = wrongType.find("[]"); list != std::string::npos)
            wrongType.replace(list, 2, "42");
        // Copied from the empty answer to keep its status, such as 201 for the webservices routes,
        // so that only the body differs.
        CannedReply mistyped = c.empty;
        mistyped.body = wrongType;
        // std::pair deduces const char* for both texts despite their different lengths, which
        // gives the two pairs one type and lets the braces form a list to loop over.
        for (const auto& [what, reply] :
             {std::pair{"cut short", cutShort}, std::pair{"a list of the wrong type", mistyped}}) {
            SCOPED_TRACE(std::string(c.name) + ", " + what);
            Client win;
            win.backend.on(c.method, c.path, reply);
            // Only the case's own route is damaged. Answers needed on the way, such as the topics
            // before a topic's lectures, stay whole.
            ASSERT_TRUE(reach(win, c));
            const auto list = [&] { return c.list(page(win)); };
            ASSERT_TRUE(waitUntil([&] { return list() != nullptr; }));
            EXPECT_TRUE(waitUntil([&] { return shownTexts(list()).contains(unreadable); }))
                << shownTexts(list()).join(" | ").toStdString();
            EXPECT_FALSE(shownTexts(list()).contains(kFailed));
            EXPECT_FALSE(showsIndicator(list()));
        }
    }
}

// The failure line stands whole where the list would: not one of its lines cut at the top or
// the bottom, at the widths a user gives the window.
TEST_F(ListLoadStateTest, AFailureLineIsReadableWholeInPlaceOfItsList)
{
    for (const ListCase& c : listCases()) {
        SCOPED_TRACE(c.name);
        Client win;
        win.backend.on(c.method, c.path, CannedReply::json({{"message", "down"}}, 503));
        ASSERT_TRUE(reach(win, c));
        const auto list = [&] { return c.list(page(win)); };
        ASSERT_TRUE(waitUntil([&] { return shownTexts(list()).contains(kFailed); }));
        // The same client is resized in turn: first its opening width, then a narrower one where
        // the text may wrap onto more lines.
        for (int width : {1280, 1000}) {
            SCOPED_TRACE(width);
            win.w->resize(width);
            test::settleEvents();
            // Searched again after each resize, since the layout may have put another label in
            // place of the earlier one.
            QLabel* line = nullptr;
            for (QLabel* label : list()->findChildren<QLabel*>())
                if (label->isVisible() && label->text() == kFailed)
                    line = label;
            ASSERT_TRUE(line);
            const QRect inside = line->contentsRect();
            // Measures the room the text takes when wrapped to the label's width. If it wraps to
            // two lines of 16 pixels, the label must be at least 32 high inside its margins.
            const QRect needs = line->fontMetrics().boundingRect(
                inside, static_cast<int>(Qt::AlignCenter | Qt::TextWordWrap), kFailed);
            EXPECT_LE(needs.height(), inside.height()) << "the line is cut";
            // Word wrap breaks between words only, so a single word wider than the label shows up
            // here and not in the height.
            EXPECT_LE(needs.width(), inside.width());
            EXPECT_TRUE(test::readable(line));
            // Its whole height on screen, not clipped by the view around it.
            EXPECT_GE(line->visibleRegion().boundingRect().height(), needs.height());
        }
    }
}

// The new course's request is held unanswered, so whatever removes the old list has to happen on
// the switch itself and not when the new rows arrive.
TEST_F(ListLoadStateTest, SwitchingCourseTakesTheOldCourseListAwayAtOnce)
{
    Client win;
    win.backend.on("POST", "/webservices/apis/chapters",
                   legacyRows(Json::array({topicRow("1", "kinematics")})));
    auto held = win.backend.hold("GET", "/lecture/get-all-lecture/CRASHCOURSE/ALL");
    win.open(1);
    Navbar* bar = win.bar();
    ASSERT_TRUE(bar);
    click(bar->entry(QStringLiteral("Courses")));
    // The body the page shows now (one it replaced may wait for its deletion).
    const auto body = [&]() -> TopicOrLectureWidget* {
        QWidget* shown = page(win);
        auto* screen = shown ? shown->findChild<MyCoursesScreen*>() : nullptr;
        return screen ? screen->body() : nullptr;
    };
    // The backend sends "kinematics" and the card shows "Kinematics", so the comparison uses the
    // capitalised form.
    ASSERT_TRUE(waitUntil([&] { return body() && shownCards(body()).contains("Kinematics"); }));

    // "Ulvo sprint course" in the course strip.
    auto* screen = page(win)->findChild<MyCoursesScreen*>();
    ASSERT_TRUE(screen);
    ULVOCard* sprint = nullptr;
    for (ULVOCard* card : screen->findChildren<ULVOCard*>())
        if (card->card().name.contains(QStringLiteral("sprint"), Qt::CaseInsensitive))
            sprint = card;
    ASSERT_TRUE(sprint);
    click(sprint->findChild<QPushButton*>());
    // With the request arrived and no answer released, the page is now in the state between the
    // two courses.
    ASSERT_TRUE(held->waitForArrivals(1));
    test::settleEvents();

    ASSERT_TRUE(body());
    // Confirms that the body belongs to the new course, so that the checks below do not describe
    // the old one.
    EXPECT_TRUE(body()->title().contains(QStringLiteral("sprint"), Qt::CaseInsensitive));
    EXPECT_FALSE(shownTexts(body()).contains("Kinematics")) << "the old course's list stays";
    EXPECT_TRUE(showsIndicator(body()));
    EXPECT_FALSE(shownTexts(body()).contains(QStringLiteral("No items")));
    // Only after this empty answer may the list say that it has no items; the line before made
    // sure it had not said so early.
    held->release(0, CannedReply::json({{"message", "ok"}, {"data", Json::array()}}));
    EXPECT_TRUE(waitUntil([&] { return shownTexts(body()).contains(QStringLiteral("No items")); }));
}

} // namespace
} // namespace ulvo

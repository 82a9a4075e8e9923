// Every page a student or a teacher opens from the bars and from the cards, at the three widths
// users have, with something in every list: each opens at its top with its first control in
// view, shows its texts whole, and can be worked by keyboard alone.
#include "journeys/journey_fixture.h"

#include "app/main_scaffold.h"
#include "navigation/navigator.h"
#include "support/layout_checks.h"
#include "support/pixels.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ulvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Where walk and opensBySpace leave their PNG files. Each creates the directory just before it
// saves, so a run needs no setup, and no check reads the pictures back.
const char* const kPictures = "/tmp/pages-shots";

// Builds two file entries from one id, so callers must leave the next id free: walkFiles(50,
// "waves.pdf") gives 50 with "class/waves.pdf" and 51 with "class/more-waves.pdf". Json::array
// says outright that a list is meant, since nlohmann turns a brace list of string-led pairs into
// an object.
Json walkFiles(int id, const char* name)
{
    return Json::array({{{"id", id}, {"key", std::string("class/") + name}},
                        {{"id", id + 1}, {"key", std::string("class/more-") + name}}});
}

// A live class of the upcoming lists, with its files.
Json walkClass(int id, const char* topic, const char* status)
{
    // The id also names the room and numbers the files: 5 gives "room-5" and files 50 and 51. Ids
    // in a row thus never share a file id. The date is the day of the run, whatever the status, so
    // the entry does not age.
    return {{"id", id},
            {"roomId", "room-" + std::to_string(id)},
            {"scheduledDate", QDate::currentDate().toString(Qt::ISODate).toStdString()},
            {"scheduledStartTime", "09:30:00"},
            {"scheduledEndTime", "10:30:00"},
            {"mentorName", "Dr. Rao"},
            {"muteAllStudents", false},
            {"subjectName", "PHYSICS"},
            {"classStatus", status},
            {"classType", "REGULARCLASS"},
            {"classLevel", "Level_Alpha"},
            {"LiveClassRoomFiles", walkFiles(id * 10, "forces.pdf")},
            {"LiveClassRoomDetail",
             {{"chapterName", "MECHANICS"},
              {"topicId", "12"},
              {"topicName", topic},
              {"agenda", "Inertia\r\nForce"},
              {"description", "Forces and motion"},
              {"lectureNo", 4}}},
            {"LiveClassRoomRecordings", Json::array({{{"tpStreamId", "tp-rec"}}})}};
}

// The envelope of the newer routes, with the rows under "data". A list passed here must already be
// an array, even for a single row.
CannedReply walkRows(Json list)
{
    return CannedReply::json({{"message", "ok"}, {"data", std::move(list)}});
}

// The older /webservices/apis routes answer in another shape: the rows sit under "result" and the
// reply goes out with 201. Swapping this with walkRows would put the rows under a key those routes
// do not use.
CannedReply walkLegacy(Json list)
{
    return CannedReply::json({{"status", true}, {"response_message", "done"}, {"result", list}},
                             201);
}

// One page as a user reaches it from the home, and what shows once its lists are in.
struct WalkPage {
    // Goes into the failure trace and, with spaces turned to dashes, into the picture's file name.
    // The same name may stand once for each role, because the role is part of the file name too.
    const char* name;
    std::int64_t role; // 0 a student, 1 a teacher
    // Runs from the home, where walk has just gone, and returns the reason if a step fails.
    // Writing "class PageWalk" here declares the class early, as its definition comes after this
    // struct.
    std::function<::testing::AssertionResult(class PageWalk&)> reach;
    // Null skips the wait, for a page with no text of its own to wait for.
    const char* loaded; // a text the page shows once filled
};

// The parameter is the window's width, one of the values at the end of the file. The using lines
// make the fixture's members public, because the reach lambdas and opensBySpace call them from
// outside the class.
class PageWalk : public Journey {
public:
    using Journey::clickNavigation;
    using Journey::clickOn;
    using Journey::clickOnNear;
    using Journey::requestsTo;
    using Journey::screen;
    using Journey::waitForRequest;
    using Journey::waitForScreen;
    using Journey::waitForShown;
    using Journey::window;

    // Something in every list the pages show, on top of the institute's day.
    void serveSampleLists(std::int64_t role)
    {
        serveInstitute(role);
        // The playback address below is built on the test backend's own address, so the player is
        // sent back to the same backend.
        const std::string base = backend.baseUrl().toStdString();
        // Each class has its own topic, so a text such as "Pulleys" picks out one card among them.
        // The walk relies on two of these names: "Newton's laws" shows that a list is in, and
        // "Pulleys" marks the card with the recording to open.
        backend.on("GET", "/schedule-live-class/get-all",
                   CannedReply::json(
                       {{"data",
                         {{"Ongoing", Json::array({walkClass(5, "Newton's laws", "ONGOING")})},
                          {"Today", Json::array({walkClass(6, "Friction", "SCHEDULED")})},
                          {"Week", Json::array({walkClass(7, "Momentum", "NOT_STARTED")})},
                          {"Completed", Json::array({walkClass(8, "Pulleys", "FINISHED"),
                                                     walkClass(9, "Energy", "FINISHED")})}}}}));
        // One assignment serves all four routes below. Its topicId must stay "12", the number at
        // the end of the by-topic route, and the walk waits for "worksheet.pdf", the last part of
        // the file's key.
        const Json assignment = {
            {"id", 31},
            {"topicId", "12"},
            {"topicName", "Waves"},
            {"subjectId", "1"},
            {"instructorName", "R. Sen"},
            {"description", "Solve the sheet"},
            {"AssignmentFiles", Json::array({{{"id", 33}, {"key", "a/worksheet.pdf"}}})}};
        backend.on("GET", "/assignment/recent-assignment", walkRows(Json::array({assignment})));
        backend.on("GET", "/assignment/latest-assignment", walkRows(Json::array({assignment})));
        backend.on("GET", "/assignment/get-assignment-by-topic-id/12",
                   walkRows(Json::array({assignment})));
        backend.on("GET", "/assignment/get-all-assignments-topic-id",
                   walkRows(Json::array({assignment})));
        // The id 42 and the topic 12 return in the paths below, and lectureNo 3 is what the walk
        // looks for as "Lecture 3". Change any of them here and the routes and the steps must
        // follow.
        const Json solo = {{"id", 42},
                           {"topicId", "12"},
                           {"topic", "Waves"},
                           {"lectureNo", 3},
                           {"mentorName", "R. Sen"},
                           {"agenda", "Crest\r\nTrough"},
                           {"description", "Solo notes"}};
        backend.on("GET", "/solo-lecture/latest-room", walkRows(Json::array({solo})));
        backend.on("GET", "/solo-lecture/get-soloclass-for-topicbasedrecording/12",
                   walkRows(Json::array({solo})));
        backend.on(
            "GET", "/solo-lecture/get-details-data-for-class/42",
            CannedReply::json(
                {{"status", true},
                 {"data",
                  {{"soloClassroomDetails", solo},
                   {"soloClassRoomFile", walkFiles(50, "waves.pdf")},
                   {"soloClassRoomRecordings",
                    Json::array({{{"tpStreamId", "tp-solo"}, {"soloClassRoomId", 42}}})}}}}));
        // The same room as in the details reply, but with other keys: the fields lie flat under
        // "data", and the files are under "SoloClassRoomFiles" instead of "soloClassRoomFile".
        // Each spelling belongs to its route.
        backend.on(
            "GET", "/recording/view-solo-recording",
            CannedReply::json(
                {{"status", true},
                 {"data",
                  {{"id", 42},
                   {"topic", "Waves"},
                   {"mentorName", "R. Sen"},
                   {"description", "Solo notes"},
                   {"agenda", "Crest"},
                   {"SoloClassRoomFiles", walkFiles(50, "waves.pdf")},
                   {"SoloClassRoomRecordings",
                    Json::array({{{"tpStreamId", "tp-solo"}, {"soloClassRoomId", 42}}})}}}}));
        // The "tp-solo" in the path is the tpStreamId of the solo recordings above, so the two
        // have to change together.
        backend.on("POST", "/api/v1/ulvo/assets/tp-solo/access_tokens/",
                   CannedReply::json({{"playback_url", base + "/play/solo"}, {"code", "c3"}}));
        backend.on(
            "GET", "/generic/latest-completed-live-classroom",
            walkRows(Json::array(
                {{{"id", 8},
                  {"mentorName", "Dr. Rao"},
                  {"LiveClassRoomDetail",
                   {{"topicId", "12"}, {"topicName", "Work"}, {"description", "Notes"}}}}})));
        // The topic id is a string here and equals the "12" of the assignment, solo and lecture
        // routes, so a card opened from this list leads to replies that exist.
        backend.on("POST", "/webservices/apis/subject_wise_topics",
                   walkLegacy(Json::array({{{"id", "12"}, {"name", "Waves"}}})));
        // "Mechanics" is the text the walk waits for on the teacher's courses page.
        backend.on("POST", "/webservices/apis/chapters",
                   walkLegacy(Json::array({{{"id", "3"}, {"name", "Mechanics"}}})));
        backend.on("POST", "/webservices/apis/all_topics",
                   walkLegacy(Json::array({{{"id", "12"}, {"name", "Waves"}}})));
        // lectureNo 3 gives the library its "Lecture 3" entry, which the walk to the lecture
        // details clicks next. The date is fixed, unlike that of walkClass.
        backend.on("GET", "/lecture/get-lecture-by-topic-name/12/both",
                   walkRows(Json::array({{{"id", 105},
                                          {"roomId", "room-5"},
                                          {"scheduledDate", "2026-12-10T00:00:00.000Z"},
                                          {"classLevel", "Level_Alpha"},
                                          {"LiveClassRoomDetail",
                                           {{"topicName", "Waves"},
                                            {"description", "Motion in a line"},
                                            {"lectureNo", 3}}}}})));
        backend.on("GET", "/solo-lecture/get-topic-details/12",
                   CannedReply::json({{"totalLectures", 1},
                                      {"transformedData",
                                       {{"topicId", "12"},
                                        {"topic", "Waves"},
                                        {"SoloClassRoomRecordings", Json::array()},
                                        {"SoloClassRoomFiles", Json::array()}}}}));
        backend.on("GET", "/generic/get-all-timetable", walkRows(Json::array()));
        // A finished class with a second recording, which its page lists as a tile.
        backend.on(
            "GET", "/recording/view-live-recording",
            CannedReply::json(
                {{"status", true},
                 {"data",
                  {{"id", 8},
                   {"mentorName", "Dr. Rao"},
                   {"LiveClassRoomFiles", walkFiles(80, "forces.pdf")},
                   {"LiveClassRoomDetail",
                    {{"topicName", "Pulleys"},
                     {"description", "Forces and motion"},
                     {"agenda", "Inertia\r\nForce"}}},
                   {"LiveClassRoomRecordings",
                    Json::array({{{"tpStreamId", "tp-rec"}}, {{"tpStreamId", "tp-rec2"}}})}}}}));
    }

    // The page's player once it plays (its address has come).
    ::testing::AssertionResult waitForPlayer() const
    {
        // The screen is looked up anew at every poll, so a player created late, or on a screen
        // that has just replaced another, is still found. One that exists but is hidden does not
        // count.
        if (waitUntil([&] {
                for (const QWidget* w :
                     screen()->findChildren<QWidget*>(QStringLiteral("fakeWebView")))
                    if (w->isVisible())
                        return true;
                return false;
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the player never showed";
    }

    // The top route: the frame of the page, or the dialog over it.
    QWidget* top() const { return window->navigator()->routes().back().widget.data(); }
    // Null when the top route is a dialog, which is how pageArea and walk tell a dialog from a
    // framed page. The stack of routes must not be empty, since top() takes its last entry.
    MainScaffold* frame() const { return qobject_cast<MainScaffold*>(top()); }
    // Where the page's own controls stand: the frame's page, or the dialog.
    QWidget* pageArea() const { return frame() ? frame()->page() : top(); }

    ::testing::AssertionResult backHome()
    {
        // One Escape for each overlay, four at most, so a dialog that ignores the key ends in a
        // failure and not in an endless loop. The overlays go first because the bar is clicked
        // next.
        for (int i = 0; i < 4 && window->navigator()->hasOverlayOnTop(); ++i)
            pressKey(Qt::Key_Escape);
        if (window->navigator()->hasOverlayOnTop())
            return ::testing::AssertionFailure() << "a dialog stays open";
        if (auto moved = clickNavigation(QStringLiteral("Home"), QStringLiteral("Home")); !moved)
            return moved;
        return waitForScreen(QStringLiteral("HomeScreen"));
    }

    // The role, page and width together keep the files apart: the teacher's "exam portal" at 600
    // is saved as teacher-exam-portal-600.png. A later run writes over the same names.
    void keepPicture(const WalkPage& page) const
    {
        QDir().mkpath(QString::fromLatin1(kPictures));
        drawnImage(screen()).save(
            QStringLiteral("%1/%2-%3-%4.png")
                .arg(QString::fromLatin1(kPictures))
                .arg(page.role ? QStringLiteral("teacher") : QStringLiteral("student"))
                .arg(QString::fromLatin1(page.name).replace(u' ', u'-'))
                .arg(width()));
    }

    void walk(const WalkPage& page);
};

// Names a widget in failure messages by its class, then its object name and shown text if it has
// them, for example: QPushButton "send" showing "Submit". The text is cut at 40 characters to keep
// the message readable.
QString walkDescribe(const QWidget* w)
{
    QString out = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        out += QStringLiteral(" \"%1\"").arg(w->objectName());
    if (const QString name = shownName(w); !name.isEmpty())
        out += QStringLiteral(" showing \"%1\"").arg(name.left(40));
    return out;
}

// An empty result means either no accessible interface or a name of nothing but spaces; the checks
// treat both as unnamed.
QString walkAccessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// Shown whole in every scroll area around it and in the window; one larger than a view shows
// as much of itself as the view holds.
::testing::AssertionResult walkInView(const QWidget* w)
{
    // Collected from the inside out, ending with the window. A scroll area counts only if its
    // scrolled content holds the widget; its own scroll bars, for instance, stand outside that
    // content and do not move with it.
    std::vector<const QWidget*> views;
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<const QScrollArea*>(up);
            area && area->widget() && area->widget()->isAncestorOf(w))
            views.push_back(area->viewport());
    views.push_back(w->window());
    for (const QWidget* view : views) {
        // From here on everything is in the view's coordinates, so the view's own rectangle starts
        // at 0, 0.
        const QRect at = placeIn(w, view);
        const QRect shown = at.intersected(view->rect());
        const bool whole = view->rect().contains(at);
        // Height and width are judged apart. In a view 600 high, a 900 high editor passes if it
        // covers all 600, while a 40 high button with 20 showing fails, as 20 is less than the
        // smaller of 40 and 600. A widget wholly outside has an empty intersection and fails too.
        const bool fills = shown.height() == std::min(at.height(), view->height()) &&
                           shown.width() == std::min(at.width(), view->width());
        if (!whole && !fills)
            return ::testing::AssertionFailure()
                   << walkDescribe(w).toStdString() << " at (" << at.x() << ", " << at.y() << ") "
                   << at.width() << "x" << at.height() << " lies outside "
                   << walkDescribe(view).toStdString() << " of " << view->width() << "x"
                   << view->height();
    }
    return ::testing::AssertionSuccess();
}

// Accepts null and answers false, since qobject_cast passes null through; walk relies on that when
// nothing has the focus. QTextEdit and QPlainTextEdit are unrelated classes, so both are asked.
bool walkIsField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

// What a click would open or press: buttons, fields, choices and what shows a hand.
bool walkIsClickable(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w->parentWidget()))
        return false; // a field's own icons: the field is the control
    // Likewise for the parts inside a combo box: the box is what takes the focus, and its parts
    // would otherwise be reported as out of Tab's reach.
    if (qobject_cast<const QComboBox*>(w->parentWidget()))
        return false;
    // A child without a cursor of its own reports its parent's. Without the WA_SetCursor test,
    // every label inside a card that shows a hand would count as a control.
    return qobject_cast<const QAbstractButton*>(w) || walkIsField(w) ||
           (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor);
}

// A player at the page's top fills a narrow window: the engine's view, the page's real first
// control, is no Tab stop in the test's stand-in.
bool belowAPlayer(const QWidget* area, const QWidget* first)
{
    // Only a visible player that starts strictly higher than the control excuses it: a player at 0
    // with the control at 240 does, one below the control does not.
    for (const QWidget* player : area->findChildren<QWidget*>(QStringLiteral("fakeWebView")))
        if (player->isVisible() && placeIn(player, area).top() < placeIn(first, area).top())
            return true;
    return false;
}

// Follows the chain of focus proxies to the widget that really takes the focus, which is the one
// QApplication::focusWidget() reports. Comparing the outer widget with the Tab stops would miss
// it. Null stays null.
QWidget* walkProxied(QWidget* w)
{
    while (w && w->focusProxy())
        w = w->focusProxy();
    return w;
}

// A failed ASSERT leaves only this walk: the test's loop goes on with the next page, which starts
// with backHome again and so does not depend on how this one ended.
void PageWalk::walk(const WalkPage& page)
{
    SCOPED_TRACE(page.name);
    ASSERT_TRUE(backHome());
    const auto reached = page.reach(*this);
    ASSERT_TRUE(reached);
    if (page.loaded) {
        ASSERT_TRUE(waitForShown(QString::fromUtf8(page.loaded)));
    }
    // Handling one round of events can post more, such as a layout after a resize, so a second
    // round runs before anything is drawn or measured.
    settleEvents();
    settleEvents();
    keepPicture(page);
    // For a framed page the route is the whole frame with its bars, and the area only the page
    // inside; for a dialog both are the same widget. Texts and clickable controls are checked over
    // the route, the first control and the Tab order by the area.
    QWidget* route = top();
    QWidget* area = pageArea();
    ASSERT_TRUE(route && area);

    // At its top: no list of it scrolled on, across or down.
    for (QScrollArea* scroll : route->findChildren<QScrollArea*>()) {
        if (!scroll->isVisible())
            continue;
        // Compared with the bar's minimum and not with 0, so the check holds whatever range the
        // bar has. A bar with nothing to scroll passes, as its value can only be the minimum.
        for (QScrollBar* bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()})
            EXPECT_EQ(bar->value(), bar->minimum())
                << walkDescribe(scroll).toStdString() << " opens scrolled to " << bar->value()
                << " of " << bar->maximum()
                << (bar == scroll->verticalScrollBar() ? " down" : " across");
    }
    // Its first control in view.
    // (A page that shows only a web page has none of its own.)
    QWidget* first = firstTabStop(area);
    if (first && !belowAPlayer(area, first)) {
        EXPECT_TRUE(walkInView(first)) << "its first control";
    }
    // No frame means the top route is a dialog.
    if (!frame()) { // a dialog opens in its first field
        EXPECT_TRUE(walkIsField(QApplication::focusWidget()))
            << "the dialog opens with the focus on "
            << (QApplication::focusWidget()
                    ? walkDescribe(QApplication::focusWidget()).toStdString()
                    : std::string("nothing"));
    }

    // Its texts whole.
    for (QWidget* w : route->findChildren<QWidget*>()) {
        // Hidden widgets and those without width have no text on screen to judge.
        if (!w->isVisible() || w->width() <= 0)
            continue;
        // The kinds of widget whose text is checked, the bars' buttons included, since the search
        // covers the whole route.
        if (qobject_cast<QLabel*>(w) || qobject_cast<ElidedLabel*>(w) ||
            qobject_cast<QAbstractButton*>(w)) {
            EXPECT_TRUE(textNotCut(w)) << walkDescribe(w).toStdString();
        }
    }

    // By keyboard: Tab from the first control round the whole frame, each control named and in
    // view as it takes the focus; the page's controls before the bottom bar.
    // A page whose lists came after it opened holds the focus itself: the first Tab goes in.
    if (!first || QApplication::focusWidget() != first) {
        // Not pressed when the first control already has the focus, or the round would start at
        // the second one and count the first as the last.
        ASSERT_TRUE(pressKey(Qt::Key_Tab));
    }
    std::vector<QWidget*> reachedByTab;
    std::set<QWidget*> reported;
    // One letter for each stop, in the order reached: three page controls, one in the top bar and
    // two in the bottom bar give PPPTBB.
    QString order; // P the page, T the top bar, B the bottom bar
    // The limit ends a round that never comes back to its start, as when Tab circles among later
    // controls only.
    for (int i = 0; i < 400; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "the focus went away";
        // Back at the first stop, so the round is complete. This has to be asked before the next
        // test: on a page with a single stop, first and last are the same widget, and that is a
        // finished round and not a stuck one.
        if (!reachedByTab.empty() && focus == reachedByTab.front())
            break;
        // The same widget twice running means it kept the Tab for itself, as a text editor that
        // inserts tabs does.
        if (!reachedByTab.empty() && focus == reachedByTab.back()) {
            ADD_FAILURE() << "Tab stays in " << walkDescribe(focus).toStdString();
            break;
        }
        reachedByTab.push_back(focus);
        // Checks each widget once, so a circle that leaves out the first stop does not repeat its
        // failures up to the limit.
        if (reported.insert(focus).second) {
            EXPECT_FALSE(walkAccessibleName(focus).isEmpty())
                << walkDescribe(focus).toStdString() << " has no accessible name";
            EXPECT_TRUE(walkInView(focus)) << "as it takes the focus by Tab";
        }
        // Inside the area is P. In the frame but outside the page, the top edges decide: with the
        // page starting at 56, a button at 700 is B and one at 8 is T. Everything else is T,
        // including a stop outside a dialog. mapTo needs an ancestor, hence the isAncestorOf test
        // before it.
        const QChar part =
            area == focus || area->isAncestorOf(focus) ? u'P'
            : frame() && frame()->isAncestorOf(focus) &&
                    focus->mapTo(frame(), QPoint(0, 0)).y() > area->mapTo(frame(), QPoint(0, 0)).y()
                ? u'B'
                : u'T';
        order += part;
        ASSERT_TRUE(pressKey(Qt::Key_Tab));
    }
    // Up to the last P there may be nothing but P. PPPTB passes with 3 of 3; PPTP fails with 3 of
    // 4, because the top bar came in between. With no P at all the index is -1, both sides are 0,
    // and the check passes.
    const qsizetype lastPage = order.lastIndexOf(u'P');
    EXPECT_EQ(order.left(lastPage + 1).count(u'P'), lastPage + 1)
        << "Tab leaves the page before its last control: " << order.toStdString();

    // Every control a click would open or press is one Tab reaches, and is named.
    const std::set<QWidget*> tabbed(reachedByTab.begin(), reachedByTab.end());
    for (QWidget* w : route->findChildren<QWidget*>()) {
        // A disabled control is left out, since Tab skips it.
        if (!w->isVisible() || !w->isEnabled() || !walkIsClickable(w))
            continue;
        EXPECT_TRUE(tabbed.count(walkProxied(w)))
            << walkDescribe(w).toStdString() << " is not reached by Tab";
        // A name on either the widget or its focus proxy is enough; it fails only if both are
        // empty.
        EXPECT_FALSE(walkAccessibleName(walkProxied(w)).isEmpty() &&
                     walkAccessibleName(w).isEmpty())
            << walkDescribe(w).toStdString() << " has no accessible name";
    }
}

::testing::AssertionResult walkChain(PageWalk&,
                                     std::vector<std::function<::testing::AssertionResult()>> steps)
{
    // Runs the steps in order and returns the first failure with its message. The steps after it
    // are not tried, since each needs the screen the one before it brought up.
    for (const auto& step : steps)
        if (auto done = step(); !done)
            return done;
    return ::testing::AssertionSuccess();
}

const std::vector<WalkPage>& walkPages()
{
    using T = PageWalk;
    // Makes a reach function from the label in a wide window, the one in a narrow window and the
    // screen to expect. The returned lambda copies the three pointers, and the table's lambdas
    // copy bar itself, because the static table outlives this call. The inner steps may capture by
    // reference, as walkChain runs them before it returns.
    const auto bar = [](const char* wide, const char* narrow, const char* screen) {
        return [=](T& t) {
            return walkChain(t, {[&] {
                                     return t.clickNavigation(QString::fromLatin1(wide),
                                                              QString::fromLatin1(narrow));
                                 },
                                 [&] { return t.waitForScreen(QString::fromLatin1(screen)); }});
        };
    };
    // Built once, on the first call, and shared by the tests of every width, so an entry must not
    // keep anything of one test; the fixture is handed in on each call. The home entries have
    // nothing to do, as walk is already there.
    static const std::vector<WalkPage> pages = {
        {"home", 0, [](T&) { return ::testing::AssertionSuccess(); }, "Newton's laws"},
        {"calendar", 0, bar("Calendar", "Calendar", "CalendarScreen"), "Newton's laws"},
        {"assignments", 0, bar("Assignments", "Assignments", "AssignmentScreen"), "Waves"},
        {"a topic's assignments", 0,
         [bar](T& t) {
             // The wait for "Waves" comes before the click because the card exists only once the
             // list has arrived.
             return walkChain(
                 t, {[&] { return bar("Assignments", "Assignments", "AssignmentScreen")(t); },
                     [&] { return t.waitForShown(QStringLiteral("Waves")); },
                     [&] {
                         return t.clickOnNear(QStringLiteral("View Details"),
                                              QStringLiteral("Waves"));
                     }});
         },
         "worksheet.pdf"},
        {"library", 0, bar("Library", "Library", "LibraryScreen"), "Waves"},
        {"lecture details", 0,
         [bar](T& t) {
             // Three levels deep: the topic "Waves", its "Lecture 3", then the details screen.
             // Both clicks are on a "View Details", so the text nearby tells which card is meant.
             return walkChain(
                 t,
                 {[&] { return bar("Library", "Library", "LibraryScreen")(t); },
                  [&] { return t.waitForShown(QStringLiteral("Waves")); },
                  [&] {
                      return t.clickOnNear(QStringLiteral("View Details"), QStringLiteral("Waves"));
                  },
                  [&] { return t.waitForShown(QStringLiteral("Lecture 3")); },
                  [&] {
                      return t.clickOnNear(QStringLiteral("View Details"),
                                           QStringLiteral("Lecture 3"));
                  },
                  [&] { return t.waitForScreen(QStringLiteral("LibraryLectureDetailsScreen")); }});
         },
         "Recording-1"},
        {"a recording", 0,
         [](T& t) {
             // Starts from a card on the home and not from the bar. It ends only when the player
             // shows, so the picture and the check of the first control see the page with its
             // player in place.
             return walkChain(
                 t,
                 {[&] { return t.waitForShown(QStringLiteral("Pulleys")); },
                  [&] {
                      return t.clickOnNear(QStringLiteral("View Recording"),
                                           QStringLiteral("Pulleys"));
                  },
                  [&] { return t.waitForScreen(QStringLiteral("RecordingPlayerDesktopScreen")); },
                  [&] { return t.waitForPlayer(); }});
         },
         "Recording-1"},
        {"solo details", 0,
         [bar](T& t) {
             // Goes through the library's "Topic Based Recording" card first; the "Waves" and
             // "Lecture 3" that follow belong to the solo lists, and so the path ends on another
             // screen than the lecture details.
             return walkChain(
                 t, {[&] { return bar("Library", "Library", "LibraryScreen")(t); },
                     [&] {
                         return t.clickOnNear(QStringLiteral("View Details"),
                                              QStringLiteral("Topic Based Recording"));
                     },
                     [&] { return t.waitForShown(QStringLiteral("Waves")); },
                     [&] {
                         return t.clickOnNear(QStringLiteral("View Details"),
                                              QStringLiteral("Waves"));
                     },
                     [&] { return t.waitForShown(QStringLiteral("Lecture 3")); },
                     [&] {
                         return t.clickOnNear(QStringLiteral("View Details"),
                                              QStringLiteral("Lecture 3"));
                     },
                     [&] { return t.waitForScreen(QStringLiteral("SoloClassDetailsScreen")); }});
         },
         "waves.pdf"},
        {"exam portal", 0, bar("Exam Portal", "ExamPortal", "ExamPortalPlayer"), nullptr},
        {"suggestion", 0,
         [](T& t) {
             // No screen is awaited here; the "Submit" text that walk waits for shows that the
             // page is up.
             return t.clickNavigation(QStringLiteral("Suggestion"),
                                      QStringLiteral("StudentSuggestion"));
         },
         "Submit"},
        {"home", 1, [](T&) { return ::testing::AssertionSuccess(); }, "Waves"},
        {"calendar", 1, bar("Calendar", "Calendar", "CalendarScreen"), "Newton's laws"},
        {"courses", 1, bar("Courses", "Library", "MyCoursesScreen"), "Mechanics"},
        {"uploads", 1, bar("Uploads", "Assignments", "MyUploads"), "Waves"},
        {"exam portal", 1, bar("Exam Portal", "ExamPortal", "ExamPortalPlayer"), nullptr},
        {"suggestions", 1, bar("Suggestion", "Suggestion", "MainSuggestionPage"),
         "Suggestion number 1"},
    };
    return pages;
}

TEST_P(PageWalk, EveryPageOpensAtItsTopWithItsTextsWholeAndItsControlsWithinTabsReach)
{
    // Both roles share one window, the student first. The replies are set before the sign-in, so
    // the home's first requests already find them.
    for (const std::int64_t role : {0, 1}) {
        SCOPED_TRACE(role ? "a teacher" : "a student");
        serveSampleLists(role);
        if (role) {
            // The second role starts while the student is still signed in, perhaps with a dialog
            // open from the last walk, so overlays are closed before the sign-out.
            ASSERT_TRUE(backHome());
            ASSERT_TRUE(signOut());
        }
        ASSERT_TRUE(signInAs(role ? QStringLiteral("meera@example.com")
                                  : QStringLiteral("asha@example.com")));
        // A toast left from the sign-in would otherwise lie over the first pages while they are
        // clicked and drawn.
        letToastsPass();
        for (const WalkPage& page : walkPages())
            if (page.role == role)
                walk(page);
    }
}

// Tab until the control named `name` has the focus; at most round the page twice.
::testing::AssertionResult tabTo(const QString& name)
{
    // Looks before it presses, so a control that already has the focus costs no Tab. The shown
    // name must match exactly, and the first match wins.
    for (int i = 0; i < 200; ++i) {
        if (QWidget* focus = QApplication::focusWidget(); focus && shownName(focus) == name)
            return ::testing::AssertionSuccess();
        if (auto pressed = pressKey(Qt::Key_Tab); !pressed)
            return pressed;
    }
    return ::testing::AssertionFailure() << "Tab never reaches \"" << name.toStdString() << "\"";
}

// A file opens in its viewer from the keyboard: Space opens it, Return does not.
::testing::AssertionResult opensBySpace(PageWalk& t, const QString& file)
{
    // The focus must be on the file before any key is sent, as Return and Space go to whatever
    // holds it.
    if (auto reached = tabTo(file); !reached)
        return reached;
    if (auto focused = walkInView(QApplication::focusWidget()); !focused)
        return focused;
    // For a person to look at: the focused chip in its page.
    QDir().mkpath(QString::fromLatin1(kPictures));
    drawnImage(t.screen())
        .save(QStringLiteral("%1/focused-%2-%3.png")
                  .arg(QString::fromLatin1(kPictures), file)
                  .arg(t.screen()->width()));
    // Earlier openings stay in the list of requests, so the check is on the growth and not on the
    // total.
    const std::size_t before = t.requestsTo("/generic/open-file").size();
    // Return goes first and must ask for nothing. With 2 requests before, exactly 3 may stand
    // after both keys; a fourth fails the check below.
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Space);
    if (!waitUntil([&] { return t.window->navigator()->hasOverlayOnTop(); }))
        return ::testing::AssertionFailure()
               << "Space on \"" << file.toStdString() << "\" opened no viewer";
    // The viewer can be up before its request has reached the backend, so the request is awaited
    // before the exact count is taken.
    if (auto asked = t.waitForRequest("/generic/open-file", before + 1); !asked)
        return asked;
    if (t.requestsTo("/generic/open-file").size() != before + 1)
        return ::testing::AssertionFailure() << "Return opened the file too";
    // Closes the viewer again so that the caller goes on in the page below it.
    pressKey(Qt::Key_Escape);
    if (!waitUntil([&] { return !t.window->navigator()->hasOverlayOnTop(); }))
        return ::testing::AssertionFailure() << "the viewer stays open";
    return ::testing::AssertionSuccess();
}

// One student session passes through two pages, so the order matters: each viewer has to be closed
// before the next control is sought.
TEST_P(PageWalk, FilesAndRecordingsAreTabStopsThatSpaceOpens)
{
    serveSampleLists(0);
    ASSERT_TRUE(signInAs(QStringLiteral("asha@example.com")));
    letToastsPass();

    // A finished class's recording page: its notes and its recording tile.
    ASSERT_TRUE(waitForShown(QStringLiteral("Pulleys")));
    ASSERT_TRUE(clickOnNear(QStringLiteral("View Recording"), QStringLiteral("Pulleys")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("RecordingPlayerDesktopScreen")));
    ASSERT_TRUE(waitForShown(QStringLiteral("forces.pdf")));
    EXPECT_TRUE(opensBySpace(*this, QStringLiteral("forces.pdf")));
    // "tp-rec" is the first recording in the reply for the finished class, the one behind the
    // "Recording-1" tile.
    const std::string playback = "/api/v1/ulvo/assets/tp-rec/access_tokens/";
    // The page asks for playback by itself when it opens. That request must be in before the count
    // is taken, or it could pass for the one Space causes: with 1 counted here, the wait below is
    // for a second.
    ASSERT_TRUE(waitForRequest(playback));
    const std::size_t played = requestsTo(playback).size();
    ASSERT_TRUE(tabTo(QStringLiteral("Recording-1")));
    EXPECT_TRUE(walkInView(QApplication::focusWidget()));
    ASSERT_TRUE(pressKey(Qt::Key_Space));
    EXPECT_TRUE(waitForRequest(playback, played + 1)) << "Space did not play the recording";

    // A topic's assignments: the worksheet.
    ASSERT_TRUE(clickNavigation(QStringLiteral("Assignments"), QStringLiteral("Assignments")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Waves")));
    ASSERT_TRUE(clickOnNear(QStringLiteral("View Details"), QStringLiteral("Waves")));
    ASSERT_TRUE(waitForShown(QStringLiteral("worksheet.pdf")));
    EXPECT_TRUE(opensBySpace(*this, QStringLiteral("worksheet.pdf")));
}

// Each width runs both tests as its own case, with names ending in 1280px, 600px or 420px.
// GoogleTest wants these suffixes unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Widths, PageWalk, ::testing::Values(1280, 600, 420),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "px";
                         });

} // namespace
} // namespace ulvo::test

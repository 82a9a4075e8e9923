// What the screens draw, checked in the whole client as a user reaches them: backgrounds under
// lists and dialogs, and the places of texts and buttons at the three widths users have.
#include "journeys/journey_fixture.h"

#include "data/emoji/emoji_table.h"
#include "pages/common/livestream/live_chat_card.h"
#include "support/pixels.h"
#include "support/wait.h"
#include "widget/popups/emoji_container.h"
#include "widget/style/elided_label.h"
#include "widget/style/emoji_text.h"
#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace ulvo::test {
namespace {

using Json = nlohmann::ordered_json;

// Where a widget stands in the window.
QRect inWindow(const QWidget* w)
{
    // The result is in the window's coordinates, so it can be compared between widgets of
    // different parents and used to pick pixels from a picture of the window.
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The visible children of a type under `root`, left to right.
template <typename T> std::vector<T*> visibleChildren(const QWidget* root, const char* name)
{
    std::vector<T*> out;
    // isVisible() is also true for a widget that is scrolled out of view, so callers that read
    // pixels must still clip to the viewport. A null name accepts every object name.
    for (T* w : root->findChildren<T*>())
        if (w->isVisible() && (!name || w->objectName() == QLatin1String(name)))
            out.push_back(w);
    std::sort(out.begin(), out.end(),
              [](const T* a, const T* b) { return inWindow(a).x() < inWindow(b).x(); });
    return out;
}

// With several matches the leftmost one is returned, with none a null pointer, which callers check
// before use.
QWidget* visibleNamed(const QWidget* root, const char* name)
{
    const auto found = visibleChildren<QWidget>(root, name);
    return found.empty() ? nullptr : found.front();
}

// Where a picture holds strong colours (an emoji of the colour font; never text in grey).
QRect colouredArea(const QImage& drawn)
{
    // Starts as a null rectangle, which a union ignores, so the area begins at the first coloured
    // pixel. Grey has saturation 0 and never counts; a picture without strong colour gives height
    // 0.
    QRect area;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (const QColor c = drawn.pixelColor(x, y); c.hsvSaturation() > 120 && c.value() > 120)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The gaps between neighbouring cards of the list show the panel's colour, top to bottom.
::testing::AssertionResult gapsShowThePanel(QWidget* window, QScrollArea* list)
{
    // Brought into view as the page's own scroll would bring it.
    for (QWidget* up = list->parentWidget(); up; up = up->parentWidget())
        if (auto* page = qobject_cast<QScrollArea*>(up)) {
            // Each scroll area around the list is scrolled, from the inside out. The events must
            // settle before the picture and the positions are taken, or the two would not match.
            page->ensureWidgetVisible(list, 0, 0);
            settleEvents();
        }
    const QImage drawn = drawnImage(window);
    const QRect shown = inWindow(list->viewport()).intersected(drawn.rect());
    std::vector<QRect> cards;
    // Direct children only: the labels and buttons inside a card would otherwise count as cards
    // and make false gaps.
    for (QWidget* card : list->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (card->isVisible())
            cards.push_back(inWindow(card));
    // The order of the children need not be their order on screen, and the loop below takes
    // neighbours in the vector as neighbours in the strip.
    std::sort(cards.begin(), cards.end(),
              [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    int gaps = 0;
    for (std::size_t i = 1; i < cards.size(); ++i) {
        // The middle column of the gap: with one card ending at 199 and the next starting at 212,
        // x is (199 + 212) / 2 = 205.
        const int x = (cards[i - 1].right() + cards[i].left()) / 2;
        // A gap that is scrolled out of the viewport has no pixels of its own in the picture.
        if (x <= shown.left() || x >= shown.right())
            continue;
        ++gaps;
        // Every third row is sampled, starting two pixels below the viewport's top edge and ending
        // short of its bottom one; the first wrong pixel ends the check with its position.
        for (int y = shown.top() + 2; y < shown.bottom() - 1; y += 3) {
            if (auto near = nearColour(drawn.pixelColor(x, y), style::kPanelBlue); !near)
                return near << " at (" << x << ", " << y << ") between cards " << i << " and "
                            << i + 1;
        }
    }
    // Without this the check would pass with no gap looked at, for instance when a single card
    // fills the viewport.
    if (gaps == 0)
        return ::testing::AssertionFailure() << "no gap between two cards on screen";
    // Outside a card's rounded corners, too.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const QRect& card = cards[i];
        // One pixel inside each corner of the card's rectangle, where the rounding leaves the
        // panel uncovered. A card 200 wide at (0, 0) has its top right corner at (199, 0), so
        // (198, 1) is read.
        for (const QPoint at :
             {card.topLeft() + QPoint(1, 1), card.topRight() + QPoint(-1, 1),
              card.bottomLeft() + QPoint(1, -1), card.bottomRight() + QPoint(-1, -1)}) {
            if (!shown.contains(at))
                continue;
            if (auto near = nearColour(drawn.pixelColor(at), style::kPanelBlue); !near)
                return near << " at (" << at.x() << ", " << at.y() << "), a corner of card "
                            << i + 1;
        }
    }
    return ::testing::AssertionSuccess();
}

// A journey through the client that runs once for each window width. The steps that return void
// use ASSERT_ macros, which leave only the step itself, so tests call them inside
// ASSERT_NO_FATAL_FAILURE to stop as well. Steps that return an AssertionResult pass the reason
// for a failure on to the caller.
class DrawnScreens : public Journey {
public:
    // For the table of facts below.
    using Journey::clickNavigation;
    using Journey::clickOn;
    using Journey::screen;
    using Journey::signInAs;
    using Journey::waitForShown;

    void signInAsTeacher()
    {
        serveInstitute(1);
        // Solo classes with descriptions of one to three lines.
        Json rooms = Json::array();
        for (int i = 1; i <= 6; ++i) {
            std::string description = "Notes";
            // The length follows i % 3: rooms 1 and 4 get 12 repeats, rooms 2 and 5 get 24, rooms
            // 3 and 6 only "Notes". The cards thus differ in text height, which the check for
            // level buttons relies on.
            for (int words = 0; words < (i % 3) * 12; ++words)
                description += " of the solo class";
            rooms.push_back({{"id", i},
                             {"topicId", "12"},
                             {"topic", "Solo topic " + std::to_string(i)},
                             {"mentorName", "Meera Rao"},
                             {"agenda", ""},
                             {"description", description}});
        }
        // The answer is set before the sign-in, because the home that follows shows these rooms.
        backend.on("GET", "/solo-lecture/latest-room",
                   CannedReply::json({{"message", "ok"}, {"data", rooms}}));
        ASSERT_TRUE(signInAs(QStringLiteral("meera@example.com")));
        letToastsPass();
        // The first card's text on screen tells that the rooms have arrived; tests that look for
        // the list right after this step depend on it.
        ASSERT_TRUE(waitForShown(QStringLiteral("Solo topic 1")));
        settleEvents();
    }

    // A student on the details of a lecture, reached from the home through its course.
    void openLectureAsStudent()
    {
        serveInstitute(0);
        ASSERT_TRUE(signInAs(QStringLiteral("asha@example.com")));
        letToastsPass();
        // The label "View Details" is used for courses and for lectures, so the text nearby picks
        // the button that is meant.
        ASSERT_TRUE(clickOnNear(QStringLiteral("View Details"), QStringLiteral("Level Alpha")));
        ASSERT_TRUE(waitForShown(QStringLiteral("Lecture 3")));
        ASSERT_TRUE(clickOnNear(QStringLiteral("View Details"), QStringLiteral("Lecture 3")));
        ASSERT_TRUE(waitForScreen(QStringLiteral("LibraryLectureDetailsScreen")));
        ASSERT_TRUE(waitForShown(QStringLiteral("notes.pdf")));
        settleEvents();
    }

    // From the home: a class scheduled for today, started and joined.
    void joinOwnClass()
    {
        // The same label is clicked twice in this step: here it opens the form, and after the
        // fields are filled it sends it.
        ASSERT_TRUE(clickOn(QStringLiteral("Schedule Class")));
        ASSERT_TRUE(fillTodaysClass());
        ASSERT_TRUE(clickOn(QStringLiteral("Schedule Class")));
        ASSERT_TRUE(waitForToast(QStringLiteral("Class Scheduled successfully")));
        letToastsPass();
        ASSERT_TRUE(waitForShown(QStringLiteral("Start")));
        ASSERT_TRUE(clickOn(QStringLiteral("Start")));
        ASSERT_TRUE(waitForScreen(QStringLiteral("LiveClassPreviewScreen")));
        // The screen alone is not enough: the step goes on to join only once the other side has
        // seen the preview event.
        ASSERT_TRUE(waitForPeerEvent(QStringLiteral("join_room_preview")));
        ASSERT_TRUE(clickOn(QStringLiteral("Join class")));
        ASSERT_TRUE(waitForScreen(QStringLiteral("LiveClassDesktopScreen")));
        settleEvents();
    }

    // Gives null when the panel or its list is not there, so callers report that instead of
    // crashing.
    QScrollArea* soloList() const
    {
        QWidget* panel = visibleNamed(screen(), "Soloclasses");
        return panel ? panel->findChild<QScrollArea*>(QStringLiteral("dashboardList")) : nullptr;
    }

    // Back on the home, every dialog closed as a user closes it.
    ::testing::AssertionResult backHome()
    {
        // One Escape for each open overlay, four at most, so a dialog that ignores the key ends in
        // the failure below and not in an endless loop.
        for (int i = 0; i < 4 && window->navigator()->hasOverlayOnTop(); ++i) {
            pressKey(Qt::Key_Escape);
            settleEvents();
        }
        if (window->navigator()->hasOverlayOnTop())
            return ::testing::AssertionFailure() << "a dialog stays open";
        // The navigation is used only from another screen; on the home already, the step just
        // waits for the cards.
        if (!showsScreen(QStringLiteral("HomeScreen")))
            if (auto moved = clickNavigation(QStringLiteral("Home"), QStringLiteral("Home"));
                !moved)
                return moved;
        if (auto home = waitForScreen(QStringLiteral("HomeScreen")); !home)
            return home;
        return waitForShown(QStringLiteral("Solo topic 1"));
    }

    // A picture of the window for a person to look at when a check fails.
    void keepPicture(const QString& name) const
    {
        // The width is part of the name, so the runs at different widths do not overwrite each
        // other: "scrolled-strip" at 1280 becomes drawn-scrolled-strip-1280.png in the temporary
        // folder.
        drawnImage(screen()).save(
            QDir::temp().filePath(QStringLiteral("drawn-%1-%2.png").arg(name).arg(width())));
    }
};

TEST_P(DrawnScreens, TheGapsBetweenCardsShowThePanelBeforeAndAfterTheStripScrolls)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher());
    QScrollArea* list = soloList();
    ASSERT_TRUE(list) << "no Solo Classes list on the teacher's home";
    EXPECT_TRUE(gapsShowThePanel(screen(), list)) << "as the home first shows";

    // The user pages the strip on with its scroll bar.
    QScrollBar* bar = list->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // With a maximum of 0 the strip would fit whole, the click could not move it, and the second
    // check would only repeat the first.
    ASSERT_GT(bar->maximum(), 0);
    const int before = bar->value();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 20, bar->height() / 2));
    // The strip must really have moved before the second picture is taken; its value is compared
    // with the one read before the click.
    ASSERT_TRUE(waitUntil([&] { return bar->value() != before; }));
    settleEvents();
    const bool scrolled = gapsShowThePanel(screen(), list);
    if (!scrolled)
        keepPicture(QStringLiteral("scrolled-strip"));
    EXPECT_TRUE(scrolled) << "after the strip scrolled";
}

TEST_P(DrawnScreens, TheLiveClassColumnInsetsItsTextsLikeItsOtherContent)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher());
    ASSERT_NO_FATAL_FAILURE(joinOwnClass());
    QWidget* column = visibleNamed(screen(), "LiveChatSectionWidget");
    ASSERT_TRUE(column);
    // The column's texts stand 14 pixels in from both sides: a column from x 0 to 299 leaves 14 to
    // 285.
    const QRect inColumn = inWindow(column).marginsRemoved(QMargins(14, 0, 14, 0));

    // Enough messages for the list to scroll; the class sends each back as well.
    ASSERT_TRUE(clickOn(QStringLiteral("Type Something...")));
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(typeText(QStringLiteral("Message %1 of the day, jumping quickly").arg(i)));
        ASSERT_TRUE(pressKey(Qt::Key_Return));
    }
    auto* list = column->findChild<LiveMessageList*>();
    ASSERT_TRUE(list);
    QScrollBar* bar = list->scrollArea()->verticalScrollBar();
    // The 8 messages typed and the 8 sent back make 16 cards. The list must also be long enough to
    // scroll and stand at its end, since the check of the last message below needs it in view.
    ASSERT_TRUE(waitUntil([&] {
        return list->cards().size() == 16 && bar->maximum() > 0 && bar->value() == bar->maximum();
    })) << "the list never reached its end";
    settleEvents();
    const QRect shown = inWindow(list->scrollArea()->viewport());
    for (LiveChatCard* card : list->cards()) {
        const QRect at = inWindow(card);
        // Cards scrolled out of the viewport are passed over.
        if (!at.intersects(shown))
            continue;
        // A card at its least width (the sender's box is fixed) may take the right inset, never
        // more than the column.
        const bool least = card->width() <= card->minimumSizeHint().width();
        // Only the right limit is loosened for a card that cannot shrink further. The left edge
        // must match the inset exactly in both cases, while the right edge may end anywhere before
        // its limit.
        const int right = least ? inWindow(column).right() : inColumn.right();
        EXPECT_TRUE(at.left() == inColumn.left() && at.right() <= right)
            << "a card at x " << at.x() << " to " << at.right() << ", the column's texts at x "
            << inColumn.x() << " to " << inColumn.right();
    }
    // The last message whole, the descenders of its last line too.
    ElidedLabel* last = list->cards().back()->messageLabel();
    // The label must be as high as its lines need: two lines with a spacing of 17 make 34 pixels,
    // and a lower label would cut the last line.
    const int lines = static_cast<int>(last->displayedLines().size());
    EXPECT_EQ(last->height(), lines * QFontMetrics(last->font()).lineSpacing());
    EXPECT_LE(inWindow(last).bottom(), shown.bottom()) << "the last message is cut at the bottom";

    // A poll, and its panel on the "Polls" tab.
    ASSERT_TRUE(clickOnNear(QStringLiteral("Polls"), QStringLiteral("End")));
    ASSERT_TRUE(choose(QStringLiteral("Select type..."), QStringLiteral("MCQ")));
    ASSERT_TRUE(clickOn(QStringLiteral("Enter timer in seconds")));
    ASSERT_TRUE(typeText(QStringLiteral("30")));
    ASSERT_TRUE(clickOn(QStringLiteral("B")));
    ASSERT_TRUE(clickOn(QStringLiteral("Send")));
    // A second "Polls", this time the one near "Ask a question"; the first one, near "End", led to
    // the form for the poll.
    ASSERT_TRUE(clickOnNear(QStringLiteral("Polls"), QStringLiteral("Ask a question")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Question Number")));
    settleEvents();
    // In a narrow window the panel's 200-pixel button makes it wider than the column, which
    // then scrolls: its texts keep the inset from the panel's own edges.
    QWidget* panel = visibleNamed(column, "PollTimer");
    ASSERT_TRUE(panel);
    // Where the column stands now: a narrow window's page scrolls with the clicks.
    QRect inPanel = inWindow(column).marginsRemoved(QMargins(14, 0, 14, 0));
    // The limit is the wider of the two: with the column's inset ending at 285 and a panel ending
    // at 330, texts may reach 330 - 14 = 316. Where the panel is no wider than the column, the
    // column's inset holds.
    inPanel.setRight(std::max(inPanel.right(), inWindow(panel).right() - 14));
    for (const char* text : {"Poll/Q&A", "Question Type", "Question Number", "Correct options"}) {
        const auto found = shownWidgets(column, QString::fromLatin1(text));
        ASSERT_FALSE(found.empty()) << text;
        const QRect at = inWindow(found.front());
        EXPECT_TRUE(inPanel.contains(at))
            << "\"" << text << "\" at x " << at.x() << " to " << at.right()
            << ", the panel's texts at x " << inPanel.x() << " to " << inPanel.right();
    }
}

TEST_P(DrawnScreens, APickedEmojiShowsInColourAsLargeAsInThePicker)
{
    // Without a colour font nothing would be found in strong colours, and the test would fail
    // because of the machine and not the client.
    const QStringList installed = QFontDatabase::families();
    if (std::none_of(colourEmojiFamilies().begin(), colourEmojiFamilies().end(),
                     [&](const QString& f) { return installed.contains(f); }))
        GTEST_SKIP() << "no colour emoji font installed";
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher());
    ASSERT_NO_FATAL_FAILURE(joinOwnClass());

    ASSERT_TRUE(clickOn(QStringLiteral("Emoji")));
    ASSERT_TRUE(clickOn(QStringLiteral("\U0001F600"))); // the smileys' tab
    auto* grid = screen()->findChild<EmojiGrid*>(QStringLiteral("EmojiGrid"));
    ASSERT_TRUE(grid && grid->isVisible());
    settleEvents();
    const QRect cell = grid->cellRect(0);
    // The cell's rectangle is in the grid's own coordinates, as is the picture of the grid, so it
    // cuts out just the first emoji. Only the height of the result is used later.
    const QRect inPicker = colouredArea(drawnImage(grid).copy(cell));
    // Three quarters allow for the empty rim of a glyph: at 24 pixels the coloured part must be at
    // least 18 high. A glyph drawn without colour gives 0 and fails.
    EXPECT_GE(inPicker.height(), grid->emojiPixelSize() * 3 / 4)
        << "the picker's first emoji is not drawn in colour at its size";
    const QString picked = emojiText(grid->emojis().front());
    tapAt(grid, cell.center());

    auto* list = screen()->findChild<LiveMessageList*>();
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return !list->cards().empty(); })) << "nothing was sent";
    settleEvents();
    LiveChatCard* card = list->cards().back();
    ASSERT_EQ(card->message(), picked);
    ElidedLabel* message = card->messageLabel();
    const QRect inChat = colouredArea(drawnImage(message));
    // Both heights are measured in the same way, so they can be compared directly; two pixels of
    // difference are allowed.
    EXPECT_GE(inChat.height(), inPicker.height() - 2)
        << "the emoji in the chat is " << inChat.height() << " px high, in the picker "
        << inPicker.height();
    // Whole: inside the label, which has room for it.
    EXPECT_GT(inChat.top(), 0);
    // Colour in the label's first or last row would mean the emoji may be cut there. In a label 30
    // pixels high the rows are 0 to 29, so the colour must end at row 28 or above.
    EXPECT_LT(inChat.bottom(), message->height() - 1);
}

TEST_P(DrawnScreens, TheLectureDetailsKeepOffTheWindowsEdgeAndTheScrollBar)
{
    ASSERT_NO_FATAL_FAILURE(openLectureAsStudent());
    QWidget* details = visibleNamed(screen(), "LectureDetailWidget");
    ASSERT_TRUE(details);
    auto* page = qobject_cast<QScrollArea*>(visibleNamed(screen(), "UpcomingContentPage"));
    ASSERT_TRUE(page);
    // The page's room: clear of the window's left edge, left of its scroll bar.
    const QRect room = inWindow(page->viewport()).adjusted(8, 0, -1, 0);
    for (const QString& text : {QStringLiteral("Lecture 3"), QStringLiteral("Description"),
                                QStringLiteral("Agenda"), QStringLiteral("Recordings")}) {
        // The search stays inside the details widget, so an equal text elsewhere on the page
        // cannot be taken for it.
        const auto found = shownWidgets(details, text);
        ASSERT_FALSE(found.empty()) << text.toStdString();
        EXPECT_GE(inWindow(found.front()).left(), room.left())
            << "\"" << text.toStdString() << "\" at x " << inWindow(found.front()).left();
    }
    QWidget* chip = visibleNamed(details, "fileChipBox");
    ASSERT_TRUE(chip);
    const QRect at = inWindow(chip);
    EXPECT_TRUE(at.left() >= room.left() && at.right() <= room.right())
        << "the file chip at x " << at.left() << " to " << at.right() << ", the page's room at x "
        << room.left() << " to " << room.right();
}

TEST_P(DrawnScreens, TheTimetableUploadDialogStandsOnItsOwnWhitePanel)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher());
    ASSERT_TRUE(clickNavigation(QStringLiteral("Calendar"), QStringLiteral("Calendar")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("CalendarScreen")));
    ASSERT_TRUE(clickOn(QStringLiteral("Upload Time Table")));
    ASSERT_TRUE(waitForShown(QStringLiteral("Upload")));
    QWidget* dialog = visibleNamed(screen(), "TimetableUpload");
    ASSERT_TRUE(dialog);
    settleEvents();
    const QImage drawn = drawnImage(screen());
    // The three points are 12 pixels in from the left and right edges at half height and 8 above
    // the bottom edge. If the dialog painted no ground of its own, what lies behind it would show
    // there.
    const QRect area = inWindow(dialog);
    // Inside its margins, where nothing of its own is drawn: the dialog's white.
    for (const QPoint at :
         {QPoint(area.left() + 12, area.center().y()), QPoint(area.right() - 12, area.center().y()),
          QPoint(area.center().x(), area.bottom() - 8)}) {
        EXPECT_TRUE(nearColour(drawn.pixelColor(at), Qt::white))
            << "at (" << at.x() << ", " << at.y() << ")";
    }
}

// One fact about where something stands on one screen; the table below holds them all.
struct PlaceFact {
    // Says what should hold; it names the fact in failure messages, and its beginning names the
    // saved picture.
    const char* what;
    // True for facts that are checked only when narrow() holds for the window.
    bool narrowOnly;
    // Gets the running test as an argument, because the table outlives each test. It starts on the
    // teacher's home and may leave dialogs or another screen open, since backHome() clears up
    // before the next fact.
    std::function<::testing::AssertionResult(DrawnScreens&)> check;
};

// The placeholder of the field that shows `hint` fits in the room its field gives it.
::testing::AssertionResult hintFits(const QWidget* root, const QString& hint)
{
    // Other widgets may show the same text, so only a line edit counts, and the first one decides.
    for (QWidget* w : shownWidgets(root, hint))
        if (auto* field = qobject_cast<QLineEdit*>(w))
            return textFits(field, hint);
    return ::testing::AssertionFailure() << "no field \"" << hint.toStdString() << "\"";
}

// Built at the first call and shared by the tests after it. The checks capture nothing, so no
// state passes from one width to the next.
const std::vector<PlaceFact>& placeFacts()
{
    static const std::vector<PlaceFact> facts = {
        {"the Solo Classes cards' \"View Details\" stand level", false,
         [](DrawnScreens& t) -> ::testing::AssertionResult {
             QScrollArea* list = t.soloList();
             if (!list)
                 return ::testing::AssertionFailure() << "no Solo Classes list";
             std::vector<int> tops;
             for (QWidget* b : shownWidgets(list, QStringLiteral("View Details")))
                 tops.push_back(inWindow(b).top());
             // One button alone would be level with itself, so at least two are needed for the
             // comparison.
             if (tops.size() < 2)
                 return ::testing::AssertionFailure() << tops.size() << " buttons shown";
             for (int top : tops)
                 if (top != tops.front())
                     return ::testing::AssertionFailure()
                            << "one at y " << tops.front() << ", another at y " << top;
             return ::testing::AssertionSuccess();
         }},
        {"\"View Time Table\" keeps off the window's left edge", false,
         [](DrawnScreens& t) -> ::testing::AssertionResult {
             if (auto moved =
                     t.clickNavigation(QStringLiteral("Calendar"), QStringLiteral("Calendar"));
                 !moved)
                 return moved;
             if (auto shown = t.waitForShown(QStringLiteral("View Time Table")); !shown)
                 return shown;
             const auto buttons = shownWidgets(t.screen(), QStringLiteral("View Time Table"));
             // The wait above succeeded, so the vector is taken to hold at least one button.
             const int left = inWindow(buttons.front()).left();
             if (left < 8)
                 return ::testing::AssertionFailure() << "at x " << left;
             return ::testing::AssertionSuccess();
         }},
        {"the date field's hint fits", false,
         [](DrawnScreens& t) -> ::testing::AssertionResult {
             if (auto opened = t.clickOn(QStringLiteral("Schedule Class")); !opened)
                 return opened;
             if (auto shown = t.waitForShown(QStringLiteral("dd/mm/yyyy")); !shown)
                 return shown;
             return hintFits(t.screen(), QStringLiteral("dd/mm/yyyy"));
         }},
        {"the profile sheet opens without a focus frame on \"Logout\"", true,
         [](DrawnScreens& t) -> ::testing::AssertionResult {
             if (auto opened = t.clickOn(QStringLiteral("M")); !opened) // Meera's avatar
                 return opened;
             if (auto shown = t.waitForShown(QStringLiteral("Logout")); !shown)
                 return shown;
             // No focus at all is fine too, and the pointer is then null; only a focus on "Logout"
             // itself breaks the fact.
             const QWidget* focus = QApplication::focusWidget();
             if (focus && shownName(focus) == QStringLiteral("Logout"))
                 return ::testing::AssertionFailure() << "\"Logout\" has the focus";
             return ::testing::AssertionSuccess();
         }},
        {"a dialog's dimming lies over both bars", true,
         [](DrawnScreens& t) -> ::testing::AssertionResult {
             QWidget* bottom = visibleNamed(t.screen(), "NavbarMobileBar");
             if (!bottom)
                 return ::testing::AssertionFailure() << "no bottom bar";
             // Inside the bar's rounded ends, clear of its icons.
             const QPoint at(inWindow(bottom).left() + 12, inWindow(bottom).center().y());
             // Read before any dialog opens, as the reference for the same pixel later; taken
             // after the dialog it would already be dimmed.
             const QColor undimmed = drawnImage(t.screen()).pixelColor(at);
             if (auto opened = t.clickOn(QStringLiteral("Calendar")); !opened)
                 return opened;
             if (auto shown = t.waitForShown(QStringLiteral("Upload Time Table")); !shown)
                 return shown;
             if (auto opened = t.clickOn(QStringLiteral("Upload Time Table")); !opened)
                 return opened;
             if (auto shown = t.waitForShown(QStringLiteral("Upload")); !shown)
                 return shown;
             settleEvents();
             const QColor drawn = drawnImage(t.screen()).pixelColor(at);
             // The barrier is black at 138 of 255 over what lies under it.
             const auto dim = [](int c) { return c * (255 - 138) / 255; };
             // Each channel keeps 117 parts of 255: a value of 255 becomes 117, and 200 becomes
             // 23400 / 255 = 91, cut to a whole number. The tolerance of 6 in the comparison
             // absorbs such rounding.
             const QColor dimmed(dim(undimmed.red()), dim(undimmed.green()), dim(undimmed.blue()));
             return nearColour(drawn, dimmed, 6);
         }},
    };
    return facts;
}

// Goes through the whole table after a single sign-in, so each width signs in once for all its
// facts.
TEST_P(DrawnScreens, TextsAndButtonsStandWhereTheyCanBeRead)
{
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher());
    for (const PlaceFact& fact : placeFacts()) {
        if (fact.narrowOnly && !narrow())
            continue;
        SCOPED_TRACE(fact.what);
        // Each fact from the teacher's home.
        ASSERT_TRUE(backHome());
        settleEvents();
        const auto holds = fact.check(*this);
        // The name is the first 24 characters with hyphens for blanks, so "the date field's hint
        // fits" gives "the-date-field's-hint-fi". The picture is taken before the next round
        // closes what is on screen.
        if (!holds)
            keepPicture(QString::fromLatin1(fact.what).left(24).replace(u' ', u'-'));
        // EXPECT lets the remaining facts run after a failure, whereas a failed way home above
        // ends the test, since later facts start there.
        EXPECT_TRUE(holds);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, DrawnScreens, ::testing::Values(1280, 600, 420),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The width becomes the end of the test's name, such as 420px, so a
                             // single width can be picked with a filter.
                             return std::to_string(info.param) + "px";
                         });

} // namespace
} // namespace ulvo::test

/*
 * Checks the card records and the widgets that show them: single cards, headings, grids and
 * horizontal strips. Widgets are put in a TestWindow and shown before their geometry or pixels are
 * read. The expected sizes follow the width of the whole window and switch between 600 and 601
 * pixels: a card takes 0.6 of the window up to 600 and 0.2 above it, while a grid goes from one
 * column to three. Later tests resize, scroll and replace cards to see that the same rules still
 * hold for widgets already on screen.
 */
#include "widget_window.h"

#include "apiservices/models/cards/lecture_card_model.h"
#include "support/pixels.h"
#include "support/user_actions.h"
#include "widget/buildgridview/build_grid_view.h"
#include "widget/card/card_strip.h"
#include "widget/card/ulvo_card.h"
#include "widget/card/ulvo_lecture_card.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <tuple>

namespace ulvo {
namespace {

using testing::TestWindow;

// Has to match the description that physicsCard() carries word for word, since the JSON test
// compares against it. The test on cut descriptions repeats it three times to get a text too long
// for three narrow lines.
const char* const kPhysicsDescription =
    "Explore the fascinating world of Physics with a collection of resources covering classical "
    "mechanics, electromagnetism, thermodynamics, and quantum mechanics. Dive into the "
    "fundamental principles that govern the physical universe.";

// ---- Records -------------------------------------------------------------------------------

TEST(CardModels, PhysicsCardWritesItsFourKeysInOrder)
{
    // Both sides are compared as dumped text, so a key in another place fails the test just as a
    // wrong value does.
    const json::Json j = physicsCard().toJson();
    EXPECT_EQ(j.dump(), json::Json({{"id", "1"},
                                    {"name", "Physics"},
                                    {"status", "In Progress"},
                                    {"description", kPhysicsDescription}})
                            .dump());
}

TEST(CardModels, LectureCardHeldAsACardShowsAndWritesItsOwnValues)
{
    // The arguments run id, room id, name, status, description, topic, date, level, as the JSON
    // expected below shows. The fourth is left empty and must still be written, as "status":"".
    const LectureCardModel lecture(QStringLiteral("7"), QStringLiteral("room-7"),
                                   QStringLiteral("Lecture 3"), {}, QStringLiteral("Vectors"),
                                   QStringLiteral("Kinematics"), QStringLiteral("05/01/2025"),
                                   QStringLiteral("Class 11"));
    // Reading through the base reference is the point: the name must be found in the base part,
    // and toJson() must still write the lecture's additional keys.
    const ULVOCardModel& asCard = lecture;
    EXPECT_EQ(asCard.name, QStringLiteral("Lecture 3"));
    EXPECT_EQ(
        asCard.toJson().dump(),
        R"({"id":"7","roomId":"room-7","name":"Lecture 3","status":"","description":"Vectors",)"
        R"("topicName":"Kinematics","scheduledDate":"05/01/2025","classLevel":"Class 11"})");

    TestWindow window(1000);
    // The plain card is given the lecture where it expects a ULVOCardModel, so its labels must be
    // filled from the same base fields.
    auto* view = window.add(new ULVOCard(nullptr, lecture, {}));
    ASSERT_TRUE(window.show());
    EXPECT_EQ(view->nameLabel()->text(), QStringLiteral("Lecture 3"));
    EXPECT_EQ(view->descriptionLabel()->text(), QStringLiteral("Vectors"));
}

// ---- ULVOCard ------------------------------------------------------------------------------

struct WidthCase {
    // Width of the test window in pixels.
    int window;
    // Expected preferredWidth(), kept as a fraction because 0.2 of 601 is 120.2.
    qreal card;
};

class CardWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(CardWidth, FollowsTheWindow)
{
    TestWindow window(GetParam().window);
    auto* strip = new QWidget;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    auto* card = new ULVOCard(nullptr, physicsCard(), {});
    row->addWidget(card);
    // The stretch takes the width left over in the row, so the layout has no reason to widen the
    // card beyond what it asks for.
    row->addStretch(1);
    window.add(strip);
    ASSERT_TRUE(window.show());
    EXPECT_DOUBLE_EQ(card->preferredWidth(), GetParam().card);
    // The widget's real width is whole pixels, with the fraction cut off: 120.2 becomes 120.
    EXPECT_EQ(card->width(), static_cast<int>(GetParam().card));
}

// 600 and 601 stand on either side of the switch: 600 * 0.6 = 360, 601 * 0.2 = 120.2. The third
// case shows that the share stays 0.2 further up: 1000 * 0.2 = 200.
INSTANTIATE_TEST_SUITE_P(Windows, CardWidth,
                         ::testing::Values(WidthCase{600, 360.0}, WidthCase{601, 120.2},
                                           WidthCase{1000, 200.0}),
                         [](const auto& info) {
                             // Gives names such as Width601. GoogleTest wants them unique and made
                             // of letters, digits and underscores.
                             return "Width" + std::to_string(info.param.window);
                         });

TEST(ULVOCard, WidthFollowsAWindowThatIsResizedAcrossTheThreshold)
{
    TestWindow window(1000);
    auto* card = new ULVOCard(nullptr, physicsCard(), {});
    // A scroll area does not resize its widget unless told to, so the card keeps its own size here
    // and has to notice the change of the window by itself.
    auto* strip = new QScrollArea;
    strip->setWidget(card);
    window.add(strip);
    ASSERT_TRUE(window.show());
    EXPECT_DOUBLE_EQ(card->preferredWidth(), 200.0);
    // Crossing to the narrow side makes the card wider, not narrower: 500 * 0.6 = 300 against 1000
    // * 0.2 = 200 before.
    window.resize(500);
    EXPECT_DOUBLE_EQ(card->preferredWidth(), 300.0);
    EXPECT_EQ(card->sizeHint().width(), 300);
}

struct StatusCase {
    // Given to the model as it stands, including case and trailing spaces.
    const char* status;
    QColor colour;
};

class CardStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(CardStatus, OnlyExactlyInProgressIsGreen)
{
    ULVOCardModel model = physicsCard();
    model.status = QString::fromUtf8(GetParam().status);
    // This card is neither put in a window nor shown, so text and colour must already be right
    // after construction.
    ULVOCard card(nullptr, model, {});
    EXPECT_EQ(card.statusLabel()->text(), model.status);
    EXPECT_EQ(card.statusLabel()->textColor(), GetParam().colour);
}

// Two of the grey cases differ from the green one just in case or by a space at the end, which a
// comparison that folds case or trims would let through. The names use the index because test
// names may not hold spaces.
INSTANTIATE_TEST_SUITE_P(Statuses, CardStatus,
                         ::testing::Values(StatusCase{"In Progress", style::kProgressGreen},
                                           StatusCase{"in progress", style::kMutedGrey},
                                           StatusCase{"Upcoming", style::kMutedGrey},
                                           StatusCase{"In Progress ", style::kMutedGrey}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ULVOCard, DescriptionIsCutAfterThreeLinesAndAnEmptyOneKeepsItsLine)
{
    // Just above the switch cards are at their narrowest, about 120 pixels, which forces the long
    // text to wrap early.
    TestWindow window(601);
    ULVOCardModel model = physicsCard();
    model.description = QString(kPhysicsDescription).repeated(3);
    auto* card = new ULVOCard(nullptr, model, {});
    // The second card stands in the same row, so an empty description is laid out under the same
    // conditions as the long one.
    ULVOCardModel empty = physicsCard();
    empty.description.clear();
    auto* emptyCard = new ULVOCard(nullptr, empty, {});
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->addWidget(card);
    layout->addWidget(emptyCard);
    layout->addStretch(1);
    window.add(row);
    ASSERT_TRUE(window.show());

    const QStringList lines = card->descriptionLabel()->displayedLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026)));
    // Measured with the label's own font, so the checks below hold whatever font the machine
    // provides.
    const QFontMetrics fm(card->descriptionLabel()->font());
    for (const QString& line : lines)
        EXPECT_LE(fm.horizontalAdvance(line), card->descriptionLabel()->width());
    // The label's height is exactly its three lines; a cut text leaves no part of a fourth in
    // sight.
    EXPECT_EQ(card->descriptionLabel()->height(), 3 * fm.lineSpacing());
    // A short text is shown whole, without an ellipsis.
    EXPECT_EQ(card->descriptionLabel()->displayedLines(10000), QStringList{model.description});

    ElidedLabel* emptyText = emptyCard->descriptionLabel();
    EXPECT_TRUE(emptyText->displayedLines().isEmpty());
    // fm was taken from the other card's label, so this also relies on both description labels
    // using the same font. One line is kept although there is no text.
    EXPECT_EQ(emptyText->height(), fm.lineSpacing());
}

TEST(ULVOCard, ViewDetailsCallsOnTapWithTheGivenContextAndTheCard)
{
    TestWindow window(1000);
    // Never shown; its address is all the test needs, to see that the callback gets back the very
    // widget the card was given.
    QWidget context;
    // Records each call in order, so that both a missing and a repeated call show up in its size.
    std::vector<std::pair<QWidget*, QString>> taps;
    auto* card = window.add(
        new ULVOCard(&context, physicsCard(), [&taps](QWidget* ctx, const ULVOCardModel& c) {
            taps.emplace_back(ctx, c.name);
        }));
    ASSERT_TRUE(window.show());
    // Presses on the card's own surface and on its name must not count as a tap; the button below
    // is the one way in.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(card->nameLabel(), Qt::LeftButton);
    EXPECT_TRUE(taps.empty());
    QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].first, &context);
    EXPECT_EQ(taps[0].second, QStringLiteral("Physics"));
}

// The application's style draws cards, panels and text buttons without a style sheet; inside a
// styled dialog the sheet draws them. Both must look the same.
TEST(ULVOCard, CardsPanelsAndTextButtonsLookTheSameWithAndWithoutTheSheet)
{
    // Builds the same content twice, so that the sheet is the single difference between the two
    // windows.
    const auto build = [](bool underSheet) {
        auto* panel = new QFrame;
        style::makeContentPanel(panel);
        auto* row = new QHBoxLayout(panel);
        row->addWidget(new ULVOCard(nullptr, physicsCard(), {}));
        for (const char* role :
             {"textButton", "highlightTextButton", "linkButton", "inkLinkButton"}) {
            auto* button = new QPushButton(QString::fromLatin1(role));
            // Set before the sheet is applied: Qt does not look at property selectors again by
            // itself when a property changes later.
            button->setProperty("ulvoRole", role);
            button->setFlat(true);
            row->addWidget(button);
        }
        if (underSheet)
            style::applySharedStyle(panel);
        return panel;
    };
    // Both windows have the same size, without which the images could not be equal.
    TestWindow plain(1000, 300);
    plain.add(build(false));
    TestWindow styled(1000, 300);
    styled.add(build(true));
    ASSERT_TRUE(plain.show());
    ASSERT_TRUE(styled.show());
    const QImage drawn = test::drawnImage(plain.widget());
    // Two blank images would be equal as well, so these two points first make sure that the panel
    // is really drawn: blue at the middle of the top edge, not blue in the corner.
    EXPECT_TRUE(test::nearColour(drawn.pixelColor(500, 2), style::kPanelBlue));
    EXPECT_FALSE(test::nearColour(drawn.pixelColor(0, 0), style::kPanelBlue)); // a rounded corner
    // Both drawn the same way on this machine: equal to the pixel.
    EXPECT_EQ(drawn, test::drawnImage(styled.widget()));
}

// ---- ULVOHeading ---------------------------------------------------------------------------

TEST(ULVOHeading, BlueBarThenTheTitleCutToOneLine)
{
    // At 200 pixels the title cannot fit on one line beside the bar, so it has to be cut.
    TestWindow window(200);
    const QString title = QStringLiteral("A heading far too long for a window this narrow");
    auto* heading = window.add(new ULVOHeading(title));
    window.addStretch();
    ASSERT_TRUE(window.show());
    EXPECT_EQ(heading->bar()->size(), QSize(12, 25));
    const QImage bar = test::drawnImage(heading->bar());
    // The middle of the 12 by 25 bar, away from its edges.
    EXPECT_TRUE(test::nearColour(bar.pixelColor(6, 12), style::kAccentBlue));
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to get past the bar and
    // then 8 for the gap. With the bar at x 0 that is 11 + 1 + 8 = 20.
    EXPECT_EQ(heading->titleLabel()->x(), heading->bar()->geometry().right() + 1 + 8);
    const QStringList lines = heading->titleLabel()->displayedLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QChar(0x2026)));
    EXPECT_EQ(heading->titleLabel()->font().pixelSize(), 16);
}

// ---- BuildGridView -------------------------------------------------------------------------

struct GridCase {
    int window;
    int columns;
};

class GridColumns : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridColumns, RowsOf230WithGapsOf16AndNoScrollingOfItsOwn)
{
    // In one column the four rows need 4 * 230 + 3 * 16 = 968 pixels, far more than the 400 of
    // this window, so the page outside the grid has to scroll.
    TestWindow window(GetParam().window, 400);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // Notes the index of each builder call, to show that an item is built once and in order.
    std::vector<int> built;
    const std::vector<QString> items{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                     QStringLiteral("d")};
    auto* grid = new BuildGridView(
        page,
        [&built, &items](QWidget* ctx, int i) -> QWidget* {
            built.push_back(i);
            return new ULVOCard(ctx, {items[i], items[i], {}, {}}, {});
        },
        items);
    column->addWidget(grid);
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    // Lets the page follow the viewport's width; otherwise the grid would stay at the width it
    // asks for.
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    window.add(scroll);
    ASSERT_TRUE(window.show());

    const int cols = GetParam().columns;
    // Rounds up so that a partly filled last row counts: with 3 columns (4 + 2) / 3 = 2 rows, with
    // 1 column 4 rows.
    const int rows = (4 + cols - 1) / cols;
    EXPECT_EQ(built, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(grid->columnCount(), cols);
    // There is a gap between rows but none after the last: 2 rows give 476, 4 rows give 968.
    EXPECT_EQ(grid->height(), rows * 230 + (rows - 1) * 16);
    // Whole-number division drops up to cols - 1 pixels, which is why left edge and width are
    // allowed to be 1 off below while top and height are exact.
    const int cellWidth = (grid->width() - 16 * (cols - 1)) / cols;
    for (int i = 0; i < 4; ++i) {
        const QRect r = grid->cell(i)->geometry();
        EXPECT_EQ(r.height(), 230);
        // With 3 columns, item 3 is in row 3 / 3 = 1 and column 3 % 3 = 0, so its top is at 246.
        EXPECT_EQ(r.top(), (i / cols) * (230 + 16)) << i;
        EXPECT_NEAR(r.left(), (i % cols) * (cellWidth + 16), 1) << i;
        EXPECT_NEAR(r.width(), cellWidth, 1) << i;
    }
    EXPECT_EQ(grid->findChildren<QScrollArea*>().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, GridColumns,
                         ::testing::Values(GridCase{600, 1}, GridCase{601, 3}),
                         [](const auto& info) {
                             return "Width" + std::to_string(info.param.window);
                         });

TEST(BuildGridView, ChangesColumnsAndHeightWhenTheWindowCrossesTheThreshold)
{
    TestWindow window(1000);
    // This form takes a count instead of a list of items; bare widgets will do, as the grid's own
    // arithmetic is what is tested.
    auto* grid = window.add(new BuildGridView(
        window.widget(), [](QWidget*, int) { return new QWidget; }, std::size_t{5}));
    window.addStretch();
    ASSERT_TRUE(window.show());
    EXPECT_EQ(grid->height(), 2 * 230 + 16);
    window.resize(600);
    EXPECT_EQ(grid->columnCount(), 1);
    // One column makes five rows, 5 * 230 + 4 * 16 = 1214, where three columns needed two rows and
    // 476.
    EXPECT_EQ(grid->height(), 5 * 230 + 4 * 16);
    EXPECT_EQ(grid->cell(4)->geometry().top(), 4 * 246);
    window.resize(601);
    EXPECT_EQ(grid->height(), 2 * 230 + 16);
    // Back in three columns, the fourth cell opens the second row again.
    EXPECT_EQ(grid->cell(3)->geometry().topLeft(), QPoint(0, 246));

    // Without a special case for no rows the formula would give 0 * 230 - 16, a negative height.
    BuildGridView none(
        window.widget(), [](QWidget*, int) { return new QWidget; }, std::size_t{0});
    EXPECT_EQ(none.sizeHint().height(), 0);
}

// A grid far taller than the window, in a scrolling page of the client's window.
class LongGrid {
public:
    // Puts the cards on a page in the panel's colour, inside a scroll area that follows the
    // window. The caller still has to show the window.
    explicit LongGrid(int cards)
        : window(1000, 800)
    {
        auto* page = new QWidget;
        // The page is coloured so that a place where a card is missing cannot pass for the card's
        // white.
        style::fillWithPanelColour(page);
        auto* column = new QVBoxLayout(page);
        grid = new BuildGridView(
            page, [](QWidget* ctx, int) { return new ULVOCard(ctx, physicsCard(), {}); },
            static_cast<std::size_t>(cards));
        column->addWidget(grid);
        scroll = window.add(new QScrollArea);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
    }

    // Every card the viewport shows is on screen in its white, not the page's blue behind it;
    // how many the viewport shows.
    int cardsOnScreen()
    {
        const QImage shown = test::shownImage(window.widget());
        // The viewport in window coordinates, the same ones that the image and the card positions
        // below use.
        const QRect view(scroll->viewport()->mapTo(window.widget(), QPoint()),
                         scroll->viewport()->size());
        int seen = 0;
        for (int i = 0; i < grid->cellCount(); ++i) {
            QWidget* card = grid->cell(i);
            // A point 3 pixels below the middle of the card's top edge. A card whose top has
            // scrolled out of view is skipped, even if its lower part still shows.
            const QPoint top = card->mapTo(window.widget(), QPoint(card->width() / 2, 3));
            if (!view.contains(top))
                continue;
            ++seen;
            EXPECT_TRUE(card->isVisible()) << "card " << i;
            EXPECT_TRUE(test::nearColour(shown.pixelColor(top), Qt::white)) << "card " << i;
        }
        return seen;
    }

    // grid and scroll belong to the widget tree inside this window, so they are valid as long as
    // it is.
    TestWindow window;
    BuildGridView* grid;
    QScrollArea* scroll;
};

// The cards are drawn wherever the user scrolls, and after the window narrows to one column;
// those far from the view are not shown (showing them would lay out and paint them all).
TEST(BuildGridView, ALongGridShowsTheCardsTheUserScrollsToAndOnlyThose)
{
    LongGrid page(300);
    ASSERT_TRUE(page.window.show());
    // The window's first focus lands on the first card, which a focused card keeps shown: the
    // focus rests on the page instead.
    page.scroll->setFocus();
    QApplication::processEvents();
    // Rows repeat every 246 pixels, so a window 800 high shows the tops of at least two rows of
    // three.
    EXPECT_GE(page.cardsOnScreen(), 6);
    EXPECT_FALSE(page.grid->cell(299)->isVisible());

    // true turns the wheel to the end of the page, false, used in the next test, back to its
    // start.
    ASSERT_TRUE(test::wheelTo(page.scroll, true));
    EXPECT_GE(page.cardsOnScreen(), 6);
    EXPECT_TRUE(page.grid->cell(299)->isVisible());
    EXPECT_FALSE(page.grid->cell(0)->isVisible());
    // Every cell keeps its place in the grid, shown or not.
    EXPECT_EQ(page.grid->cell(0)->geometry().topLeft(), QPoint(0, 0));
    // Card 299 is in row 299 / 3 = 99, counted from 0.
    EXPECT_EQ(page.grid->cell(299)->geometry().top(), 99 * 246);

    // One column: every card moves, and those now in the view are drawn there.
    page.window.resize(500);
    QApplication::processEvents();
    ASSERT_EQ(page.grid->columnCount(), 1);
    EXPECT_GE(page.cardsOnScreen(), 2);
}

// The focus stays on a card the user scrolled away from, also while another window had the
// keyboard, and a tab from it goes on to the next card, which the page scrolls to.
TEST(BuildGridView, TheFocusStaysOnACardScrolledAwayAndATabGoesOnToTheNext)
{
    LongGrid page(300);
    ASSERT_TRUE(page.window.show());
    auto* first = qobject_cast<ULVOCard*>(page.grid->cell(0));
    ASSERT_TRUE(first);
    // The cards have an empty callback, so this press does nothing but move the focus to the
    // button.
    QTest::mouseClick(first->viewDetailsButton(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), first->viewDetailsButton());

    // The first card is now far out of view. Hiding it like other distant cards would make Qt take
    // the focus from its button.
    ASSERT_TRUE(test::wheelTo(page.scroll, true));
    EXPECT_EQ(QApplication::focusWidget(), first->viewDetailsButton());
    ASSERT_TRUE(test::wheelTo(page.scroll, false));

    // The wheel turned over the window while another one is active, then back to it.
    TestWindow other(300, 200);
    ASSERT_TRUE(other.show());
    ASSERT_TRUE(test::wheelTo(page.scroll, true));
    QApplication::setActiveWindow(page.window.widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.window.widget()));
    // Lets the events of the window change run before the focus is read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), first->viewDetailsButton());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    auto* second = qobject_cast<ULVOCard*>(page.grid->cell(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(QApplication::focusWidget(), second->viewDetailsButton());
    QWidget* viewport = page.scroll->viewport();
    // The button's rectangle in viewport coordinates; it must lie wholly inside, so a page
    // scrolled part of the way fails.
    const QRect button(second->viewDetailsButton()->mapTo(viewport, QPoint()),
                       second->viewDetailsButton()->size());
    EXPECT_TRUE(viewport->rect().contains(button));
    EXPECT_GE(page.cardsOnScreen(), 6);
}

// ---- ULVOLectureCard -----------------------------------------------------------------------

const LectureCardModel kLecture(QStringLiteral("7"), QStringLiteral("room-7"),
                                QStringLiteral("Lecture 3"), QStringLiteral("hidden status"),
                                QStringLiteral("Vectors and their sums"),
                                QStringLiteral("Kinematics"), QStringLiteral("05/01/2025"),
                                QStringLiteral("Level Alpha"));

TEST(ULVOLectureCard, ShowsNameDateTopicLevelAndDescriptionButNeitherStatusNorIds)
{
    TestWindow window(1000);
    auto* card = window.add(new ULVOLectureCard(nullptr, kLecture, {}));
    window.addStretch();
    ASSERT_TRUE(window.show());
    EXPECT_EQ(card->nameLabel()->text(), QStringLiteral("Lecture 3"));
    EXPECT_EQ(card->dateLabel()->text(), QStringLiteral("05/01/2025"));
    EXPECT_EQ(card->topicLabel()->text(), QStringLiteral("Kinematics"));
    EXPECT_EQ(card->levelLabel()->text(), QStringLiteral("Level Alpha"));
    EXPECT_EQ(card->descriptionLabel()->text(), QStringLiteral("Vectors and their sums"));
    EXPECT_EQ(card->descriptionLabel()->maxLines(), 3);
    // The date stands at the right end of the name's row.
    EXPECT_LE(std::abs(card->dateLabel()->geometry().center().y() -
                       card->nameLabel()->geometry().center().y()),
              1);
    EXPECT_GT(card->dateLabel()->x(), card->nameLabel()->x());
    // The size a lecture card takes when nothing squeezes it: 230 high and 0.2 of the window wide.
    // In the strip further down its height has to give way.
    EXPECT_EQ(card->height(), 230);
    EXPECT_EQ(card->width(), 200);
    // Goes through all the labels, so a hidden value turning up in an unexpected one is found too.
    // Whole texts are compared, so "7" does not match a digit inside a longer text.
    for (const ElidedLabel* label : card->findChildren<ElidedLabel*>()) {
        for (const char* hidden : {"hidden status", "7", "room-7"})
            EXPECT_NE(label->text(), QString::fromUtf8(hidden));
    }
    window.resize(500);
    EXPECT_EQ(card->sizeHint().width(), 300);
}

TEST(ULVOLectureCard, ViewDetailsCallsOnTapWithTheContextAndTheLecture)
{
    TestWindow window(1000);
    QWidget context;
    // Keeps whole lectures rather than names, so the last check compares the complete record with
    // kLecture.
    std::vector<std::pair<QWidget*, LectureCardModel>> taps;
    auto* card = window.add(
        new ULVOLectureCard(&context, kLecture, [&taps](QWidget* ctx, const LectureCardModel& c) {
            taps.emplace_back(ctx, c);
        }));
    ASSERT_TRUE(window.show());
    QTest::mouseClick(card->nameLabel(), Qt::LeftButton);
    EXPECT_TRUE(taps.empty());
    QTest::mouseClick(card->viewDetailsButton(), Qt::LeftButton);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].first, &context);
    EXPECT_EQ(taps[0].second, kLecture);
}

// ---- CardStrip -----------------------------------------------------------------------------

TEST(CardStrip, ShowsNoItemsOrTheCardsSixteenApartAtTheBoxHeight)
{
    TestWindow window(1000);
    // The second argument is the height of the box that holds the cards, without the heading.
    auto* strip = window.add(new CardStrip(QStringLiteral("Physics (  )"), 220));
    window.addStretch();
    ASSERT_TRUE(window.show());
    EXPECT_EQ(strip->heading()->title(), QStringLiteral("Physics (  )"));
    EXPECT_EQ(strip->box()->height(), 220);
    EXPECT_TRUE(strip->emptyText()->isVisible());
    EXPECT_EQ(strip->emptyText()->text(), QStringLiteral("No items"));

    // Keeps the pointers so that positions can be read after the strip has been given the cards.
    std::vector<QWidget*> cards;
    for (int i = 0; i < 8; ++i)
        cards.push_back(new ULVOLectureCard(nullptr, kLecture, {}));
    strip->setCards(cards);
    // Lets the pending layout run; before it the positions below would be out of date.
    QApplication::processEvents();
    EXPECT_FALSE(strip->emptyText()->isVisible());
    ASSERT_EQ(strip->cards().size(), 8u);
    // right() is the last pixel inside the card, hence the 1: with one card at 0 to 199 and the
    // next at 216, 216 - 199 - 1 = 16.
    EXPECT_EQ(cards[1]->x() - cards[0]->geometry().right() - 1, 16);
    // A lecture card takes the lower strip's height, less its scroll bar.
    EXPECT_LE(cards[0]->height(), 220);
    EXPECT_GE(cards[0]->height(), 200);
    EXPECT_EQ(cards[0]->y(), 0);

    // An empty list must bring the empty text back, not just clear the row.
    strip->setCards({});
    QApplication::processEvents();
    EXPECT_TRUE(strip->cards().empty());
    EXPECT_TRUE(strip->emptyText()->isVisible());
}

// Pages replace their cards on every load and search: whatever came and went before, every card
// and grid that is left still follows the window.
TEST(CardStrip, EveryCardAndGridFollowTheWindowAfterManyLoads)
{
    TestWindow window(1000);
    auto* strip = window.add(new CardStrip(QStringLiteral("Physics (  )"), 220));
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* scroll = window.add(new QScrollArea);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    ASSERT_TRUE(window.show());

    BuildGridView* grid = nullptr;
    for (int load = 0; load < 6; ++load) {
        // The loads grow by 30 from 40 to 190, the number the checks after the loop expect.
        const int count = 40 + 30 * load;
        std::vector<QWidget*> cards;
        for (int i = 0; i < count; ++i)
            cards.push_back(new ULVOCard(nullptr, physicsCard(), {}));
        strip->setCards(cards);
        // Null on the first pass, which delete accepts. Deleting a widget also takes it out of its
        // parent and layout.
        delete grid;
        grid = new BuildGridView(
            page, [](QWidget* ctx, int) { return new ULVOCard(ctx, physicsCard(), {}); },
            static_cast<std::size_t>(count));
        column->addWidget(grid);
        // processEvents() alone leaves deleteLater() requests waiting, so they are sent by hand;
        // the old cards are then really gone before the next load.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        if (load == 3) { // a width change half-way, while old cards are gone
            window.resize(500);
            window.resize(1000);
        }
    }
    ASSERT_EQ(strip->cards().size(), 190u);
    EXPECT_EQ(grid->columnCount(), 3);

    // Window width, expected card width and expected columns, first on the narrow side of the
    // switch and then on the wide one.
    for (const auto& [width, cardWidth, columns] :
         {std::tuple{500, 300, 1}, std::tuple{1000, 200, 3}}) {
        window.resize(width);
        QApplication::processEvents();
        EXPECT_EQ(grid->columnCount(), columns) << width;
        // The same as rows * 230 + (rows - 1) * 16. 190 cards in three columns make 64 rows, 64 *
        // 246 - 16 = 15728.
        EXPECT_EQ(grid->height(), grid->rowCount() * 246 - 16) << width;
        // Counted rather than checked card by card, so a failure gives one message with the number
        // that followed.
        int followed = 0;
        for (QWidget* card : strip->cards())
            followed += card->width() == cardWidth ? 1 : 0;
        EXPECT_EQ(followed, 190) << width;
    }
}

} // namespace
} // namespace ulvo

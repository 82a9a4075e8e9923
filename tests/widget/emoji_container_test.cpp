/*
 * Drives the emoji picker as a user would, with real mouse and key events, inside a navigator in a
 * test window. The Picker fixture opens the dialog, gathers what its callback sends in picks, and
 * offers helpers that turn an emoji into a grid position and that position into a click. Closing
 * and saving are checked after test::settleEvents() has run the pending events. Recents go through
 * the KeyValueStore: an in-memory one for most tests, and a settings file in the derived fixture,
 * which swaps the store to imitate a restart.
 */
#include "widget_window.h"

#include "data/emoji/emoji_table.h"
#include "navigation/navigator.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "support/fake_secret_store.h"
#include "support/wait.h"
#include "support/wait_task.h"
#include "support/window_fixture.h"
#include "utils/emoji_recents.h"
#include "utils/localstorage.h"
#include "widget/popups/emoji_container.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using testing::TestWindow;

QString containerText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A window with a navigator whose page stands under the picker's dialog.
class Picker : public ::testing::Test {
protected:
    // The plain page pushed here is the one route left when no dialog is up; isOpen() counts on
    // it. A second permanent page would make isOpen() true at all times.
    Picker()
        : m_window(800, 600)
    {
        m_nav = m_window.add(new Navigator);
        m_nav->push(new QWidget, Transition::None);
        EXPECT_TRUE(m_window.show());
    }

    EmojiContainer* open()
    {
        // The callback runs inside the pick, so it can record whether the dialog is still on top
        // at that moment. The base page is a bare QWidget without an EmojiGrid, so finding one in
        // the top content means the picker has not closed yet.
        auto* picker = new EmojiContainer([this](const QString& e) {
            picks << e;
            // The dialog is still there when the callback runs.
            openWhenCalled = m_nav->topContent() && m_nav->topContent()->findChild<EmojiGrid*>();
        });
        m_nav->showDialog(picker);
        test::settleEvents();
        return picker;
    }

    bool isOpen() const { return m_nav->routes().size() > 1; }

    // Shows the emoji's cell and clicks it as a user would.
    static void click(EmojiGrid* grid, int position, Qt::MouseButton button = Qt::LeftButton)
    {
        // The cell may be scrolled out of view. Its rectangle is in the grid's own coordinates, so
        // scrolling first does not change the point clicked.
        reveal(grid, position);
        QTest::mouseClick(grid, button, {}, grid->cellRect(position).center());
    }

    // A click where the user sees the point: on whatever stands there on top.
    static void clickAt(QWidget* top, const QPoint& point)
    {
        QWidget* target = top->childAt(point);
        if (!target)
            target = top;
        // The point is given in the coordinates of top, while the event needs those of the widget
        // that receives it. When no child stands there, target is top itself and the mapping
        // changes nothing.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(top, point));
    }

    static void reveal(EmojiGrid* grid, int position)
    {
        // A widget inside a QScrollArea has the viewport as its parent and the area as its
        // grandparent. If the grandparent is something else the cast gives null and nothing is
        // scrolled.
        if (auto* area = qobject_cast<QScrollArea*>(grid->parentWidget()->parentWidget())) {
            const QRect r = grid->cellRect(position);
            area->ensureVisible(r.center().x(), r.center().y(), 0, r.height());
        }
        QApplication::processEvents();
    }

    // The position counts within the list the grid shows now, so it goes stale when the category
    // or search changes. An emoji that is not shown gives -1, which callers rule out before asking
    // for a cell.
    static int positionOf(EmojiGrid* grid, const QString& emoji)
    {
        const auto& list = grid->emojis();
        auto it = std::find(list.begin(), list.end(), findEmoji(emoji));
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }

    static QStringList shown(EmojiGrid* grid)
    {
        QStringList out;
        for (int i : grid->emojis())
            out << emojiText(i);
        return out;
    }

    // Declared before the window, so it is built first and destroyed last, and widgets find a
    // store during their whole life. A fixture is made anew for each test, so recents start out
    // empty.
    test::ScopedLayer<KeyValueStore> m_store{std::make_unique<MemoryKeyValueStore>()};
    TestWindow m_window;
    Navigator* m_nav;
    QStringList picks;
    bool openWhenCalled = false;
};

TEST_F(Picker, IsA400By300BoxWithItsCategoriesInOrder)
{
    EmojiContainer* picker = open();
    EXPECT_EQ(picker->size(), QSize(400, 300));
    QStringList names;
    for (QAbstractButton* tab : picker->categoryButtons())
        names << tab->accessibleName();
    EXPECT_EQ(names, QStringList({"Recents", "Smileys", "Animals", "Food", "Activities", "Travel",
                                  "Objects", "Symbols", "Flags"}));
    // The category bar above the grid, the bottom bar beneath it.
    const int barY = picker->categoryButtons().front()->mapTo(picker, QPoint()).y();
    // The grid's parent is measured rather than the grid, because the grid's own position moves as
    // it scrolls. Mapping all three to the picker makes their heights comparable.
    const int gridY = picker->grid()->parentWidget()->mapTo(picker, QPoint()).y();
    const int searchY = picker->searchButton()->mapTo(picker, QPoint()).y();
    EXPECT_LT(barY, gridY);
    EXPECT_LT(gridY, searchY);

    const char* firsts[] = {"\U0001F600", "\U0001F435", "\U0001F347", "\U0001F383",
                            "\U0001F30D", "\U0001F453", "\U0001F3E7", "\U0001F3C1"};
    // Tab 0 is Recents, so the categories start at 1 and their expected first emoji is at tab - 1:
    // tab 1 pairs with firsts[0], tab 8 with firsts[7]. A new category needs an entry in firsts,
    // or the index runs past its end.
    for (int tab = 1; tab <= kEmojiCategoryCount; ++tab) {
        QTest::mouseClick(picker->categoryButtons()[static_cast<std::size_t>(tab)], Qt::LeftButton);
        EXPECT_EQ(picker->currentCategory(), tab);
        ASSERT_FALSE(picker->grid()->emojis().empty());
        EXPECT_EQ(shown(picker->grid()).front(), containerText(firsts[tab - 1])) << tab;
    }
    EXPECT_EQ(picker->grid()->columns(), 10);
    // Ten columns in a box 400 wide leave at most 40 pixels a cell, so an emoji of 20 to 28 keeps
    // some space around it.
    EXPECT_LE(picker->grid()->emojiPixelSize(), 28);
    EXPECT_GE(picker->grid()->emojiPixelSize(), 20);
}

TEST_F(Picker, OpensOnTheRecentsWhichSayNoRecentsWhileNoneWereUsed)
{
    EmojiContainer* picker = open();
    EXPECT_EQ(picker->currentCategory(), 0);
    EXPECT_TRUE(picker->noRecentsLabel()->isVisible());
    EXPECT_EQ(picker->noRecentsLabel()->text(), QStringLiteral("No Recents"));
}

TEST_F(Picker, APickCallsBackThenClosesAndBecomesARecent)
{
    EmojiContainer* picker = open();
    QTest::mouseClick(picker->categoryButtons()[1], Qt::LeftButton);
    click(picker->grid(), 0);
    EXPECT_EQ(picks, QStringList({containerText("\U0001F600")}));
    EXPECT_TRUE(openWhenCalled);
    test::settleEvents();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(loadRecentEmojis(), QStringList({containerText("\U0001F600")}));

    EmojiContainer* again = open();
    EXPECT_EQ(again->currentCategory(), 0);
    EXPECT_FALSE(again->noRecentsLabel()->isVisible());
    EXPECT_EQ(shown(again->grid()), QStringList({containerText("\U0001F600")}));
}

TEST_F(Picker, OneDialogSendsOneEmoji)
{
    EmojiContainer* picker = open();
    QTest::mouseClick(picker->categoryButtons()[1], Qt::LeftButton);
    // The taps go straight to the grid instead of through click(), which handles pending events
    // and could let the closing go ahead between them.
    EmojiGrid* grid = picker->grid();
    // Two quick taps before the closed dialog is gone.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(0).center());
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(1).center());
    // A third attempt, this time without the mouse: the limit of one emoji has to hold for direct
    // calls to pick() too.
    picker->pick(findEmoji(containerText("\u2764\uFE0F")));
    EXPECT_EQ(picks.size(), 1);
    test::settleEvents();
    EXPECT_EQ(loadRecentEmojis().size(), 1);
}

TEST_F(Picker, ATonedPickIsSentTonedAndKeptAsItsBase)
{
    EmojiContainer* picker = open();
    QTest::mouseClick(picker->categoryButtons()[1], Qt::LeftButton);
    const int thumbs = positionOf(picker->grid(), containerText("\U0001F44D"));
    ASSERT_GE(thumbs, 0);
    // A plain click picks the base; a right-click offers the five tones instead.
    click(picker->grid(), thumbs, Qt::RightButton);
    EmojiGrid* tones = picker->toneRow();
    ASSERT_NE(tones, nullptr);
    EXPECT_TRUE(tones->isVisible());
    EXPECT_EQ(
        shown(tones),
        QStringList({containerText("\U0001F44D\U0001F3FB"), containerText("\U0001F44D\U0001F3FC"),
                     containerText("\U0001F44D\U0001F3FD"), containerText("\U0001F44D\U0001F3FE"),
                     containerText("\U0001F44D\U0001F3FF")}));
    EXPECT_TRUE(picks.isEmpty());
    // Cell 2 is the third tone of the row, U+1F3FD. The callback gets the toned emoji, while the
    // recents below hold the thumbs-up without its modifier.
    QTest::mouseClick(tones, Qt::LeftButton, {}, tones->cellRect(2).center());
    EXPECT_EQ(picks, QStringList({containerText("\U0001F44D\U0001F3FD")}));
    test::settleEvents();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(loadRecentEmojis(), QStringList({containerText("\U0001F44D")}));
    EXPECT_EQ(shown(open()->grid()), QStringList({containerText("\U0001F44D")}));
}

TEST_F(Picker, ALongPressOffersTheTonesAndPicksNothing)
{
    EmojiContainer* picker = open();
    QTest::mouseClick(picker->categoryButtons()[1], Qt::LeftButton);
    EmojiGrid* grid = picker->grid();
    const int wave = positionOf(grid, containerText("\U0001F44B"));
    ASSERT_GE(wave, 0);
    reveal(grid, wave);
    const QPoint at = grid->cellRect(wave).center();
    QTest::mousePress(grid, Qt::LeftButton, {}, at);
    // The button stays down until the tones appear, for up to five seconds. The release that
    // follows lands on the same cell and must not count as a click on it.
    ASSERT_TRUE(test::waitUntil([picker] { return picker->toneRow() != nullptr; }, 5000));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, at);
    EXPECT_TRUE(picks.isEmpty());
    EXPECT_TRUE(isOpen());
    // A press beside the tones closes them; the picker stays.
    clickAt(picker, QPoint(5, 295));
    test::settleEvents();
    EXPECT_EQ(picker->toneRow(), nullptr);
    EXPECT_TRUE(isOpen());
    // An emoji without tones has none to offer.
    click(grid, 0, Qt::RightButton);
    EXPECT_EQ(picker->toneRow(), nullptr);
}

TEST_F(Picker, SearchFindsByNameAndBackspaceEditsTheSearchOnly)
{
    EmojiContainer* picker = open();
    EXPECT_TRUE(picker->searchField()->isHidden());
    QTest::mouseClick(picker->searchButton(), Qt::LeftButton);
    QLineEdit* search = picker->searchField();
    ASSERT_TRUE(search->isVisible());
    EXPECT_EQ(search->placeholderText(), QStringLiteral("Search"));
    QTest::keyClicks(search, QStringLiteral("grin"));
    ASSERT_FALSE(picker->grid()->emojis().empty());
    EXPECT_EQ(emojiName(picker->grid()->emojis().front()), QStringLiteral("grinning face"));
    EXPECT_FALSE(picker->noRecentsLabel()->isVisible());

    QTest::mouseClick(picker->backspaceButton(), Qt::LeftButton);
    EXPECT_EQ(search->text(), QStringLiteral("gri"));
    search->setText(containerText("cat\U0001F600"));
    QTest::mouseClick(picker->backspaceButton(), Qt::LeftButton);
    EXPECT_EQ(search->text(), QStringLiteral("cat")); // the whole emoji, not half of it
    EXPECT_TRUE(picks.isEmpty());

    // Leaving the search shows the categories again; backspace has nothing to edit then.
    QTest::mouseClick(picker->searchButton(), Qt::LeftButton);
    EXPECT_TRUE(search->isHidden());
    EXPECT_TRUE(search->text().isEmpty());
    // The picker was never moved off the Recents tab and nothing has been picked, so leaving the
    // search uncovers the empty recents and their label.
    EXPECT_TRUE(picker->noRecentsLabel()->isVisible());
    QTest::mouseClick(picker->backspaceButton(), Qt::LeftButton);
    EXPECT_TRUE(picks.isEmpty());
    EXPECT_TRUE(isOpen());

    // A search result is picked like any emoji.
    QTest::mouseClick(picker->searchButton(), Qt::LeftButton);
    // The field was hidden and emptied, not destroyed, so the pointer still holds and typing
    // starts from nothing. The phrase is long enough to leave a single match.
    QTest::keyClicks(search, QStringLiteral("grinning face with big"));
    ASSERT_EQ(shown(picker->grid()), QStringList({containerText("\U0001F603")}));
    click(picker->grid(), 0);
    EXPECT_EQ(picks, QStringList({containerText("\U0001F603")}));
}

// A real settings file, as the client keeps it between runs.
class PickerAcrossRuns : public Picker {
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/ulvo-store.ini"); }
    // Replaces the current store with a new one on the same path, so what a later run reads has to
    // come from the file and not from the memory of the earlier store.
    void newRun() { setPlatform<KeyValueStore>(std::make_unique<SettingsKeyValueStore>(path())); }

    QTemporaryDir m_dir;
    test::ScopedLayer<SecretStore> m_secrets{std::make_unique<test::FakeSecretStore>()};
};

TEST_F(PickerAcrossRuns, TheRecentsOfOneRunComeFirstInTheNextAlsoForAnotherUser)
{
    newRun();
    const auto& smileys = emojisOf(EmojiCategory::Smileys);
    // One pick more than the 28 recents that are kept, to push the oldest out. A pick closes its
    // dialog, so every round opens a new picker.
    for (int i = 0; i < 29; ++i) {
        EmojiContainer* picker = open();
        picker->pick(smileys[static_cast<std::size_t>(i)]);
        test::settleEvents();
    }
    // A repeat moves to the front.
    open()->pick(smileys[5]);
    test::settleEvents();

    // Sign-out and another user's sign-in leave the recents alone.
    test::waitRethrow(logoutData());
    test::waitRethrow(storeData(QStringLiteral(R"({"id":"99","name":"Ravi","token":"t-2"})")));

    newRun();
    EmojiContainer* picker = open();
    EXPECT_EQ(picker->currentCategory(), 0);
    const QStringList recents = shown(picker->grid());
    // The 29 picks leave smileys 28 down to 1, with 0 dropped. Picking 5 again takes it from its
    // old place to the front, so the size stays 28, 28 comes second and 1 is still last.
    ASSERT_EQ(recents.size(), 28);
    EXPECT_EQ(recents[0], emojiText(smileys[5]));
    EXPECT_EQ(recents[1], emojiText(smileys[28]));
    EXPECT_EQ(recents.back(), emojiText(smileys[1]));
    EXPECT_FALSE(recents.contains(emojiText(smileys[0])));
}

} // namespace
} // namespace ulvo

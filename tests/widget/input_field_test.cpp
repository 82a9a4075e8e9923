/*
 * Drives the text fields and the dropdown with real key, mouse, clipboard and wheel events in a
 * shown window, and compares what they display with what they report to their callbacks. The
 * fixtures collect the reported values in a list, so a test sees missing and repeated reports
 * alike. Typing and picking must report, while values set from code in the dropdown must stay
 * silent. A parameterised test runs the same error and focus checks over four kinds of field by
 * reading pixels of their outlines. Focus and popups need an active window, so the window is shown
 * before any input.
 */
#include "widget_window.h"

#include "widget/inputField/dropdown.h"
#include "widget/inputField/textfield.h"
#include "widget/inputField/textfield_suffix.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/style/ulvo_style.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using testing::pixelAt;
using testing::sameColour;
using testing::TestWindow;

// ---- TextFieldDefault: digits only -------------------------------------------------------

class DigitsField : public ::testing::Test {
protected:
    ::testing::AssertionResult build(const QString& text)
    {
        field = window.add(new TextFieldDefault(
            text, {}, [this](const QString& t) { reports << t; }, QStringLiteral("Enter"), true));
        window.addStretch();
        // Focus and the paste shortcut depend on an active window. The failure goes back as a
        // result, so that the caller's ASSERT_TRUE ends the test itself and not just this helper.
        if (!window.show())
            return ::testing::AssertionFailure() << "the window did not become active";
        field->lineEdit()->setFocus();
        return ::testing::AssertionSuccess();
    }

    TestWindow window{400};
    // Null until build() has run; each test calls it first with its own starting text.
    TextFieldDefault* field = nullptr;
    // One item for each call of the change callback, holding the whole text at that moment.
    QStringList reports;
};

TEST_F(DigitsField, TypedTextKeepsItsDigitsAndReportsTheWholeText)
{
    ASSERT_TRUE(build(QStringLiteral("12")));
    QLineEdit* edit = field->lineEdit();
    // With the cursor between 1 and 2, the typed 3 lands in the middle and makes 132. A cursor at
    // the end would not show whether filtering moves it.
    edit->setCursorPosition(1);
    QTest::keyClicks(edit, QStringLiteral("a-. 3"));
    EXPECT_EQ(field->text(), QStringLiteral("132"));
    EXPECT_EQ(edit->cursorPosition(), 2); // right after the typed digit
    // Only the digit changed the text: the rejected keys report nothing.
    EXPECT_EQ(reports, QStringList{QStringLiteral("132")});
}

TEST_F(DigitsField, PastedTextKeepsItsDigitsWhereTheCursorWas)
{
    ASSERT_TRUE(build(QStringLiteral("90")));
    QLineEdit* edit = field->lineEdit();
    edit->setCursorPosition(1);
    // The paste is filtered to 123 and goes in after the 9, so 90 becomes 91230 and the cursor
    // moves from 1 to 1 + 3 = 4. It counts as one change and gives one report.
    QApplication::clipboard()->setText(QStringLiteral("12a-3"));
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(field->text(), QStringLiteral("91230"));
    EXPECT_EQ(edit->cursorPosition(), 4);
    EXPECT_EQ(reports, QStringList{QStringLiteral("91230")});
}

TEST_F(DigitsField, PasteIntoEmptyFieldAndDeletingTheLastDigitReportsEmptyText)
{
    ASSERT_TRUE(build({}));
    QLineEdit* edit = field->lineEdit();
    QApplication::clipboard()->setText(QStringLiteral("12a-3"));
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(field->text(), QStringLiteral("123"));
    // The paste left the cursor at the end, so the three presses remove 3, 2 and 1 in turn. The
    // last one must report the empty text too, or a form would keep the stale 1.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(reports, (QStringList{QStringLiteral("123"), QStringLiteral("12"),
                                    QStringLiteral("1"), QString()}));
    EXPECT_TRUE(field->text().isEmpty());
}

TEST(TextFieldDefault, DisabledShowsItsTextAndTakesNoInput)
{
    TestWindow window(400);
    int reports = 0;
    auto* field = window.add(new TextFieldDefault(
        QStringLiteral("4"), {}, [&reports](const QString&) { ++reports; }, {}, false));
    ASSERT_TRUE(window.show());
    field->lineEdit()->setFocus();
    // QTest sends the keys straight to the line edit whether or not it has focus, so the unchanged
    // text shows that the disabled state itself turns them away.
    QTest::keyClicks(field->lineEdit(), QStringLiteral("7"));
    EXPECT_FALSE(field->lineEdit()->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("4"));
    EXPECT_EQ(reports, 0);
}

// ---- Common look: error line and outlines --------------------------------------------------

struct LookCase {
    const char* name;
    // A factory and not a finished widget, so that the test makes a field of its own while it runs
    // and hands it to its own window.
    std::function<FieldFrame*()> make;
    QColor focusColour;
    // Outline width in pixels while focused: with 2 the second pixel has the focus colour as well,
    // otherwise it is expected to be white.
    int focusWidth;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it, it would fall
// back to dumping the bytes of the struct.
void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.name;
}

class FieldLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(FieldLook, ErrorTextGivesRedLineUnderRedOutlineAndFocusHasItsOutline)
{
    TestWindow window(400);
    FieldFrame* field = window.add(GetParam().make());
    window.addStretch();
    ASSERT_TRUE(window.show());
    QWidget* editor = field->editor();
    editor->clearFocus(); // the shown window focused its only field
    QApplication::processEvents();

    // No error: no line, grey outline one pixel wide.
    EXPECT_TRUE(field->errorLabel()->isHidden());
    // Offset 0 samples the outline itself and offset 1 the pixel just inside it, so the pair
    // checks both the colour and the width.
    EXPECT_TRUE(sameColour(pixelAt(editor, 0), style::kOutlineGrey));
    EXPECT_TRUE(sameColour(pixelAt(editor, 1), Qt::white));

    field->setErrorText(QStringLiteral("Please enter time"));
    QApplication::processEvents();
    EXPECT_TRUE(field->errorLabel()->isVisible());
    EXPECT_EQ(field->errorLabel()->text(), QStringLiteral("Please enter time"));
    EXPECT_GT(field->errorLabel()->geometry().top(), editor->geometry().bottom());
    EXPECT_TRUE(
        sameColour(field->errorLabel()->palette().color(QPalette::WindowText), style::kErrorRed));
    EXPECT_TRUE(sameColour(pixelAt(editor, 0), style::kErrorRed));

    // An empty text is how the error is taken away: the label hides again and the outline returns
    // to grey, so nothing of the error state may linger.
    field->setErrorText({});
    QApplication::processEvents();
    EXPECT_TRUE(field->errorLabel()->isHidden());
    EXPECT_TRUE(sameColour(pixelAt(editor, 0), style::kOutlineGrey));

    editor->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(editor->hasFocus());
    // Digits expects blue at both offsets, Dropdown blue and then white. Multiline expects grey
    // and then white, which is its look without focus: focus does not change its outline.
    const QColor inner = GetParam().focusWidth == 2 ? GetParam().focusColour : QColor(Qt::white);
    EXPECT_TRUE(sameColour(pixelAt(editor, 0), GetParam().focusColour));
    EXPECT_TRUE(sameColour(pixelAt(editor, 1), inner));
}

// The last argument names each run after its case, as in Controls/FieldLook for Digits. GoogleTest
// needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Controls, FieldLook,
    ::testing::Values(
        LookCase{"Digits",
                 [] {
                     return new TextFieldDefault(QStringLiteral("1"), {}, {}, QStringLiteral("h"),
                                                 true);
                 },
                 style::kFocusBlue, 2},
        LookCase{
            "Suffix",
            [] { return new TextFieldSuffix({}, {}, [] {}, QStringLiteral("dd/mm/yyyy"), {}); },
            style::kFocusBlue, 2},
        LookCase{"Multiline",
                 [] { return new TextFieldWithoutSuffix({}, {}, QStringLiteral("Agenda"), {}); },
                 style::kOutlineGrey, 1},
        LookCase{"Dropdown",
                 [] {
                     // The change callback must be given even though it does nothing, since a
                     // dropdown without one is disabled and could not take the focus.
                     return new Dropdown(
                         dropdownEntries({QStringLiteral("A")}), std::nullopt, {},
                         [](const QString&) {}, QStringLiteral("Pick"));
                 },
                 style::kFocusBlue, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- TextFieldWithoutSuffix --------------------------------------------------------------

TEST(TextFieldWithoutSuffix, GrowsToFourLinesThenScrolls)
{
    TestWindow window(400);
    QStringList reports;
    auto* field = window.add(new TextFieldWithoutSuffix(
        {}, [&reports](const QString& t) { reports << t; }, QStringLiteral("Agenda"),
        QStringLiteral("one\ntwo")));
    window.addStretch();
    ASSERT_TRUE(window.show());
    QTextEdit* edit = field->textEdit();
    const int line = QFontMetrics(edit->font()).lineSpacing();
    // The viewport is the text area without the frame, so its height can be compared with whole
    // lines. The 3 pixels of tolerance are far less than a line, so a wrong line count still
    // fails.
    const int twoLines = edit->viewport()->height();
    EXPECT_NEAR(twoLines, 2 * line, 3);
    EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0);

    edit->setFocus();
    // Typing has to go on after "two"; from the start of the text the new lines would come before
    // "one".
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("three"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("four"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("five"));
    // Lets the layout act on the new height before the viewport and the scroll bar are measured.
    QApplication::processEvents();

    EXPECT_EQ(field->text(), QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    EXPECT_EQ(reports.last(), field->text());
    // The first Return is already a change, so the first report ends in a line break with nothing
    // after it.
    EXPECT_EQ(reports.first(), QStringLiteral("one\ntwo\n"));
    EXPECT_NEAR(edit->viewport()->height(), 4 * line, 3);
    // Five lines in the height of four leave something to scroll; with two lines the maximum was
    // 0.
    EXPECT_GT(edit->verticalScrollBar()->maximum(), 0);
}

// ---- TextFieldSuffix -----------------------------------------------------------------------

TEST(TextFieldSuffix, FollowsTheGivenTextEvenWhileFocusedAndTakesNoTyping)
{
    TestWindow window(400);
    int presses = 0;
    auto* field =
        window.add(new TextFieldSuffix(QStringLiteral("01/02/2025"), {}, [&presses] { ++presses; },
                                       QStringLiteral("dd/mm/yyyy"), {}));
    ASSERT_TRUE(window.show());
    // The field takes focus though it takes no typing. It stays focused through the next steps,
    // because the text set from code must replace the shown one even then.
    field->lineEdit()->setFocus();
    QTest::keyClicks(field->lineEdit(), QStringLiteral("99"));
    EXPECT_EQ(field->text(), QStringLiteral("01/02/2025"));

    field->setText(QStringLiteral("15/03/2025"));
    EXPECT_TRUE(field->lineEdit()->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("15/03/2025"));

    QToolButton* icon = nullptr;
    // QLineEdit shows an action as a tool button that it creates itself, and the action's
    // associated objects lead to it. The line edit is among those objects as well; the cast skips
    // it.
    for (QObject* o : field->iconAction()->associatedObjects()) {
        if (auto* b = qobject_cast<QToolButton*>(o))
            icon = b;
    }
    ASSERT_NE(icon, nullptr);
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_EQ(presses, 1);
}

// ---- Dropdown ------------------------------------------------------------------------------

class DropdownPick : public ::testing::Test {
protected:
    // Starts with no value selected. A failed assertion here keeps GoogleTest from running the
    // test body, so the tests can rely on a shown window.
    void SetUp() override
    {
        dropdown = window.add(new Dropdown(
            dropdownEntries({QStringLiteral("PHYSICS"), QStringLiteral("GENERAL")}), std::nullopt,
            {}, [this](const QString& v) { picks << v; }, QStringLiteral("Select Subject...")));
        window.addStretch();
        ASSERT_TRUE(window.show());
    }

    // Opens the list and clicks the row, as a user does.
    ::testing::AssertionResult pick(int row)
    {
        QComboBox* box = dropdown->comboBox();
        box->showPopup();
        QAbstractItemView* view = box->view();
        // The list opens in a window of its own, and a click sent before that window is exposed
        // could miss the row.
        if (!QTest::qWaitForWindowExposed(view->window()))
            return ::testing::AssertionFailure() << "the list did not open";
        // An item view gives the rectangle of a row in viewport coordinates, so the click must go
        // to the viewport and not to the view.
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
        return ::testing::AssertionSuccess();
    }

    TestWindow window{400};
    Dropdown* dropdown = nullptr;
    // Values passed to the change callback, in order; an entry here means that the dropdown
    // treated something as a user's pick.
    QStringList picks;
};

TEST_F(DropdownPick, NoneSelectedShowsTheHintAndEachPickReportsItsValueOnce)
{
    EXPECT_TRUE(dropdown->showsHint());
    EXPECT_EQ(dropdown->shownText(), QStringLiteral("Select Subject..."));

    // Row 1 is GENERAL, the second entry: the hint takes up no row of the list.
    ASSERT_TRUE(pick(1));
    EXPECT_EQ(picks, QStringList{QStringLiteral("GENERAL")});
    EXPECT_EQ(dropdown->shownText(), QStringLiteral("GENERAL"));

    // The form's render sets the value: nothing is reported for that.
    dropdown->setSelectedValue(QStringLiteral("GENERAL"));
    ASSERT_TRUE(pick(0));
    EXPECT_EQ(picks, (QStringList{QStringLiteral("GENERAL"), QStringLiteral("PHYSICS")}));
}

TEST_F(DropdownPick, FollowsTheFormAndShowsTheHintForAValueNotAmongItsEntries)
{
    dropdown->setSelectedValue(QStringLiteral("PHYSICS"));
    EXPECT_FALSE(dropdown->showsHint());
    EXPECT_EQ(dropdown->shownText(), QStringLiteral("PHYSICS"));

    // The unknown value is kept although the hint is shown in its place. That is why the entries
    // set below can bring CHEMISTRY up without another call to set the value.
    dropdown->setSelectedValue(QStringLiteral("CHEMISTRY"));
    EXPECT_TRUE(dropdown->showsHint());
    EXPECT_EQ(dropdown->shownText(), QStringLiteral("Select Subject..."));

    // New entries that hold the stored value show it again.
    dropdown->setEntries(dropdownEntries({QStringLiteral("CHEMISTRY")}));
    EXPECT_EQ(dropdown->shownText(), QStringLiteral("CHEMISTRY"));

    dropdown->setSelectedValue(std::nullopt);
    EXPECT_TRUE(dropdown->showsHint());
    // Every change above came from code, so none of it may count as a pick.
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(DropdownPick, TheWheelOverTheClosedBoxPicksNothing)
{
    QComboBox* box = dropdown->comboBox();
    const QPointF at(box->rect().center());
    // An angle of -120 is one notch downwards, which a plain QComboBox may take as a step to the
    // next entry, even while closed. Scrolling a form past the box must not change its value.
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    EXPECT_TRUE(dropdown->showsHint());
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(DropdownPick, WithoutAChangeCallbackItCannotBeOpened)
{
    // Taking the callback away disables the box at once, after it was built and shown enabled. The
    // click then has to leave the list closed.
    dropdown->setOnChange({});
    EXPECT_FALSE(dropdown->comboBox()->isEnabled());
    QTest::mouseClick(dropdown->comboBox(), Qt::LeftButton);
    EXPECT_FALSE(dropdown->comboBox()->view()->isVisible());
    EXPECT_TRUE(picks.isEmpty());
}

} // namespace
} // namespace ulvo

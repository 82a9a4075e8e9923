/*
 * Drives the question composer through its real widgets and checks what its store holds, which
 * errors it shows and what it hands to the callback. SetUp() shows a window, puts a page in it and
 * calls open(), which lays the dialog over that page and finds it again; the tests then choose a
 * type, retype fields, click rows and press "Send". A sent question arrives in the fixture's list
 * through the callback. The last tests build the option rows without the dialog, to check ticks,
 * labels and messages alone.
 */
#include "navigation/navigator.h"
#include "question_generate_driver.h"
#include "widget/inputField/dropdown.h"
#include "widget/inputField/question_option.h"
#include "widget/inputField/textfield.h"
#include "widget/popups/questionGenerate/question_generate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace ulvo {
namespace {

// The composer opened as the in-class "Polls" control opens it: a dismissible dialog route
// above a page, handing each question to a callback.
class QuestionGenerateTest : public ::testing::Test {
public:
    // The window has to be shown and active before the dialog opens, because isVisible() on a
    // widget is true only when its ancestors are shown too. The 1000 pixel width is also what the
    // send button's expected 200 is derived from.
    void SetUp() override
    {
        nav.resize(1000, 800);
        nav.show();
        QApplication::setActiveWindow(&nav);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&nav));
        nav.push(new QLabel(QStringLiteral("class")), Transition::None);
        open();
    }

    // Also called in the middle of a test to get a fresh dialog: it replaces route and dialog but
    // leaves the collected questions alone, so a check that nothing was sent covers the earlier
    // dialogs of that test too.
    void open()
    {
        route = nav.showDialog(
            QuestionGenerate::getScreen([this](const PollDataModel& p) { sent.push_back(p); }),
            DialogOptions{.dismissible = true});
        test::settleWidgets();
        dialog = nav.content(route)->findChild<QuestionGenerate*>();
        ASSERT_TRUE(dialog);
    }

    const QuestionGenerateAppState& state() const
    {
        // The store is looked up on every call, so after a new open() this reads the new dialog's
        // state and not that of the one before.
        return findStore<QuestionGenerateAppState>(dialog)->state();
    }

    void chooseType(const QString& label) { test::chooseType(dialog, label); }
    static void retype(TextFieldDefault* field, const QString& text) { test::retype(field, text); }
    void send() { test::pressSend(dialog); }

    // Asks the navigator by route id, because the dialog pointer is not reset on closing. After a
    // close, read just nav, route and sent until open() has run again.
    bool isOpen() const { return nav.contains(route); }

    // The four field errors, in the dialog's order: type, time, options, answers.
    std::vector<QString> errors() const
    {
        // The options field is null under True/False, and an empty text takes its place so that
        // the four positions stay fixed. The answers' label counts only while visible, whatever
        // text it holds when hidden.
        return {dialog->typeField()->errorText(), dialog->timeField()->errorText(),
                dialog->optionsField() ? dialog->optionsField()->errorText() : QString(),
                dialog->answersError()->isVisible() ? dialog->answersError()->text() : QString()};
    }

    Navigator nav;
    Navigator::RouteId route = 0;
    QuestionGenerate* dialog = nullptr;
    std::vector<PollDataModel> sent;
};

TEST_F(QuestionGenerateTest, StartsEmptyWithFourOptionsAndTheThreeTypes)
{
    EXPECT_TRUE(dialog->typeField()->showsHint());
    EXPECT_EQ(dialog->typeField()->shownText(), QStringLiteral("Select type..."));
    std::vector<QString> labels;
    for (const DropdownEntry& e : dialog->typeField()->entries())
        labels.push_back(e.label);
    EXPECT_EQ(labels, (std::vector<QString>{"Poll", "MCQ", "True/False"}));
    EXPECT_TRUE(dialog->timeField()->text().isEmpty());
    ASSERT_TRUE(dialog->optionsField());
    EXPECT_EQ(dialog->optionsField()->text(), QStringLiteral("4"));
    // The number of options is there from the start, but the rows to answer with wait for a type.
    EXPECT_FALSE(dialog->optionControl());
    EXPECT_FALSE(dialog->answersTitle()->isVisible());
    EXPECT_EQ(dialog->sendButton()->width(), 200); // a fifth of the window
    EXPECT_TRUE(
        state().toString().startsWith(QStringLiteral("QuestionGenerateAppState(questionType: ")));
}

TEST_F(QuestionGenerateTest, McqShowsFourRadioRowsAToD)
{
    chooseType(QStringLiteral("MCQ"));
    // The state holds the lower-case value that goes out with the question, not the label shown in
    // the dropdown.
    EXPECT_EQ(state().questionType, QStringLiteral("mcq"));
    ASSERT_TRUE(dialog->optionsField());
    EXPECT_EQ(dialog->optionsField()->text(), QStringLiteral("4"));
    ASSERT_TRUE(dialog->optionControl());
    EXPECT_TRUE(dialog->answersTitle()->isVisible());
    EXPECT_EQ(dialog->optionControl()->rowLabels(), (QStringList{"A", "B", "C", "D"}));
    // Radio buttons for MCQ, where one answer is chosen; a poll gets checkboxes, as several may be
    // ticked.
    for (QAbstractButton* row : dialog->optionControl()->rows())
        EXPECT_TRUE(qobject_cast<QRadioButton*>(row));
}

TEST_F(QuestionGenerateTest, TrueFalseHidesTheOptionsAndSendsATfQuestionThenCloses)
{
    chooseType(QStringLiteral("True/False"));
    EXPECT_FALSE(dialog->optionsField());
    ASSERT_TRUE(dialog->optionControl());
    EXPECT_EQ(dialog->optionControl()->rowLabels(), (QStringList{"true", "false"}));
    test::clickRow(dialog->optionControl(), QStringLiteral("true"));
    retype(dialog->timeField(), QStringLiteral("30"));
    send();

    ASSERT_EQ(sent.size(), 1u);
    const PollDataModel& q = sent.front();
    EXPECT_EQ(q.type, QStringLiteral("tf"));
    // Two rows were shown, yet the number of options goes out as 4: the field's starting value
    // stays in force while the field is hidden.
    EXPECT_EQ(q.noOfOptions, 4);
    EXPECT_EQ(q.questionNo, 1);
    EXPECT_TRUE(q.questionId.isEmpty());
    EXPECT_EQ(q.correctAnswers, QStringList{QStringLiteral("true")});
    EXPECT_EQ(q.time, 30);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(nav.routes().size(), 1u); // the page under it stays
}

TEST_F(QuestionGenerateTest, TheOptionsFieldComesBackAnewWithItsNumberAfterTrueFalse)
{
    chooseType(QStringLiteral("Poll"));
    // The 6 is typed under one type and read back under another, with True/False between them,
    // during which there is no field to hold it. The rows must follow it as well, so MCQ shows six
    // and not the starting four.
    retype(dialog->optionsField(), QStringLiteral("6"));
    chooseType(QStringLiteral("True/False"));
    EXPECT_FALSE(dialog->optionsField());
    chooseType(QStringLiteral("MCQ"));
    ASSERT_TRUE(dialog->optionsField());
    EXPECT_EQ(dialog->optionsField()->text(), QStringLiteral("6"));
    EXPECT_EQ(dialog->optionControl()->rowLabels().size(), 6);
}

TEST_F(QuestionGenerateTest, TenOptionsGiveTenCheckboxesAndElevenTheWarning)
{
    chooseType(QStringLiteral("Poll"));
    // Ten is the highest number that still gives rows, A to J; eleven is the first that does not.
    retype(dialog->optionsField(), QStringLiteral("10"));
    ASSERT_TRUE(dialog->optionControl());
    EXPECT_EQ(dialog->optionControl()->rowLabels(),
              (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
    for (QAbstractButton* row : dialog->optionControl()->rows())
        EXPECT_TRUE(qobject_cast<QCheckBox*>(row));
    EXPECT_TRUE(dialog->optionControl()->message().isEmpty());

    retype(dialog->optionsField(), QStringLiteral("11"));
    // Over the limit the control stays and shows a message in place of its rows. With an empty
    // number or 0 the control itself goes, as the test of the checks on "Send" shows.
    EXPECT_TRUE(dialog->optionControl()->rows().empty());
    EXPECT_EQ(dialog->optionControl()->message(), QStringLiteral("Options should we less then 10"));
}

TEST_F(QuestionGenerateTest, SendChecksInOrderAndStopsAtTheFirstWithItsMessageUnderItsField)
{
    // Stands for "no error". A null QString compares equal to an empty one, so it matches
    // whichever of the two a field returns.
    const QString none;
    // The time is empty as well, but the type is checked first and the send stops there, so a
    // single message shows.
    send();
    EXPECT_EQ(errors(), (std::vector<QString>{"Please select question type", none, none, none}));

    chooseType(QStringLiteral("MCQ"));
    // Choosing a type takes its error away at once, without another press of "Send".
    EXPECT_EQ(errors(), (std::vector<QString>{none, none, none, none}));
    // Options empty, then 0: the rows go and the options' check stops "Send".
    for (const QString& options : {QString(), QStringLiteral("0")}) {
        // The time is still empty here, and yet the options' message is the one that shows. The
        // checks therefore run type, options, time, answers, which differs from the order of the
        // fields in errors().
        retype(dialog->optionsField(), options);
        send();
        EXPECT_EQ(errors(),
                  (std::vector<QString>{none, none, "Please enter number of options", none}))
            << options.toStdString();
    }
    EXPECT_FALSE(dialog->optionControl());

    // A valid number brings the rows back and lets the send get past the options, so that the time
    // is the next thing to fail.
    retype(dialog->optionsField(), QStringLiteral("4"));
    ASSERT_TRUE(dialog->optionControl());
    // Time empty, then 0, then over 100.
    const std::pair<QString, QString> times[] = {
        {QString(), "Please enter time"},
        {"0", "Please enter time"},
        {"101", "Time should not greater then 100 sec"},
    };
    // Empty and 0 share a message, and 101 is the first value refused for being too high. No
    // answer is chosen yet, but its error stays away because the time stops the send before it.
    for (const auto& [time, message] : times) {
        retype(dialog->timeField(), time);
        send();
        EXPECT_EQ(errors(), (std::vector<QString>{none, message, none, none}))
            << time.toStdString();
    }

    // 100 passes: the answers come next, in red above the rows.
    retype(dialog->timeField(), QStringLiteral("100"));
    send();
    EXPECT_EQ(errors(), (std::vector<QString>{none, none, none, "Please choose correct answer"}));
    EXPECT_LT(dialog->answersError()->y(), dialog->optionControl()->y());
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(isOpen());

    // Choosing a row clears the answers' error by itself; the following send then passes the four
    // checks and closes the dialog.
    test::clickRow(dialog->optionControl(), QStringLiteral("B"));
    EXPECT_EQ(errors(), (std::vector<QString>{none, none, none, none}));
    send();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().type, QStringLiteral("mcq"));
    EXPECT_EQ(sent.front().time, 100);
    EXPECT_EQ(sent.front().correctAnswers, QStringList{QStringLiteral("B")});
    EXPECT_FALSE(isOpen());
}

// The list follows the order of the clicks, not of the rows. Ticking A and C gives A, C; a second
// click on A takes it out and leaves C; B then goes to the end, giving C, B and not B, C.
TEST_F(QuestionGenerateTest, PollTicksKeepTheTickedLabelsInTickOrder)
{
    chooseType(QStringLiteral("Poll"));
    QuestionOption* control = dialog->optionControl();
    ASSERT_TRUE(control);
    test::clickRow(control, QStringLiteral("A"));
    test::clickRow(control, QStringLiteral("C"));
    EXPECT_EQ(state().correctAnswers, (QStringList{"A", "C"}));
    test::clickRow(control, QStringLiteral("A"));
    EXPECT_EQ(state().correctAnswers, QStringList{QStringLiteral("C")});
    test::clickRow(control, QStringLiteral("B"));
    EXPECT_EQ(state().correctAnswers, (QStringList{"C", "B"}));
}

// A change of type or number of options empties the chosen answers, so that none goes out
// that the rows no longer show.
TEST_F(QuestionGenerateTest, AnotherTypeOrNumberOfOptionsEmptiesTheChosenAnswers)
{
    // The change takes the fixture as an argument and reads its dialog when called, so the second
    // case works on the dialog that open() made after the first.
    struct Case {
        const char* name;
        QString type;
        std::function<void(QuestionGenerateTest&)> change;
    };
    const Case cases[] = {
        {"MCQ then True/False", QStringLiteral("MCQ"),
         [](QuestionGenerateTest& t) { t.chooseType(QStringLiteral("True/False")); }},
        {"Poll then 3 options", QStringLiteral("Poll"),
         [](QuestionGenerateTest& t) { retype(t.dialog->optionsField(), QStringLiteral("3")); }},
    };
    for (const Case& c : cases) {
        chooseType(c.type);
        retype(dialog->timeField(), QStringLiteral("30"));
        test::clickRow(dialog->optionControl(), QStringLiteral("A"));
        ASSERT_EQ(state().correctAnswers, QStringList{QStringLiteral("A")}) << c.name;
        c.change(*this);
        // The state, the control's own record and the checked rows are looked at separately, as
        // any one of them could keep the old answer while the others were cleared. chosenLabel()
        // matters for the radio rows, tickedLabels() for the checkboxes.
        EXPECT_TRUE(state().correctAnswers.isEmpty()) << c.name;
        EXPECT_TRUE(dialog->optionControl()->chosenLabel().isEmpty()) << c.name;
        EXPECT_TRUE(dialog->optionControl()->tickedLabels().isEmpty()) << c.name;
        for (QAbstractButton* row : dialog->optionControl()->rows())
            EXPECT_FALSE(row->isChecked()) << c.name;
        // Type, number of options and a time of 30 are all valid at this point, so the missing
        // answer is the one thing left to stop the send.
        send();
        EXPECT_EQ(errors().back(), QStringLiteral("Please choose correct answer")) << c.name;
        EXPECT_TRUE(sent.empty()) << c.name;
        // The refused send left the dialog open. It is removed and the widgets settle before the
        // next case gets a dialog with its starting values.
        nav.removeRoute(route);
        test::settleWidgets();
        open();
    }
}

TEST_F(QuestionGenerateTest, TheCrossOrATapOutsideClosesAndSendsNothingAndAReopeningStartsEmpty)
{
    const std::function<void(QuestionGenerateTest&)> ways[] = {
        [](QuestionGenerateTest& t) { QTest::mouseClick(t.dialog->closeButton(), Qt::LeftButton); },
        [](QuestionGenerateTest& t) {
            // A point 3 pixels from the corner lies beside the dialog and not on it. Such a click
            // closes it because open() asks for a dismissible route.
            QTest::mouseClick(t.nav.topWidget(), Qt::LeftButton, {}, QPoint(3, 3));
        },
    };
    for (const auto& close : ways) {
        // The question is completed first, so that it could be sent as it stands. An empty list
        // after closing then shows that closing does not send, and not merely that a check refused
        // it.
        chooseType(QStringLiteral("MCQ"));
        retype(dialog->timeField(), QStringLiteral("30"));
        test::clickRow(dialog->optionControl(), QStringLiteral("A"));
        close(*this);
        test::settleWidgets();
        EXPECT_FALSE(isOpen());
        EXPECT_TRUE(sent.empty());

        open();
        // Comparing with a default-built state covers its fields together; the widget checks after
        // it make sure that the fields on screen start over too.
        EXPECT_EQ(state(), QuestionGenerateAppState{});
        EXPECT_TRUE(dialog->typeField()->showsHint());
        EXPECT_TRUE(dialog->timeField()->text().isEmpty());
        EXPECT_EQ(dialog->optionsField()->text(), QStringLiteral("4"));
        EXPECT_FALSE(dialog->optionControl());
    }
}

// ---- QuestionOption on its own ------------------------------------------------------------

TEST(QuestionOption, AnotherNumberOfOptionsClearsTheTicksWithoutReportingAndTheSameKeepsThem)
{
    QWidget window;
    window.resize(300, 400);
    std::vector<QStringList> reports;
    // The window is the control's parent and deletes it, so the test holds a plain pointer.
    auto* control = new QuestionOption(
        QStringLiteral("poll"), 4, optionLetters(4),
        [&](const QStringList& list) { reports.push_back(list); }, &window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    test::clickRow(control, QStringLiteral("B"));
    ASSERT_EQ(reports, std::vector<QStringList>{QStringList{QStringLiteral("B")}});

    // The same type, number and labels again must leave the tick on B, so a caller may pass
    // unchanged options without losing the user's choice.
    control->setOptions(QStringLiteral("poll"), 4, optionLetters(4));
    EXPECT_EQ(control->tickedLabels(), QStringList{QStringLiteral("B")});
    EXPECT_TRUE(control->rows().at(1)->isChecked());

    control->setOptions(QStringLiteral("poll"), 3, optionLetters(3));
    test::settleWidgets();
    EXPECT_TRUE(control->tickedLabels().isEmpty());
    EXPECT_EQ(control->rowLabels(), (QStringList{"A", "B", "C"}));
    for (QAbstractButton* row : control->rows())
        EXPECT_FALSE(row->isChecked());
    // Still the one report from the click on B: clearing the ticks through setOptions() does not
    // call back. Whoever keeps a copy of the answers gets no notice and has to empty it when it
    // changes the options.
    EXPECT_EQ(reports.size(), 1u);
}

TEST(QuestionOption, RowsAndMessagesByTypeAndNumberOfOptions)
{
    // The labels are what the control is given, the rows what it must show; the two differ when
    // the type or the number overrides the labels.
    struct Case {
        QString type;
        std::int64_t options;
        QStringList labels;
        QStringList rows;
        QString message;
    };
    const QString tooMany = QStringLiteral("Options should we less then 10");
    const Case cases[] = {
        {"mcq", 3, optionLetters(3), {"A", "B", "C"}, {}},
        // Fewer labels than options: as many rows as labels.
        {"mcq", 4, {"A", "B"}, {"A", "B"}, {}},
        {"poll", 0, optionLetters(0), {}, {}},
        {"poll", 11, optionLetters(11), {}, tooMany},
        // A number from outside far beyond any list keeps to the warning.
        {"mcq", 1000000000000, optionLetters(1000000000000), {}, tooMany},
        // True/False shows its own pair, whatever labels it was given.
        {"tf", 4, {"A"}, {"true", "false"}, {}},
        {"essay", 4, optionLetters(4), {}, QStringLiteral("Invalid question type")},
    };
    for (const Case& c : cases) {
        // Built without a callback or a parent, as the cases click nothing and read just the rows
        // and the message right after construction.
        QuestionOption control(c.type, c.options, c.labels, {});
        EXPECT_EQ(control.rowLabels(), c.rows) << c.type.toStdString() << " " << c.options;
        EXPECT_EQ(control.message(), c.message) << c.type.toStdString() << " " << c.options;
    }
    // Past ten the helper returns a single placeholder label instead of letters. The control given
    // 11 with that list still shows no row for it, since the number is what decides on the
    // warning.
    EXPECT_EQ(optionLetters(11), QStringList{QStringLiteral("No option")});
    EXPECT_TRUE(optionLetters(-1).isEmpty());
}

} // namespace
} // namespace ulvo

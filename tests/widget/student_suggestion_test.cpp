/*
 * Drives the suggestion dialog from opening to the server's answer, checking the request sent, the
 * toast shown and whether the dialog's route survives. Most tests share a fixture with a signed-in
 * window and a scripted backend: they open the dialog, type, submit, then wait for the route to go
 * or a toast to appear before asserting. The last test instead reaches the dialog through the
 * navigation bar at two window widths and checks its layout as the text grows.
 */
#include "app/navbar.h"
#include "app/navbar_mobile.h"
#include "support/signed_in_window.h"
#include "support/socket_peer.h"
#include "widget/button/progress_button.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/popups/studentSuggestion/student_suggestion.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ulvo {
namespace {

using test::CannedReply;
using test::waitUntil;

const std::string kSuggestionPath = "/student-feedback/create-student-feedback";

nlohmann::ordered_json created()
{
    return {{"message", "created"},
            {"data", {{"id", 5}, {"feedback", "x"}, {"studentName", "Asha"}}}};
}

// The API host at a port where nothing listens: requests get no answer.
class UnreachableSuggestionApi {
public:
    UnreachableSuggestionApi()
    {
        // Starts from a copy of the current settings so that only the API address changes. The
        // settings are global, so the previous ones are kept for the destructor to put back;
        // otherwise later requests would still go to the dead port.
        BuildSettings settings = BuildSettings::current();
        settings.apiBaseUrl = QStringLiteral("http://127.0.0.1:1/");
        m_previous = BuildSettings::setCurrent(settings);
    }
    ~UnreachableSuggestionApi() { BuildSettings::setCurrent(m_previous); }

private:
    BuildSettings m_previous;
};

// Puts one page above the root, so two routes are the resting state that the tests count against.
// open() stores the dialog's route in m_route, and the other helpers work through that id, so it
// has to run before them.
class StudentSuggestionTest : public ::testing::Test {
protected:
    StudentSuggestionTest() { win.push(new QLabel(QStringLiteral("page"))); }

    StudentSuggestion* open()
    {
        m_route = win.showDialog(StudentSuggestion::getScreen());
        return dialog();
    }
    // Looks the dialog up by route on every call instead of keeping a pointer, which could dangle
    // once the dialog closes. It gives null when the route has no content, so type() and submit()
    // need an open dialog.
    StudentSuggestion* dialog() const
    {
        QWidget* content = win.w.navigator()->content(m_route);
        return content ? content->findChild<StudentSuggestion*>() : nullptr;
    }
    bool isOpen() const { return win.w.navigator()->contains(m_route); }
    void type(const QString& text) { dialog()->suggestionField()->textEdit()->setPlainText(text); }
    void submit() { QTest::mouseClick(dialog()->submitButton(), Qt::LeftButton); }
    void clearToasts()
    {
        // Moves the manual clock forward by a whole toast lifetime, so toasts expire without a
        // real wait; the events that follow let them go.
        win.clock.as<ManualTimerSource>().advance(ToastHost::kLifetime);
        test::settleEvents();
    }

    test::SignedInWindow win;
    Navigator::RouteId m_route = 0;
};

TEST_F(StudentSuggestionTest, ShowsItsTitleFieldAndSubmitAndTheCloseIconCloses)
{
    open();
    EXPECT_EQ(dialog()->titleLabel()->text(), QStringLiteral("Suggestion"));
    EXPECT_EQ(dialog()->suggestionField()->textEdit()->placeholderText(),
              QStringLiteral("Suggestion"));
    EXPECT_EQ(dialog()->submitButton()->text(), QStringLiteral("Submit"));
    EXPECT_GE(dialog()->submitButton()->width(), 251);
    EXPECT_GE(dialog()->submitButton()->height(), 50);
    QTest::mouseClick(dialog()->closeButton(), Qt::LeftButton);
    test::settleEvents();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(win.routes().size(), 2u); // the root and the page
}

TEST_F(StudentSuggestionTest, AnEmptyTextWarnsAndSendsNothing)
{
    open();
    submit();
    test::settleEvents();
    EXPECT_EQ(win.toastsWithKind(), QStringList{"warning: Please insert suggestion"});
    EXPECT_TRUE(isOpen());
    // The dialog staying open would not prove that nothing was sent, so the backend's own count is
    // checked too.
    EXPECT_EQ(win.backend.requestCount(), 0u);
}

TEST_F(StudentSuggestionTest, SendsTheTextAsTypedWithTheStudentsNameAndAddress)
{
    win.backend.on("POST", kSuggestionPath, CannedReply::json(created()));
    open();
    // Three blanks are not an empty text: they pass the check that stops an empty field and reach
    // the server untrimmed.
    type(QStringLiteral("   "));
    submit();
    ASSERT_TRUE(waitUntil([&] { return !isOpen(); }));
    const auto request = win.backend.lastRequest();
    // The body is compared as raw text, so key order and the absence of spaces between the parts
    // matter as well as the values.
    EXPECT_EQ(request.body,
              R"({"feedback":"   ","studentEmail":"asha@example.com","studentName":"Asha"})");
    EXPECT_EQ(request.header("Authorization"), "Token tok-7");
    EXPECT_EQ(win.toastsWithKind(), QStringList{"success: Suggestion submitted Succesfully"});
}

TEST_F(StudentSuggestionTest, EachAnswerClosesOrKeepsTheDialogWithItsToast)
{
    struct Case {
        const char* what;
        std::optional<CannedReply> reply; // none: nothing answers
        bool closes;
        QString toast;
    };
    // Closing and the toast's kind vary separately: a 201 closes with a warning and a 200 without
    // data closes with an error, while a 500 or no answer keeps the dialog open.
    const std::vector<Case> cases = {
        {"200", CannedReply::json(created()), true, "success: Suggestion submitted Succesfully"},
        {"201", CannedReply::json(created(), 201), true, "warning: Some issue, please try again"},
        {"200 without data", CannedReply::json({{"message", "created"}}), true,
         "error: Some issue, please try again"},
        {"500", CannedReply::json({{"error", "down"}}, 500), false,
         "error: Some issue, please try again"},
        {"no answer", std::nullopt, false, "error: Some issue, please try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop, so the reachable address is back before the next case
        // starts.
        std::optional<UnreachableSuggestionApi> unreachable;
        if (c.reply)
            win.backend.on("POST", kSuggestionPath, *c.reply);
        else
            unreachable.emplace();
        open();
        type(QStringLiteral("More practice tests"));
        submit();
        // Waits for a toast and not for the dialog to close, because two of the cases leave it
        // open.
        ASSERT_TRUE(waitUntil([&] { return !win.toasts().isEmpty(); }));
        test::settleEvents();
        EXPECT_EQ(win.toastsWithKind(), QStringList{c.toast});
        EXPECT_EQ(isOpen(), !c.closes);
        // A failed send must leave the student able to retry: the text is still there and the
        // button has stopped loading. The route is then removed by hand so that the next case
        // starts from the page alone.
        if (!c.closes) {
            EXPECT_EQ(dialog()->suggestionField()->text(), QStringLiteral("More practice tests"));
            EXPECT_FALSE(dialog()->submitButton()->isLoading());
            win.w.navigator()->removeRoute(m_route);
        }
        EXPECT_EQ(win.routes().size(), 2u); // the root and the page
        // A toast left over from this case would satisfy the next case's wait at once, before its
        // own reply had come.
        clearToasts();
    }
}

TEST_F(StudentSuggestionTest, NobodySignedInSendsEmptyNameAndAddressWithABareTokenWord)
{
    win.signOut();
    win.backend.on("POST", kSuggestionPath, CannedReply::json(created()));
    open();
    type(QStringLiteral("Hello"));
    submit();
    ASSERT_TRUE(waitUntil([&] { return !isOpen(); }));
    const auto request = win.backend.lastRequest();
    EXPECT_EQ(request.body, R"({"feedback":"Hello","studentEmail":"","studentName":""})");
    // "Token " on the wire; the server's header parser drops the closing blank.
    EXPECT_EQ(request.header("Authorization"), "Token");
}

TEST_F(StudentSuggestionTest, ADoublePressSendsOneSuggestion)
{
    // Holding the reply keeps the first request in flight, so the second press lands while the
    // button is still loading.
    auto held = win.backend.hold("POST", kSuggestionPath);
    open();
    type(QStringLiteral("Hello"));
    submit();
    ASSERT_TRUE(held->waitForArrivals(1));
    EXPECT_TRUE(dialog()->submitButton()->isLoading());
    submit();
    test::settleEvents();
    held->release(0, CannedReply::json(created()));
    ASSERT_TRUE(waitUntil([&] { return !isOpen(); }));
    // Lets any late second request reach the backend before the count is taken.
    test::settleEvents();
    EXPECT_EQ(win.backend.requestCount(), 1u);
}

TEST_F(StudentSuggestionTest, ADialogDismissedBeforeItsReplyLeavesThePageAndOtherDialogsInPlace)
{
    auto held = win.backend.hold("POST", kSuggestionPath);
    open();
    type(QStringLiteral("Hello"));
    submit();
    ASSERT_TRUE(held->waitForArrivals(1));
    QTest::mouseClick(dialog()->closeButton(), Qt::LeftButton);
    // Opened after the first dialog is dismissed but before its reply, so this one is on top when
    // the reply arrives. A handler that closed whatever is topmost would remove it, and the count
    // below would be 2 instead of 3.
    const auto other = win.showDialog(new QLabel(QStringLiteral("another dialog")));
    QWidget* page = win.w.navigator()->currentPage();
    held->release(0, CannedReply::json(created()));
    ASSERT_TRUE(waitUntil([&] { return !win.toasts().isEmpty(); }));
    test::settleEvents();
    EXPECT_EQ(win.toastsWithKind(), QStringList{"success: Suggestion submitted Succesfully"});
    EXPECT_TRUE(win.w.navigator()->contains(other));
    EXPECT_EQ(win.w.navigator()->currentPage(), page);
    EXPECT_EQ(win.routes().size(), 3u); // the root, the page and the other dialog
}

// ---- Opened from the navigation bar ----------------------------------------------------------

TEST(StudentSuggestionFromTheBar, TheDialogGrowsWithItsTextAndKeepsSubmitWhole)
{
    // One width on each side of 600: 1000 looks for the entry in Navbar, 500 in NavbarMobile,
    // where it goes by a different name.
    for (const int width : {1000, 500}) {
        SCOPED_TRACE(width);
        test::SignedInWindow win(width);
        win.push(new QLabel(QStringLiteral("page")));
        QWidget* frame = win.w.navigator()->currentPage();
        ASSERT_TRUE(frame);
        QAbstractButton* entry = nullptr;
        if (width > 600) {
            auto* bar = frame->findChild<Navbar*>();
            ASSERT_TRUE(bar);
            entry = bar->entry(QStringLiteral("Suggestion"));
        } else {
            auto* bar = frame->findChild<NavbarMobile*>();
            ASSERT_TRUE(bar);
            entry = bar->entry(QStringLiteral("StudentSuggestion"));
        }
        ASSERT_TRUE(entry && entry->isVisible());
        QTest::mouseClick(entry, Qt::LeftButton);
        test::settleEvents();
        QWidget* content = win.w.navigator()->topContent();
        auto* dialog = content ? content->findChild<StudentSuggestion*>() : nullptr;
        ASSERT_TRUE(dialog);
        const int startHeight = content->height();

        QTextEdit* field = dialog->suggestionField()->textEdit();
        // A text edit takes mouse events on its viewport, so the click goes there, while the focus
        // ends up on the edit itself.
        QTest::mouseClick(field->viewport(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), field);
        for (int line = 1; line <= 8; ++line) {
            // Keys go to whatever holds the focus, not straight to the field, so losing focus
            // while the dialog grows would leave lines missing from the text.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("line %1").arg(line));
            if (line < 8)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            test::settleEvents(2);
        }
        test::settleEvents();
        EXPECT_TRUE(field->toPlainText().endsWith(QStringLiteral("line 8")));
        EXPECT_GT(content->height(), startHeight);

        // "Submit" drawn whole, inside the dialog and inside the window.
        ProgressButton* submit = dialog->submitButton();
        ASSERT_TRUE(submit->isVisible());
        // The visible region leaves out whatever parent widgets clip, so it equals the button's
        // full rectangle only when no edge is cut off.
        EXPECT_EQ(submit->visibleRegion().boundingRect(), submit->rect());
        // The button's corner is mapped into the coordinates of the dialog content, and below into
        // those of the window, because each rectangle is only comparable within its own widget.
        const QRect inDialog(submit->mapTo(content, QPoint(0, 0)), submit->size());
        EXPECT_TRUE(content->rect().contains(inDialog));
        const QRect inWindow(submit->mapTo(&win.w.window, QPoint(0, 0)), submit->size());
        EXPECT_TRUE(win.w.window.rect().contains(inWindow));
        // Past its four lines the field scrolls.
        EXPECT_TRUE(field->verticalScrollBar()->maximum() > 0);
    }
}

} // namespace
} // namespace ulvo

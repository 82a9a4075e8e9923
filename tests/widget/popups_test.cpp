/*
 * Drives the confirm dialog, the undismissable dialog and the progress button on a real Navigator
 * with mouse and key events. Dialogs are shown as routes above a plain page, and most checks ask
 * whether a route is still there after an action. The route id is the lasting handle: a dialog may
 * be destroyed by the action under test, while its id can still be looked up. Focus and key checks
 * depend on the window being active, which SetUp waits for.
 */
#include "navigation/navigator.h"
#include "support/pixels.h"
#include "widget/button/progress_button.h"
#include "widget/popups/confirm_dialog.h"
#include "widget/popups/undismissable_dialog.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace ulvo {
namespace {

class PopupsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        nav.resize(800, 600);
        nav.show();
        QApplication::setActiveWindow(&nav);
        // Focus is only given inside an active window. Without this wait focusWidget() could be
        // null, and the Escape helper and the focus checks would have no target.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&nav));
        nav.push(new QLabel(QStringLiteral("page")), Transition::None);
    }
    // A tap on the barrier, away from the dialog.
    void tapOutside() { QTest::mouseClick(nav.topWidget(), Qt::LeftButton, {}, QPoint(3, 3)); }
    // Sent to whatever has the focus, so the key takes the same way up through the dialog as a
    // real key press.
    void pressEscape() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }
    bool open(Navigator::RouteId id) const { return nav.contains(id); }

    Navigator nav;
};

TEST_F(PopupsTest, ConfirmDialogShowsItsTextsAsPlainTextWithNoFocusedFirst)
{
    int yes = 0;
    const auto id = showConfirm(
        &nav, {.title = QStringLiteral("Kick Student"), .text = QStringLiteral("<b>Sure?</b>")},
        [&](ConfirmDialog&) { ++yes; });
    ConfirmDialog* d = ConfirmDialog::find(id, &nav);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->routeId(), id);
    EXPECT_EQ(d->title(), QStringLiteral("Kick Student"));
    EXPECT_EQ(d->text(), QStringLiteral("<b>Sure?</b>"));
    EXPECT_EQ(d->noButton()->text(), QStringLiteral("No"));
    EXPECT_EQ(d->yesButton()->text(), QStringLiteral("Yes"));
    EXPECT_EQ(d->noButton()->width(), 100);
    EXPECT_EQ(d->yesButton()->width(), 100);
    // With the focus on "No", a Space pressed as soon as the dialog appears declines instead of
    // confirming.
    EXPECT_EQ(QApplication::focusWidget(), d->noButton());
    EXPECT_EQ(yes, 0);
}

TEST_F(PopupsTest, ConfirmDialogClosesByNoCloseIconTapOutsideAndEscapeUnlessUndismissable)
{
    struct Way {
        const char* name;
        std::function<void(PopupsTest&, ConfirmDialog&)> act;
        // True for the dialog's own buttons, which close it in any case. The barrier and Escape
        // close it only if it is dismissible.
        bool closesUndismissable;
    };
    const Way ways[] = {
        {"No",
         [](PopupsTest&, ConfirmDialog& d) { QTest::mouseClick(d.noButton(), Qt::LeftButton); },
         true},
        {"close icon",
         [](PopupsTest&, ConfirmDialog& d) { QTest::mouseClick(d.closeButton(), Qt::LeftButton); },
         true},
        {"tap outside", [](PopupsTest& t, ConfirmDialog&) { t.tapOutside(); }, false},
        {"Escape", [](PopupsTest& t, ConfirmDialog&) { t.pressEscape(); }, false},
    };
    for (const auto& way : ways) {
        for (const bool dismissible : {true, false}) {
            int yes = 0;
            // A new spy for each of the eight rounds, so that its count starts at 0 and covers
            // this round's dialog alone.
            QSignalSpy removed(&nav, &Navigator::routeRemoved);
            const auto id = showConfirm(&nav,
                                        {.title = QStringLiteral("Q"),
                                         .text = QStringLiteral("Sure?"),
                                         .dismissible = dismissible},
                                        [&](ConfirmDialog&) { ++yes; });
            ConfirmDialog* d = ConfirmDialog::find(id, &nav);
            ASSERT_TRUE(d);
            way.act(*this, *d);
            // Escape with dismissible=false gives false || false, so the route must stay and no
            // removal may be signalled. "No" with dismissible=false gives false || true and
            // closes.
            const bool closes = dismissible || way.closesUndismissable;
            EXPECT_EQ(open(id), !closes) << way.name << " dismissible=" << dismissible;
            EXPECT_EQ(removed.count(), closes ? 1 : 0) << way.name;
            EXPECT_EQ(yes, 0) << way.name;
            // Takes away the dialog that a refused close has left open, so that the next round
            // starts from the bare page. It comes after the spy was read and so does not disturb
            // the count.
            nav.removeRoute(id);
        }
    }
}

TEST_F(PopupsTest, YesSpinsAndASecondPressSendsNothingUntilTheSpinnerStops)
{
    int sends = 0;
    const auto id = showConfirm(&nav, {.text = QStringLiteral("Are you sure?")},
                                [&](ConfirmDialog&) { ++sends; });
    ConfirmDialog* d = ConfirmDialog::find(id, &nav);
    ASSERT_TRUE(d);
    ProgressButton* yes = d->yesButton();
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(sends, 1);
    EXPECT_TRUE(d->isLoading());
    EXPECT_TRUE(yes->text().isEmpty()) << "the spinner stands in for the label";

    // Three ways to press are tried because they differ: click() sends no input event, so a button
    // that only swallowed mouse and key events would still fire on it.
    QTest::mouseClick(yes, Qt::LeftButton);
    QTest::keyClick(yes, Qt::Key_Space);
    yes->click();
    EXPECT_EQ(sends, 1);
    EXPECT_TRUE(open(id)) << "the dialog waits for its action";

    // The request failed: the caller stops the spinner through the route id, and "Yes" works.
    ConfirmDialog::find(id, &nav)->setLoading(false);
    EXPECT_EQ(yes->text(), QStringLiteral("Yes"));
    // The count going from 1 to 2 shows that the button works again, and that the presses ignored
    // earlier were not saved up and delivered now.
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(sends, 2);
}

TEST_F(PopupsTest, YesActionClosesItsOwnDialogOnlyAndCustomLabelsShow)
{
    // A second dialog under the tested one shows that closing takes away just the route of the
    // dialog that asks for it. It also has an empty action, since it is never confirmed.
    const auto below = showConfirm(&nav, {.text = QStringLiteral("first")}, {});
    Navigator::RouteId seen = 0;
    const auto id = showConfirm(&nav,
                                {.title = QStringLiteral("Delete Assignment"),
                                 .text = QStringLiteral("Are you sure?"),
                                 .noLabel = QStringLiteral("Cancel"),
                                 .yesLabel = QStringLiteral("Delete"),
                                 .spinOnYes = false},
                                [&](ConfirmDialog& d) {
                                    seen = d.routeId();
                                    EXPECT_FALSE(d.isLoading());
                                    // The dialog closes itself from within its own button's click.
                                    // After that click the test uses only the id, because the
                                    // pointer may no longer be valid.
                                    d.closeDialog();
                                });
    ConfirmDialog* d = ConfirmDialog::find(id, &nav);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->noButton()->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(d->yesButton(), Qt::LeftButton);
    EXPECT_EQ(seen, id);
    EXPECT_FALSE(open(id));
    EXPECT_EQ(ConfirmDialog::find(id, &nav), nullptr);
    EXPECT_TRUE(open(below));
}

TEST_F(PopupsTest, ProgressButtonIgnoresPressesOnlyWhileLoading)
{
    // The button sits on a plain page here, so the blocking is shown to be its own and not
    // something the dialog adds.
    auto* page = new QWidget;
    auto* button = new ProgressButton(QStringLiteral("Login"), page);
    button->resize(200, 44);
    nav.push(page, Transition::None);
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++presses; });
    button->setLoading(true);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Space);
    button->click();
    EXPECT_EQ(presses, 0);
    button->setLoading(false);
    QTest::mouseClick(button, Qt::LeftButton);
    // Exactly one: the three presses made while loading are lost, not queued.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button->text(), QStringLiteral("Login"));
}

TEST_F(PopupsTest, UndismissableDialogStaysUntilItsOwnButtonActs)
{
    auto* dialog = new UndismissableDialog(QStringLiteral("Version Update"), QSize(500, 200));
    // Connected before the dialog is shown, so no press can be missed.
    QSignalSpy ok(dialog, &UndismissableDialog::okPressed);
    const auto id = showUndismissable(&nav, dialog);
    ASSERT_TRUE(open(id));
    EXPECT_EQ(dialog->title(), QStringLiteral("Version Update"));
    EXPECT_EQ(dialog->okButton()->text(), QStringLiteral("Ok"));
    EXPECT_EQ(QApplication::focusWidget(), dialog->okButton());
    EXPECT_TRUE(dialog->findChildren<QToolButton*>().isEmpty()) << "no close icon";

    tapOutside();
    pressEscape();
    // Alt+Left and the mouse's back button are the usual ways to go back, and neither may get past
    // this dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    QTest::mouseClick(nav.topWidget(), Qt::BackButton, {}, QPoint(3, 3));
    // The button only signals and closes nothing, so three clicks give three signals on the same
    // open dialog. Whoever listens has to remove the route and must cope with repeated presses.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_TRUE(open(id));
    EXPECT_EQ(ok.count(), 3);
    // Wide window: the standard inset all round.
    EXPECT_GE(dialog->x(), kDialogInset.left());
    EXPECT_GE(dialog->y(), kDialogInset.top());
}

TEST_F(PopupsTest, UndismissableDialogIsWhiteWithTheBarrierAtItsCornersAndNarrowsItsBox)
{
    auto* dialog = new UndismissableDialog(QStringLiteral("Token Expired"), QSize(500, 50));
    // The start-up dialogs rename themselves; the white surface must not depend on the name.
    dialog->setObjectName(QStringLiteral("TokenExpired"));
    ASSERT_TRUE(open(showUndismissable(&nav, dialog)));
    QApplication::processEvents();
    // An automatic fill would paint the full rectangle, rounded corners included, and hide the
    // barrier there.
    EXPECT_FALSE(dialog->autoFillBackground());

    // The whole navigator is drawn, not just the dialog, so that the barrier behind the corners is
    // in the picture.
    const QImage shot = test::drawnImage(&nav);
    const QRect at = dialog->geometry();
    const QColor corner = shot.pixelColor(at.topLeft());
    // Three pixels in at mid height is clear of the corner curves, so this pixel must show the
    // dialog's own surface. The top left pixel lies outside the curve and must be darker than
    // white.
    const QColor inside = shot.pixelColor(at.left() + 3, at.center().y());
    EXPECT_TRUE(test::nearColour(inside, QColor(Qt::white)));
    EXPECT_LT(corner.lightness(), 200) << "the barrier shows at a rounded corner";

    auto* box = dialog->findChild<QWidget*>(QStringLiteral("body"));
    ASSERT_TRUE(box);
    ASSERT_EQ(box->height(), 50);
    EXPECT_EQ(box->width(), 500);
    // A narrow window: no inset, the box narrows to the dialog, its height stays.
    nav.resize(400, 600);
    QApplication::processEvents();
    EXPECT_EQ(dialog->geometry().left(), 0);
    EXPECT_EQ(dialog->width(), 400);
    // 28 on either side leaves 344 of the 400.
    EXPECT_EQ(box->width(), 400 - 28 - 28);
    EXPECT_EQ(box->height(), 50);
}

} // namespace
} // namespace ulvo

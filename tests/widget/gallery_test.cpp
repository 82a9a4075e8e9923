// A look at every shared control at once: run by hand with
//   build/tests/test_widget --gtest_also_run_disabled_tests --gtest_filter='Gallery.*'
// It saves the window to $ULVO_GALLERY_PNG (default /tmp/ulvo_gallery.png) at 1000 and at 500
// logical pixels wide; under Xvfb, QT_QPA_PLATFORM=xcb renders it through a real X display.

#include "widget/buildgridview/build_grid_view.h"
#include "widget/card/ulvo_card.h"
#include "widget/heading/ulvo_heading.h"
#include "widget/inputField/dropdown.h"
#include "widget/inputField/textfield.h"
#include "widget/inputField/textfield_suffix.h"
#include "widget/inputField/textfield_withoutsuffix.h"
#include "widget/searchbox/search_box.h"

#include <QApplication>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// The window has no parent, so the caller owns it and must delete it; the scroll area, the page
// and the controls go with it through Qt's parent chain.
QWidget* buildGallery()
{
    auto* window = new QWidget;
    window->setStyleSheet(QStringLiteral("background: #E8F2F9;"));
    auto* outer = new QVBoxLayout(window);
    auto* scroll = new QScrollArea(window);
    // The page follows the width of the scroll area. Without this it would keep its own preferred
    // size, and the 500 pixel picture would show a cut-off page instead of narrow controls.
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* page = new QWidget;
    auto* col = new QVBoxLayout(page);
    col->setSpacing(12);
    col->addWidget(new ULVOHeading(QStringLiteral("Form controls")));
    col->addWidget(new TextFieldDefault(QStringLiteral("30"), {}, {},
                                        QStringLiteral("Enter timer in seconds"), true));
    // The second argument is the error text, so this field shows the red line and outline that the
    // one above it lacks.
    col->addWidget(new TextFieldDefault({}, QStringLiteral("Please enter time"), {},
                                        QStringLiteral("Enter timer in seconds"), true));
    col->addWidget(
        new TextFieldDefault(QStringLiteral("4"), {}, {}, QStringLiteral("Options"), false));
    // Five lines are one more than the four the field grows to, so this one is drawn scrolled.
    col->addWidget(new TextFieldWithoutSuffix({}, {}, QStringLiteral("Agenda"),
                                              QStringLiteral("one\ntwo\nthree\nfour\nfive")));
    col->addWidget(new TextFieldWithoutSuffix(QStringLiteral("Please enter description"), {},
                                              QStringLiteral("Description"), {}));
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    col->addWidget(new TextFieldSuffix(
        {}, {}, [] {}, QStringLiteral("dd/mm/yyyy"), icon));
    col->addWidget(new TextFieldSuffix(
        QStringLiteral("12/01/2025"), QStringLiteral("Please select date"), [] {},
        QStringLiteral("dd/mm/yyyy"), icon));
    const auto entries = dropdownEntries({QStringLiteral("PHYSICS"), QStringLiteral("GENERAL")});
    col->addWidget(new Dropdown(
        entries, std::nullopt, {}, [](const QString&) {}, QStringLiteral("Select Subject...")));
    col->addWidget(new Dropdown(
        entries, QStringLiteral("PHYSICS"), QStringLiteral("Please select subject"),
        [](const QString&) {}, QStringLiteral("Select Subject...")));
    // The empty change callback is what disables the control; there is no separate flag for it.
    col->addWidget(
        new Dropdown(entries, std::nullopt, {}, {}, QStringLiteral("Disabled: no change action")));
    col->addWidget(searchBox(page, [](const QString&) {}));
    col->addWidget(new ULVOHeading(QStringLiteral("Cards in a grid")));
    // The cards differ in how much text they hold: the second has a short last field, the third a
    // long title and an empty last field, so uneven content shows up side by side in the grid.
    std::vector<ULVOCardModel> cards{physicsCard(),
                                     {QStringLiteral("2"), QStringLiteral("Mathematics"),
                                      QStringLiteral("Upcoming"), QStringLiteral("Short.")},
                                     {QStringLiteral("3"),
                                      QStringLiteral("A very long course name that does not fit"),
                                      QStringLiteral("in progress"),
                                      {}},
                                     physicsCard()};
    col->addWidget(new BuildGridView(
        page,
        [&cards](QWidget* ctx, int i) {
            return new ULVOCard(ctx, cards[static_cast<std::size_t>(i)], {});
        },
        cards));
    // The stretch takes any height left over, so the controls above keep their own heights.
    col->addStretch(1);
    scroll->setWidget(page);
    return window;
}

TEST(Gallery, DISABLED_SavesAPicture)
{
    std::unique_ptr<QWidget> window(buildGallery());
    const QString base = qEnvironmentVariableIsSet("ULVO_GALLERY_PNG")
                             ? qEnvironmentVariable("ULVO_GALLERY_PNG")
                             : QStringLiteral("/tmp/ulvo_gallery.png");
    for (int width : {1000, 500}) {
        window->resize(width, 1500);
        window->show();
        // Lets the pending resize, layout and paint events run, so that the grab shows the new
        // width.
        QApplication::processEvents();
        QString path = base;
        // Each width edits a fresh copy of the base: /tmp/ulvo_gallery.png gives
        // /tmp/ulvo_gallery_1000.png and then /tmp/ulvo_gallery_500.png. A path without ".png"
        // stays as it is, and the second picture would then replace the first.
        path.replace(QStringLiteral(".png"), QStringLiteral("_%1.png").arg(width));
        EXPECT_TRUE(window->grab().save(path));
    }
}

} // namespace
} // namespace ulvo

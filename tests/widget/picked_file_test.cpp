#include "widget_window.h"

#include "widget/inputField/picked_file.h"
#include "widget/style/elided_label.h"
#include "widget/style/ulvo_style.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

using testing::pixelAt;
using testing::sameColour;
using testing::TestWindow;

// A form's state as the upload forms hold it: the picked names, rendered into the list.
class PickedFileForm : public ::testing::Test {
protected:
    ::testing::AssertionResult build(QStringList names, int width = 500)
    {
        m_window = std::make_unique<TestWindow>(width);
        m_names = std::move(names);
        // The removal callback uses the list pointer that this very statement assigns. That works
        // because it runs only on a later click, when the assignment is done.
        list = m_window->add(new PickedFile([this] { ++uploads; },
                                            [this](const QString& name) {
                                                removed << name;
                                                // Turned off, a click is recorded but the rows stay,
                                                // so a test can press several rows without their
                                                // indices shifting.
                                                if (!rebuildOnRemove)
                                                    return;
                                                // The form drops every file of that name and
                                                // renders again.
                                                m_names.removeAll(name);
                                                list->setPickedFileNames(m_names);
                                            },
                                            m_names));
        m_window->addStretch();
        // Reported as a result rather than asserted here, so that the ASSERT_TRUE in the calling
        // test ends that test.
        if (!m_window->show())
            return ::testing::AssertionFailure() << "the window did not become active";
        return ::testing::AssertionSuccess();
    }

    QStringList shownNames() const
    {
        QStringList out;
        for (int i = 0; i < list->rowCount(); ++i)
            out << list->nameLabel(i)->text();
        return out;
    }

    std::unique_ptr<TestWindow> m_window;
    QStringList m_names;
    PickedFile* list = nullptr;
    int uploads = 0;
    QStringList removed;
    bool rebuildOnRemove = true;
};

TEST_F(PickedFileForm, EmptyShowsOnlyTheFieldAndTheButton)
{
    ASSERT_TRUE(build({}));
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(list->field()->placeholderText(), QStringLiteral("Files to upload"));
    EXPECT_EQ(list->selectButton()->text(), QStringLiteral("Select Files"));
    EXPECT_GE(list->selectButton()->width(), 100);
    EXPECT_GE(list->selectButton()->height(), 54);
    // Nothing below the pick row.
    EXPECT_LE(list->height(), std::max(list->field()->height(), list->selectButton()->height()));
    // The field takes the free width beside the button.
    EXPECT_GT(list->field()->width(), list->width() / 2);
}

TEST_F(PickedFileForm, TheButtonRunsTheFormsPickAndTheFieldDoesNothing)
{
    ASSERT_TRUE(build({}));
    QTest::mouseClick(list->selectButton(), Qt::LeftButton);
    EXPECT_EQ(uploads, 1);

    QTest::mouseClick(list->field(), Qt::LeftButton);
    // The keys are sent straight to the field, whatever has the focus. Its staying empty shows
    // that it refuses input, not merely that it was not focused.
    QTest::keyClicks(list->field(), QStringLiteral("typed"));
    EXPECT_TRUE(list->field()->text().isEmpty());
    EXPECT_FALSE(list->field()->hasFocus());
    EXPECT_EQ(uploads, 1);

    // Accent button with white text.
    QPushButton* button = list->selectButton();
    EXPECT_TRUE(sameColour(pixelAt(button, 4), style::kAccentBlue));
}

TEST_F(PickedFileForm, RowsFollowTheNamesInOrderAndGrowTheList)
{
    ASSERT_TRUE(build({QStringLiteral("a.pdf"), QStringLiteral("b.pdf")}));
    EXPECT_EQ(shownNames(), (QStringList{"a.pdf", "b.pdf"}));
    // Baseline for both later comparisons: three rows must be taller than this and an empty list
    // shorter.
    const int twoRows = list->height();

    list->setPickedFileNames(
        {QStringLiteral("c.pdf"), QStringLiteral("a.pdf"), QStringLiteral("b.pdf")});
    // The layout takes up the new rows while events are processed; the height read before that
    // could still be the old one.
    QApplication::processEvents();
    EXPECT_EQ(shownNames(), (QStringList{"c.pdf", "a.pdf", "b.pdf"}));
    EXPECT_GT(list->height(), twoRows); // the list is as tall as its rows

    // A render with the same names keeps the rows.
    QPointer<QToolButton> first = list->removeButton(0);
    list->setPickedFileNames(
        {QStringLiteral("c.pdf"), QStringLiteral("a.pdf"), QStringLiteral("b.pdf")});
    QApplication::processEvents();
    EXPECT_EQ(list->removeButton(0), first.data());

    list->setPickedFileNames({});
    // processEvents() called outside a running event loop leaves deferred deletes pending, so they
    // are sent by hand. Without this the guarded pointer could still point at the old row's
    // button.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_TRUE(first.isNull());
    EXPECT_LT(list->height(), twoRows);
}

TEST_F(PickedFileForm, TheCloseIconRemovesThatNameThroughTheForm)
{
    ASSERT_TRUE(build(
        {QStringLiteral("notes.pdf"), QStringLiteral("sheet.pdf"), QStringLiteral("key.pdf")}));
    // The middle of three rows is pressed, so a wrong index would remove a neighbour and show in
    // the names that are left.
    QTest::mouseClick(list->removeButton(1), Qt::LeftButton);
    QApplication::processEvents(); // the pressed row goes after its click
    EXPECT_EQ(removed, QStringList{"sheet.pdf"});
    EXPECT_EQ(shownNames(), (QStringList{"notes.pdf", "key.pdf"}));
}

TEST_F(PickedFileForm, TwoFilesOfOneNameGiveTwoRowsThatBothPassTheName)
{
    ASSERT_TRUE(build({QStringLiteral("same.pdf"), QStringLiteral("same.pdf")}));
    ASSERT_EQ(list->rowCount(), 2);
    rebuildOnRemove = false;
    // A removal passes a name and not a row, so the form cannot tell which of two equal names was
    // pressed. Both clicks therefore record the same text.
    QTest::mouseClick(list->removeButton(1), Qt::LeftButton);
    QTest::mouseClick(list->removeButton(0), Qt::LeftButton);
    EXPECT_EQ(removed, (QStringList{"same.pdf", "same.pdf"}));

    // A form that drops every file of that name is left with no row.
    rebuildOnRemove = true;
    // removeAll() drops both entries for this single click, taking the list from two rows to none.
    QTest::mouseClick(list->removeButton(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(list->rowCount(), 0);
}

TEST_F(PickedFileForm, ALongNameIsCutWithAnEllipsisOnEightTenthsOfTheRow)
{
    // 12 times 22 characters plus 7 gives 271, far more than one line of a 420 pixel window can
    // hold.
    const QString longName =
        QStringLiteral("a-very-long-file-name-").repeated(12) + QStringLiteral("end.pdf");
    ASSERT_TRUE(build({longName}, 420));
    ElidedLabel* label = list->nameLabel(0);
    const QStringList lines = label->displayedLines();
    ASSERT_EQ(lines.size(), 1); // cut, not wrapped
    EXPECT_TRUE(lines.first().endsWith(QChar(0x2026)));
    EXPECT_LT(lines.first().size(), longName.size());
    // One line of text with 2 pixels to spare, so a second line would not fit under this limit.
    EXPECT_LE(label->height(), QFontMetrics(label->font()).height() + 2);

    QWidget* row = label->parentWidget();
    // The share counts the label and the button only, without any spacing in the row. A label of
    // 320 beside a button of 80 gives 0.8, and 0.03 allows for rounding and spacing.
    const double share = double(label->width()) / (label->width() + list->removeButton(0)->width());
    EXPECT_NEAR(share, 0.8, 0.03);
    EXPECT_LE(label->width() + list->removeButton(0)->width(), row->width());
}

} // namespace
} // namespace ulvo

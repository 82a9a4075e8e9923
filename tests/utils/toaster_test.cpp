#include "support/window_fixture.h"
#include "utils/ui/toaster.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace ulvo {
namespace {

using namespace std::chrono_literals;

// Time that moves only when the test says so; layout and deferred deletes follow.
class ManualClock {
public:
    void advance(std::chrono::milliseconds by)
    {
        m_layer.as<ManualTimerSource>().advance(by);
        QApplication::processEvents(); // deferred deletes and layout
    }

private:
    test::ScopedLayer<TimerSource> m_layer{std::make_unique<ManualTimerSource>()};
};

class Toasts : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 700);
        m_page = new QWidget(m_window.get());
        m_page->setGeometry(0, 0, 1000, 700);
        m_button = new QWidget(m_page);
        m_window->show();
        m_host = ToastHost::install(m_window.get());
    }

    std::unique_ptr<QWidget> m_window;
    QWidget* m_page = nullptr;
    QWidget* m_button = nullptr;
    ToastHost* m_host = nullptr;
    ManualClock m_clock;
};

TEST_F(Toasts, StackAtTheTopRightAndCloseThreeSecondsAfterTheirOwnAppearance)
{
    showToast(m_button, "Logging you in !!", ToastKind::Success);
    m_clock.advance(1000ms);
    showToast(m_page, "<b>Some issue</b>, please try again", ToastKind::Error);
    QApplication::processEvents();

    EXPECT_EQ(ToastHost::of(m_button), m_host);
    ASSERT_EQ(m_host->visibleTexts(),
              (QStringList{"Logging you in !!", "<b>Some issue</b>, please try again"}));
    const auto toasts = m_host->visibleToasts();
    EXPECT_EQ(toasts[0]->property("kind").toString(), "success");
    EXPECT_EQ(toasts[1]->property("kind").toString(), "error");
    EXPECT_EQ(toasts[1]->textFormat(), Qt::PlainText);
    EXPECT_TRUE(m_host->isVisible());
    EXPECT_EQ(m_host->parentWidget(), m_window.get());
    // Top-right corner, the later notice below the earlier one, above the page.
    EXPECT_EQ(m_host->geometry().right(), m_window->width() - 16 - 1);
    EXPECT_EQ(m_host->y(), 16);
    EXPECT_LT(toasts[0]->y(), toasts[1]->y());
    // Drawn above the page (the topmost child), while clicks pass through to the page.
    EXPECT_EQ(m_window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).last(),
              m_host);

    m_clock.advance(1999ms);
    EXPECT_EQ(m_host->visibleTexts().size(), 2);
    m_clock.advance(1ms); // 3 s after the first
    EXPECT_EQ(m_host->visibleTexts(), (QStringList{"<b>Some issue</b>, please try again"}));
    m_clock.advance(999ms);
    EXPECT_EQ(m_host->visibleTexts().size(), 1);
    m_clock.advance(1ms); // 3 s after the second
    EXPECT_TRUE(m_host->visibleTexts().isEmpty());
    EXPECT_FALSE(m_host->isVisible());
}

// As a sign-in with an unwritable settings file shows them: in one turn of the event loop, the
// second while the first is not yet on screen, then a third while both are.
TEST_F(Toasts, ShownTogetherEachStandsWholeInItsOwnPlaceOneBelowTheOther)
{
    showToast(m_button, "Logging you in !!", ToastKind::Success);
    showToast(nullptr, "Your settings could not be saved", ToastKind::Warning);
    test::settleEvents();
    showToast(m_page, "A notice long enough to take two lines of the column, or even three of them",
              ToastKind::Error);
    test::settleEvents();

    const auto toasts = m_host->visibleToasts();
    ASSERT_EQ(toasts.size(), 3u);
    for (std::size_t i = 0; i < toasts.size(); ++i) {
        SCOPED_TRACE(i);
        const QLabel* t = toasts[i];
        EXPECT_TRUE(t->isVisible());
        // Whole: as tall as its text needs at its width, and inside the host.
        EXPECT_GE(t->height(), t->heightForWidth(t->width())) << t->text().toStdString();
        EXPECT_TRUE(m_host->rect().contains(t->geometry())) << t->text().toStdString();
        if (i > 0) {
            EXPECT_GT(t->y(), toasts[i - 1]->geometry().bottom());
        }
    }
    EXPECT_GT(toasts[2]->height(), toasts[0]->height()); // the long one wraps
}

TEST_F(Toasts, FollowTheWindowsRightEdgeAndStayAbovePagesAddedLater)
{
    showToast(m_button, "Please add credentials", ToastKind::Warning);
    m_window->resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(m_host->geometry().right(), 700 - 16 - 1);

    auto* laterPage = new QWidget(m_window.get());
    laterPage->setGeometry(0, 0, 700, 500);
    laterPage->show();
    QApplication::processEvents();
    EXPECT_EQ(m_window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).last(),
              m_host);

    // One host per window, however often it is asked for; a context outside it (a widget not
    // yet placed, or no context at all) is served by the application-wide host.
    EXPECT_EQ(ToastHost::install(m_window.get()), m_host);
    QWidget loose;
    showToast(&loose, "Some issue, please try again", ToastKind::Error);
    showToast(nullptr, "Network error or server not reachable", ToastKind::Error);
    EXPECT_EQ(m_host->visibleTexts().size(), 3);
    EXPECT_EQ(loose.findChild<ToastHost*>(), nullptr);
}

} // namespace
} // namespace ulvo

// The screen saver is held off while a class plays, against a screen saver service of the
// test's own on a private session bus.
#include "pages/common/livestream/action_button_widget.h"
#include "pages/common/livestream/leave_or_end_class_popup.h"
#include "platform/screen_saver_wake_lock.h"
#include "socket/mainsocket_fixture.h"
#include "support/screen_saver_service.h"
#include "widget/button/progress_button.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace ulvo {
namespace {

using test::FakeScreenSaver;
using test::waitUntil;

// Puts a ScreenSaverWakeLock in as the WakeLock layer and lets FakeScreenSaver answer it. Service
// and client each have their own named connection, so the calls a test reads have crossed the bus.
class ClassScreenSaverTest : public test::LiveClassTest {
protected:
    void SetUp() override
    {
        LiveClassTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!bus.start())
            GTEST_SKIP() << "dbus-daemon cannot run here";
        // The service is up before the lock is created, and it answers on both object paths, so
        // the test compares paths instead of expecting one of them.
        ASSERT_TRUE(saver.serve(
            bus.connect(QStringLiteral("screen-saver")),
            {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")}));
        lock.emplace(std::make_unique<ScreenSaverWakeLock>(bus.connect(QStringLiteral("client"))));
    }

    void TearDown() override
    {
        // Removes the layer while the bus, the service and the base fixture still exist. If SetUp
        // returned early the optional is empty and this does nothing.
        lock.reset();
        LiveClassTest::TearDown();
    }

    const ScreenSaverWakeLock& wakeLock() const { return lock->as<ScreenSaverWakeLock>(); }

    // Finds the first visible T under the window, or null. Hidden instances are passed over, so
    // callers can poll it until a widget appears.
    template <typename T> T* shown() const
    {
        for (T* w : window->window.findChildren<T*>())
            if (w->isVisible())
                return w;
        return nullptr;
    }

    test::PrivateSessionBus bus;
    FakeScreenSaver saver;
    std::optional<test::ScopedLayer<WakeLock>> lock;
};

TEST_F(ClassScreenSaverTest, IsHeldOffFromTheJoinUntilTheStudentLeaves)
{
    ASSERT_TRUE(connectTo());
    // Connecting alone must not inhibit, so the single call counted below comes from joining.
    EXPECT_TRUE(saver.calls().empty());
    ASSERT_TRUE(join());
    ASSERT_TRUE(waitUntil([&] { return wakeLock().isHeld(); }));
    ASSERT_EQ(saver.calls().size(), 1u);
    const FakeScreenSaver::Call inhibit = saver.calls()[0];
    EXPECT_EQ(inhibit.method, QStringLiteral("Inhibit"));
    EXPECT_EQ(inhibit.application, QCoreApplication::applicationName());
    EXPECT_EQ(inhibit.reason, ScreenSaverWakeLock::reason());

    ASSERT_TRUE(waitUntil([&] { return shown<ActionButtonWidget>() != nullptr; }));
    QTest::mouseClick(shown<ActionButtonWidget>()->leaveOrEndButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shown<LeaveOrEndClassPopup>() != nullptr; }));
    QTest::mouseClick(shown<LeaveOrEndClassPopup>()->yesButton(), Qt::LeftButton);
    // Two calls in total means one Inhibit and one release. The release must carry the cookie and
    // path of that Inhibit, since the cookie identifies which inhibition ends.
    ASSERT_TRUE(waitUntil([&] { return saver.calls().size() == 2u; }));
    EXPECT_EQ(saver.calls()[1].method, QStringLiteral("UnInhibit"));
    EXPECT_EQ(saver.calls()[1].cookie, inhibit.cookie);
    EXPECT_EQ(saver.calls()[1].path, inhibit.path);
    EXPECT_FALSE(wakeLock().isEnabled());
}

} // namespace
} // namespace ulvo

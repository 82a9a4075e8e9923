// The wake lock against a screen saver service of the test's own on a private session bus.
#include "platform/screen_saver_wake_lock.h"
#include "support/console_capture.h"
#include "support/screen_saver_service.h"
#include "support/wait.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

namespace ulvo {
namespace {

using test::FakeScreenSaver;
using test::holdsFor;
using test::waitUntil;

const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kShortPath = QStringLiteral("/ScreenSaver");

// The lock and the fake service talk over separate connections to one private bus. A test has to
// call serve() first if it wants a service there; without that call the bus is up but nobody
// answers for the screen saver.
class ScreenSaverWakeLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so a machine without the daemon
        // reports skips and not failures.
        if (!bus.start())
            GTEST_SKIP() << "dbus-daemon cannot run here";
    }

    bool serve(const QStringList& paths = {kPath, kShortPath})
    {
        return service.serve(bus.connect(QStringLiteral("screen-saver")), paths);
    }
    int count(const char* method) const { return service.count(QString::fromLatin1(method)); }
    // Gives a default Call if the method was never called, so a check reads default values and not
    // an empty optional.
    FakeScreenSaver::Call last(const char* method) const
    {
        return service.last(QString::fromLatin1(method)).value_or(FakeScreenSaver::Call{});
    }

    std::unique_ptr<ScreenSaverWakeLock>
    makeLock(std::chrono::milliseconds timeout = ScreenSaverWakeLock::kCallTimeout)
    {
        return std::make_unique<ScreenSaverWakeLock>(bus.connect(QStringLiteral("client")),
                                                     timeout);
    }

    // Declared before the service, so it is destroyed after it.
    test::PrivateSessionBus bus;
    FakeScreenSaver service;
};

TEST_F(ScreenSaverWakeLockTest, OnInhibitsOnceWithTheAppAndAReasonAndOffGivesItsCookieBack)
{
    ASSERT_TRUE(serve());
    auto lock = makeLock();
    lock->setEnabled(true);
    // Enabling twice must not inhibit twice: the service has to see exactly one call.
    lock->setEnabled(true);
    EXPECT_TRUE(lock->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return lock->isHeld(); }));
    ASSERT_EQ(service.calls().size(), 1u);
    const FakeScreenSaver::Call inhibit = service.calls()[0];
    EXPECT_EQ(inhibit.method, "Inhibit");
    // With both paths served, the long one must be used.
    EXPECT_EQ(inhibit.path, kPath);
    EXPECT_EQ(inhibit.application, QCoreApplication::applicationName());
    EXPECT_EQ(inhibit.reason, ScreenSaverWakeLock::reason());
    EXPECT_FALSE(inhibit.reason.isEmpty());

    lock->setEnabled(false);
    EXPECT_FALSE(lock->isEnabled());
    // The lock lets go at once, while the UnInhibit call is still on its way to the service, so
    // that call needs a wait of its own.
    EXPECT_FALSE(lock->isHeld());
    ASSERT_TRUE(waitUntil([&] { return count("UnInhibit") == 1; }));
    EXPECT_EQ(last("UnInhibit").cookie, inhibit.cookie);
    EXPECT_EQ(last("UnInhibit").path, kPath);

    // On again: a new inhibition.
    lock->setEnabled(true);
    ASSERT_TRUE(waitUntil([&] { return lock->isHeld(); }));
    EXPECT_EQ(count("Inhibit"), 2);
}

TEST_F(ScreenSaverWakeLockTest, OffBeforeTheAnswerGivesTheCookieBackWhenItComes)
{
    ASSERT_TRUE(serve());
    auto lock = makeLock();
    lock->setEnabled(true);
    // There is no wait between the two calls, so the lock is off before it has a cookie to give
    // back. UnInhibit can go out only once the answer to Inhibit brings one.
    lock->setEnabled(false);
    ASSERT_TRUE(waitUntil([&] { return count("UnInhibit") == 1; }));
    EXPECT_EQ(last("UnInhibit").cookie, last("Inhibit").cookie);
    EXPECT_FALSE(lock->isHeld());
    EXPECT_EQ(count("Inhibit"), 1);
}

TEST_F(ScreenSaverWakeLockTest, AServiceOnlyAtTheShortPathIsUsedThereAndReleasedWithTheLock)
{
    ASSERT_TRUE(serve({kShortPath}));
    auto lock = makeLock();
    lock->setEnabled(true);
    ASSERT_TRUE(waitUntil([&] { return lock->isHeld(); }));
    EXPECT_EQ(last("Inhibit").path, kShortPath);
    const uint cookie = last("Inhibit").cookie;

    // A client that goes while holding it gives it back.
    lock.reset();
    ASSERT_TRUE(waitUntil([&] { return count("UnInhibit") == 1; }));
    EXPECT_EQ(last("UnInhibit").cookie, cookie);
    EXPECT_EQ(last("UnInhibit").path, kShortPath);
}

// The ways the call can fail: a bus on which nothing was served, a service that is registered but
// told to be silent, and a connection that leads nowhere.
enum class Host { NoService, SilentService, NoBus };

const char* name(Host host)
{
    switch (host) {
    case Host::NoService:
        return "NoService";
    case Host::SilentService:
        return "SilentService";
    case Host::NoBus:
        return "NoBus";
    }
    return "";
}

// GoogleTest finds this through the namespace of Host and uses it to print the parameter in its
// messages.
void PrintTo(Host host, std::ostream* os)
{
    *os << name(host);
}

class ScreenSaverWakeLockFailure : public ScreenSaverWakeLockTest,
                                   public ::testing::WithParamInterface<Host> {};

TEST_P(ScreenSaverWakeLockFailure, SaysSoOnTheConsoleAndStaysAFlag)
{
    // Starts before the lock exists, so that no message of the lock is missed.
    test::ConsoleCapture console;
    std::unique_ptr<ScreenSaverWakeLock> lock;
    if (GetParam() == Host::NoBus) {
        lock = std::make_unique<ScreenSaverWakeLock>(bus.connectNowhere(QStringLiteral("nowhere")));
    } else {
        if (GetParam() == Host::SilentService) {
            ASSERT_TRUE(serve());
            service.setSilent(true);
        }
        // A silent service shows as a failure only when the call times out, so a short timeout
        // keeps that case quick.
        lock = makeLock(std::chrono::milliseconds(300));
    }
    lock->setEnabled(true); // returns at once, whatever the bus does
    EXPECT_TRUE(lock->isEnabled());
    ASSERT_TRUE(waitUntil([&] {
        return console.contains(QStringLiteral("Screen saver not held off"));
    })) << console.messages().join(u'\n').toStdString();
    // isEnabled() follows what was asked for and isHeld() what was achieved, so after a failure
    // the first is true and the second false.
    EXPECT_FALSE(lock->isHeld());
    lock->setEnabled(false);
    EXPECT_FALSE(lock->isEnabled());
    // Kept: the bus is nowhere or the service never answers, so no later call comes back.
    EXPECT_TRUE(holdsFor([&] { return count("UnInhibit") == 0; }));
}

// The lambda supplies the last part of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hosts, ScreenSaverWakeLockFailure,
                         ::testing::Values(Host::NoService, Host::SilentService, Host::NoBus),
                         [](const auto& info) { return std::string(name(info.param)); });

} // namespace
} // namespace ulvo

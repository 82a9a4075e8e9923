#include "app/thunk_support.h"
#include "base/build_settings.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/wake_lock.h"
#include "support/fake_secret_store.h"
#include "widget/style/ulvo_style.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Keeps every test out of the real home: settings, keychains and caches go to a fresh folder.
void isolateHome(const QString& root)
{
    const QByteArray base = root.toUtf8();
    for (const char* sub : {"config", "data", "cache", "runtime"})
        QDir().mkpath(root + QStringLiteral("/") + QString::fromLatin1(sub));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", base);
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_RUNTIME_DIR", base + "/runtime");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests run as root in CI; a test of the client as root starts its child without it.
    if (!qEnvironmentVariableIsSet("ULVO_TEST_KEEP_WEB_ENGINE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QTemporaryDir home;
    isolateHome(home.path());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ulvo-desktop-tests"));
    // The client's look, as main sets it.
    ulvo::style::installApplicationStyle(app);
    // The thunks find the user's token and the toast host as the client's do.
    ulvo::installThunkSupport();
    // No test reaches the real settings file or credential store unless it installs them.
    ulvo::setPlatform<ulvo::KeyValueStore>(std::make_unique<ulvo::MemoryKeyValueStore>());
    ulvo::setPlatform<ulvo::SecretStore>(std::make_unique<ulvo::test::FakeSecretStore>());
    // Nor the session's screen saver.
    ulvo::setPlatform<ulvo::WakeLock>(std::make_unique<ulvo::DesktopWakeLock>());
    // The tests' video service hands out playback pages on this host.
    ulvo::BuildSettings settings = ulvo::BuildSettings::current();
    settings.playbackHosts = QStringList{QStringLiteral("play.example")};
    ulvo::BuildSettings::setCurrent(std::move(settings));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "platform/key_value_store.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

TEST(SettingsKeyValueStore, KeepsTextsAcrossInstancesInAFileOnlyTheUserCanRead)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/conf/store.ini");
    {
        SettingsKeyValueStore store(path);
        EXPECT_EQ(store.value(QStringLiteral("k")), std::nullopt);
        store.setValue(QStringLiteral("k"), QStringLiteral("{\"id\":\"1\", \"x\": \"a=b;c\"}"));
    }
    SettingsKeyValueStore again(path);
    EXPECT_EQ(again.value(QStringLiteral("k")), QStringLiteral("{\"id\":\"1\", \"x\": \"a=b;c\"}"));
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    const auto file = QFileInfo(path).permissions();
    EXPECT_TRUE(file & QFile::ReadOwner);
    EXPECT_FALSE(file & others);
    EXPECT_FALSE(QFileInfo(QFileInfo(path).absolutePath()).permissions() & others);

    again.remove(QStringLiteral("k"));
    EXPECT_EQ(SettingsKeyValueStore(path).value(QStringLiteral("k")), std::nullopt);
}

TEST(SettingsKeyValueStore, AFileOthersCanReadIsClosedWhenTheStoreIsMadeNotAtTheNextWrite)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/conf");
    const QString path = folder + QStringLiteral("/store.ini");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nk=v\n");
    }
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, open));
    ASSERT_TRUE(
        QFile::setPermissions(folder, open | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));

    SettingsKeyValueStore store(path);
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(QFileInfo(path).permissions() & others);
    EXPECT_FALSE(QFileInfo(folder).permissions() & others);
    EXPECT_EQ(store.value(QStringLiteral("k")), QStringLiteral("v"));
}

TEST(SettingsKeyValueStore, ReadingOrRemovingCreatesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/store.ini");
    SettingsKeyValueStore store(path);
    EXPECT_EQ(store.value(QStringLiteral("k")), std::nullopt);
    store.remove(QStringLiteral("k"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PlatformRegistry, TestsReplaceALayerAndGetThePreviousBack)
{
    auto fake = std::make_unique<MemoryKeyValueStore>();
    auto* raw = fake.get();
    auto previous = setPlatform<KeyValueStore>(std::move(fake));
    platform<KeyValueStore>().setValue(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(raw->value(QStringLiteral("a")), QStringLiteral("b"));
    setPlatform<KeyValueStore>(std::move(previous));
}

} // namespace
} // namespace ulvo

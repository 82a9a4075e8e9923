#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/settings_file.h"
#include "support/child_process.h"
#include "support/console_capture.h"
#include "support/process_memory.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif
#include <cstddef>
#include <iterator>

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

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The mode bits of the file itself (a link's own, not its target's).
mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// Texts as the client and the emoji picker store them, and every kind that QSettings writes in
// its own way: quoted, escaped, typed, with characters it spells out in hex.
const QStringList kTrickyTexts = {
    QStringLiteral(R"({"id":"42","name":"Asha, \"A\" Rao; x=1","token":"","user_type":1})"),
    QStringLiteral("plain"),
    QString(),
    QStringLiteral(" lead"),
    QStringLiteral("trail "),
    QStringLiteral("a,b"),
    QStringLiteral("a;b"),
    QStringLiteral("a=b"),
    QStringLiteral("#hash"),
    QStringLiteral("\"quoted\""),
    QStringLiteral("back\\slash\\"),
    QStringLiteral("line\nbreak\r\ttab"),
    QString(QChar(0)) + QStringLiteral("1 after a NUL"),
    QString(QChar(1)) + QStringLiteral("f") + QString(QChar(0x1f)) + QStringLiteral("9"),
    QString(QChar(0x7f)) + QStringLiteral("a"),
    QStringLiteral("@at the start"),
    QStringLiteral("@@two"),
    QStringLiteral("@String(x)"),
    QStringLiteral("é 李 😀 🧑🏽‍🏫"),
    QStringLiteral(R"(["😀","👍🏽"])"),
};

TEST(SettingsKeyValueStore, ReadsWhatQSettingsWroteAndQSettingsReadsWhatItWrites)
{
    QTemporaryDir dir;
    const QString older = dir.filePath(QStringLiteral("older.ini"));
    const QString ours = dir.filePath(QStringLiteral("ours.ini"));
    {
        QSettings settings(older, QSettings::IniFormat);
        for (int i = 0; i < kTrickyTexts.size(); ++i)
            settings.setValue(QStringLiteral("k%1").arg(i), kTrickyTexts[i]);
        // Entries the client does not know: kept as they were when it writes.
        settings.setValue(QStringLiteral("count"), 7);
        settings.setValue(QStringLiteral("window/size"), QStringLiteral("800 x 600"));
        settings.setValue(QStringLiteral("odd key"), QStringLiteral("v"));
    }
    ASSERT_TRUE(QFile::copy(older, ours));

    SettingsKeyValueStore store(ours);
    for (int i = 0; i < kTrickyTexts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.value(QStringLiteral("k%1").arg(i)), kTrickyTexts[i]);
    }
    EXPECT_EQ(store.value(QStringLiteral("odd key")), QStringLiteral("v"));
    EXPECT_EQ(store.value(QStringLiteral("window/size")), QStringLiteral("800 x 600"));
    EXPECT_EQ(store.value(QStringLiteral("missing")), std::nullopt);

    // Rewritten by the store, each text the other way round; QSettings still reads all of it.
    for (int i = 0; i < kTrickyTexts.size(); ++i)
        store.setValue(QStringLiteral("k%1").arg(i), kTrickyTexts[kTrickyTexts.size() - 1 - i]);
    store.remove(QStringLiteral("odd key"));
    QSettings again(ours, QSettings::IniFormat);
    for (int i = 0; i < kTrickyTexts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(again.value(QStringLiteral("k%1").arg(i)).toString(),
                  kTrickyTexts[kTrickyTexts.size() - 1 - i]);
        EXPECT_EQ(store.value(QStringLiteral("k%1").arg(i)),
                  kTrickyTexts[kTrickyTexts.size() - 1 - i]);
    }
    EXPECT_EQ(again.value(QStringLiteral("count")).toInt(), 7);
    EXPECT_EQ(again.value(QStringLiteral("window/size")).toString(), QStringLiteral("800 x 600"));
    EXPECT_FALSE(again.contains(QStringLiteral("odd key")));
    EXPECT_EQ(again.status(), QSettings::NoError);
}

// A settings file that is not what it should be, and a store over it that reports its trouble.
class DamagedSettingsFile : public ::testing::Test {
protected:
    DamagedSettingsFile()
    {
        setKeyValueTroubleHandler([this](KeyValueTrouble t) { troubles.push_back(t); });
    }
    ~DamagedSettingsFile() override { setKeyValueTroubleHandler({}); }

    QString folder() const { return dir.path(); }
    QString path() const { return dir.filePath(QStringLiteral("ulvo-store.ini")); }
    // What lies beside the store's file, its own name and the other file of the test excepted.
    QStringList strays() const
    {
        QStringList names = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                     QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("ulvo-store.ini"));
        names.removeAll(QStringLiteral("other.txt"));
        return names;
    }
    QStringList storeLines() const
    {
        return console.messages().filter(QStringLiteral("ulvo-store.ini"));
    }

    QTemporaryDir dir;
    test::ConsoleCapture console;
    std::vector<KeyValueTrouble> troubles;
};

using Told = std::vector<KeyValueTrouble>;

TEST_F(DamagedSettingsFile, ALinkInItsPlaceIsNeverFollowedAndTheStoreReplacesTheLinkItself)
{
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    struct Case {
        const char* what;
        QByteArray otherBytes; // empty: the link leads nowhere
    };
    const Case cases[] = {
        {"a link to a file of the user's", "my notes\n"},
        {"a link to another settings file",
         "[General]\nulvo_user_profile=\"{\\\"id\\\":\\\"7\\\"}\"\nsecret=keep-me\n"},
        {"a link that leads nowhere", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        QFile::remove(other);
        if (!c.otherBytes.isEmpty()) {
            writeBytes(other, c.otherBytes);
            ASSERT_TRUE(QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ReadGroup | QFile::ReadOther));
        }
        ASSERT_EQ(
            ::symlink(QFile::encodeName(other).constData(), QFile::encodeName(path()).constData()),
            0);
        const mode_t otherMode = modeOf(other);
        troubles.clear();
        const int linesBefore = int(storeLines().size());

        SettingsKeyValueStore store(path());
        EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")), std::nullopt);
        EXPECT_EQ(store.value(QStringLiteral("secret")), std::nullopt);
        store.setValue(QStringLiteral("ulvo_user_profile"), QStringLiteral("{\"id\":\"42\"}"));

        // The link gave way to the store's own file; what it led to is as it was.
        EXPECT_FALSE(QFileInfo(path()).isSymLink());
        EXPECT_TRUE(S_ISREG(modeOf(path())));
        EXPECT_EQ(modeOf(path()) & 0777, 0600u);
        EXPECT_EQ(bytesOf(other), c.otherBytes);
        EXPECT_EQ(QFileInfo::exists(other), !c.otherBytes.isEmpty());
        if (!c.otherBytes.isEmpty()) {
            EXPECT_EQ(modeOf(other), otherMode);
        }
        EXPECT_EQ(SettingsKeyValueStore(path()).value(QStringLiteral("ulvo_user_profile")),
                  QStringLiteral("{\"id\":\"42\"}"));
        EXPECT_FALSE(bytesOf(path()).contains("keep-me"));
        EXPECT_TRUE(strays().isEmpty()) << strays().join(u' ').toStdString();
        // Said once, naming the link.
        const QStringList lines = storeLines().mid(linesBefore);
        ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines.front().contains(QStringLiteral("a link")))
            << lines.front().toStdString();
        EXPECT_EQ(troubles, Told{KeyValueTrouble::Read});
    }
}

TEST_F(DamagedSettingsFile, AFileTooLargeAFolderOrAPipeIsRefusedAtOnceSaidOnceAndTheStoreGoesOn)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        bool replaced; // a write replaces it with the store's own file
        const char* said;
    };
    const QString p = path();
    const Case cases[] = {
        {"100 MB of damage",
         [p] {
             // Sparse: 100 MB long without filling the disk.
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[General]\nulvo_user_profile=\"{}\"\n");
             ASSERT_TRUE(f.resize(100 * 1024 * 1024));
         },
         false, "larger than"},
        {"one byte over the limit",
         [p] {
             QByteArray bytes = "[General]\nulvo_user_profile=\"{}\"\n";
             bytes += QByteArray(settingsfile::kMaxBytes + 1 - bytes.size(), 'x');
             writeBytes(p, bytes);
         },
         false, "larger than"},
        {"a folder", [p] { ASSERT_TRUE(QDir().mkpath(p + QStringLiteral("/inside"))); }, false,
         "a folder"},
        {"a pipe", [p] { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, true,
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path()).removeRecursively();
        QFile::remove(path());
        c.make();
        troubles.clear();
        const int linesBefore = int(storeLines().size());
        const test::PeakMemory memory;

        SettingsKeyValueStore store(path());
        // Reading returns: nothing was read (a pipe would have kept it waiting).
        EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")), std::nullopt);
        EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")), std::nullopt);
        if (memory.available()) {
            EXPECT_LT(memory.rise(), 8u * 1024 * 1024);
        }
        store.setValue(QStringLiteral("ulvo_user_profile"), QStringLiteral("{\"id\":\"42\"}"));
        store.remove(QStringLiteral("other"));

        if (c.replaced) {
            EXPECT_TRUE(S_ISREG(modeOf(path())));
            EXPECT_LT(QFileInfo(path()).size(), 1024);
            EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")),
                      QStringLiteral("{\"id\":\"42\"}"));
        } else {
            // Kept as it was: a folder with what it holds, a large file whole.
            if (QFileInfo(path()).isDir()) {
                EXPECT_EQ(QDir(path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                          QStringList{QStringLiteral("inside")});
            } else {
                EXPECT_GT(QFileInfo(path()).size(), settingsfile::kMaxBytes);
                EXPECT_TRUE(bytesOf(path()).startsWith("[General]\nulvo_user_profile=\"{}\"\n"));
            }
            // What could not be written lasts for the run.
            EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")),
                      QStringLiteral("{\"id\":\"42\"}"));
        }
        EXPECT_TRUE(strays().isEmpty()) << strays().join(u' ').toStdString();
        // The reading said once; a write that could not be made, once more.
        const QStringList lines = storeLines().mid(linesBefore);
        ASSERT_EQ(lines.size(), c.replaced ? 1 : 2) << lines.join(u'\n').toStdString();
        for (const QString& line : lines)
            EXPECT_TRUE(line.contains(QString::fromLatin1(c.said))) << line.toStdString();
        EXPECT_TRUE(lines.front().contains(QStringLiteral("could not be read")));
        EXPECT_TRUE(lines.back().contains(
            QString::fromLatin1(c.replaced ? "could not be read" : "could not be saved")));
        const Told expected = c.replaced ? Told{KeyValueTrouble::Read}
                                         : Told{KeyValueTrouble::Read, KeyValueTrouble::Write};
        EXPECT_EQ(troubles, expected);
    }
}

TEST_F(DamagedSettingsFile, AReadOnlyFileIsReadNeverReplacedNorChangedAndItsWritesLastForTheRun)
{
    const QByteArray older = "[General]\nulvo_user_profile=\"{\\\"id\\\":\\\"7\\\"}\"\n";
    writeBytes(path(), older);
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);

    SettingsKeyValueStore store(path());
    EXPECT_EQ(modeOf(path()) & 0777, 0444u) << "someone made it so";
    EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")), QStringLiteral("{\"id\":\"7\"}"));
    EXPECT_TRUE(troubles.empty());
    store.setValue(QStringLiteral("ulvo_user_profile"), QStringLiteral("{\"id\":\"42\"}"));
    EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")), QStringLiteral("{\"id\":\"42\"}"));
    store.setValue(QStringLiteral("emojis"), QStringLiteral("[]"));
    store.remove(QStringLiteral("ulvo_user_profile"));
    EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")), std::nullopt);
    EXPECT_EQ(store.value(QStringLiteral("emojis")), QStringLiteral("[]"));

    EXPECT_EQ(bytesOf(path()), older);
    EXPECT_EQ(modeOf(path()) & 0777, 0444u);
    EXPECT_TRUE(strays().isEmpty()) << strays().join(u' ').toStdString();
    const QStringList lines = storeLines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.front().contains(QStringLiteral("could not be saved")));
    EXPECT_TRUE(lines.front().contains(QStringLiteral("read-only")));
    EXPECT_EQ(troubles, Told{KeyValueTrouble::Write});
    // The next start reads the file as it stands.
    EXPECT_EQ(SettingsKeyValueStore(path()).value(QStringLiteral("ulvo_user_profile")),
              QStringLiteral("{\"id\":\"7\"}"));
}

#ifdef __linux__
// Reads and writes of this thread as another user, who owns the folder but may not read the file
// (root reads every file, whatever its mode); as an ordinary user the mode alone does it.
class AsAnotherUser {
public:
    AsAnotherUser(const QString& folder, const QString& file)
    {
        // Writable, not readable, by its owner.
        EXPECT_EQ(::chmod(QFile::encodeName(file).constData(), 0200), 0);
        if (::geteuid() != 0)
            return;
        constexpr uid_t kNobody = 65534;
        EXPECT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        ::setfsuid(kNobody);
        m_switched = int(::setfsuid(uid_t(-1))) == int(kNobody);
    }
    ~AsAnotherUser()
    {
        if (m_switched)
            ::setfsuid(0);
    }
    // Whether the file stands as a file the store may replace but not read.
    bool ready(const QString& folder, const QString& file) const
    {
        if (::geteuid() == 0 && !m_switched)
            return false;
        const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/probe"));
        const int made = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (made < 0)
            return false;
        ::close(made);
        ::unlink(probe.constData());
        const int read = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        if (read >= 0)
            ::close(read);
        return read < 0 && errno == EACCES;
    }

private:
    bool m_switched = false;
};

TEST_F(DamagedSettingsFile, AFileThatCannotBeReadIsKeptWholeAndItsWritesLastForTheRun)
{
    const QByteArray older = "[General]\nulvo_user_profile=\"{\\\"id\\\":\\\"7\\\"}\"\n"
                             "emojis=\"[]\"\n\n[window]\nsize=800 x 600\n";
    writeBytes(path(), older);
    {
        const AsAnotherUser other(folder(), path());
        if (!other.ready(folder(), path()))
            GTEST_SKIP() << "this process cannot read files as another user";
        SettingsKeyValueStore store(path());
        EXPECT_EQ(store.value(QStringLiteral("emojis")), std::nullopt);
        store.setValue(QStringLiteral("ulvo_user_profile"), QStringLiteral("{\"id\":\"42\"}"));
        EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")),
                  QStringLiteral("{\"id\":\"42\"}"));
        EXPECT_TRUE(strays().isEmpty()) << strays().join(u' ').toStdString();
    }
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0600), 0);
    EXPECT_EQ(bytesOf(path()), older);
    const QStringList lines = storeLines();
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("could not be read")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("could not be saved")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("it could not be read")));
    EXPECT_EQ(troubles, (Told{KeyValueTrouble::Read, KeyValueTrouble::Write}));
}
#endif

#ifdef __linux__
// A settings file the user keeps beside the client's and that grew past the limit (a long list of
// recent emojis, say) still holds the profile: it is kept whole.
TEST_F(DamagedSettingsFile, AValidFileOverTheLimitKeepsItsKeysAndItsWritesLastForTheRun)
{
    QByteArray older = "[General]\nulvo_user_profile=\"{\\\"id\\\":\\\"7\\\"}\"\n"
                       "emojis=\"[]\"\n\n[window]\nsize=800 x 600\nnotes=\"";
    older += QByteArray(settingsfile::kMaxBytes, 'n') + "\"\n";
    writeBytes(path(), older);

    SettingsKeyValueStore store(path());
    store.setValue(QStringLiteral("ulvo_user_profile"), QStringLiteral("{\"id\":\"42\"}"));
    store.setValue(QStringLiteral("emojis"), QStringLiteral("[\"x\"]"));
    EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")), QStringLiteral("{\"id\":\"42\"}"));
    EXPECT_EQ(store.value(QStringLiteral("emojis")), QStringLiteral("[\"x\"]"));
    EXPECT_EQ(bytesOf(path()), older);
    EXPECT_TRUE(strays().isEmpty()) << strays().join(u' ').toStdString();
    EXPECT_EQ(troubles, Told{KeyValueTrouble::Write});
}

// What the run read or wrote stays with it when the file changes under it, and nothing of what
// the file then holds (another user's profile) comes back after a sign-out.
TEST_F(DamagedSettingsFile, WhatTheRunReadOrWroteLastsWhateverHappensToTheFileMeanwhile)
{
    const QString profile = QStringLiteral("{\"id\":\"42\",\"token\":\"t42\"}");
    const QString key = QStringLiteral("ulvo_user_profile");
    struct Case {
        const char* what;
        bool signedInThisRun; // else an earlier run wrote the profile and this run read it
        bool folder;          // a folder takes the file's place; else the user may not read it
    };
    const Case cases[] = {
        {"signed in, then a folder in the file's place", true, true},
        {"signed in earlier, read, then a folder in the file's place", false, true},
        {"signed in, then the file unreadable", true, false},
        {"signed in earlier, read, then the file unreadable", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path()).removeRecursively();
        QFile::remove(path());
        if (!c.signedInThisRun)
            SettingsKeyValueStore(path()).setValue(key, profile);
        SettingsKeyValueStore store(path());
        if (c.signedInThisRun)
            store.setValue(key, profile);
        else
            ASSERT_EQ(store.value(key), profile);
        store.setValue(QStringLiteral("emojis"), QStringLiteral("[]"));

        if (c.folder) {
            ASSERT_TRUE(QFile::remove(path()));
            ASSERT_TRUE(QDir().mkpath(path() + QStringLiteral("/inside")));
            EXPECT_EQ(store.value(key), profile);
            EXPECT_EQ(store.value(QStringLiteral("emojis")), QStringLiteral("[]"));
        } else {
            const AsAnotherUser other(folder(), path());
            if (!other.ready(folder(), path()))
                GTEST_SKIP() << "this process cannot read files as another user";
            EXPECT_EQ(store.value(key), profile);
            EXPECT_EQ(store.value(QStringLiteral("emojis")), QStringLiteral("[]"));
        }

        // Signed out while the file is damaged; then another user's profile takes its place.
        store.remove(key);
        EXPECT_EQ(store.value(key), std::nullopt);
        QDir(path()).removeRecursively();
        QFile::remove(path());
        SettingsKeyValueStore(path()).setValue(key, QStringLiteral("{\"id\":\"7\"}"));
        EXPECT_EQ(store.value(key), std::nullopt);
    }
}

// Run by the next test in a child process: a write where every lock fails, as on some network
// folders (a filter makes the kernel refuse flock).
TEST(SettingsWriteWithoutLocksChild, DISABLED_WritesAndReadsBack)
{
    const QString path = qEnvironmentVariable("ULVO_TEST_SETTINGS_FILE");
    ASSERT_FALSE(path.isEmpty());
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOLCK & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    ASSERT_EQ(::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    ASSERT_EQ(::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), 0);
    ASSERT_NE(::flock(STDIN_FILENO, LOCK_SH), 0);

    test::ConsoleCapture console;
    SettingsKeyValueStore store(path);
    store.setValue(QStringLiteral("ulvo_user_profile"), QStringLiteral("{\"id\":\"42\"}"));
    EXPECT_TRUE(console.messages().filter(QStringLiteral("could not be saved")).isEmpty())
        << console.messages().join(u'\n').toStdString();
}

TEST_F(DamagedSettingsFile, AWriteGoesOnWhereLocksFail)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ULVO_TEST_SETTINGS_FILE"), path());
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SettingsWriteWithoutLocksChild.*"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted(10000));
    if (!child.waitForFinished(60000)) {
        test::stopChild(child);
        FAIL() << "the child did not finish";
    }
    ASSERT_EQ(child.exitCode(), 0) << child.readAll().constData();
    EXPECT_EQ(SettingsKeyValueStore(path()).value(QStringLiteral("ulvo_user_profile")),
              QStringLiteral("{\"id\":\"42\"}"));
    EXPECT_TRUE(strays().isEmpty()) << strays().join(u' ').toStdString();
}
#endif

// Run by the next test in a child process: a running client's write that a crash ends halfway (the
// file size limit kills the process in its middle, as a kill or a power cut would).
TEST(InterruptedSettingsWriteChild, DISABLED_DiesWhileWriting)
{
    const QString path = qEnvironmentVariable("ULVO_TEST_SETTINGS_FILE");
    ASSERT_FALSE(path.isEmpty());
    settingsfile::Entries entries;
    entries.setText(QStringLiteral("ulvo_user_profile"),
                    QStringLiteral(R"({"id":"43","name":"Ravi","email":"ravi@example.com",)"
                                   R"("mobile":"9876543210","about":"%1"})")
                        .arg(QString(2000, u'x')));
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit small{128, 128};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    settingsfile::replaceFile(path, entries.serialize());
    ADD_FAILURE() << "the write was not interrupted";
}

TEST_F(DamagedSettingsFile, WhatInterruptedWritesLeftIsRemovedAtTheNextStart)
{
    {
        SettingsKeyValueStore store(path());
        store.setValue(QStringLiteral("ulvo_user_profile"), QStringLiteral("{\"id\":\"42\"}"));
    }
    const QByteArray saved = bytesOf(path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ULVO_TEST_SETTINGS_FILE"), path());
    for (int crash = 0; crash < 3; ++crash) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=InterruptedSettingsWriteChild.*"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(child.waitForStarted(10000));
        if (!child.waitForFinished(60000)) {
            test::stopChild(child);
            FAIL() << "the child did not finish";
        }
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().constData();
    }
    // Each crash left its new file, the profile in it; the file itself is as it was.
    const QStringList leftovers = strays();
    ASSERT_EQ(leftovers.size(), 3) << leftovers.join(u' ').toStdString();
    for (const QString& name : leftovers)
        EXPECT_TRUE(bytesOf(dir.filePath(name)).contains("Ravi")) << name.toStdString();
    EXPECT_EQ(bytesOf(path()), saved);
    // Beside them, the user's own copies, and one new file a writer still holds.
    const QStringList mine = {
        QStringLiteral("ulvo-store.ini.backup"), QStringLiteral("ulvo-store.ini.bak"),
        QStringLiteral("ulvo-store.ini.partial-backup"), QStringLiteral("notes.txt")};
    for (const QString& name : mine)
        writeBytes(dir.filePath(name), saved);
    QFile held(dir.filePath(leftovers.front()));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);

    SettingsKeyValueStore store(path());
    QStringList left = strays();
    left.sort();
    QStringList expected = mine + QStringList{leftovers.front()};
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_EQ(store.value(QStringLiteral("ulvo_user_profile")), QStringLiteral("{\"id\":\"42\"}"));
    EXPECT_TRUE(storeLines().isEmpty()) << storeLines().join(u'\n').toStdString();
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

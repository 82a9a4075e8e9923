/*
 * Checks the log file and the message handler by what they leave on disk and on a captured
 * console. The LogFile tests append to a path inside a temporary folder, then read back bytes,
 * modes and links. The MessageLog tests install the handler first and log through Qt categories,
 * so one message can be compared in both places. Build settings and the Qt message handler are
 * shared by the whole process, so the fixture sets them up and puts them back around each test.
 */
#include "base/build_settings.h"
#include "base/logging.h"
#include "redux/userData/userdata_redux.h"
#include "support/console_capture.h"
#include "support/qt_printers.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace ulvo {
namespace {

using logging::LogFile;

// A file that cannot be opened gives the same empty array as an empty file, so a caller that must
// tell the two apart also checks that the file exists.
QByteArray fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// stat follows links, so for a link this is the mode of its target. The mask drops the file type
// and keeps the permission, setuid, setgid and sticky bits; -1 on failure matches no expected
// mode.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A failed ASSERT leaves only this helper, not the test that called it. The explicit chmod gives
// the exact mode whatever the umask is.
void writeFile(const QString& path, const QByteArray& bytes, int mode)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
}

// symlink does not need its target to exist, which is how the link that leads nowhere is made.
void makeLink(const QString& target, const QString& link)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
}

// A user's own file, long enough that a full log would have dropped its first lines.
QByteArray usersOwnLines()
{
    // Ten lines of 41 bytes and ten of 42 make 830 bytes, which is still below the bound of 1000
    // used with them.
    QByteArray lines;
    for (int i = 0; i < 20; ++i)
        lines += "alias l" + QByteArray::number(i) + "='ls -la'  # the user's own line\n";
    return lines;
}

TEST(LogFile, IsTheUsersAloneAndKeepsItsNewerHalfWhenFull)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/ulvo-desktop/client.log"));
    // With this umask, files and folders made with the usual default modes would end up 0644 and
    // 0755, so the 0600 and 0700 below can only come from the log itself.
    const mode_t before = ::umask(022);
    LogFile log(path, 1000);
    int written = 0;
    // The 400 lines take 10*7 + 90*8 + 300*9 = 3490 bytes with their newlines, over three times
    // the bound, so old lines have to be dropped more than once.
    for (; written < 400; ++written)
        ASSERT_TRUE(log.append(QStringLiteral("line %1").arg(written)));
    ::umask(before);

    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), 0700);
    const QByteArray text = fileText(path);
    EXPECT_LE(text.size(), 1000);
    EXPECT_GE(text.size(), 400); // the newer half at least stays
    const QList<QByteArray> lines = text.trimmed().split('\n');
    // Whole lines, the newest last, none missing between the first kept and the last.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.back(), QByteArray("line ") + QByteArray::number(written - 1));
    // Skips the five characters of "line " to get the number. Each later line must then count up
    // by one from it, which would show a gap or a line cut in half, and a first number above 0
    // shows that old lines did go.
    const int first = lines.front().mid(5).toInt();
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], QByteArray("line ") + QByteArray::number(first + i));
    EXPECT_GT(first, 0);
}

TEST(LogFile, AFileLeftReadableByOthersBecomesTheUsersAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("client.log"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older\n");
    }
    // Mode 0644 is set before the log sees the file, so the append has to narrow the mode of an
    // existing file and still keep the line already in it.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    LogFile log(path);
    ASSERT_TRUE(log.append(QStringLiteral("newer")));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(fileText(path), QByteArray("older\nnewer\n"));
}

// Each case puts something else where the log file belongs, then checks both ends: the user's file
// keeps its bytes and mode, and the path holds a fresh private file.
TEST(LogFile, ALinkInTheFilesPlaceGivesWayToAFileOfItsOwnAndWhatItLedToStaysAsItWas)
{
    struct Case {
        const char* what;
        bool hardLink; // a second name of the user's file rather than a link to it
        bool dangling; // the link leads nowhere
    };
    const Case cases[] = {
        {"a link to a file of the user's", false, false},
        {"a second name of a file of the user's", true, false},
        {"a link that leads nowhere", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString mine = dir.filePath(QStringLiteral("bashrc"));
        const QString folder = dir.filePath(QStringLiteral("ulvo-desktop"));
        const QString path = folder + QStringLiteral("/client.log");
        ASSERT_TRUE(QDir().mkpath(folder));
        // Fixes the folder's mode independently of the umask, so that only the entry in the file's
        // place differs between the cases.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        if (!c.dangling)
            writeFile(mine, usersOwnLines(), 0644);
        // A hard link shares the content and mode of the user's file and isSymLink does not report
        // it, so only the checks on the user's file reveal writing through it.
        if (c.hardLink) {
            ASSERT_EQ(
                ::link(QFile::encodeName(mine).constData(), QFile::encodeName(path).constData()),
                0);
        } else {
            makeLink(mine, path);
        }

        LogFile log(path, 1000);
        // These lines add 790 bytes. On top of the user's 830 that would pass 1000, so logging
        // into the user's file would also trim it.
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(log.append(QStringLiteral("line %1").arg(i)));

        EXPECT_EQ(fileText(mine), c.dangling ? QByteArray() : usersOwnLines());
        // Needed beside the content check: for the dangling link, an empty file created at the
        // target would read the same as no file.
        EXPECT_EQ(QFileInfo::exists(mine), !c.dangling);
        if (!c.dangling) {
            EXPECT_EQ(modeOf(mine), 0644);
        }
        const QFileInfo own(path);
        // Asked of the path itself, because modeOf would follow a link and report the target's
        // mode.
        EXPECT_FALSE(own.isSymLink());
        EXPECT_EQ(modeOf(path), 0600);
        const QByteArray logged = fileText(path);
        EXPECT_TRUE(logged.endsWith("line 99\n")) << logged.constData();
        // The new file must start empty rather than as a copy of what the link led to.
        EXPECT_FALSE(logged.contains("alias")) << logged.constData();
    }
}

TEST(LogFile, AFolderThatIsALinkGetsNoFileAndKeepsItsMode)
{
    QTemporaryDir dir;
    const QString documents = dir.filePath(QStringLiteral("Documents"));
    const QString folder = dir.filePath(QStringLiteral("ulvo-desktop"));
    ASSERT_TRUE(QDir().mkpath(documents));
    // Differs from the 0700 that a log folder gets, so a chmod that went through the link would
    // show.
    ASSERT_EQ(::chmod(QFile::encodeName(documents).constData(), 0755), 0);
    makeLink(documents, folder);
    // Has to exist before the log is used, or the message counted at the end would be missed.
    test::ConsoleCapture console;

    LogFile log(folder + QStringLiteral("/client.log"));
    EXPECT_FALSE(log.append(QStringLiteral("first")));
    // The second append shows that the refusal lasts, and gives the message a chance to be
    // repeated.
    EXPECT_FALSE(log.append(QStringLiteral("second")));

    EXPECT_EQ(modeOf(documents), 0755);
    EXPECT_TRUE(QDir(documents).isEmpty());
    // Unlike a link in the file's place, a link in the folder's place is left standing and is not
    // replaced.
    EXPECT_TRUE(QFileInfo(folder).isSymLink());
    // Said once, on the console.
    EXPECT_EQ(console.messages().filter(QStringLiteral("not a folder")).size(), 1)
        << console.messages().join(u'\n').toStdString();
}

TEST(LogFile, ALineLongerThanTheBoundIsCutAndLeavesTheNewerHalf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("client.log"));
    LogFile log(path, 1000);
    ASSERT_TRUE(log.append(QStringLiteral("short one")));
    // Five times the bound: the append still reports success, and the file stays within 1000 bytes
    // with room made for the line that follows.
    ASSERT_TRUE(log.append(QString(5000, u'x')));
    EXPECT_LE(fileText(path).size(), 1000);
    ASSERT_TRUE(log.append(QStringLiteral("after")));
    EXPECT_TRUE(fileText(path).endsWith("after\n"));
    EXPECT_LE(fileText(path).size(), 1000);
}

// Installs the client's handler over a console capture for one test.
class MessageLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before anything changes, so that TearDown can restore it. The two keys are set
        // before the handler is installed, and the hiding test logs both of them.
        m_previous = BuildSettings::current();
        BuildSettings settings = m_previous;
        settings.legacySecretKey = QStringLiteral("legacy-key-4711");
        settings.videoAccessToken = QStringLiteral("video-token-0815");
        BuildSettings::setCurrent(settings);
        console = std::make_unique<test::ConsoleCapture>();
        path = logging::installMessageHandler(dir.filePath(QStringLiteral("ulvo-desktop")));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the handler goes before the capture it was installed over, and
        // the settings come last.
        logging::removeMessageHandler();
        console.reset();
        BuildSettings::setCurrent(m_previous);
    }

    // Members are destroyed after TearDown, so the folder is still there while the handler is
    // being removed.
    QTemporaryDir dir;
    std::unique_ptr<test::ConsoleCapture> console;
    QString path;

private:
    BuildSettings m_previous;
};

TEST_F(MessageLog, WritesEachLineWithItsCategoryToTheFileAsToTheConsole)
{
    ASSERT_EQ(path, dir.filePath(QStringLiteral("ulvo-desktop/client.log")));
    qCWarning(lcPlatform).noquote() << "Module ulvo_pdf unavailable: not found at /x/ulvo_pdf.so";
    qCInfo(lcWeb).noquote() << "Page finished loading: http://127.0.0.1:4242/hello?page=2";
    // Must show up in neither place; the exact console list and the count of two file lines would
    // both catch it.
    qCDebug(lcApi) << "off by default";

    EXPECT_EQ(
        console->messages(),
        (QStringList{QStringLiteral("Module ulvo_pdf unavailable: not found at /x/ulvo_pdf.so"),
                     QStringLiteral("Page finished loading: http://127.0.0.1:4242/hello?page=2")}));
    const QList<QByteArray> lines = fileText(path).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    // The console gets the bare message, while the file puts a UTC time with milliseconds, the
    // level and the category before it. The time varies, so it is matched by shape and the rest by
    // its ending.
    static const QRegularExpression stamp(
        QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z )"));
    EXPECT_TRUE(stamp.match(QString::fromUtf8(lines[0])).hasMatch()) << lines[0].constData();
    EXPECT_TRUE(lines[0].endsWith(
        " warning ulvo.platform: Module ulvo_pdf unavailable: not found at /x/ulvo_pdf.so"));
    EXPECT_TRUE(lines[1].endsWith(
        " info ulvo.web: Page finished loading: http://127.0.0.1:4242/hello?page=2"));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), 0700);
}

TEST_F(MessageLog, NeitherTheFileNorTheConsoleHoldsATokenKeyOrPassword)
{
    logging::forgetInLogs(QStringLiteral("peer-token-abcdef"));
    struct Case {
        QString line;
        QStringList secrets;
    };
    // Most lines carry a telling name beside the secret, such as token, password or bearer. The
    // last three have none, so they can only be hidden by value: two come from the build settings,
    // one from forgetInLogs.
    const std::vector<Case> cases = {
        {QStringLiteral("Authorization: Bearer tok-123456789"), {QStringLiteral("tok-123456789")}},
        {QStringLiteral("sent with Authorization: Token 9f8e7d6c5b4a to /api"),
         {QStringLiteral("9f8e7d6c5b4a")}},
        {QStringLiteral("sent with bearer abc.def.ghi"), {QStringLiteral("abc.def.ghi")}},
        {QStringLiteral(R"(profile {"id":"17","token":"s3cr3t-t0k3n","name":"Ravi"})"),
         {QStringLiteral("s3cr3t-t0k3n")}},
        {QStringLiteral(R"(QMap(("password", "hunter22")("email", "a@b.c")))"),
         {QStringLiteral("hunter22")}},
        {QStringLiteral("Exam portal: https://exam.example/?token=SECRET-EXAM-TOKEN&name=Z"),
         {QStringLiteral("SECRET-EXAM-TOKEN")}},
        {QStringLiteral("form secret_key=abc987&x=1 user_password=pw-1"),
         {QStringLiteral("abc987"), QStringLiteral("pw-1")}},
        {QStringLiteral("legacy service called with legacy-key-4711"),
         {QStringLiteral("legacy-key-4711")}},
        {QStringLiteral("player started for video-token-0815"),
         {QStringLiteral("video-token-0815")}},
        {QStringLiteral("join_room answered for peer-token-abcdef"),
         {QStringLiteral("peer-token-abcdef")}},
    };
    for (const Case& c : cases)
        qCWarning(lcLive).noquote() << c.line;

    const QString file = QString::fromUtf8(fileText(path));
    const QStringList shown = console->messages();
    // One message per case keeps the indexes below in step with the cases, and the ASSERT stops
    // the test before a wrong index is used.
    ASSERT_EQ(shown.size(), int(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (const QString& secret : cases[i].secrets) {
            EXPECT_FALSE(file.contains(secret)) << secret.toStdString();
            EXPECT_FALSE(shown[int(i)].contains(secret)) << shown[int(i)].toStdString();
        }
        EXPECT_TRUE(shown[int(i)].contains(QStringLiteral("[hidden]")))
            << shown[int(i)].toStdString();
    }
    // What is around a secret stays readable.
    EXPECT_TRUE(file.contains(QStringLiteral(R"("token":"[hidden]","name":"Ravi")")));
    // Hiding ends at the separator, so the next parameter survives.
    EXPECT_TRUE(file.contains(QStringLiteral("?token=[hidden]&name=Z")));
    // The scheme word is hidden along with the value: "Authorization: Bearer tok-123456789"
    // becomes "Authorization: [hidden]".
    EXPECT_TRUE(file.contains(QStringLiteral("Authorization: [hidden]")));
}

// An address a server sent, logged as it came: its line breaks, escapes and separators never start
// a line of their own in the file nor reach the terminal as they are.
TEST_F(MessageLog, ControlCharactersFromOutsideAreWrittenEscapedOnTheirOwnLine)
{
    // The text after the first line break is shaped like a genuine log entry, so an unescaped
    // break would pass for a separate warning.
    const QString sent =
        QStringLiteral("http://127.0.0.1/embed/a\n2026-01-01T00:00:00.000Z warning ulvo.api: "
                       "forged\r\x1b[2J\u2028next\u202Eevil\tend");
    qCInfo(lcWeb).noquote() << "Allowing navigation to" << sent;
    qCInfo(lcWeb).noquote() << "after";

    // Each doubled backslash here is one real backslash in the output. The tab is the one control
    // character that stays as it is.
    const QString escaped =
        QStringLiteral("http://127.0.0.1/embed/a\\n2026-01-01T00:00:00.000Z warning ulvo.api: "
                       "forged\\r\\x1b[2J\\u2028next\\u202eevil\tend");
    const QList<QByteArray> lines = fileText(path).split('\n');
    ASSERT_EQ(lines.size(), 3); // two lines and what follows the last newline
    EXPECT_TRUE(QString::fromUtf8(lines[0]).endsWith(
        QStringLiteral(" info ulvo.web: Allowing navigation to ") + escaped))
        << lines[0].constData();
    EXPECT_TRUE(lines[1].endsWith(" info ulvo.web: after"));
    EXPECT_EQ(console->messages().front(), QStringLiteral("Allowing navigation to ") + escaped);
}

TEST_F(MessageLog, TheSignedInUsersTokenIsHiddenOnceTheRootStoreHoldsIt)
{
    test::AppWindow window(1280);
    LoginResponseModelResult user;
    user.id = QStringLiteral("17");
    user.name = QStringLiteral("Ravi");
    user.token = QStringLiteral("session-token-31415");
    // Nothing here calls forgetInLogs, so this dispatch alone has to make the token known to the
    // log.
    window.store->dispatch(userdata::UpdateUserData{user});
    qCWarning(lcApi).noquote() << "request failed for session-token-31415 (timeout)";
    EXPECT_EQ(console->messages().last(), QStringLiteral("request failed for [hidden] (timeout)"));
    EXPECT_FALSE(fileText(path).contains("session-token-31415"));
}

} // namespace
} // namespace ulvo

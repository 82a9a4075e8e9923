/*
 * Checks how a user's profile is split between a settings file and the credential store, and how
 * screens look up the signed-in user. StoredProfile installs a real settings store in a temporary
 * folder and a fake credential store that can fail, be missing or hold its answers back. The tests
 * write through storeData or plant raw text, read through getUserData, and then inspect the file's
 * bytes and the fake's entries. The rule behind nearly all of them is that the token does not stay
 * in the file and is not joined to another user's profile. UserLookups needs no storage and works
 * on the app's root store.
 */
#include "base/task.h"
#include "base/ui/base.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "redux/AppState.h"
#include "support/console_capture.h"
#include "support/fake_secret_store.h"
#include "support/wait.h"
#include "support/wait_task.h"
#include "utils/localstorage.h"
#include "utils/userDetail/ui/getUserDetail.h"

#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace ulvo {
namespace {

// A real settings file in a temporary folder and an in-memory credential store.
class StoredProfile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The conf folder does not exist yet, so the settings store has to create it, and its
        // permissions can be checked too.
        m_path = m_dir.path() + QStringLiteral("/conf/ulvo-store.ini");
        auto secrets = std::make_unique<test::FakeSecretStore>();
        // Ownership moves to the platform below; this plain pointer stays usable only while the
        // fake is installed there.
        m_secrets = secrets.get();
        m_oldStore = setPlatform<KeyValueStore>(std::make_unique<SettingsKeyValueStore>(m_path));
        m_oldSecrets = setPlatform<SecretStore>(std::move(secrets));
    }

    // Putting the old stores back removes the test's own, so m_secrets must not be used after
    // this.
    void TearDown() override
    {
        setPlatform<KeyValueStore>(std::move(m_oldStore));
        setPlatform<SecretStore>(std::move(m_oldSecrets));
    }

    // A file that cannot be opened reads as empty, so a check that some text is absent also passes
    // when nothing was ever written.
    QByteArray fileBytes() const
    {
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Goes past storeData and its checks, which lets a test plant broken texts or a profile with
    // its token still inside.
    void storeRaw(const QString& text)
    {
        platform<KeyValueStore>().setValue(kUserProfileKey, text);
    }

    static LoginResponseModelResult sample()
    {
        LoginResponseModelResult p;
        p.id = "17";
        p.name = "Ravi Kumar";
        p.mobile = "9876543210";
        p.email = "ravi@example.in";
        p.opting_classes = "Level_Alpha";
        p.present_class = "11";
        p.token = "s3cr3t-t0k3n";
        p.status = "active";
        p.paid_status = 2;
        p.user_type = 1;
        return p;
    }

    QTemporaryDir m_dir;
    QString m_path;
    test::FakeSecretStore* m_secrets = nullptr;
    std::unique_ptr<KeyValueStore> m_oldStore;
    std::unique_ptr<SecretStore> m_oldSecrets;
};

TEST_F(StoredProfile, RoundTripKeepsTheTokenOutOfTheFile)
{
    const LoginResponseModelResult profile = sample();
    test::waitRethrow(storeData(QString::fromStdString(profile.toJson().dump())));

    const QByteArray bytes = fileBytes();
    EXPECT_TRUE(bytes.contains("ulvo_user_profile"));
    EXPECT_TRUE(bytes.contains("Ravi Kumar"));
    EXPECT_FALSE(bytes.contains("s3cr3t")) << bytes.constData();
    // Qt reports the owner's rights twice when the owner is the current user, as Owner and as
    // User, so both pairs are expected and nothing for group or others.
    EXPECT_EQ(QFile::permissions(m_path),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // In Qt's permission flags 0x0070 is the group and 0x0007 is everyone else, so a zero result
    // leaves the folder to its owner.
    EXPECT_EQ(QFile::permissions(QFileInfo(m_path).absolutePath()) & 0x0077, 0)
        << "the folder is open to others";
    EXPECT_EQ(m_secrets->entries.value("ulvo_user_profile"),
              R"({"id":"17","token":"s3cr3t-t0k3n"})");

    // The stored text keeps the profile's JSON form, with an empty token.
    const auto text = test::waitRethrow(getData());
    ASSERT_TRUE(text.has_value());
    auto withoutToken = profile;
    withoutToken.token.clear();
    EXPECT_EQ(text->toStdString(), withoutToken.toJson().dump());

    // Reading joins the two halves again: the text from the file and the token from the credential
    // store.
    const LoginResponseModelResult back = test::waitRethrow(getUserData());
    EXPECT_EQ(back.toJson().dump(), profile.toJson().dump());

    // A later profile replaces the earlier one, token included.
    auto next = sample();
    next.id = "18";
    // Storing a profile with an empty token must remove the old entry; if it stayed, the previous
    // user's token would outlive the change.
    next.token.clear();
    test::waitRethrow(storeData(QString::fromStdString(next.toJson().dump())));
    EXPECT_FALSE(m_secrets->entries.contains("ulvo_user_profile"));
    EXPECT_EQ(test::waitRethrow(getUserData()).toJson().dump(), next.toJson().dump());

    test::waitRethrow(logoutData());
    EXPECT_FALSE(test::waitRethrow(getData()).has_value());
    EXPECT_TRUE(m_secrets->entries.isEmpty());
    // After signing out, getData has no value at all, while getUserData still answers, with a
    // default profile whose id is empty.
    EXPECT_TRUE(test::waitRethrow(getUserData()).id.isEmpty());
}

TEST_F(StoredProfile, ReadsStoredTextsByTheReadingRules)
{
    struct Case {
        const char* stored; // nullptr: nothing stored
        const char* id;
        std::int64_t userType;
    };
    // Nothing stored and an empty text both read as a default profile. Fractions are cut towards
    // zero, so 1.7 becomes 1 and -2.9 becomes -2; a null number reads as 0 and an unknown field is
    // ignored.
    const Case cases[] = {
        {nullptr, "", 0},
        {"", "", 0},
        {R"({"id":"5","name":"A"})", "5", 0},
        {R"({"id":"5","user_type":1.7,"paid_status":null})", "5", 1},
        {R"({"id":"5","user_type":-2.9,"extra":[null]})", "5", -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(nothing)");
        // Without this the case that stores nothing would find whatever an earlier case left
        // behind.
        platform<KeyValueStore>().remove(kUserProfileKey);
        if (c.stored)
            storeRaw(c.stored);
        const auto p = test::waitRethrow(getUserData());
        EXPECT_EQ(p.id, c.id);
        EXPECT_EQ(p.user_type, c.userType);
        EXPECT_EQ(p.paid_status, 0);
        EXPECT_TRUE(p.token.isEmpty());
    }
}

TEST_F(StoredProfile, AFailedTokenWriteNeverJoinsAnEarlierUsersToken)
{
    test::waitRethrow(storeData(QString::fromStdString(sample().toJson().dump())));
    auto next = sample();
    next.id = "18";
    next.token = "other-token";
    // Failures begin only after the first user's token was written, which is the moment when an
    // old token could be joined to a new profile.
    m_secrets->failWrites = true;
    test::waitRethrow(storeData(QString::fromStdString(next.toJson().dump())));

    // This run goes on with the second user's own token, from memory.
    const auto back = test::waitRethrow(getUserData());
    EXPECT_EQ(back.id, "18");
    EXPECT_EQ(back.token, "other-token");
    EXPECT_FALSE(fileBytes().contains("other-token"));
}

// The root screen reads the stored session while the credential store's unlock prompt is open;
// the user signs in as someone else meanwhile. The read answers with who is stored now.
TEST_F(StoredProfile, AReadOutwaitedByASignInAnswersWithTheProfileStoredSince)
{
    test::waitRethrow(storeData(QString::fromStdString(sample().toJson().dump())));
    // The first token must have reached the store; while it was still waiting, a read could be
    // answered from memory and would never meet the held store.
    test::waitRethrow(credentialStoreSettled());
    m_secrets->holdReads = true;
    std::optional<LoginResponseModelResult> read;
    // The pointer is a parameter and not a capture on purpose: a coroutine keeps its parameters,
    // but captures live in the lambda object, which is gone at the end of this statement while the
    // task still waits.
    fireAndForget([](std::optional<LoginResponseModelResult>* out) -> QCoro::Task<> {
        *out = co_await getUserData();
    }(&read));
    test::settleEvents();
    ASSERT_FALSE(read.has_value()); // waits for the store

    auto next = sample();
    next.id = "18";
    next.name = "Meera Rao";
    next.token = "other-token";
    // This sign-in completes while the first read is still held, so the profile changes underneath
    // that read.
    test::waitRethrow(storeData(QString::fromStdString(next.toJson().dump())));
    m_secrets->releaseReads();
    ASSERT_TRUE(test::waitUntil([&] { return read.has_value(); }));
    // Id, name and token are all checked, since a mix of the old profile and the new token would
    // be as wrong as the old profile alone.
    EXPECT_EQ(read->id, "18");
    EXPECT_EQ(read->name, "Meera Rao");
    EXPECT_EQ(read->token, "other-token");
}

TEST_F(StoredProfile, UnreadableTextsFailAndStayStored)
{
    // The first three are not JSON objects, one of them not JSON at all; the others are objects
    // with a field of the wrong type, such as a number where the id should be text.
    for (const char* stored : {"[]", "not json {", "\"text\"", R"({"user_type":"1"})",
                               R"({"token":5})", R"({"id":17})"}) {
        SCOPED_TRACE(stored);
        storeRaw(stored);
        EXPECT_THROW(test::waitRethrow(getUserData()), json::ReadError);
        // A failed read must not clear or rewrite the text, so it is still there unchanged
        // afterwards.
        EXPECT_EQ(test::waitRethrow(getData()).value_or(QString()), stored);
    }
}

TEST_F(StoredProfile, RefusesToStoreATextThatIsNotAProfileObject)
{
    // The first text is valid JSON but an array, the second is no JSON. Both are refused before
    // anything reaches the file.
    EXPECT_THROW(test::waitRethrow(storeData("[\"s3cr3t\"]")), json::ReadError);
    EXPECT_THROW(test::waitRethrow(storeData("s3cr3t")), json::ReadError);
    EXPECT_FALSE(test::waitRethrow(getData()).has_value());
    EXPECT_FALSE(fileBytes().contains("s3cr3t"));
}

TEST_F(StoredProfile, WithoutACredentialStoreTheTokenLastsOnlyThisRunAndThatIsSaidOnce)
{
    m_secrets->available = false;
    auto capture = std::make_unique<test::ConsoleCapture>();
    test::waitRethrow(storeData(QString::fromStdString(sample().toJson().dump())));
    const auto back = test::waitRethrow(getUserData());
    test::waitRethrow(logoutData());
    const QStringList warnings = capture->messages(QtWarningMsg);
    capture.reset();

    EXPECT_EQ(back.id, "17");
    EXPECT_EQ(back.token, "s3cr3t-t0k3n"); // from memory: the next start signs in again
    EXPECT_FALSE(fileBytes().contains("s3cr3t"));
    // Both the write and the later removal meet the missing store, yet there is only one warning.
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(warnings.front().contains("not kept"));
    EXPECT_FALSE(warnings.front().contains("s3cr3t"));
    // Two calls prove that getUserData took the token from memory without asking the store.
    EXPECT_EQ(m_secrets->calls, 2); // the write and the sign-out's removal; no read
}

TEST_F(StoredProfile, AnOlderProfileWithItsTokenInTheFileHasItMovedOnTheFirstRead)
{
    const LoginResponseModelResult profile = sample();
    storeRaw(QString::fromStdString(profile.toJson().dump())); // as an older version wrote it
    // Makes sure the token really starts out in the file; otherwise the later check for its
    // absence would prove nothing.
    ASSERT_TRUE(fileBytes().contains("s3cr3t"));

    const auto back = test::waitRethrow(getUserData());
    EXPECT_EQ(back.toJson().dump(), profile.toJson().dump());
    EXPECT_FALSE(fileBytes().contains("s3cr3t")) << fileBytes().constData();
    // The first read has done the whole move: the token is gone from the file and stands in the
    // store with its id, just as storeData would have left it.
    EXPECT_EQ(m_secrets->entries.value("ulvo_user_profile"),
              R"({"id":"17","token":"s3cr3t-t0k3n"})");
    // From now on the token comes from the credential store.
    EXPECT_EQ(test::waitRethrow(getUserData()).token, "s3cr3t-t0k3n");
    EXPECT_FALSE(fileBytes().contains("s3cr3t"));
}

TEST_F(StoredProfile, AnOlderTokenLeavesTheFileAtOnceAndWaitsInMemoryForTheStore)
{
    struct Case {
        const char* name;
        bool refuse;       // the store answers with a refusal
        bool signOutFirst; // the user signs out while the store has not answered
        QString kept;      // the store's entry in the end
        QString token;     // the token a read finds afterwards
    };
    const QString entry = R"({"id":"17","token":"s3cr3t-t0k3n"})";
    // The three ways a held write can end. When it is accepted, the token is in the store; when
    // refused, only this run's memory has it; after a sign-out it must be nowhere.
    const Case cases[] = {
        {"accepted", false, false, entry, "s3cr3t-t0k3n"},
        {"refused", true, false, QString(), "s3cr3t-t0k3n"},
        {"signed out meanwhile", false, true, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fake, so entries and flags left by the previous case are reset
        // first.
        m_secrets->entries.clear();
        m_secrets->failWrites = false;
        m_secrets->holdWrites = true; // the unlock prompt is open
        const LoginResponseModelResult profile = sample();
        storeRaw(QString::fromStdString(profile.toJson().dump())); // as an older version wrote it
        ASSERT_TRUE(fileBytes().contains("s3cr3t"));

        // The read returns while the store's write is still held, so moving the token does not
        // make the user wait for the unlock prompt.
        const auto first = test::waitRethrow(getUserData());
        EXPECT_EQ(first.toJson().dump(), profile.toJson().dump());
        EXPECT_FALSE(fileBytes().contains("s3cr3t")) << fileBytes().constData();
        EXPECT_TRUE(fileBytes().contains("Ravi Kumar"));
        // Exactly one write is waiting, so the token that just left the file is on its way to the
        // store.
        EXPECT_EQ(m_secrets->waitingWrites(), 1);
        // Another reader meanwhile (the navigation bar) has the token from memory.
        const int calls = m_secrets->calls;
        EXPECT_EQ(test::waitRethrow(getUserData()).token, "s3cr3t-t0k3n");
        // An unchanged call count shows that the second read did not touch the store.
        EXPECT_EQ(m_secrets->calls, calls);

        // Signing out while the write still waits must win: releasing that write later may not
        // bring the entry back.
        if (c.signOutFirst) {
            test::waitRethrow(logoutData());
            EXPECT_FALSE(test::waitRethrow(getData()).has_value());
        }
        // The held write meets its outcome on release, so the refusal has to be set before
        // releaseWrites().
        m_secrets->failWrites = c.refuse;
        m_secrets->releaseWrites();
        test::waitRethrow(credentialStoreSettled());
        EXPECT_EQ(m_secrets->waitingWrites(), 0);
        // value() gives a default for a missing key, so an empty expectation means that no entry
        // exists.
        EXPECT_EQ(m_secrets->entries.value("ulvo_user_profile"), c.kept);
        // From now on the store answers; a token it refused stays in memory for this run.
        EXPECT_EQ(test::waitRethrow(getUserData()).token, c.token);
        EXPECT_FALSE(fileBytes().contains("s3cr3t"));
    }
}

TEST_F(StoredProfile, AProfileThatDoesNotParseIsNeverQuotedOnTheConsole)
{
    // Three ways to fail: a string that never ends, an extra character after the object, and a
    // number too large for a double. All of them are reported as "not JSON".
    for (const char* stored : {R"({"id":"17","name":"Ravi Kumar","token":"s3cr3t-t0k3n)",
                               R"({"id":"17","name":"Ravi Kumar","token":"s3cr3t"} x)",
                               R"({"id":"17","name":"Ravi Kumar","user_type":1e999})"}) {
        // A new capture for each text, so the count of one warning below applies to that text
        // alone.
        test::ConsoleCapture capture;
        storeRaw(stored);
        // As the root screen loads it: in a task whose failure reaches the console.
        fireAndForget([]() -> QCoro::Task<> { co_await getUserData(); }());
        // The task is not awaited here, so its failure is seen only by waiting for the warning to
        // arrive.
        EXPECT_TRUE(test::waitUntil([&] { return !capture.messages(QtWarningMsg).isEmpty(); }));
        const QStringList warnings = capture.messages(QtWarningMsg);
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings.front().contains("not JSON")) << warnings.front().toStdString();
        // The message may name the kind of failure but no piece of the text, not even the number
        // that broke the parsing.
        for (const char* quoted : {"Ravi", "s3cr3t", "17", "1e999"})
            EXPECT_FALSE(warnings.front().contains(quoted)) << warnings.front().toStdString();
    }
}

TEST(UserLookups, SignedInMeansANonEmptyIdAndOnlyUserTypeOneIsATeacher)
{
    // The lookups as a screen makes them: through its widget, from the root store above it.
    auto store = createAppStore();
    auto* page = new QWidget;
    StoreProvider<AppState> root(store, page);
    // Two levels below the page, so the lookup has to climb past a parent that knows nothing of
    // the store.
    auto* screen = new QWidget(new QWidget(page));
    // Has no parent, so a lookup from here finds no root store.
    QWidget outside;

    struct Case {
        const char* id;
        const char* token;
        std::int64_t userType;
        const char* header;
        bool teacher;
    };
    // The first row is the telling one: with an empty id, neither the token nor user type 1
    // counts. An empty token with an id still gives the "Token " prefix, and of the types tried
    // with an id only 1 is a teacher.
    const Case cases[] = {
        {"", "tok", 1, "", false},
        {"", "", 0, "", false},
        {"3", "tok", 1, "Token tok", true},
        {"3", "", 1, "Token ", true},
        {"3", "tok", 0, "Token tok", false},
        {"3", "tok", 2, "Token tok", false},
        {"3", "tok", -1, "Token tok", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + std::to_string(c.userType));
        LoginResponseModelResult user;
        user.id = c.id;
        user.token = c.token;
        user.name = "N";
        user.user_type = c.userType;
        // Each dispatch replaces the user in the same store, so the lookups must follow the
        // current state and not the first one they saw.
        store->dispatch(userdata::UpdateUserData{user});

        EXPECT_EQ(getUserToken(screen), c.header);
        EXPECT_EQ(isTeacherLogin(screen), c.teacher);
        const auto seen = getUserDataFromStore(screen);
        // *c.id is the first character, which is zero for an empty id. A user without an id is
        // expected back with defaults, although the dispatched profile had the name "N".
        EXPECT_EQ(seen.name, *c.id ? "N" : "");
        EXPECT_EQ(seen.user_type, *c.id ? c.userType : 0);
        // The overload that takes the state directly must agree with the one that goes through a
        // widget.
        EXPECT_EQ(getUserToken(store->state()), c.header);

        // Without a root store above, nobody is signed in.
        EXPECT_EQ(getUserToken(&outside), "");
        EXPECT_FALSE(isTeacherLogin(&outside));
        EXPECT_TRUE(getUserDataFromStore(&outside).id.isEmpty());
    }
}

} // namespace
} // namespace ulvo

/*
 * Runs the credential store against the host's real secret service, first alone and then beneath
 * the profile functions storeData, getUserData and logoutData. The fixture skips its tests where
 * no service answers, and the last test covers the opposite host, one without a session bus. Tests
 * of the profile functions swap the global platform stores, so they must put the old ones back
 * before they end.
 */
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/secret_store.h"
#include "support/wait_task.h"
#include "utils/localstorage.h"
#include "utils/userDetail/getUserDetail.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ulvo {
namespace {

using namespace std::chrono_literals;
using Status = SecretResult::Status;

// The host's real credential store. It needs a session bus with an unlocked secret service
// (scripts/test.sh starts one); elsewhere the test says why it cannot run.
class RealCredentialStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "no D-Bus session bus (run under scripts/test.sh)";
        m_store = std::make_unique<KeychainSecretStore>(QStringLiteral("ulvo-desktop-test"), 20s);
        // A bus alone does not prove that a secret service is there, so a trial write decides
        // whether the tests can run.
        const SecretResult probe = test::waitRethrow(m_store->write("probe", "x"));
        if (!probe.ok())
            GTEST_SKIP() << "no secret service answers: " << probe.error.toStdString();
        test::waitRethrow(m_store->remove("probe"));
    }

    std::unique_ptr<KeychainSecretStore> m_store;
};

TEST_F(RealCredentialStore, WritesReadsAndRemovesAnEntry)
{
    KeychainSecretStore& store = *m_store;
    ASSERT_TRUE(test::waitRethrow(store.write("entry", "first")).ok());
    // Writing to an existing key replaces its secret, and the non-ASCII letters must survive the
    // round trip.
    ASSERT_TRUE(test::waitRethrow(store.write("entry", "second ünï")).ok());
    const SecretResult read = test::waitRethrow(store.read("entry"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.secret, "second ünï");

    EXPECT_TRUE(test::waitRethrow(store.remove("entry")).ok());
    EXPECT_EQ(test::waitRethrow(store.read("entry")).status, Status::NotFound);
    // Removing what is not there is no error.
    EXPECT_TRUE(test::waitRethrow(store.remove("entry")).ok());
}

TEST_F(RealCredentialStore, StoredProfileKeepsItsTokenThere)
{
    auto oldStore = setPlatform<KeyValueStore>(std::make_unique<MemoryKeyValueStore>());
    // The same service name as in m_store, so m_store can read directly what the profile functions
    // have written.
    auto oldSecrets = setPlatform<SecretStore>(
        std::make_unique<KeychainSecretStore>(QStringLiteral("ulvo-desktop-test"), 20s));

    LoginResponseModelResult p;
    p.id = "7";
    p.token = "keychain-token";
    p.user_type = 1;
    test::waitRethrow(storeData(QString::fromStdString(p.toJson().dump())));
    const auto text = test::waitRethrow(getData());
    // The write to the credential store may end later than storeData, so it is awaited before
    // m_store looks for the entry.
    test::waitRethrow(credentialStoreSettled());
    const SecretResult kept = test::waitRethrow(m_store->read(kUserProfileKey));
    const LoginResponseModelResult back = test::waitRethrow(getUserData());
    test::waitRethrow(logoutData());
    test::waitRethrow(credentialStoreSettled());
    const SecretResult gone = test::waitRethrow(m_store->read(kUserProfileKey));

    // All results are gathered first and checked only after this, because a failing ASSERT returns
    // at once and would leave the test's stores installed.
    setPlatform<KeyValueStore>(std::move(oldStore));
    setPlatform<SecretStore>(std::move(oldSecrets));

    ASSERT_TRUE(text.has_value());
    EXPECT_FALSE(text->contains("keychain-token"));
    // The entry holds the id next to the token, which ties the token to one user.
    EXPECT_EQ(kept.secret, R"({"id":"7","token":"keychain-token"})");
    EXPECT_EQ(back.toJson().dump(), p.toJson().dump());
    EXPECT_EQ(gone.status, Status::NotFound);
}

TEST(NoCredentialStore, TheTokenIsWrittenNowhereAndLastsOnlyThisRun)
{
    // The mirror image of the fixture's skip: with a bus present the token could really be stored.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "a session bus is present; this checks the host without one";
    auto oldStore = setPlatform<KeyValueStore>(std::make_unique<MemoryKeyValueStore>());
    auto oldSecrets = setPlatform<SecretStore>(
        std::make_unique<KeychainSecretStore>(QStringLiteral("ulvo-desktop-test"), 20s));
    LoginResponseModelResult p;
    p.id = "7";
    p.token = "nowhere-token";
    test::waitRethrow(storeData(QString::fromStdString(p.toJson().dump())));
    test::waitRethrow(credentialStoreSettled()); // the store has refused it
    const auto text = test::waitRethrow(getData());
    const LoginResponseModelResult back = test::waitRethrow(getUserData());
    setPlatform<KeyValueStore>(std::move(oldStore));
    setPlatform<SecretStore>(std::move(oldSecrets));

    ASSERT_TRUE(text.has_value());
    // The profile itself is stored even though its token was refused; only the token is left out
    // of the text.
    EXPECT_FALSE(text->contains("nowhere-token"));
    EXPECT_EQ(back.id, "7");
    EXPECT_EQ(back.token, "nowhere-token"); // in memory only, for the session that signed in
}

} // namespace
} // namespace ulvo

// The keychain manager against the real Secret Service of the test session
// (gnome-keyring, unlocked), and against a stand-in Secret Service where the
// owner authentication itself is under test.
#include "keychain_manager.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <memory>
#include <vector>

#include "desktop_test_support.h"
#include "fake_secret_service_fixture.h"
#include "keychain_recorder_fixture.h"

namespace velkor::test {
namespace {

using Velkor::KeychainManager;

const QString kService = QStringLiteral("VelkorDesktop");
const QString kReason = QStringLiteral("authenticate you");
// The table text for code 1. Reading and deleting put different prefixes in front of it.
const QString kNotFound = QStringLiteral("The specified item could not be found in the keychain");

// Every test gets its own manager and its own unique key. There is no teardown that removes items,
// so the unique key is what keeps values left by one test out of the next.
class KeychainManagerTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so without a bus the tests stop
  // here with the hint instead of failing one by one on timeouts.
  void SetUp() override {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
        << "run under: dbus-run-session -- scripts/with-session-services";
  }

  // Runs one request on a fresh manager and answers its one outcome.
  KeychainOutcome runOne(const std::function<void(KeychainManager&)>& request) {
    // The recorder is created before the request so that it can't miss the answer. It is new for
    // each call while the manager lives for the whole test, so an earlier request still in flight
    // would be counted as this one's outcome.
    KeychainRecorder recorder(manager);
    request(manager);
    EXPECT_TRUE(recorder.waitForOutcomes(1));
    // After a timeout there is no last outcome to return. The default value lets the caller go on
    // to its own checks, with the failure already recorded above.
    return recorder.outcomes().empty() ? KeychainOutcome{} : recorder.last();
  }

  KeychainManager manager{kService, kReason};
  const QString key = uniqueName(QStringLiteral("key-"));
};

TEST_F(KeychainManagerTest, StoredValueReadsBack) {
  const KeychainOutcome stored =
      runOne([&](auto& m) { m.storeDataAsync(key, QStringLiteral("abc")); });
  EXPECT_TRUE(stored.ok);
  // A successful store reports no data; the value comes back from reads.
  EXPECT_EQ(stored.data, QString());
  const KeychainOutcome read = runOne([&](auto& m) { m.readDataAsync(key); });
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.data, QStringLiteral("abc"));
}

TEST_F(KeychainManagerTest, StoringUnderAnExistingKeyReplacesTheValue) {
  ASSERT_TRUE(runOne([&](auto& m) { m.storeDataAsync(key, QStringLiteral("first")); }).ok);
  ASSERT_TRUE(runOne([&](auto& m) { m.storeDataAsync(key, QStringLiteral("second")); }).ok);
  EXPECT_EQ(runOne([&](auto& m) { m.readDataAsync(key); }).data, QStringLiteral("second"));
}

TEST_F(KeychainManagerTest, ValuesKeepTheirTextUpToAZeroByte) {
  // The third row needs the explicit length 5, because a plain C string would already end at the
  // zero byte. All five characters are handed to the store, and "ab" is what reads back. The last
  // row shows that an empty value is a stored item and not a missing one.
  const struct {
    QString stored;
    QString expected;
  } cases[] = {
      {QStringLiteral("p\u00e4ss w\u00f6rd \U0001F511"),
       QStringLiteral("p\u00e4ss w\u00f6rd \U0001F511")},
      {QString::fromUtf8("ab\0cd", 5), QStringLiteral("ab")},
      {QString(), QString()},
  };
  // The rows share one key, so each store after the first also replaces the value of the row
  // before.
  for (const auto& c : cases) {
    ASSERT_TRUE(runOne([&](auto& m) { m.storeDataAsync(key, c.stored); }).ok);
    const KeychainOutcome read = runOne([&](auto& m) { m.readDataAsync(key); });
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.data, c.expected);
  }
}

// The key was never stored, so the request must end in an error signal with the read prefix and
// the table text.
TEST_F(KeychainManagerTest, ReadingAMissingKeyReportsNotFound) {
  const KeychainOutcome read = runOne([&](auto& m) { m.readDataAsync(key); });
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.type, QStringLiteral("keychain"));
  EXPECT_EQ(read.code, 1);
  EXPECT_EQ(read.text,
            QStringLiteral("Could not retrieve private key from keystore: ") + kNotFound);
}

TEST_F(KeychainManagerTest, DeletingAMissingKeyReportsNotFound) {
  const KeychainOutcome removed = runOne([&](auto& m) { m.deleteDataAsync(key); });
  EXPECT_FALSE(removed.ok);
  EXPECT_EQ(removed.type, QStringLiteral("keychain"));
  EXPECT_EQ(removed.code, 1);
  EXPECT_EQ(removed.text,
            QStringLiteral("Could not remove private key from keystore: ") + kNotFound);
}

TEST_F(KeychainManagerTest, DeletedItemIsGone) {
  ASSERT_TRUE(runOne([&](auto& m) { m.storeDataAsync(key, QStringLiteral("secret")); }).ok);
  const KeychainOutcome removed = runOne([&](auto& m) { m.deleteDataAsync(key); });
  EXPECT_TRUE(removed.ok);
  EXPECT_EQ(removed.data, QString());
  // The read must fail with code 1. An item that was merely emptied would read back as a success
  // with no data.
  const KeychainOutcome read = runOne([&](auto& m) { m.readDataAsync(key); });
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.code, 1);
}

TEST_F(KeychainManagerTest, ItemsOfAnotherServiceAreNotVisible) {
  ASSERT_TRUE(runOne([&](auto& m) { m.storeDataAsync(key, QStringLiteral("mine")); }).ok);
  // Same key, different service name: an item is found by both together, so this manager must not
  // see the value stored above.
  KeychainManager other(QStringLiteral("VelkorDesktopOther"), kReason);
  KeychainRecorder recorder(other);
  other.readDataAsync(key);
  ASSERT_TRUE(recorder.waitForOutcomes(1));
  EXPECT_FALSE(recorder.last().ok);
  EXPECT_EQ(recorder.last().code, 1);
}

TEST_F(KeychainManagerTest, ConcurrentRequestsEachRunTheirOwnAction) {
  const QString otherKey = uniqueName(QStringLiteral("key-"));
  KeychainRecorder recorder(manager);
  // The second store is issued without waiting for the first, so two requests are open on one
  // manager.
  manager.storeDataAsync(key, QStringLiteral("one"));
  manager.storeDataAsync(otherKey, QStringLiteral("two"));
  ASSERT_TRUE(recorder.waitForOutcomes(2));
  EXPECT_TRUE(recorder.outcomes()[0].ok);
  EXPECT_TRUE(recorder.outcomes()[1].ok);
  // Waiting on after the second outcome gives a duplicate answer time to arrive and push the count
  // past 2.
  settle(100);
  // Every request answered once, and none is left behind.
  EXPECT_EQ(recorder.outcomes().size(), 2U);
  EXPECT_EQ(manager.pendingRequests(), 0);

  KeychainManager reader(kService, kReason);
  // Both values are read back because two successes alone would not show a mix-up, such as one
  // action running twice with the same key.
  EXPECT_EQ(reader.readDataSync(key), QStringLiteral("one"));
  EXPECT_EQ(reader.readDataSync(otherKey), QStringLiteral("two"));
}

TEST_F(KeychainManagerTest, SynchronousReadAnswersTheValueAndSignalsItToo) {
  KeychainRecorder recorder(manager);
  // A failed synchronous read returns an empty string, the same as an empty value would. The
  // signalled outcome with code 1 is what tells the two apart.
  EXPECT_EQ(manager.readDataSync(key), QString());
  ASSERT_TRUE(recorder.waitForOutcomes(1));
  EXPECT_FALSE(recorder.last().ok);
  EXPECT_EQ(recorder.last().code, 1);

  manager.storeDataAsync(key, QStringLiteral("sync"));
  // The recorder counts from its creation: 1 is the failed read, 2 the store, 3 the second
  // synchronous read.
  ASSERT_TRUE(recorder.waitForOutcomes(2));
  ASSERT_TRUE(recorder.last().ok);
  EXPECT_EQ(manager.readDataSync(key), QStringLiteral("sync"));
  ASSERT_TRUE(recorder.waitForOutcomes(3));
  EXPECT_EQ(recorder.last().data, QStringLiteral("sync"));
}

TEST_F(KeychainManagerTest, SynchronousReadDoesNotRunAPendingRequest) {
  KeychainRecorder recorder(manager);
  // Left unanswered on purpose, so that the synchronous read below starts while this store is
  // still open on the same manager.
  manager.storeDataAsync(key, QStringLiteral("pending"));
  EXPECT_EQ(manager.readDataSync(uniqueName(QStringLiteral("absent-"))), QString());
  // The store answered once (and the read's failure once), nothing twice.
  ASSERT_TRUE(recorder.waitForOutcomes(2));
  settle(100);
  ASSERT_EQ(recorder.outcomes().size(), 2U);
  // Of the two outcomes one is the store's success and the other the failed read of the absent
  // key. A store that was run twice would show up as an extra outcome or a second success.
  int successes = 0;
  for (const auto& outcome : recorder.outcomes()) {
    successes += outcome.ok ? 1 : 0;
  }
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(runOne([&](auto& m) { m.readDataAsync(key); }).data, QStringLiteral("pending"));
}

TEST_F(KeychainManagerTest, DeletingTheManagerWithRequestsInFlightIsSafe) {
  auto doomed = std::make_unique<KeychainManager>(kService, kReason);
  int answers = 0;
  // Declared after the counter and therefore destroyed before it, which cuts the connections while
  // the counter they write to still exists.
  QObject context;
  QObject::connect(doomed.get(), &KeychainManager::success, &context, [&] { ++answers; });
  QObject::connect(doomed.get(), &KeychainManager::error, &context, [&] { ++answers; });
  doomed->storeDataAsync(key, QStringLiteral("late"));
  doomed->readDataAsync(key);
  doomed.reset();
  // Replies to the two abandoned requests get half a second to arrive. The count must stay at 0,
  // which also means that neither call may have answered before it returned. Whether the store
  // reached the keyring is not checked.
  settle(500);
  EXPECT_EQ(answers, 0);
}

// ---- owner authentication ----------------------------------------------------------

struct AuthenticationCase {
  // Also becomes the suffix of the test name, so it must be unique within the suite and made of
  // letters, digits or underscores.
  const char* name;
  FakeSecretService::Collection collection;
  FakeSecretService::Unlock unlock;
  FakeSecretService::Prompt prompt;
  bool succeeds;
  // Compared only when succeeds is false, as is the text; successful rows fill in 0 and an empty
  // text.
  int code;
  const char* text;
};

// Keeps the test names readable in the test lists.
void PrintTo(const AuthenticationCase& c, std::ostream* out) { *out << c.name; }

class OwnerAuthenticationTest : public ::testing::TestWithParam<AuthenticationCase> {};

TEST_P(OwnerAuthenticationTest, OutcomeDecidesWhetherTheKeychainIsTouched) {
  const AuthenticationCase& c = GetParam();
  // Declared before the manager so that it outlives it.
  FakeSecretService secrets;
  secrets.collection = c.collection;
  secrets.unlock = c.unlock;
  secrets.prompt = c.prompt;
  // The endpoint redirects the owner authentication to the fake. The fake stores no items, so a
  // store that gets past it lands in the keyring of the test session.
  KeychainManager manager(kService, kReason, secrets.endpoint());
  KeychainRecorder recorder(manager);
  const QString key = uniqueName(QStringLiteral("key-"));

  manager.storeDataAsync(key, QStringLiteral("guarded"));
  ASSERT_TRUE(recorder.waitForOutcomes(1));
  const KeychainOutcome& outcome = recorder.last();
  EXPECT_EQ(outcome.ok, c.succeeds);
  if (!c.succeeds) {
    EXPECT_EQ(outcome.type, QStringLiteral("authentication"));
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.text, QString::fromUtf8(c.text));
  }

  // Whatever the authentication said is what happened to the item.
  KeychainManager reader(kService, kReason);
  // The reader has no endpoint argument, so the answers chosen for the fake don't affect this
  // check. A refused store must leave no item behind, and an accepted one must be readable.
  KeychainRecorder readBack(reader);
  reader.readDataAsync(key);
  ASSERT_TRUE(readBack.waitForOutcomes(1));
  EXPECT_EQ(readBack.last().ok, c.succeeds);
  if (c.succeeds) {
    EXPECT_EQ(readBack.last().data, QStringLiteral("guarded"));
    reader.deleteDataAsync(key);
    // The count includes the read above, so 2 means the delete has answered. Waiting keeps the
    // reader alive until then.
    readBack.waitForOutcomes(2);
  }
}

using C = FakeSecretService::Collection;
using U = FakeSecretService::Unlock;
using P = FakeSecretService::Prompt;

// Where Unlock returns no prompt path, the prompt column has no effect and P::Accept is just a
// filler. NoKeyringYet expects success although the fake reports no collection. ServiceBroken
// fails at ReadAlias, before any unlocking, and is the one row with the "Could not evaluate
// policy" prefix. A service that disappears and an unlock that fails are reported alike, with code
// 2.
INSTANTIATE_TEST_SUITE_P(
    SecretServiceAnswers, OwnerAuthenticationTest,
    ::testing::Values(
        AuthenticationCase{"AlreadyUnlocked", C::Present, U::AlreadyUnlocked, P::Accept, true, 0,
                           ""},
        AuthenticationCase{"NoKeyringYet", C::Missing, U::NeedsPrompt, P::Accept, true, 0, ""},
        AuthenticationCase{"PromptAccepted", C::Present, U::NeedsPrompt, P::Accept, true, 0, ""},
        AuthenticationCase{"PromptCancelled", C::Present, U::NeedsPrompt, P::Dismiss, false, 3,
                           "User did not authenticate successfully: The user tapped the cancel "
                           "button in the authentication dialog"},
        AuthenticationCase{"StaysLocked", C::Present, U::StaysLocked, P::Accept, false, 6,
                           "User did not authenticate successfully: The user failed to provide "
                           "valid credentials"},
        AuthenticationCase{"PromptCannotBeShown", C::Present, U::NeedsPrompt, P::Refuse, false, 7,
                           "User did not authenticate successfully: Displaying the required "
                           "authentication user interface is forbidden"},
        AuthenticationCase{"ServiceGoneDuringPrompt", C::Present, U::NeedsPrompt, P::Vanish, false,
                           2,
                           "User did not authenticate successfully: The system canceled "
                           "authentication"},
        AuthenticationCase{"UnlockFails", C::Present, U::Fails, P::Accept, false, 2,
                           "User did not authenticate successfully: The system canceled "
                           "authentication"},
        AuthenticationCase{"ServiceBroken", C::Broken, U::NeedsPrompt, P::Accept, false, 4,
                           "Could not evaluate policy: Biometry is not available on the device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwnerAuthentication, EveryRequestHasItsOwnPromptAndAction) {
  FakeSecretService secrets;
  // Hold replies to the Prompt call but sends no Completed signal, so both requests stay open
  // until the test ends them in the order it chooses.
  secrets.prompt = FakeSecretService::Prompt::Hold;
  KeychainManager manager(kService, kReason, secrets.endpoint());
  KeychainRecorder recorder(manager);
  const QString firstKey = uniqueName(QStringLiteral("first-"));
  const QString secondKey = uniqueName(QStringLiteral("second-"));

  manager.storeDataAsync(firstKey, QStringLiteral("one"));
  manager.storeDataAsync(secondKey, QStringLiteral("two"));
  ASSERT_TRUE(waitUntil([&] { return secrets.heldPrompts().size() == 2; }));
  // Two calls show that the second request did not share the unlock of the first.
  EXPECT_EQ(secrets.unlockCalls(), 2);

  // The person cancels the first prompt and accepts the second.
  const QStringList prompts = secrets.heldPrompts();
  // Held prompts are listed in the order their calls arrived, so index 0 is taken to belong to the
  // first store. The read-back at the end would expose a swap.
  secrets.complete(prompts[0], true);
  ASSERT_TRUE(recorder.waitForOutcomes(1));
  EXPECT_FALSE(recorder.last().ok);
  EXPECT_EQ(recorder.last().code, 3);
  secrets.complete(prompts[1], false);
  ASSERT_TRUE(recorder.waitForOutcomes(2));
  EXPECT_TRUE(recorder.last().ok);
  settle(100);
  EXPECT_EQ(recorder.outcomes().size(), 2U);

  KeychainManager reader(kService, kReason);
  // Cancelling the first prompt must have kept its value out of the keyring, while the second
  // request stored its own.
  EXPECT_EQ(reader.readDataSync(firstKey), QString());
  EXPECT_EQ(reader.readDataSync(secondKey), QStringLiteral("two"));
  KeychainRecorder cleanup(reader);
  // Only the second item exists, so it is the only one to remove.
  reader.deleteDataAsync(secondKey);
  cleanup.waitForOutcomes(1);
}

// The second prompt answered before the first: each answer names the request
// it belongs to, so a reader can tell them apart.
TEST(OwnerAuthentication, AnswersNameTheirRequestWhateverOrderThePromptsEndIn) {
  FakeSecretService secrets;
  secrets.prompt = FakeSecretService::Prompt::Hold;
  KeychainManager manager(kService, kReason, secrets.endpoint());
  struct Named {
    QString key;
    int serial;
    bool ok;
  };
  std::vector<Named> named;
  QObject context;
  // These signals carry the key and the serial of the request, so each answer can be matched
  // without relying on arrival order.
  QObject::connect(&manager, &KeychainManager::requestSucceeded, &context,
                   [&](const QString& key, int serial, const QString&) {
                     named.push_back({key, serial, true});
                   });
  QObject::connect(&manager, &KeychainManager::requestFailed, &context,
                   [&](const QString& key, int serial, const QString&, int, const QString&) {
                     named.push_back({key, serial, false});
                   });
  const QString alice = uniqueName(QStringLiteral("alice-"));
  const QString bob = uniqueName(QStringLiteral("bob-"));
  // The returned serial is kept, to be compared with the one that arrives in the signal.
  const int aliceSerial = manager.readDataAsync(alice);
  const int bobSerial = manager.storeDataAsync(bob, QStringLiteral("bob's"));
  EXPECT_NE(aliceSerial, bobSerial);
  ASSERT_TRUE(waitUntil([&] { return secrets.heldPrompts().size() == 2; }));
  const QStringList prompts = secrets.heldPrompts();
  secrets.complete(prompts[1], false);  // Bob's, accepted
  // Waiting for Bob's answer before ending Alice's prompt fixes the order of the entries: named[0]
  // is the request that was made second.
  ASSERT_TRUE(waitUntil([&] { return named.size() == 1; }));
  secrets.complete(prompts[0], true);  // Alice's, dismissed
  ASSERT_TRUE(waitUntil([&] { return named.size() == 2; }));
  EXPECT_EQ(named[0].key, bob);
  EXPECT_EQ(named[0].serial, bobSerial);
  EXPECT_TRUE(named[0].ok);
  EXPECT_EQ(named[1].key, alice);
  EXPECT_EQ(named[1].serial, aliceSerial);
  EXPECT_FALSE(named[1].ok);

  KeychainManager reader(kService, kReason);
  KeychainRecorder cleanup(reader);
  // Alice's request was a read, so Bob's item is the only one this test wrote.
  reader.deleteDataAsync(bob);
  cleanup.waitForOutcomes(1);
}

TEST(OwnerAuthentication, MissingSecretServiceReportsThePolicyErrorWithoutHanging) {
  // Two ways to have no service: a working bus on which nobody owns the name, and a connection
  // that is itself dead. Both must give the same error.
  const Velkor::DBusEndpoint endpoints[] = {
      {QDBusConnection::sessionBus(), uniqueName(QStringLiteral("org.velkor.test.absent.n"))},
      {deadConnection(), QStringLiteral("org.freedesktop.secrets")},
  };
  for (const auto& endpoint : endpoints) {
    KeychainManager manager(kService, kReason, endpoint);
    KeychainRecorder recorder(manager);
    int answeredInsideTheCall = 0;
    QObject context;
    // A direct connection runs the lambda inside the emit. An error raised before readDataAsync
    // returns would make the counter 1 at the check below, so 0 shows that even an immediate
    // failure is reported later, from the event loop.
    QObject::connect(
        &manager, &KeychainManager::error, &context, [&] { ++answeredInsideTheCall; },
        Qt::DirectConnection);
    manager.readDataAsync(QStringLiteral("any"));
    EXPECT_EQ(answeredInsideTheCall, 0);
    ASSERT_TRUE(recorder.waitForOutcomes(1));
    EXPECT_EQ(recorder.last().type, QStringLiteral("authentication"));
    EXPECT_EQ(recorder.last().code, 4);
    EXPECT_EQ(recorder.last().text,
              QStringLiteral("Could not evaluate policy: Biometry is not available on the device"));
    // The synchronous read has to return as well when there is no service to answer it, and it
    // gives the usual empty string.
    EXPECT_EQ(manager.readDataSync(QStringLiteral("any")), QString());
  }
}

}  // namespace
}  // namespace velkor::test

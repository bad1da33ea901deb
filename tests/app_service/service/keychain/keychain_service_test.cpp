// The keychain service against the test session's Secret Service (a private
// D-Bus session with an unlocked gnome-keyring).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/support/event_loop.h"
#include "app/core/support/log_capture.h"
#include "app_service/service/keychain/service.h"

namespace velkor::keychain {
namespace {

using velkor::test::waitFor;

// Stores, reads and deletes items in a running Secret Service and checks each answer, which
// arrives as one of two events. SetUp collects both kinds in answers_, with success telling which
// one came. next() empties that list and runs the event loop until an answer is there, so it
// belongs directly after a single request; the test with two open requests waits on answers_
// itself. Each test has its own key, which TearDown deletes before it looks for the secret in the
// captured log lines.
struct Answer {
  bool success = false;
  KeychainServiceArgs args;
};

class KeychainServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)
        << "run under: dbus-run-session -- scripts/with-session-services";
    events_.on(kKeychainServiceSuccess, [this](const KeychainServiceArgs& args) {
      answers_.push_back({true, args});
    });
    events_.on(kKeychainServiceError, [this](const KeychainServiceArgs& args) {
      answers_.push_back({false, args});
    });
    service_ = KeychainService::newService(events_);
    service_->init();
  }

  // GoogleTest runs this even when the ASSERT in SetUp stopped before the service was made, hence
  // the null check.
  void TearDown() override {
    if (!service_) return;
    // Emptied so that the wait below ends with the deletion's answer and not with an older one.
    // Which answer comes is not checked, as many tests leave nothing to delete.
    answers_.clear();
    service_->tryToDeleteData(key_);
    waitFor([&] { return !answers_.empty(); });
    service_->dispose();
    for (const auto& line : logs_.lines()) {
      EXPECT_EQ(line.line.find(kSecret), std::string::npos) << line.line;
    }
  }

  // The next answer, waited for.
  Answer next() {
    answers_.clear();
    EXPECT_TRUE(waitFor([&] { return !answers_.empty(); }, 10000));
    // After a timeout the failure is already recorded, and the empty Answer, with success false,
    // lets the test go on without reading an empty list.
    return answers_.empty() ? Answer{} : answers_.front();
  }

  // The process id keeps runs that share a keyring apart, the counter keeps the tests of one run
  // apart. Process 4711 starts with 0xtest-4711-1.
  static std::string uniqueKey() {
    static int counter = 0;
    return "0xtest-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  }

  // Holds characters of two and four bytes in UTF-8, so reading it back also proves that the
  // encoding survives the keyring.
  static constexpr const char* kSecret = "p\u00e4ssw\u00f6rd \U0001F511 1";

  velkor::test::LogCapture logs_;
  core::EventEmitter events_;
  std::shared_ptr<KeychainService> service_;
  std::vector<Answer> answers_;
  const std::string key_ = uniqueKey();
};

TEST_F(KeychainServiceTest, StoredPasswordReadsBackAndIsGoneAfterDeletion) {
  service_->storeData(key_, kSecret);
  // Answers come from the event loop, never inside the request.
  EXPECT_TRUE(answers_.empty());
  Answer stored = next();
  EXPECT_TRUE(stored.success);
  EXPECT_EQ(stored.args.data, "");

  service_->tryToObtainData(key_);
  const Answer read = next();
  EXPECT_TRUE(read.success);
  EXPECT_EQ(read.args.data, kSecret);
  EXPECT_EQ(read.args.errCode, 0);
  EXPECT_EQ(read.args.errType, "");

  service_->tryToDeleteData(key_);
  const Answer deleted = next();
  EXPECT_TRUE(deleted.success);
  EXPECT_EQ(deleted.args.data, "");
}

// Asking for an item that was never stored is an ordinary outcome: it gives an error answer but is
// logged at Info level, with the same type, code and description as the answer.
TEST_F(KeychainServiceTest, MissingItemIsAKeychainErrorWithOneInfoLine) {
  logs_.clear();
  service_->tryToObtainData(key_);
  const Answer missing = next();
  EXPECT_FALSE(missing.success);
  EXPECT_EQ(missing.args.errType, "keychain");
  EXPECT_NE(missing.args.errCode, 0);
  EXPECT_FALSE(missing.args.errDescription.empty());
  EXPECT_EQ(missing.args.data, "");
  const auto lines = logs_.topicLines("keychain-service");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, logging::LogLevel::Info);
  EXPECT_EQ(lines[0].message(), "KeychainManager stopped:");
  EXPECT_EQ(lines[0].property("errType"), "keychain");
  EXPECT_EQ(lines[0].property("errCode"), std::to_string(missing.args.errCode));
  EXPECT_EQ(lines[0].property("errDesc"), missing.args.errDescription);
}

TEST_F(KeychainServiceTest, EachRequestAnswersOnceToWhoeverListensThen) {
  service_->storeData(key_, kSecret);
  ASSERT_TRUE(next().success);
  answers_.clear();
  const std::int64_t first = service_->tryToObtainData(key_);
  const std::int64_t second = service_->tryToObtainData(key_);
  EXPECT_NE(first, second);
  ASSERT_TRUE(waitFor([&] { return answers_.size() >= 2; }, 10000));
  // Gives a surplus answer the chance to arrive before the exact count is checked.
  velkor::test::drainEvents();
  ASSERT_EQ(answers_.size(), 2u);
  std::set<std::int64_t> answered;
  for (const auto& answer : answers_) {
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(answer.args.data, kSecret);
    // Each answer names its request, whatever order they come in.
    EXPECT_EQ(answer.args.key, key_);
    answered.insert(answer.args.serial);
  }
  // Compared as a set because the order is open. Two answers with the same serial would leave one
  // entry and fail here.
  EXPECT_EQ(answered, (std::set<std::int64_t>{first, second}));
}

TEST_F(KeychainServiceTest, AFailedRequestNamesItsKeyAndSerial) {
  const std::int64_t serial = service_->tryToObtainData(key_);
  const Answer missing = next();
  EXPECT_FALSE(missing.success);
  EXPECT_EQ(missing.args.key, key_);
  EXPECT_EQ(missing.args.serial, serial);
}

}  // namespace
}  // namespace velkor::keychain

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/fleets/fleet_configuration.h"
#include "app/core/support/finished_tasks.h"
#include "app/core/support/log_capture.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/accounts/service.h"
#include "support/test_paths.h"

// The accounts service over the backend stand-in, with a fresh data folder,
// bus and task pool per test. Every log line is captured; at the end of each
// test no line may hold one of the secrets the test registered.
namespace velkor::accounts::test {

using Json = nlohmann::ordered_json;

inline constexpr const char* kPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
inline constexpr const char* kOtherPhrase =
    "legal winner thank year wave sausage worth useful legal winner thank yellow";
inline constexpr const char* kPassword = "correct horse battery";

class AccountsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The configuration of the test's data folder, no environment.
  [[nodiscard]] AccountsServiceConfig makeConfig();
  // Replaces the service (the first one is made by SetUp).
  void createService(AccountsServiceConfig config);

  // Every call the stand-in received since the last clear, oldest first.
  [[nodiscard]] static Json calls();
  static void clearCalls();
  // The argument lists of the calls of one function, in order.
  [[nodiscard]] static std::vector<Json> callsOf(const std::string& function);

  // A profile made from the generated key set with kPassword; the record as
  // the backend lists it.
  AccountDto createGeneratedProfile(const std::string& displayName = "Alice");
  // The same from an imported seed phrase.
  AccountDto createImportedProfile(const std::string& phrase, const std::string& displayName);
  // The listed record of the profile with this key uid.
  [[nodiscard]] AccountDto listed(const std::string& keyUid);
  static void logout();
  // Starts a login and waits for its answer (it runs on the pool); false
  // when none came.
  bool logInAndWait(const AccountDto& account, const std::string& hashedPassword);

  // Secrets that must never appear in a log line.
  void registerSecret(const std::string& secret) {
    if (!secret.empty()) secrets_.push_back(secret);
  }

  velkor::test::TempDir dir_{"accounts-test"};
  velkor::test::LogCapture logs_;
  core::EventEmitter events_;
  std::unique_ptr<core::ThreadPool> pool_;
  std::unique_ptr<core::FleetConfiguration> fleets_;
  std::shared_ptr<AccountsService> service_;
  std::vector<std::string> loginErrors_;
  std::vector<std::string> settingsFiles_;

 private:
  std::vector<std::string> secrets_;
};

}  // namespace velkor::accounts::test

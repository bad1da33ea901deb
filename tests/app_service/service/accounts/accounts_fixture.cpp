/*
 * Builds an accounts service for each test over a reset backend library and drives it through
 * profile creation, login and logout. The library's state outlives a test, so SetUp and TearDown
 * both reset it, and the service is made only after the fleets and pool it is built on. The
 * profile helpers go through the service's own calls, register the private keys they meet as
 * secrets and return the record as listed; TearDown then searches the captured log lines for those
 * secrets.
 */
#include "app_service/service/accounts/accounts_fixture.h"

#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/core/support/event_loop.h"
#include "backend/call_forms.h"
#include "backend/database_block.h"
#include "backend/general/general.h"
#include "support/fast_kdf.h"

namespace velkor::accounts::test {

void AccountsServiceTest::SetUp() {
  VelkorTestReset();
  VelkorTestRecordRequests(1);
  VelkorTestSetKdfCost(velkor::test::kFastKdfCost);
  VelkorTestClearRequestLog();
  // This flag is not part of the fixture, so a test that left it set would affect the next one;
  // TearDown clears it as well.
  backend::setDatabaseBlockedForMigration(false);
  std::filesystem::create_directories(dir_.path() / "data");
  std::ifstream in(velkor::test::sourceDir() / "platform" / "fleets.json");
  std::stringstream text;
  text << in.rdbuf();
  fleets_ = std::make_unique<core::FleetConfiguration>(text.str());
  pool_ = std::make_unique<core::ThreadPool>();
  events_.on(kErrorWhileLogin, [this](std::shared_ptr<const LoginErrorArgs> error) {
    // A login error without a payload is still recorded, under a marker text, so that it cannot
    // pass for no error.
    loginErrors_.push_back(error ? error->error : std::string("<no payload>"));
  });
  createService(makeConfig());
  registerSecret(kPassword);
  // Login takes the hash in place of the password, so the hash has to stay out of the log too.
  registerSecret(backend::hashPassword(kPassword));
  registerSecret(kPhrase);
  registerSecret(kOtherPhrase);
}

void AccountsServiceTest::TearDown() {
  // Logins run on the pool for the service, so the pool is shut down before the service is
  // released.
  pool_->teardown();
  service_.reset();
  backend::setDatabaseBlockedForMigration(false);
  VelkorTestReset();
  // Searched last, so lines written while the pool and the service went down are covered, as are
  // lines logged before a secret was registered.
  for (const auto& line : logs_.lines()) {
    for (const auto& secret : secrets_) {
      EXPECT_EQ(line.line.find(secret), std::string::npos) << "a secret was logged: " << line.line;
    }
  }
}

AccountsServiceConfig AccountsServiceTest::makeConfig() {
  // The lookup answers every name with no value, so variables set on the machine cannot change the
  // configuration.
  AccountsServiceConfig config = AccountsServiceConfig::forDataFolder(
      dir_.str(), [](const std::string&) { return std::optional<std::string>(); });
  // Records the name instead of opening a settings file, which lets a test check which profile's
  // settings were asked for.
  config.openLocalAccountSettings = [this](const std::string& name) {
    settingsFiles_.push_back(name);
  };
  return config;
}

void AccountsServiceTest::createService(AccountsServiceConfig config) {
  // On a replacement the new service is built before the assignment releases the old one, so for a
  // moment both exist on the same bus.
  service_ = AccountsService::newService(events_, *pool_, *fleets_, std::move(config));
  // As at start-up: listing the profiles opens the backend's data folder.
  (void)service_->openedAccounts();
}

Json AccountsServiceTest::calls() {
  char* text = VelkorTestRequestLog();
  // A null log counts as no calls. The text is parsed before it is handed back to the library with
  // Free, so the result does not depend on it.
  Json log = Json::parse(text == nullptr ? "[]" : text);
  Free(text);
  return log;
}

void AccountsServiceTest::clearCalls() { VelkorTestClearRequestLog(); }

bool AccountsServiceTest::logInAndWait(const AccountDto& account,
                                       const std::string& hashedPassword) {
  service_->login(account, hashedPassword);
  // True says only that the login ended within 30 seconds; whether it failed is found in
  // loginErrors_.
  return velkor::test::waitFor([&] { return !service_->isLoginRunning(); }, 30000);
}

std::vector<Json> AccountsServiceTest::callsOf(const std::string& function) {
  std::vector<Json> found;
  for (const auto& call : calls()) {
    if (call.value("function", "") == function) found.push_back(call["args"]);
  }
  return found;
}

AccountDto AccountsServiceTest::createGeneratedProfile(const std::string& displayName) {
  service_->init();
  const auto generated = service_->generatedAccounts();
  EXPECT_EQ(generated.size(), 1u);
  // EXPECT_EQ does not leave the function, and an ASSERT cannot be used in one that returns a
  // value, so this return keeps front() off an empty list.
  if (generated.empty()) return {};
  for (const auto& [path, key] : generated.front().derivedAccounts.derivations) {
    if (!key.privateKey.empty()) registerSecret(key.privateKey);
  }
  if (!generated.front().mnemonic.empty()) registerSecret(generated.front().mnemonic);
  EXPECT_EQ(service_->setupAccount(generated.front().id, kPassword, displayName), "");
  return listed(generated.front().keyUid);
}

AccountDto AccountsServiceTest::createImportedProfile(const std::string& phrase,
                                                      const std::string& displayName) {
  EXPECT_EQ(service_->importMnemonic(phrase), "");
  const auto imported = service_->getImportedAccount();
  for (const auto& [path, key] : imported.derivedAccounts.derivations) {
    if (!key.privateKey.empty()) registerSecret(key.privateKey);
  }
  EXPECT_EQ(service_->setupAccount(imported.id, kPassword, displayName), "");
  return listed(imported.keyUid);
}

AccountDto AccountsServiceTest::listed(const std::string& keyUid) {
  for (const auto& account : service_->openedAccounts()) {
    if (account.keyUid == keyUid) return account;
  }
  // Marks the test as failed but lets it go on with an empty record, so a caller may see further
  // failures that follow from this one.
  ADD_FAILURE() << "no profile " << keyUid;
  return {};
}

// Goes to the backend directly, not through the service.
void AccountsServiceTest::logout() { (void)backend::general::logout(); }

}  // namespace velkor::accounts::test

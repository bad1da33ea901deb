#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/signals/signals_manager.h"
#include "app_service/service/accounts/accounts_fixture.h"
#include "app_service/service/activity_center/service.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "support/test_paths.h"

// The contacts service of a logged-in profile ("Alice", messenger started)
// over the backend stand-in, with the library's signals reaching the bus and
// a relay folder of the test's own.
namespace velkor::contacts::test {

using accounts::test::Json;

// What the bus heard of the contacts service, in order: "event key".
struct Heard {
  std::vector<std::string> lines;
  std::vector<std::shared_ptr<const core::Args>> payloads;
  void listen(core::EventEmitter& events);
  [[nodiscard]] std::size_t count(const std::string& event) const;
  void clear() {
    lines.clear();
    payloads.clear();
  }
};

class ContactsServiceTest : public accounts::test::AccountsServiceTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // "method params" of every backend call since the last clear.
  [[nodiscard]] std::vector<std::string> methodsCalled();
  [[nodiscard]] std::size_t callsOfMethod(const std::string& method);
  // A backend result that must succeed.
  static Json rpcResult(const std::string& method, const Json& params = Json::array());
  // A built-in peer's act (VelkorTestPeerAct) to this profile, and its key.
  static Json peerAct(Json act);
  static std::string peerKey(const std::string& name);
  static std::string compressed(const std::string& key);
  // Delivers waiting envelopes and the signals they caused.
  void flush();
  // A peer acts and the signals it causes never reach the service: the
  // listener is gone before the act, as the relay's watcher may apply the
  // envelope the moment it lands.
  void peerActUnheard(Json act);
  [[nodiscard]] std::vector<std::string> errorLines(const std::string& text);

  std::unique_ptr<velkor::test::TempDir> relay_;
  std::string ownKey_;
  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<network::NetworkService> network_;
  std::shared_ptr<activity_center::ActivityCenterService> activity_;
  std::shared_ptr<ContactsService> contacts_;
  std::shared_ptr<core::SignalsManager> manager_;
  Heard heard_;
};

}  // namespace velkor::contacts::test

#pragma once

#include <string_view>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/mondrel/io_interface.h"
#include "codecs/wallet/keypair_dto.h"
#include "codecs/wallet/mondrel_dto.h"

namespace velkor::wallet_account {
class WalletAccountService;
}

namespace velkor::profile_section::mondrel_settings {

// The host identifier of the page's smart-card popup: the popup's events
// carrying another identifier belong to other hosts.
inline constexpr std::string_view kMondrelSettingsIdentifier = "Settings-MondrelModule";

// The smart-card page's road to the wallet's card records and key pairs and
// its event subscriptions, which `dispose` drops. Keeps no state.
class MondrelSettingsController {
 public:
  MondrelSettingsController(MondrelSettingsInterface& delegate, core::EventEmitter& events,
                            wallet_account::WalletAccountService& walletAccountService);

  void init();
  void dispose() { events_.disconnect(); }

  [[nodiscard]] std::vector<wallet_account::KeypairDtoPtr> getKeypairs() const;
  [[nodiscard]] std::vector<wallet_account::MondrelDto> getAllKnownMondrelsGroupedByKeyUid() const;
  [[nodiscard]] std::vector<wallet_account::MondrelDto> getAllKnownMondrels() const;

 private:
  MondrelSettingsInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  wallet_account::WalletAccountService& walletAccountService_;
};

}  // namespace velkor::profile_section::mondrel_settings

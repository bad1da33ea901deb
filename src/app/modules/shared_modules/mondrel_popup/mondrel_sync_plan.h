#pragma once

#include <string>
#include <vector>

#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "codecs/wallet/mondrel_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::mondrel_popup {

// What one final metadata answer of a card asks of the wallet and of the
// card so that the wallet's record of the card, the wallet's accounts of
// its key pair and the card's metadata agree. Worked out without touching
// anything; the popup module carries it out.
struct MondrelSyncPlan {
  // The wallet holds more than one record with the card's uid: nothing to do.
  bool duplicateRecords = false;
  // An account of the key pair lies outside the default derivation tree:
  // such a key pair is not synced at all.
  bool pathOutsideDefaultTree = false;
  // Addresses the wallet's record of the card holds but the wallet does not.
  std::vector<std::string> addressesToRemove;
  // The card record to hand to the wallet; its addresses are those the
  // wallet's record lacks (none: nothing to add).
  wallet_account::MondrelDto recordToAdd;
  // The paths of the key pair's wallet accounts, in wallet order.
  std::vector<std::string> validPaths;
  // The card's metadata already lists exactly the valid paths.
  bool cardMatches = false;
};

// `event` is a final GetMetadata answer without error whose key uid is the
// one being synced.
[[nodiscard]] MondrelSyncPlan planMondrelSync(
    const mondrel::MondrelEvent& event, const std::vector<wallet_account::MondrelDto>& knownCards,
    const std::vector<wallet_account::WalletAccountDtoPtr>& walletAccounts);

}  // namespace velkor::mondrel_popup

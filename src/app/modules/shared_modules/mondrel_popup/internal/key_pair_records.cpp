/*
 * Turns the key pair that the controller is processing into wallet records. The three entry points
 * fetch that pair from the controller on each call and keep nothing between calls. Accounts are
 * read in model order, so records and addresses line up with the pair's own list.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_records.h"

#include <memory>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/controller.h"

namespace velkor::mondrel_popup {

namespace {

// Gives an empty list for a null item or a missing accounts model, so callers can loop over the
// result without a check of their own.
std::vector<shared_models::KeyPairAccountItemPtr> accountsOf(
    const std::shared_ptr<shared_models::KeyPairItem>& item) {
  if (item == nullptr || item->getAccountsModel() == nullptr) return {};
  return item->getAccountsModel()->getItems();
}

}  // namespace

bool addCardKeyPairToWallet(MondrelPopupController& controller) {
  const auto item = controller.getKeyPairForProcessing();
  // Only a missing key pair stops here; a pair without accounts still goes to the wallet, with an
  // empty record list.
  if (item == nullptr) return false;
  std::vector<wallet_account::WalletAccountDtoPtr> records;
  for (const auto& account : accountsOf(item)) {
    auto record = std::make_shared<wallet_account::WalletAccountDto>();
    record->address = account->getAddress();
    // The key uid comes from the pair, not the account, so every record made here points to the
    // same key pair.
    record->keyUid = item->getKeyUid();
    record->publicKey = account->getPubKey();
    record->walletType = "seed";
    record->path = account->getPath();
    record->name = account->getName();
    record->colorId = account->getColorId();
    record->emoji = account->getEmoji();
    records.push_back(std::move(record));
  }
  return controller.addNewSeedPhraseKeypair("", item->getKeyUid(), item->getName(),
                                            item->getDerivedFrom(), records);
}

void recordCardInWallet(MondrelPopupController& controller,
                        const std::vector<std::string>& addresses) {
  const auto item = controller.getKeyPairForProcessing();
  // Without a key pair no card is recorded, and the caller gets no sign of it.
  if (item == nullptr) return;
  wallet_account::MondrelDto card;
  card.mondrelUid = controller.getMondrelUid();
  card.mondrelName = item->getName();
  card.mondrelLocked = false;
  card.accountsAddresses = addresses;
  card.keyUid = item->getKeyUid();
  controller.addMondrelOrAccounts(card, true);
}

std::vector<std::string> keyPairAddresses(const MondrelPopupController& controller) {
  std::vector<std::string> addresses;
  for (const auto& account : accountsOf(controller.getKeyPairForProcessing())) {
    addresses.push_back(account->getAddress());
  }
  return addresses;
}

}  // namespace velkor::mondrel_popup

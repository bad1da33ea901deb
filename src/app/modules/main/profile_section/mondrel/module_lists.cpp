// The page's two card lists: how an entry is made from a card record and the
// wallet's key pairs, and how the lists follow the wallet's events.
#include <string>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/profile_section/mondrel/module.h"
#include "app/modules/shared_models/keypair_account_model.h"

namespace velkor::profile_section::mondrel_settings {

namespace {

using shared_models::KeyPairAccountItem;
using shared_models::KeyPairType;
using shared_models::MondrelItem;
using shared_models::MondrelItemPtr;
using wallet_account::MondrelDto;
using wallet_account::WalletAccountDto;
using wallet_account::WalletAccountDtoPtr;

// Entries for seed and private key pairs get this icon, as does a details entry with no known
// account. Profile entries get the user's picture through setImage instead.
constexpr const char* kMondrelIcon = "mondrel";
constexpr const char* kWalletIcon = "wallet";
// This is a prefix, not a full name: buildMondrelItem appends a number starting at 1, so the first
// unknown address is named with this text followed directly by "1".
constexpr const char* kUnknownAccountName = "MONDREL-ACCOUNT-NAME-OF-UNKNOWN-WALLET-ACCOUNT";

// Takes a reference, so callers must have a non-null account in hand. Both do, because they use it
// only on a match returned by findAccountByAccountAddress. The icon is the caller's choice and may
// be empty.
std::shared_ptr<KeyPairAccountItem> accountRow(const WalletAccountDto& account,
                                               const std::string& icon) {
  return KeyPairAccountItem::newKeyPairAccountItem(account.name, account.path, account.address,
                                                   account.publicKey, account.emoji,
                                                   account.colorId, icon, 0.0, true);
}

}  // namespace

// Walks the key pairs in order and returns the first account that matches, or null when none does.
// Null key pairs and null accounts are skipped, so callers need to check only the result.
// Addresses go through sameAddress rather than ==, and other address checks in these lists should
// do the same.
WalletAccountDtoPtr MondrelSettingsModule::findAccountByAccountAddress(const Keypairs& keypairs,
                                                                       const std::string& address) {
  for (const auto& keypair : keypairs) {
    if (keypair == nullptr) continue;
    for (const auto& account : keypair->accounts) {
      if (account != nullptr && shared_models::sameAddress(account->address, address)) {
        return account;
      }
    }
  }
  return nullptr;
}

// Sorts the card's addresses into known and unknown accounts, then builds one entry from them.
// With forDetails false, unknown addresses are dropped and the result may be null, so callers must
// test it. With forDetails true, every address gets a row and the result is never null.
MondrelItemPtr MondrelSettingsModule::buildMondrelItem(const Keypairs& keypairs,
                                                       const MondrelDto& mondrel,
                                                       bool forDetails) const {
  std::vector<WalletAccountDtoPtr> known;
  std::vector<std::string> unknown;
  for (const auto& address : mondrel.accountsAddresses) {
    const auto account = findAccountByAccountAddress(keypairs, address);
    if (account == nullptr) {
      unknown.push_back(address);
      continue;
    }
    // The main list shows a key pair once, so a repeated address is dropped, and so is an account
    // whose key uid already has an entry in the main model. This makes the result depend on what
    // the view holds now: a key pair already listed ends with no known accounts and yields null.
    // The details list skips this check because several cards may share a key uid.
    if (!forDetails) {
      bool listed = false;
      for (const auto& k : known) {
        if (shared_models::sameAddress(k->address, address)) listed = true;
      }
      if (listed || view_->mondrelModel().getItemForKeyUid(account->keyUid) != nullptr) continue;
    }
    known.push_back(account);
  }

  // The pair type starts as Unknown and the icon and image are filled in below, once the accounts
  // show what kind of key pair the card holds.
  auto item =
      MondrelItem::initMondrelItem(mondrel.mondrelUid, mondrel.keyUid, "", mondrel.mondrelLocked,
                                   mondrel.mondrelName, "", "", KeyPairType::Unknown, "", 0, true);
  if (known.empty()) {
    // A card none of whose accounts the wallet knows has no main entry.
    if (!forDetails) return nullptr;
    // With no account to read a wallet type from, a details entry is presented as an imported
    // seed. Its rows then come entirely from the unknown addresses below.
    item->setPairType(KeyPairType::SeedImport);
    item->setIcon(kMondrelIcon);
  } else {
    // The first key pair with the card's key uid supplies the derivation source. If none matches,
    // the value from the item's creation stays.
    for (const auto& keypair : keypairs) {
      if (keypair != nullptr && keypair->keyUid == mondrel.keyUid) {
        item->setDerivedFrom(keypair->derivedFrom);
        break;
      }
    }
    const auto& profile = global::GlobalSingleton::userProfile();
    // The wallet type of each account sets the type of the whole entry, so the last account with a
    // recognised type decides. An empty wallet type marks the profile key pair, which also takes
    // the user's public key and picture. A type outside the three cases leaves the entry's type
    // alone but still adds the row.
    for (const auto& account : known) {
      std::string rowIcon;
      if (account->walletType.empty()) {
        item->setPairType(KeyPairType::Profile);
        item->setPubKey(profile.getPubKey());
        item->setImage(profile.getIcon());
        rowIcon = kWalletIcon;
      } else if (account->walletType == wallet_account::keypair_type::kSeed) {
        item->setPairType(KeyPairType::SeedImport);
        item->setIcon(kMondrelIcon);
      } else if (account->walletType == wallet_account::keypair_type::kKey) {
        item->setPairType(KeyPairType::PrivateKeyImport);
        item->setIcon(kMondrelIcon);
      }
      item->addAccount(accountRow(*account, rowIcon));
    }
  }
  if (forDetails) {
    // Unknown rows come after the known ones and are numbered among themselves, not by position on
    // the card. With addresses A, B and C where only A is known, B gets suffix 1 and C gets suffix
    // 2.
    for (std::size_t i = 0; i < unknown.size(); ++i) {
      item->addAccount(KeyPairAccountItem::newKeyPairAccountItem(
          kUnknownAccountName + std::to_string(i + 1), "", unknown[i], "", "", "", kWalletIcon, 0.0,
          true));
    }
  }
  return item;
}

// Brings an existing entry up to date without rebuilding it. Addresses the entry already holds are
// skipped, so handling the same card twice adds no second row, and addresses the wallet doesn't
// know are ignored.
void MondrelSettingsModule::addMissingKnownAccounts(const Keypairs& keypairs,
                                                    const MondrelDto& mondrel, MondrelItem& item) {
  for (const auto& address : mondrel.accountsAddresses) {
    if (item.containsAccountAddress(address)) continue;
    const auto account = findAccountByAccountAddress(keypairs, address);
    if (account != nullptr) item.addAccount(accountRow(*account, ""));
  }
}

// True only if at least one known card carries the key uid and all such cards are locked. One
// locked and one unlocked copy give false, and so does a key uid with no card, which is why `any`
// is tracked.
bool MondrelSettingsModule::areAllKnownMondrelsLockedForKeypair(const std::string& keyUid) const {
  bool any = false;
  for (const auto& mondrel : controller_->getAllKnownMondrels()) {
    if (mondrel.keyUid != keyUid) continue;
    if (!mondrel.mondrelLocked) return false;
    any = true;
  }
  return any;
}

// Builds one entry per key uid from the grouped card records. Key pairs are read once up front, so
// all entries in a pass are based on the same data.
void MondrelSettingsModule::buildMondrelList() {
  const auto keypairs = controller_->getKeypairs();
  std::vector<MondrelItemPtr> items;
  for (const auto& mondrel : controller_->getAllKnownMondrelsGroupedByKeyUid()) {
    auto item = buildMondrelItem(keypairs, mondrel, false);
    if (item == nullptr) continue;
    // The item was created with the lock flag of a single card record. The main entry stands for
    // every copy with that key uid, so the flag is replaced by the combined answer.
    item->setLocked(areAllKnownMondrelsLockedForKeypair(item->getKeyUid()));
    items.push_back(std::move(item));
  }
  // Nothing read (or a failed read) leaves the list as it is.
  if (!items.empty()) view_->setMondrelItems(items);
}

void MondrelSettingsModule::rebuildMondrelsList() {
  // The list must be emptied first: buildMondrelItem skips accounts whose key uid the main model
  // already holds, so building over a full list would find nothing to add and leave the old
  // entries in place.
  view_->setMondrelItems({});
  buildMondrelList();
}

// Uses the ungrouped cards, so each copy with this key uid gets its own entry. If no card matches,
// an empty list is still handed on, which clears what an earlier key uid had left there.
void MondrelSettingsModule::prepareMondrelDetailsModel(const std::string& keyUid) {
  const auto keypairs = controller_->getKeypairs();
  std::vector<MondrelItemPtr> items;
  for (const auto& mondrel : controller_->getAllKnownMondrels()) {
    if (mondrel.keyUid == keyUid) items.push_back(buildMondrelItem(keypairs, mondrel, true));
  }
  view_->createModelAndSetMondrelDetailsItems(items);
}

// Updates both lists in place. The main list looks for the key uid, so a second copy of a card
// extends the entry already there, while the details list looks for the card's own uid and gives
// the copy a separate entry.
void MondrelSettingsModule::onNewMondrelSet(const MondrelDto& mondrel) {
  const auto keypairs = controller_->getKeypairs();
  auto& main = view_->mondrelModel();
  if (const auto existing = main.getItemForKeyUid(mondrel.keyUid)) {
    addMissingKnownAccounts(keypairs, mondrel, *existing);
  } else if (auto item = buildMondrelItem(keypairs, mondrel, false)) {
    main.addItem(item);
  }
  auto* details = view_->mondrelDetailsModel();
  // The details list doesn't exist until prepareMondrelDetailsModel has first filled it, so until
  // then there is nothing to update. The other event handlers make the same check.
  if (details == nullptr) return;
  if (const auto existing = details->getItemForMondrelUid(mondrel.mondrelUid)) {
    addMissingKnownAccounts(keypairs, mondrel, *existing);
  } else {
    // Needs no null test, unlike the main list above, because a build with forDetails true always
    // returns an item.
    details->addItem(buildMondrelItem(keypairs, mondrel, true));
  }
}

void MondrelSettingsModule::onMondrelLocked(const std::string& keyUid,
                                            const std::string& mondrelUid) {
  view_->mondrelModel().setLockedForMondrelsWithKeyUid(keyUid, true);
  if (auto* details = view_->mondrelDetailsModel()) {
    details->setLockedForMondrelWithMondrelUid(mondrelUid, true);
  }
}

// Main entries are addressed by key uid and details entries by card uid. One unlocked copy is
// enough to clear the main entry's lock, in line with areAllKnownMondrelsLockedForKeypair.
void MondrelSettingsModule::onMondrelUnlocked(const std::string& keyUid,
                                              const std::string& mondrelUid) {
  view_->mondrelModel().setLockedForMondrelsWithKeyUid(keyUid, false);
  if (auto* details = view_->mondrelDetailsModel()) {
    details->setLockedForMondrelWithMondrelUid(mondrelUid, false);
  }
}

// A name belongs to one card rather than to its key pair, so both lists are addressed by card uid
// here.
void MondrelSettingsModule::onMondrelNameChanged(const std::string& mondrelUid,
                                                 const std::string& mondrelNewName) {
  view_->mondrelModel().setNameForMondrelWithMondrelUid(mondrelUid, mondrelNewName);
  if (auto* details = view_->mondrelDetailsModel()) {
    details->setNameForMondrelWithMondrelUid(mondrelUid, mondrelNewName);
  }
}

void MondrelSettingsModule::onMondrelUidUpdated(const std::string& mondrelUid,
                                                const std::string& mondrelNewUid) {
  if (auto* details = view_->mondrelDetailsModel()) {
    details->setMondrelUid(mondrelUid, mondrelNewUid);
  }
}

void MondrelSettingsModule::onMondrelAccountsRemoved(
    const std::string& keyUid, const std::string& mondrelUid,
    const std::vector<std::string>& accountsToRemove) {
  view_->mondrelModel().removeAccountsFromMondrelsWithKeyUid(keyUid, accountsToRemove, true);
  if (auto* details = view_->mondrelDetailsModel()) {
    details->removeAccountsFromMondrelWithMondrelUid(mondrelUid, accountsToRemove, true);
  }
}

// An account belongs to a key pair, not to one card, so both lists are addressed by key uid
// together with the address. Only name, colour and emoji are passed on.
void MondrelSettingsModule::onWalletAccountUpdated(const WalletAccountDto& account) {
  view_->mondrelModel().updateDetailsForAddressForKeyPairsWithKeyUid(
      account.keyUid, account.address, account.name, account.colorId, account.emoji);
  if (auto* details = view_->mondrelDetailsModel()) {
    details->updateDetailsForAddressForKeyPairsWithKeyUid(
        account.keyUid, account.address, account.name, account.colorId, account.emoji);
  }
}

// The public key tells the models which entry the picture is for. buildMondrelItem sets that key
// on entries holding an account with an empty wallet type.
void MondrelSettingsModule::onLoggedInUserImageChanged() {
  const auto& profile = global::GlobalSingleton::userProfile();
  view_->mondrelModel().setImage(profile.getPubKey(), profile.getIcon());
  if (auto* details = view_->mondrelDetailsModel()) {
    details->setImage(profile.getPubKey(), profile.getIcon());
  }
}

}  // namespace velkor::profile_section::mondrel_settings

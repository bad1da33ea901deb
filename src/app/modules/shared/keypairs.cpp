#include "app/modules/shared/keypairs.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "logging/logger.h"

namespace velkor::shared {

namespace {

using shared_models::KeyPairAccountItem;
using shared_models::KeyPairItem;
using shared_models::KeyPairItemPtr;
using shared_models::KeyPairType;

const logging::Logger& log() {
  static const logging::Logger logger{"shared-keypairs"};
  return logger;
}

void addAccounts(KeyPairItem& item, const wallet_account::KeypairDto& keypair, bool skipChat) {
  for (const auto& account : keypair.accounts) {
    if (!account || (skipChat && account->isChat)) continue;
    item.addAccount(KeyPairAccountItem::newKeyPairAccountItem(
        account->name, account->path, account->address, account->publicKey, account->emoji,
        account->colorId, account->emoji.empty() ? "wallet" : "", 0.0, true));
  }
}

std::vector<KeyPairItemPtr> build(const std::vector<wallet_account::KeypairDtoPtr>& keypairs,
                                  const std::vector<wallet_account::MondrelDto>& migrated,
                                  bool skipMigratedPairs, bool skipPrivateKeyPairs) {
  std::vector<KeyPairItemPtr> items;
  for (const auto& keypair : keypairs) {
    if (!keypair) continue;
    if (keypair->accounts.empty() || !keypair->accounts.front()) {
      // One broken record must not hide the user's other keypairs.
      log().error("there must not be any keypair without accounts", {{"keyUid", keypair->keyUid}});
      continue;
    }
    const std::string& publicKey = keypair->accounts.front()->publicKey;
    const bool isMigrated = std::any_of(migrated.begin(), migrated.end(), [&](const auto& card) {
      return card.keyUid == keypair->keyUid;
    });
    if (skipMigratedPairs && isMigrated) continue;
    if (keypair->keypairType == wallet_account::keypair_type::kProfile) {
      const auto& profile = global::GlobalSingleton::userProfile();
      auto item = KeyPairItem::newKeyPairItem(
          keypair->keyUid, profile.getPubKey(), false, profile.getName(), profile.getIcon(), "",
          KeyPairType::Profile, keypair->derivedFrom, keypair->lastUsedDerivationIndex, isMigrated);
      addAccounts(*item, *keypair, true);
      items.insert(items.begin(), item);
    } else if (keypair->keypairType == wallet_account::keypair_type::kSeed) {
      auto item = KeyPairItem::newKeyPairItem(keypair->keyUid, publicKey, false, keypair->name, "",
                                              isMigrated ? "mondrel" : "key_pair_seed_phrase",
                                              KeyPairType::SeedImport, keypair->derivedFrom,
                                              keypair->lastUsedDerivationIndex, isMigrated);
      addAccounts(*item, *keypair, false);
      items.push_back(item);
    } else if (keypair->keypairType == wallet_account::keypair_type::kKey) {
      if (skipPrivateKeyPairs) continue;
      auto item = KeyPairItem::newKeyPairItem(keypair->keyUid, publicKey, false, keypair->name, "",
                                              isMigrated ? "mondrel" : "key_pair_private_key",
                                              KeyPairType::PrivateKeyImport, keypair->derivedFrom,
                                              keypair->lastUsedDerivationIndex, isMigrated);
      addAccounts(*item, *keypair, false);
      items.push_back(item);
    }
  }
  if (items.empty()) {
    log().debug(
        "sm_there is no any key pair for the logged in user that is not already migrated to a "
        "mondrel");
  }
  return items;
}

}  // namespace

std::vector<KeyPairItemPtr> buildKeyPairsList(
    const std::vector<wallet_account::KeypairDtoPtr>& keypairs,
    const std::vector<wallet_account::MondrelDto>& allMigratedKeypairs, bool skipMigratedPairs,
    bool skipPrivateKeyPairs) {
  try {
    return build(keypairs, allMigratedKeypairs, skipMigratedPairs, skipPrivateKeyPairs);
  } catch (const std::exception& failure) {
    log().error("building the keypair list failed", {{"error", failure.what()}});
  }
  return {};
}

}  // namespace velkor::shared

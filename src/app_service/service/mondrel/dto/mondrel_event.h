#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_service/service/mondrel/dto/application_info.h"
#include "app_service/service/mondrel/dto/card_metadata.h"
#include "app_service/service/mondrel/dto/generated_wallet_account.h"
#include "app_service/service/mondrel/dto/key_details.h"
#include "app_service/service/mondrel/dto/transaction_signature.h"

namespace velkor::mondrel {

// The "event" object of one smart-card library signal. A plain value; the
// flow service keeps the last one and hands out copies. Holds exported
// private keys: never log it.
struct MondrelEvent {
  std::string error;        // the step's result code
  std::string instanceUID;  // "instance-uid"
  ApplicationInfo applicationInfo;
  std::vector<std::int64_t> seedPhraseIndexes;  // "mnemonic-indexes"
  std::int64_t freePairingSlots = 0;
  std::string keyUid;  // "0x" put in front unless already there
  std::int64_t pinRetries = 0;
  std::int64_t pukRetries = 0;
  CardMetadata cardMetadata;
  GeneratedWalletAccount generatedWalletAccount;                // "exported-key" not an array
  std::vector<GeneratedWalletAccount> generatedWalletAccounts;  // "exported-key" an array
  TransactionSignature txSignature;
  KeyDetails eip1581Key;
  KeyDetails encryptionKey;
  KeyDetails masterKey;
  KeyDetails walletKey;
  KeyDetails walletRootKey;
  KeyDetails whisperKey;
  std::string masterKeyAddress;

  friend bool operator==(const MondrelEvent&, const MondrelEvent&) = default;
};

// Never fails: whatever is missing or of another JSON kind reads as the
// field's default.
[[nodiscard]] MondrelEvent toMondrelEvent(const nlohmann::ordered_json& value);

}  // namespace velkor::mondrel

/*
 * Turns the JSON event of a smart-card signal into one MondrelEvent. Plain fields go through the
 * lenient readers and nested records through readNested with the reader for their type, while the
 * lists are filled element by element. Each key is read on its own, so a missing one does not
 * affect the others.
 */
#include "app_service/service/mondrel/dto/mondrel_event.h"

#include "app_service/service/mondrel/dto/hex_prefix.h"
#include "codecs/accounts/lenient_json.h"

namespace velkor::mondrel {
namespace {

namespace lenient = accounts::lenient;
using Json = nlohmann::ordered_json;

// A nested record is read from whatever stands under the key; an absent key
// leaves its defaults.
template <typename Record, typename Reader>
void readNested(const Json& value, std::string_view key, Record& out, Reader reader) {
  // The reader's result replaces the whole record, so nothing of the old value is merged in.
  if (const Json* found = lenient::member(value, key)) out = reader(*found);
}

}  // namespace

MondrelEvent toMondrelEvent(const Json& value) {
  MondrelEvent event;
  event.error = lenient::text(value, "error");
  event.instanceUID = lenient::text(value, "instance-uid");
  event.freePairingSlots = lenient::integer(value, "free-pairing-slots");
  event.pinRetries = lenient::integer(value, "pin-retries");
  event.pukRetries = lenient::integer(value, "puk-retries");
  event.masterKeyAddress = lenient::text(value, "master-key-address");
  event.keyUid = hex_prefix::addUnlessPresent(value, "key-uid");
  readNested(value, "application-info", event.applicationInfo, &toApplicationInfo);
  readNested(value, "eip1581-key", event.eip1581Key, &toKeyDetails);
  readNested(value, "encryption-key", event.encryptionKey, &toKeyDetails);
  readNested(value, "master-key", event.masterKey, &toKeyDetails);
  readNested(value, "wallet-key", event.walletKey, &toKeyDetails);
  readNested(value, "wallet-root-key", event.walletRootKey, &toKeyDetails);
  readNested(value, "whisper-key", event.whisperKey, &toKeyDetails);
  if (const Json* indexes = lenient::member(value, "mnemonic-indexes");
      indexes && indexes->is_array()) {
    // The order received is kept, since the words of a seed phrase only make sense in sequence.
    for (const auto& index : *indexes) event.seedPhraseIndexes.push_back(lenient::integerOf(index));
  }
  readNested(value, "card-metadata", event.cardMetadata, &toCardMetadata);
  // The JSON shape picks the field: an array, even of one key, fills the list, and anything else
  // fills the single account. The field not picked keeps its default.
  if (const Json* exported = lenient::member(value, "exported-key")) {
    if (exported->is_array()) {
      for (const auto& key : *exported)
        event.generatedWalletAccounts.push_back(toGeneratedWalletAccount(key));
    } else {
      event.generatedWalletAccount = toGeneratedWalletAccount(*exported);
    }
  }
  readNested(value, "tx-signature", event.txSignature, &toTransactionSignature);
  return event;
}

}  // namespace velkor::mondrel

/*
 * Holds constants only, in groups that follow the course of a flow: a number starts it, parameter
 * keys name its input, response types name what is reported, and event keys and result codes fill
 * in the report. The same text can occur in more than one group with a different role, so the
 * namespace says which one is meant. The spelling and the numbers are the contract with the app;
 * the C++ names can change freely.
 */
#pragma once

#include <string_view>

// The texts the smart-card library speaks: flow numbers, response types,
// result codes and event keys. The app compares them byte for byte.
namespace velkor::mondrel {

// The values are written out because a C caller passes them to MondrelStartFlow as a plain int. A
// new flow needs an unused number, and reordering the members must not renumber them.
enum class FlowType : int {
  GetAppInfo = 0,
  RecoverAccount = 1,
  LoadAccount = 2,
  Login = 3,
  ExportPublic = 4,
  Sign = 5,
  ChangePin = 6,
  ChangePuk = 7,
  ChangePairing = 8,
  UnpairThis = 9,
  UnpairOthers = 10,
  DeleteAccountAndUnpair = 11,
  StoreMetadata = 12,
  GetMetadata = 13,
};

namespace response {
// The one type without "action" in its text: it carries a flow's result, while the others belong
// to steps along the way.
inline constexpr std::string_view kFlowResult = "mondrel.flow-result";
inline constexpr std::string_view kInsertCard = "mondrel.action.insert-card";
inline constexpr std::string_view kCardInserted = "mondrel.action.card-inserted";
inline constexpr std::string_view kEnterPin = "mondrel.action.enter-pin";
inline constexpr std::string_view kEnterPuk = "mondrel.action.enter-puk";
// Existing and new credentials have separate types, so the app can tell from the type alone which
// of the two to ask for.
inline constexpr std::string_view kEnterNewPin = "mondrel.action.enter-new-pin";
inline constexpr std::string_view kEnterNewPuk = "mondrel.action.enter-new-puk";
inline constexpr std::string_view kEnterPairing = "mondrel.action.enter-pairing";
inline constexpr std::string_view kEnterNewPairing = "mondrel.action.enter-new-pairing";
inline constexpr std::string_view kEnterMnemonic = "mondrel.action.enter-mnemonic";
inline constexpr std::string_view kSwapCard = "mondrel.action.swap-card";
}  // namespace response

// Result codes carried in the event's "error".
namespace code {
inline constexpr std::string_view kOk = "ok";
inline constexpr std::string_view kNoPcsc = "no-pcsc";
inline constexpr std::string_view kNoReader = "no-reader-found";
inline constexpr std::string_view kConnectionError = "connection-error";
inline constexpr std::string_view kNotAMondrel = "not-a-mondrel";
// This and the next code name opposite conditions, so swapping them would turn the message around.
inline constexpr std::string_view kNoKeys = "no-keys";
inline constexpr std::string_view kHasKeys = "has-keys";
inline constexpr std::string_view kNoData = "no-data";
inline constexpr std::string_view kRequireInit = "require-init";
// Here "pin" is the value of the error member, as in {"error": "pin"}; param::kPin has the same
// text but is a member name in the input. The same holds for "puk".
inline constexpr std::string_view kPin = "pin";
inline constexpr std::string_view kPuk = "puk";
inline constexpr std::string_view kPairing = "pairing";
inline constexpr std::string_view kUnblocking = "unblocking";
inline constexpr std::string_view kLoadingKeys = "loading-keys";
// Shares its text with key::kFreePairingSlots, so one event can have it both as the error value
// and as the name of a member. "puk-retries" below is doubled in the same way.
inline constexpr std::string_view kFreePairingSlots = "free-pairing-slots";
inline constexpr std::string_view kPukRetries = "puk-retries";
inline constexpr std::string_view kChangingCredentials = "changing-credentials";
// Refusals of bad flow input; the flow ends with one of these.
inline constexpr std::string_view kInvalidPin = "invalid-pin";
// Differs from "puk" above: this one refuses the input and ends the flow.
inline constexpr std::string_view kInvalidPuk = "invalid-puk";
inline constexpr std::string_view kInvalidPairingCode = "invalid-pairing-code";
inline constexpr std::string_view kInvalidMnemonic = "invalid-mnemonic";
inline constexpr std::string_view kInvalidPath = "invalid-path";
// Matches the rule in keyexport::sign, which throws for a hash that does not have 32 bytes.
inline constexpr std::string_view kInvalidTxHash = "invalid-tx-hash";
inline constexpr std::string_view kPrivateExportDenied = "private-export-denied";
inline constexpr std::string_view kInvalidCardName = "invalid-card-name";
inline constexpr std::string_view kCardError = "card-error";
}  // namespace code

// Keys of the flow parameters the app sends.
namespace param {
inline constexpr std::string_view kPin = "pin";
// The current and the new credential have their own keys, so one set of parameters can carry both.
inline constexpr std::string_view kNewPin = "new-pin";
inline constexpr std::string_view kPuk = "puk";
inline constexpr std::string_view kNewPuk = "new-puk";
inline constexpr std::string_view kPairingPass = "pairing-pass";
inline constexpr std::string_view kNewPairingPass = "new-pairing-pass";
inline constexpr std::string_view kMnemonic = "mnemonic";
inline constexpr std::string_view kMnemonicLength = "mnemonic-length";
// Written with a space, unlike the other keys here, whose words are joined by hyphens. Changing it
// to match them would stop the app's parameter from being found.
inline constexpr std::string_view kFactoryReset = "factory reset";
inline constexpr std::string_view kBip44Path = "bip44-path";
inline constexpr std::string_view kExportMasterAddress = "export-master-address";
inline constexpr std::string_view kExportPrivate = "export-private";
inline constexpr std::string_view kResolveAddresses = "resolve-addresses";
inline constexpr std::string_view kCardName = "card-name";
inline constexpr std::string_view kWalletPaths = "wallet-paths";
inline constexpr std::string_view kTxHash = "tx-hash";
}  // namespace param

// Keys of the event objects the library reports.
namespace key {
// The C functions use the same member name when they answer directly with a caught exception; its
// value is then a free message, not one of the codes above.
inline constexpr std::string_view kError = "error";
// Names the card instance, and is also what PairingStore files a pairing under. The key uid below
// is a separate value, so the two cannot stand in for each other.
inline constexpr std::string_view kInstanceUid = "instance-uid";
inline constexpr std::string_view kKeyUid = "key-uid";
inline constexpr std::string_view kFreePairingSlots = "free-pairing-slots";
inline constexpr std::string_view kPinRetries = "pin-retries";
inline constexpr std::string_view kPukRetries = "puk-retries";
inline constexpr std::string_view kApplicationInfo = "application-info";
inline constexpr std::string_view kMnemonicIndexes = "mnemonic-indexes";
inline constexpr std::string_view kCardMetadata = "card-metadata";
inline constexpr std::string_view kExportedKey = "exported-key";
inline constexpr std::string_view kTxSignature = "tx-signature";
// Separate from "master-key" below, under which loginKeys reports an object with both address and
// public key.
inline constexpr std::string_view kMasterKeyAddress = "master-key-address";
inline constexpr std::string_view kMasterKey = "master-key";
// This key and the next two are added by profileKeys; loginKeys leaves them out.
inline constexpr std::string_view kWalletRootKey = "wallet-root-key";
inline constexpr std::string_view kWalletKey = "wallet-key";
inline constexpr std::string_view kEip1581Key = "eip1581-key";
// Of the named keys in loginKeys and profileKeys, only this one is reported with its private key.
inline constexpr std::string_view kWhisperKey = "whisper-key";
inline constexpr std::string_view kEncryptionKey = "encryption-key";
}  // namespace key

}  // namespace velkor::mondrel

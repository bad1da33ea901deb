#pragma once

#include <string_view>

// The texts of the smart-card exchange that the flows act on: the response
// types (the "type" of a library signal) and the result codes (the "error"
// of its event).
namespace velkor::mondrel {

namespace response_type {
inline constexpr std::string_view kFlowResult = "mondrel.flow-result";
inline constexpr std::string_view kInsertCard = "mondrel.action.insert-card";
inline constexpr std::string_view kCardInserted = "mondrel.action.card-inserted";
inline constexpr std::string_view kEnterPin = "mondrel.action.enter-pin";
inline constexpr std::string_view kEnterPuk = "mondrel.action.enter-puk";
inline constexpr std::string_view kEnterNewPin = "mondrel.action.enter-new-pin";
inline constexpr std::string_view kEnterNewPuk = "mondrel.action.enter-new-puk";
inline constexpr std::string_view kEnterPairing = "mondrel.action.enter-pairing";
inline constexpr std::string_view kEnterNewPairing = "mondrel.action.enter-new-pairing";
inline constexpr std::string_view kEnterMnemonic = "mondrel.action.enter-mnemonic";
inline constexpr std::string_view kSwapCard = "mondrel.action.swap-card";
}  // namespace response_type

namespace result_code {
inline constexpr std::string_view kOk = "ok";
// The reader and the card's presence.
inline constexpr std::string_view kNoPcsc = "no-pcsc";
inline constexpr std::string_view kNoReaderFound = "no-reader-found";
inline constexpr std::string_view kConnectionError = "connection-error";
// What the card is busy with when it asks.
inline constexpr std::string_view kUnblocking = "unblocking";
inline constexpr std::string_view kLoadingKeys = "loading-keys";
inline constexpr std::string_view kPairing = "pairing";
inline constexpr std::string_view kPin = "pin";
inline constexpr std::string_view kPuk = "puk";
inline constexpr std::string_view kNoKeys = "no-keys";
inline constexpr std::string_view kHasKeys = "has-keys";
inline constexpr std::string_view kNoData = "no-data";
inline constexpr std::string_view kRequireInit = "require-init";
inline constexpr std::string_view kNotAMondrel = "not-a-mondrel";
inline constexpr std::string_view kFreePairingSlots = "free-pairing-slots";
inline constexpr std::string_view kPukRetries = "puk-retries";
inline constexpr std::string_view kChangingCredentials = "changing-credentials";
}  // namespace result_code

}  // namespace velkor::mondrel

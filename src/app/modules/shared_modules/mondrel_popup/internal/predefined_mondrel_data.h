#pragma once

#include <cstdint>
#include <string>

namespace velkor::mondrel_popup {

// Facts the popup's steps remember across steps and the screens read, as bits
// of a decimal number kept in the view's `mondrelData` text. The values are
// part of the contract with the screens.
enum class PredefinedMondrelData : std::uint16_t {
  CardConnectionError = 1,
  KeyPairUnavailable = 2,
  SeedPhraseRejected = 4,
  PasswordRejected = 8,
  PukUnlockAvailable = 16,
  UnlockWithoutKeyPair = 32,
  CardLockedWhenRead = 64,
  PukRetriesExhausted = 128,
  CopySourceRead = 256,
};

// The text with the flag set (add) or cleared. An unreadable text gives the
// flag alone when adding and the empty text when clearing. Never fails.
[[nodiscard]] std::string updatePredefinedMondrelData(const std::string& currentValue,
                                                      PredefinedMondrelData flag, bool add);
// False for an unreadable text.
[[nodiscard]] bool isPredefinedMondrelDataFlagSet(const std::string& currentValue,
                                                  PredefinedMondrelData flag);
// The whole number, 0 for an unreadable text.
[[nodiscard]] std::int64_t extractPredefinedMondrelDataToNumber(const std::string& currentValue);

}  // namespace velkor::mondrel_popup

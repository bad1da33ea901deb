#pragma once

#include <cstdint>
#include <string_view>

namespace velkor::mondrel_popup {

// The flows a host can open the shared smart-card popup with. The numbers
// are passed around and stored; the names are what QML reads.
enum class MondrelPopupFlowType : std::uint8_t {
  General = 0,
  FactoryReset = 1,
  SetupNewMondrel = 2,
  SetupNewMondrelNewSeedPhrase = 3,
  SetupNewMondrelOldSeedPhrase = 4,
  ImportFromMondrel = 5,
  Authentication = 6,
  UnlockMondrel = 7,
  DisplayMondrelContent = 8,
  RenameMondrel = 9,
  ChangeMondrelPin = 10,
  ChangeMondrelPuk = 11,
  ChangePairingCode = 12,
  CreateCopyOfAMondrel = 13,
};

inline constexpr std::size_t kMondrelPopupFlowTypeCount = 14;

// The enumerator's name; "General" for a value outside the enumeration.
[[nodiscard]] std::string_view toString(MondrelPopupFlowType flow);

}  // namespace velkor::mondrel_popup

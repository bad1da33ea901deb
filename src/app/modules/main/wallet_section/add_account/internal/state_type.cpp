/*
 * Gives the text form of a screen's type, used for QML and for log lines, by using the
 * enumerator's value as an index into an array of names.
 */
#include "app/modules/main/wallet_section/add_account/internal/state_type.h"

#include <array>
#include <string_view>

namespace velkor::add_account {

std::string stateTypeName(AddAccountStateType type) {
  // The position is the enumerator's value, so the order must follow the enum: EnterSeedPhrase is
  // 3 and reads the fourth entry. A new enumerator needs its name here and a larger size.
  static constexpr std::array<std::string_view, 11> kNames{"NoState",
                                                           "Main",
                                                           "SelectMasterKey",
                                                           "EnterSeedPhrase",
                                                           "EnterSeedPhraseWord1",
                                                           "EnterSeedPhraseWord2",
                                                           "EnterPrivateKey",
                                                           "EnterKeypairName",
                                                           "DisplaySeedPhrase",
                                                           "ConfirmAddingNewMasterKey",
                                                           "ConfirmSeedPhraseBackup"};
  const auto index = static_cast<std::size_t>(type);
  // The last name has index 10; a value of 11 fails the check and comes out as "11".
  if (index < kNames.size()) return std::string(kNames[index]);
  return std::to_string(index);
}

}  // namespace velkor::add_account

#pragma once

#include <cstdint>
#include <string>

namespace velkor::add_account {

// The screens of the add/edit account dialog; QML sees the names.
enum class AddAccountStateType : std::uint8_t {
  NoState = 0,
  Main = 1,
  SelectMasterKey = 2,
  EnterSeedPhrase = 3,
  EnterSeedPhraseWord1 = 4,
  EnterSeedPhraseWord2 = 5,
  EnterPrivateKey = 6,
  EnterKeypairName = 7,
  DisplaySeedPhrase = 8,
  ConfirmAddingNewMasterKey = 9,
  ConfirmSeedPhraseBackup = 10,
};

// The value's name as QML reads it; a number without a name is written as
// its decimal value.
[[nodiscard]] std::string stateTypeName(AddAccountStateType type);

}  // namespace velkor::add_account

#pragma once

#include <cstdint>

namespace velkor::add_account {

// Why the dialog last asked for the user's authentication.
enum class AddAccountAuthenticationReason : std::uint8_t {
  // The user confirmed the new account: store it once authenticated.
  AddingAccount = 0,
  // The user edits the derivation path: derive its address once authenticated.
  EditingDerivationPath = 1,
};

}  // namespace velkor::add_account

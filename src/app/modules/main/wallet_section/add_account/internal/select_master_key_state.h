#pragma once

#include "app/modules/main/wallet_section/add_account/internal/state.h"

namespace velkor::add_account {

// Choosing how a new key pair comes in: an existing seed phrase (primary), a
// private key (secondary) or a newly generated seed phrase (tertiary).
class SelectMasterKeyState final : public AddAccountState {
 public:
  explicit SelectMasterKeyState(AddAccountStatePtr backState);
  [[nodiscard]] AddAccountStatePtr getNextPrimaryState(AddAccountController& controller) override;
  [[nodiscard]] AddAccountStatePtr getNextSecondaryState(AddAccountController& controller) override;
  [[nodiscard]] AddAccountStatePtr getNextTertiaryState(AddAccountController& controller) override;
};

[[nodiscard]] AddAccountStatePtr newSelectMasterKeyState(AddAccountStatePtr backState);

}  // namespace velkor::add_account

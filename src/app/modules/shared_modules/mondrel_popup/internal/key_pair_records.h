#pragma once

#include <string>
#include <vector>

namespace velkor::mondrel_popup {

class MondrelPopupController;

// Adds the key pair being processed, whose keys stay on the card, to the
// wallet with its accounts (no seed phrase is imported). False when the
// wallet refused it or there is no key pair.
[[nodiscard]] bool addCardKeyPairToWallet(MondrelPopupController& controller);

// Records the card in use in the wallet data with these account addresses
// (in account order); the wallet answers with "newMondrelSet".
void recordCardInWallet(MondrelPopupController& controller,
                        const std::vector<std::string>& addresses);

// The addresses of the key pair being processed, in account order.
[[nodiscard]] std::vector<std::string> keyPairAddresses(const MondrelPopupController& controller);

}  // namespace velkor::mondrel_popup

#pragma once

#include <string>

namespace velkor::mondrel_popup {

class MondrelPopupController;

// What the seed-phrase steps find out about the phrase the user typed.
struct OldSeedPhraseCheck {
  bool valid = false;
  bool keyPairAlreadyMigrated = false;
  bool keyPairAlreadyAdded = false;
};

// The phrase is valid and derives the expected key uid.
[[nodiscard]] bool seedPhraseMatchesKeyPair(const MondrelPopupController& controller,
                                            const std::string& phrase,
                                            const std::string& expectedKeyUid);

// The kept phrase goes into the running card flow.
void storeKeptSeedPhraseOnCard(MondrelPopupController& controller);

// A card set up with a phrase the user already has: the phrase must be valid
// and its key pair neither on a card nor in the wallet. A known key pair is
// prepared for processing; a new one's phrase is stored on the card.
[[nodiscard]] OldSeedPhraseCheck checkOldSeedPhrase(MondrelPopupController& controller);

}  // namespace velkor::mondrel_popup

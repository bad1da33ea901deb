/*
 * Checks a typed seed phrase against known key pairs and hands an accepted one to the card.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_checks.h"

#include "app/modules/shared_modules/mondrel_popup/controller.h"

namespace velkor::mondrel_popup {

bool seedPhraseMatchesKeyPair(const MondrelPopupController& controller, const std::string& phrase,
                              const std::string& expectedKeyUid) {
  // Nothing is derived from a phrase that is not one.
  if (!controller.validSeedPhrase(phrase)) return false;
  const std::string derived = controller.getKeyUidForSeedPhrase(phrase);
  // The empty test stops a derivation that gave nothing from matching an expected key uid that is
  // empty too.
  return !derived.empty() && derived == expectedKeyUid;
}

void storeKeptSeedPhraseOnCard(MondrelPopupController& controller) {
  // Length and words both come from the controller, so the phrase must be set there before this
  // call.
  controller.storeSeedPhraseToMondrel(controller.getSeedPhraseLength(), controller.getSeedPhrase());
}

OldSeedPhraseCheck checkOldSeedPhrase(MondrelPopupController& controller) {
  OldSeedPhraseCheck check;
  const std::string phrase = controller.getSeedPhrase();
  check.valid = controller.validSeedPhrase(phrase);
  if (!check.valid) return check;
  const std::string keyUid = controller.getKeyUidForSeedPhrase(phrase);
  // Cards are checked before the wallet; on a hit the function returns early and
  // keyPairAlreadyAdded stays false.
  check.keyPairAlreadyMigrated = !controller.getMondrelByKeyUid(keyUid).empty();
  if (check.keyPairAlreadyMigrated) {
    controller.prepareKeyPairForProcessing(keyUid);
    return check;
  }
  check.keyPairAlreadyAdded = controller.isKeyPairAlreadyAdded(keyUid);
  if (check.keyPairAlreadyAdded) {
    controller.prepareKeyPairForProcessing(keyUid);
    return check;
  }
  // Reached only with a valid phrase whose key pair is unknown.
  storeKeptSeedPhraseOnCard(controller);
  return check;
}

}  // namespace velkor::mondrel_popup

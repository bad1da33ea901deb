// The ENS usernames page's view as QML sees it: its slots in their order,
// with the names their parameters are registered under.
#include <gtest/gtest.h>

#include "app/modules/main/profile_section/ens_usernames/view.h"
#include "support/slot_signatures.h"

namespace velkor::profile_section::ens_usernames::test {
namespace {

// Compares the whole list of slots as text, so a slot that is added, removed, moved or renamed
// fails the test, and so does a renamed parameter.
TEST(EnsUsernamesViewTest, SlotsComeInTheirOrderWithTheirParameterNames) {
  // The three authenticateAnd... slots share this parameter list, so it is written once and
  // appended to each name. The order matters to callers that pass the values by position.
  const std::string tx =
      "(chainId,ensUsername,address,gas,gasPrice,maxPriorityFeePerGas,maxFeePerGas,"
      "eip1559Enabled)";
  // Spellings count as they stand, setPrefferedEnsUsername included, because QML finds a slot by
  // its exact name.
  const std::vector<std::string> expected = {
      "getModel()",
      "chainId()",
      "getEnsRegistry()",
      "checkEnsUsernameAvailability(desiredEnsUsername,velkorDomain)",
      "numOfPendingEnsUsernames()",
      "fetchDetailsForEnsUsername(chainId,ensUsername)",
      "setPubKeyGasEstimate(chainId,ensUsername,address)",
      "authenticateAndSetPubKey" + tx,
      "getEtherscanLink()",
      "getSigningPhrase()",
      "removeEnsUsername(chainId,ensUsername)",
      "releaseEnsEstimate(chainId,ensUsername,address)",
      "authenticateAndReleaseEns" + tx,
      "connectOwnedUsername(ensUsername,isVelkor)",
      "getEnsRegisteredAddress()",
      "registerEnsGasEstimate(chainId,ensUsername,address)",
      "authenticateAndRegisterEns" + tx,
      "getVLKBalance()",
      "getWalletDefaultAddress()",
      "getCurrentCurrency()",
      "getFiatValue(cryptoBalance,cryptoSymbol,fiatSymbol)",
      "getCryptoValue(fiatAmount,cryptoSymbol,fiatSymbol)",
      "getGasEthValue(gweiValue,gasLimit)",
      "getVelkorToken()",
      "getChainIdForEns()",
      "setPrefferedEnsUsername(ensUsername)",
  };
  // The signatures come from the type's meta object, so no view, module or service has to be
  // built.
  EXPECT_EQ(velkor::test::slotSignatures(EnsUsernamesView::bridgedType().metaObject()), expected);
}

}  // namespace
}  // namespace velkor::profile_section::ens_usernames::test

#include "app/modules/shared_modules/mondrel_popup/internal/manage_mondrel_accounts_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

namespace {

int accountCount(const std::shared_ptr<shared_models::KeyPairItem>& item) {
  return item != nullptr && item->getAccountsModel() != nullptr
             ? item->getAccountsModel()->getCount()
             : 0;
}

// The helper's next account, unnamed: the user names and colours it here.
MondrelPopupStatePtr copyNextAccount(MondrelPopupController& controller, F flow) {
  const auto item = controller.getKeyPairForProcessing();
  const auto helper = controller.getKeyPairHelper();
  if (item == nullptr || helper == nullptr) return nullptr;
  const int taken = accountCount(item);
  const int onCard = accountCount(helper);
  if (taken == onCard) return make(T::ImportingFromMondrel, flow);
  if (taken > onCard) return nullptr;
  const auto account = helper->getAccountsModel()->getItemAtIndex(taken);
  if (account == nullptr) return nullptr;
  item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem(
      "", account->getPath(), account->getAddress(), account->getPubKey(), "", "", "", 0.0, true));
  return nullptr;
}

}  // namespace

ManageMondrelAccountsState::ManageMondrelAccountsState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ManageMondrelAccounts, std::move(backState)) {}

MondrelPopupStatePtr newManageMondrelAccountsState(MondrelPopupFlowType flowType,
                                                   MondrelPopupStatePtr backState) {
  return std::make_shared<ManageMondrelAccountsState>(flowType, std::move(backState));
}

MondrelPopupStatePtr ManageMondrelAccountsState::getNextPrimaryState(
    MondrelPopupController& controller) {
  const F flow = flowType();
  switch (flow) {
    case F::SetupNewMondrelNewSeedPhrase:
      return make(T::CreatingAccountNewSeedPhrase, flow);
    case F::SetupNewMondrelOldSeedPhrase:
      return make(T::CreatingAccountOldSeedPhrase, flow);
    case F::ImportFromMondrel:
      return copyNextAccount(controller, flow);
    default:
      return nullptr;
  }
}

void ManageMondrelAccountsState::executePreSecondaryStateCommand(
    MondrelPopupController& controller) {
  if (!isOneOf(flowType(), {F::SetupNewMondrelNewSeedPhrase, F::SetupNewMondrelOldSeedPhrase})) {
    return;
  }
  if (const auto item = controller.getKeyPairForProcessing()) {
    item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem());
  }
}

void ManageMondrelAccountsState::executeCancelCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(), {F::SetupNewMondrelNewSeedPhrase, F::SetupNewMondrelOldSeedPhrase,
                           F::ImportFromMondrel})) {
    endFlow(controller, false);
  }
}

}  // namespace velkor::mondrel_popup

#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_state.h"

#include <utility>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_records.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

namespace {

std::vector<shared_models::KeyPairAccountItemPtr> accountsOf(MondrelPopupController& controller) {
  const auto item = controller.getKeyPairForProcessing();
  if (item == nullptr || item->getAccountsModel() == nullptr) return {};
  return item->getAccountsModel()->getItems();
}

}  // namespace

CreatingAccountState::CreatingAccountState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState, Steps steps)
    : MondrelPopupState(flowType, steps.working, std::move(backState)), steps_(steps) {}

void CreatingAccountState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  // Started once: a second press must not derive and add the accounts again.
  if (!inOwnFlow() || derivationStarted_) return;
  derivationStarted_ = true;
  resolvePaths(controller);
  controller.runDeriveAccountFlow(paths, controller.getPin());
}

void CreatingAccountState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
  if (!inOwnFlow() || !migrationRequested_ || recordingTaken_) return;
  recordingTaken_ = true;
  if (controller.getAddingMigratedKeypairSuccess()) runStoreMetadataFlow(controller);
}

MondrelPopupStatePtr CreatingAccountState::getNextSecondaryState(
    MondrelPopupController& controller) {
  if (!inOwnFlow() || !recordingTaken_ || metadataStarted_) return nullptr;
  return controller.getAddingMigratedKeypairSuccess() ? nullptr : make(steps_.failure, flowType());
}

MondrelPopupStatePtr CreatingAccountState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (auto next =
          ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller)) {
    return next;
  }
  if (!inOwnFlow()) return nullptr;
  const auto cardFlow = controller.getCurrentMondrelServiceFlow();
  if (cardFlow == mondrel::MondrelFlowType::ExportPublic && derivationStarted_ && !accountsAdded_ &&
      is(responseType, rt::kFlowResult) && event.error.empty()) {
    if (!resolveAddresses(event, controller)) return make(steps_.failure, flowType());
    accountsAdded_ = true;
    if (!addCardKeyPairToWallet(controller)) return make(steps_.failure, flowType());
    doMigration(controller);
    return nullptr;
  }
  if (cardFlow == mondrel::MondrelFlowType::StoreMetadata && metadataStarted_) {
    const bool written = is(responseType, rt::kFlowResult) && event.error.empty();
    return make(written ? steps_.success : steps_.failure, flowType());
  }
  return nullptr;
}

void CreatingAccountState::resolvePaths(MondrelPopupController& controller) {
  paths.clear();
  int index = 0;
  for (const auto& account : accountsOf(controller)) {
    account->setPath(kPathPrefix + std::to_string(index++));
    paths.push_back(account->getPath());
  }
}

int CreatingAccountState::findIndexForPath(const std::string& path) const {
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (paths[i] == path) return static_cast<int>(i);
  }
  return -1;
}

bool CreatingAccountState::resolveAddresses(const mondrel::MondrelEvent& event,
                                            MondrelPopupController& controller) {
  if (event.generatedWalletAccounts.size() != paths.size()) return false;
  const auto item = controller.getKeyPairForProcessing();
  if (item == nullptr) return false;
  for (const auto& account : accountsOf(controller)) {
    const int index = findIndexForPath(account->getPath());
    if (index < 0) return false;
    const auto& derived = event.generatedWalletAccounts[static_cast<std::size_t>(index)];
    item->setDerivedFrom(event.masterKeyAddress);
    account->setAddress(derived.address);
    account->setPubKey(derived.publicKey);
    addresses.push_back(derived.address);
  }
  return true;
}

void CreatingAccountState::doMigration(MondrelPopupController& controller) {
  migrationRequested_ = true;
  // Only this recording's outcome may count.
  controller.resetMigrationResults();
  recordCardInWallet(controller, addresses);
}

void CreatingAccountState::runStoreMetadataFlow(MondrelPopupController& controller) {
  metadataStarted_ = true;
  const auto item = controller.getKeyPairForProcessing();
  controller.runStoreMetadataFlow(item != nullptr ? item->getName() : std::string{},
                                  controller.getPin(), paths);
}

}  // namespace velkor::mondrel_popup

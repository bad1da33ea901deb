/*
 * Takes a key pair on a new card through derivation, wallet entry, recording and metadata, with a
 * flag to mark each step as begun. PrePrimary assigns the paths and asks the card to derive;
 * answerCard then copies addresses and public keys onto the accounts, adds the key pair to the
 * wallet and requests the recording. PreSecondary reads the outcome of that recording and, on
 * success, starts the metadata write, whose answer picks the next state. paths_ links the steps:
 * it is sent for derivation, used to match the answer, and sent again with the metadata.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_state.h"

#include <array>
#include <utility>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_models/keypair_account_model.h"
#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_records.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

namespace {

// An absent key pair or accounts model gives an empty list, so callers can loop without a null
// check of their own.
std::vector<shared_models::KeyPairAccountItemPtr> accountsOf(MondrelPopupController& controller) {
  const auto item = controller.getKeyPairForProcessing();
  if (item == nullptr || item->getAccountsModel() == nullptr) return {};
  return item->getAccountsModel()->getItems();
}

}  // namespace

MondrelPopupState::ActionRows CreatingAccountState::actionRows() const {
  using Self = CreatingAccountState;
  static constexpr auto kRows = std::to_array<ActionRow>({
      // Started once: a second press must not derive and add the accounts again.
      {.action = A::PrePrimary,
       .when =
           [](const State& state, C&) {
             // The cast is unchecked, so these rows must be run with a CreatingAccountState.
             return static_cast<const Self&>(state).inOwnFlow() &&
                    !static_cast<const Self&>(state).derivationStarted_;
           },
       .run = [](State& state,
                 C& controller) { static_cast<Self&>(state).startDerivation(controller); }},
      {.action = A::PreSecondary,
       .when =
           [](const State& state, C&) {
             const auto& self = static_cast<const Self&>(state);
             // There is no outcome to take until doMigration has requested the recording.
             return self.inOwnFlow() && self.migrationRequested_ && !self.recordingTaken_;
           },
       .run = [](State& state,
                 C& controller) { static_cast<Self&>(state).takeRecording(controller); }},
      {.action = A::Secondary,
       .when =
           [](const State& state, C& controller) {
             const auto& self = static_cast<const Self&>(state);
             // Holds when takeRecording found no success: it sets recordingTaken_ but leaves
             // metadataStarted_ false. Once the metadata write has begun, the card's answer
             // decides instead.
             return self.inOwnFlow() && self.recordingTaken_ && !self.metadataStarted_ &&
                    !controller.getAddingMigratedKeypairSuccess();
           },
       .to = [](State& state, C&) { return static_cast<Self&>(state).failure(); }},
  });
  return kRows;
}

MondrelPopupState::CardRows CreatingAccountState::cardRows() const {
  // The added row has no flow or response filter, so answerCard does that sorting itself and
  // returns nullptr for whatever it does not handle.
  static constexpr auto kRows = join(
      kResolution,
      std::to_array<CardRow>({
          {.to =
               [](std::string_view responseType, const Event& event, State& state, C& controller) {
                 return static_cast<CreatingAccountState&>(state).answerCard(responseType, event,
                                                                             controller);
               }},
      }));
  return kRows;
}

void CreatingAccountState::startDerivation(MondrelPopupController& controller) {
  derivationStarted_ = true;
  // Must come before the derive call, which is given paths_.
  resolvePaths(controller);
  controller.runDeriveAccountFlow(paths_, controller.getPin());
}

void CreatingAccountState::takeRecording(MondrelPopupController& controller) {
  recordingTaken_ = true;
  if (controller.getAddingMigratedKeypairSuccess()) runStoreMetadataFlow(controller);
}

MondrelPopupStatePtr CreatingAccountState::answerCard(std::string_view responseType,
                                                      const mondrel::MondrelEvent& event,
                                                      MondrelPopupController& controller) {
  if (!inOwnFlow()) return nullptr;
  const bool result = responseType == rt::kFlowResult;
  const auto cardFlow = controller.getCurrentMondrelServiceFlow();
  // The flow that the controller reports tells a derivation answer from a metadata answer, as both
  // arrive as the same response type.
  if (cardFlow == mondrel::MondrelFlowType::ExportPublic && derivationStarted_ && !accountsAdded_ &&
      result && event.error.empty()) {
    if (!resolveAddresses(event, controller)) return failure();
    // Set before the wallet call, so a repeated derivation answer cannot add the key pair again.
    accountsAdded_ = true;
    if (!addCardKeyPairToWallet(controller)) return failure();
    doMigration(controller);
    return nullptr;
  }
  if (cardFlow == mondrel::MondrelFlowType::StoreMetadata && metadataStarted_) {
    return make(result && event.error.empty() ? steps_.success : steps_.failure, flowType(),
                nullptr);
  }
  return nullptr;
}

void CreatingAccountState::resolvePaths(MondrelPopupController& controller) {
  paths_.clear();
  int index = 0;
  for (const auto& account : accountsOf(controller)) {
    // Numbered from 0 in model order: three accounts get paths ending in /0, /1 and /2.
    account->setPath(kPathPrefix + std::to_string(index++));
    paths_.push_back(account->getPath());
  }
}

// Gives the position in paths_, or -1 for a path that was not sent to the card.
int CreatingAccountState::findIndexForPath(const std::string& path) const {
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    if (paths_[i] == path) return static_cast<int>(i);
  }
  return -1;
}

bool CreatingAccountState::resolveAddresses(const mondrel::MondrelEvent& event,
                                            MondrelPopupController& controller) {
  // Equal sizes keep the later indexing in range, since an index into paths_ is then valid for the
  // derived accounts too. Two paths answered by three accounts fail here, before an account is
  // changed.
  if (event.generatedWalletAccounts.size() != paths_.size()) return false;
  const auto item = controller.getKeyPairForProcessing();
  if (item == nullptr) return false;
  for (const auto& account : accountsOf(controller)) {
    // Matched by path and not by loop position; the derived account at index i is taken to belong
    // to paths_[i].
    const int index = findIndexForPath(account->getPath());
    if (index < 0) return false;
    const auto& derived = event.generatedWalletAccounts[static_cast<std::size_t>(index)];
    item->setDerivedFrom(event.masterKeyAddress);
    account->setAddress(derived.address);
    account->setPubKey(derived.publicKey);
    addresses_.push_back(derived.address);
  }
  return true;
}

void CreatingAccountState::doMigration(MondrelPopupController& controller) {
  migrationRequested_ = true;
  // Only this recording's outcome may count.
  controller.resetMigrationResults();
  recordCardInWallet(controller, addresses_);
}

void CreatingAccountState::runStoreMetadataFlow(MondrelPopupController& controller) {
  metadataStarted_ = true;
  const auto item = controller.getKeyPairForProcessing();
  controller.runStoreMetadataFlow(item != nullptr ? item->getName() : std::string{},
                                  controller.getPin(), paths_);
}

}  // namespace velkor::mondrel_popup

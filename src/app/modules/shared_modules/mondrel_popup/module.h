#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/controller.h"
#include "app/modules/shared_modules/mondrel_popup/io_interface.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::mondrel_popup {

class MondrelPopupView;

// The shared smart-card popup: leads the user through one card flow that a
// host module (startup screens, settings) opens, asks to be shown, and
// always announces the end of its flow under the host's identifier, whether
// the flow was done, cancelled or refused by the card. While it lives it
// answers the card's responses itself. Owned by its host, which usually
// releases it from inside the flow-terminated event. GUI thread only.
class MondrelPopupModule final : public MondrelPopupInterface {
 public:
  // The popup's steps; the view shows them as text.
  enum class Step : std::uint8_t { Idle, Confirm, Working, InsertCard, Ended };

  // `settingsService`, `networkService`, `privacyService`,
  // `walletAccountService` (and the others but the smart-card service) may
  // be null; none is owned.
  [[nodiscard]] static std::unique_ptr<MondrelPopupModule> newModule(
      MondrelPopupDelegateInterface& delegate, const std::string& uniqueIdentifier,
      core::EventEmitter& events, mondrel::MondrelService& mondrelService,
      settings::SettingsService* settingsService, network::NetworkService* networkService,
      privacy::PrivacyService* privacyService, accounts::AccountsService* accountsService,
      wallet_account::WalletAccountService* walletAccountService,
      keychain::KeychainService* keychainService);

  MondrelPopupModule(MondrelPopupDelegateInterface& delegate, const std::string& uniqueIdentifier,
                     core::EventEmitter& events, MondrelPopupServices services);
  ~MondrelPopupModule() override;

  void runFlow(MondrelPopupFlowType flowToRun, const std::string& keyUid,
               const std::string& bip44Path = {}, const std::string& txHash = {}) override;
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  void dispose() noexcept override;
  void onConfirm() override;
  void onCancel() override;
  void onAuthenticate(const std::string& password) override;
  void syncMondrelBasedOnAppState(const std::string& keyUid, const std::string& pin) override;
  void onMondrelResponse(const std::string& responseType,
                         const mondrel::MondrelEvent& event) override;

  [[nodiscard]] MondrelPopupDelegateInterface& delegate() const { return delegate_; }
  [[nodiscard]] Step step() const { return step_; }
  [[nodiscard]] MondrelPopupView* view() const { return view_.get(); }

 private:
  void setStep(Step step, const std::string& cardReply = {});
  // Announces the end; the host may release this module inside: nothing of
  // it may be touched afterwards.
  void terminate(bool done, const std::string& mondrelUid, const std::string& password = {});

  MondrelPopupDelegateInterface& delegate_;
  std::shared_ptr<MondrelPopupView> view_;
  qml::QVariant viewVariant_;
  std::shared_ptr<MondrelPopupController> controller_;
  MondrelPopupFlowType flow_ = MondrelPopupFlowType::General;
  Step step_ = Step::Idle;
  std::string keyUid_;
};

}  // namespace velkor::mondrel_popup

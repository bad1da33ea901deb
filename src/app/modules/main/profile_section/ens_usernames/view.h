#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/ens_usernames/io_interface.h"
#include "app/modules/main/profile_section/ens_usernames/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section::ens_usernames {

// "ensUsernamesModule" of the settings root for QML: every slot goes to the
// page module; the module drives the signals and the names model. Owned by
// the page module; GUI thread only.
class EnsUsernamesView : public qml::Bridged<EnsUsernamesView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";
  static constexpr std::string_view kChainIdChanged = "chainIdChanged";
  static constexpr std::string_view kUsernameAvailabilityChecked = "usernameAvailabilityChecked";
  static constexpr std::string_view kLoading = "loading";
  static constexpr std::string_view kDetailsObtained = "detailsObtained";
  static constexpr std::string_view kTransactionWasSent = "transactionWasSent";
  static constexpr std::string_view kUsernameConfirmed = "usernameConfirmed";
  static constexpr std::string_view kTransactionCompleted = "transactionCompleted";
  // The ENS registry contract, the same on every chain.
  static constexpr std::string_view kEnsRegistry = "0x00000000000C2E074eC69A0dFb2997BA6C7d2e1e";

  [[nodiscard]] static const qml::BridgedType<EnsUsernamesView>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override {
    return "profile-section-ens-usernames-module";
  }
  [[nodiscard]] static std::shared_ptr<EnsUsernamesView> newView(EnsUsernamesInterface& delegate);

  explicit EnsUsernamesView(EnsUsernamesInterface& delegate);

  void load(const std::string& link, const std::string& signingPhrase);
  void dispose() noexcept;
  [[nodiscard]] EnsUsernamesModel& model() const { return *model_; }
  void emitChainIdChanged() { emitSignal(kChainIdChanged); }
  void sendUsernameAvailabilityCheckedSignal(const std::string& availabilityDuduve);
  void processObtainedEnsUsermesDetails(std::int64_t chainId, const std::string& ensUsername,
                                        const std::string& address, const std::string& pubkey,
                                        bool isVelkor, std::int64_t expirationTime);
  void emitTransactionWasSentSignal(const std::string& txResult);
  void emitTransactionCompletedSignal(bool success, const std::string& txHash,
                                      const std::string& username, const std::string& trxType);

  // ---- slots ----
  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }
  [[nodiscard]] std::int64_t chainId() { return delegate_.getChainIdForEns(); }
  [[nodiscard]] std::string getEnsRegistry() const { return std::string(kEnsRegistry); }
  void checkEnsUsernameAvailability(const std::string& desired, bool velkorDomain) {
    delegate_.checkEnsUsernameAvailability(desired, velkorDomain);
  }
  [[nodiscard]] std::int64_t numOfPendingEnsUsernames() {
    return delegate_.numOfPendingEnsUsernames();
  }
  void fetchDetailsForEnsUsername(std::int64_t chainId, const std::string& ensUsername);
  [[nodiscard]] std::int64_t setPubKeyGasEstimate(std::int64_t chainId, const std::string& name,
                                                  const std::string& address) {
    return delegate_.setPubKeyGasEstimate(chainId, name, address);
  }
  void authenticateAndSetPubKey(std::int64_t chainId, const std::string& name,
                                const std::string& address, const std::string& gas,
                                const std::string& gasPrice, const std::string& maxPriority,
                                const std::string& maxFee, bool eip1559Enabled) {
    delegate_.authenticateAndSetPubKey(chainId, name, address, gas, gasPrice, maxPriority, maxFee,
                                       eip1559Enabled);
  }
  [[nodiscard]] std::string getEtherscanLink() const { return etherscanLink_; }
  [[nodiscard]] std::string getSigningPhrase() const { return signingPhrase_; }
  [[nodiscard]] bool removeEnsUsername(std::int64_t chainId, const std::string& name) {
    return delegate_.removeEnsUsername(chainId, name);
  }
  [[nodiscard]] std::int64_t releaseEnsEstimate(std::int64_t chainId, const std::string& name,
                                                const std::string& address) {
    return delegate_.releaseEnsEstimate(chainId, name, address);
  }
  void authenticateAndReleaseEns(std::int64_t chainId, const std::string& name,
                                 const std::string& address, const std::string& gas,
                                 const std::string& gasPrice, const std::string& maxPriority,
                                 const std::string& maxFee, bool eip1559Enabled) {
    delegate_.authenticateAndReleaseEns(chainId, name, address, gas, gasPrice, maxPriority, maxFee,
                                        eip1559Enabled);
  }
  void connectOwnedUsername(const std::string& name, bool isVelkor) {
    delegate_.connectOwnedUsername(name, isVelkor);
  }
  [[nodiscard]] std::string getEnsRegisteredAddress() {
    return delegate_.getEnsRegisteredAddress();
  }
  [[nodiscard]] std::int64_t registerEnsGasEstimate(std::int64_t chainId, const std::string& name,
                                                    const std::string& address) {
    return delegate_.registerEnsGasEstimate(chainId, name, address);
  }
  void authenticateAndRegisterEns(std::int64_t chainId, const std::string& name,
                                  const std::string& address, const std::string& gas,
                                  const std::string& gasPrice, const std::string& maxPriority,
                                  const std::string& maxFee, bool eip1559Enabled) {
    delegate_.authenticateAndRegisterEns(chainId, name, address, gas, gasPrice, maxPriority, maxFee,
                                         eip1559Enabled);
  }
  [[nodiscard]] std::string getVLKBalance() { return delegate_.getVLKBalance(); }
  [[nodiscard]] std::string getWalletDefaultAddress() {
    return delegate_.getWalletDefaultAddress();
  }
  [[nodiscard]] std::string getCurrentCurrency() { return delegate_.getCurrentCurrency(); }
  [[nodiscard]] std::string getFiatValue(const std::string& balance, const std::string& crypto,
                                         const std::string& fiat) {
    return delegate_.getFiatValue(balance, crypto, fiat);
  }
  [[nodiscard]] std::string getCryptoValue(const std::string& amount, const std::string& crypto,
                                           const std::string& fiat) {
    return delegate_.getCryptoValue(amount, crypto, fiat);
  }
  [[nodiscard]] std::string getGasEthValue(const std::string& gwei, const std::string& limit) {
    return delegate_.getGasEthValue(gwei, limit);
  }
  [[nodiscard]] std::string getVelkorToken() { return delegate_.getVelkorToken(); }
  [[nodiscard]] std::int64_t getChainIdForEns() { return delegate_.getChainIdForEns(); }
  void setPrefferedEnsUsername(const std::string& name) { delegate_.setPrefferedEnsUsername(name); }

 private:
  EnsUsernamesInterface& delegate_;
  std::shared_ptr<EnsUsernamesModel> model_;
  qml::QVariant modelVariant_;
  std::string etherscanLink_;
  std::string signingPhrase_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::ens_usernames

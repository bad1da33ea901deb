/*
 * Declares the object through which QML uses the ENS page. Requests leave through the delegate and
 * results come back through the public emit, send and process methods, which the module calls. The
 * model is created with the view and lives as long as it does, while the link and signing phrase
 * stay empty until load. After dispose the view should not be used to emit again.
 */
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
  // These names are used both to declare the signals in bridgedType and to emit them, so a
  // declaration and its emission cannot drift apart in spelling. QML handlers depend on the text
  // itself.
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
  // What the slots bound to the module's interface call.
  [[nodiscard]] EnsUsernamesInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override {
    return "profile-section-ens-usernames-module";
  }
  [[nodiscard]] static std::shared_ptr<EnsUsernamesView> newView(EnsUsernamesInterface& delegate);

  explicit EnsUsernamesView(EnsUsernamesInterface& delegate);

  void load(const std::string& link, const std::string& signingPhrase);
  void dispose() noexcept;
  [[nodiscard]] EnsUsernamesModel& model() const { return *model_; }
  // Carries no value: it tells QML to read the chainId property again, which asks the delegate.
  // The delegate must therefore already return the new id when this is called.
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
  [[nodiscard]] std::string getEnsRegistry() const { return std::string(kEnsRegistry); }
  void fetchDetailsForEnsUsername(std::int64_t chainId, const std::string& ensUsername);
  [[nodiscard]] std::string getEtherscanLink() const { return etherscanLink_; }
  [[nodiscard]] std::string getSigningPhrase() const { return signingPhrase_; }

 private:
  EnsUsernamesInterface& delegate_;
  // Declared before modelVariant_ on purpose: members are initialised in declaration order, and
  // the variant is built from *model_. Swapping the two would dereference a null pointer.
  std::shared_ptr<EnsUsernamesModel> model_;
  qml::QVariant modelVariant_;
  std::string etherscanLink_;
  std::string signingPhrase_;
  // Makes dispose a one-time step.
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::ens_usernames

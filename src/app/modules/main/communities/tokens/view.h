#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "app/modules/main/communities/tokens/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::communities::tokens {

// The QObject behind the community tokens screens ("communityTokensModule"):
// its slots hand every request to the module unchanged, its signals bring
// back fees and the progress of every contract transaction. Created and
// owned by the module; GUI thread only.
class CommunityTokensView : public qml::Bridged<CommunityTokensView> {
 public:
  static constexpr std::string_view kDeployFeeUpdated = "deployFeeUpdated";
  static constexpr std::string_view kSelfDestructFeeUpdated = "selfDestructFeeUpdated";
  static constexpr std::string_view kAirdropFeesUpdated = "airdropFeesUpdated";
  static constexpr std::string_view kBurnFeeUpdated = "burnFeeUpdated";
  static constexpr std::string_view kDeploymentStateChanged = "deploymentStateChanged";
  static constexpr std::string_view kRemoteDestructStateChanged = "remoteDestructStateChanged";
  static constexpr std::string_view kBurnStateChanged = "burnStateChanged";
  static constexpr std::string_view kAirdropStateChanged = "airdropStateChanged";

  explicit CommunityTokensView(CommunityTokensInterface& delegate) : delegate_(delegate) {}

  [[nodiscard]] static const qml::BridgedType<CommunityTokensView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] CommunityTokensInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return "community-tokens-view"; }
  [[nodiscard]] static std::shared_ptr<CommunityTokensView> newView(
      CommunityTokensInterface& delegate);
  void load() {}

  // ---- what the module reports ----
  void updateDeployFee(const CurrencyAmountPtr& ethCurrency, const CurrencyAmountPtr& fiatCurrency,
                       ComputeFeeErrorCode errorCode);
  void updateSelfDestructFee(const CurrencyAmountPtr& ethCurrency,
                             const CurrencyAmountPtr& fiatCurrency, ComputeFeeErrorCode errorCode);
  void updateBurnFee(const CurrencyAmountPtr& ethCurrency, const CurrencyAmountPtr& fiatCurrency,
                     ComputeFeeErrorCode errorCode);
  void updateAirdropFees(const nlohmann::ordered_json& args);
  void emitDeploymentStateChanged(const std::string& communityId, int duduve,
                                  const std::string& url);
  void emitRemoteDestructStateChanged(const std::string& communityId, const std::string& tokenName,
                                      int duduve, const std::string& url);
  void emitBurnStateChanged(const std::string& communityId, const std::string& tokenName,
                            int duduve, const std::string& url);
  void emitAirdropStateChanged(const std::string& communityId, const std::string& tokenName,
                               const std::string& chainName, int duduve, const std::string& url);

 private:
  void emitFee(std::string_view signal, const CurrencyAmountPtr& ethCurrency,
               const CurrencyAmountPtr& fiatCurrency, ComputeFeeErrorCode errorCode);

  CommunityTokensInterface& delegate_;
  // The amounts QML holds through each fee signal stay alive until that
  // signal's next emission.
  std::map<std::string_view, std::pair<CurrencyAmountPtr, CurrencyAmountPtr>> lastFees_;
};

}  // namespace velkor::communities::tokens

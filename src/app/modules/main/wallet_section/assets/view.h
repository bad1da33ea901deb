#pragma once

#include <memory>
#include <string_view>

#include "app/modules/main/wallet_section/assets/assets_item.h"
#include "app/modules/main/wallet_section/assets/io_interface.h"
#include "app/modules/shared_models/token_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// "walletSectionAssets": the selected accounts' tokens and whether they are
// loading or come from a cache. The token model is the same object for the
// view's life. Owned by the assets module; GUI thread only.
class AssetsView : public qml::Bridged<AssetsView> {
 public:
  static constexpr std::string_view kAssetsChanged = "assetsChanged";
  static constexpr std::string_view kAssetsLoadingChanged = "assetsLoadingChanged";
  static constexpr std::string_view kHasBalanceCacheChanged = "hasBalanceCacheChanged";
  static constexpr std::string_view kHasMarketValuesCacheChanged = "hasMarketValuesCacheChanged";

  [[nodiscard]] static const qml::BridgedType<AssetsView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<AssetsView> newView(AssetsInterface& delegate);
  explicit AssetsView(AssetsInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  [[nodiscard]] shared_models::WalletTokenModel& getAssetsModel() const { return *assets_; }
  void setAssetsLoading(bool value);
  void setData(const AssetsItem& item);
  void setCacheValues(bool hasBalanceCache, bool hasMarketValuesCache);

  qml::QVariant getAssets() const { return qml::QVariant(*assets_); }
  qml::QVariant getAssetsLoading() const { return qml::QVariant(assetsLoading_); }
  qml::QVariant getHasBalanceCache() const { return qml::QVariant(hasBalanceCache_); }
  qml::QVariant getHasMarketValuesCache() const { return qml::QVariant(hasMarketValuesCache_); }

 private:
  AssetsInterface& delegate_;
  std::shared_ptr<shared_models::WalletTokenModel> assets_;
  bool assetsLoading_ = false;
  bool hasBalanceCache_ = false;
  bool hasMarketValuesCache_ = false;
};

}  // namespace velkor::wallet_section

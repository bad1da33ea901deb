/*
 * Describes the asset view to QML and keeps its flags and their change signals in step. The module
 * writes through `setData` or `setCacheValues`, and QML reads the new value through the getter
 * when the signal arrives. The token model is created with the view and disposed with it.
 */
#include "app/modules/main/wallet_section/assets/view.h"

namespace velkor::wallet_section {

const qml::BridgedType<AssetsView>& AssetsView::bridgedType() {
  using B = qml::BridgedType<AssetsView>;
  using T = qml::QMetaType;
  using V = AssetsView;
  // Built once, on the first call, and shared by all views of this type. Properties refer to their
  // getters and signals by name, so a renamed slot has to be changed in both lists.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kAssetsChanged), B::signal(kAssetsLoadingChanged),
       B::signal(kHasBalanceCacheChanged), B::signal(kHasMarketValuesCacheChanged)},
      {B::slot("getAssets", &V::getAssets), B::slot("getAssetsLoading", &V::getAssetsLoading),
       B::slot("getHasBalanceCache", &V::getHasBalanceCache),
       B::slot("getHasMarketValuesCache", &V::getHasMarketValuesCache)},
      {B::property("assets", T::QVariant, "getAssets", {}, kAssetsChanged),
       B::property("assetsLoading", T::QVariant, "getAssetsLoading", {}, kAssetsLoadingChanged),
       B::property("hasBalanceCache", T::QVariant, "getHasBalanceCache", {},
                   kHasBalanceCacheChanged),
       B::property("hasMarketValuesCache", T::QVariant, "getHasMarketValuesCache", {},
                   kHasMarketValuesCacheChanged)}};
  return type;
}

std::shared_ptr<AssetsView> AssetsView::newView(AssetsInterface& delegate) {
  return qml::makeBridged<AssetsView>(delegate);
}

AssetsView::AssetsView(AssetsInterface& delegate)
    : delegate_(delegate), assets_(shared_models::WalletTokenModel::newModel()) {}

// The model goes first, while the view that owns it is still a live QObject.
void AssetsView::dispose() noexcept {
  assets_->dispose();
  qml::QObject::dispose();
}

// Stays silent when the value is unchanged, so repeated calls do not wake QML bindings.
void AssetsView::setAssetsLoading(bool value) {
  if (assetsLoading_ == value) return;
  assetsLoading_ = value;
  emitSignal(kAssetsLoadingChanged);
}

// Unlike the loading flag, the cache flags are signalled even when they stay the same. If all
// flags are false and the item is false, true, false, no loading signal goes out but both cache
// signals do.
void AssetsView::setData(const AssetsItem& item) {
  setAssetsLoading(item.getAssetsLoading());
  hasBalanceCache_ = item.getHasBalanceCache();
  emitSignal(kHasBalanceCacheChanged);
  hasMarketValuesCache_ = item.getHasMarketValuesCache();
  emitSignal(kHasMarketValuesCacheChanged);
}

// Each flag is stored before its own signal, so a handler reads the new value. During the first
// signal the market-values flag still holds the old one.
void AssetsView::setCacheValues(bool hasBalanceCache, bool hasMarketValuesCache) {
  hasBalanceCache_ = hasBalanceCache;
  emitSignal(kHasBalanceCacheChanged);
  hasMarketValuesCache_ = hasMarketValuesCache;
  emitSignal(kHasMarketValuesCacheChanged);
}

}  // namespace velkor::wallet_section

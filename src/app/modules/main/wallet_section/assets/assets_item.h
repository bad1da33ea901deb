#pragma once

namespace velkor::wallet_section {

// Whether an account's assets are loading and which caches they come from.
struct AssetsItem {
  bool assetsLoading = false;
  bool hasBalanceCache = false;
  bool hasMarketValuesCache = false;
};

[[nodiscard]] inline AssetsItem initAssetsItem(bool assetsLoading, bool hasBalanceCache,
                                               bool hasMarketValuesCache) {
  return AssetsItem{assetsLoading, hasBalanceCache, hasMarketValuesCache};
}

}  // namespace velkor::wallet_section

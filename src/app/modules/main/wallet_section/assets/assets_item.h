/*
 * A plain value that carries three flags from the account lookup to the view's `setData`, with no
 * link back to the account it describes.
 */
#pragma once

namespace velkor::wallet_section {

// Whether an account's assets are loading and which caches they come from.
class AssetsItem {
 public:
  // The three bools are easy to swap without a compile error. `initItem(true, false, true)` means
  // loading, no balance cache, but cached market values.
  [[nodiscard]] static AssetsItem initItem(bool assetsLoading, bool hasBalanceCache,
                                           bool hasMarketValuesCache) {
    AssetsItem item;
    item.assetsLoading_ = assetsLoading;
    item.hasBalanceCache_ = hasBalanceCache;
    item.hasMarketValuesCache_ = hasMarketValuesCache;
    return item;
  }

  [[nodiscard]] bool getAssetsLoading() const { return assetsLoading_; }
  [[nodiscard]] bool getHasBalanceCache() const { return hasBalanceCache_; }
  [[nodiscard]] bool getHasMarketValuesCache() const { return hasMarketValuesCache_; }

 private:
  // With these defaults `AssetsItem{}` reads as not loading and without caches, which the module
  // uses when no account is selected.
  bool assetsLoading_ = false;
  bool hasBalanceCache_ = false;
  bool hasMarketValuesCache_ = false;
};

}  // namespace velkor::wallet_section

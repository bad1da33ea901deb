#pragma once

#include <memory>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/wallet_section/assets/controller.h"
#include "app/modules/main/wallet_section/assets/io_interface.h"
#include "app/modules/main/wallet_section/assets/view.h"
#include "app/modules/main/wallet_section/io_interface.h"

namespace velkor::wallet_section {

// The wallet's token list for the selected accounts: merged tokens with
// totals over the mode's chains and enabled figures over the selected ones,
// or loading placeholders while the first account has nothing yet. Owned by
// the section module; GUI thread only.
class AssetsModule final : public AssetsInterface {
 public:
  static constexpr int kLoadingRows = 25;

  AssetsModule(WalletSectionInterface& delegate, core::EventEmitter& events,
               wallet_account::WalletAccountService& walletAccountService,
               network::NetworkService& networkService, token::TokenService& tokenService,
               currency::CurrencyService& currencyService);
  ~AssetsModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void viewDidLoad() override;
  void filterChanged(const std::vector<std::string>& addresses,
                     const std::vector<std::int64_t>& chainIds) override;

  void setLoadingAssets();
  void setAssetsAndBalance(const std::vector<wallet_account::WalletTokenDto>& tokens,
                           const std::vector<std::int64_t>& enabledChainIds);
  void onTokensRebuilt(bool hasBalanceCache, bool hasMarketValuesCache);

  [[nodiscard]] AssetsView& view() const { return *view_; }

 private:
  WalletSectionInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  std::shared_ptr<AssetsView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<AssetsController> controller_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section

/*
 * The view reports back through the same interface the module implements for its owner:
 * OverviewView::load() calls viewDidLoad() on the delegate it was given. Selections come in
 * through filterChanged(), and the values the screen reads are kept in the view, not here.
 */
#pragma once

#include <memory>

#include "app/modules/main/wallet_section/io_interface.h"
#include "app/modules/main/wallet_section/overview/controller.h"
#include "app/modules/main/wallet_section/overview/io_interface.h"
#include "app/modules/main/wallet_section/overview/view.h"

namespace velkor::core {
class EventEmitter;
}

namespace velkor::wallet_section {

// The wallet header: rebuilt from the services at each selection the
// section hands it. Owned by the section module; GUI thread only.
class OverviewModule final : public OverviewInterface {
 public:
  OverviewModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                 wallet_account::WalletAccountService& walletAccountService,
                 currency::CurrencyService& currencyService);
  ~OverviewModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void viewDidLoad() override;
  void filterChanged(const std::vector<std::string>& addresses,
                     const std::vector<std::int64_t>& chainIds, bool excludeWatchOnly,
                     bool allAddresses) override;

  // Dereferences view_ without a check, so the view must exist before the first call. The returned
  // reference does not share ownership.
  [[nodiscard]] OverviewView& view() const { return *view_; }

 private:
  void setBalance(const std::vector<wallet_account::WalletTokenDto>& tokens,
                  const std::vector<std::int64_t>& chainIds);

  WalletSectionInterface& delegate_;
  core::EventEmitter& events_;
  // Members are destroyed in reverse order of declaration, so the view outlives both the variant
  // and the controller.
  std::shared_ptr<OverviewView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<OverviewController> controller_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section

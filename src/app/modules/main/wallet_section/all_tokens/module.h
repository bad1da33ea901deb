/*
 * Declares the module that owns the charts' view and controller and stands between them as their
 * common delegate. A request travels from the view through the module to the controller; an answer
 * takes the reverse path, and the view announces it to QML. Create it, call load once, and dispose
 * of it or let the destructor do so.
 */
#pragma once

#include <memory>

#include "app/modules/main/wallet_section/all_tokens/controller.h"
#include "app/modules/main/wallet_section/all_tokens/io_interface.h"
#include "app/modules/main/wallet_section/all_tokens/view.h"
#include "app/modules/main/wallet_section/io_interface.h"

namespace velkor::wallet_section {

// The token page's charts: price history in five ranges and one balance
// history, each answer handed to QML as it arrives. Owned by the section
// module; GUI thread only.
class AllTokensModule final : public AllTokensInterface {
 public:
  // An exclusive upper bound: the ranges requested are 0 to 4.
  static constexpr std::int64_t kMarketRanges = 5;

  AllTokensModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                  token::TokenService& tokenService,
                  wallet_account::WalletAccountService& walletAccountService);
  ~AllTokensModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // Answers at once from the controller, with no loading flag or event involved.
  [[nodiscard]] std::string findTokenSymbolByAddress(const std::string& address) override {
    return controller_->findTokenSymbolByAddress(address);
  }
  void getHistoricalDataForToken(const std::string& symbol, const std::string& currency) override;
  // The view clears its loading flag and emits the text, so the module keeps no copy of the
  // answer.
  void tokenHistoricalDataResolved(const std::string& tokenDetails) override {
    view_->setTokenHistoricalDataReady(tokenDetails);
  }
  void fetchHistoricalBalanceForTokenAsJson(const std::string& address,
                                            const std::string& tokenSymbol,
                                            const std::string& currencySymbol,
                                            std::int64_t timeIntervalEnum) override;
  void tokenBalanceHistoryDataResolved(const std::string& balanceHistoryJson) override {
    view_->setTokenBalanceHistoryDataReady(balanceHistoryJson);
  }
  void viewDidLoad() override;

  [[nodiscard]] AllTokensView& view() const { return *view_; }

 private:
  WalletSectionInterface& delegate_;
  [[maybe_unused]] core::EventEmitter& events_;
  // Declared before the controller and so destroyed after it, which keeps the view in place while
  // the controller goes.
  std::shared_ptr<AllTokensView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<AllTokensController> controller_;
  // Stays false through construction and turns true in viewDidLoad.
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section

/*
 * Gives QML two loading flags and carries its requests for a token's market history and balance
 * history to the module behind `delegate_`. `load` reports back to that module through
 * `viewDidLoad`. The two kinds of history each have their own flag, change signal and data-ready
 * signal, so one chart can wait while the other is already drawn.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/wallet_section/all_tokens/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// "walletSectionAllTokens": the token page's price and balance charts. The
// answers pass through unchanged; each clears its kind's loading flag.
// Owned by the token-history module; GUI thread only.
class AllTokensView : public qml::Bridged<AllTokensView> {
 public:
  static constexpr std::string_view kMarketHistoryIsLoadingChanged =
      "marketHistoryIsLoadingChanged";
  static constexpr std::string_view kBalanceHistoryIsLoadingChanged =
      "balanceHistoryIsLoadingChanged";
  static constexpr std::string_view kTokenHistoricalDataReady = "tokenHistoricalDataReady";
  static constexpr std::string_view kTokenBalanceHistoryDataReady = "tokenBalanceHistoryDataReady";

  [[nodiscard]] static const qml::BridgedType<AllTokensView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] AllTokensInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<AllTokensView> newView(AllTokensInterface& delegate);
  explicit AllTokensView(AllTokensInterface& delegate) : delegate_(delegate) {}

  // Calls straight back into the module before it returns, so whatever `viewDidLoad` relies on
  // must be set up before `load` is called.
  void load() { delegate_.viewDidLoad(); }
  // The qualified name matters: this method hides the base one, and an unqualified call here would
  // recurse without end.
  void dispose() noexcept { qml::QObject::dispose(); }
  void setMarketHistoryIsLoading(bool value);
  void setBalanceHistoryIsLoading(bool value);
  void setTokenHistoricalDataReady(const std::string& tokenDetails);
  void setTokenBalanceHistoryDataReady(const std::string& balanceHistoryJson);

  // Wraps the flag's value at the moment of the call. The variant does not follow later changes,
  // so a reader has to ask again after the change signal.
  qml::QVariant getMarketHistoryIsLoading() const { return qml::QVariant(marketHistoryIsLoading_); }
  qml::QVariant getBalanceHistoryIsLoading() const {
    return qml::QVariant(balanceHistoryIsLoading_);
  }
  void getHistoricalDataForToken(const std::string& symbol, const std::string& currency);
  void fetchHistoricalBalanceForTokenAsJson(const std::string& address,
                                            const std::string& tokenSymbol,
                                            const std::string& currencySymbol,
                                            std::int64_t timeIntervalEnum);

 private:
  // A plain reference: holding the view through its shared_ptr does not keep the module alive, so
  // the module must outlive the last call that reaches it from here.
  AllTokensInterface& delegate_;
  // Both flags start false, so QML reads "not loading" until a setter says otherwise.
  bool marketHistoryIsLoading_ = false;
  bool balanceHistoryIsLoading_ = false;
};

}  // namespace velkor::wallet_section

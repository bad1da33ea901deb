/*
 * Exposes the charts to QML and tracks one loading flag for price history and one for balance
 * history. A request raises its flag and goes to the delegate; the matching answer lowers the flag
 * and is then emitted as a string for QML to parse. The flags are independent, so one chart can be
 * waiting while the other is ready.
 */
#include "app/modules/main/wallet_section/all_tokens/view.h"

namespace velkor::wallet_section {

const qml::BridgedType<AllTokensView>& AllTokensView::bridgedType() {
  using B = qml::BridgedType<AllTokensView>;
  using T = qml::QMetaType;
  using V = AllTokensView;
  // Built once, on the first call, and then shared. Slot and property names are strings that QML
  // looks up, so they have to stay in step with the QML code. The symbol lookup is bound to the
  // interface's method directly and needs no wrapper in the view. The flag setters are not listed
  // as slots, which leaves QML to read the flags and react to their signals.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kMarketHistoryIsLoadingChanged), B::signal(kBalanceHistoryIsLoadingChanged),
       B::signal(kTokenHistoricalDataReady, {{"tokenDetails", T::QString}}),
       B::signal(kTokenBalanceHistoryDataReady, {{"balanceHistoryJson", T::QString}})},
      {B::slot("getMarketHistoryIsLoading", &V::getMarketHistoryIsLoading),
       B::slot("getBalanceHistoryIsLoading", &V::getBalanceHistoryIsLoading),
       B::slot("findTokenSymbolByAddress", &AllTokensInterface::findTokenSymbolByAddress,
               {"address"}),
       B::slot("getHistoricalDataForToken", &V::getHistoricalDataForToken, {"symbol", "currency"}),
       B::slot("fetchHistoricalBalanceForTokenAsJson", &V::fetchHistoricalBalanceForTokenAsJson,
               {"address", "tokenSymbol", "currencySymbol", "timeIntervalEnum"})},
      {B::property("marketHistoryIsLoading", T::QVariant, "getMarketHistoryIsLoading", {},
                   kMarketHistoryIsLoadingChanged),
       B::property("balanceHistoryIsLoading", T::QVariant, "getBalanceHistoryIsLoading", {},
                   kBalanceHistoryIsLoadingChanged)}};
  return type;
}

std::shared_ptr<AllTokensView> AllTokensView::newView(AllTokensInterface& delegate) {
  return qml::makeBridged<AllTokensView>(delegate);
}

void AllTokensView::setMarketHistoryIsLoading(bool value) {
  // An unchanged value returns early, so QML sees a signal only on a real change. When several
  // price answers follow one request, the first lowers the flag and the later ones emit just their
  // data.
  if (marketHistoryIsLoading_ == value) return;
  marketHistoryIsLoading_ = value;
  emitSignal(kMarketHistoryIsLoadingChanged);
}

void AllTokensView::setBalanceHistoryIsLoading(bool value) {
  if (balanceHistoryIsLoading_ == value) return;
  balanceHistoryIsLoading_ = value;
  emitSignal(kBalanceHistoryIsLoadingChanged);
}

void AllTokensView::setTokenHistoricalDataReady(const std::string& tokenDetails) {
  // The flag drops before the data goes out, so a handler of the data signal already reads loading
  // as false.
  setMarketHistoryIsLoading(false);
  emitSignal(kTokenHistoricalDataReady, {qml::QVariant(tokenDetails)});
}

void AllTokensView::setTokenBalanceHistoryDataReady(const std::string& balanceHistoryJson) {
  setBalanceHistoryIsLoading(false);
  emitSignal(kTokenBalanceHistoryDataReady, {qml::QVariant(balanceHistoryJson)});
}

void AllTokensView::getHistoricalDataForToken(const std::string& symbol,
                                              const std::string& currency) {
  // Raised before the request, so an answer that arrived during the call would still leave the
  // flag lowered at the end.
  setMarketHistoryIsLoading(true);
  delegate_.getHistoricalDataForToken(symbol, currency);
}

void AllTokensView::fetchHistoricalBalanceForTokenAsJson(const std::string& address,
                                                         const std::string& tokenSymbol,
                                                         const std::string& currencySymbol,
                                                         std::int64_t timeIntervalEnum) {
  // The order matters: the module lowers this flag inside the call when the interval is refused.
  // With interval 7 the flag goes true, the controller returns false, the module sets it back to
  // false, and no data signal follows. Raising it after the call would leave the chart waiting for
  // an answer that never comes.
  setBalanceHistoryIsLoading(true);
  delegate_.fetchHistoricalBalanceForTokenAsJson(address, tokenSymbol, currencySymbol,
                                                 timeIntervalEnum);
}

}  // namespace velkor::wallet_section

/*
 * Publishes the wallet header to QML and moves new values into it. bridgedType() ties each
 * property to a getter slot and a change signal by name, setData() takes over an OverviewItem
 * field by field through update(), and the balance arrives separately through
 * setCurrencyBalance(). A signal goes out after its field is stored, so a handler that reads the
 * property back gets the new value.
 */
#include "app/modules/main/wallet_section/overview/view.h"

#include <utility>

namespace velkor::wallet_section {

const qml::BridgedType<OverviewView>& OverviewView::bridgedType() {
  using B = qml::BridgedType<OverviewView>;
  using T = qml::QMetaType;
  using V = OverviewView;
  // Built on the first call and shared by later ones, since a function-local static is initialised
  // once. Properties find their getters by text, so a renamed slot must be renamed in both lists:
  // balanceLoading reads through getbalanceLoading, with a small b. None of the slots writes a
  // value.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kNameChanged), B::signal(kMixedcaseAddressChanged),
       B::signal(kCurrencyBalanceChanged), B::signal(kEnsChanged),
       B::signal(kBalanceLoadingChanged), B::signal(kColorIdChanged), B::signal(kEmojiChanged),
       B::signal(kIsAllAccountsChanged), B::signal(kHideWatchAccountsChanged),
       B::signal(kColorIdsChanged), B::signal(kIsWatchOnlyAccountChanged)},
      {B::slot("getName", &V::getName), B::slot("getMixedcaseAddress", &V::getMixedcaseAddress),
       B::slot("getCurrencyBalance", &V::getCurrencyBalance), B::slot("getEns", &V::getEns),
       B::slot("getbalanceLoading", &V::getbalanceLoading), B::slot("getColorId", &V::getColorId),
       B::slot("getEmoji", &V::getEmoji), B::slot("getIsAllAccounts", &V::getIsAllAccounts),
       B::slot("getHideWatchAccounts", &V::getHideWatchAccounts),
       B::slot("getColorIds", &V::getColorIds),
       B::slot("getIsWatchOnlyAccount", &V::getIsWatchOnlyAccount)},
      {B::property("name", T::QVariant, "getName", {}, kNameChanged),
       B::property("mixedcaseAddress", T::QString, "getMixedcaseAddress", {},
                   kMixedcaseAddressChanged),
       B::property("currencyBalance", T::QVariant, "getCurrencyBalance", {},
                   kCurrencyBalanceChanged),
       B::property("ens", T::QVariant, "getEns", {}, kEnsChanged),
       B::property("balanceLoading", T::QVariant, "getbalanceLoading", {}, kBalanceLoadingChanged),
       B::property("colorId", T::QVariant, "getColorId", {}, kColorIdChanged),
       B::property("emoji", T::QVariant, "getEmoji", {}, kEmojiChanged),
       B::property("isAllAccounts", T::QVariant, "getIsAllAccounts", {}, kIsAllAccountsChanged),
       B::property("hideWatchAccounts", T::QVariant, "getHideWatchAccounts", {},
                   kHideWatchAccountsChanged),
       B::property("colorIds", T::QVariant, "getColorIds", {}, kColorIdsChanged),
       B::property("isWatchOnlyAccount", T::QVariant, "getIsWatchOnlyAccount", {},
                   kIsWatchOnlyAccountChanged)}};
  return type;
}

std::shared_ptr<OverviewView> OverviewView::newView(OverviewInterface& delegate) {
  return qml::makeBridged<OverviewView>(delegate);
}

qml::QVariant OverviewView::getCurrencyBalance() const {
  // Before the first balance is set, or after a null one, QML gets an empty QVariant instead of a
  // null dereference.
  if (currencyBalance_ == nullptr) return {};
  return qml::QVariant(*currencyBalance_);
}

// Does not go through update(), which would compare the pointers and not the amounts behind them:
// handing in the same pointer again still signals.
void OverviewView::setCurrencyBalance(shared_models::CurrencyAmountPtr amount) {
  currencyBalance_ = std::move(amount);
  emitSignal(kCurrencyBalanceChanged);
}

void OverviewView::setBalanceLoading(bool value) {
  update(balanceLoading_, value, kBalanceLoadingChanged);
}

// Signals go out while the item is still being taken over: a nameChanged handler sees the new name
// but still the old address and colours. If only the emoji differs, emojiChanged is the one signal
// sent. The currency balance is not touched here and keeps its last value.
void OverviewView::setData(const OverviewItem& item) {
  update(name_, item.getName(), kNameChanged);
  update(mixedcaseAddress_, item.getMixedCaseAddress(), kMixedcaseAddressChanged);
  update(ens_, item.getEns(), kEnsChanged);
  setBalanceLoading(item.getBalanceLoading());
  update(colorId_, item.getColorId(), kColorIdChanged);
  update(colorIds_, item.getColorIds(), kColorIdsChanged);
  update(emoji_, item.getEmoji(), kEmojiChanged);
  update(isWatchOnlyAccount_, item.getIsWatchOnlyAccount(), kIsWatchOnlyAccountChanged);
  update(isAllAccounts_, item.getIsAllAccounts(), kIsAllAccountsChanged);
  update(hideWatchAccounts_, item.getHideWatchAccounts(), kHideWatchAccountsChanged);
}

}  // namespace velkor::wallet_section

/*
 * Turns the service's provider records into rows for the view. `load` publishes the view,
 * subscribes and sends the one request; the answer comes back through the controller to
 * `updateCryptoServices`.
 */
#include "app/modules/main/wallet_section/buy_sell_crypto/module.h"

#include "app/global/global_singleton.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::wallet_section {

std::string httpsOnly(const std::string& url) {
  return url.starts_with("https://") ? url : std::string();
}

BuySellCryptoModule::BuySellCryptoModule(WalletSectionInterface& delegate,
                                         core::EventEmitter& events,
                                         transaction::TransactionService& transactionService)
    : delegate_(delegate),
      events_(events),
      view_(BuySellCryptoView::newView(*this)),
      viewVariant_(*view_),
      controller_(*this, events, transactionService) {}

BuySellCryptoModule::~BuySellCryptoModule() { dispose(); }

void BuySellCryptoModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("walletSectionBuySellCrypto",
                                                           viewVariant_);
  // Subscribed before asking, so that an answer given at once is heard too.
  controller_.init();
  controller_.fetchCryptoServices();
  // Does not wait for the answer: the section hears that the module is loaded while the list may
  // still be empty.
  moduleLoaded_ = true;
  delegate_.buySellCryptoModuleDidLoad();
}

void BuySellCryptoModule::updateCryptoServices(
    const std::vector<transaction::CryptoRampDtoPtr>& cryptoServices) {
  std::vector<BuySellCryptoItem> rows;
  for (const auto& ramp : cryptoServices) {
    // Null records are left out, so three records with one null give two rows.
    if (ramp == nullptr) continue;
    // A provider's page and logo open outside the app: never over plain http.
    rows.push_back(BuySellCryptoItem::initItem(ramp->name, ramp->description, ramp->fees,
                                               httpsOnly(ramp->logoUrl), httpsOnly(ramp->siteUrl),
                                               ramp->hostname));
  }
  // Replaces the previous rows, so an empty answer clears the list.
  view_->setItems(std::move(rows));
}

void BuySellCryptoModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Unsubscribes first, so that no late answer reaches a view that is being disposed.
  controller_.dispose();
  viewVariant_.dispose();
  view_->dispose();
}

}  // namespace velkor::wallet_section

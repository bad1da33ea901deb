/*
 * Runs the address book from start to teardown. load() publishes the view, fills the rows,
 * subscribes to changes and then lets the view report back, which marks the module loaded and
 * tells the section. After that each announced change runs loadSavedAddresses() again, while
 * writes from the screen go through the controller to the service.
 */
#include "app/modules/main/wallet_section/saved_addresses/module.h"

#include <algorithm>

#include "app/global/global_singleton.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::wallet_section {

bool isPlainAddress(std::string_view text) {
  constexpr std::size_t kLength = 42;
  // 42 is the prefix plus 40 digits. The x must be small, so text starting with "0X" fails; the
  // digits may be in either case, and no checksum is compared.
  if (text.size() != kLength || text.substr(0, 2) != "0x") return false;
  // isxdigit() is undefined for negative values other than EOF, and a plain char can be negative
  // for non-ASCII bytes, hence the cast.
  return std::all_of(text.begin() + 2, text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

SavedAddressesModule::SavedAddressesModule(WalletSectionInterface& delegate,
                                           core::EventEmitter& events,
                                           saved_address::SavedAddressService& savedAddressService)
    : delegate_(delegate), controller_(*this, events, savedAddressService) {
  view_ = SavedAddressesView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
}

SavedAddressesModule::~SavedAddressesModule() { dispose(); }

void SavedAddressesModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("walletSectionSavedAddresses",
                                                           viewVariant_);
  // The rows come before the subscription and before viewDidLoad(), so the section hears of a
  // loaded module only once its list is filled.
  loadSavedAddresses();
  controller_.init();
  view_->load();
}

void SavedAddressesModule::viewDidLoad() {
  moduleLoaded_ = true;
  delegate_.savedAddressesModuleDidLoad();
}

void SavedAddressesModule::loadSavedAddresses() {
  // Rebuilt from the service's full list, so entries deleted there vanish without any matching of
  // old rows to new.
  std::vector<SavedAddressesItem> rows;
  for (const auto& record : controller_.getSavedAddresses()) {
    rows.push_back(SavedAddressesItem::initItem(record->name, record->address, record->favourite,
                                                record->ens, record->chainShortNames,
                                                record->isTest));
  }
  view_->setItems(std::move(rows));
}

std::string SavedAddressesModule::createOrUpdateSavedAddress(const std::string& name,
                                                             const std::string& address,
                                                             bool favourite,
                                                             const std::string& chainShortNames,
                                                             const std::string& ens) {
  // Whatever is pasted in must be an address before it is stored and later
  // offered as a recipient.
  if (!isPlainAddress(address)) return std::string(kInvalidAddress);
  return controller_.createOrUpdateSavedAddress(name, address, favourite, chainShortNames, ens);
}

std::string SavedAddressesModule::deleteSavedAddress(const std::string& address,
                                                     const std::string& ens) {
  return controller_.deleteSavedAddress(address, ens);
}

void SavedAddressesModule::dispose() {
  // The destructor calls this too, so after an explicit dispose() the second run must do nothing.
  if (disposed_) return;
  disposed_ = true;
  // The subscription ends first, so no change event can refill a view that is being torn down.
  controller_.dispose();
  viewVariant_.dispose();
  view_->dispose();
}

}  // namespace velkor::wallet_section

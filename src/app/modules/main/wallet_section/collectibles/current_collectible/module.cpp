/*
 * Wires the page's view and controller together and passes calls between them. A selection goes
 * from the view through update() to the controller, whose lookup comes back through setData() and
 * is turned into an item for the view. load() publishes the view to QML before the view reports
 * back through viewDidLoad().
 */
#include "app/modules/main/wallet_section/collectibles/current_collectible/module.h"

#include "app/global/global_singleton.h"
#include "app/modules/main/wallet_section/collectibles/models/collectible_to_item.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::wallet_section {

CurrentCollectibleModule::CurrentCollectibleModule(
    CollectiblesInterface& delegate, collectible::CollectibleService& collectibleService)
    : delegate_(delegate) {
  view_ = CurrentCollectibleView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<CurrentCollectibleController>(*this, collectibleService);
}

CurrentCollectibleModule::~CurrentCollectibleModule() { dispose(); }

void CurrentCollectibleModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("walletSectionCurrentCollectible",
                                                           viewVariant_);
  controller_->init();
  view_->load();
}

void CurrentCollectibleModule::viewDidLoad() {
  // Set before the parent is told, so isLoaded() is already true inside its callback.
  moduleLoaded_ = true;
  delegate_.currentCollectibleModuleDidLoad();
}

void CurrentCollectibleModule::update(const std::string& address, const codecs::UInt256& tokenId) {
  controller_->update({address, tokenId});
}

void CurrentCollectibleModule::setData(const collectible::CollectionDto& collection,
                                       const collectible::CollectibleDto& collectible,
                                       const network::NetworkDtoPtr& network) {
  view_->setData(collectibleToItem(collectible, collection, false), network);
}

void CurrentCollectibleModule::dispose() {
  // The destructor calls this too, so the flag makes an explicit dispose() followed by destruction
  // run the teardown once.
  if (disposed_) return;
  disposed_ = true;
  viewVariant_.dispose();
  view_->dispose();
}

}  // namespace velkor::wallet_section

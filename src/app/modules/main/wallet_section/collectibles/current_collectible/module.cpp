#include "app/modules/main/wallet_section/collectibles/current_collectible/module.h"

#include "app/global/global_singleton.h"
#include "app/modules/main/wallet_section/collectibles/models/collectible_to_item.h"
#include "logging/logger.h"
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
  moduleLoaded_ = true;
  delegate_.currentCollectibleModuleDidLoad();
}

void CurrentCollectibleModule::update(const std::string& address, const codecs::UInt256& tokenId) {
  const auto& network = controller_->network();
  if (network == nullptr) {
    logging::Logger("wallet-section-module").warn("collectible selected before any network");
    showEmpty();
    return;
  }
  const auto collectible = controller_->getCollectible({address, tokenId});
  const auto collection = controller_->getCollection(collectible->collectionSlug);
  view_->setData(collectibleToItem(*collectible, *collection, false), network->shortName,
                 network->chainColor, network->iconURL);
}

void CurrentCollectibleModule::showEmpty() {
  const auto& network = controller_->network();
  collectible::CollectibleDto none;
  none.id = -1;
  view_->setData(collectibleToItem(none, collectible::CollectionDto{}, false),
                 network ? network->shortName : "", network ? network->chainColor : "",
                 network ? network->iconURL : "");
}

void CurrentCollectibleModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  viewVariant_.dispose();
  view_->dispose();
}

}  // namespace velkor::wallet_section

/*
 * Presents one collectible to QML as properties and takes selections back from it. A selection
 * enters through update() as text, is parsed and goes to the delegate. The answer arrives through
 * setData(), and both that path and the fallback for an unreadable token id end in show(). Only
 * show() replaces the stored item and network texts, and it sends the signals that make QML read
 * the getters again.
 */
#include "app/modules/main/wallet_section/collectibles/current_collectible/view.h"

#include "app/modules/main/wallet_section/collectibles/models/collectible_to_item.h"
#include "logging/logger.h"

namespace velkor::wallet_section {

const qml::BridgedType<CurrentCollectibleView>& CurrentCollectibleView::bridgedType() {
  using B = qml::BridgedType<CurrentCollectibleView>;
  using T = qml::QMetaType;
  using V = CurrentCollectibleView;
  // A function-local static, so the table is built once, on the first call. Properties name their
  // getters by string, so each such name has to match a slot registered above. The three network
  // properties have a signal apiece, while the rest share kCurrentCollectibleChanged because
  // show() replaces the whole item at once.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kNetworkShortNameChanged), B::signal(kNetworkColorChanged),
       B::signal(kNetworkIconUrlChanged), B::signal(kCurrentCollectibleChanged)},
      {B::slot("getNetworkShortName", &V::getNetworkShortName),
       B::slot("getNetworkColor", &V::getNetworkColor),
       B::slot("getNetworkIconUrl", &V::getNetworkIconUrl), B::slot("getName", &V::getName),
       B::slot("getID", &V::getID), B::slot("getTokenID", &V::getTokenID),
       B::slot("getDescription", &V::getDescription),
       B::slot("getBackgroundColor", &V::getBackgroundColor),
       B::slot("getMediaUrl", &V::getMediaUrl), B::slot("getMediaType", &V::getMediaType),
       B::slot("getImageUrl", &V::getImageUrl), B::slot("getCollectionName", &V::getCollectionName),
       B::slot("getCollectionImageUrl", &V::getCollectionImageUrl),
       B::slot("getPermalink", &V::getPermalink), B::slot("getProperties", &V::getProperties),
       B::slot("getRankings", &V::getRankings), B::slot("getStats", &V::getStats),
       B::slot("update", &V::update, {"address", "tokenId"})},
      {B::property("networkShortName", T::QVariant, "getNetworkShortName", {},
                   kNetworkShortNameChanged),
       B::property("networkColor", T::QVariant, "getNetworkColor", {}, kNetworkColorChanged),
       B::property("networkIconUrl", T::QVariant, "getNetworkIconUrl", {}, kNetworkIconUrlChanged),
       B::property("name", T::QVariant, "getName", {}, kCurrentCollectibleChanged),
       B::property("id", T::QVariant, "getID", {}, kCurrentCollectibleChanged),
       B::property("tokenId", T::QVariant, "getTokenID", {}, kCurrentCollectibleChanged),
       B::property("description", T::QVariant, "getDescription", {}, kCurrentCollectibleChanged),
       B::property("backgroundColor", T::QVariant, "getBackgroundColor", {},
                   kCurrentCollectibleChanged),
       B::property("mediaUrl", T::QVariant, "getMediaUrl", {}, kCurrentCollectibleChanged),
       B::property("mediaType", T::QVariant, "getMediaType", {}, kCurrentCollectibleChanged),
       B::property("imageUrl", T::QVariant, "getImageUrl", {}, kCurrentCollectibleChanged),
       B::property("collectionName", T::QVariant, "getCollectionName", {},
                   kCurrentCollectibleChanged),
       B::property("collectionImageUrl", T::QVariant, "getCollectionImageUrl", {},
                   kCurrentCollectibleChanged),
       B::property("permalink", T::QVariant, "getPermalink", {}, kCurrentCollectibleChanged),
       B::property("properties", T::QVariant, "getProperties", {}, kCurrentCollectibleChanged),
       B::property("rankings", T::QVariant, "getRankings", {}, kCurrentCollectibleChanged),
       B::property("stats", T::QVariant, "getStats", {}, kCurrentCollectibleChanged)}};
  return type;
}

std::shared_ptr<CurrentCollectibleView> CurrentCollectibleView::newView(
    CurrentCollectibleInterface& delegate) {
  return qml::makeBridged<CurrentCollectibleView>(delegate);
}

CurrentCollectibleView::CurrentCollectibleView(CurrentCollectibleInterface& delegate)
    : delegate_(delegate),
      propertiesModel_(CollectibleTraitModel::newTraitModel()),
      rankingsModel_(CollectibleTraitModel::newTraitModel()),
      statsModel_(CollectibleTraitModel::newTraitModel()) {}

// Decimal text, the same form update() parses. A 256-bit id could lose digits as a QML number,
// which is a double and exact only up to 2^53.
qml::QVariant CurrentCollectibleView::getTokenID() const {
  return qml::QVariant(codecs::toDecimal(collectible_.getTokenId()));
}

void CurrentCollectibleView::update(const std::string& address, const std::string& tokenId) {
  const auto number = codecs::parseDecimalUInt256(tokenId);
  // The separate test for empty text rejects it whatever the parser returns for it. "12" passes
  // and goes on as the number 12.
  if (!number || tokenId.empty()) {
    logging::Logger("wallet-section-module")
        .warn("collectible selected with a token id that is not a decimal number",
              {{"tokenId", tokenId}});
    // Names no collectible: the empty one, under the network already shown.
    show(collectibleToItem(*collectible::newCollectibleDto(), *collectible::newCollectionDto(),
                           false),
         networkShortName_, networkColor_, networkIconUrl_);
    // The delegate is not called, so no lookup runs for this selection.
    return;
  }
  delegate_.update(address, *number);
}

void CurrentCollectibleView::setData(const CollectiblesItem& item,
                                     const network::NetworkDtoPtr& network) {
  if (network == nullptr) {
    show(item, "", "", "");
  } else {
    show(item, network->shortName, network->chainColor, network->iconURL);
  }
}

void CurrentCollectibleView::show(const CollectiblesItem& item, const std::string& shortName,
                                  const std::string& color, const std::string& iconUrl) {
  // On the fallback path of update() the arguments refer to these very members; they compare
  // equal, so nothing is reassigned or signalled. Otherwise each text signals only when it
  // differs: a new network that happens to have the same colour sends no colour signal.
  if (networkShortName_ != shortName) {
    networkShortName_ = shortName;
    emitSignal(kNetworkShortNameChanged);
  }
  if (networkColor_ != color) {
    networkColor_ = color;
    emitSignal(kNetworkColorChanged);
  }
  if (networkIconUrl_ != iconUrl) {
    networkIconUrl_ = iconUrl;
    emitSignal(kNetworkIconUrlChanged);
  }
  // The item and the three lists are all replaced before the shared signal, so a getter it
  // triggers finds them from the same collectible. The signal is sent even when the same item is
  // shown again.
  collectible_ = item;
  propertiesModel_->setItems(item.getProperties());
  rankingsModel_->setItems(item.getRankings());
  statsModel_->setItems(item.getStats());
  emitSignal(kCurrentCollectibleChanged);
}

void CurrentCollectibleView::dispose() noexcept {
  // The lists are disposed of before the base class, while this object is still intact.
  for (const auto& model : {propertiesModel_, rankingsModel_, statsModel_}) model->dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::wallet_section

/*
 * Declares the object QML binds the detail page to. It keeps the current item, three network texts
 * and three trait models, and its getters wrap these in variants on demand. A selection made
 * through update() changes nothing by itself when its token id is valid: it asks the delegate, and
 * the content changes when the delegate calls setData().
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/wallet_section/collectibles/current_collectible/io_interface.h"
#include "app/modules/main/wallet_section/collectibles/models/collectible_trait_model.h"
#include "app/modules/main/wallet_section/collectibles/models/collectibles_item.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// "walletSectionCurrentCollectible": the detail page of one collectible with
// its network and its three trait lists (the same three models for the
// view's life). Owned by its module; GUI thread only.
class CurrentCollectibleView : public qml::Bridged<CurrentCollectibleView> {
 public:
  // The signal table and emitSignal() both use these constants, so a signal is registered and sent
  // under one spelling.
  static constexpr std::string_view kNetworkShortNameChanged = "networkShortNameChanged";
  static constexpr std::string_view kNetworkColorChanged = "networkColorChanged";
  static constexpr std::string_view kNetworkIconUrlChanged = "networkIconUrlChanged";
  static constexpr std::string_view kCurrentCollectibleChanged = "currentCollectibleChanged";

  [[nodiscard]] static const qml::BridgedType<CurrentCollectibleView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<CurrentCollectibleView> newView(
      CurrentCollectibleInterface& delegate);
  // The delegate is kept as a reference and must outlive the view.
  explicit CurrentCollectibleView(CurrentCollectibleInterface& delegate);

  // Calls straight back into the delegate, so viewDidLoad() runs before load() returns.
  void load() { delegate_.viewDidLoad(); }
  // Shows `item` under the network's texts (empty without a network).
  void setData(const CollectiblesItem& item, const network::NetworkDtoPtr& network);
  void dispose() noexcept;
  [[nodiscard]] const CollectiblesItem& collectible() const { return collectible_; }

  qml::QVariant getNetworkShortName() const { return qml::QVariant(networkShortName_); }
  qml::QVariant getNetworkColor() const { return qml::QVariant(networkColor_); }
  qml::QVariant getNetworkIconUrl() const { return qml::QVariant(networkIconUrl_); }
  qml::QVariant getName() const { return qml::QVariant(collectible_.getName()); }
  qml::QVariant getID() const { return qml::QVariant(collectible_.getId()); }
  qml::QVariant getTokenID() const;
  qml::QVariant getDescription() const { return qml::QVariant(collectible_.getDescription()); }
  qml::QVariant getBackgroundColor() const {
    return qml::QVariant(collectible_.getBackgroundColor());
  }
  qml::QVariant getMediaUrl() const { return qml::QVariant(collectible_.getMediaUrl()); }
  qml::QVariant getMediaType() const { return qml::QVariant(collectible_.getMediaType()); }
  qml::QVariant getImageUrl() const { return qml::QVariant(collectible_.getImageUrl()); }
  qml::QVariant getCollectionName() const {
    return qml::QVariant(collectible_.getCollectionName());
  }
  qml::QVariant getCollectionImageUrl() const {
    return qml::QVariant(collectible_.getCollectionImageUrl());
  }
  qml::QVariant getPermalink() const { return qml::QVariant(collectible_.getPermalink()); }
  // Hands out the list model, not the item's own vector; show() refills that model in place.
  qml::QVariant getProperties() const { return qml::QVariant(*propertiesModel_); }
  qml::QVariant getRankings() const { return qml::QVariant(*rankingsModel_); }
  qml::QVariant getStats() const { return qml::QVariant(*statsModel_); }
  // Text that is no decimal number is logged and shows the empty collectible instead of reaching
  // the delegate.
  void update(const std::string& address, const std::string& tokenId);

 private:
  void show(const CollectiblesItem& item, const std::string& shortName, const std::string& color,
            const std::string& iconUrl);

  CurrentCollectibleInterface& delegate_;
  std::string networkShortName_;
  std::string networkColor_;
  std::string networkIconUrl_;
  // Starts as the empty collectible, so the getters have something to return before the first
  // setData().
  CollectiblesItem collectible_ = CollectiblesItem::initItem();
  // The three models mirror the lists inside collectible_, so they have to change together with
  // it. The constructor fills the pointers, and the getters dereference them without a check.
  std::shared_ptr<CollectibleTraitModel> propertiesModel_;
  std::shared_ptr<CollectibleTraitModel> rankingsModel_;
  std::shared_ptr<CollectibleTraitModel> statsModel_;
};

}  // namespace velkor::wallet_section

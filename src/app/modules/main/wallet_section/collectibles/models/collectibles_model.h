#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/modules/main/wallet_section/collectibles/models/collectible_trait_model.h"
#include "app/modules/main/wallet_section/collectibles/models/collectibles_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::wallet_section {

// The collectibles grid: real rows, then 50 placeholder rows while a page is
// being fetched. Asks for the next page when QML scrolls to its end. Owned
// by the collectibles view; GUI thread only.
class CollectiblesModel
    : public qml::Bridged<CollectiblesModel, qml::RoleListModel<CollectiblesModel>> {
 public:
  static constexpr int kLoadingRows = 50;
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kIsFetchingChanged = "isFetchingChanged";
  static constexpr std::string_view kIsErrorChanged = "isErrorChanged";
  static constexpr std::string_view kAllCollectiblesLoadedChanged = "allCollectiblesLoadedChanged";
  static constexpr std::string_view kRequestFetch = "requestFetch";
  enum Role : int {
    Id = qml::kUserRole + 1,
    Address,
    TokenId,
    Name,
    MediaUrl,
    MediaType,
    ImageUrl,
    BackgroundColor,
    Description,
    Permalink,
    Properties,
    Rankings,
    Stats,
    CollectionName,
    CollectionSlug,
    CollectionImageUrl,
    IsLoading,
    IsPinned,
  };

  [[nodiscard]] static const qml::BridgedType<CollectiblesModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<CollectiblesModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  // A row's trait lists are models this model keeps.
  using Cell = qml::Cell<CollectiblesModel, CollectiblesItem>;
  [[nodiscard]] static qml::RoleTable<Cell> roles();
  [[nodiscard]] std::optional<Cell> rowAt(int row) const { return qml::cellIn(*this, items_, row); }
  [[nodiscard]] bool canFetchMore(const qml::QModelIndex& parent) const override;
  void fetchMore(const qml::QModelIndex& parent) override;

  void setItems(const std::vector<CollectiblesItem>& items);
  void appendItems(const std::vector<CollectiblesItem>& items);
  void setIsFetching(bool value);
  void setIsError(bool value);
  void setAllCollectiblesLoaded(bool value);
  void dispose() noexcept;

  [[nodiscard]] const std::vector<CollectiblesItem>& items() const { return items_; }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] bool getIsFetching() const { return isFetching_; }
  [[nodiscard]] bool getIsError() const { return isError_; }
  [[nodiscard]] bool getAllCollectiblesLoaded() const { return allCollectiblesLoaded_; }

 private:
  void addPlaceholders();
  void removePlaceholders();
  // The trait list of a row for QML. One model per collectible and list,
  // kept while this model lives: QML may hold it past a reset.
  [[nodiscard]] const CollectibleTraitModel& traitModel(const CollectiblesItem& item,
                                                        int role) const;
  template <int role>
  static void traits(const Cell& cell, qml::QVariant& result) {
    result.assign(qml::QVariant(cell.model->traitModel(*cell.item, role)));
  }

  std::vector<CollectiblesItem> items_;
  bool allCollectiblesLoaded_ = false;
  bool isFetching_ = false;
  bool isError_ = false;
  int loadingItemsStartIdx_ = -1;
  mutable std::map<std::tuple<std::string, std::string, int>,
                   std::shared_ptr<CollectibleTraitModel>>
      traitModels_;
};

}  // namespace velkor::wallet_section

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/app_search/result_item.h"
#include "app/modules/shared_models/release_later.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::app_search {

// The rows of the latest search, in the order the module decided. Owned by
// the app search view; GUI thread only.
class ResultModel : public qml::Bridged<ResultModel, qml::RoleListModel<ResultModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  enum Role : int {
    ItemId = qml::kUserRole + 1,
    Content,
    Time,
    TitleId,
    Title,
    SectionName,
    Image,
    Color,
    BadgePrimaryText,
    BadgeSecondaryText,
    BadgeImage,
    BadgeIconColor,
    BadgeIsLetterIdenticon,
    IsUserIcon,
    ColorId,
    ColorHash,
    BadgeColorId,
  };

  [[nodiscard]] static const qml::BridgedType<ResultModel>& bridgedType();
  // Replaced rows, and with them their colour-hash models, are handed to
  // `releaseLater` when given, else dropped at once.
  [[nodiscard]] static std::shared_ptr<ResultModel> newModel(
      shared_models::ReleaseLaterPtr releaseLater = nullptr);

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<ResultItem> roles();
  [[nodiscard]] const ResultItem* rowAt(int row) const { return qml::rowIn(resultList_, row); }
  [[nodiscard]] std::string_view logTopic() const override { return "app-search-module"; }

  [[nodiscard]] int count() const { return static_cast<int>(resultList_.size()); }
  // Each is one model reset, then countChanged.
  void set(const std::vector<ResultItem>& items);
  void set(std::vector<ResultItem>&& items);
  void clear();
  [[nodiscard]] const std::vector<ResultItem>& items() const { return resultList_; }

 private:
  void replace(std::vector<ResultItem> items);

  std::vector<ResultItem> resultList_;
  shared_models::ReleaseLaterPtr releaseLater_;
};

using ResultModelPtr = std::shared_ptr<ResultModel>;

}  // namespace velkor::app_search

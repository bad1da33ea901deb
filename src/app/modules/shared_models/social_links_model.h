#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/social_link_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// A profile's social links for QML, edited row by row by the profile page.
// Owned by its holder; GUI thread only.
class SocialLinksModel
    : public qml::Bridged<SocialLinksModel, qml::RoleListModel<SocialLinksModel>> {
 public:
  enum Role : int { Uuid = qml::kUserRole + 1, Text, Url, LinkType, Icon };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<SocialLinksModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<SocialLinksModel> newSocialLinksModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<SocialLinkItem> roles();
  [[nodiscard]] const SocialLinkItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  [[nodiscard]] std::vector<SocialLinkItem> items() const { return items_; }
  // Text and url both match, ASCII letters compared case-blind.
  [[nodiscard]] bool containsSocialLink(std::string_view text, std::string_view url) const;
  void appendItem(const SocialLinkItem& item);
  bool removeItem(std::string_view uuid);
  // Changes text and url of the row; false when nothing changed.
  bool updateItem(std::string_view uuid, const std::string& text, const std::string& url);
  // False, and nothing moves, unless both rows exist and differ.
  bool moveItem(int fromRow, int toRow);
  void setItems(const std::vector<SocialLinkItem>& items);
  void dispose() noexcept;

 private:
  std::vector<SocialLinkItem> items_;
};

}  // namespace velkor::shared_models

/*
 * Declares a selectable token entry and the QML list model that holds such entries by value. Rows
 * arrive through setItems or addItems and are read by QML through roles, or by C++ code through
 * items and hasItem.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// A token or collectible that a permission criterion can name. A plain value.
struct TokenListItem {
  // The entry's own identifier, separate from the symbol. Nothing here enforces that keys or
  // symbols are unique, so duplicates stay as separate rows.
  std::string key;
  std::string name;
  std::string symbol;
  std::string color;
  // Reaches QML under the role name "icon", not "image".
  std::string image;
  std::int64_t category = 0;

  // Memberwise: two entries are equal only if all six fields match, colour and image included.
  friend bool operator==(const TokenListItem&, const TokenListItem&) = default;
};

// Takes the strings by value and moves them in, so a caller that passes temporaries pays for no
// extra copy.
[[nodiscard]] inline TokenListItem initTokenListItem(std::string key, std::string name,
                                                     std::string symbol, std::string color,
                                                     std::string image, std::int64_t category) {
  return TokenListItem{std::move(key),   std::move(name),  std::move(symbol),
                       std::move(color), std::move(image), category};
}

// The tokens (or collectibles) the permission editor offers. GUI thread only.
class TokenListModel : public qml::Bridged<TokenListModel, qml::RoleListModel<TokenListModel>> {
 public:
  // The values are the role numbers views ask for; their order here is free of the order in the
  // roles table, which names each one explicitly.
  enum Role : int { Key = qml::kUserRole + 1, Name, ShortName, Symbol, Color, Icon, Category };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<TokenListModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<TokenListModel> newTokenListModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<TokenListItem> roles();
  [[nodiscard]] const TokenListItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  void setItems(const std::vector<TokenListItem>& items);
  // One insertion for the batch; an empty batch changes and signals nothing.
  void addItems(const std::vector<TokenListItem>& items);
  [[nodiscard]] bool hasItem(const std::string& symbol) const;
  // A reference to the live rows, not a copy: iterators and element pointers taken from it can
  // dangle after setItems, addItems or dispose.
  [[nodiscard]] const std::vector<TokenListItem>& items() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<TokenListItem> items_;
};

}  // namespace velkor::shared_models

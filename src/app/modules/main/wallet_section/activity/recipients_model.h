/*
 * Declares a flat list model of address strings that grows page by page. Each accepted page
 * updates the rows first and the has-more flag after them, and QML reads both through properties
 * backed by the getters.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::wallet_section {

// The addresses past transfers went to, pages concatenated by the same
// offset rule as the activity list. Owned by the activity controller; GUI
// thread only.
class RecipientsModel : public qml::Bridged<RecipientsModel, qml::RoleListModel<RecipientsModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kHasMoreChanged = "hasMoreChanged";
  // Custom roles start above kUserRole to stay clear of the built-in ones; HasName follows Address
  // by one.
  enum Role : int { Address = qml::kUserRole + 1, HasName };

  [[nodiscard]] static const qml::BridgedType<RecipientsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<RecipientsModel> newRecipientsModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<std::string> roles();
  [[nodiscard]] const std::string* rowAt(int row) const { return qml::rowIn(addresses_, row); }

  // A page at an offset other than 0 or the current count is dropped, together with its hasMore
  // value.
  void addAddresses(std::vector<std::string> addresses, int offset, bool hasMore);
  [[nodiscard]] int getCount() const { return static_cast<int>(addresses_.size()); }
  [[nodiscard]] bool getHasMore() const { return hasMore_; }
  void setHasMore(bool hasMore);
  [[nodiscard]] const std::vector<std::string>& addresses() const { return addresses_; }
  void dispose() noexcept;

 private:
  std::vector<std::string> addresses_;
  // False until a page or setHasMore says otherwise, so an unloaded list does not announce more
  // rows.
  bool hasMore_ = false;
};

}  // namespace velkor::wallet_section

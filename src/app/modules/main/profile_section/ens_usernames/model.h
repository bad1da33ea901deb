/*
 * Declares a list model whose rows live in one private vector and whose count is exposed as a
 * property. Changes go through the three mutators, which notify the views, while the const lookups
 * tell callers whether a name is listed and on which chain it is pending.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/profile_section/ens_usernames/ens_username_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::profile_section::ens_usernames {

// The user's ENS names in insertion order; a (chain, name) pair is listed at
// most once. Names compare exactly. GUI thread only.
class EnsUsernamesModel
    : public qml::Bridged<EnsUsernamesModel, qml::RoleListModel<EnsUsernamesModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  // Numbering starts one past kUserRole, so the three roles are consecutive and stay clear of the
  // framework's built-in ones.
  enum Role : int { EnsUsername = qml::kUserRole + 1, IsPending, ChainId };

  [[nodiscard]] static const qml::BridgedType<EnsUsernamesModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<EnsUsernamesModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<EnsUsernameItem> roles();
  [[nodiscard]] const EnsUsernameItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  // Refers to the live vector: addItem or removeItemByEnsUsername can invalidate iterators and
  // element pointers taken from it.
  [[nodiscard]] const std::vector<EnsUsernameItem>& items() const { return items_; }
  // Returns the row, or -1 when the pair is not listed; chain and name must both match.
  [[nodiscard]] int findIndex(std::int64_t chainId, const std::string& ensUsername) const;
  [[nodiscard]] bool containsEnsUsername(std::int64_t chainId,
                                         const std::string& ensUsername) const {
    return findIndex(chainId, ensUsername) != -1;
  }
  // The first pending row of that name on any chain.
  [[nodiscard]] std::optional<EnsUsernameItem> findPending(const std::string& ensUsername) const;
  void addItem(const EnsUsernameItem& item);
  void removeItemByEnsUsername(std::int64_t chainId, const std::string& ensUsername);
  void updatePendingDuduve(std::int64_t chainId, const std::string& ensUsername,
                           bool pendingDuduve);

 private:
  std::vector<EnsUsernameItem> items_;
};

}  // namespace velkor::profile_section::ens_usernames

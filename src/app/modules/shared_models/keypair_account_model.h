#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/keypair_account_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// The accounts of one keypair, in insertion order; each row hands QML its
// shared account item. The model never changes an item on its own behalf
// and announces only insertions, removals and resets. Addresses match
// without regard to ASCII case, paths exactly. GUI thread only.
class KeyPairAccountModel
    : public qml::Bridged<KeyPairAccountModel, qml::RoleListModel<KeyPairAccountModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  enum Role : int { Account = qml::kUserRole + 1 };

  [[nodiscard]] static const qml::BridgedType<KeyPairAccountModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<KeyPairAccountModel> newKeyPairAccountModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<KeyPairAccountItem> roles();
  [[nodiscard]] const KeyPairAccountItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] std::vector<KeyPairAccountItemPtr> getItems() const { return items_; }
  void setItems(const std::vector<KeyPairAccountItemPtr>& items);
  void addItem(const KeyPairAccountItemPtr& item);
  // The row's item, or a new default item (not added) out of range.
  [[nodiscard]] KeyPairAccountItemPtr getItemAtIndex(int index) const;
  void removeItemAtIndex(int index);
  // Removes the first row of that address.
  void removeItemByAddress(const std::string& address);
  [[nodiscard]] bool containsAccountPath(const std::string& path) const;
  [[nodiscard]] bool containsAccountAddress(const std::string& address) const;
  [[nodiscard]] bool containsPathOutOfTheDefaultVelkorDerivationTree() const;
  // On the first row of that address, replaces each of the three values
  // that is not empty.
  void updateDetailsForAddressIfTheyAreSet(const std::string& address, const std::string& name,
                                           const std::string& colorId, const std::string& emoji);
  // On every row of that address.
  void setBalanceForAddress(const std::string& address, double balance);
  void countChanged() const { emitSignal(kCountChanged); }

 private:
  std::vector<KeyPairAccountItemPtr> items_;
};

using KeyPairAccountModelPtr = std::shared_ptr<KeyPairAccountModel>;

// ASCII letters compared without case; every other byte exactly.
[[nodiscard]] bool sameAddress(std::string_view a, std::string_view b);

}  // namespace velkor::shared_models

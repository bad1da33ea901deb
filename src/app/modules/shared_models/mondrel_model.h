#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/mondrel_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// The smart cards of a list on the settings page, one row per card, in
// insertion order. Key uids, card uids and public keys compare exactly.
// Changes to a row reach QML through the row's own signals, never as a
// data-changed notification. GUI thread only.
class MondrelModel : public qml::Bridged<MondrelModel, qml::RoleListModel<MondrelModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kLockedItemsCountChanged = "lockedItemsCountChanged";
  enum Role : int { Mondrel = qml::kUserRole + 1 };

  [[nodiscard]] static const qml::BridgedType<MondrelModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<MondrelModel> newMondrelModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<MondrelItem> roles();
  [[nodiscard]] const MondrelItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  // Counted on each read.
  [[nodiscard]] int getLockedItemsCount() const;
  [[nodiscard]] const std::vector<MondrelItemPtr>& getItems() const { return items_; }

  void setItems(const std::vector<MondrelItemPtr>& items);
  void addItem(const MondrelItemPtr& item);
  // Outside 0 .. count - 1 nothing happens.
  void removeItem(int index);
  // The first match, or null.
  [[nodiscard]] MondrelItemPtr getItemForKeyUid(const std::string& keyUid) const;
  [[nodiscard]] MondrelItemPtr getItemForMondrelUid(const std::string& mondrelUid) const;
  // Row of the first item with that public key, or -1.
  [[nodiscard]] int findIndexForMember(const std::string& pubKey) const;
  void setImage(const std::string& pubKey, const std::string& image);
  void setLockedForMondrelsWithKeyUid(const std::string& keyUid, bool locked);
  void setLockedForMondrelWithMondrelUid(const std::string& mondrelUid, bool locked);
  void setNameForMondrelWithMondrelUid(const std::string& mondrelUid, const std::string& name);
  void setMondrelUid(const std::string& mondrelUid, const std::string& mondrelNewUid);
  void removeAccountsFromMondrelsWithKeyUid(const std::string& keyUid,
                                            const std::vector<std::string>& accountsToRemove,
                                            bool removeMondrelItemIfHasNoAccounts);
  void removeAccountsFromMondrelWithMondrelUid(const std::string& mondrelUid,
                                               const std::vector<std::string>& accountsToRemove,
                                               bool removeMondrelItemIfHasNoAccounts);
  void updateDetailsForAddressForKeyPairsWithKeyUid(const std::string& keyUid,
                                                    const std::string& address,
                                                    const std::string& name,
                                                    const std::string& colorId,
                                                    const std::string& emoji);

  void dispose() noexcept;

 private:
  template <class Matches>
  void removeAccountsFromMatching(Matches matches, const std::vector<std::string>& accountsToRemove,
                                  bool removeMondrelItemIfHasNoAccounts);

  std::vector<MondrelItemPtr> items_;
};

using MondrelModelPtr = std::shared_ptr<MondrelModel>;

}  // namespace velkor::shared_models

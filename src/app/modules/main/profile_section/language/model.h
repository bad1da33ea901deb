/*
 * Declares the list model behind the language page, which keeps its rows in a vector and leaves
 * role lookup to the RoleListModel base, through roles() and rowAt().
 */
#pragma once

#include <memory>
#include <vector>

#include "app/modules/main/profile_section/language/item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::profile_section {

// The installed interface languages, rebuilt whole at load. Owned by the
// language view; GUI thread only.
class LanguageModel : public qml::Bridged<LanguageModel, qml::RoleListModel<LanguageModel>> {
 public:
  // Numbering starts just above kUserRole, clear of the built-in roles, and runs on from there:
  // Native is kUserRole + 3.
  enum Role : int { Locale = qml::kUserRole + 1, Name, Native, Flag, State };

  [[nodiscard]] static const qml::BridgedType<LanguageModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<LanguageModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<LanguageItem> roles();
  [[nodiscard]] const LanguageItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  void setItems(std::vector<LanguageItem> items);
  [[nodiscard]] const std::vector<LanguageItem>& items() const { return items_; }
  // Empties the rows without a model reset.
  void dispose() noexcept;

 private:
  std::vector<LanguageItem> items_;
};

}  // namespace velkor::profile_section

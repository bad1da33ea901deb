/*
 * Serves the installed languages to QML as a flat, read-only list in which each row exposes the
 * fields of one LanguageItem by role name. The list is only ever replaced whole.
 */
#include "app/modules/main/profile_section/language/model.h"

#include <utility>

namespace velkor::profile_section {

const qml::BridgedType<LanguageModel>& LanguageModel::bridgedType() {
  using B = qml::BridgedType<LanguageModel>;
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<LanguageModel> LanguageModel::newModel() {
  return qml::makeBridged<LanguageModel>();
}

int LanguageModel::rowCount(const qml::QModelIndex& parent) const {
  // A valid parent is a row of this list, and rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

qml::RoleTable<LanguageItem> LanguageModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<LanguageItem>({
      {Locale, "locale", qml::read<&LanguageItem::locale>},
      {Name, "name", qml::read<&LanguageItem::name>},
      {Native, "native", qml::read<&LanguageItem::native>},
      {Flag, "flag", qml::read<&LanguageItem::flag>},
      {State, "state", qml::read<&LanguageItem::state>},
  });
  return kRoles;
}

void LanguageModel::setItems(std::vector<LanguageItem> items) {
  // The swap has to sit between the two reset calls, so that attached views drop their old rows
  // before reading new ones.
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

void LanguageModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::profile_section

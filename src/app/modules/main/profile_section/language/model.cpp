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
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

void LanguageModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(items_.size())) {
    return;
  }
  const LanguageItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Locale:
      result.setStringVal(item.locale);
      break;
    case Name:
      result.setStringVal(item.name);
      break;
    case Native:
      result.setStringVal(item.native);
      break;
    case Flag:
      result.setStringVal(item.flag);
      break;
    case State:
      result.setIntVal(static_cast<std::int64_t>(item.state));
      break;
    default:
      break;
  }
}

qml::RoleNames LanguageModel::roleNames() const {
  return {{Locale, "locale"}, {Name, "name"}, {Native, "native"}, {Flag, "flag"}, {State, "state"}};
}

void LanguageModel::setItems(std::vector<LanguageItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

void LanguageModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::profile_section

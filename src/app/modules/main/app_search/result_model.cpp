/*
 * Keeps the current search rows for QML as a list model. Both set() overloads and clear() go
 * through replace(), which swaps the whole list inside one model reset, passes the old rows to the
 * release-later holder if there is one, and then announces the count. roles() maps role numbers
 * and names to ResultItem fields, and bridgedType() exposes the count as a slot and a notifying
 * property.
 */
#include "app/modules/main/app_search/result_model.h"

#include <memory>

namespace velkor::app_search {

const qml::BridgedType<ResultModel>& ResultModel::bridgedType() {
  using B = qml::BridgedType<ResultModel>;
  using T = qml::QMetaType;
  // Built once, on the first call. The property names its reader by text, so "count" there has to
  // match the slot name registered above it.
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("count", &ResultModel::count)},
                      {B::property("count", T::Int, "count", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<ResultModel> ResultModel::newModel(shared_models::ReleaseLaterPtr releaseLater) {
  auto model = qml::makeBridged<ResultModel>();
  // Set before the model is handed out, so the first replace() already sees it. Null is allowed.
  model->releaseLater_ = std::move(releaseLater);
  return model;
}

int ResultModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children.
  return parent.isValid() ? 0 : count();
}

qml::RoleTable<ResultItem> ResultModel::roles() {
  // Delegates refer to these names as text, so renaming one breaks QML without a C++ compile
  // error.
  static constexpr auto kRoles = qml::makeRoles<ResultItem>({
      {ItemId, "itemId", qml::read<&ResultItem::itemId>},
      {Content, "content", qml::read<&ResultItem::content>},
      {Time, "time", qml::read<&ResultItem::time>},
      {TitleId, "titleId", qml::read<&ResultItem::titleId>},
      {Title, "title", qml::read<&ResultItem::title>},
      {SectionName, "sectionName", qml::read<&ResultItem::sectionName>},
      {Image, "image", qml::read<&ResultItem::image>},
      {Color, "color", qml::read<&ResultItem::color>},
      {BadgePrimaryText, "badgePrimaryText", qml::read<&ResultItem::badgePrimaryText>},
      {BadgeSecondaryText, "badgeSecondaryText", qml::read<&ResultItem::badgeSecondaryText>},
      {BadgeImage, "badgeImage", qml::read<&ResultItem::badgeImage>},
      {BadgeIconColor, "badgeIconColor", qml::read<&ResultItem::badgeIconColor>},
      {BadgeIsLetterIdenticon, "badgeIsLetterIdenticon",
       qml::read<&ResultItem::badgeIsLetterIdenticon>},
      {IsUserIcon, "isUserIcon", qml::read<&ResultItem::isUserIcon>},
      {ColorId, "colorId", qml::read<&ResultItem::colorId>},
      {ColorHash, "colorHash", qml::read<&ResultItem::colorHash>},
      {BadgeColorId, "badgeColorId", qml::read<&ResultItem::badgeColorId>},
  });
  return kRoles;
}

// The by-value parameter of replace() makes a copy here, so passing this model's own items()
// works.
void ResultModel::set(const std::vector<ResultItem>& items) { replace(items); }

void ResultModel::set(std::vector<ResultItem>&& items) { replace(std::move(items)); }

void ResultModel::clear() { replace({}); }

void ResultModel::replace(std::vector<ResultItem> items) {
  std::vector<ResultItem> replaced;
  beginResetModel();
  // The old rows move to a local, so their destruction or hand-over falls outside the reset.
  replaced.swap(resultList_);
  resultList_ = std::move(items);
  endResetModel();
  // The rows go whole, with the colour-hash models QML may still read: a
  // large outcome shares a few models among thousands of rows.
  if (releaseLater_ != nullptr && !replaced.empty()) {
    // Moving the vector into the shared holder copies no row. Without a holder, the old rows die
    // when this function returns, after countChanged.
    releaseLater_->hold(std::make_shared<const std::vector<ResultItem>>(std::move(replaced)));
  }
  // Sent even when the count stays the same, for example when 5 rows replace 5 others or an empty
  // model is cleared.
  emitSignal(kCountChanged);
}

}  // namespace velkor::app_search

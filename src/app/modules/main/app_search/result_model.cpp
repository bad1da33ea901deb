#include "app/modules/main/app_search/result_model.h"

#include <memory>

namespace velkor::app_search {

const qml::BridgedType<ResultModel>& ResultModel::bridgedType() {
  using B = qml::BridgedType<ResultModel>;
  using T = qml::QMetaType;
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("count", &ResultModel::count)},
                      {B::property("count", T::Int, "count", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<ResultModel> ResultModel::newModel(shared_models::ReleaseLaterPtr releaseLater) {
  auto model = qml::makeBridged<ResultModel>();
  model->releaseLater_ = std::move(releaseLater);
  return model;
}

int ResultModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children.
  return parent.isValid() ? 0 : count();
}

void ResultModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= count()) return;
  const ResultItem& item = resultList_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case ItemId:
      result.setStringVal(item.itemId());
      break;
    case Content:
      result.setStringVal(item.content());
      break;
    case Time:
      result.setStringVal(item.time());
      break;
    case TitleId:
      result.setStringVal(item.titleId());
      break;
    case Title:
      result.setStringVal(item.title());
      break;
    case SectionName:
      result.setStringVal(item.sectionName());
      break;
    case Image:
      result.setStringVal(item.image());
      break;
    case Color:
      result.setStringVal(item.color());
      break;
    case BadgePrimaryText:
      result.setStringVal(item.badgePrimaryText());
      break;
    case BadgeSecondaryText:
      result.setStringVal(item.badgeSecondaryText());
      break;
    case BadgeImage:
      result.setStringVal(item.badgeImage());
      break;
    case BadgeIconColor:
      result.setStringVal(item.badgeIconColor());
      break;
    case BadgeIsLetterIdenticon:
      result.setBoolVal(item.badgeIsLetterIdenticon());
      break;
    case IsUserIcon:
      result.setBoolVal(item.isUserIcon());
      break;
    case ColorId:
      result.setIntVal(item.colorId());
      break;
    case ColorHash:
      if (item.colorHash() != nullptr) result = qml::QVariant(*item.colorHash());
      break;
    default:
      break;
  }
}

qml::RoleNames ResultModel::roleNames() const {
  return {{ItemId, "itemId"},
          {Content, "content"},
          {Time, "time"},
          {TitleId, "titleId"},
          {Title, "title"},
          {SectionName, "sectionName"},
          {Image, "image"},
          {Color, "color"},
          {BadgePrimaryText, "badgePrimaryText"},
          {BadgeSecondaryText, "badgeSecondaryText"},
          {BadgeImage, "badgeImage"},
          {BadgeIconColor, "badgeIconColor"},
          {BadgeIsLetterIdenticon, "badgeIsLetterIdenticon"},
          {IsUserIcon, "isUserIcon"},
          {ColorId, "colorId"},
          {ColorHash, "colorHash"}};
}

void ResultModel::set(const std::vector<ResultItem>& items) { replace(items); }

void ResultModel::set(std::vector<ResultItem>&& items) { replace(std::move(items)); }

void ResultModel::clear() { replace({}); }

void ResultModel::replace(std::vector<ResultItem> items) {
  std::vector<ResultItem> replaced;
  beginResetModel();
  replaced.swap(resultList_);
  resultList_ = std::move(items);
  endResetModel();
  // The rows go whole, with the colour-hash models QML may still read: a
  // large outcome shares a few models among thousands of rows.
  if (releaseLater_ != nullptr && !replaced.empty()) {
    releaseLater_->hold(std::make_shared<const std::vector<ResultItem>>(std::move(replaced)));
  }
  emitSignal(kCountChanged);
}

}  // namespace velkor::app_search

/*
 * Keeps social links as flat rows that QML can show, edit and reorder. Rows are found by uuid,
 * except in moveItem, which takes row numbers, and containsSocialLink, which compares content.
 * Changes that add, remove, move or replace rows happen between Qt's begin and end calls, and
 * those that can alter the count emit its signal afterwards.
 */
#include "app/modules/shared_models/social_links_model.h"

#include <boost/algorithm/string/predicate.hpp>
#include <span>

namespace velkor::shared_models {

const qml::BridgedType<SocialLinksModel>& SocialLinksModel::bridgedType() {
  using B = qml::BridgedType<SocialLinksModel>;
  static const B type{"SocialLinksModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &SocialLinksModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<SocialLinksModel> SocialLinksModel::newSocialLinksModel() {
  return qml::makeBridged<SocialLinksModel>();
}

int SocialLinksModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows under a row would make views walk a tree that is not there.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<SocialLinkItem> SocialLinksModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<SocialLinkItem>({
      {Uuid, "uuid", qml::read<&SocialLinkItem::uuid>},
      {Text, "text", qml::read<&SocialLinkItem::text>},
      {Url, "url", qml::read<&SocialLinkItem::url>},
      {LinkType, "linkType", qml::read<&SocialLinkItem::linkType>},
      {Icon, "icon", qml::read<&SocialLinkItem::icon>},
  });
  return kRoles;
}

bool SocialLinksModel::containsSocialLink(std::string_view text, std::string_view url) const {
  for (const SocialLinkItem& item : items_) {
    // The classic locale keeps the answer independent of the user's settings. "Blog" matches
    // "blog", but a url with an extra trailing slash counts as different.
    if (boost::algorithm::iequals(item.text, text, std::locale::classic()) &&
        boost::algorithm::iequals(item.url, url, std::locale::classic())) {
      return true;
    }
  }
  return false;
}

void SocialLinksModel::appendItem(const SocialLinkItem& item) {
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(item);
  endInsertRows();
  emitSignal(kCountChanged);
}

bool SocialLinksModel::removeItem(std::string_view uuid) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].uuid != uuid) continue;
    const int row = static_cast<int>(i);
    beginRemoveRows(qml::QModelIndex(), row, row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
    emitSignal(kCountChanged);
    return true;
  }
  return false;
}

bool SocialLinksModel::updateItem(std::string_view uuid, const std::string& text,
                                  const std::string& url) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    SocialLinkItem& item = items_[i];
    if (item.uuid != uuid) continue;
    std::vector<int> roles;
    if (item.text != text) {
      item.text = text;
      roles.push_back(Text);
    }
    if (item.url != url) {
      item.url = url;
      roles.push_back(Url);
    }
    // Without a difference there is nothing to announce, so a matching but unchanged row ends in
    // false, just like an unknown uuid.
    if (roles.empty()) continue;
    const qml::QModelIndex at = createIndex(static_cast<int>(i), 0);
    dataChanged(at, at, std::span<const int>(roles));
    return true;
  }
  return false;
}

bool SocialLinksModel::moveItem(int fromRow, int toRow) {
  const int last = getCount() - 1;
  if (toRow < 0 || toRow > last || fromRow < 0 || fromRow > last || fromRow == toRow) return false;
  // Qt wants the row before which the item goes, counted while it is still in its old place.
  // Moving B from row 1 to 3 in A B C D E passes 4; erasing B then gives A C D E, and inserting at
  // 3 gives A C D B E. Moving up needs no shift.
  const int destination = fromRow < toRow ? toRow + 1 : toRow;
  if (!beginMoveRows(qml::QModelIndex(), fromRow, fromRow, qml::QModelIndex(), destination)) {
    return false;
  }
  SocialLinkItem moved = items_[static_cast<std::size_t>(fromRow)];
  items_.erase(items_.begin() + fromRow);
  items_.insert(items_.begin() + toRow, std::move(moved));
  endMoveRows();
  return true;
}

void SocialLinksModel::setItems(const std::vector<SocialLinkItem>& items) {
  // A reset makes views drop what they know and read all rows again; no rows are compared.
  beginResetModel();
  items_ = items;
  endResetModel();
  emitSignal(kCountChanged);
}

void SocialLinksModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models

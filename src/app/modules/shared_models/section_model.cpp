/*
 * Keeps the navigation sections as flat rows and tells QML what changed in them. Lookups by id go
 * through getItemIndex, whose -1 lets edits and removals of an unknown section end quietly.
 * Changes to a row write it first and announce its roles after, so a view that reads back at once
 * gets the new value. Adding and removing wrap the vector change in Qt's begin and end calls,
 * followed by the count signal. Lookups that return an item return a copy, empty when nothing
 * matches.
 */
#include "app/modules/shared_models/section_model.h"

#include <nlohmann/json.hpp>

namespace velkor::shared_models {
namespace {

// Must run before an integer from QML is cast to the enum. It tests a range, so a section type
// added outside these two ends would be refused until the bounds move with it.
bool isSectionType(std::int64_t value) {
  return value >= static_cast<std::int64_t>(SectionType::LoadingSection) &&
         value <= static_cast<std::int64_t>(SectionType::CommunitiesPortal);
}

}  // namespace

const qml::BridgedType<SectionModel>& SectionModel::bridgedType() {
  using B = qml::BridgedType<SectionModel>;
  // Built once, on the first call. The signal names are the constants that emitSignal uses, so the
  // declared and the emitted name cannot drift apart. The count property has kCountChanged as its
  // notifier: a method that adds or removes rows has to emit it, or bindings on count go stale.
  static const B type{
      "SectionModel",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kSectionVisibilityUpdated),
       B::signal(kNotificationsCountChanged)},
      {B::slot("getCount", &SectionModel::getCount),
       B::slot("getItemEnabledBySectionType", &SectionModel::getItemEnabledBySectionType,
               {"sectionType"}),
       B::slot("getSectionNameById", &SectionModel::getSectionNameById, {"sectionId"}),
       B::slot("getSectionByIdJson", &SectionModel::getSectionByIdJson, {"sectionId"})},
      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<SectionModel> SectionModel::newModel() { return qml::makeBridged<SectionModel>(); }

int SectionModel::rowCount(const qml::QModelIndex& parent) const {
  // A valid parent means Qt is asking for the children of a row, and a flat list has none.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<SectionItem> SectionModel::roles() {
  // Each entry ties a role number to its QML name and to the getter that supplies the value. A new
  // role belongs in three places: the enum, this table and, because editItem replaces the whole
  // row, the list announced there.
  static constexpr auto kRoles = qml::makeRoles<SectionItem>({
      {Id, "id", qml::read<&SectionItem::id>},
      {SectionTypeRole, "sectionType", qml::read<&SectionItem::sectionType>},
      {Name, "name", qml::read<&SectionItem::name>},
      {MemberRoleRole, "memberRole", qml::read<&SectionItem::memberRole>},
      {Description, "description", qml::read<&SectionItem::description>},
      {IntroMessage, "introMessage", qml::read<&SectionItem::introMessage>},
      {OutroMessage, "outroMessage", qml::read<&SectionItem::outroMessage>},
      {Image, "image", qml::read<&SectionItem::image>},
      {BannerImageData, "bannerImageData", qml::read<&SectionItem::bannerImageData>},
      {Icon, "icon", qml::read<&SectionItem::icon>},
      {Color, "color", qml::read<&SectionItem::color>},
      {Tags, "tags", qml::read<&SectionItem::tags>},
      {HasNotification, "hasNotification", qml::read<&SectionItem::hasNotification>},
      {NotificationsCount, "notificationsCount", qml::read<&SectionItem::notificationsCount>},
      {Active, "active", qml::read<&SectionItem::active>},
      {Enabled, "enabled", qml::read<&SectionItem::enabled>},
      {Joined, "joined", qml::read<&SectionItem::joined>},
      {Spectated, "spectated", qml::read<&SectionItem::spectated>},
      {IsMember, "isMember", qml::read<&SectionItem::isMember>},
      {CanJoin, "canJoin", qml::read<&SectionItem::canJoin>},
      {CanManageUsers, "canManageUsers", qml::read<&SectionItem::canManageUsers>},
      {CanRequestAccess, "canRequestAccess", qml::read<&SectionItem::canRequestAccess>},
      {Access, "access", qml::read<&SectionItem::access>},
      {EnsOnly, "ensOnly", qml::read<&SectionItem::ensOnly>},
      {Muted, "muted", qml::read<&SectionItem::muted>},
      {MembersModel, "members", qml::read<&SectionItem::members>},
      {PendingRequestsToJoinModel, "pendingRequestsToJoin",
       qml::read<&SectionItem::pendingRequestsToJoin>},
      {HistoryArchiveSupportEnabled, "historyArchiveSupportEnabled",
       qml::read<&SectionItem::historyArchiveSupportEnabled>},
      {PinMessageAllMembersEnabled, "pinMessageAllMembersEnabled",
       qml::read<&SectionItem::pinMessageAllMembersEnabled>},
      {BannedMembersModel, "bannedMembers", qml::read<&SectionItem::bannedMembers>},
      {Encrypted, "encrypted", qml::read<&SectionItem::encrypted>},
      {CommunityTokensModel, "communityTokens", qml::read<&SectionItem::communityTokens>},
      {PendingMemberRequestsModel, "pendingMemberRequests",
       qml::read<&SectionItem::pendingMemberRequests>},
      {DeclinedMemberRequestsModel, "declinedMemberRequests",
       qml::read<&SectionItem::declinedMemberRequests>},
      {AmIBanned, "amIBanned", qml::read<&SectionItem::amIBanned>},
  });
  return kRoles;
}

SectionItem SectionModel::getItemBySectionType(SectionType sectionType) const {
  // The first match in row order. Several rows can have the type Community, and for that type the
  // answer is merely the topmost one.
  for (const SectionItem& item : items_) {
    if (item.sectionType() == sectionType) return item;
  }
  return {};
}

bool SectionModel::getItemEnabledBySectionType(std::int64_t sectionType) const {
  if (!isSectionType(sectionType)) return false;
  const SectionItem item = getItemBySectionType(static_cast<SectionType>(sectionType));
  return !item.isEmpty() && item.enabled();
}

std::string SectionModel::getSectionNameById(std::string_view sectionId) const {
  const int row = getItemIndex(sectionId);
  return row == -1 ? std::string() : items_[static_cast<std::size_t>(row)].name();
}

// An unknown id gives an empty string, not an empty object, so a caller must check before parsing.
// The ordered type keeps the keys as written here. Of the list models only a member count goes in,
// as nbMembers, with 0 when there is no member model.
std::string SectionModel::getSectionByIdJson(std::string_view sectionId) const {
  const int row = getItemIndex(sectionId);
  if (row == -1) return {};
  const SectionItem& item = items_[static_cast<std::size_t>(row)];
  nlohmann::ordered_json json = {
      {"id", item.id()},
      {"name", item.name()},
      {"memberRole", static_cast<std::int64_t>(item.memberRole())},
      {"description", item.description()},
      {"introMessage", item.introMessage()},
      {"outroMessage", item.outroMessage()},
      {"image", item.image()},
      {"bannerImageData", item.bannerImageData()},
      {"icon", item.icon()},
      {"color", item.color()},
      {"tags", item.tags()},
      {"hasNotification", item.hasNotification()},
      {"notificationsCount", item.notificationsCount()},
      {"active", item.active()},
      {"enabled", item.enabled()},
      {"joined", item.joined()},
      {"spectated", item.spectated()},
      {"canJoin", item.canJoin()},
      {"canManageUsers", item.canManageUsers()},
      {"canRequestAccess", item.canRequestAccess()},
      {"isMember", item.isMember()},
      {"amIBanned", item.amIBanned()},
      {"access", item.access()},
      {"ensOnly", item.ensOnly()},
      {"nbMembers", item.members() != nullptr ? item.members()->getCount() : 0},
      {"encrypted", item.encrypted()}};
  // Peer texts may hold anything; never fail on a bad byte.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::int64_t SectionModel::allMentionsCount() const {
  std::int64_t total = 0;
  for (const SectionItem& item : items_) {
    // Only chats and communities count, enabled or not: with 2 on the chat section, 3 on a
    // community and 4 on a section of another type, the total is 5.
    if (item.sectionType() == SectionType::Chat || item.sectionType() == SectionType::Community) {
      total += item.notificationsCount();
    }
  }
  return total;
}

SectionItem SectionModel::getNthEnabledItem(std::int64_t nth) const {
  // A first bound only: nth counts enabled rows, and there may be fewer of those than rows. With
  // rows enabled, disabled, enabled, nth 1 gives the third row, while nth 2 passes this test and
  // falls out of the loop to the empty item.
  if (nth < 0 || nth >= getCount()) return {};
  std::int64_t counted = 0;
  for (const SectionItem& item : items_) {
    if (!item.enabled()) continue;
    if (counted == nth) return item;
    ++counted;
  }
  return {};
}

SectionItem SectionModel::getItemById(std::string_view sectionId) const {
  const int row = getItemIndex(sectionId);
  return row == -1 ? SectionItem() : items_[static_cast<std::size_t>(row)];
}

bool SectionModel::isItemExist(std::string_view sectionId) const {
  return getItemIndex(sectionId) != -1;
}

// Ids are compared exactly. Callers must test for -1 before the cast to size_t, which would turn
// it into a huge index.
int SectionModel::getItemIndex(std::string_view sectionId) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].id() == sectionId) return static_cast<int>(row);
  }
  return -1;
}

void SectionModel::addItem(const SectionItem& item) { addItem(item, getCount()); }

void SectionModel::addItem(const SectionItem& item, int index) {
  // Keeps ids unique, which the lookups by id rely on. The existing row stays as it is and no
  // signal goes out; editItem is the way to replace it.
  if (isItemExist(item.id())) return;
  // With 4 rows, index 4 appends as asked, and 7 or -1 becomes 4. This comes before
  // beginInsertRows, which must be told the row where the item really lands.
  if (index < 0 || index > getCount()) index = getCount();
  beginInsertRows(qml::QModelIndex(), index, index);
  items_.insert(items_.begin() + index, item);
  endInsertRows();
  emitSignal(kCountChanged);
}

void SectionModel::announceRow(int row, std::initializer_list<int> roles) {
  // Both corners are the same cell, so a single row is refreshed. The roles sit in the caller's
  // temporary list, which is gone once the call is over.
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, std::span<const int>(roles.begin(), roles.size()));
}

void SectionModel::editItem(const SectionItem& item) {
  const int row = getItemIndex(item.id());
  if (row == -1) return;
  // Replaces the model pointers too: the row takes over the new item's models, while holders of an
  // older copy keep the old ones.
  items_[static_cast<std::size_t>(row)] = item;
  // Every role the row has: QML must not keep showing a flag the new row
  // no longer carries.
  announceRow(row, {Name,
                    MemberRoleRole,
                    Description,
                    IntroMessage,
                    OutroMessage,
                    Image,
                    BannerImageData,
                    Icon,
                    Color,
                    Tags,
                    HasNotification,
                    NotificationsCount,
                    IsMember,
                    CanJoin,
                    Joined,
                    Spectated,
                    Muted,
                    MembersModel,
                    PendingRequestsToJoinModel,
                    HistoryArchiveSupportEnabled,
                    PinMessageAllMembersEnabled,
                    BannedMembersModel,
                    Encrypted,
                    CommunityTokensModel,
                    PendingMemberRequestsModel,
                    DeclinedMemberRequestsModel,
                    AmIBanned,
                    Id,
                    SectionTypeRole,
                    Active,
                    Enabled,
                    CanManageUsers,
                    CanRequestAccess,
                    Access,
                    EnsOnly});
}

void SectionModel::setMuted(std::string_view sectionId, bool muted) {
  const int row = getItemIndex(sectionId);
  if (row == -1) return;
  items_[static_cast<std::size_t>(row)].setMuted(muted);
  announceRow(row, {Muted});
}

void SectionModel::removeItem(std::string_view sectionId) {
  const int row = getItemIndex(sectionId);
  if (row == -1) return;
  // Announced while the row still exists, as Qt requires; erasing first would leave views with an
  // index to a row that is gone.
  beginRemoveRows(qml::QModelIndex(), row, row);
  items_.erase(items_.begin() + row);
  endRemoveRows();
  emitSignal(kCountChanged);
}

void SectionModel::setActiveSection(std::string_view sectionId) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const int row = static_cast<int>(i);
    // One pass clears the old active row and sets the new one, whichever comes first. Clearing is
    // tested before setting, so a row that is already active goes off and on again, with two
    // announcements, and ends up active. An id that matches no row leaves no section active.
    if (items_[i].active()) {
      items_[i].setActive(false);
      announceRow(row, {Active});
    }
    if (items_[i].id() == sectionId) {
      items_[i].setActive(true);
      announceRow(row, {Active});
    }
  }
}

void SectionModel::enableDisableSection(SectionType sectionType, bool value) {
  if (sectionType == SectionType::Community) {
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].sectionType() != SectionType::Community) continue;
      items_[i].setEnabled(value);
      if (first == -1) first = static_cast<int>(i);
      last = static_cast<int>(i);
    }
    // One announcement covers the span from the first to the last community. With communities in
    // rows 3, 5 and 6 it reaches from 3 to 6, and row 4 is reread though it has not changed.
    // Without a community, first is still -1 and no range is announced.
    if (first != -1) {
      const int roles[] = {Enabled};
      dataChanged(createIndex(first, 0), createIndex(last, 0), std::span<const int>(roles));
    }
  } else {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].sectionType() != sectionType) continue;
      items_[i].setEnabled(value);
      announceRow(static_cast<int>(i), {Enabled});
    }
  }
  // Sent once per call, however many rows changed, and also when none matched.
  emitSignal(kSectionVisibilityUpdated);
}

void SectionModel::updateNotifications(std::string_view sectionId, bool hasNotification,
                                       std::int64_t notificationsCount) {
  const int row = getItemIndex(sectionId);
  if (row == -1) return;
  SectionItem& item = items_[static_cast<std::size_t>(row)];
  item.setHasNotification(hasNotification);
  item.setNotificationsCount(notificationsCount);
  // This speaks for one row; the signal after it tells listeners that a total such as
  // allMentionsCount may have changed.
  announceRow(row, {HasNotification, NotificationsCount});
  emitSignal(kNotificationsCountChanged);
}

void SectionModel::dispose() noexcept {
  // No begin and end calls and no count signal here: this ends the model and is not an edit of its
  // rows.
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models

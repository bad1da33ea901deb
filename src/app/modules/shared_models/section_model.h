/*
 * Declares the QML list of navigation sections, with its role numbers, signal names, lookups and
 * changes. Changes have to go through the methods here, which edit the stored row and announce it;
 * an item obtained from a lookup is a copy, and setting a flag on it reaches neither the row nor
 * QML.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/section_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// The list of sections for QML: rows unique by id, looked up in order (the
// first match wins). Each change announces exactly the roles it names.
// Owned by its view; GUI thread only.
class SectionModel : public qml::Bridged<SectionModel, qml::RoleListModel<SectionModel>> {
 public:
  // Numbers run on from the first value above Qt's user role, clear of the built-in roles. The
  // suffix in SectionTypeRole and MemberRoleRole matters: an enumerator called SectionType or
  // MemberRole would hide the type of that name inside the class.
  enum Role : int {
    Id = qml::kUserRole + 1,
    SectionTypeRole,
    Name,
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
    Active,
    Enabled,
    Joined,
    Spectated,
    IsMember,
    CanJoin,
    CanManageUsers,
    CanRequestAccess,
    Access,
    EnsOnly,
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
  };
  // addItem and removeItem emit this one, but only when a row was really added or removed.
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kSectionVisibilityUpdated = "sectionVisibilityUpdated";
  static constexpr std::string_view kNotificationsCountChanged = "notificationsCountChanged";

  [[nodiscard]] static const qml::BridgedType<SectionModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<SectionModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<SectionItem> roles();
  // Points into the row storage, so do not keep the pointer across a change that adds or removes
  // rows.
  [[nodiscard]] const SectionItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] SectionItem getItemBySectionType(SectionType sectionType) const;
  // False for a value that names no section type.
  [[nodiscard]] bool getItemEnabledBySectionType(std::int64_t sectionType) const;
  [[nodiscard]] std::string getSectionNameById(std::string_view sectionId) const;
  [[nodiscard]] std::string getSectionByIdJson(std::string_view sectionId) const;
  [[nodiscard]] std::int64_t allMentionsCount() const;
  // Counts from 0 over the enabled rows only, so the number is not a row index.
  [[nodiscard]] SectionItem getNthEnabledItem(std::int64_t nth) const;
  [[nodiscard]] SectionItem getItemById(std::string_view sectionId) const;
  [[nodiscard]] bool isItemExist(std::string_view sectionId) const;
  [[nodiscard]] int getItemIndex(std::string_view sectionId) const;
  // A live reference, not a snapshot: a loop over it must not call anything that adds or removes
  // sections.
  [[nodiscard]] const std::vector<SectionItem>& items() const { return items_; }

  void addItem(const SectionItem& item);
  // `index` from 0 to the row count; anything else appends.
  void addItem(const SectionItem& item, int index);
  void editItem(const SectionItem& item);
  void setMuted(std::string_view sectionId, bool muted);
  void removeItem(std::string_view sectionId);
  void setActiveSection(std::string_view sectionId);
  void enableSection(SectionType sectionType) { enableDisableSection(sectionType, true); }
  void disableSection(SectionType sectionType) { enableDisableSection(sectionType, false); }
  void updateNotifications(std::string_view sectionId, bool hasNotification,
                           std::int64_t notificationsCount);

  // Drops the rows (and the model's share of their models), then the Qt side.
  void dispose() noexcept;

 private:
  void enableDisableSection(SectionType sectionType, bool value);
  // Expects a row that exists, already holding its new values.
  void announceRow(int row, std::initializer_list<int> roles);

  // The vector order is the row order that QML sees.
  std::vector<SectionItem> items_;
};

using SectionModelPtr = std::shared_ptr<SectionModel>;

}  // namespace velkor::shared_models

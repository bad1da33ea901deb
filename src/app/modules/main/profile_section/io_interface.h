/*
 * Defines the contract between the settings root and its pages, with a body for each operation
 * that calls unimplemented(). An implementation therefore overrides just what it supports, and a
 * call to anything else fails when it is made and not at compile time. Pages get a reference to
 * this interface and call their own DidLoad method once they have loaded; the variants that QML
 * shows are fetched through the getters.
 */
#pragma once

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section {

using shared::unimplemented;

// How the main module, the section view and the settings pages reach the
// settings root: the pages report that they have loaded, the view fetches
// their views. GUI thread only.
class ProfileSectionInterface {
 public:
  ProfileSectionInterface() = default;
  // Pages keep references to the root, so a copy would be a second root that no page reports to.
  // Deleting the copy operations also leaves the class without move operations.
  ProfileSectionInterface(const ProfileSectionInterface&) = delete;
  ProfileSectionInterface& operator=(const ProfileSectionInterface&) = delete;
  virtual ~ProfileSectionInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // The bodies of the methods with a result have no return statement, so they rely on
  // unimplemented() never returning.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  // The DidLoad methods share the signature void(), which lets LeastPage keep one as a member
  // pointer. Calling through that pointer still dispatches virtually to the override.
  virtual void profileModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getProfileModule() { unimplemented(); }
  virtual void contactsModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getContactsModule() { unimplemented(); }
  virtual void languageModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getLanguageModule() { unimplemented(); }
  virtual void privacyModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getPrivacyModule() { unimplemented(); }
  virtual void aboutModuleDidLoad() { unimplemented(); }
  virtual void advancedModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getAdvancedModule() { unimplemented(); }
  virtual void devicesModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getDevicesModule() { unimplemented(); }
  virtual void syncModuleDidLoad() { unimplemented(); }
  virtual void zuvoModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getSyncModule() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getZuvoModule() { unimplemented(); }
  virtual void notificationsModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getNotificationsModule() { unimplemented(); }
  virtual void ensUsernamesModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getEnsUsernamesModule() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getCommunitiesModule() { unimplemented(); }
  virtual void communitiesModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getMondrelModule() { unimplemented(); }
  // One report covers the whole wallet page, although it has two views with a getter each.
  virtual void walletModuleDidLoad() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getWalletAccountsModule() { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getWalletNetworksModule() { unimplemented(); }
};

}  // namespace velkor::profile_section

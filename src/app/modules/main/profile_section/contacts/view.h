#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/contacts/io_interface.h"
#include "app/modules/shared_models/user_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section {

// The contacts page for QML: four user lists (mutual contacts, blocked,
// received requests with the identity-verification requests, sent requests)
// and the actions on them, each handed to the page module unchanged.
// Created and owned by the page module; GUI thread only.
class ContactsView : public qml::Bridged<ContactsView> {
 public:
  static constexpr std::string_view kMyMutualContactsModelChanged = "myMutualContactsModelChanged";
  static constexpr std::string_view kBlockedContactsModelChanged = "blockedContactsModelChanged";
  static constexpr std::string_view kReceivedContactRequestsModelChanged =
      "receivedContactRequestsModelChanged";
  static constexpr std::string_view kSentContactRequestsModelChanged =
      "sentContactRequestsModelChanged";
  static constexpr std::string_view kContactInfoRequestFinished = "contactInfoRequestFinished";

  [[nodiscard]] static const qml::BridgedType<ContactsView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] ContactsInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<ContactsView> newView(ContactsInterface& delegate);

  explicit ContactsView(ContactsInterface& delegate);

  // ---- for the module ----
  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  [[nodiscard]] shared_models::UserModel& myMutualContactsModel() { return *mutual_; }
  [[nodiscard]] shared_models::UserModel& blockedContactsModel() { return *blocked_; }
  [[nodiscard]] shared_models::UserModel& receivedContactRequestsModel() { return *received_; }
  [[nodiscard]] shared_models::UserModel& sentContactRequestsModel() { return *sent_; }

  // ---- QML ----
  [[nodiscard]] qml::QVariant getMyMutualContactsModel() const { return mutualVariant_; }
  [[nodiscard]] qml::QVariant getBlockedContactsModel() const { return blockedVariant_; }
  [[nodiscard]] qml::QVariant getReceivedContactRequestsModel() const { return receivedVariant_; }
  [[nodiscard]] qml::QVariant getSentContactRequestsModel() const { return sentVariant_; }
  [[nodiscard]] bool isMyMutualContact(const std::string& publicKey) const;
  [[nodiscard]] bool isBlockedContact(const std::string& publicKey) const;
  [[nodiscard]] bool hasPendingContactRequest(const std::string& publicKey) const;
  void onContactInfoRequestFinished(const std::string& publicKey, bool ok);

 private:
  ContactsInterface& delegate_;
  std::shared_ptr<shared_models::UserModel> mutual_;
  qml::QVariant mutualVariant_;
  std::shared_ptr<shared_models::UserModel> blocked_;
  qml::QVariant blockedVariant_;
  std::shared_ptr<shared_models::UserModel> received_;
  qml::QVariant receivedVariant_;
  std::shared_ptr<shared_models::UserModel> sent_;
  qml::QVariant sentVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section

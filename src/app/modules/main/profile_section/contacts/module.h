/*
 * Declares the module between the settings root, the contacts page's view and its controller. It
 * owns both of them and hands the view out wrapped as a variant. The owner calls `load`, waits for
 * `contactsModuleDidLoad` on its delegate, and ends with `dispose`, which the destructor also
 * calls. Five of the contact events share one private path that refiles the contact; the others
 * edit rows or pass the news on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/profile_section/contacts/controller.h"
#include "app/modules/main/profile_section/contacts/io_interface.h"
#include "app/modules/main/profile_section/contacts/view.h"
#include "app/modules/main/profile_section/io_interface.h"

namespace velkor::profile_section {

// The contacts page: four user lists filled at load and changed only by the
// contacts service's events; every action goes to the service. Owned by the
// settings root; GUI thread only.
class ContactsModule final : public ContactsInterface {
 public:
  // The delegate, emitter and services are borrowed and must outlive the module.
  ContactsModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                 contacts::ContactsService& contactsService, chat::ChatService& chatService);
  ~ContactsModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void viewDidLoad() override;
  void switchToOrCreateOneToOneChat(Key publicKey) override;
  void sendContactRequest(Key publicKey, const std::string& message) override;
  void acceptContactRequest(Key publicKey, const std::string& contactRequestId) override;
  void dismissContactRequest(Key publicKey, const std::string& contactRequestId) override;
  void changeContactNickname(Key publicKey, const std::string& nickname) override;
  void unblockContact(Key publicKey) override;
  void blockContact(Key publicKey) override;
  void removeContact(Key publicKey) override;
  // Added, blocked, unblocked, removed and updated need no code of their own: the contact is filed
  // again by what the controller now reports, not by which event came.
  void contactAdded(Key publicKey) override { removeIfExistsAndAddToAppropriateModel(publicKey); }
  void contactBlocked(Key publicKey) override { removeIfExistsAndAddToAppropriateModel(publicKey); }
  void contactUnblocked(Key publicKey) override {
    removeIfExistsAndAddToAppropriateModel(publicKey);
  }
  // Still goes through filing: a contact whose request state is now `None` matches no list, so its
  // row simply disappears.
  void contactRemoved(Key publicKey) override { removeIfExistsAndAddToAppropriateModel(publicKey); }
  void contactNicknameChanged(Key publicKey) override;
  void contactTrustDuduveChanged(Key publicKey, bool isUntrustworthy) override;
  void contactUpdated(Key publicKey) override { removeIfExistsAndAddToAppropriateModel(publicKey); }
  void contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& updates) override;
  void markUntrustworthy(Key publicKey) override;
  void removeTrustDuduve(Key publicKey) override;
  [[nodiscard]] std::string getSentVerificationDetailsAsJson(Key publicKey) override;
  [[nodiscard]] std::string getVerificationDetailsFromAsJson(Key publicKey) override;
  void sendVerificationRequest(Key publicKey, const std::string& challenge) override;
  void cancelVerificationRequest(Key publicKey) override;
  void verifiedTrusted(Key publicKey) override;
  void verifiedUntrustworthy(Key publicKey) override;
  void declineVerificationRequest(Key publicKey) override;
  void acceptVerificationRequest(Key publicKey, const std::string& response) override;
  [[nodiscard]] std::vector<contacts::VerificationRequest> getReceivedVerificationRequests()
      const override;
  void onVerificationRequestDeclined(Key publicKey) override;
  void onVerificationRequestCanceled(Key publicKey) override;
  void onVerificationRequestUpdatedOrAdded(const contacts::VerificationRequest& request) override;
  void requestContactInfo(Key publicKey) override;
  void onContactInfoRequestFinished(Key publicKey, bool ok) override;

  // Const, yet it gives out a mutable view, since a const smart pointer doesn't make its target
  // const.
  [[nodiscard]] ContactsView& view() const { return *view_; }

 private:
  void buildModel(shared_models::UserModel& list, contacts::ContactsGroup group);
  // `incoming` is the state of an identity verification request from this user. The default `None`
  // marks a row that stands for the contact itself or a contact request, and the cancel handler
  // relies on that difference.
  [[nodiscard]] shared_models::UserItemPtr createItemFromPublicKey(
      const std::string& publicKey,
      shared_models::UserVerificationState incoming = shared_models::UserVerificationState::None);
  void addItemToAppropriateModel(const shared_models::UserItemPtr& item);
  void removeItemWithPubKeyFromAllModels(const std::string& publicKey);
  void removeIfExistsAndAddToAppropriateModel(const std::string& publicKey);
  // `withFrom` adds the sender's key, which is wanted only for requests that came from the other
  // user.
  [[nodiscard]] std::string verificationDetailsJson(const std::string& publicKey,
                                                    const contacts::VerificationRequest& request,
                                                    bool withFrom);

  ProfileSectionInterface& delegate_;
  // Null until the constructor's body runs. Being declared before the view, it is destroyed after
  // it.
  std::unique_ptr<ContactsController> controller_;
  std::shared_ptr<ContactsView> view_;
  // Must stay declared after `view_`: members are initialised in declaration order, and this one
  // is built from the object `view_` points to.
  qml::QVariant viewVariant_;
  // Set at the end of `viewDidLoad` and not cleared by `dispose`.
  bool moduleLoaded_ = false;
  // Lets `dispose` run once, whether the owner or the destructor calls it first.
  bool disposed_ = false;
};

}  // namespace velkor::profile_section

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/member_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat_section {

class UsersInterface;

// What QML sees of a member list: the members, and a working copy the user
// edits before a group chat's membership is changed. Owned by its users
// module; GUI thread only.
class UsersView : public qml::Bridged<UsersView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";
  static constexpr std::string_view kTemporaryModelChanged = "temporaryModelChanged";

  [[nodiscard]] static const qml::BridgedType<UsersView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<UsersView> newView(UsersInterface& delegate);
  explicit UsersView(UsersInterface& delegate);
  ~UsersView() override;
  void disposeView() noexcept;
  // Tells the module the view is there.
  void load();

  [[nodiscard]] shared_models::MemberModel& model() const { return *model_; }
  [[nodiscard]] shared_models::MemberModel& temporaryModel() const { return *temporaryModel_; }

  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }
  [[nodiscard]] qml::QVariant getTemporaryModel() const { return temporaryVariant_; }
  void resetTemporaryModel();
  // A key already in the working copy is not added twice.
  void appendTemporaryModel(const std::string& pubKey, const std::string& displayName);
  void removeFromTemporaryModel(const std::string& pubKey);
  void updateGroupMembers();

 private:
  UsersInterface& delegate_;
  shared_models::MemberModelPtr model_;
  qml::QVariant modelVariant_;
  shared_models::MemberModelPtr temporaryModel_;
  qml::QVariant temporaryVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section

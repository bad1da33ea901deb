/*
 * Holds the data behind the add and edit account dialog and bridges it to QML. QML reads through
 * variants and plain getters and writes typed values back through the setters in the slots
 * section, while the module uses the second section to swap the state, refill the models and
 * publish results. Most objects sit beside a variant that exposes them, so the module can work on
 * the object while QML keeps the handle it already has. Changes reach QML through the signal names
 * at the top of the class.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/add_account/derived_address_item.h"
#include "app/modules/main/wallet_section/add_account/derived_address_model.h"
#include "app/modules/main/wallet_section/add_account/internal/state_wrapper.h"
#include "app/modules/main/wallet_section/add_account/io_interface.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_models/keypair_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::add_account {

// What the add/edit account screens see and drive: the current state, the
// origins and the chosen one, the derived addresses and the three single
// addresses (each object kept for the view's life and updated in place), the
// typed texts and four flags. Every action and input that needs logic goes
// to the module. Flags always announce, texts only on change. Owned by the
// module; GUI thread only.
class AddAccountView : public qml::Bridged<AddAccountView> {
 public:
  // These names are the link between the setters and the QML bindings, so renaming one here
  // without the QML side that listens for it breaks that binding. None of them covers the current
  // state, the selected origin or the derived address model, whose variants stay the same while
  // their contents change.
  static constexpr std::string_view kEditModeChanged = "editModeChanged";
  static constexpr std::string_view kDisablePopupChanged = "disablePopupChanged";
  static constexpr std::string_view kOriginModelChanged = "originModelChanged";
  static constexpr std::string_view kSelectedDerivedAddressChanged =
      "selectedDerivedAddressChanged";
  static constexpr std::string_view kWatchOnlyAccAddressChanged = "watchOnlyAccAddressChanged";
  static constexpr std::string_view kPrivateKeyAccAddressChanged = "privateKeyAccAddressChanged";
  static constexpr std::string_view kActionAuthenticatedChanged = "actionAuthenticatedChanged";
  static constexpr std::string_view kScanningForActivityChanged = "scanningForActivityChanged";
  static constexpr std::string_view kAccountNameChanged = "accountNameChanged";
  static constexpr std::string_view kNewKeyPairNameChanged = "newKeyPairNameChanged";
  static constexpr std::string_view kSelectedEmojiChanged = "selectedEmojiChanged";
  static constexpr std::string_view kSelectedColorIdChanged = "selectedColorIdChanged";
  static constexpr std::string_view kDerivationPathChanged = "derivationPathChanged";
  static constexpr std::string_view kSuggestedDerivationPathChanged =
      "suggestedDerivationPathChanged";
  // Storing or deriving failed; the dialog stays open with this text.
  static constexpr std::string_view kAccountStoreFailed = "accountStoreFailed";

  // One description serves the whole class, hence static and returned by const reference.
  [[nodiscard]] static const qml::BridgedType<AddAccountView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] AddAccountInterface& delegate() const { return delegate_; }
  // The delegate is taken by reference and not owned, so it has to stay alive for as long as the
  // returned view is used.
  [[nodiscard]] static std::shared_ptr<AddAccountView> newView(AddAccountInterface& delegate);

  explicit AddAccountView(AddAccountInterface& delegate);
  // Releases the owned objects and their variants, then the view itself.
  void dispose() noexcept;

  // ---- QML slots -------------------------------------------------------------
  [[nodiscard]] qml::QVariant getCurrentState() const { return currentStateVariant_; }
  // The flag getters return the stored value and compute nothing, so a binding may read them as
  // often as it likes.
  [[nodiscard]] bool getEditMode() const { return editMode_; }
  [[nodiscard]] bool getDisablePopup() const { return disablePopup_; }
  [[nodiscard]] qml::QVariant getOriginModel() const { return originModelVariant_; }
  [[nodiscard]] qml::QVariant getSelectedOriginAsVariant() const { return selectedOriginVariant_; }
  [[nodiscard]] qml::QVariant getDerivedAddressModel() const { return derivedAddressModelVariant_; }
  [[nodiscard]] qml::QVariant getSelectedDerivedAddressVariant() const {
    return selectedDerivedAddressVariant_;
  }
  [[nodiscard]] qml::QVariant getWatchOnlyAccAddressVariant() const {
    return watchOnlyAccAddressVariant_;
  }
  [[nodiscard]] qml::QVariant getPrivateKeyAccAddressVariant() const {
    return privateKeyAccAddressVariant_;
  }
  [[nodiscard]] bool getActionAuthenticated() const { return actionAuthenticated_; }
  // This flag and the scanning flag below can be set from the slots section, while edit mode and
  // disabling the popup are set from the module's section.
  void setActionAuthenticated(bool value);
  [[nodiscard]] bool getScanningForActivityIsOngoing() const {
    return scanningForActivityIsOngoing_;
  }
  void setScanningForActivityIsOngoing(bool value);
  void setAccountName(const std::string& value);
  [[nodiscard]] const std::string& getAccountName() const { return accountName_; }
  void setNewKeyPairName(const std::string& value);
  [[nodiscard]] const std::string& getNewKeyPairName() const { return newKeyPairName_; }
  void setSelectedEmoji(const std::string& value);
  [[nodiscard]] const std::string& getSelectedEmoji() const { return selectedEmoji_; }
  void setSelectedColorId(const std::string& value);
  [[nodiscard]] const std::string& getSelectedColorId() const { return selectedColorId_; }
  // The three stored texts are kept apart from the live name, emoji and colour above. Editing a
  // live text leaves its stored counterpart alone, so the two can be compared to tell whether the
  // user has changed something.
  [[nodiscard]] const std::string& getStoredAccountName() const { return storedAccountName_; }
  [[nodiscard]] const std::string& getStoredSelectedEmoji() const { return storedSelectedEmoji_; }
  [[nodiscard]] const std::string& getStoredSelectedColorId() const {
    return storedSelectedColorId_;
  }
  [[nodiscard]] const std::string& getDerivationPath() const { return derivationPath_; }
  void setDerivationPath(const std::string& value);
  // Read by QML but set from the module's section, unlike the derivation path itself, whose setter
  // is among the slots. A suggestion can therefore change without touching the path in use.
  [[nodiscard]] const std::string& getSuggestedDerivationPath() const {
    return suggestedDerivationPath_;
  }

  // ---- for the module --------------------------------------------------------
  [[nodiscard]] AddAccountStatePtr currentStateObj() const { return currentState_->getStateObj(); }
  // Replaces the state inside the existing wrapper and leaves currentStateVariant_ alone. QML
  // keeps one handle across state changes: going from state A to state B changes what the wrapper
  // holds, not the wrapper.
  void setCurrentState(AddAccountStatePtr state) { currentState_->setStateObj(std::move(state)); }
  // For code that needs the wrapper itself; currentStateObj gives the state inside it.
  [[nodiscard]] const AddAccountStateWrapperPtr& stateWrapper() const { return currentState_; }
  void setEditMode(bool value);
  void setDisablePopup(bool value);
  // The reference getters in this section dereference their pointer without a check, so they need
  // a live object behind it and must not be called once dispose has released it.
  [[nodiscard]] shared_models::KeyPairModel& originModel() const { return *originModel_; }
  void setOriginModelItems(const std::vector<shared_models::KeyPairItemPtr>& items);
  [[nodiscard]] shared_models::KeyPairItem& getSelectedOrigin() const { return *selectedOrigin_; }
  // The item is only a source of values. The address that getSelectedOrigin returns stays the
  // same, so references taken earlier remain valid and show the new origin.
  void setSelectedOrigin(const shared_models::KeyPairItem& item);
  [[nodiscard]] DerivedAddressModel& derivedAddressModel() const { return *derivedAddressModel_; }
  [[nodiscard]] DerivedAddressItem& getSelectedDerivedAddress() const {
    return *selectedDerivedAddress_;
  }
  // The three address setters share this signature: the caller keeps its item, and the view's own
  // object takes over the values.
  void setSelectedDerivedAddress(const DerivedAddressItem& item);
  [[nodiscard]] DerivedAddressItem& getWatchOnlyAccAddress() const { return *watchOnlyAccAddress_; }
  void setWatchOnlyAccAddress(const DerivedAddressItem& item);
  [[nodiscard]] DerivedAddressItem& getPrivateKeyAccAddress() const {
    return *privateKeyAccAddress_;
  }
  void setPrivateKeyAccAddress(const DerivedAddressItem& item);
  void setSuggestedDerivationPath(const std::string& value);
  // Plain assignments that emit nothing. If QML has already read a stored text, it is not told
  // about a later write.
  void setStoredAccountName(const std::string& value) { storedAccountName_ = value; }
  void setStoredSelectedEmoji(const std::string& value) { storedSelectedEmoji_ = value; }
  void setStoredSelectedColorId(const std::string& value) { storedSelectedColorId_ = value; }
  // Const because it reports a failure without changing the view: typed texts and selections stay
  // as they were, so the user can try again.
  void emitAccountStoreFailed(const std::string& message) const;

 private:
  // Shared path for the text setters. The field comes in by reference so that one helper can
  // update whichever member is passed, and the signal has to be the one belonging to that field,
  // or QML would refresh the wrong binding.
  void setText(std::string& field, const std::string& value, std::string_view signal);

  AddAccountInterface& delegate_;
  // Each object is declared just before its variant. Members are built in declaration order and
  // destroyed in reverse, so a variant is created after the object it exposes and goes before it.
  // Keep the pairs together when adding one.
  AddAccountStateWrapperPtr currentState_;
  qml::QVariant currentStateVariant_;
  shared_models::KeyPairModelPtr originModel_;
  qml::QVariant originModelVariant_;
  shared_models::KeyPairItemPtr selectedOrigin_;
  qml::QVariant selectedOriginVariant_;
  DerivedAddressModelPtr derivedAddressModel_;
  qml::QVariant derivedAddressModelVariant_;
  DerivedAddressItemPtr selectedDerivedAddress_;
  qml::QVariant selectedDerivedAddressVariant_;
  DerivedAddressItemPtr watchOnlyAccAddress_;
  qml::QVariant watchOnlyAccAddressVariant_;
  DerivedAddressItemPtr privateKeyAccAddress_;
  qml::QVariant privateKeyAccAddressVariant_;
  std::string accountName_;
  std::string newKeyPairName_;
  std::string selectedEmoji_;
  std::string selectedColorId_;
  // Reference values for the live texts above, written only by the three stored setters in this
  // class's inline code.
  std::string storedAccountName_;
  std::string storedSelectedEmoji_;
  std::string storedSelectedColorId_;
  std::string derivationPath_;
  std::string suggestedDerivationPath_;
  // The flags start false: until the module says otherwise the dialog is in add mode, enabled, not
  // authenticated and not scanning.
  bool actionAuthenticated_ = false;
  bool scanningForActivityIsOngoing_ = false;
  bool editMode_ = false;
  bool disablePopup_ = false;
};

using AddAccountViewPtr = std::shared_ptr<AddAccountView>;

}  // namespace velkor::add_account

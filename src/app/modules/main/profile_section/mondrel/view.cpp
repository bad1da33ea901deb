/*
 * Exposes the card lists and popup requests to QML and owns the models behind them. Popup slots
 * are bound to the module's interface and go straight to the delegate, while the list getters are
 * answered by the view from stored variants. The module fills the lists through the two setters,
 * each of which replaces the items and then emits the matching change signal, so QML reads the
 * property again. The main model lives as long as the view; the details model appears on first
 * use.
 */
#include "app/modules/main/profile_section/mondrel/view.h"

namespace velkor::profile_section::mondrel_settings {

// The function-local static is built on the first call and shared by all instances. Slot and
// property names are plain strings that QML looks up at run time, so renaming one here without
// changing the QML breaks the binding with no compile error. Each property names its getter slot
// by the same string.
const qml::BridgedType<MondrelSettingsView>& MondrelSettingsView::bridgedType() {
  using B = qml::BridgedType<MondrelSettingsView>;
  using T = qml::QMetaType;
  using V = MondrelSettingsView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kSharedModuleBusy), B::signal(kDisplayMondrelSharedModuleFlow),
       B::signal(kDestroyMondrelSharedModuleFlow), B::signal(kMondrelModelChanged),
       B::signal(kMondrelDetailsModelChanged)},
      {B::slot("getMondrelSharedModule", &MondrelSettingsInterface::getMondrelSharedModule),
       B::slot("runSetupMondrelPopup", &MondrelSettingsInterface::runSetupMondrelPopup),
       B::slot("runCreateNewMondrelWithNewSeedPhrasePopup",
               &MondrelSettingsInterface::runCreateNewMondrelWithNewSeedPhrasePopup),
       B::slot("runImportOrRestoreViaSeedPhrasePopup",
               &MondrelSettingsInterface::runImportOrRestoreViaSeedPhrasePopup),
       B::slot("runImportFromMondrelToAppPopup",
               &MondrelSettingsInterface::runImportFromMondrelToAppPopup),
       B::slot("runUnlockMondrelPopupForMondrelWithUid",
               &MondrelSettingsInterface::runUnlockMondrelPopupForMondrelWithUid, {"keyUid"}),
       B::slot("runDisplayMondrelContentPopup",
               &MondrelSettingsInterface::runDisplayMondrelContentPopup),
       B::slot("runFactoryResetPopup", &MondrelSettingsInterface::runFactoryResetPopup),
       B::slot("runRenameMondrelPopup", &MondrelSettingsInterface::runRenameMondrelPopup,
               {"keyUid"}),
       B::slot("runChangePinPopup", &MondrelSettingsInterface::runChangePinPopup, {"keyUid"}),
       B::slot("runCreateBackupCopyOfAMondrelPopup",
               &MondrelSettingsInterface::runCreateBackupCopyOfAMondrelPopup, {"keyUid"}),
       B::slot("runCreatePukPopup", &MondrelSettingsInterface::runCreatePukPopup, {"keyUid"}),
       B::slot("runCreateNewPairingCodePopup",
               &MondrelSettingsInterface::runCreateNewPairingCodePopup, {"keyUid"}),
       B::slot("getMondrelModel", &V::getMondrelModel),
       B::slot("getMondrelDetailsModel", &V::getMondrelDetailsModel),
       B::slot("prepareMondrelDetailsModel", &MondrelSettingsInterface::prepareMondrelDetailsModel,
               {"keyUid"})},
      {B::property("mondrelSharedModule", T::QVariant, "getMondrelSharedModule"),
       B::property("mondrelModel", T::QVariant, "getMondrelModel", {}, kMondrelModelChanged),
       B::property("mondrelDetailsModel", T::QVariant, "getMondrelDetailsModel", {},
                   kMondrelDetailsModelChanged)}};
  return type;
}

std::shared_ptr<MondrelSettingsView> MondrelSettingsView::newView(
    MondrelSettingsInterface& delegate) {
  return qml::makeBridged<MondrelSettingsView>(delegate);
}

// The variant is built from the model, so mondrelModel_ must be declared before
// mondrelModelVariant_ in the class: members are initialised in declaration order, not in the
// order written here.
MondrelSettingsView::MondrelSettingsView(MondrelSettingsInterface& delegate)
    : delegate_(delegate),
      mondrelModel_(shared_models::MondrelModel::newMondrelModel()),
      mondrelModelVariant_(*mondrelModel_) {}

// The flag makes a second call do nothing, so the base object and the models are disposed once.
// The details members need null checks because they may never have been created.
void MondrelSettingsView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  qml::QObject::dispose();
  mondrelModel_->dispose();
  mondrelModelVariant_.dispose();
  if (mondrelDetailsModel_) mondrelDetailsModel_->dispose();
  if (mondrelDetailsModelVariant_) mondrelDetailsModelVariant_->dispose();
}

// The signal follows the new items, so a QML handler that reads the property at once sees the new
// content.
void MondrelSettingsView::setMondrelItems(const std::vector<shared_models::MondrelItemPtr>& items) {
  mondrelModel_->setItems(items);
  emitSignal(kMondrelModelChanged);
}

// Creates the model before the variant that wraps it, and both only once. Preparing key uid A and
// then B creates them for A and just swaps the items for B, so a variant already handed to QML
// still refers to the current model.
void MondrelSettingsView::createModelAndSetMondrelDetailsItems(
    const std::vector<shared_models::MondrelItemPtr>& items) {
  if (!mondrelDetailsModel_) mondrelDetailsModel_ = shared_models::MondrelModel::newMondrelModel();
  if (!mondrelDetailsModelVariant_) {
    mondrelDetailsModelVariant_ = std::make_unique<qml::QVariant>(*mondrelDetailsModel_);
  }
  mondrelDetailsModel_->setItems(items);
  emitSignal(kMondrelDetailsModelChanged);
}

// Before the first fill there is no variant to copy, so an empty one is returned instead of
// dereferencing null.
qml::QVariant MondrelSettingsView::getMondrelDetailsModel() const {
  return mondrelDetailsModelVariant_ ? *mondrelDetailsModelVariant_ : qml::QVariant();
}

}  // namespace velkor::profile_section::mondrel_settings

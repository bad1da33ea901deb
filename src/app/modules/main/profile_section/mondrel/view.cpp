#include "app/modules/main/profile_section/mondrel/view.h"

namespace velkor::profile_section::mondrel_settings {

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
      {B::slot("getMondrelSharedModule", &V::getMondrelSharedModule),
       B::slot("runSetupMondrelPopup", &V::runSetupMondrelPopup),
       B::slot("runCreateNewMondrelWithNewSeedPhrasePopup",
               &V::runCreateNewMondrelWithNewSeedPhrasePopup),
       B::slot("runImportOrRestoreViaSeedPhrasePopup", &V::runImportOrRestoreViaSeedPhrasePopup),
       B::slot("runImportFromMondrelToAppPopup", &V::runImportFromMondrelToAppPopup),
       B::slot("runUnlockMondrelPopupForMondrelWithUid", &V::runUnlockMondrelPopupForMondrelWithUid,
               {"keyUid"}),
       B::slot("runDisplayMondrelContentPopup", &V::runDisplayMondrelContentPopup),
       B::slot("runFactoryResetPopup", &V::runFactoryResetPopup),
       B::slot("runRenameMondrelPopup", &V::runRenameMondrelPopup, {"keyUid"}),
       B::slot("runChangePinPopup", &V::runChangePinPopup, {"keyUid"}),
       B::slot("runCreateBackupCopyOfAMondrelPopup", &V::runCreateBackupCopyOfAMondrelPopup,
               {"keyUid"}),
       B::slot("runCreatePukPopup", &V::runCreatePukPopup, {"keyUid"}),
       B::slot("runCreateNewPairingCodePopup", &V::runCreateNewPairingCodePopup, {"keyUid"}),
       B::slot("getMondrelModel", &V::getMondrelModel),
       B::slot("getMondrelDetailsModel", &V::getMondrelDetailsModel),
       B::slot("prepareMondrelDetailsModel", &V::prepareMondrelDetailsModel, {"keyUid"})},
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

MondrelSettingsView::MondrelSettingsView(MondrelSettingsInterface& delegate)
    : delegate_(delegate),
      mondrelModel_(shared_models::MondrelModel::newMondrelModel()),
      mondrelModelVariant_(*mondrelModel_) {}

void MondrelSettingsView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  qml::QObject::dispose();
  mondrelModel_->dispose();
  mondrelModelVariant_.dispose();
  if (mondrelDetailsModel_) mondrelDetailsModel_->dispose();
  if (mondrelDetailsModelVariant_) mondrelDetailsModelVariant_->dispose();
}

void MondrelSettingsView::setMondrelItems(const std::vector<shared_models::MondrelItemPtr>& items) {
  mondrelModel_->setItems(items);
  emitSignal(kMondrelModelChanged);
}

void MondrelSettingsView::createModelAndSetMondrelDetailsItems(
    const std::vector<shared_models::MondrelItemPtr>& items) {
  if (!mondrelDetailsModel_) mondrelDetailsModel_ = shared_models::MondrelModel::newMondrelModel();
  if (!mondrelDetailsModelVariant_) {
    mondrelDetailsModelVariant_ = std::make_unique<qml::QVariant>(*mondrelDetailsModel_);
  }
  mondrelDetailsModel_->setItems(items);
  emitSignal(kMondrelDetailsModelChanged);
}

qml::QVariant MondrelSettingsView::getMondrelDetailsModel() const {
  return mondrelDetailsModelVariant_ ? *mondrelDetailsModelVariant_ : qml::QVariant();
}

}  // namespace velkor::profile_section::mondrel_settings

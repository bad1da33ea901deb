#include "app/modules/shared_modules/mondrel_popup/view.h"

#include "app/modules/shared_modules/mondrel_popup/io_interface.h"

namespace velkor::mondrel_popup {

const qml::BridgedType<MondrelPopupView>& MondrelPopupView::bridgedType() {
  using B = qml::BridgedType<MondrelPopupView>;
  using T = qml::QMetaType;
  static const B type{"MondrelPopupView",
                      qml::QObject::staticMetaObject(),
                      {B::signal(kFlowTypeChanged), B::signal(kStateChanged)},
                      {B::slot("getFlowType", &MondrelPopupView::getFlowType),
                       B::slot("getState", &MondrelPopupView::getState),
                       B::slot("getCardReply", &MondrelPopupView::getCardReply),
                       B::slot("confirm", &MondrelPopupView::confirm),
                       B::slot("cancel", &MondrelPopupView::cancel),
                       B::slot("authenticate", &MondrelPopupView::authenticate, {"password"})},
                      {B::property("flowType", T::Int, "getFlowType", "", kFlowTypeChanged),
                       B::property("state", T::QString, "getState", "", kStateChanged),
                       B::property("cardReply", T::QString, "getCardReply", "", kStateChanged)}};
  return type;
}

MondrelPopupView::MondrelPopupView(MondrelPopupInterface& delegate) : delegate_(&delegate) {}

std::shared_ptr<MondrelPopupView> MondrelPopupView::newView(MondrelPopupInterface& delegate) {
  return qml::makeBridged<MondrelPopupView>(delegate);
}

void MondrelPopupView::setFlowType(MondrelPopupFlowType flowType) {
  if (flowType_ == flowType) return;
  flowType_ = flowType;
  emitSignal(kFlowTypeChanged);
}

void MondrelPopupView::setState(const std::string& state, const std::string& cardReply) {
  if (state_ == state && cardReply_ == cardReply) return;
  state_ = state;
  cardReply_ = cardReply;
  emitSignal(kStateChanged);
}

// Either button may end the flow, and the host then releases this view: the
// delegate call is the last thing a slot does.
void MondrelPopupView::confirm() {
  if (delegate_ != nullptr) delegate_->onConfirm();
}

void MondrelPopupView::cancel() {
  if (delegate_ != nullptr) delegate_->onCancel();
}

void MondrelPopupView::authenticate(const std::string& password) {
  if (delegate_ != nullptr) delegate_->onAuthenticate(password);
}

}  // namespace velkor::mondrel_popup

#include "app/modules/main/chat_section/chat_content/input_area/view.h"

namespace velkor::chat_section {

const qml::BridgedType<InputAreaView>& InputAreaView::bridgedType() {
  using B = qml::BridgedType<InputAreaView>;
  using V = InputAreaView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("sendMessage", &V::sendMessage, {"msg", "replyTo", "contentType"}),
       B::slot("sendImages", &V::sendImages, {"imagePathsAndDataJson", "msg", "replyTo"}),
       B::slot("requestAddress", &V::requestAddress, {"fromAddress", "amount", "tokenAddress"}),
       B::slot("request", &V::request, {"fromAddress", "amount", "tokenAddress"}),
       B::slot("declineRequest", &V::declineRequest, {"messageId"}),
       B::slot("declineAddressRequest", &V::declineAddressRequest, {"messageId"}),
       B::slot("acceptAddressRequest", &V::acceptAddressRequest, {"messageId", "address"}),
       B::slot("acceptRequestTransaction", &V::acceptRequestTransaction,
               {"transactionHash", "messageId", "signature"}),
       B::slot("getPreservedProperties", &V::getPreservedProperties)},
      {B::property("preservedProperties", qml::QMetaType::QVariant, "getPreservedProperties")}};
  return type;
}

std::shared_ptr<InputAreaView> InputAreaView::newView(InputAreaInterface& delegate) {
  return qml::makeBridged<InputAreaView>(delegate);
}

InputAreaView::InputAreaView(InputAreaInterface& delegate)
    : delegate_(delegate),
      preserved_(PreservedProperties::newPreservedProperties()),
      preservedVariant_(*preserved_) {}

InputAreaView::~InputAreaView() { disposeView(); }

void InputAreaView::disposeView() noexcept {
  if (disposed_) return;
  disposed_ = true;
  preserved_->dispose();
  preservedVariant_.dispose();
  dispose();
}

}  // namespace velkor::chat_section

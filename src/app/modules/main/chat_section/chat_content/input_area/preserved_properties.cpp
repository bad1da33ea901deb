/*
 * Describes the unsent-input object to QML: its signals, its slots and the three read-write
 * properties built from them. The getters, setters and signal names come from the class itself, so
 * a property write from QML ends in the same setter as a direct slot call.
 */
#include "app/modules/main/chat_section/chat_content/input_area/preserved_properties.h"

namespace velkor::chat_section {

const qml::BridgedType<PreservedProperties>& PreservedProperties::bridgedType() {
  using B = qml::BridgedType<PreservedProperties>;
  using P = PreservedProperties;
  using T = qml::QMetaType;
  // Built on the first call and shared by all instances afterwards. Each property names its getter
  // and setter as strings that must match slots registered above it, and carries its own change
  // signal, so editing the text does not make bindings on the reply id or the files re-read.
  static const B type{
      "PreservedProperties",
      qml::QObject::staticMetaObject(),
      {B::signal(kTextChanged), B::signal(kReplyMessageIdChanged),
       B::signal(kFileUrlsAndSourcesJsonChanged)},
      {B::slot("setText", &P::setText, {"value"}), B::slot("getText", &P::getText),
       B::slot("setReplyMessageId", &P::setReplyMessageId, {"value"}),
       B::slot("getReplyMessageId", &P::getReplyMessageId),
       B::slot("setFileUrlsAndSourcesJson", &P::setFileUrlsAndSourcesJson, {"value"}),
       B::slot("getFileUrlsAndSourcesJson", &P::getFileUrlsAndSourcesJson)},
      {B::property("text", T::QString, "getText", "setText", kTextChanged),
       B::property("replyMessageId", T::QString, "getReplyMessageId", "setReplyMessageId",
                   kReplyMessageIdChanged),
       B::property("fileUrlsAndSourcesJson", T::QString, "getFileUrlsAndSourcesJson",
                   "setFileUrlsAndSourcesJson", kFileUrlsAndSourcesJsonChanged)}};
  return type;
}

// Starts with all three strings empty.
std::shared_ptr<PreservedProperties> PreservedProperties::newPreservedProperties() {
  return qml::makeBridged<PreservedProperties>();
}

}  // namespace velkor::chat_section

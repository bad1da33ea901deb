#include "app/modules/main/node_section/view.h"

#include <cstdlib>
#include <iostream>

namespace velkor::node_section {

ReplyEcho replyEchoFromEnvironment() {
  const char* value = std::getenv("VELKOR_CONSOLE_ECHO");
  if (value == nullptr || std::string_view(value) != "1") return {};
  return [](const std::string& line) { std::cout << line << std::endl; };
}

const qml::BridgedType<NodeSectionView>& NodeSectionView::bridgedType() {
  using B = qml::BridgedType<NodeSectionView>;
  using T = qml::QMetaType;
  using V = NodeSectionView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kCallResultChanged, {{"callResult", T::QString}}),
       B::signal(kReceivedMessage, {{"lastMessage", T::QString}}), B::signal(kStatsChanged),
       B::signal(kPeerSizeChanged, {{"value", T::Int}}),
       B::signal(kLog, {{"logContent", T::QString}})},
      {B::slot("callResult", &V::callResult), B::slot("onSend", &V::onSend, {"inputJSON"}),
       B::slot("onMessage", &V::onMessage, {"message"}),
       B::slot("getLastMessage", &V::getLastMessage),
       B::slot("getZuvoBloomFilterMode", &NodeSectionInterface::getZuvoBloomFilterMode),
       B::slot("getBloomLevel", &NodeSectionInterface::getBloomLevel),
       B::slot("setZuvoBloomFilterMode", &NodeSectionInterface::setBloomFilterMode,
               {"bloomFilterMode"}),
       B::slot("zuvoVersion", &NodeSectionInterface::getZuvoVersion),
       B::slot("setBloomLevel", &NodeSectionInterface::setBloomLevel, {"level"}),
       B::slot("uploadRate", &V::uploadRate), B::slot("downloadRate", &V::downloadRate),
       B::slot("getPeerSize", &V::getPeerSize), B::slot("setPeerSize", &V::setPeerSize, {"value"}),
       B::slot("resetPeers", &V::resetPeers),
       B::slot("getZuvoV2LightClient", &NodeSectionInterface::isV2LightMode),
       B::slot("setZuvoV2LightClient", &NodeSectionInterface::setV2LightMode, {"enabled"})},
      {B::property("callResult", T::QString, "callResult", {}, kCallResultChanged),
       B::property("lastMessage", T::QString, "getLastMessage", {}, kReceivedMessage),
       B::property("zuvoBloomFilterMode", T::Bool, "getZuvoBloomFilterMode"),
       B::property("bloomLevel", T::QString, "getBloomLevel"),
       B::property("uploadRate", T::QString, "uploadRate", {}, kStatsChanged),
       B::property("downloadRate", T::QString, "downloadRate", {}, kStatsChanged),
       B::property("peerSize", T::Int, "getPeerSize", {}, kPeerSizeChanged),
       B::property("ZuvoV2LightClient", T::Bool, "getZuvoV2LightClient")}};
  return type;
}

std::shared_ptr<NodeSectionView> NodeSectionView::newView(NodeSectionInterface& delegate,
                                                          ReplyEcho echo) {
  return qml::makeBridged<NodeSectionView>(delegate, std::move(echo));
}

void NodeSectionView::setCallResult(const std::string& text) {
  if (echo_) echo_(text);
  if (text == callResult_) return;
  callResult_ = text;
  emitSignal(kCallResultChanged, {qml::QVariant(text)});
}

void NodeSectionView::setLastMessage(const std::string& text) {
  lastMessage_ = text;
  emitSignal(kReceivedMessage, {qml::QVariant(text)});
}

void NodeSectionView::setStats(const core::Stats& stats) {
  stats_ = stats;
  emitSignal(kStatsChanged);
}

void NodeSectionView::log(const std::string& line) const {
  emitSignal(kLog, {qml::QVariant(line)});
}

void NodeSectionView::setPeerSize(int count) {
  peerSize_ = count;
  emitSignal(kPeerSizeChanged, {qml::QVariant(count)});
}

}  // namespace velkor::node_section

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/node_section/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::node_section {

// Where the console's replies are echoed as lines; nothing when unset.
using ReplyEcho = std::function<void(const std::string& line)>;

// The echo of the developer switch VELKOR_CONSOLE_ECHO=1: standard output.
// Replies may carry account data, so they are not written otherwise.
[[nodiscard]] ReplyEcho replyEchoFromEnvironment();

// "nodeModel" for QML: the raw JSON-RPC console, peers, rates, the last
// wallet block, the log lines and three node options. Owned by the console
// module; GUI thread only.
class NodeSectionView : public qml::Bridged<NodeSectionView> {
 public:
  static constexpr std::string_view kCallResultChanged = "callResultChanged";
  static constexpr std::string_view kReceivedMessage = "receivedMessage";
  static constexpr std::string_view kStatsChanged = "statsChanged";
  static constexpr std::string_view kPeerSizeChanged = "peerSizeChanged";
  static constexpr std::string_view kLog = "log";
  static constexpr std::string_view kInitialCallResult = "Use this tool to call JSONRPC methods";

  [[nodiscard]] static const qml::BridgedType<NodeSectionView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] NodeSectionInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<NodeSectionView> newView(NodeSectionInterface& delegate,
                                                                ReplyEcho echo);

  NodeSectionView(NodeSectionInterface& delegate, ReplyEcho echo)
      : delegate_(delegate), echo_(std::move(echo)) {}

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept { qml::QObject::dispose(); }
  void setCallResult(const std::string& text);
  void setLastMessage(const std::string& text);
  void setStats(const core::Stats& stats);
  void log(const std::string& line) const;
  void setPeerSize(int count);

  [[nodiscard]] std::string callResult() const { return callResult_; }
  void onSend(const std::string& inputJSON) {
    setCallResult(delegate_.sendRPCMessageRaw(inputJSON));
  }
  void onMessage(const std::string& message) { setCallResult(message); }
  [[nodiscard]] std::string getLastMessage() const { return lastMessage_; }
  [[nodiscard]] std::string uploadRate() const { return std::to_string(stats_.uploadRate); }
  [[nodiscard]] std::string downloadRate() const { return std::to_string(stats_.downloadRate); }
  [[nodiscard]] int getPeerSize() const { return peerSize_; }
  void resetPeers() { setPeerSize(0); }

 private:
  NodeSectionInterface& delegate_;
  ReplyEcho echo_;
  std::string callResult_{kInitialCallResult};
  std::string lastMessage_;
  core::Stats stats_;
  int peerSize_ = 0;
};

}  // namespace velkor::node_section

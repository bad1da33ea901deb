#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/shared_modules/mondrel_popup/flow_type.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::mondrel_popup {

class MondrelPopupInterface;

// What the popup shows: the flow, the step the user is at ("confirm",
// "working", "insertCard", "done", "error") and the card's last reply, with
// the two buttons as slots. The module pushes changes in; the view decides
// nothing. Owned by the popup module. GUI thread only.
class MondrelPopupView : public qml::Bridged<MondrelPopupView> {
 public:
  // The signal names, written once for the type table and the emissions.
  static constexpr std::string_view kFlowTypeChanged = "flowTypeChanged";
  static constexpr std::string_view kStateChanged = "stateChanged";

  explicit MondrelPopupView(MondrelPopupInterface& delegate);

  [[nodiscard]] static const qml::BridgedType<MondrelPopupView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<MondrelPopupView> newView(MondrelPopupInterface& delegate);
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }

  // ---- for the module ------------------------------------------------------
  void setFlowType(MondrelPopupFlowType flowType);
  // Emits kStateChanged when either value changed.
  void setState(const std::string& state, const std::string& cardReply);
  // From now on the slots reach nobody (the module is going).
  void detach() { delegate_ = nullptr; }

  // ---- QML slots -----------------------------------------------------------
  [[nodiscard]] std::int64_t getFlowType() const { return static_cast<std::int64_t>(flowType_); }
  [[nodiscard]] std::string getState() const { return state_; }
  [[nodiscard]] std::string getCardReply() const { return cardReply_; }
  void confirm();
  void cancel();
  void authenticate(const std::string& password);

 private:
  MondrelPopupInterface* delegate_;
  MondrelPopupFlowType flowType_ = MondrelPopupFlowType::General;
  std::string state_;
  std::string cardReply_;
};

}  // namespace velkor::mondrel_popup

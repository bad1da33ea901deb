#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/flow_type.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::mondrel_popup {

// The module that opened the popup and owns it. The popup reports to its
// host over the event bus only (display and flow-terminated events carrying
// the host's identifier), so the host needs no operation here.
class MondrelPopupDelegateInterface {
 public:
  MondrelPopupDelegateInterface() = default;
  MondrelPopupDelegateInterface(const MondrelPopupDelegateInterface&) = delete;
  MondrelPopupDelegateInterface& operator=(const MondrelPopupDelegateInterface&) = delete;
  virtual ~MondrelPopupDelegateInterface() = default;
};

// How the host, the popup's view and its controller reach the popup module.
// GUI thread only.
class MondrelPopupInterface {
 public:
  MondrelPopupInterface() = default;
  MondrelPopupInterface(const MondrelPopupInterface&) = delete;
  MondrelPopupInterface& operator=(const MondrelPopupInterface&) = delete;
  virtual ~MondrelPopupInterface() = default;

  // ---- host ----------------------------------------------------------------
  // Starts a flow; the popup asks to be shown, and later always reports the
  // end of the flow. A second call while a flow runs is ignored.
  virtual void runFlow(MondrelPopupFlowType flowToRun, const std::string& keyUid,
                       const std::string& bip44Path = {}, const std::string& txHash = {}) = 0;
  // Brings a smart card in step with the wallet; always reports its end.
  virtual void syncMondrelBasedOnAppState(const std::string& keyUid, const std::string& pin) = 0;
  // The popup's own view variant (owned by the popup, not a copy).
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const = 0;
  // Releases the view, its variant and the controller; a second call does
  // nothing.
  virtual void dispose() noexcept = 0;

  // ---- view ----------------------------------------------------------------
  virtual void onConfirm() = 0;
  virtual void onCancel() = 0;
  // The password typed in the Authentication flow.
  virtual void onAuthenticate(const std::string& password) = 0;

  // ---- controller ----------------------------------------------------------
  virtual void onMondrelResponse(const std::string& responseType,
                                 const mondrel::MondrelEvent& event) = 0;
};

}  // namespace velkor::mondrel_popup

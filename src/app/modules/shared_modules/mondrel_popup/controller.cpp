#include "app/modules/shared_modules/mondrel_popup/controller.h"

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/io_interface.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/mondrel/service.h"

namespace velkor::mondrel_popup {

MondrelPopupController::MondrelPopupController(MondrelPopupInterface& delegate,
                                               std::string uniqueIdentifier,
                                               core::EventEmitter& events,
                                               MondrelPopupServices services)
    : delegate_(delegate),
      uniqueIdentifier_(std::move(uniqueIdentifier)),
      events_(events),
      services_(services) {}

MondrelPopupController::~MondrelPopupController() { dispose(); }

void MondrelPopupController::init() {
  // The handler keeps the controller alive: the module may be released by
  // the host while the handler runs.
  auto self = shared_from_this();
  events_.on(mondrel::kMondrelResponse, [self](const core::ArgsPtr& args) {
    // The bus calls a snapshot of its handlers: this one may still be
    // reached after the popup was released within the same emit.
    if (self->disposed_) return;
    if (const auto response = core::args_cast<mondrel::MondrelResponseArgs>(args)) {
      self->delegate_.onMondrelResponse(response->flowType, response->flowEvent);
    }
  });
}

void MondrelPopupController::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  events_.disconnect();
}

void MondrelPopupController::runFactoryReset() {
  // GetAppInfo wipes the card first when asked to, without the PIN, and
  // answers with the blank card's description.
  services_.mondrelService.startGetAppInfoFlow(true);
}

void MondrelPopupController::cancelCurrentFlow() { services_.mondrelService.cancelCurrentFlow(); }

bool MondrelPopupController::verifyPassword(const std::string& password) const {
  return services_.accountsService != nullptr && services_.accountsService->verifyPassword(password);
}

void MondrelPopupController::emitDisplayPopup() {
  auto args = std::make_shared<SharedMondreModuleBaseArgs>();
  args->uniqueIdentifier = uniqueIdentifier_;
  events_.emit(kSharedMondreModuleDisplayPopup, std::move(args));
}

void MondrelPopupController::emitFlowTerminated(bool lastStepInTheCurrentFlow,
                                                const std::string& keyUid,
                                                const std::string& mondrelUid,
                                                const std::string& password) {
  auto args = std::make_shared<SharedMondreModuleFlowTerminatedArgs>();
  args->password = password;
  args->uniqueIdentifier = uniqueIdentifier_;
  args->keyUid = keyUid;
  args->mondrelUid = mondrelUid;
  args->lastStepInTheCurrentFlow = lastStepInTheCurrentFlow;
  // The bus is reached through a local reference: the host may release this
  // controller's owner while the event is delivered.
  core::EventEmitter& bus = events_.eventsEmitter();
  bus.emit(kSharedMondreModuleFlowTerminated, std::move(args));
}

}  // namespace velkor::mondrel_popup

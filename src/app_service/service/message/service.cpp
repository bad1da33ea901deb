#include "app_service/service/message/service.h"

namespace velkor::message {

void MessageService::init() { initialised_ = true; }

void MessageService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::message

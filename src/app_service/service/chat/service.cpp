#include "app_service/service/chat/service.h"

namespace velkor::chat {

void ChatService::init() { initialised_ = true; }

void ChatService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::chat

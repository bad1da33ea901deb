#include "app_service/service/chat/service.h"

namespace velkor::chat {

ChatService::ChatService(core::EventEmitter& events, core::ThreadPool& threadpool,
                         contacts::ContactsService& contactsService)
    : events_(events), threadpool_(threadpool), contactsService_(contactsService) {}

void ChatService::init() { initialised_ = true; }

void ChatService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::chat

#include "app_service/service/community/service.h"

namespace velkor::community {

CommunityService::CommunityService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                   chat::ChatService& chatService,
                                   activity_center::ActivityCenterService& activityCenterService,
                                   message::MessageService& messageService)
    : events_(events),
      threadpool_(threadpool),
      chatService_(chatService),
      activityCenterService_(activityCenterService),
      messageService_(messageService) {}

void CommunityService::init() { initialised_ = true; }

void CommunityService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::community

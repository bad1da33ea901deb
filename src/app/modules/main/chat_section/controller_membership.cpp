#include "app/modules/main/chat_section/controller.h"
#include "app_service/service/community/community_events.h"

namespace velkor::chat_section {

// A community section follows the user's own standing in its community: the
// view shows the channels or the join screen by it.
void ChatSectionController::registerMembershipHandlers() {
  if (!isCommunitySection_) return;
  const auto forThisCommunity = [this](void (ChatSectionInterface::*call)()) {
    return [this, call](const community::CommunityArgs& args) {
      if (args.community.id == sectionId_) (delegate_.*call)();
    };
  };
  events_.on(community::kEventCommunityKicked,
             forThisCommunity(&ChatSectionInterface::onKickedFromCommunity));
  events_.on(community::kEventCommunityJoined,
             forThisCommunity(&ChatSectionInterface::onJoinedCommunity));
  // Whatever community it names: the module tells the admin of the failure.
  events_.on(community::kEventAcceptRequestToJoinFailedNoPermission,
             [this](const community::CommunityMemberArgs& args) {
               delegate_.onAcceptRequestToJoinFailedNoPermission(args.communityId, args.pubKey,
                                                                 args.requestId);
             });
}

}  // namespace velkor::chat_section

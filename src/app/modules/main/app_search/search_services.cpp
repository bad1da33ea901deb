/*
 * Answers the search module's questions by forwarding them to the running application's chat,
 * contacts, community and message services. The user's own key comes from the global profile, and
 * colours come from free functions, so neither needs a service reference. Nothing is cached here:
 * each call goes through again, and callers such as buildResultRows keep what they want to reuse.
 */
#include "app/modules/main/app_search/search_services.h"

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/message/service.h"
#include "app_service/service/visual_identity/service.h"

namespace velkor::app_search {

std::string AppSearchServiceBacking::myPublicKey() {
  // Read on each call and not stored, so the answer follows the profile as it is at that moment.
  return global::GlobalSingleton::userProfile().getPubKey();
}

std::vector<chat::ChannelGroupDto> AppSearchServiceBacking::getChannelGroups() {
  return chatService_.getChannelGroups();
}

std::tuple<std::string, std::string, std::string>
AppSearchServiceBacking::getOneToOneChatNameAndImage(const std::string& chatId) {
  return chatService_.getOneToOneChatNameAndImage(chatId);
}

visual_identity::ColorHashDto AppSearchServiceBacking::getColorHash(const std::string& publicKey) {
  // Needs only the key. The row building also passes the id of a one-to-one chat here, which
  // serves as the partner's key.
  return visual_identity::colorHashOf(publicKey);
}

std::int64_t AppSearchServiceBacking::getColorId(const std::string& publicKey) {
  return visual_identity::colorIdOf(publicKey);
}

std::vector<chat::ChatDto> AppSearchServiceBacking::getChatDetailsForChatTypes(
    const std::vector<chat::ChatType>& types) {
  return chatService_.getChatsOfChatTypes(types);
}

chat::ChatDto AppSearchServiceBacking::getChatDetails(const std::string& communityId,
                                                      const std::string& chatId) {
  // The two parts are joined without a separator: "0xab" and "12" ask for "0xab12". With an empty
  // communityId the chatId is the whole key, which is how the row building looks up the chat of a
  // found message.
  return chatService_.getChatById(communityId + chatId, true);
}

std::tuple<std::string, std::string, std::string> AppSearchServiceBacking::getContactNameAndImage(
    const std::string& publicKey) {
  return contactsService_.getContactNameAndImage(publicKey);
}

community::CommunityDto AppSearchServiceBacking::getCommunityById(const std::string& communityId) {
  return communityService_.getCommunityById(communityId);
}

std::vector<std::string> AppSearchServiceBacking::getCommunityIds() {
  return communityService_.getCommunityIds();
}

std::string AppSearchServiceBacking::getRenderedText(
    const std::vector<message::ParsedText>& parsedText,
    const std::vector<chat::ChatDto>& communityChats) {
  return messageService_.getRenderedText(parsedText, communityChats);
}

void AppSearchServiceBacking::asyncSearchMessages(const std::vector<std::string>& communityIds,
                                                  const std::vector<std::string>& chatIds,
                                                  const std::string& searchTerm,
                                                  bool caseSensitive) {
  // Returns nothing to the caller; the found messages come back separately, so the caller has to
  // be ready for a later answer.
  messageService_.asyncSearchMessages(communityIds, chatIds, searchTerm, caseSensitive);
}

}  // namespace velkor::app_search

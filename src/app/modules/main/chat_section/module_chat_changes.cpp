// Reactions to chat and category changes, held together when many come at
// once, and the user's chat commands.
#include <utility>

#include "app/global/global_singleton.h"
#include "app/modules/main/chat_section/module.h"

namespace velkor::chat_section {

void ChatSectionModule::changeMutedOnChat(const std::string& chatId, bool muted) {
  chatsModel().changeMutedOnItemById(chatId, muted);
}

// Acts in a community section alone; elsewhere the row's flag stays as it was. The answer is asked
// of the controller afresh, so a caller need only name the channel whose permissions may have
// changed.
void ChatSectionModule::updateChatRequiresPermissions(const std::string& chatId) {
  if (!controller_->isCommunity()) return;
  chatsModel().setItemPermissionsRequired(
      chatId, controller_->checkChatHasPermissions(controller_->getMySectionId(), chatId));
}

void ChatSectionModule::updateChatLocked(const std::string& chatId) {
  if (!controller_->isCommunity()) return;
  chatsModel().setItemLocked(chatId,
                             controller_->checkChatIsLocked(controller_->getMySectionId(), chatId));
}

// A chat without a content module here is taken as not belonging to the section, so an event meant
// for another section, or a repeated one, ends at once.
void ChatSectionModule::onCommunityChannelDeletedOrChatLeft(const std::string& chatId) {
  if (chatContentModule(chatId) == nullptr) return;
  // Noted before the row and the submodule go, so the removal cannot change the answer. The active
  // id is asked for again afterwards, because an empty one also calls for a new choice.
  const bool wasActive = controller_->getActiveChatId() == chatId;
  chatsModel().removeItemById(chatId);
  removeSubmodule(chatId);
  // Another chat going leaves the one being read where it is.
  if (!wasActive && !controller_->getActiveChatId().empty()) return;
  // During a hold the choice is only noted. Ten channels deleted in one batch then lead to one
  // selection, made from the list that remains, and not to channels opened and deleted in turn.
  if (holdingChanges()) {
    held_.firstChannel = true;
  } else {
    setFirstChannelAsActive();
  }
}

// Holds nest by counting, so each begin needs its own end or the held changes stay unapplied.
void ChatSectionModule::beginChatListChanges() { ++held_.depth; }

void ChatSectionModule::endChatListChanges() {
  // An end without a begin stops before the decrement, which keeps the count from passing below
  // zero. With two begins, the first end takes the depth from 2 to 1 and returns; the second takes
  // it to 0 and applies what was held.
  if (held_.depth == 0 || --held_.depth > 0) return;
  // The record is emptied before it is replayed, so the calls below run with the hold over and a
  // later end cannot apply the same changes twice.
  const HeldChanges held = std::exchange(held_, HeldChanges{});
  // The unread state is computed now and not when it was held, so each category gets one update
  // with its final value.
  for (const std::string& categoryId : held.categories) {
    chatsModel().setCategoryHasUnreadMessages(
        categoryId, controller_->chatsWithCategoryHaveUnreadMessages(controller_->getMySectionId(),
                                                                     categoryId));
  }
  if (held.sectionBadge) updateParentBadgeNotifications();
  // The held chat may have been removed before the hold ended, hence the second look for its
  // module. A surviving held chat wins over the request for the first channel.
  if (!held.activeChat.empty() && chatContentModule(held.activeChat) != nullptr) {
    setActiveItem(held.activeChat);
  } else if (held.firstChannel) {
    setFirstChannelAsActive();
  }
}

void ChatSectionModule::onCommunityChannelEdited(const chat::ChatDto& chat) {
  if (chatContentModule(chat.id) == nullptr) return;
  chatsModel().updateItemDetailsById(chat.id, chat.name, chat.description, chat.emoji, chat.color);
}

void ChatSectionModule::onReorderChat(const chat::ChatDto& chat) {
  chatsModel().reorderChats({chat});
}

void ChatSectionModule::onReorderChats(const std::vector<chat::ChatDto>& chats) {
  chatsModel().reorderChats(chats);
}

void ChatSectionModule::onReorderCategory(const std::string& categoryId, std::int64_t position) {
  chatsModel().reorderCategoryById(categoryId, position);
}

void ChatSectionModule::onCommunityCategoryCreated(const chat::Category& category,
                                                   const std::vector<chat::ChatDto>& chats,
                                                   const std::string& communityId) {
  // A category already listed is left alone, so a repeated event adds no second row.
  if (doesCatOrChatExist(category.id)) return;
  const community::CommunityDto community = controller_->getCommunityById(communityId);
  // The category's row goes in first, then the listed chats are given its id and position.
  addCategoryItem(category, community.memberRole, communityId, true);
  chatsModel().updateItemsWithCategoryDetailsById(chats, category.id, category.position);
}

void ChatSectionModule::onCommunityCategoryDeleted(const chat::Category& category,
                                                   const std::vector<chat::ChatDto>& chats) {
  chatsModel().removeCategory(category.id, chats);
}

void ChatSectionModule::onCommunityCategoryEdited(const chat::Category& category,
                                                  const std::vector<chat::ChatDto>& chats) {
  chatsModel().updateCategoryDetailsById(category.id, category.name, category.position);
  chatsModel().updateItemsWithCategoryDetailsById(chats, category.id, category.position);
}

void ChatSectionModule::onCategoryNameChanged(const chat::Category& category) {
  chatsModel().renameCategory(category.id, category.name);
}

void ChatSectionModule::onCategoryMuted(const std::string& categoryId) {
  chatsModel().changeMutedOnItemByCategoryId(categoryId, true);
}

void ChatSectionModule::onCategoryUnmuted(const std::string& categoryId) {
  chatsModel().changeMutedOnItemByCategoryId(categoryId, false);
}

void ChatSectionModule::muteChat(const std::string& chatId, std::int64_t interval) {
  controller_->muteChat(chatId, interval);
}

void ChatSectionModule::muteCategory(const std::string& categoryId, std::int64_t interval) {
  controller_->muteCategory(categoryId, interval);
}

void ChatSectionModule::unmuteCategory(const std::string& categoryId) {
  controller_->unmuteCategory(categoryId);
}

void ChatSectionModule::removeCommunityChat(const std::string& chatId) {
  // Only a channel of this section; the deletion comes back as an event.
  if (chatContentModule(chatId) == nullptr) return;
  controller_->removeCommunityChat(chatId);
}

void ChatSectionModule::createOneToOneChat(const std::string& /*communityID*/,
                                           const std::string& chatId, const std::string& ensName) {
  // A community section leaves both the switch and the creation to the controller. The personal
  // section handles it below, where the ENS name is not used.
  if (controller_->isCommunity()) {
    controller_->switchToOrCreateOneToOneChat(chatId, ensName);
    return;
  }
  switchToOrCreateOneToOneChat(chatId);
}

void ChatSectionModule::switchToOrCreateOneToOneChat(const std::string& chatId) {
  const std::string& sectionId = controller_->getMySectionId();
  // The personal section's id is the user's own public key, so a community section that gets this
  // call does nothing.
  if (sectionId != myPubKey()) return;
  // The section is brought forward before the chat is selected, as the user may be looking at
  // another section.
  if (delegate_.getActiveSectionId() != sectionId) delegate_.setActiveSectionById(sectionId);
  if (chatContentModule(chatId) != nullptr) {
    setActiveItem(chatId);
    return;
  }
  // No chat to select yet: it is requested with no community and no ENS name, and nothing is made
  // active here.
  controller_->createOneToOneChat("", chatId, "");
}

}  // namespace velkor::chat_section

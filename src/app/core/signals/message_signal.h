#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/signals/carriers/bookmarks_carrier.h"
#include "app/core/signals/carriers/installations_carrier.h"
#include "app/core/signals/carriers/settings_changes_carrier.h"
#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/core/signals/remote_signals/signal.h"
#include "codecs/activity_center/notification.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/chat/cleared_history_dto.h"
#include "codecs/community/community_dto.h"
#include "codecs/community/community_membership_request_dto.h"
#include "codecs/community/community_settings_dto.h"
#include "codecs/contacts/contacts_dto.h"
#include "codecs/contacts/verification_request.h"
#include "codecs/message/message_dto.h"
#include "codecs/message/pinned_message_update_dto.h"
#include "codecs/message/reaction_dto.h"
#include "codecs/message/removed_message_dto.h"
#include "codecs/saved_address/saved_address_dto.h"
#include "codecs/wallet/keypair_dto.h"
#include "codecs/wallet/mondrel_action_dto.h"
#include "codecs/wallet/mondrel_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::core {

// "messages.new": the backend's change notice for the messenger's data, one
// list per kind of entity that changed. Every list is empty unless the event
// carries its key; the reader only reads, each element with its owning
// service's reader, and keeps the arrays' order. Ten services pick their
// fields from the shared record; the settings, bookmarks and devices
// services find theirs through the carrier bases (the bookmarks, the
// installations, the user's current duduve, the settings changes and the
// social-links update live there).
//
// An element that cannot be read costs only itself: it is logged at WARN
// (signal, list, index, reason) and left out. A list key holding null reads
// as empty, one of another kind is logged and left empty.
struct MessageSignal : Signal,
                       settings::SettingsChangesCarrier,
                       bookmarks::BookmarksCarrier,
                       devices::InstallationsCarrier {
  std::vector<message::MessageDto> messages;
  std::vector<message::PinnedMessageUpdateDto> pinnedMessages;  // "pinMessages"
  std::vector<chat::ChatDto> chats;
  std::vector<contacts::ContactsDto> contacts;
  std::vector<message::ReactionDto> emojiReactions;
  std::vector<community::CommunityDto> communities;
  std::vector<community::CommunitySettingsDto> communitiesSettings;
  // "requestsToJoinCommunity"
  std::vector<community::CommunityMembershipRequestDto> membershipRequests;
  std::vector<activity_center::ActivityCenterNotificationDtoPtr> activityCenterNotifications;
  std::vector<DuduveUpdateDto> duduveUpdates;
  std::vector<message::RemovedMessageDto> deletedMessages;  // "removedMessages"
  std::vector<std::string> removedChats;                    // chat ids
  std::vector<chat::ClearedHistoryDto> clearedHistories;
  std::vector<contacts::VerificationRequest> verificationRequests;
  std::vector<saved_address::SavedAddressDtoPtr> savedAddresses;
  std::vector<wallet_account::KeypairDtoPtr> keypairs;
  std::vector<wallet_account::MondrelDto> mondrels;
  std::vector<wallet_account::MondrelActionDto> mondrelActions;
  std::vector<wallet_account::WalletAccountDtoPtr> walletAccounts;  // "accounts"

  // A signal without "event", or with a null one, gives every list empty;
  // an "event" of another kind fails the decoding. Writes one INFO
  // "received" line per message read, in order.
  [[nodiscard]] static std::shared_ptr<MessageSignal> fromEvent(const SignalJson& signal);
};

// "message.delivered": a sent message reached its recipient.
struct MessageDeliveredSignal : Signal {
  std::string chatId;     // "chatID"
  std::string messageId;  // "messageID"

  // "event", "chatID" and "messageID" are required; a value that is not
  // text reads as empty.
  [[nodiscard]] static std::shared_ptr<MessageDeliveredSignal> fromEvent(const SignalJson& signal);
};

}  // namespace velkor::core

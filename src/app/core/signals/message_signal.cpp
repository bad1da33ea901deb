/*
 * Decodes the "messages.new" change notice and the small "message.delivered" signal. The first is
 * driven by a table, kMembers, that pairs an event key with a function reading its value into the
 * record. MessageSignal::fromEvent walks that table and calls the function for the keys the event
 * holds. Most entries are instances of the list template, which joins a destination field to an
 * element reader; messages, currentDuduve and socialLinksInfo have functions of their own. To
 * carry a new kind of entity, add a field to the record and a row to the table.
 */
#include "app/core/signals/message_signal.h"

#include <exception>
#include <string_view>

#include "logging/logger.h"

namespace velkor::core {

namespace sj = signaljson;

namespace {

constexpr std::string_view kSignal = "messages.new";

const logging::Logger kLog{"signals-manager"};

// Reads the value under `key` into the record.
using ReadMember = void (*)(const SignalJson& value, std::string_view key, MessageSignal& record);

// A list read element by element with the element's reader.
template <auto Field, auto Reader>
void list(const SignalJson& value, std::string_view key, MessageSignal& record) {
  // Field is a pointer to member fixed at compile time. It may point into a carrier base, as for
  // installations and settings, and still applies to the derived record.
  auto& field = record.*Field;
  // The reader's result is appended only once it has returned, so an element that throws leaves no
  // half-read entry behind.
  sj::forEachListElement(value, kSignal, key,
                         [&](const SignalJson& element) { field.push_back(Reader(element)); });
}

// The messages, each announced in the log as it is read.
void messages(const SignalJson& value, std::string_view key, MessageSignal& record) {
  sj::forEachListElement(value, kSignal, key, [&](const SignalJson& element) {
    record.messages.push_back(message::toMessageDto(element));
    // Logged after the append, because the id is taken from the stored message; an element that
    // fails to read gets no "received" line.
    kLog.info("received", {{"signal", kSignal}, {"messageID", record.messages.back().id}});
  });
}

// One object, kept as a list of one.
void currentDuduve(const SignalJson& value, std::string_view, MessageSignal& record) {
  // The vector holds at most one entry because the table has this key once. The reader falls back
  // to defaults instead of failing, so a value of the wrong kind still adds an entry.
  record.currentDuduve.push_back(toDuduveUpdateDto(value));
}

// One object; an update whose links cannot all be read is left out whole,
// so that the profile's links are never replaced by a part of them.
void socialLinksInfo(const SignalJson& value, std::string_view key, MessageSignal& record) {
  try {
    // The assignment happens only after the reader has returned whole; if it throws, the field
    // keeps its default value.
    record.socialLinksInfo = common::toSocialLinksInfo(value);
  } catch (const std::exception& e) {
    // Catching here lets the walk in fromEvent go on with the next key, so bad links do not cost
    // the rest of the signal.
    kLog.warn("skipped a signal member that could not be read",
              {{"signal", kSignal}, {"list", key}, {"err", e.what()}});
  }
}

// Gives list a plain one-argument function whose address can serve as a template argument.
std::string chatId(const SignalJson& value) { return sj::text(value); }

// Wraps the value in a shared pointer to const, the element type of the installations list, so
// services share one object that they cannot change through it.
devices::InstallationPtr installation(const SignalJson& value) {
  return std::make_shared<const devices::InstallationDto>(devices::toInstallationDto(value));
}

// One row of the table: the event key, and the function that receives the value found under it.
// The key is passed on to that function so that log lines can name the list.
struct Member {
  std::string_view key;
  ReadMember read;
};

// The event's keys in reading order; four differ from their field's name.
constexpr Member kMembers[] = {
    {"contacts", list<&MessageSignal::contacts, &contacts::toContactsDto>},
    {"messages", messages},
    {"chats", list<&MessageSignal::chats,
                   static_cast<chat::ChatDto (*)(const SignalJson&)>(&chat::toChatDto)>},
    {"clearedHistories", list<&MessageSignal::clearedHistories, &chat::toClearedHistoryDto>},
    {"duduveUpdates", list<&MessageSignal::duduveUpdates, &toDuduveUpdateDto>},
    {"currentDuduve", currentDuduve},
    {"bookmarks", list<&MessageSignal::bookmarks, &bookmarks::toBookmarkDto>},
    {"installations", list<&MessageSignal::installations, &installation>},
    {"emojiReactions", list<&MessageSignal::emojiReactions, &message::toReactionDto>},
    {"communities", list<&MessageSignal::communities, &community::toCommunityDto>},
    {"communitiesSettings",
     list<&MessageSignal::communitiesSettings, &community::toCommunitySettingsDto>},
    {"requestsToJoinCommunity",
     list<&MessageSignal::membershipRequests, &community::toCommunityMembershipRequestDto>},
    {"removedMessages", list<&MessageSignal::deletedMessages, &message::toRemovedMessageDto>},
    {"removedChats", list<&MessageSignal::removedChats, &chatId>},
    {"activityCenterNotifications", list<&MessageSignal::activityCenterNotifications,
                                         &activity_center::toActivityCenterNotificationDto>},
    {"pinMessages", list<&MessageSignal::pinnedMessages, &message::toPinnedMessageUpdateDto>},
    {"settings", list<&MessageSignal::settings, &settings::toSettingsFieldDto>},
    {"socialLinksInfo", socialLinksInfo},
    {"verificationRequests",
     list<&MessageSignal::verificationRequests, &contacts::toVerificationRequest>},
    {"savedAddresses", list<&MessageSignal::savedAddresses, &saved_address::toSavedAddressDto>},
    {"keypairs", list<&MessageSignal::keypairs, &wallet_account::toKeypairDto>},
    {"mondrels", list<&MessageSignal::mondrels, &wallet_account::toMondrelDto>},
    {"mondrelActions", list<&MessageSignal::mondrelActions, &wallet_account::toMondrelActionDto>},
    {"accounts", list<&MessageSignal::walletAccounts, &wallet_account::toWalletAccountDto>},
};

}  // namespace

std::shared_ptr<MessageSignal> MessageSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<MessageSignal>(SignalType::MessagesNew);
  // Looked up as optional, because sj::event would fail on a missing "event", which is allowed for
  // this signal and gives an empty record.
  const SignalJson* event = sj::optional(signal, "event");
  if (event == nullptr || event->is_null()) return record;
  // Used for its check alone: from here on the event is an object, and any other kind has failed.
  sj::objectToWalk(*event, "event");
  // The table sets the reading order, not the event: with "chats" written before "contacts",
  // contacts are still read first. Keys that are not in the table are ignored.
  for (const Member& member : kMembers) {
    if (const SignalJson* value = sj::optional(*event, member.key)) {
      member.read(*value, member.key, *record);
    }
  }
  return record;
}

std::shared_ptr<MessageDeliveredSignal> MessageDeliveredSignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<MessageDeliveredSignal>(SignalType::MessageDelivered);
  const SignalJson& event = sj::event(signal);
  // Unlike the lists above, both ids are required here, so a missing key fails the decoding
  // instead of giving a partly filled record.
  record->chatId = sj::text(sj::required(event, "chatID"));
  record->messageId = sj::text(sj::required(event, "messageID"));
  return record;
}

}  // namespace velkor::core

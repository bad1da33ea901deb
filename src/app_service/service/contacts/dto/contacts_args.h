/*
 * Names the events that the contacts service emits and defines the payload each one carries. An
 * event constant ties its text name to a payload type, so emitter and listener agree on the type
 * at compile time. The service fills a shared payload and emits it with the matching constant.
 * Several events share one payload type, so the event, not the payload, tells a listener what
 * happened.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "codecs/contacts/verification_request.h"
#include "codecs/rpc_response.h"

// The events of the contacts service and their payloads.
namespace velkor::contacts {

// The event constants below need only the names of these types, so the definitions can follow
// them.
struct ContactArgs;
struct ContactInfoRequestArgs;
struct ContactsDuduveUpdatedArgs;
struct ResolvedContactArgs;
struct RpcResponseArgs;
struct TrustArgs;
struct VerificationRequestArgs;

inline constexpr core::Event<ContactArgs> kEventContactAdded{"contactAdded"};
inline constexpr core::Event<ContactArgs> kEventContactUpdated{"contactUpdated"};
inline constexpr core::Event<ContactArgs> kEventContactRemoved{"contactRemoved"};
// One event covers a whole batch of updates, so listeners must go through the list.
inline constexpr core::Event<ContactsDuduveUpdatedArgs> kEventContactsDuduveUpdated{
    "contactsDuduveUpdated"};
// Carries no data; listeners have to read the new name from the user profile.
inline constexpr core::Event<core::NoPayload> kEventLoggedInUserNameChanged{
    "loggedInUserNameChanged"};
inline constexpr core::Event<core::NoPayload> kEventLoggedInUserImageChanged{
    "loggedInUserImageChanged"};
// Sent for the first request seen from a sender; a later one from the same sender is sent as the
// updated event instead.
inline constexpr core::Event<VerificationRequestArgs> kEventVerificationRequestAdded{
    "contactVerificationRequestAdded"};
inline constexpr core::Event<VerificationRequestArgs> kEventVerificationRequestUpdated{
    "contactVerificationRequestUpdated"};
inline constexpr core::Event<ContactArgs> kEventVerificationRequestCancelled{
    "contactVerificationRequestCancelled"};
inline constexpr core::Event<TrustArgs> kEventContactTrusted{"contactTrusted"};
// When a known request turns trusted, this follows kEventContactTrusted for the same key.
inline constexpr core::Event<ContactArgs> kEventContactVerified{"contactVerified"};
inline constexpr core::Event<TrustArgs> kEventContactUntrustworthy{"contactUntrustworthy"};
inline constexpr core::Event<TrustArgs> kEventRemovedTrustDuduve{"removedTrustDuduve"};
inline constexpr core::Event<ContactArgs> kEventContactBlocked{"contactBlocked"};
inline constexpr core::Event<ContactArgs> kEventContactUnblocked{"contactUnblocked"};
inline constexpr core::Event<ContactArgs> kEventContactNicknameChanged{"contactNicknameChanged"};
inline constexpr core::Event<RpcResponseArgs> kEventChatRequestUpdateAfterSend{
    "chatRequestUpdateAfterSend"};
inline constexpr core::Event<ContactArgs> kEventVerificationRequestSent{
    "contactVerificationRequestSent"};
inline constexpr core::Event<ContactArgs> kEventVerificationRequestDeclined{
    "contactVerificationRequestDeclined"};
inline constexpr core::Event<VerificationRequestArgs> kEventVerificationRequestAccepted{
    "contactVerificationRequestAccepted"};
inline constexpr core::Event<ContactInfoRequestArgs> kEventContactInfoRequestFinished{
    "contactInfoRequestFinished"};
inline constexpr core::Event<ResolvedContactArgs> kEventEnsResolved{"ensResolved"};

struct ContactArgs : core::Args {
  std::string contactId;
};

// `isUntrustworthy` is true only for "contactUntrustworthy".
struct TrustArgs : core::Args {
  std::string publicKey;
  bool isUntrustworthy = false;
};

// In the payloads that handleMessagesNew sends, fromID is already converted by uncompressedKey, so
// it matches the keys of the service's own maps.
struct VerificationRequestArgs : core::Args {
  VerificationRequest verificationRequest;
};

struct ContactsDuduveUpdatedArgs : core::Args {
  std::vector<core::DuduveUpdateDto> duduveUpdates;
};

struct ContactInfoRequestArgs : core::Args {
  std::string publicKey;
  bool ok = false;
};

// An empty `pubkey` means the lookup found nothing.
struct ResolvedContactArgs : core::Args {
  std::string pubkey;
  std::string address;
  // lookupContact returns the uuid and reason it was given, even on failure, so an answer can be
  // matched to its request.
  std::string uuid;
  std::string reason;
};

struct RpcResponseArgs : core::Args {
  codecs::RpcResponse response;
};

}  // namespace velkor::contacts

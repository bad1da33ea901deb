#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "codecs/contacts/verification_request.h"
#include "codecs/rpc_response.h"

// The events of the contacts service and their payloads.
namespace velkor::contacts {

inline constexpr std::string_view kEventContactAdded = "contactAdded";
inline constexpr std::string_view kEventContactUpdated = "contactUpdated";
inline constexpr std::string_view kEventContactRemoved = "contactRemoved";
inline constexpr std::string_view kEventContactsDuduveUpdated = "contactsDuduveUpdated";
inline constexpr std::string_view kEventLoggedInUserNameChanged = "loggedInUserNameChanged";
inline constexpr std::string_view kEventLoggedInUserImageChanged = "loggedInUserImageChanged";
inline constexpr std::string_view kEventVerificationRequestAdded =
    "contactVerificationRequestAdded";
inline constexpr std::string_view kEventVerificationRequestUpdated =
    "contactVerificationRequestUpdated";
inline constexpr std::string_view kEventVerificationRequestCancelled =
    "contactVerificationRequestCancelled";
inline constexpr std::string_view kEventContactTrusted = "contactTrusted";
inline constexpr std::string_view kEventContactVerified = "contactVerified";
inline constexpr std::string_view kEventContactUntrustworthy = "contactUntrustworthy";
inline constexpr std::string_view kEventRemovedTrustDuduve = "removedTrustDuduve";
inline constexpr std::string_view kEventContactBlocked = "contactBlocked";
inline constexpr std::string_view kEventContactUnblocked = "contactUnblocked";
inline constexpr std::string_view kEventContactNicknameChanged = "contactNicknameChanged";
inline constexpr std::string_view kEventChatRequestUpdateAfterSend = "chatRequestUpdateAfterSend";
inline constexpr std::string_view kEventVerificationRequestSent = "contactVerificationRequestSent";
inline constexpr std::string_view kEventVerificationRequestDeclined =
    "contactVerificationRequestDeclined";
inline constexpr std::string_view kEventVerificationRequestAccepted =
    "contactVerificationRequestAccepted";
inline constexpr std::string_view kEventContactInfoRequestFinished = "contactInfoRequestFinished";
inline constexpr std::string_view kEventEnsResolved = "ensResolved";

struct ContactArgs : core::Args {
  std::string contactId;
};

// `isUntrustworthy` is true only for "contactUntrustworthy".
struct TrustArgs : core::Args {
  std::string publicKey;
  bool isUntrustworthy = false;
};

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
  std::string uuid;
  std::string reason;
};

struct RpcResponseArgs : core::Args {
  codecs::RpcResponse response;
};

}  // namespace velkor::contacts

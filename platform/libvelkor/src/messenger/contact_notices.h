#pragma once

#include <string>

#include "json_util.h"
#include "messenger/chat_store.h"
#include "messenger/contact_store.h"

// The records both sides of a contact request or a verification build: the
// request message in the one-to-one chat and the activity-centre notices.
namespace velkor::standin::messenger {

// Activity-centre notification types.
inline constexpr int kNoticeContactRequest = 5;
inline constexpr int kNoticeContactVerification = 10;
inline constexpr int kNoticeContactRemoved = 11;

// A stored contact-request message in the chat with `peer`, from `from`.
Message storeRequestMessage(ChatStore& store, const std::string& peer, const std::string& from,
                            const std::string& id, const std::string& text, bool seen);

// The notification of a contact request (type 5), keyed by its message id.
[[nodiscard]] Json requestNotice(ChatStore& store, const Message& message, bool accepted,
                                 bool dismissed);
// The notification of a removed contact (type 11).
[[nodiscard]] Json removedNotice(const std::string& peer);
// The notification of a verification request (type 10), keyed by its id.
[[nodiscard]] Json verificationNotice(const VerificationRequestRow& row, const std::string& peer);

}  // namespace velkor::standin::messenger

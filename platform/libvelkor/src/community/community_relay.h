#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "community/community_store.h"
#include "json_util.h"
#include "relay/envelope.h"

namespace velkor::standin::messenger {
class Messenger;
struct Arrived;
}  // namespace velkor::standin::messenger

// What travels between profiles about communities. Requests to join and
// their cancellations go from a profile to the community's mailbox, which the
// control node (the profile holding the community key) reads; descriptions,
// declines and channel history go from the community, signed with its key,
// to each profile concerned. Backend lock held by the caller.
namespace velkor::standin::community {

using Signals = std::vector<std::pair<std::string, Json>>;

// The community key in the form envelopes name keys ("0x04…").
[[nodiscard]] std::string communityKeyHex(const std::string& communityId);

// Throws ApiError naming the field when a description of this profile's
// own is over a cap its members apply: each of them would drop it whole.
void requireWithinCaps(const Json& description);

// The control node of the communities this profile owns.
class ControlNode {
 public:
  explicit ControlNode(messenger::Messenger& m);

  // Checks the description against the caps (requireWithinCaps), then
  // raises the description's clock, stores it, signs and publishes it on the
  // board and sends it to every member and to `alsoTo` (a member just
  // removed); brings the own channel chats in line. Answers the channel sync.
  Json publish(Record& record, const std::vector<std::string>& alsoTo = {});
  // A signed notice of `kind` from the community to one profile.
  void notify(const Record& record, const std::string& to, const std::string& kind, Json body);
  // The channels' history, as this node holds it, to a new member.
  void sendHistory(const Record& record, const std::string& to);
  // The ids of the communities this node controls, whose mailboxes it reads.
  [[nodiscard]] std::vector<std::string> controlled();
  // Applies one envelope of the mailbox of `communityId` and removes its file.
  void applyArrived(const std::string& communityId, const messenger::Arrived& arrived);

 private:
  [[nodiscard]] std::string sealFrom(const Record& record, const std::string& to,
                                     const std::string& kind, Json body);
  Signals apply(Record& record, const relay::Envelope& e);

  messenger::Messenger& m_;
};

// A profile applies what its communities sent it ("community…" envelopes
// arriving in its own mailbox); throws messenger::Refusal.
[[nodiscard]] Signals applyFromCommunity(messenger::Messenger& m, const relay::Envelope& e);

// Spectators hear from no control node: applies the description on the
// board of each community this profile only looks at when it is newer than
// the one held, as one that arrived, and emits what that caused.
void followSpectated(messenger::Messenger& m);

// An invitation a profile sent this one: a community notification (and the
// community's published description, when this profile does not know it).
// Answers the "messages.new" event; throws messenger::Refusal.
[[nodiscard]] Json applyInvitation(messenger::Messenger& m, const relay::Envelope& e);

// Whether `from` may post in a community channel: always where no channel
// permission gates it and for the owner and admins; otherwise when its
// holdings (its own for this profile, the accounts its member entry
// names for another) meet one. Unknown communities refuse. Reads the chains.
[[nodiscard]] bool mayPost(messenger::Messenger& m, const std::string& chatId,
                           const std::string& from);

// Whether `from` may pin any message of a community channel: the owner and
// admins, and everyone when the community lets every member pin.
[[nodiscard]] bool mayPin(messenger::Messenger& m, const std::string& chatId,
                          const std::string& from);

// Reads the description a community published on the board, checked against
// its key; nullopt when there is none or it does not verify.
[[nodiscard]] std::optional<Json> readPublishedDescription(const std::string& communityId);

}  // namespace velkor::standin::community

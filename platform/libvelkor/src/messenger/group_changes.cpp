/*
 * Builds the system line of a group change, and makes, checks and keeps the chain of signed grants
 * by which an admin brings newcomers in. Signing and checking share one digest over the group id
 * and the new admin's key, so a grant fits no other group or key. The check walks the chain from
 * the creator, whose key is the tail of the group id, and lets each verified grant name the signer
 * of the next. A profile's own chain is kept as one JSON text per owner and group.
 */
#include "messenger/group_changes.h"

#include <array>
#include <set>

#include "messenger/chat_store.h"
#include "relay/envelope.h"
#include "velkor_keys/hashes.h"

namespace velkor::standin::messenger {

namespace {

std::string mentionOf(const std::string& key) { return "@" + key; }

std::string mentionsOf(const std::vector<std::string>& keys) {
  std::string names;
  for (const auto& key : keys) names += (names.empty() ? "" : ", ") + mentionOf(key);
  return names;
}

// What a grant signs: no envelope payload (a JSON text) reads like it.
std::array<std::uint8_t, 32> grantDigest(const std::string& groupId, const std::string& admin) {
  return keys::keccak256("group admin grant|" + groupId + "|" + admin);
}

}  // namespace

std::string tooManyMembers() {
  return "a group chat has at most " + std::to_string(kMaxGroupMembers) + " members";
}

std::string groupLine(std::string_view action, const std::string& actor, const Chat& chat,
                      const std::vector<std::string>& members) {
  const std::string who = mentionOf(actor);
  // front() on an empty vector is undefined, so actions that name nobody get an empty string here.
  const std::string one = members.empty() ? std::string() : members.front();
  if (action == "create" && members.empty()) return who + " created the group " + chat.name;
  if (action == "create" || action == "addMembers") return who + " added " + mentionsOf(members);
  if (action == "removeMember") return who + " removed " + mentionOf(one);
  if (action == "rename") return who + " changed the group's name to " + chat.name;
  if (action == "makeAdmin") return who + " made " + mentionOf(one) + " an admin";
  if (action == "edit") return who + " changed the group's details";
  if (action == "leave") return who + " left the group";
  if (action == "join") return who + " joined the group";
  return who + " changed the group";
}

std::string groupCreator(const std::string& groupId) {
  // A UUID's 36 characters and a dash come first, so the creator's key starts at index 37.
  constexpr std::size_t kUuidAndDash = 37;
  return isGroupChatId(groupId) ? groupId.substr(kUuidAndDash) : std::string();
}

Json grantAdmin(const keys::Bytes& signingKey, const std::string& groupId,
                const std::string& admin) {
  return Json{{"admin", admin},
              {"sig", keys::toHex0x(relay::sign(signingKey, grantDigest(groupId, admin)))}};
}

bool grantsLeadTo(const std::string& groupId, const Json& grants, const std::string& admin,
                  const std::vector<Member>& members) {
  std::string granter = groupCreator(groupId);
  if (granter.empty() || !grants.is_array() || grants.size() > kMaxGroupMembers) return false;
  std::set<std::string> admins;
  for (const auto& member : members)
    if (member.admin) admins.insert(member.id);
  // The creator is in the set from the start, so a grant back to the creator is refused like a
  // repeated admin. With creator A and grants to B and then C, the expected signer goes from A to
  // B to C, and the result is true only for admin C.
  std::set<std::string> seen{granter};
  for (const auto& grant : grants) {
    if (!grant.is_object()) return false;
    const auto named = canonicalKey(textMember(grant, "admin"));
    const auto signature = keys::fromHex(textMember(grant, "sig"));
    const auto granterKey = keys::fromHex(granter);
    if (!named || !signature || !granterKey || !seen.insert(*named).second) return false;
    if (!admins.contains(*named)) return false;
    if (!relay::verify(*granterKey, grantDigest(groupId, *named), *signature)) return false;
    granter = *named;
  }
  return granter == admin;
}

Json ownGrants(Database& db, const std::string& owner, const std::string& groupId) {
  auto st = db.prepare("SELECT grants FROM chat_group_grants WHERE owner = ? AND chat_id = ?");
  st.bind(1, owner).bind(2, groupId);
  if (!st.step()) return Json::array();
  // Exceptions are off in this parse: a text that is not JSON gives a discarded value, which is no
  // array and so reads as an empty chain.
  const Json grants = Json::parse(st.text(0), nullptr, false);
  return grants.is_array() ? grants : Json::array();
}

void saveOwnGrants(Database& db, const std::string& owner, const std::string& groupId,
                   const Json& grants) {
  db.prepare("INSERT OR REPLACE INTO chat_group_grants(owner, chat_id, grants) VALUES(?,?,?)")
      .bind(1, owner)
      .bind(2, groupId)
      .bind(3, dump(grants))
      .run();
}

}  // namespace velkor::standin::messenger

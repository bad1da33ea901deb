#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "json_util.h"
#include "sqlite_db.h"
#include "velkor_keys/bytes.h"

// What both sides of a group change agree on: how many members a group may
// have, the system line a change shows (made from the change, never from a
// text the sender chose), and who may bring a newcomer into a group the
// newcomer does not know yet: its creator, or an admin holding a chain of
// grants from the creator to itself. Each grant is the signature of an
// admin over the group and the admin it makes; the first is the creator's.
namespace velkor::standin::messenger {

struct Chat;
struct Member;

inline constexpr std::size_t kMaxGroupMembers = 256;

// "a group chat has at most 256 members".
[[nodiscard]] std::string tooManyMembers();

// The system line of a change by `actor` ("0x04…") to `chat` as it is after
// the change. `members`: whom "addMembers" added, or the one member that
// "removeMember" and "makeAdmin" name. A "create" that names members is a
// newcomer's invitation after they were added, and reads as the adding.
[[nodiscard]] std::string groupLine(std::string_view action, const std::string& actor,
                                    const Chat& chat, const std::vector<std::string>& members);

// The creator's chat key that a group id ends with; "" when it names none.
[[nodiscard]] std::string groupCreator(const std::string& groupId);

// The grant by the holder of `signingKey` that makes `admin` an admin of the
// group: {"admin", "sig"}.
[[nodiscard]] Json grantAdmin(const keys::Bytes& signingKey, const std::string& groupId,
                              const std::string& admin);
// Whether `grants` lead from the group's creator to `admin`: each signed by
// the admin the one before names (the first by the creator), no admin twice,
// and each admin they name still an admin among `members` (the group as the
// one who holds or hands on the chain knows it): a removed admin's grants
// bring nobody in. The creator needs none.
[[nodiscard]] bool grantsLeadTo(const std::string& groupId, const Json& grants,
                                const std::string& admin, const std::vector<Member>& members);

// The chain that makes the profile `owner` an admin of a group, as it was
// handed to it; an empty list when it holds none.
[[nodiscard]] Json ownGrants(Database& db, const std::string& owner, const std::string& groupId);
void saveOwnGrants(Database& db, const std::string& owner, const std::string& groupId,
                   const Json& grants);

}  // namespace velkor::standin::messenger

// Discord exports into communities: what a set of export files holds, and
// the import that makes a community of the chosen channels.
#include "backend.h"
#include "community/discord_export.h"
#include "community/discord_import.h"
#include "rpc_params.h"
#include "rpc_router.h"

namespace velkor::standin {

namespace {

using rpc::param;

// Files one request may name.
constexpr std::size_t kMaxFiles = 1000;

// One entry that is not a string refuses the whole list. An empty array passes and gives no files;
// 1000 entries pass, 1001 do not.
std::vector<std::string> fileList(const Json& value) {
  if (!value.is_array() || value.size() > kMaxFiles)
    throw ApiError("the files must be a list of up to 1000 paths", rpc::kInvalidParams);
  std::vector<std::string> files;
  for (const auto& f : value) {
    if (!f.is_string()) throw ApiError("the files must be a list of paths", rpc::kInvalidParams);
    files.push_back(f.get<std::string>());
  }
  return files;
}

Json extract(Backend& b, const Json& params) {
  if (!b.loggedIn()) throw ApiError("no profile is logged in");
  const auto files = fileList(param(params, 0));
  // The findings go out in the signal below, not in the RPC reply, which is null. A listener has
  // to be waiting for the signal to see them.
  Json event = community::discord::extract(files);
  // What the profile made of this server before, to be told before a twin.
  if (Json& guild = event["guild"]; guild.is_object() && !guild.empty())
    guild["communities"] = community::discord::importedFrom(b, guild.value("id", ""));
  b.emitSignal("community.discordCategoriesAndChannelsExtracted", event);
  return nullptr;
}

Json import(Backend& b, const Json& params) {
  const Json& spec = param(params, 0);
  if (!spec.is_object()) throw ApiError("the community must be an object", rpc::kInvalidParams);
  const auto files = fileList(spec.value("filesToImport", Json::array()));
  const auto from = spec.find("from");
  // Zero stands for a missing "from" and also for one that is not an integer, such as "5" or 5.5.
  const std::int64_t fromSeconds =
      from != spec.end() && from->is_number_integer() ? from->get<std::int64_t>() : 0;
  // The params are const, so the two keys that concern the import alone are taken out of a copy
  // before the rest goes on as the spec of a new community.
  Json community = spec;
  community.erase("filesToImport");
  community.erase("from");
  // Creation comes first because the import needs the new community's id and name. If it throws,
  // no import is started.
  const Json made = b.callMethod("zuvoext_createCommunity", Json::array({community}));
  const Json& created = made["communities"][0];
  community::discord::startImport(b.session().keyUid, created.value("id", ""),
                                  created.value("name", ""), files, fromSeconds);
  return made;
}

// The result of the cancel is dropped, so the caller gets null whether or not an import was
// running.
Json cancel(Backend&, const Json& params) {
  (void)community::discord::cancelImport(rpc::textParam(params, 0));
  return nullptr;
}

}  // namespace

void addCommunityDiscordMethods(RpcTable& t) {
  t["zuvoext_requestExtractDiscordChannelsAndCategories"] = extract;
  t["zuvoext_requestImportDiscordCommunity"] = import;
  t["zuvoext_requestCancelDiscordCommunityImport"] = cancel;
}

}  // namespace velkor::standin

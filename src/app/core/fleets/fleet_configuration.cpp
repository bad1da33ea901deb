/*
 * Parses the fleets text once into nested hash maps, from fleet to kind to node name to address,
 * and answers lookups from them. The constructor checks the nesting depth, parses, then walks the
 * tree through small helpers that turn a missing key or a wrong level into
 * FleetConfigurationError. Both queries go through fleetKinds, so an unlisted fleet throws, while
 * an unlisted kind gives an empty result.
 */
#include "app/core/fleets/fleet_configuration.h"

#include <nlohmann/json.hpp>

#include "app/core/common/json_depth.h"

namespace velkor::core {

namespace {

using Json = nlohmann::json;

// The result refers into the given object, so the parsed tree must outlive it.
const Json& member(const Json& object, std::string_view key, std::string_view where) {
  auto it = object.find(key);
  if (it == object.end()) {
    throw FleetConfigurationError("fleets.json: " + std::string(where) + " lacks \"" +
                                  std::string(key) + "\"");
  }
  return *it;
}

const Json& object(const Json& value, std::string_view what) {
  if (!value.is_object()) {
    throw FleetConfigurationError("fleets.json: " + std::string(what) + " is not an object");
  }
  return value;
}

std::string textOrEmpty(const Json& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

FleetConfiguration::FleetConfiguration(std::string_view fleetsJson) {
  // Runs before the parser, so text nested too deeply is refused without building a tree from it.
  if (exceedsJsonNesting(fleetsJson)) {
    throw FleetConfigurationError("fleets.json: nested too deeply");
  }
  Json root;
  try {
    root = Json::parse(fleetsJson);
  } catch (const Json::exception& e) {
    // Parse errors, and numbers too large for any number type (out_of_range).
    throw FleetConfigurationError(std::string("fleets.json is not valid JSON: ") + e.what());
  }
  object(root, "the top level");

  const Json& meta = object(member(root, "meta", "the top level"), "\"meta\"");
  meta_.hostname = textOrEmpty(member(meta, "hostname", "\"meta\""));
  const Json& timestamp = member(meta, "timestamp", "\"meta\"");
  // A timestamp that is not an integer, such as a string or 1.5, passes both tests by and leaves
  // the default 0.
  if (timestamp.is_number_unsigned()) {
    meta_.timestamp = timestamp.get<std::uint64_t>();
  } else if (timestamp.is_number_integer()) {
    meta_.timestamp = static_cast<std::uint64_t>(timestamp.get<std::int64_t>());
  }

  for (const auto& [fleetName, kinds] :
       object(member(root, "fleets", "the top level"), "\"fleets\"").items()) {
    // The subscript creates the entry even when the fleet lists no kinds, so asking for such a
    // fleet later gives empty results instead of FleetNotFoundError.
    Kinds& fleetEntry = fleet_[fleetName];
    for (const auto& [kindName, nodes] : object(kinds, "fleet \"" + fleetName + "\"").items()) {
      Nodes& kindEntry = fleetEntry[kindName];
      for (const auto& [nodeName, address] :
           object(nodes, "kind \"" + kindName + "\" of fleet \"" + fleetName + "\"").items()) {
        // An address that is not text is stored as an empty string, so its node still shows up in
        // the results.
        kindEntry[nodeName] = textOrEmpty(address);
      }
    }
  }
}

const FleetConfiguration::Kinds& FleetConfiguration::fleetKinds(Fleet fleet) const {
  const std::string_view name = fleetText(fleet);
  auto it = fleet_.find(std::string(name));
  if (it == fleet_.end()) {
    throw FleetNotFoundError("fleet not found: \"" + std::string(name) + "\"");
  }
  return it->second;
}

std::vector<std::string> FleetConfiguration::getNodes(Fleet fleet, FleetNodes kind) const {
  const Kinds& kinds = fleetKinds(fleet);
  std::vector<std::string> addresses;
  auto it = kinds.find(std::string(fleetNodesText(kind)));
  if (it == kinds.end()) {
    return addresses;
  }
  addresses.reserve(it->second.size());
  for (const auto& [name, address] : it->second) {
    addresses.push_back(address);
  }
  return addresses;
}

std::map<std::string, std::string> FleetConfiguration::getMailservers(Fleet fleet,
                                                                      bool zuvoV2Enabled) const {
  const Kinds& kinds = fleetKinds(fleet);
  const FleetNodes kind = zuvoV2Enabled ? FleetNodes::ZuvoStore : FleetNodes::Mailservers;
  auto it = kinds.find(std::string(fleetNodesText(kind)));
  if (it == kinds.end()) {
    return {};
  }
  // Copying into an ordered map sorts the nodes by name, which the hash map does not do.
  return {it->second.begin(), it->second.end()};
}

}  // namespace velkor::core

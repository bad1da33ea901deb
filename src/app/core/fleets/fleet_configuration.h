#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/core/fleets/fleet_nodes.h"
#include "codecs/enums/fleet.h"

namespace velkor::core {

// fleets.json cannot be read as a fleet configuration.
class FleetConfigurationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A fleet that fleets.json does not list was asked for.
class FleetNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// The read-only copy of fleets.json: for every fleet, its node kinds, and for
// every kind the nodes by name and address. Built once at start-up by the core
// foundation from the file's text and only read afterwards (GUI thread).
// Fleets and kinds whose names match no enumeration value are kept but cannot
// be asked for.
class FleetConfiguration {
 public:
  struct Meta {
    std::string hostname;
    std::uint64_t timestamp = 0;
  };

  // Throws FleetConfigurationError for text that is not JSON, a missing
  // "meta", "hostname", "timestamp" or "fleets", or a level that must be an
  // object and is not; nothing partial is kept.
  explicit FleetConfiguration(std::string_view fleetsJson);

  // The addresses of every node of one kind in one fleet, in no particular
  // order; empty when the fleet lacks the kind. Throws FleetNotFoundError for
  // a fleet the file does not hold.
  [[nodiscard]] std::vector<std::string> getNodes(Fleet fleet, FleetNodes kind) const;

  // A copy of one fleet's history nodes (name -> address): the
  // "tcp/p2p/zuvo" kind for messaging v2, else "mail"; never both. Throws
  // FleetNotFoundError like getNodes.
  [[nodiscard]] std::map<std::string, std::string> getMailservers(Fleet fleet,
                                                                  bool zuvoV2Enabled) const;

  [[nodiscard]] const Meta& meta() const { return meta_; }

 private:
  using Nodes = std::unordered_map<std::string, std::string>;
  using Kinds = std::unordered_map<std::string, Nodes>;

  [[nodiscard]] const Kinds& fleetKinds(Fleet fleet) const;

  std::unordered_map<std::string, Kinds> fleet_;
  Meta meta_;
};

}  // namespace velkor::core

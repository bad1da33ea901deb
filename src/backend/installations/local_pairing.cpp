#include "backend/installations/local_pairing.h"

#include "backend/bindings/libvelkor.h"

namespace velkor::backend::installations {

std::string getConnectionStringForBootstrappingAnotherDevice(const std::string& configJson) {
  return libvelkor::getConnectionStringForBootstrappingAnotherDevice(configJson);
}

std::string inputConnectionStringForBootstrapping(const std::string& connectionString,
                                                  const std::string& configJson) {
  return libvelkor::inputConnectionStringForBootstrapping(connectionString, configJson);
}

std::string validateConnectionString(const std::string& connectionString) {
  return libvelkor::validateConnectionString(connectionString);
}

}  // namespace velkor::backend::installations

#include "app_service/service/accounts/installation_id.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace velkor::accounts {

std::string newInstallationId() {
  return boost::uuids::to_string(boost::uuids::random_generator()());
}

}  // namespace velkor::accounts

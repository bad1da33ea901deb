#include "app_service/service/ens/service.h"

namespace velkor::ens {

std::array<std::string, 3> EnsService::getResourceUrl(const std::string&) const { return {}; }

void EnsService::init() { initialised_ = true; }

void EnsService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::ens

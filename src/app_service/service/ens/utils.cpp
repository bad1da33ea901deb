#include "app_service/service/ens/utils.h"

#include <exception>

#include "app_service/common/ens_domain.h"
#include "backend/ens/ens.h"

namespace velkor::ens {

namespace {

std::string textResult(const backend::RpcResponse& reply) {
  return reply.result && reply.result->is_string() ? reply.result->get<std::string>()
                                                   : std::string();
}

}  // namespace

std::string EnsUtils::fullName(const std::string& name) {
  return name.ends_with(".eth") ? name : name + std::string(common::kEnsParentDomainSuffix);
}

std::string EnsUtils::publicKeyOf(std::int64_t chainId, const std::string& name) {
  try {
    return textResult(backend::ens::publicKeyOf(chainId, fullName(name)));
  } catch (const std::exception&) {
    return {};
  }
}

std::string EnsUtils::addressOf(std::int64_t chainId, const std::string& name) {
  try {
    return textResult(backend::ens::addressOf(chainId, fullName(name)));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace velkor::ens

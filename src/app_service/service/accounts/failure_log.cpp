#include "app_service/service/accounts/failure_log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace velkor::accounts {

std::string failureKind(const std::exception& failure) {
  const char* mangled = typeid(failure).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
  if (const auto at = name.rfind("::"); at != std::string::npos) name.erase(0, at + 2);
  return name.empty() ? std::string("exception") : name;
}

void logFailure(const logging::Logger& log, std::string_view procName,
                const std::exception& failure) {
  log.error("error: ", {{"procName", procName},
                        {"errName", failureKind(failure)},
                        {"errDesription", failure.what()}});
}

void logError(const logging::Logger& log, std::string_view procName, std::string_view description) {
  log.error("error: ", {{"procName", procName}, {"errDesription", description}});
}

}  // namespace velkor::accounts

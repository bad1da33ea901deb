#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace velkor::backend {

// The one failure of the backend access layer: a blocked database, a failed
// transport, an unreadable reply or an error in the reply. A recoverable
// error that the services catch; what() is the message text.
class RpcException : public std::runtime_error {
 public:
  explicit RpcException(const std::string& message, std::string methodName = {},
                        std::optional<std::int64_t> code = std::nullopt)
      : std::runtime_error(message), methodName_(std::move(methodName)), code_(code) {}

  // The backend method the failure belongs to (empty when not known).
  [[nodiscard]] const std::string& methodName() const noexcept { return methodName_; }
  // The backend's error code when the reply carried an error.
  [[nodiscard]] std::optional<std::int64_t> code() const noexcept { return code_; }

 private:
  std::string methodName_;
  std::optional<std::int64_t> code_;
};

}  // namespace velkor::backend

#pragma once

#include <array>
#include <string>

namespace velkor::ens {

// Keeps the user's ENS usernames. For now it is the least the app controller needs: built once,
// initialised after login and released at shutdown; the service proper replaces it and takes the
// references it uses. GUI thread only.
class EnsService {
 public:
  EnsService() = default;
  EnsService(const EnsService&) = delete;
  EnsService& operator=(const EnsService&) = delete;

  void init();
  // Marks the service released; it holds nothing to release yet. A second
  // call does nothing.
  void dispose() noexcept;

  // The content (scheme, host, path) an ENS name points to; three empty texts
  // while no name can be resolved.
  [[nodiscard]] std::array<std::string, 3> getResourceUrl(const std::string& username) const;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::ens

#pragma once

namespace velkor::currency {

// Keeps the currency display formats. For now it is the least the app controller needs: built once,
// initialised after login and released at shutdown; the service proper replaces it and takes the
// references it uses. GUI thread only.
class CurrencyService {
 public:
  CurrencyService() = default;
  CurrencyService(const CurrencyService&) = delete;
  CurrencyService& operator=(const CurrencyService&) = delete;

  void init();
  // Marks the service released; it holds nothing to release yet. A second
  // call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::currency

#pragma once

namespace velkor::message {

// Keeps the message operations. For now it is the least the app controller needs: built once,
// initialised after login and released at shutdown; the service proper replaces it and takes the
// references it uses. GUI thread only.
class MessageService {
 public:
  MessageService() = default;
  MessageService(const MessageService&) = delete;
  MessageService& operator=(const MessageService&) = delete;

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

}  // namespace velkor::message

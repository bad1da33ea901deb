#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/timers/delayed_call.h"

namespace velkor::core {

// Hands signal texts on in posting order, for at most `budget` of each turn
// of the event loop; what comes after waits for the next turns. A burst of
// thousands (one signal per stranger's first message) then costs the window
// a few short stretches instead of one long freeze. A failing handler is
// logged and the next text goes on. GUI thread only.
class SignalPacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  using Handle = std::function<void(std::string_view)>;

  static constexpr Clock::duration kTurnBudget = std::chrono::milliseconds(50);

  explicit SignalPacer(Handle handle, Now now = &Clock::now, Clock::duration budget = kTurnBudget);
  SignalPacer(const SignalPacer&) = delete;
  SignalPacer& operator=(const SignalPacer&) = delete;
  ~SignalPacer();

  void push(std::string_view text);
  // Texts kept for a later turn.
  [[nodiscard]] std::size_t waiting() const { return waiting_.size(); }
  // Drops the texts still waiting; nothing is handed on after.
  void dispose() noexcept;

 private:
  void nextTurn();
  void handleOne(std::string_view text);
  [[nodiscard]] bool turnSpent() const { return now_() - turnStart_ >= budget_; }

  Handle handle_;
  Now now_;
  Clock::duration budget_;
  std::deque<std::string> waiting_;
  std::shared_ptr<DelayedCall> turn_;
  // A turn opens with the first text handled and closes once a later turn
  // finds nothing waiting.
  bool inTurn_ = false;
  Clock::time_point turnStart_;
};

}  // namespace velkor::core

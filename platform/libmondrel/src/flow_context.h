#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "flow_engine.h"
#include "simulated_card.h"

// The running flow's view of the engine: its parameters (the start's plus every
// resume's so far), the card it talks to, what it has learnt about that card,
// and the waits for input and for cards. One per run, on the worker thread.
namespace velkor::mondrel {

// Thrown inside a flow; the engine handles each.
struct FlowCancelled {};
struct CardGone {};  // the card left the reader: the flow starts over
struct FlowEnds {
  nlohmann::json event;  // the flow-result event
};

// Overwrites the PIN, PUK, pairing-code and seed-phrase texts of a parameter
// object before it is released.
void wipeSecretParams(nlohmann::json& params);

// What a flow knows about the connected card; reset when the card goes.
struct CardSession {
  bool paired = false;
  bool authenticated = false;
  bool pukVerified = false;
  keys::Bytes cardKey;
};

class FlowContext {
 public:
  FlowContext(FlowEngine& engine, std::uint64_t runId, nlohmann::json params);
  ~FlowContext();
  FlowContext(const FlowContext&) = delete;
  FlowContext& operator=(const FlowContext&) = delete;

  // A parameter as a non-empty text, or nullopt.
  [[nodiscard]] std::optional<std::string> text(std::string_view key);
  [[nodiscard]] bool flag(std::string_view key);
  // The parameter as given (null when absent).
  [[nodiscard]] nlohmann::json value(std::string_view key);
  void drop(std::string_view key);

  void emit(std::string_view type, nlohmann::json event);
  // Reports an action and waits until the app resumes the flow.
  void ask(std::string_view type, nlohmann::json event);
  // Reports a swap-card action and waits for the card to be taken out; the
  // flow then starts over with the next card.
  [[noreturn]] void askForAnotherCard(nlohmann::json event);
  [[noreturn]] static void end(nlohmann::json event) { throw FlowEnds{std::move(event)}; }

  // Waits for a card in the reader (reporting insert-card and card-inserted)
  // and takes it as this flow's card.
  void connect();

  // One command to the connected card, under the engine lock. It fails when
  // the card has gone or a failure was injected; `write` saves the hardware
  // afterwards and undoes the command's changes when saving fails.
  template <typename F>
  auto read(F&& command) {
    return run(std::forward<F>(command), false);
  }
  template <typename F>
  auto write(F&& command) {
    return run(std::forward<F>(command), true);
  }
  // Only inside a command: this computer's pairings.
  [[nodiscard]] PairingStore& pairings() { return engine_.pairings_; }

  [[nodiscard]] CardSession& session() { return session_; }
  void forgetCard();

 private:
  template <typename F>
  auto run(F&& command, bool save) {
    std::unique_lock lock(engine_.mutex_);
    checkCard();
    consumeInjectedFailure();
    SimulatedCard& card = *engine_.hardware_.insertedCard();
    if (!save) return command(card);
    // Undo the command's changes when the hardware cannot be saved.
    struct Undo {
      SimulatedCard& card;
      SimulatedCard before;
      bool keep = false;
      ~Undo() {
        if (!keep) card = std::move(before);
      }
    } undo{card, card};
    if constexpr (std::is_void_v<decltype(command(card))>) {
      command(card);
      engine_.hardware_.save();
      undo.keep = true;
    } else {
      auto result = command(card);
      engine_.hardware_.save();
      undo.keep = true;
      return result;
    }
  }

  // Lock held. Throws when the flow was cancelled, the service or reader went
  // or this flow's card left the reader.
  void checkCard();
  void checkPresence();
  void consumeInjectedFailure();
  void emitLocked(std::string_view type, nlohmann::json event);
  // Lock held: marks the worker as waiting and sleeps until woken.
  void sleep(std::unique_lock<std::mutex>& lock);
  void takeResumeLocked();

  FlowEngine& engine_;
  std::uint64_t runId_;
  nlohmann::json params_;
  std::optional<std::uint64_t> boundInsertion_;
  CardSession session_;
};

}  // namespace velkor::mondrel

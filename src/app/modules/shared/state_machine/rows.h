#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "app/modules/shared/state_machine/flow_set.h"

// The answers of a dialog's states as rows: to an action (a button, back,
// cancel) and to a card event. A state lists its rows; the first row that
// matches answers, by running its effect and naming the state that follows.
// `State` is the machine's state base; it names its `Controller`, `Event`,
// `Action`, `StateType`, `FlowType` and `Ptr`, and makes a state of a type
// with `State::make(type, flow, back)`.
namespace velkor::state_machine {

// What a card event's error text must be for a row to answer it.
class ErrorIs {
 public:
  // Any text, none included.
  constexpr ErrorIs() = default;
  // Exactly this text; implicit, so that a row writes the text alone.
  constexpr ErrorIs(std::string_view text) : kind_(Kind::Text), text_(text) {}
  constexpr ErrorIs(const char* text) : ErrorIs(std::string_view(text)) {}

  [[nodiscard]] static constexpr ErrorIs none() { return ErrorIs(Kind::None); }
  [[nodiscard]] static constexpr ErrorIs some() { return ErrorIs(Kind::Some); }

  [[nodiscard]] constexpr bool matches(std::string_view error) const {
    switch (kind_) {
      case Kind::Any:
        return true;
      case Kind::None:
        return error.empty();
      case Kind::Some:
        return !error.empty();
      case Kind::Text:
        return error == text_;
    }
    return false;
  }

 private:
  enum class Kind : std::uint8_t { Any, None, Some, Text };
  constexpr explicit ErrorIs(Kind kind) : kind_(kind) {}

  Kind kind_ = Kind::Any;
  std::string_view text_;
};

inline constexpr ErrorIs kNoError = ErrorIs::none();
inline constexpr ErrorIs kSomeError = ErrorIs::some();

// Where the back button of a state a row makes returns to: the state that
// answered, or where that one returns to. A row without one makes a state
// without a back button.
template <class State>
typename State::Ptr here(State& state) {
  return state.shared_from_this();
}
template <class State>
typename State::Ptr behind(State& state) {
  return state.getBackState();
}

// One answer to an action. The next state is `to`'s when given, else a new
// state of type `next` in this flow (or `flow`) returning to `back`; a row
// with neither keeps the screen. A row marked `passOn` whose `to` gives no
// state (or that has no `to`) runs its effect and leaves the action to the
// later rows.
template <class State>
struct ActionRow {
  using Controller = typename State::Controller;
  using Ptr = typename State::Ptr;

  typename State::Action action{};
  FlowSet<typename State::FlowType> flows{};
  bool (*when)(const State&, Controller&) = nullptr;
  void (*run)(State&, Controller&) = nullptr;
  typename State::StateType next{};
  Ptr (*back)(State&) = nullptr;
  std::optional<typename State::FlowType> flow{};
  Ptr (*to)(State&, Controller&) = nullptr;
  bool passOn = false;
};

// One answer to a card event of the type `response` (any type when empty)
// whose error text is as `error` says. Besides what an action row does, it
// can answer with the state itself once more (`again`, so the screen tells a
// new count); its `to` is given the event's type too, to ask other rows.
template <class State>
struct CardRow {
  using Controller = typename State::Controller;
  using Event = typename State::Event;
  using Ptr = typename State::Ptr;

  FlowSet<typename State::FlowType> flows{};
  std::string_view response{};
  ErrorIs error{};
  bool (*when)(const Event&, const State&, Controller&) = nullptr;
  void (*run)(const Event&, State&, Controller&) = nullptr;
  typename State::StateType next{};
  Ptr (*back)(State&) = nullptr;
  std::optional<typename State::FlowType> flow{};
  Ptr (*to)(std::string_view, const Event&, State&, Controller&) = nullptr;
  bool again = false;
  bool passOn = false;
};

namespace detail {

template <class State, class Row>
typename State::Ptr made(const Row& row, State& state) {
  if (row.next == typename State::StateType{}) return nullptr;
  return State::make(row.next, row.flow.value_or(state.flowType()),
                     row.back != nullptr ? row.back(state) : nullptr);
}

}  // namespace detail

// The answer of the first row for `action` that holds in the state's flow.
template <class State>
typename State::Ptr answer(std::span<const ActionRow<State>> rows, typename State::Action action,
                           State& state, typename State::Controller& controller) {
  for (const ActionRow<State>& row : rows) {
    if (row.action != action || !row.flows.contains(state.flowType())) continue;
    if (row.when != nullptr && !row.when(state, controller)) continue;
    if (row.run != nullptr) row.run(state, controller);
    if (row.to != nullptr) {
      typename State::Ptr next = row.to(state, controller);
      if (next != nullptr || !row.passOn) return next;
      continue;
    }
    if (row.passOn) continue;
    return detail::made(row, state);
  }
  return nullptr;
}

// The answer of the first row that takes the card event.
template <class State>
typename State::Ptr answer(std::span<const CardRow<State>> rows, std::string_view response,
                           const typename State::Event& event, State& state,
                           typename State::Controller& controller) {
  for (const CardRow<State>& row : rows) {
    if (!row.flows.contains(state.flowType())) continue;
    if (!row.response.empty() && row.response != response) continue;
    if (!row.error.matches(event.error)) continue;
    if (row.when != nullptr && !row.when(event, state, controller)) continue;
    if (row.run != nullptr) row.run(event, state, controller);
    if (row.to != nullptr) {
      typename State::Ptr next = row.to(response, event, state, controller);
      if (next != nullptr || !row.passOn) return next;
      continue;
    }
    if (row.passOn) continue;
    if (row.again) return state.shared_from_this();
    return detail::made(row, state);
  }
  return nullptr;
}

// Rows of several tables as one, in order.
template <class Row, std::size_t... N>
constexpr std::array<Row, (N + ...)> join(const std::array<Row, N>&... tables) {
  std::array<Row, (N + ...)> rows{};
  auto at = rows.begin();
  ((at = std::copy(tables.begin(), tables.end(), at)), ...);
  return rows;
}

}  // namespace velkor::state_machine

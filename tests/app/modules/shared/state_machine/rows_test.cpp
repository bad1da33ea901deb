/*
 * Drives the state machine's row tables with a small state, event and controller. The answer
 * function goes through a table in order, takes the first row whose action or response, flow,
 * error and condition hold, runs its effect and returns the next state, or null when the screen
 * stays. Effects write their number into the controller's call list, which is how the tests tell
 * which rows ran. The remaining tests cover the parts that tables are built from: flow sets, error
 * matchers, joined tables and the table that makes a class for a state type.
 */
#include "app/modules/shared/state_machine/rows.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/modules/shared/state_machine/class_table.h"
#include "app/modules/shared/state_machine/flow_set.h"
#include "app/modules/shared/state_machine/flow_state.h"

namespace velkor::state_machine::test {
namespace {

enum class Type : std::uint8_t { None, Start, Next, Other };
enum class Flow : std::uint8_t { Plain, Card, Third };

// The call list keeps the order in which effects ran, and the flag is what the condition `allowed`
// reads.
struct Controller {
  std::vector<std::string> calls;
  bool allowed = true;
};

// The rows match on the error text themselves; attempts counts just for a row whose own condition
// looks at it.
struct Event {
  std::string error;
  int attempts = 0;
};

// A small machine: a state of any type, made by the rows' own `make`.
class State : public FlowState<State, Type, Flow> {
 public:
  using Controller = test::Controller;
  using Event = test::Event;
  enum class Action : std::uint8_t { Go, Stop };

  // The constructor takes the flow first, while make takes the type first. Both are scoped enums,
  // so swapping them does not compile.
  State(Flow flow, Type type, Ptr back) : FlowState(flow, type, std::move(back)) {}
  static Ptr make(Type type, Flow flow, Ptr back) {
    return std::make_shared<State>(flow, type, std::move(back));
  }
};

using Rows = std::span<const ActionRow<State>>;
using Cards = std::span<const CardRow<State>>;
using A = State::Action;

// The number is a template argument so that a constexpr table can name the effect as a plain
// function: note<2> adds "run2".
template <int n>
void note(State&, Controller& controller) {
  controller.calls.push_back("run" + std::to_string(n));
}
// Effects of card rows also receive the event, as their first argument.
template <int n>
void noteCard(const Event&, State&, Controller& controller) {
  controller.calls.push_back("card" + std::to_string(n));
}
// Read when the row is tried, so one constexpr table can answer differently from call to call.
bool allowed(const State&, Controller& controller) { return controller.allowed; }

// The state gets a back state of its own, so that `here` (the state itself) and `behind` (its back
// state) lead to different objects.
std::shared_ptr<State> start(Flow flow = Flow::Plain) {
  auto first = State::make(Type::Other, flow, nullptr);
  return State::make(Type::Start, flow, first);
}

TEST(FlowSetTest, EmptyBracesHoldEveryFlowAndListsOnlyTheirOwn) {
  // Empty braces mean any flow, not none. A row that leaves out .flows relies on this to match in
  // every flow.
  constexpr FlowSet<Flow> any{};
  constexpr FlowSet<Flow> card{Flow::Card};
  constexpr auto notCard = FlowSet<Flow>::allBut({Flow::Card});
  for (const Flow flow : {Flow::Plain, Flow::Card, Flow::Third}) {
    EXPECT_TRUE(any.contains(flow));
    EXPECT_EQ(card.contains(flow), flow == Flow::Card);
    EXPECT_EQ(notCard.contains(flow), flow != Flow::Card);
    EXPECT_TRUE((card | notCard).contains(flow));
  }
}

TEST(ErrorIsTest, MatchesAnyNoneSomeOrTheExactText) {
  struct Case {
    ErrorIs test;
    const char* error;
    bool matches;
  };
  // A default ErrorIs accepts any text, kNoError accepts just the empty one and kSomeError any but
  // the empty one. A given text must match exactly, so "pin" accepts neither "puk" nor "".
  const Case cases[] = {
      {ErrorIs{}, "", true},         {ErrorIs{}, "pin", true},       {kNoError, "", true},
      {kNoError, "pin", false},      {kSomeError, "", false},        {kSomeError, "pin", true},
      {ErrorIs{"pin"}, "pin", true}, {ErrorIs{"pin"}, "puk", false}, {ErrorIs{"pin"}, "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.test.matches(c.error), c.matches) << c.error;
}

TEST(ActionRowsTest, TheFirstRowOfTheActionAndFlowThatHoldsAnswers) {
  // For Go in the Plain flow, row 0 has the wrong action and row 1 the wrong flow. Row 2 answers
  // while the controller allows it, and otherwise row 3 does.
  static constexpr auto kRows = std::to_array<ActionRow<State>>({
      {.action = A::Stop, .run = note<0>},
      {.action = A::Go, .flows = {Flow::Card}, .run = note<1>, .next = Type::Other},
      {.action = A::Go, .when = allowed, .run = note<2>, .next = Type::Next, .back = here<State>},
      {.action = A::Go,
       .run = note<3>,
       .next = Type::Other,
       .back = behind<State>,
       .flow = Flow::Third},
  });
  Controller controller;
  auto state = start();
  auto next = answer<State>(kRows, A::Go, *state, controller);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->stateType(), Type::Next);
  // Row 2 names no flow, so the new state keeps the flow of the current one; row 3 names Third and
  // changes it.
  EXPECT_EQ(next->flowType(), Flow::Plain);
  EXPECT_EQ(next->getBackState(), state);
  // Row 3 would hold as well, but the search ends at the first row that does, so its effect must
  // not show up here.
  EXPECT_EQ(controller.calls, std::vector<std::string>{"run2"});

  // Replacing the whole controller also empties the call list, so the next check sees the effects
  // of one call.
  controller = {.calls = {}, .allowed = false};
  next = answer<State>(kRows, A::Go, *state, controller);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->stateType(), Type::Other);
  EXPECT_EQ(next->flowType(), Flow::Third);
  // With `behind`, the new state goes back to where the current one would have gone, which leaves
  // the current state out of the way back.
  EXPECT_EQ(next->getBackState(), state->getBackState());
  EXPECT_EQ(controller.calls, std::vector<std::string>{"run3"});

  // A row without a next type keeps the screen, its effect run.
  controller = {};
  EXPECT_EQ(answer<State>(kRows, A::Stop, *state, controller), nullptr);
  EXPECT_EQ(controller.calls, std::vector<std::string>{"run0"});
  // An empty table gives null too, so a caller can't tell from the result whether a row ran
  // without a next type or no row matched.
  EXPECT_EQ(answer<State>(Rows{}, A::Go, *state, controller), nullptr);
}

TEST(ActionRowsTest, APassedOnRowRunsAndLeavesTheActionToTheLaterRows) {
  // Row 0 has an effect alone and row 1 a `to` that yields null; both pass the action on. Row 2
  // returns the back state and ends the search, so run3 is missing from the calls.
  static constexpr auto kRows = std::to_array<ActionRow<State>>({
      {.action = A::Go, .run = note<0>, .passOn = true},
      {.action = A::Go,
       .run = note<1>,
       .to = [](State&, Controller&) -> State::Ptr { return nullptr; },
       .passOn = true},
      {.action = A::Go, .to = [](State& state, Controller&) { return state.getBackState(); }},
      {.action = A::Go, .run = note<3>},
  });
  Controller controller;
  auto state = start();
  EXPECT_EQ(answer<State>(kRows, A::Go, *state, controller), state->getBackState());
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"run0", "run1"}));
}

TEST(CardRowsTest, TheResponseErrorAndConditionPickTheRow) {
  // Order matters for "swap": "pin" is also some error, so its exact row has to stand before the
  // general one. Row 2 names no response and thus takes any, but just in the Card flow.
  static constexpr auto kCards = std::to_array<CardRow<State>>({
      {.response = "swap", .error = "pin", .run = noteCard<0>, .next = Type::Next},
      {.response = "swap",
       .error = kSomeError,
       .when = [](const Event& event, const State&, Controller&) { return event.attempts > 0; },
       .run = noteCard<1>,
       .again = true},
      {.flows = {Flow::Card}, .error = kSomeError, .run = noteCard<2>, .next = Type::Other},
      {.response = "result", .error = kNoError, .next = Type::Other, .back = here<State>},
  });
  struct Case {
    const char* name;
    Flow flow;
    const char* response;
    Event event;
    Type next;  // None: the screen stays; Start: the state itself again
    const char* call;
  };
  // With "puk" and 2 attempts, row 0 wants "pin" and row 1 holds, so the state itself comes back.
  // With 0 attempts row 1's condition fails, row 2 wants the Card flow and row 3 the response
  // "result", so nothing answers.
  const Case cases[] = {
      {.name = "exact error",
       .flow = Flow::Plain,
       .response = "swap",
       .event = {"pin", 0},
       .next = Type::Next,
       .call = "card0"},
      {.name = "some error, attempts left",
       .flow = Flow::Plain,
       .response = "swap",
       .event = {"puk", 2},
       .next = Type::Start,
       .call = "card1"},
      {.name = "some error, none left",
       .flow = Flow::Plain,
       .response = "swap",
       .event = {"puk", 0},
       .next = Type::None,
       .call = ""},
      {.name = "any response in its flow",
       .flow = Flow::Card,
       .response = "other",
       .event = {"puk", 0},
       .next = Type::Other,
       .call = "card2"},
      {.name = "no error",
       .flow = Flow::Plain,
       .response = "result",
       .event = {"", 0},
       .next = Type::Other,
       .call = ""},
      {.name = "an error on a row for none",
       .flow = Flow::Plain,
       .response = "result",
       .event = {"x", 0},
       .next = Type::None,
       .call = ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Controller controller;
    auto state = start(c.flow);
    const auto next = answer<State>(kCards, c.response, c.event, *state, controller);
    if (c.next == Type::None) {
      EXPECT_EQ(next, nullptr);
    } else if (c.next == Type::Start) {
      // Compares pointers: `again` must hand back the same object and not a new state of the same
      // type.
      EXPECT_EQ(next, state);
    } else {
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->stateType(), c.next);
    }
    // Rows without an effect leave the list empty, which is compared as "".
    EXPECT_EQ(controller.calls.empty() ? "" : controller.calls.front(), std::string(c.call));
  }
}

TEST(CardRowsTest, ARowAsksOtherRowsWithTheResponseAndPassesOnWhenTheyHaveNone) {
  // Being static lets the lambda in the second table use this one without a capture.
  static constexpr auto kOther = std::to_array<CardRow<State>>({
      {.response = "swap", .next = Type::Next},
  });
  static constexpr auto kCards = std::to_array<CardRow<State>>({
      {.to =
           [](std::string_view response, const Event& event, State& state, Controller& controller) {
             return answer<State>(kOther, response, event, state, controller);
           },
       .passOn = true},
      {.run = noteCard<1>, .next = Type::Other},
  });
  Controller controller;
  auto state = start();
  // For "swap" the inner table has a row, so the search stops there and card1 is not recorded. For
  // "result" it gives null, and passOn lets the second row answer.
  EXPECT_EQ(answer<State>(kCards, "swap", Event{}, *state, controller)->stateType(), Type::Next);
  EXPECT_TRUE(controller.calls.empty());
  EXPECT_EQ(answer<State>(kCards, "result", Event{}, *state, controller)->stateType(), Type::Other);
  EXPECT_EQ(controller.calls, std::vector<std::string>{"card1"});
  EXPECT_EQ(answer<State>(Cards{}, "swap", Event{}, *state, controller), nullptr);
}

TEST(JoinTest, KeepsTheRowsOfEachTableInOrder) {
  constexpr std::array<int, 2> first{1, 2};
  constexpr std::array<int, 1> second{3};
  constexpr std::array<int, 2> third{4, 5};
  // The sizes add up at compile time, 2 + 1 + 2 = 5, so joined tables can be constexpr as well.
  // The order has to be kept because the first matching row wins.
  constexpr auto all = join(first, second, third);
  EXPECT_EQ(all, (std::array<int, 5>{1, 2, 3, 4, 5}));
}

// Its type is fixed by the class, so its constructor takes the flow and the back state, and
// construct<Plain> passes on both.
class Plain : public State {
 public:
  Plain(Flow flow, Ptr back) : State(flow, Type::Start, std::move(back)) {}
};

// A class of a machine without flows is made with its back state only.
class Flowless : public FlowState<Flowless, Type> {
 public:
  explicit Flowless(Ptr back) : FlowState(NoFlow::None, Type::Next, std::move(back)) {}
};

TEST(ClassTableTest, TheTableMakesTheClassOfATypeAndNoneForATypeWithout) {
  // A row pairs a state type with the function that makes its class.
  static constexpr std::array<ClassRow<State>, 1> kClasses{{{Type::Start, &construct<Plain>}}};
  const auto back = State::make(Type::Other, Flow::Plain, nullptr);
  const auto made = createFrom<State>(kClasses, Type::Start, Flow::Card, back);
  // The cast proves that the class itself was made, since a plain State could report the same type
  // and flow.
  ASSERT_NE(dynamic_cast<Plain*>(made.get()), nullptr);
  EXPECT_EQ(made->flowType(), Flow::Card);
  EXPECT_EQ(made->getBackState(), back);
  EXPECT_EQ(createFrom<State>(kClasses, Type::Next, Flow::Card, back), nullptr);

  // The call still passes a flow, although this constructor takes a back state alone, so construct
  // has to handle both shapes. With no back state there is no back button.
  const auto flowless = construct<Flowless>(NoFlow::None, nullptr);
  EXPECT_EQ(flowless->stateType(), Type::Next);
  EXPECT_FALSE(flowless->displayBackButton());
}

}  // namespace
}  // namespace velkor::state_machine::test

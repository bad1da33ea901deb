#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "qml_bridge/logic/definitions.h"
#include "qml_bridge/logic/q_abstract_list_model.h"
#include "qml_bridge/logic/q_meta_object.h"
#include "qml_bridge/logic/q_object.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::qml {

// Declaring a bridged type: the type lists its signals, slots and properties
// once as a table; BridgedType builds the meta-object from it (once per run)
// and a name -> member dispatch table, and Bridged<> wires both into the
// object's metaObject() and onSlotCalled().
//
//   class CounterView : public qml::Bridged<CounterView> {
//    public:
//     // Each signal name is written once, for the table and the emission.
//     static constexpr std::string_view kCountChanged = "countChanged";
//     static const qml::BridgedType<CounterView>& bridgedType() {
//       using B = qml::BridgedType<CounterView>;
//       static const B type{"CounterView", qml::QObject::staticMetaObject(),
//           {B::signal(kCountChanged)},
//           {B::slot("count", &CounterView::count),
//            B::slot("setCount", &CounterView::setCount)},
//           {B::property("count", qml::QMetaType::Int, "count", "setCount", kCountChanged)}};
//       return type;
//     }
//     int count() const { return count_; }
//     void setCount(int value) { count_ = value; emitSignal(kCountChanged); }
//    private:
//     int count_ = 0;
//   };
//   auto view = qml::makeBridged<CounterView>();   // shared ownership + setup()
//
// A slot that only hands QML's call on to the view's delegate (the module,
// seen through its access interface) names the interface's member instead of
// a view member, and the view answers delegate() with that interface:
//
//     B::slot("addBookmark", &BookmarkInterface::storeBookmark, {"url", "name"})
//
// The member's parameters and result make the slot's signature, as a view
// member's would; the call reaches the module's override.
//
// A model derives from Bridged<MyModel, qml::QAbstractListModel> and passes
// qml::QAbstractListModel::staticMetaObject() as the superclass. A type that
// derives from another bridged type passes that type's meta-object and lists
// only its own members; names it does not know go to the base's dispatch.
//
// Member parameters and results map to value types like this: std::string
// (also const std::string&, std::string_view) <-> QString, bool <-> Bool,
// integers <-> Int, floating point <-> Double, QVariant (by value or const
// reference) <-> QVariant, void <-> Void.

namespace detail {

template <class T>
using Bare = std::remove_cvref_t<T>;

template <class T>
constexpr QMetaType metaTypeOf() {
  using U = Bare<T>;
  if constexpr (std::is_void_v<U>) {
    return QMetaType::Void;
  } else if constexpr (std::is_same_v<U, bool>) {
    return QMetaType::Bool;
  } else if constexpr (std::is_integral_v<U>) {
    return QMetaType::Int;
  } else if constexpr (std::is_floating_point_v<U>) {
    return QMetaType::Double;
  } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
    return QMetaType::QString;
  } else if constexpr (std::is_same_v<U, QVariant>) {
    return QMetaType::QVariant;
  } else {
    static_assert(!sizeof(U*), "no bridged value type for this parameter or result");
  }
}

// Reads one argument for a parameter of type P. Texts are read into an owned
// std::string even for std::string_view parameters (the view lives for the call).
template <class P>
auto readArgument(QVariant& argument) {
  using U = Bare<P>;
  if constexpr (std::is_same_v<U, bool>) {
    return argument.boolVal();
  } else if constexpr (std::is_integral_v<U>) {
    return static_cast<U>(argument.intVal());
  } else if constexpr (std::is_floating_point_v<U>) {
    return static_cast<U>(argument.floatVal());
  } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
    return argument.stringVal();
  } else {
    static_assert(std::is_same_v<U, QVariant>);
    return std::ref(argument);
  }
}

// A view whose slots may be bound to members of C, which it is not itself: its
// delegate() answers a C.
template <class T, class C>
concept DelegatesTo = !std::derived_from<T, C> && requires(const T& view) {
  { view.delegate() } -> std::convertible_to<C&>;
};

template <class R>
void storeResult(QVariant& result, R&& value) {
  using U = Bare<R>;
  if constexpr (std::is_same_v<U, bool>) {
    result.setBoolVal(value);
  } else if constexpr (std::is_integral_v<U>) {
    result.setIntVal(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_floating_point_v<U>) {
    result.setFloatVal(static_cast<double>(value));
  } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
    result.setStringVal(std::string_view(value));
  } else {
    static_assert(std::is_same_v<U, QVariant>);
    result.assign(value);
  }
}

template <class Object, class R, class... A, class Member, std::size_t... I>
void invokeMember(Object& object, Member member, std::span<QVariant> arguments,
                  std::index_sequence<I...>) {
  // Arguments are read before the call, in parameter order.
  auto values = std::tuple<decltype(readArgument<A>(arguments[I + 1]))...>(
      readArgument<A>(arguments[I + 1])...);
  if constexpr (std::is_void_v<R>) {
    (object.*member)(std::get<I>(values)...);
  } else {
    storeResult(arguments[0], (object.*member)(std::get<I>(values)...));
  }
}

}  // namespace detail

template <class T>
class BridgedType {
 public:
  using Handler = std::function<void(T&, std::span<QVariant>)>;

  struct Slot {
    SlotDefinition definition;
    Handler handler;
  };

  BridgedType(std::string_view className, const QMetaObject& superClass,
              std::vector<SignalDefinition> signalDefinitions, std::vector<Slot> slotEntries,
              std::vector<PropertyDefinition> propertyDefinitions)
      : metaObject_(superClass, className, std::move(signalDefinitions), definitionsOf(slotEntries),
                    std::move(propertyDefinitions)) {
    dispatch_.reserve(slotEntries.size());
    for (auto& entry : slotEntries) {
      const auto at =
          std::lower_bound(dispatch_.begin(), dispatch_.end(), entry.definition.name,
                           [](const Entry& e, const std::string& name) { return e.name < name; });
      // A later slot of the same name replaces the earlier one, as in the meta-object.
      if (at != dispatch_.end() && at->name == entry.definition.name) {
        at->arity = entry.definition.parameters.size();
        at->handler = std::move(entry.handler);
      } else {
        dispatch_.insert(at, Entry{entry.definition.name, entry.definition.parameters.size(),
                                   std::move(entry.handler)});
      }
    }
  }

  BridgedType(const BridgedType&) = delete;
  BridgedType& operator=(const BridgedType&) = delete;

  [[nodiscard]] const QMetaObject& metaObject() const noexcept { return metaObject_; }

  // Runs the slot `name` on `object`; false when this type declares no such
  // slot. Throws std::invalid_argument when fewer arguments came than the
  // slot takes.
  bool dispatch(T& object, std::string_view name, std::span<QVariant> arguments) const {
    const auto at = std::lower_bound(
        dispatch_.begin(), dispatch_.end(), name,
        [](const Entry& e, std::string_view n) { return std::string_view(e.name) < n; });
    if (at == dispatch_.end() || at->name != name) return false;
    if (arguments.size() < at->arity + 1) {
      throw std::invalid_argument("slot " + at->name + " called with too few arguments");
    }
    at->handler(object, arguments);
    return true;
  }

  // ---- table helpers --------------------------------------------------------

  [[nodiscard]] static SignalDefinition signal(std::string_view name,
                                               std::vector<ParameterDefinition> parameters = {}) {
    return SignalDefinition{std::string(name), std::move(parameters)};
  }

  [[nodiscard]] static PropertyDefinition property(std::string name, QMetaType type,
                                                   std::string readSlot, std::string writeSlot = {},
                                                   std::string_view notifySignal = {}) {
    return PropertyDefinition{std::move(name), type, std::move(readSlot), std::move(writeSlot),
                              std::string(notifySignal)};
  }

  // A member as a slot. `parameterNames` are the names QML sees, one per
  // parameter; without them the parameters are named arg0, arg1, ...
  template <class C, class R, class... A>
  requires std::derived_from<T, C>
  [[nodiscard]] static Slot slot(std::string name, R (C::*member)(A...),
                                 std::initializer_list<std::string_view> parameterNames = {}) {
    return Slot{definitionFor<R, A...>(std::move(name), parameterNames),
                [member](T& object, std::span<QVariant> arguments) {
                  detail::invokeMember<C, R, A...>(static_cast<C&>(object), member, arguments,
                                                   std::index_sequence_for<A...>{});
                }};
  }

  template <class C, class R, class... A>
  requires std::derived_from<T, C>
  [[nodiscard]] static Slot slot(std::string name, R (C::*member)(A...) const,
                                 std::initializer_list<std::string_view> parameterNames = {}) {
    return Slot{definitionFor<R, A...>(std::move(name), parameterNames),
                [member](T& object, std::span<QVariant> arguments) {
                  detail::invokeMember<const C, R, A...>(static_cast<const C&>(object), member,
                                                         arguments,
                                                         std::index_sequence_for<A...>{});
                }};
  }

  // A member of the view's delegate as a slot (see the header comment).
  template <class C, class R, class... A>
  requires detail::DelegatesTo<T, C>
  [[nodiscard]] static Slot slot(std::string name, R (C::*member)(A...),
                                 std::initializer_list<std::string_view> parameterNames = {}) {
    return Slot{definitionFor<R, A...>(std::move(name), parameterNames),
                [member](T& object, std::span<QVariant> arguments) {
                  detail::invokeMember<C, R, A...>(static_cast<C&>(object.delegate()), member,
                                                   arguments, std::index_sequence_for<A...>{});
                }};
  }

  template <class C, class R, class... A>
  requires detail::DelegatesTo<T, C>
  [[nodiscard]] static Slot slot(std::string name, R (C::*member)(A...) const,
                                 std::initializer_list<std::string_view> parameterNames = {}) {
    return Slot{definitionFor<R, A...>(std::move(name), parameterNames),
                [member](T& object, std::span<QVariant> arguments) {
                  detail::invokeMember<const C, R, A...>(static_cast<const C&>(object.delegate()),
                                                         member, arguments,
                                                         std::index_sequence_for<A...>{});
                }};
  }

  // A slot with a hand-written handler: it reads arguments[1..] itself and
  // stores its result into arguments[0].
  [[nodiscard]] static Slot slot(SlotDefinition definition, Handler handler) {
    return Slot{std::move(definition), std::move(handler)};
  }

 private:
  struct Entry {
    std::string name;
    std::size_t arity;
    Handler handler;
  };

  // Names given must match the parameters one for one: a table that names
  // too few or too many fails when the type is first built.
  template <class R, class... A>
  static SlotDefinition definitionFor(std::string name,
                                      std::initializer_list<std::string_view> parameterNames) {
    if (parameterNames.size() != 0 && parameterNames.size() != sizeof...(A)) {
      throw std::logic_error("slot " + name + ": " + std::to_string(parameterNames.size()) +
                             " parameter names for " + std::to_string(sizeof...(A)) +
                             " parameters");
    }
    SlotDefinition definition{std::move(name), detail::metaTypeOf<R>(), {}};
    [[maybe_unused]] std::size_t i = 0;  // unused when there are no parameters
    ((definition.parameters.push_back(
          ParameterDefinition{parameterNames.size() != 0 ? std::string(parameterNames.begin()[i])
                                                         : "arg" + std::to_string(i),
                              detail::metaTypeOf<A>()}),
      ++i),
     ...);
    return definition;
  }

  static std::vector<SlotDefinition> definitionsOf(const std::vector<Slot>& entries) {
    std::vector<SlotDefinition> definitions;
    definitions.reserve(entries.size());
    for (const auto& entry : entries) definitions.push_back(entry.definition);
    return definitions;
  }

  QMetaObject metaObject_;
  std::vector<Entry> dispatch_;  // sorted by name
};

// Wires a type's BridgedType (its static bridgedType()) into metaObject() and
// onSlotCalled(); names the type does not declare go on to Base.
template <class Derived, class Base = QObject>
class Bridged : public Base {
 public:
  using Base::Base;

  [[nodiscard]] const QMetaObject& metaObject() const override {
    return Derived::bridgedType().metaObject();
  }

  void onSlotCalled(std::string_view slotName, std::span<QVariant> arguments) override {
    if (!Derived::bridgedType().dispatch(static_cast<Derived&>(*this), slotName, arguments)) {
      Base::onSlotCalled(slotName, arguments);
    }
  }

  // A list model tells its base what the most derived type overrides before
  // the Qt side is made.
  void setup() override {
    if constexpr (std::is_base_of_v<QAbstractListModel, Base>) {
      this->template keepListAnswersOf<Derived>();
    }
    Base::setup();
  }
};

}  // namespace velkor::qml

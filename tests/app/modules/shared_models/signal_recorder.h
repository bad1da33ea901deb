/*
 * The slot table belongs to the class, while each recorder has its own list of names. Slot number
 * i therefore looks up names_[i] in the recorder that receives the signal, and watch() hands out
 * the numbers in the order of the names given.
 */
#pragma once

// Records, in order, the parameterless signals a bridged object emits, by
// name: each watched signal is connected to a slot of its own.

#include <memory>
#include <string>
#include <vector>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::shared_models::test {

class SignalRecorder : public qml::Bridged<SignalRecorder> {
 public:
  // The limit for one watch() call: slots on0 to on15 exist, so a seventeenth name would find no
  // slot to connect to.
  static constexpr int kSlots = 16;

  static const qml::BridgedType<SignalRecorder>& bridgedType() {
    using B = qml::BridgedType<SignalRecorder>;
    static const B type = [] {
      std::vector<B::Slot> entries;
      for (int i = 0; i < kSlots; ++i) {
        entries.push_back(
            B::slot(qml::SlotDefinition{"on" + std::to_string(i), qml::QMetaType::Void, {}},
                    [i](SignalRecorder& self, std::span<qml::QVariant>) {
                      self.lines.push_back(self.names_[i]);
                    }));
      }
      return B{"SignalRecorder", qml::QObject::staticMetaObject(), {}, std::move(entries), {}};
    }();
    return type;
  }

  // Watches every named signal (without parameters) of `sender`.
  static std::shared_ptr<SignalRecorder> watch(const qml::QObject& sender,
                                               const std::vector<std::string>& signalNames) {
    auto recorder = qml::makeBridged<SignalRecorder>();
    for (const auto& name : signalNames) {
      const int slot = static_cast<int>(recorder->names_.size());
      // Stored before connecting, so the slot finds its name even if the signal comes at once.
      recorder->names_.push_back(name);
      // Direct runs the slot during the emit, so the lines keep the order of the signals without
      // an event loop.
      qml::signalConnect(sender, name + "()", *recorder, "on" + std::to_string(slot) + "()",
                         qml::ConnectionType::Direct);
    }
    return recorder;
  }

  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }

  std::vector<std::string> lines;

 private:
  std::vector<std::string> names_;
};

}  // namespace velkor::shared_models::test

#pragma once

#include <string>
#include <vector>

#include "qml_bridge/logic.h"

namespace velkor::test {

// Counts the emissions of one signal of a bridged object: its slot "record()"
// is connected directly to the signal.
class SignalRecorder : public qml::Bridged<SignalRecorder> {
 public:
  static const qml::BridgedType<SignalRecorder>& bridgedType() {
    using B = qml::BridgedType<SignalRecorder>;
    static const B type{"SignalRecorder",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("record", &SignalRecorder::record)},
                        {}};
    return type;
  }

  // Starts counting `signal` (a signature such as "nameChanged()") of `sender`.
  static std::shared_ptr<SignalRecorder> watch(const qml::QObject& sender,
                                               const std::string& signal) {
    auto recorder = qml::makeBridged<SignalRecorder>();
    recorder->connected =
        qml::signalConnect(sender, signal, *recorder, "record()", qml::ConnectionType::Direct);
    return recorder;
  }

  void record() { ++count; }

  int count = 0;
  bool connected = false;
};

}  // namespace velkor::test

#pragma once

#include <string>
#include <vector>

#include "qml_bridge/logic.h"

namespace velkor::test {

// Stands where the signals manager and the smart-card service stand: it
// receives the queued texts on the GUI thread through the same slot names.
class SignalReceiver : public qml::Bridged<SignalReceiver> {
 public:
  static const qml::BridgedType<SignalReceiver>& bridgedType() {
    using B = qml::BridgedType<SignalReceiver>;
    static const B type{"SignalReceiver",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("receiveSignal", &SignalReceiver::receiveSignal),
                         B::slot("receiveMondrelSignal", &SignalReceiver::receiveMondrelSignal)},
                        {}};
    return type;
  }

  void receiveSignal(const std::string& text) { received.push_back(text); }
  void receiveMondrelSignal(const std::string& text) { mondrelSignals.push_back(text); }

  std::vector<std::string> received;
  std::vector<std::string> mondrelSignals;
};

}  // namespace velkor::test

/*
 * Joins the pacer to the intake: a text given to the slot passes through pacer_, whose handler
 * calls intake_.processSignal. The handler captures this and uses intake_, which is declared first
 * and therefore outlives pacer_.
 */
#include "app/core/signals/signals_manager.h"

#include <utility>

#include "app/core/signals/signal_readers.h"

namespace velkor::core {

SignalsManager::SignalsManager(EventEmitter& events, SignalPacer::Now now)
    : intake_(events),
      pacer_([this](std::string_view text) { intake_.processSignal(text); }, std::move(now)) {
  addServiceSignalReaders(intake_.decoder());
}

void SignalsManager::dispose() noexcept {
  // Stops the pacer before the base object is disposed, so no queued text is handled afterwards.
  pacer_.dispose();
  qml::QObject::dispose();
}

const qml::BridgedType<SignalsManager>& SignalsManager::bridgedType() {
  using B = qml::BridgedType<SignalsManager>;
  static const B type{
      "SignalsManager",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot(qml::SlotDefinition{"receiveSignal",
                                   qml::QMetaType::Void,
                                   {qml::ParameterDefinition{"signal", qml::QMetaType::QString}}},
               [](SignalsManager& manager, std::span<qml::QVariant> arguments) {
                 // The single parameter sits at index 1; as in Qt's own call arrays, index 0
                 // belongs to the return value.
                 manager.receiveSignal(arguments[1].stringVal());
               })},
      {}};
  return type;
}

}  // namespace velkor::core

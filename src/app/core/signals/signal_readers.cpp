#include "app/core/signals/signal_readers.h"

#include "app/core/signals/backup_signals.h"
#include "app/core/signals/local_pairing_signal.h"
#include "app/core/signals/message_signal.h"

namespace velkor::core {

void addServiceSignalReaders(SignalDecoder& decoder) {
  decoder.setReader(SignalType::MessagesNew, signalReader<&MessageSignal::fromEvent>);
  decoder.setReader(SignalType::MessageDelivered, signalReader<&MessageDeliveredSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoFetchingBackupProgress,
                    signalReader<&ZuvoFetchingBackupProgressSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoBackedUpProfile,
                    signalReader<&ZuvoBackedUpProfileSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoBackedUpSettings,
                    signalReader<&ZuvoBackedUpSettingsSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoBackedUpKeypair,
                    signalReader<&ZuvoBackedUpKeypairSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoBackedUpMondrels,
                    signalReader<&ZuvoBackedUpMondrelsSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoBackedUpWatchOnlyAccount,
                    signalReader<&ZuvoBackedUpWatchOnlyAccountSignal::fromEvent>);
  decoder.setReader(SignalType::LocalPairing, signalReader<&LocalPairingSignal::fromEvent>);
}

}  // namespace velkor::core

#pragma once

#include "app/core/signals/remote_signals/signal_decoder.h"

namespace velkor::core {

// Adds to the decoder the readers of the signal records that read other
// subsystems' DTOs (message, community, backup and pairing signals). Each
// such record lives with its reader under src/app/core/signals and is added
// here with one `setReader` line.
void addServiceSignalReaders(SignalDecoder& decoder);

}  // namespace velkor::core

// Test controls of the simulated hardware; see libmondrel_testing.h.
#include <openssl/crypto.h>

#include <chrono>
#include <string>

#include "flow_steps.h"
#include "libmondrel_testing.h"
#include "library.h"
#include "velkor_keys/mnemonic.h"

#define MONDREL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using velkor::mondrel::HardwareStore;
using velkor::mondrel::library;
using velkor::mondrel::PairingStore;
using velkor::mondrel::SignalQueue;
using velkor::mondrel::SimulatedCard;
namespace keys = velkor::keys;

std::string textOf(const char* text) { return text ? std::string(text) : std::string(); }

// Maps a bool to 1 or 0 and a std::exception to 0, because C callers cannot handle a C++
// exception.
template <typename F>
int guarded(F&& call) {
  try {
    return call() ? 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// The scope stays open for the whole change, so signals queued by it are delivered only after this
// function has returned. The result is whatever the engine answers for the change.
bool changeHardware(const velkor::mondrel::FlowEngine::HardwareChange& change) {
  auto& lib = library();
  SignalQueue::CallScope scope(lib.signals);
  return lib.engine.changeHardware(change);
}

// Wipes the inserted card and sets its credentials; the pairing this computer
// had with its old life is dropped.
bool initializeInserted(HardwareStore& hardware, PairingStore& pairings, const std::string& pin,
                        const std::string& puk, const std::string& mnemonic) {
  SimulatedCard* card = hardware.insertedCard();
  // The checks here and on the phrase below come before the reset, so a refused call leaves the
  // card and its pairing as they were.
  if (!card || !card->supported() || !velkor::mondrel::isValidPin(pin) ||
      !velkor::mondrel::isValidPuk(puk)) {
    return false;
  }
  if (!mnemonic.empty() && !keys::validateMnemonic(mnemonic).valid) return false;
  // Read before the reset, because the pairing to drop is filed under the uid the card had until
  // then.
  const std::string oldUid = card->instanceUid();
  card->factoryReset();
  pairings.remove(oldUid);
  // initialize() hands back the key that loadSeed() needs, so the seed can only be loaded after
  // it. The key is wiped below whether or not a phrase was given.
  keys::Bytes cardKey = card->initialize(pin, puk, velkor::mondrel::defaultPairingCode());
  if (!mnemonic.empty()) {
    // The phrase is normalized before the seed is derived from it, and the local seed is cleansed
    // once the card has been given it.
    keys::Seed seed = keys::seedFromMnemonic(keys::normalizeMnemonic(mnemonic));
    card->loadSeed(cardKey, seed);
    OPENSSL_cleanse(seed.data(), seed.size());
  }
  keys::wipe(cardKey);
  return true;
}

}  // namespace

// A null path arrives at the engine as empty text, the same as "".
MONDREL_EXPORT int MondrelTestUseStateFile(const char* path) {
  return guarded([&] { return library().engine.useStateFile(textOf(path)); });
}

MONDREL_EXPORT void MondrelTestReset(void) { library().engine.reset(); }

MONDREL_EXPORT void MondrelTestSetPcscAvailable(int available) {
  changeHardware([&](HardwareStore& hardware, PairingStore&) {
    hardware.setPcscAvailable(available != 0);
    return true;
  });
}

MONDREL_EXPORT void MondrelTestSetReaderPresent(int present) {
  changeHardware([&](HardwareStore& hardware, PairingStore&) {
    hardware.setReaderPresent(present != 0);
    return true;
  });
}

MONDREL_EXPORT int MondrelTestInsertCard(const char* cardId) {
  std::string id = textOf(cardId);
  // Null and "" both select the default card, "card-1".
  if (id.empty()) id = HardwareStore::kDefaultCardId;
  return guarded([&] {
    return changeHardware([&](HardwareStore& hardware, PairingStore&) {
      // A card needs a reader to go into: without one nothing changes and the caller gets 0.
      if (!hardware.readerPresent()) return false;
      hardware.insert(id, true);
      return true;
    });
  });
}

MONDREL_EXPORT int MondrelTestInsertForeignCard(const char* cardId) {
  std::string id = textOf(cardId);
  if (id.empty()) id = "foreign-card";
  return guarded([&] {
    return changeHardware([&](HardwareStore& hardware, PairingStore&) {
      if (!hardware.readerPresent()) return false;
      // Passing false asks for an unsupported card, the kind that initializeInserted refuses to
      // set up.
      hardware.insert(id, false);
      return true;
    });
  });
}

MONDREL_EXPORT void MondrelTestRemoveCard(void) {
  changeHardware([](HardwareStore& hardware, PairingStore&) {
    hardware.remove();
    return true;
  });
}

MONDREL_EXPORT int MondrelTestInitializeCard(const char* pin, const char* puk) {
  return guarded([&] {
    return changeHardware([&](HardwareStore& hardware, PairingStore& pairings) {
      // The empty phrase skips the seed step, so the card ends up with a PIN and PUK but no seed
      // loaded.
      return initializeInserted(hardware, pairings, textOf(pin), textOf(puk), {});
    });
  });
}

MONDREL_EXPORT int MondrelTestLoadSeedPhrase(const char* mnemonic, const char* pin,
                                             const char* puk) {
  return guarded([&] {
    // An empty phrase must be refused here, because initializeInserted reads it as "no phrase" and
    // would report success for a card without a seed.
    if (textOf(mnemonic).empty()) return false;
    return changeHardware([&](HardwareStore& hardware, PairingStore& pairings) {
      return initializeInserted(hardware, pairings, textOf(pin), textOf(puk), textOf(mnemonic));
    });
  });
}

MONDREL_EXPORT int MondrelTestSetRetries(int pinRetries, int pukRetries) {
  return guarded([&] {
    return changeHardware([&](HardwareStore& hardware, PairingStore&) {
      SimulatedCard* card = hardware.insertedCard();
      // An empty reader or a card that is not initialized gives 0 and leaves the counters alone.
      if (!card || !card->initialized()) return false;
      card->setRetries(pinRetries, pukRetries);
      return true;
    });
  });
}

MONDREL_EXPORT int MondrelTestSetFreePairingSlots(int count) {
  return guarded([&] {
    return changeHardware([&](HardwareStore& hardware, PairingStore& pairings) {
      SimulatedCard* card = hardware.insertedCard();
      if (!card || !card->initialized()) return false;
      const auto own = pairings.find(card->instanceUid());
      // This computer's slot is kept only if the card still accepts the stored pairing. A valid
      // pairing with index 2 gives keep = 2; a missing or outdated one gives -1, meaning no slot
      // to keep.
      const int keep = own && card->isPaired(own->index, own->key) ? own->index : -1;
      card->setFreePairingSlots(count, keep);
      return true;
    });
  });
}

MONDREL_EXPORT void MondrelTestFailNextOperation(const char* error) {
  library().engine.failNextOperation(textOf(error));
}

MONDREL_EXPORT int MondrelTestWaitIdle(int timeoutMs) {
  // A negative timeout counts as zero: -5 becomes 0 ms. The answer is 1 when the engine reports
  // idle and 0 otherwise.
  return library().engine.waitIdle(std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs)) ? 1
                                                                                             : 0;
}

// The text is allocated with malloc through toCText, so the caller releases it with free().
MONDREL_EXPORT char* MondrelTestHardwareState(void) {
  try {
    // dump() throws on text that is not valid UTF-8; the caller then gets an empty object.
    return velkor::mondrel::toCText(library().engine.publicState().dump());
  } catch (const std::exception&) {
    return velkor::mondrel::toCText("{}");
  }
}

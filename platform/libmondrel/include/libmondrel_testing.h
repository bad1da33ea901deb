/* Test-only controls of the smart-card stand-in: the simulated PC/SC service,
 * reader and cards. Not part of the smart-card library's C interface: the
 * program never calls these; tests do. Texts returned here are released with
 * the backend library's Free. A running flow notices every change at once (a
 * card put in, taken out, the reader unplugged). */
#ifndef LIBMONDREL_TESTING_H
#define LIBMONDREL_TESTING_H

#ifdef __cplusplus
extern "C" {
#endif

/* Keeps the simulated hardware in this file from now on and loads it (a
 * missing file starts the default hardware). NULL or "" goes back to the
 * default file: VELKOR_MONDREL_STATE, else data/mondrel/simulator.json in the
 * data folder. Cancels a running flow. Returns 1 on success. */
int MondrelTestUseStateFile(const char* path);

/* Cancels a running flow, drops undelivered signals and an injected failure,
 * and puts the hardware back to its default: service and reader present, one
 * blank card ("card-1") inserted. The pairings file is left alone. */
void MondrelTestReset(void);

void MondrelTestSetPcscAvailable(int available);
/* Unplugging the reader also takes the card out. */
void MondrelTestSetReaderPresent(int present);

/* Puts the card with this id into the reader, taking out the one there; NULL
 * or "" is the default card "card-1". An id not seen before is a new blank
 * card. Returns 0 without a reader. */
int MondrelTestInsertCard(const char* cardId);
/* Puts in a card of another kind (not a smart card this library drives). */
int MondrelTestInsertForeignCard(const char* cardId);
void MondrelTestRemoveCard(void);

/* Factory-resets the inserted card and sets PIN (6 digits), PUK (12 digits)
 * and the default pairing code, without keys. Returns 1 on success. */
int MondrelTestInitializeCard(const char* pin, const char* puk);
/* As MondrelTestInitializeCard, then loads the keys of the seed phrase. */
int MondrelTestLoadSeedPhrase(const char* mnemonic, const char* pin, const char* puk);
/* Sets the attempts left of the inserted card (clamped to 0..3 and 0..5). */
int MondrelTestSetRetries(int pinRetries, int pukRetries);
/* Occupies or frees slots of other computers until `count` slots of the
 * inserted card are free; this computer's own pairing is kept. */
int MondrelTestSetFreePairingSlots(int count);

/* The next card operation fails. With "connection-error" the next card
 * connection fails: the flow reports "mondrel.action.insert-card" with that
 * error and waits for the card to be put in again. With any other text the
 * next command to a connected card fails: the flow ends with a flow result
 * carrying that error, the card unchanged. NULL or "" clears it. */
void MondrelTestFailNextOperation(const char* error);

/* Blocks until the running flow waits (for input or for a card) or has ended,
 * and every signal queued by then has been handed to the callback. Returns 1
 * when reached, 0 after timeoutMs. */
int MondrelTestWaitIdle(int timeoutMs);

/* The public state of the hardware as JSON: {"pcsc", "reader", "inserted",
 * "flowRunning", "cards": {id: {"id", "supported", "instanceUid",
 * "initialized", "hasKeys", "keyUid", "pinRetries", "pukRetries",
 * "freePairingSlots", "metadata"}}}. No secret appears in it. */
char* MondrelTestHardwareState(void);

#ifdef __cplusplus
}
#endif
#endif

/* Test-only controls of the backend stand-in. Not part of the backend's C
 * interface: the program never calls these; tests do. Texts returned here are
 * released with Free. */
#ifndef LIBVELKOR_TESTING_H
#define LIBVELKOR_TESTING_H

#ifdef __cplusplus
extern "C" {
#endif

/* JSON array of the calls received since the last clear, oldest first:
 * [{"function": "CallPrivateRPC", "args": ["<arg1>", ...]}, ...]. Each text
 * argument is recorded as received (integers as numbers). Only the most
 * recent 4096 calls are kept; older ones are dropped. */
char* VelkorTestRequestLog(void);
void VelkorTestClearRequestLog(void);

/* The next call of `method` (a JSON-RPC method name, or a C function name such
 * as "LoginWithConfig") fails: RPC methods answer with the error object
 * {"code": code, "message": message}; direct calls answer {"error": message}. */
void VelkorTestFailNextCall(const char* method, int code, const char* message);

/* The next JSON-RPC call of `method` answers with this "result" (a JSON text).
 * With a C function name instead (such as "LoginWithConfig"), the next call of
 * that function answers with exactly this text, JSON or not, and does nothing
 * else. */
void VelkorTestSetNextResult(const char* method, const char* resultJson);

/* Delivers a signal text through the registered callback, from the library's
 * signal thread, after this call returned. */
void VelkorTestEmitSignal(const char* signalJson);

/* Blocks until every signal queued so far has been handed to the callback. */
void VelkorTestFlushSignals(void);

/* Sends `amount` (whole units as decimal text, e.g. "1.1") of `symbol` ("ETH"
 * or a token of the chain) to `address` on local chain `chainId`, from the
 * chains' faucet account, and waits until it is mined. Answers
 * {"hash": "0x…", "error": ""} or {"error": message}. */
char* VelkorTestFundAccount(long long chainId, const char* address, const char* symbol,
                            const char* amount);

/* Logs out and forgets all in-memory state (open data folder, logged-in
 * profile, queued failures); files on disk stay. */
void VelkorTestReset(void);

#ifdef __cplusplus
}
#endif
#endif

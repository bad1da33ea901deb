/* Test-only controls of the backend stand-in. Not part of the backend's C
 * interface: the program never calls these; tests do. Texts returned here are
 * released with Free. */
#ifndef LIBVELKOR_TESTING_H
#define LIBVELKOR_TESTING_H

#ifdef __cplusplus
extern "C" {
#endif

/* JSON array of the calls received while recording was on, since the last
 * clear, oldest first: [{"function": "CallPrivateRPC", "args": ["<arg1>",
 * ...]}, ...]. Each text argument is recorded as received (integers as
 * numbers), secrets included. Only the most recent 4096 calls are kept; older
 * ones are dropped. */
char* VelkorTestRequestLog(void);
void VelkorTestClearRequestLog(void);

/* Recording is off until a test turns it on (non-zero) and stays as set
 * across VelkorTestReset; a running app never records. */
void VelkorTestRecordRequests(int on);

/* The scrypt cost N (a power of two) that profile keys stored from now on are
 * sealed with; 0 restores the default (2^17). Each stored key keeps the cost
 * it was sealed with. Tests that make many profiles lower it. */
void VelkorTestSetKdfCost(int cost);

/* The wallet's chain runtime reads its variables (VELKOR_CHAINS,
 * VELKOR_CHAIN_TIMEOUT_MS, VELKOR_WALLET_POLL_MS, VELKOR_DEV_FAUCET) again;
 * otherwise it reads them once, when first used. A test that changes one of
 * them calls this after. */
void VelkorTestReadEnvironment(void);

/* Password derivations (scrypt runs) made so far in this process. */
unsigned long long VelkorTestKeyDerivations(void);

/* The next call of `method` (a JSON-RPC method name, or a C function name such
 * as "LoginWithConfig") fails: RPC methods answer with the error object
 * {"code": code, "message": message}; direct calls answer {"error": message}.
 * "settings_saveSetting:KEY" fails only the next save of setting KEY (such as
 * "telemetry-server-url", "auto-message-enabled?" or "node-config", which
 * every node option goes through); "SwitchFleet" fails the next fleet
 * switch, leaving the stored fleet as it was. */
void VelkorTestFailNextCall(const char* method, int code, const char* message);

/* Every call of `method` fails as with VelkorTestFailNextCall (queued
 * failures of it wait behind) until this is called with a NULL message, as
 * while the database is closed. */
void VelkorTestFailEveryCall(const char* method, int code, const char* message);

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

/* Applies, on the calling thread, every envelope waiting in the logged-in
 * profile's relay mailbox, then waits until the signals that caused have been
 * handed to the callback. */
void VelkorTestFlushRelay(void);

/* As if every envelope the logged-in profile sent were an hour old: applies
 * the mailbox (receipts), then withdraws every envelope still unread and
 * reports its messages with "envelope.expired". */
void VelkorTestExpireEnvelopesNow(void);

/* How many passes the logged-in profile's relay thread has made since this
 * process started (the passes of VelkorTestFlushRelay not counted): a thread
 * at rest makes none between its deadlines. */
long long VelkorTestRelayThreadPasses(void);

/* A built-in peer acts through the relay with real, signed envelopes. The act
 * is a JSON object: {"peer": name (its keys are made from the name),
 * "act": "key" | "message" | "react" | "edit" | "delete" | "pin" | "unpin" |
 * "groupCreate" | "groupRename" | "groupAdd" | "groupRemove" |
 * "groupMakeAdmin" | "groupLeave" | "inbox" | "post" (an envelope of "kind"
 * with "body" as given, e.g. to a community's mailbox) | "publish" ("body" as
 * the description of the community whose key is the peer's, filed on the
 * community board), "to": chat key (default: the
 * logged-in profile), "chatId" (a group; default the one-to-one chat),
 * "text", "responseTo", "messageId", "emojiId", "name", "members", "member",
 * "contentType", "commandParameters", "replaces",
 * "forge": "signature" | "recipient" (signed with another key / addressed to
 * another profile)}. Answers {"peer": its chat key, "messageId",
 * "reactionId", "chatId", "envelopeIds", "envelopes" (of "inbox": what
 * reached the peer, messages acknowledged)} as they apply, or {"error"}. */
char* VelkorTestPeerAct(const char* actionJson);

/* Sets an entry of the local ENS table (a JSON file beside the profiles)
 * that ens_publicKeyOf and ens_addressOf answer from: the full name on a
 * chain. Returns 1, or 0 when the table cannot be written. */
int VelkorTestSetEnsName(long long chainId, const char* name, const char* publicKey,
                         const char* address);

/* Fills a profile's store with seeded one-to-one chats with generated peers:
 * {"dataDir" (the backend's data folder, as given to OpenAccounts; default:
 * the open one), "keyUid" (default: the
 * logged-in or only profile), "chats" (default 1), "messages" per chat
 * (default 100), "unread" newest messages from the peer left unseen
 * (default 5), "seed" (default 1)}. Replies, mentions, reactions and pins
 * are spread through. Works on a data folder no app has open yet. Answers
 * {"keyUid", "chats": [{"id", "name", "messages", "unread"}]} or {"error"}. */
char* VelkorTestGenerateChats(const char* optionsJson);
/* Adds notifications to the logged-in profile's activity centre:
 * {"count" (default 1), "types" (type numbers, cycled; default [3]), "read"
 * (default false), "chatId", "author", "push" (each also pushed in
 * "messages.new"; default false)}. Each one is newer than the one before.
 * Answers {"ids": [...]} in the order added, or {"error"}. */
char* VelkorTestAddNotifications(const char* optionsJson);

/* Sends `amount` (whole units as decimal text, e.g. "1.1") of `symbol` ("ETH"
 * or a token of the chain) to `address` on local chain `chainId`, from the
 * chains' faucet account, and waits until it is mined. Answers
 * {"hash": "0x…", "error": ""} or {"error": message}. */
char* VelkorTestFundAccount(long long chainId, const char* address, const char* symbol,
                            const char* amount);

/* Has the wallet's watcher thread make a pass (history, balances, the
 * faucet's starter amounts) and waits until one that began after the call
 * has ended, at most `timeoutMs`. Answers 1 once it has (or when no watcher
 * runs), 0 when the time ran out. */
int VelkorTestWalletPass(long long timeoutMs);

/* Mints sample collectibles on local chain `chainId` from the faucet (which
 * mints the seeded sample collections) and waits until mined. The request is
 * {"standard": "erc721", "to": address, "count": n} (the next n token ids)
 * or {"standard": "erc1155", "to": address, "tokenId": decimal text,
 * "amount": decimal text}. Answers {"hash", "contractAddress", "error": ""}
 * or {"error": message}. */
char* VelkorTestMintCollectible(long long chainId, const char* requestJson);

/* The faucet registers `label` under the ENS parent domain on ENS chain
 * `chainId` for `address` (owner and address record) and sets the address's
 * reverse name to the full name; waits until mined. Answers {"hash", "error":
 * ""} or {"error": message}. */
char* VelkorTestRegisterEnsName(long long chainId, const char* label, const char* address);

/* The next signed contract call of `method` (such as "ens_register") goes out
 * but reverts on chain: its receipt has "duduve" "0x0". */
void VelkorTestRevertNext(const char* method);

/* With `hold` set, local chain `chainId` mines no block until it is called
 * again without: sent transactions stay pending meanwhile. 1 on success. */
int VelkorTestHoldBlocks(long long chainId, int hold);

/* The next "wallet_filterActivityAsync" answers its page with this
 * "errorCode" (2 cancelled, 3 failed) and no entries. */
void VelkorTestSetActivityFilterCode(int code);

/* From now on "updates_check" announces this release as available
 * ("update.available" {"available": true, "version", "url"}); an empty or
 * null version goes back to "nothing newer". VelkorTestReset clears it. A
 * failing check: VelkorTestFailNextCall("updates_check", ...). */
void VelkorTestSetAvailableRelease(const char* version, const char* url);

/* Files what the logged-in profile holds for the community permission checks,
 * in place of its accounts' holdings on the chains: {"tokens": [{"symbol",
 * "address", "amount" (whole units), "chainId"?, "contract"?, "tokenIds"?}],
 * "ensNames": [...]}; every profile on the relay reads it as it would read a
 * chain. An empty text files an empty table. Answers {"error": ""} or
 * {"error": message}. */
char* VelkorTestSetCommunityHoldings(const char* tableJson);

/* Logs out and forgets all in-memory state (open data folder, logged-in
 * profile, queued failures, the recorded calls); files on disk stay. */
void VelkorTestReset(void);

#ifdef __cplusplus
}
#endif
#endif

// Local EVM chains for the backend stand-in, one ganache process per chain,
// each on a port of 127.0.0.1 that the system picks, with its state in a
// folder of its own.
//
//   node chains.js up    --dir D [--chains 1,10] [--fresh] [--seed [--contracts C.json]]
//                              [--owner PID|parent]          start what is not running
//   node chains.js seed  --dir D [--contracts C.json]         deploy our contracts once
//   node chains.js stop  --dir D --chain N                    stop one chain, keep its state
//   node chains.js down  --dir D                              stop every process of D
//   node chains.js status --dir D                             exit 0 when every chain runs
//
// D/chains.json lists each chain's URL and pid, the seeded contracts, the
// faucet and the bridge operator; the backend stand-in reads it through
// VELKOR_CHAINS. Only pids recorded there, and whose command line names this
// script and D, are ever signalled. A chain or relay process ends by itself
// when D is removed, or when the --owner process it was started for is gone,
// so a test that dies or a removed folder leaves no node behind.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const path = require("path");
const { spawn } = require("child_process");

// The chains the wallet lists, main networks first. The deployer index makes
// each chain's contracts come from another account, so addresses differ.
const CHAINS = [
  { chainId: 1, name: "Ethereum Mainnet", test: false, deployer: 0 },
  { chainId: 10, name: "Optimism", test: false, deployer: 1 },
  { chainId: 42161, name: "Arbitrum", test: false, deployer: 2 },
  { chainId: 5, name: "Goerli", test: true, deployer: 3 },
  { chainId: 420, name: "Optimism Goerli Testnet", test: true, deployer: 4 },
  { chainId: 421613, name: "Arbitrum Goerli", test: true, deployer: 5 },
];
// Where dapp libraries look for Multicall3 on any chain.
const MULTICALL3 = "0xcA11bde05977b3631167028862bE2a173976CA11";
const OPERATOR_INDEX = 6;
const FAUCET_INDEX = 7;
const WALLET_SEED = "velkor-local-chains";
const ACCOUNTS = 10;
const ACCOUNT_ETHER = 1000000;

function tokensFor(chain) {
  return [
    chain.test
      ? { symbol: "VLX", name: "Velkor Test", decimals: 18, color: "#4360df" }
      : { symbol: "VLK", name: "Velkor", decimals: 18, color: "#4360df" },
    { symbol: "DAI", name: "Dai Stablecoin", decimals: 18, color: "#f5ac37" },
    { symbol: "USDL", name: "Local Dollar", decimals: 6, color: "#2775ca" },
    { symbol: "GRN", name: "Grain", decimals: 24, color: "#8a6d3b" },
  ];
}

// ---- small helpers -------------------------------------------------------

function parseArgs(argv) {
  const out = { _: [] };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a.startsWith("--")) {
      const key = a.slice(2);
      const next = argv[i + 1];
      if (next === undefined || next.startsWith("--")) out[key] = true;
      else {
        out[key] = next;
        i++;
      }
    } else out._.push(a);
  }
  return out;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function writeJsonAtomic(file, value) {
  const tmp = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(tmp, JSON.stringify(value, null, 1), { mode: 0o600 });
  fs.renameSync(tmp, file);
}

function readJson(file, fallback) {
  try {
    return JSON.parse(fs.readFileSync(file, "utf8"));
  } catch (e) {
    return fallback;
  }
}

function manifestPath(dir) {
  return path.join(dir, "chains.json");
}

// True when pid is a process of this script serving folder dir.
function ours(pid, dir) {
  if (!Number.isInteger(pid) || pid <= 0) return false;
  try {
    const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0");
    return cmd.includes(__filename) && cmd.includes(path.resolve(dir));
  } catch (e) {
    return false;
  }
}

let rpcId = 0;
function rpc(url, method, params = [], timeoutMs = 30000) {
  const body = JSON.stringify({ jsonrpc: "2.0", id: ++rpcId, method, params });
  return new Promise((resolve, reject) => {
    const req = http.request(
      url,
      { method: "POST", headers: { "content-type": "application/json" }, timeout: timeoutMs },
      (res) => {
        let data = "";
        res.setEncoding("utf8");
        res.on("data", (c) => (data += c));
        res.on("end", () => {
          try {
            const reply = JSON.parse(data);
            if (reply.error) reject(new Error(`${method}: ${reply.error.message}`));
            else resolve(reply.result);
          } catch (e) {
            reject(new Error(`${method}: unreadable reply`));
          }
        });
      },
    );
    req.on("timeout", () => req.destroy(new Error(`${method}: timed out`)));
    req.on("error", reject);
    req.end(body);
  });
}

// ---- ABI encoding (the few shapes our calls use) --------------------------

const word = (hex) => hex.replace(/^0x/, "").padStart(64, "0");
const uint = (v) => word(BigInt(v).toString(16));
const addr = (a) => word(a.toLowerCase());
function encodeArgs(types, values) {
  const head = [];
  const tail = [];
  let offset = types.length * 32;
  types.forEach((t, i) => {
    const v = values[i];
    if (t === "string" || t === "bytes") {
      const bytes = t === "bytes" ? Buffer.from(v.replace(/^0x/, ""), "hex") : Buffer.from(v, "utf8");
      const padded = bytes.toString("hex").padEnd(Math.ceil(bytes.length / 32) * 64, "0");
      head.push(uint(offset));
      tail.push(uint(bytes.length) + padded);
      offset += 32 + Math.ceil(bytes.length / 32) * 32;
    } else if (t === "address") head.push(addr(v));
    else head.push(uint(v));
  });
  return head.join("") + tail.join("");
}

const selectors = {};
async function selector(url, signature) {
  if (!selectors[signature]) {
    const hash = await rpc(url, "web3_sha3", ["0x" + Buffer.from(signature).toString("hex")]);
    selectors[signature] = hash.slice(2, 10);
  }
  return selectors[signature];
}
async function call(url, signature, types, values) {
  return "0x" + (await selector(url, signature)) + encodeArgs(types, values);
}

async function waitReceipt(url, hash) {
  for (let i = 0; i < 600; i++) {
    const r = await rpc(url, "eth_getTransactionReceipt", [hash]);
    if (r) {
      if (r.status !== "0x1") throw new Error(`transaction ${hash} reverted`);
      return r;
    }
    await sleep(50);
  }
  throw new Error(`transaction ${hash} not mined`);
}

async function send(url, tx) {
  return waitReceipt(url, await rpc(url, "eth_sendTransaction", [tx]));
}

// Ends this process once its folder is gone or its owner has ended.
function watchLifetime(dir, owner, onEnd) {
  const ownerPid = Number(owner);
  const timer = setInterval(() => {
    let alive = fs.existsSync(dir);
    if (alive && Number.isInteger(ownerPid) && ownerPid > 0) {
      try {
        process.kill(ownerPid, 0);
      } catch (e) {
        alive = e.code === "EPERM";
      }
    }
    if (!alive) {
      clearInterval(timer);
      onEnd();
    }
  }, 1000);
  timer.unref();
}

// ---- serve: one chain in this process --------------------------------------

// Ganache mines each transaction as it arrives; one that arrives while another
// is being mined can be left in the pool, never mined and never answered, and
// so can an estimate or call run against the pending state meanwhile. So
// callers reach the node through this front, which hands it those one at a
// time and passes every other request straight through.
const SENDS = new Set([
  "eth_sendRawTransaction",
  "eth_sendTransaction",
  "personal_sendTransaction",
  "eth_estimateGas",
  "eth_call",
]);

// A send the node never answers (a nonce past the account's count waits for
// the gap to fill) would hold every later one: after SEND_PATIENCE_MS the
// caller gets an error, the log a line, and the next send its turn.
const SEND_PATIENCE_MS = Number(process.env.VELKOR_CHAIN_SEND_PATIENCE_MS || 25000);
function unansweredSend(body) {
  let id = null;
  let method = "?";
  try {
    const parsed = JSON.parse(body.toString("utf8"));
    if (!Array.isArray(parsed)) {
      id = parsed.id === undefined ? null : parsed.id;
      method = parsed.method;
    }
  } catch (e) {
    // Not JSON: the node would have refused it at once.
  }
  console.error(`${new Date().toISOString()} ${method} not answered in ${SEND_PATIENCE_MS} ms; the next send goes on`);
  const message = `the node did not answer ${method} in ${SEND_PATIENCE_MS} ms (a nonce ahead of the account's count?)`;
  const reply = Buffer.from(JSON.stringify({ jsonrpc: "2.0", id, error: { code: -32000, message } }));
  return { status: 200, headers: { "content-type": "application/json" }, body: reply };
}
function sendingOneAtATime(nodePort) {
  const agent = new http.Agent({ keepAlive: true });
  let queue = Promise.resolve();
  const forwardWithPatience = (req, body) =>
    new Promise((resolve) => {
      const timer = setTimeout(() => resolve(unansweredSend(body)), SEND_PATIENCE_MS);
      forward(req, body).then((reply) => {
        clearTimeout(timer);
        resolve(reply);
      });
    });
  const forward = (req, body) =>
    new Promise((resolve) => {
      const up = http.request(
        { host: "127.0.0.1", port: nodePort, path: req.url, method: req.method, headers: req.headers, agent },
        (res) => {
          const chunks = [];
          res.on("data", (c) => chunks.push(c));
          res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
          res.on("error", () => resolve(null));
        },
      );
      up.on("error", () => resolve(null));
      up.end(body);
    });
  const isSend = (body) => {
    try {
      const parsed = JSON.parse(body.toString("utf8"));
      return (Array.isArray(parsed) ? parsed : [parsed]).some((r) => r && SENDS.has(r.method));
    } catch (e) {
      return false;
    }
  };
  return http.createServer((req, res) => {
    const chunks = [];
    req.on("data", (c) => chunks.push(c));
    req.on("end", async () => {
      const body = Buffer.concat(chunks);
      let reply;
      if (isSend(body)) {
        const turn = queue.then(() => forwardWithPatience(req, body));
        queue = turn.then(() => undefined);
        reply = await turn;
      } else {
        // A kept socket the node has just closed fails at once; a read is
        // safe to ask again on a fresh one.
        reply = (await forward(req, body)) || (await forward(req, body));
      }
      if (!reply) {
        res.writeHead(502).end();
        return;
      }
      const headers = { ...reply.headers };
      delete headers["transfer-encoding"];
      headers["content-length"] = reply.body.length;
      res.writeHead(reply.status, headers).end(reply.body);
    });
  });
}

async function serve(args) {
  const ganache = require("ganache");
  const dir = path.resolve(args.dir);
  const chainId = Number(args.chain);
  const dbPath = path.join(dir, `chain-${chainId}`);
  fs.mkdirSync(dbPath, { recursive: true, mode: 0o700 });
  const server = ganache.server({
    chain: { chainId, networkId: chainId, hardfork: "shanghai" },
    wallet: { seed: WALLET_SEED, totalAccounts: ACCOUNTS, defaultBalance: ACCOUNT_ETHER },
    database: { dbPath },
    logging: { quiet: true },
  });
  await new Promise((resolve, reject) => server.listen(0, "127.0.0.1", (err) => (err ? reject(err) : resolve())));
  const front = sendingOneAtATime(server.address().port);
  await new Promise((resolve, reject) => {
    front.once("error", reject);
    front.listen(Number(args.port || 0), "127.0.0.1", resolve);
  });
  const bound = front.address().port;
  writeJsonAtomic(path.join(dir, `chain-${chainId}.port`), { port: bound, pid: process.pid });
  const stop = async () => {
    try {
      front.close();
      await server.close();
    } finally {
      process.exit(0);
    }
  };
  process.on("SIGTERM", stop);
  process.on("SIGINT", stop);
  watchLifetime(dir, args.owner, stop);
}

// ---- relay: pays out locks of one chain's bridge on another ---------------

async function relayOnce(dir, state, lockedTopic) {
  const manifest = readJson(manifestPath(dir), null);
  if (!manifest) return;
  const byId = new Map(manifest.chains.filter((c) => c.contracts).map((c) => [c.chainId, c]));
  for (const chain of byId.values()) {
    let latest;
    try {
      latest = parseInt(await rpc(chain.url, "eth_blockNumber", [], 2000), 16);
    } catch (e) {
      continue; // a stopped chain is picked up again when it answers
    }
    const key = String(chain.chainId);
    const from = state[key] === undefined ? 0 : state[key] + 1;
    if (from > latest) continue;
    const logs = await rpc(chain.url, "eth_getLogs", [
      {
        fromBlock: "0x" + from.toString(16),
        toBlock: "0x" + latest.toString(16),
        address: chain.contracts.bridge,
        topics: [lockedTopic],
      },
    ]);
    for (const log of logs) {
      const lockId = BigInt(log.topics[1]);
      const token = "0x" + log.topics[2].slice(26);
      const data = log.data.slice(2);
      const to = "0x" + data.slice(24, 64);
      const amount = BigInt("0x" + data.slice(64, 128));
      const toChainId = Number(BigInt("0x" + data.slice(128, 192)));
      const target = byId.get(toChainId);
      if (!target) continue; // no such chain here: the lock stays locked
      let destToken = "0x0000000000000000000000000000000000000000";
      if (!/^0x0{40}$/.test(token)) {
        const source = chain.contracts.tokens.find((t) => t.address.toLowerCase() === token);
        const dest = source && target.contracts.tokens.find((t) => t.symbol === source.symbol);
        if (!dest) continue;
        destToken = dest.address;
      }
      const data2 = await call(
        target.url,
        "release(uint256,uint256,address,address,uint256)",
        ["uint256", "uint256", "address", "address", "uint256"],
        [chain.chainId, lockId, destToken, to, amount],
      );
      try {
        await send(target.url, { from: manifest.operator, to: target.contracts.bridge, data: data2, gas: "0x30d40" });
      } catch (e) {
        // Already released (a restart replays a few blocks) or the chain is away.
        if (!/reverted|already/.test(String(e.message))) throw e;
      }
    }
    state[key] = latest;
  }
}

async function relay(args) {
  const dir = path.resolve(args.dir);
  const stateFile = path.join(dir, "relay-state.json");
  const state = readJson(stateFile, {});
  let stopping = false;
  process.on("SIGTERM", () => (stopping = true));
  process.on("SIGINT", () => (stopping = true));
  watchLifetime(dir, args.owner, () => (stopping = true));
  let lockedTopic = null;
  while (!stopping) {
    try {
      const manifest = readJson(manifestPath(dir), null);
      if (manifest && !lockedTopic) {
        const any = manifest.chains.find((c) => c.contracts);
        if (any) {
          const sig = "Locked(uint256,address,address,address,uint256,uint256)";
          lockedTopic = await rpc(any.url, "web3_sha3", ["0x" + Buffer.from(sig).toString("hex")]);
        }
      }
      if (lockedTopic) {
        await relayOnce(dir, state, lockedTopic);
        writeJsonAtomic(stateFile, state);
      }
    } catch (e) {
      console.error(`relay: ${e.message}`);
    }
    await sleep(100);
  }
  process.exit(0);
}

// ---- up / down / stop -----------------------------------------------------

function spawnDetached(dir, args, logName, owner) {
  const log = fs.openSync(path.join(dir, logName), "a", 0o600);
  const extra = owner ? ["--owner", String(owner)] : [];
  const child = spawn(process.execPath, [__filename, ...args, ...extra, "--dir", dir], {
    detached: true,
    stdio: ["ignore", log, log],
  });
  child.unref();
  fs.closeSync(log);
  return child.pid;
}

async function waitForPortFile(file, pid) {
  for (let i = 0; i < 1200; i++) {
    const info = readJson(file, null);
    if (info && info.pid === pid) return info.port;
    try {
      process.kill(pid, 0);
    } catch (e) {
      throw new Error(`chain process ${pid} ended before it listened; see its log`);
    }
    await sleep(50);
  }
  throw new Error(`chain process ${pid} did not listen in time`);
}

async function stopPid(pid, dir) {
  if (!ours(pid, dir)) return;
  try {
    process.kill(pid, "SIGTERM");
  } catch (e) {
    return;
  }
  for (let i = 0; i < 100 && ours(pid, dir); i++) await sleep(50);
  if (ours(pid, dir)) {
    try {
      process.kill(pid, "SIGKILL");
    } catch (e) {}
  }
}

async function up(args) {
  const dir = path.resolve(args.dir);
  // "parent": the process that runs this command (ctest, for its fixture).
  if (args.owner === "parent") args.owner = process.ppid;
  if (args.fresh && fs.existsSync(dir)) {
    await down({ dir });
    fs.rmSync(dir, { recursive: true, force: true });
  }
  fs.mkdirSync(dir, { recursive: true, mode: 0o700 });
  const wanted = args.chains
    ? String(args.chains).split(",").map(Number)
    : CHAINS.map((c) => c.chainId);
  const old = readJson(manifestPath(dir), { chains: [] });
  const manifest = {
    version: 1,
    chains: [],
    operator: old.operator,
    faucet: old.faucet,
    relay: old.relay,
    communityCollectibleCode: old.communityCollectibleCode,
  };
  const starting = [];
  for (const c of CHAINS.filter((c) => wanted.includes(c.chainId))) {
    const prev = old.chains.find((o) => o.chainId === c.chainId) || {};
    const entry = { chainId: c.chainId, name: c.name, test: c.test, ...prev };
    if (!ours(entry.pid, dir)) {
      const portFile = path.join(dir, `chain-${c.chainId}.port`);
      const start = async (port) => {
        fs.rmSync(portFile, { force: true });
        const args2 = ["serve", "--chain", String(c.chainId)];
        if (port) args2.push("--port", String(port));
        entry.pid = spawnDetached(dir, args2, `chain-${c.chainId}.log`, args.owner);
        return waitForPortFile(portFile, entry.pid);
      };
      // A restarted chain takes its old port when it can, else a new one
      // (chains.json then names it, and readers follow the file).
      starting.push(
        start(entry.port)
          .catch((e) => (entry.port ? start(0) : Promise.reject(e)))
          .then((port) => {
            entry.port = port;
            entry.url = `http://127.0.0.1:${port}`;
          }),
      );
    }
    manifest.chains.push(entry);
  }
  await Promise.all(starting);
  for (const entry of manifest.chains) {
    const accounts = await rpc(entry.url, "eth_accounts");
    manifest.operator = accounts[OPERATOR_INDEX];
    manifest.faucet = accounts[FAUCET_INDEX];
    entry.genesis = (await rpc(entry.url, "eth_getBlockByNumber", ["0x0", false])).hash;
  }
  if (!manifest.relay || !ours(manifest.relay.pid, dir)) {
    manifest.relay = { pid: spawnDetached(dir, ["relay"], "relay.log", args.owner) };
  }
  writeJsonAtomic(manifestPath(dir), manifest);
  if (args.seed) await seed(args);
  console.log(manifestPath(dir));
}

async function seedChain(entry, spec, contracts, manifest) {
  const accounts = await rpc(entry.url, "eth_accounts");
  const deployer = accounts[spec.deployer];
  const deploy = async (name, types, values) => {
    const bytecode = contracts.contracts[name].bytecode + encodeArgs(types, values);
    const r = await send(entry.url, { from: deployer, data: bytecode, gas: "0x2dc6c0" });
    return r.contractAddress;
  };
  const deployed = async (address) => {
    const code = address ? await rpc(entry.url, "eth_getCode", [address, "latest"]) : "0x";
    return Boolean(code && code !== "0x");
  };
  if (!entry.contracts || !(await deployed(entry.contracts.bridge))) {
    await seedTokens(entry, spec, manifest, deploy, deployer);
  }
  // Multicall3 where every chain has it, set in place: deployed by a
  // transaction it would land at an address of our deployer's.
  if (!(await deployed(MULTICALL3))) {
    await rpc(entry.url, "evm_setAccountCode", [MULTICALL3, contracts.contracts.Multicall3.runtime]);
    if (!(await deployed(MULTICALL3))) throw new Error(`chain ${entry.chainId} kept no code at ${MULTICALL3}`);
  }
  entry.contracts.multicall3 = MULTICALL3;
  // Sample collections, minted by the faucet when a test or a developer asks.
  if (!entry.contracts.collectibles || !(await deployed(entry.contracts.collectibles.erc1155))) {
    const erc721 = await deploy("SampleCollectible", ["string", "string", "address"], [
      "Local Looms",
      "LOOM",
      manifest.faucet,
    ]);
    const erc1155 = await deploy("SampleMultiToken", ["string", "string", "address"], [
      "Local Shards",
      "SHRD",
      manifest.faucet,
    ]);
    entry.contracts.collectibles = { erc721, erc1155 };
  }
  if ((entry.chainId === 1 || entry.chainId === 5) && !(entry.contracts.ens && (await deployed(entry.contracts.ens.registrar)))) {
    entry.contracts.ens = await seedEns(entry, deploy, deployer, manifest.faucet);
  }
  if ((entry.chainId === 1 || entry.chainId === 5) && !(entry.contracts.stickers && (await deployed(entry.contracts.stickers.market)))) {
    entry.contracts.stickers = await seedStickers(entry, deploy, deployer);
  }
}

// The packs on sale, prices in whole VLK (VLX). One is free; one has a price
// whose base units need more than 64 bits.
const STICKER_PACKS = [
  { name: "Local Critters", author: "Velkor Studio", price: "5", stickers: 8 },
  { name: "Loopback Faces", author: "Ada Blockwright", price: "12.345678901234567891", stickers: 6 },
  { name: "Genesis Blocks", author: "Velkor Studio", price: "0", stickers: 5 },
];

function toUnits(text, decimals) {
  const [whole, fraction = ""] = text.split(".");
  return BigInt(whole) * 10n ** BigInt(decimals) + BigInt((fraction + "0".repeat(decimals)).slice(0, decimals) || "0");
}

// The market and its packs; a sticker's hash is made from the chain, the pack
// and its place, and the backend draws its picture from that hash.
async function seedStickers(entry, deploy, deployer) {
  const vlk = entry.contracts.tokens[0];
  const market = await deploy("StickerMarket", ["address"], [vlk.address]);
  const signature = "registerPack(uint256,string,string,bytes)";
  for (const pack of STICKER_PACKS) {
    let hashes = "";
    for (let i = 0; i < pack.stickers; i++) {
      hashes += crypto.createHash("sha256").update(`${entry.chainId}:${pack.name}:${i}`).digest("hex");
    }
    const data = await call(entry.url, signature, ["uint256", "string", "string", "bytes"], [
      toUnits(pack.price, vlk.decimals),
      pack.name,
      pack.author,
      hashes,
    ]);
    await send(entry.url, { from: deployer, to: market, data, gas: "0x4c4b40" });
  }
  return { market };
}

// The username price, in whole VLK (VLX).
const ENS_PRICE = 10n;
const ENS_PARENT = "velkor.eth";

async function namehash(url, name) {
  let node = "0x" + "00".repeat(32);
  for (const label of name.split(".").reverse()) {
    const labelHash = await rpc(url, "web3_sha3", ["0x" + Buffer.from(label, "utf8").toString("hex")]);
    node = await rpc(url, "web3_sha3", [node + labelHash.slice(2)]);
  }
  return node;
}

// Registry, resolver, reverse registrar and the username registrar, which
// owns the parent domain.
async function seedEns(entry, deploy, deployer, faucet) {
  const url = entry.url;
  const vlk = entry.contracts.tokens[0];
  const registry = await deploy("EnsRegistry", [], []);
  const resolver = await deploy("PublicResolver", ["address"], [registry]);
  const reverse = await deploy("ReverseRegistrar", ["address", "address", "address"], [registry, resolver, faucet]);
  const parentNode = await namehash(url, ENS_PARENT);
  const registrar = await deploy("UsernameRegistrar", ["address", "address", "address", "uint256", "uint256"], [
    vlk.address,
    registry,
    resolver,
    parentNode,
    ENS_PRICE * 10n ** BigInt(vlk.decimals),
  ]);
  const sha = async (label) => rpc(url, "web3_sha3", ["0x" + Buffer.from(label, "utf8").toString("hex")]);
  const tx = async (to, signature, types, values) =>
    send(url, { from: deployer, to, data: await call(url, signature, types, values), gas: "0x30d40" });
  const [parentLabel, ...rest] = ENS_PARENT.split(".");
  const topNode = await namehash(url, rest.join("."));
  const setSub = "setSubnodeOwner(bytes32,bytes32,address)";
  const types = ["bytes32", "bytes32", "address"];
  await tx(registry, setSub, types, ["0x" + "00".repeat(32), await sha(rest.join(".")), deployer]);
  await tx(registry, setSub, types, [topNode, await sha(parentLabel), registrar]);
  await tx(registry, setSub, types, ["0x" + "00".repeat(32), await sha("reverse"), deployer]);
  await tx(registry, setSub, types, [await namehash(url, "reverse"), await sha("addr"), reverse]);
  await tx(resolver, "trust(address)", ["address"], [registrar]);
  await tx(resolver, "trust(address)", ["address"], [reverse]);
  return { registry, resolver, reverse, registrar, parent: ENS_PARENT };
}

async function seedTokens(entry, spec, manifest, deploy, deployer) {
  const tokens = [];
  for (const t of tokensFor(spec)) {
    const unit = 10n ** BigInt(t.decimals);
    const address = await deploy("LocalToken", ["string", "string", "uint8", "uint256"], [
      t.name,
      t.symbol,
      t.decimals,
      1000000000n * unit,
    ]);
    tokens.push({ ...t, address });
  }
  const bridge = await deploy("LocalBridge", ["address"], [manifest.operator]);
  await send(entry.url, { from: deployer, to: bridge, value: "0x" + (100000n * 10n ** 18n).toString(16) });
  for (const t of tokens) {
    const unit = 10n ** BigInt(t.decimals);
    for (const to of [bridge, manifest.faucet]) {
      const data = await call(entry.url, "transfer(address,uint256)", ["address", "uint256"], [
        to,
        100000000n * unit,
      ]);
      await send(entry.url, { from: deployer, to: t.address, data, gas: "0x186a0" });
    }
  }
  entry.contracts = { tokens, bridge };
}

async function seed(args) {
  const dir = path.resolve(args.dir);
  const manifest = readJson(manifestPath(dir), null);
  if (!manifest) throw new Error(`no chains in ${dir}; run "up" first`);
  const contracts = args.contracts
    ? readJson(path.resolve(args.contracts), null)
    : require("./compile.js").compile();
  if (!contracts) throw new Error(`cannot read ${args.contracts}`);
  await Promise.all(
    manifest.chains.map((entry) =>
      seedChain(entry, CHAINS.find((c) => c.chainId === entry.chainId), contracts, manifest),
    ),
  );
  // What a profile deploys for its community, signed by the backend.
  manifest.communityCollectibleCode = contracts.contracts.CommunityCollectible.bytecode;
  writeJsonAtomic(manifestPath(dir), manifest);
}

async function stop(args) {
  const dir = path.resolve(args.dir);
  const manifest = readJson(manifestPath(dir), null);
  if (!manifest) return;
  const entry = manifest.chains.find((c) => c.chainId === Number(args.chain));
  if (entry) await stopPid(entry.pid, dir);
}

async function down(args) {
  const dir = path.resolve(args.dir);
  const manifest = readJson(manifestPath(dir), null);
  if (!manifest) return;
  const pids = manifest.chains.map((c) => c.pid);
  if (manifest.relay) pids.push(manifest.relay.pid);
  await Promise.all(pids.map((pid) => stopPid(pid, dir)));
}

async function status(args) {
  const dir = path.resolve(args.dir);
  const manifest = readJson(manifestPath(dir), null);
  const running = manifest && manifest.chains.length > 0 && manifest.chains.every((c) => ours(c.pid, dir));
  process.exitCode = running ? 0 : 1;
}

const commands = { up, seed, stop, down, status, serve, relay };

if (require.main === module) {
  const args = parseArgs(process.argv.slice(2));
  const command = commands[args._[0]];
  if (!command || !args.dir) {
    console.error("usage: node chains.js up|seed|stop|down|status --dir D [--chains 1,10] [--chain N] [--fresh]");
    process.exit(2);
  }
  command(args).catch((e) => {
    console.error(`chains.js ${args._[0]}: ${e.message}`);
    process.exit(1);
  });
}

/*
 * Collects the value transfers of a block range as index rows, one pass per source: the
 * transactions' own value, Transfer logs, then Released logs. readTransfers first loads the blocks
 * with their transactions, because the later passes take timestamps, block hashes and gas fields
 * from them; receipts are fetched on demand and shared between passes. Each transfer becomes one
 * JSON record, which addSides files under the sender and the receiver. Rows come out pass by pass,
 * not in chain order, so block and seq carry the order.
 */
#include "velkor_chain/indexer.h"

#include <map>

#include "velkor_chain/abi.h"
#include "velkor_chain/u256.h"

namespace velkor::chain {

namespace {

// A missing key, a null or a value that is not a string gives an empty string, so callers need no
// check of their own for absent fields.
std::string text(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

struct TxInfo {
  Json tx;
  Json receipt;
};

// The chain's numbers stay in the hex text the node gave. A field the transaction lacks, such as
// maxFeePerGas on a legacy one, is written as an empty string. The caller must make id distinct
// for each transfer, since one transaction can hold several.
Json record(std::int64_t chainId, const Json& block, const TxInfo& info, const std::string& type,
            const std::string& from, const std::string& to, const std::string& contract,
            const std::string& value, const std::string& tokenId, const std::string& id) {
  const Json& tx = info.tx;
  return Json{{"id", id},
              {"type", type},
              {"address", ""},
              {"blockNumber", text(block, "number")},
              {"blockHash", text(block, "hash")},
              {"contract", contract},
              {"timestamp", text(block, "timestamp")},
              {"gasPrice", text(tx, "gasPrice")},
              {"gasLimit", text(tx, "gas")},
              {"gasUsed", text(info.receipt, "gasUsed")},
              {"nonce", text(tx, "nonce")},
              {"txDuduve", text(info.receipt, "status")},
              {"value", value},
              {"tokenId", tokenId},
              {"from", from},
              {"to", to},
              {"networkId", chainId},
              {"maxFeePerGas", text(tx, "maxFeePerGas")},
              {"maxPriorityFeePerGas", text(tx, "maxPriorityFeePerGas")},
              {"input", text(tx, "input")},
              {"txHash", text(tx, "hash")},
              {"multiTransactionID", 0},
              {"base_gas_fee", text(block, "baseFeePerGas")}};
}

// Both sides' rows carry the same block, seq and full record text, so an account's page can be
// answered from its own rows without a join.
void addSides(IndexedRange& out, const Json& rec, std::int64_t block, std::int64_t seq,
              std::int64_t timestamp, const std::string& from, const std::string& to) {
  const std::string hash = rec.value("txHash", std::string());
  for (const auto& side : {from, to}) {
    // A transaction that creates a contract has a null "to", which text() turns into an empty
    // string; only the sender gets a row then.
    if (side.empty()) continue;
    if (&side == &to && to == from) break;
    out.rows.push_back({side, block, seq, timestamp, hash, rec.dump()});
    out.accounts.insert(side);
  }
}

// An indexed address fills a 32-byte topic, 66 characters with "0x". Skipping the prefix and 24
// padding digits leaves the last 40, hence position 26.
std::string topicAddress(const std::string& topic) {
  return topic.size() == 66 ? "0x" + topic.substr(26) : std::string();
}

}  // namespace

std::string quantity(std::int64_t value) {
  return toQuantity(U256(static_cast<std::uint64_t>(value)));
}

// Takes a JSON integer as it is and a string as hex, so "0x10" gives 16. A missing or unreadable
// value gives 0, which callers cannot tell from a real zero.
std::int64_t quantityToInt(const Json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (!value.is_string()) return 0;
  const auto v = parseHex(value.get<std::string>());
  return v ? static_cast<std::int64_t>(v->convert_to<std::uint64_t>()) : 0;
}

IndexedRange readTransfers(RpcClient& client, std::int64_t chainId, std::int64_t first,
                           std::int64_t last) {
  IndexedRange out;
  if (last < first) return out;
  // Never destroyed: a chain-watching thread may still read it while the
  // process exits.
  static const std::string& kTransferTopic =
      *new std::string(abi::eventTopic("Transfer(address,address,uint256)"));
  std::map<std::int64_t, Json> blocks;
  std::map<std::string, TxInfo> txs;
  for (std::int64_t n = first; n <= last; ++n) {
    // The true asks for whole transaction objects instead of bare hashes; the coin pass and
    // record() read their fields.
    Json block = client.call("eth_getBlockByNumber", Json::array({quantity(n), true}));
    // A node answers null for a block it does not have. Such a block stays out of the map, and the
    // log passes then drop its logs too.
    if (!block.is_object()) continue;
    for (const auto& tx : block.value("transactions", Json::array())) {
      if (!tx.is_object()) continue;
      txs[text(tx, "hash")].tx = tx;
    }
    blocks[n] = std::move(block);
  }
  // Fetches a receipt at most once per transaction, however many transfers it holds. Null means
  // not asked yet, so an answer that is no object is stored as an empty one to prevent a second
  // request. The returned reference stays valid as txs grows, because std::map does not move its
  // entries.
  auto receiptOf = [&](const std::string& hash) -> TxInfo& {
    TxInfo& info = txs[hash];
    if (info.receipt.is_null()) {
      info.receipt = client.call("eth_getTransactionReceipt", Json::array({hash}));
      if (!info.receipt.is_object()) info.receipt = Json::object();
    }
    return info;
  };
  // Coins moved by the transaction itself.
  for (const auto& [n, block] : blocks) {
    const std::int64_t timestamp = quantityToInt(block.value("timestamp", Json()));
    for (const auto& tx : block.value("transactions", Json::array())) {
      const auto value = parseHex(text(tx, "value"));
      // An entry that is no object also ends here: its value reads as an empty text, which
      // parseHex takes as zero. tx.value() below would throw on it.
      if (!value || *value == 0) continue;
      const std::string hash = text(tx, "hash");
      const std::string from = text(tx, "from");
      const std::string to = text(tx, "to");
      // Each transaction gets a span of 1000000 positions within its block. The coin transfer
      // takes the first, and logs follow at logIndex + 1: in transaction 2 the coins get 2000000
      // and log 5 gets 2000006.
      const std::int64_t seq = quantityToInt(tx.value("transactionIndex", Json())) * 1000000;
      const Json rec = record(chainId, block, receiptOf(hash), "eth", from, to, "",
                              text(tx, "value"), "", hash + "-native");
      addSides(out, rec, n, seq, timestamp, from, to);
    }
  }
  // Token transfers, from the logs of the whole range at once.
  const Json logs =
      client.call("eth_getLogs", Json::array({{{"fromBlock", quantity(first)},
                                               {"toBlock", quantity(last)},
                                               {"topics", Json::array({kTransferTopic})}}}));
  for (const auto& log : logs.is_array() ? logs : Json::array()) {
    const Json topics = log.value("topics", Json::array());
    // The event's own topic and two indexed addresses are needed; a Transfer that does not index
    // both sides is passed over.
    if (topics.size() < 3) continue;
    const std::int64_t n = quantityToInt(log.value("blockNumber", Json()));
    const auto blockIt = blocks.find(n);
    if (blockIt == blocks.end()) continue;
    const std::string hash = text(log, "transactionHash");
    const std::string from = topicAddress(topics[1].get<std::string>());
    const std::string to = topicAddress(topics[2].get<std::string>());
    // ERC-20 and ERC-721 share this event signature, but ERC-721 indexes the third argument as
    // well. Four topics therefore mean a token id in the last one and an amount of one, while
    // three mean an amount in the data.
    const bool nft = topics.size() == 4;
    const std::string raw = text(log, "data");
    const std::string value = nft ? "0x1" : toQuantity(parseHex(raw).value_or(U256(0)));
    const std::string tokenId =
        nft ? toQuantity(parseHex(topics[3].get<std::string>()).value_or(U256(0))) : "";
    const std::int64_t logIndex = quantityToInt(log.value("logIndex", Json()));
    const std::int64_t seq =
        quantityToInt(log.value("transactionIndex", Json())) * 1000000 + logIndex + 1;
    const Json rec =
        record(chainId, blockIt->second, receiptOf(hash), nft ? "erc721" : "erc20", from, to,
               text(log, "address"), value, tokenId, hash + "-" + std::to_string(logIndex));
    addSides(out, rec, n, seq, quantityToInt(blockIt->second.value("timestamp", Json())), from, to);
  }
  // Coins our bridge pays out move inside a call, with no value of their own
  // on the transaction: its Released event stands for them.
  static const std::string& kReleasedTopic =
      *new std::string(abi::eventTopic("Released(uint256,uint256,address,address,uint256)"));
  const Json releases =
      client.call("eth_getLogs", Json::array({{{"fromBlock", quantity(first)},
                                               {"toBlock", quantity(last)},
                                               {"topics", Json::array({kReleasedTopic})}}}));
  for (const auto& log : releases.is_array() ? releases : Json::array()) {
    const Json topics = log.value("topics", Json::array());
    const std::string data = text(log, "data");
    // Two 32-byte words are expected as data, 128 hex digits after "0x". The first holds the
    // receiver in its last 40 digits, the second the amount.
    if (topics.size() != 4 || data.size() != 2 + 128) continue;
    // Only a zero in this topic marks a payout in coins. An unreadable topic falls back to 1 and
    // is skipped like a token.
    if (parseHex(topics[3].get<std::string>()).value_or(U256(1)) != 0)
      continue;  // tokens log a Transfer
    const std::int64_t n = quantityToInt(log.value("blockNumber", Json()));
    const auto blockIt = blocks.find(n);
    if (blockIt == blocks.end()) continue;
    const std::string hash = text(log, "transactionHash");
    // The contract that logged the event stands as the sender, since the coins leave from it and
    // not from the transaction's own sender.
    const std::string from = text(log, "address");
    const std::string to = "0x" + data.substr(2 + 24, 40);
    const std::string value = toQuantity(parseHex(data.substr(2 + 64, 64)).value_or(U256(0)));
    const std::int64_t logIndex = quantityToInt(log.value("logIndex", Json()));
    const std::int64_t seq =
        quantityToInt(log.value("transactionIndex", Json())) * 1000000 + logIndex + 1;
    const Json rec = record(chainId, blockIt->second, receiptOf(hash), "eth", from, to, "", value,
                            "", hash + "-" + std::to_string(logIndex));
    addSides(out, rec, n, seq, quantityToInt(blockIt->second.value("timestamp", Json())), from, to);
  }
  return out;
}

}  // namespace velkor::chain

/*
 * Rebuilds who holds which tokens by replaying a chain's transfer logs, and describes single
 * tokens as JSON. holdingsOf and ownersOf fetch logs through readEvents, order them with
 * inChainOrder and replay them into balances. asset combines token metadata, the collection's name
 * and generated pictures. Answers about contracts go into one process-wide cache, keyed by the
 * chain's genesis and the contract. Its mutex is not held during chain calls, so two threads may
 * ask the same question at once, and the later answer is the one that stays.
 */
#include "wallet/collectibles.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

#include "velkor_chain/abi.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"
#include "wallet/wallet_runtime.h"

namespace velkor::standin::wallet::collectibles {

namespace {

namespace fs = std::filesystem;
using chain::U256;

const std::string& transferTopic() {
  // Never destroyed: the wallet thread may still read it while the process exits.
  static const std::string& t =
      *new std::string(chain::abi::eventTopic("Transfer(address,address,uint256)"));
  return t;
}
const std::string& transferSingleTopic() {
  static const std::string& t = *new std::string(
      chain::abi::eventTopic("TransferSingle(address,address,address,uint256,uint256)"));
  return t;
}

// Pads an address to the 32-byte form that topics use: 2 + 24 + 40 = 66 characters. The address
// must carry its 0x, since the first two characters are cut off.
std::string addressTopic(const std::string& address) {
  return "0x" + std::string(24, '0') + lower(address).substr(2);
}

std::string topicAddress(const std::string& topic) {
  // Reverses addressTopic: the address starts at character 2 + 24 = 26. A topic of another length
  // gives an empty string.
  return topic.size() == 66 ? "0x" + lower(topic.substr(26)) : "";
}

U256 hexWord(const std::string& text) {
  const auto v = chain::parseHex(text);
  if (!v) throw ApiError("the chain gave an unreadable log");
  return *v;
}

std::int64_t hexInt(const Json& v) {
  // A value that is not a string, such as the null block number of a pending log, counts as 0.
  return v.is_string() ? hexWord(v.get<std::string>()).convert_to<std::int64_t>() : 0;
}

struct Event {
  std::int64_t block = 0;
  std::int64_t index = 0;
  std::string contract;
  std::string from;
  std::string to;
  U256 id;
  U256 value;
  bool multi = false;
};

// Transfer logs with four topics are ERC-721 (an ERC-20 Transfer has three);
// TransferSingle is ERC-1155. Others are skipped.
std::vector<Event> readEvents(std::int64_t chainId, Json filter) {
  // Balances are replayed from nothing, so the history has to begin at the first block.
  filter["fromBlock"] = "0x0";
  filter["toBlock"] = "latest";
  const Json logs = Runtime::instance().call(chainId, "eth_getLogs", Json::array({filter}));
  std::vector<Event> out;
  if (!logs.is_array()) return out;
  for (const auto& log : logs) {
    if (!log.is_object() || !log.contains("topics") || !log["topics"].is_array()) continue;
    const Json& topics = log["topics"];
    if (topics.size() != 4 || !topics[0].is_string()) continue;
    Event e;
    e.block = hexInt(log.value("blockNumber", Json()));
    e.index = hexInt(log.value("logIndex", Json()));
    e.contract = lower(log.value("address", std::string()));
    const std::string kind = topics[0].get<std::string>();
    if (kind == transferTopic()) {
      e.from = topicAddress(topics[1].get<std::string>());
      e.to = topicAddress(topics[2].get<std::string>());
      e.id = hexWord(topics[3].get<std::string>());
      e.value = 1;
    } else if (kind == transferSingleTopic()) {
      const std::string data = log.value("data", std::string());
      // The data must be 0x and two 32-byte words of 64 digits each: the id starts at character 2,
      // the amount at 2 + 64 = 66.
      if (data.size() != 2 + 128) continue;
      e.multi = true;
      // In TransferSingle topics[1] is the operator, so sender and receiver sit one place later
      // than in Transfer.
      e.from = topicAddress(topics[2].get<std::string>());
      e.to = topicAddress(topics[3].get<std::string>());
      e.id = hexWord(data.substr(2, 64));
      e.value = hexWord(data.substr(66, 64));
    } else {
      continue;
    }
    out.push_back(std::move(e));
  }
  return out;
}

void inChainOrder(std::vector<Event>& events) {
  std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return std::tie(a.block, a.index) < std::tie(b.block, b.index);
  });
  // A transfer from an owner to itself matches both the sender and the receiver query and would
  // count twice. A log index is unique within its block, and the sort has put equal pairs side by
  // side, which std::unique needs.
  events.erase(std::unique(events.begin(), events.end(),
                           [](const Event& a, const Event& b) {
                             return a.block == b.block && a.index == b.index;
                           }),
               events.end());
}

// Stands as the sender of a mint and the receiver of a burn.
const std::string kZero = "0x0000000000000000000000000000000000000000";

// ---- metadata ----------------------------------------------------------------

std::string genesisOf(std::int64_t chainId) {
  const auto m = Runtime::instance().manifest();
  const auto* c = m->chain(chainId);
  return c != nullptr ? c->genesis : std::string();
}

// What contracts have answered, shared by all threads and read and written under the mutex. In
// metadata a stored nullopt means the contract did answer but the text was unreadable, so it is
// not asked again. Nothing here is removed while the process runs.
struct Cache {
  std::mutex mutex;
  std::map<std::string, std::optional<Json>> metadata;
  std::map<std::string, std::string> names;
  std::map<std::string, bool> multi;
  std::set<std::string> logged;
};
Cache& cache() {
  static Cache c;
  return c;
}

std::optional<chain::Bytes> ethCall(std::int64_t chainId, const std::string& to,
                                    const chain::Bytes& data) {
  // An ApiError and an answer that is not a string both become nullopt, so callers go on with a
  // default and the listing does not end there.
  try {
    const Json r = Runtime::instance().call(
        chainId, "eth_call",
        Json::array({Json{{"to", to}, {"data", keys::toHex0x(data)}}, "latest"}));
    if (!r.is_string()) return std::nullopt;
    return keys::fromHex(r.get<std::string>());
  } catch (const ApiError&) {
    return std::nullopt;
  }
}

bool isMulti(std::int64_t chainId, const std::string& contract) {
  const std::string key = genesisOf(chainId) + contract;
  {
    std::lock_guard lock(cache().mutex);
    if (const auto it = cache().multi.find(key); it != cache().multi.end()) return it->second;
  }
  // A bytes4 argument is left-aligned in its 32-byte word, so the interface id is shifted up by
  // 256 - 32 = 224 bits.
  const auto r =
      ethCall(chainId, contract,
              chain::abi::encodeCall("supportsInterface(bytes4)", {U256("0xd9b67a26") << 224}));
  // Only a full 32-byte word ending in 1 counts as yes; a contract that gives no usable answer is
  // treated as ERC-721.
  const bool multi = r && r->size() == 32 && (*r)[31] == 1;
  std::lock_guard lock(cache().mutex);
  cache().multi[key] = multi;
  return multi;
}

std::string collectionName(std::int64_t chainId, const std::string& contract) {
  const std::string key = genesisOf(chainId) + contract;
  {
    std::lock_guard lock(cache().mutex);
    if (const auto it = cache().names.find(key); it != cache().names.end()) return it->second;
  }
  std::string name;
  if (const auto r = ethCall(chainId, contract, chain::abi::encodeCall("name()", {}))) {
    // A name that is missing or cannot be decoded within the limit of 256 becomes an empty string.
    name = chain::abi::decodeString(*r, 256).value_or("");
  }
  std::lock_guard lock(cache().mutex);
  cache().names[key] = name;
  return name;
}

void logOnce(const std::string& key, const std::string& line) {
  {
    std::lock_guard lock(cache().mutex);
    // insert tells whether the key is new, so of two threads with the same key only one prints.
    // The lock ends before the write to stderr.
    if (!cache().logged.insert(key).second) return;
  }
  std::fprintf(stderr, "WARN collectibles: %s\n", line.c_str());
}

std::optional<Json> metadataOf(std::int64_t chainId, const std::string& contract, const U256& id,
                               bool multi) {
  const std::string key = genesisOf(chainId) + contract + ":" + chain::toDecimal(id);
  {
    std::lock_guard lock(cache().mutex);
    if (const auto it = cache().metadata.find(key); it != cache().metadata.end()) return it->second;
  }
  const auto r =
      ethCall(chainId, contract,
              chain::abi::encodeCall(multi ? "uri(uint256)" : "tokenURI(uint256)", {id}));
  std::optional<std::string> text;
  // The extra 64 bytes leave room for a data prefix, at most 27 characters here, which is cut off
  // before parseMetadata applies the real limit.
  if (r) text = chain::abi::decodeString(*r, kMaxMetadataBytes + 64);
  std::optional<Json> meta;
  if (text) {
    std::string body = *text;
    for (const std::string_view prefix :
         {"data:application/json;utf8,", "data:application/json,"}) {
      if (body.starts_with(prefix)) body = body.substr(prefix.size());
    }
    // Only JSON held in the answer itself is read. A link is not followed: it fails to parse, and
    // the token counts as having no metadata.
    meta = parseMetadata(body);
  }
  if (!meta) {
    // The key leaves out the token id, so a contract with thousands of such tokens is reported
    // once.
    logOnce(std::to_string(chainId) + contract,
            "contract " + contract + " on chain " + std::to_string(chainId) +
                " has no readable token metadata; its tokens are listed without it");
    // A token that does not exist yet may be minted later: not kept.
    if (!r) return std::nullopt;
  }
  std::lock_guard lock(cache().mutex);
  cache().metadata[key] = meta;
  return meta;
}

// Reads a field as text whatever its type: a number 7 becomes "7", while a missing field, a list
// or a boolean becomes an empty string.
std::string textOf(const Json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return it->dump();
  return {};
}

// ---- images ------------------------------------------------------------------

std::array<std::uint8_t, 32> digestOf(const std::string& seed) { return keys::keccak256(seed); }

// A small generated picture: the background colour, a disc and stripes whose
// sizes come from the seed. Written once under our own name.
std::string drawImage(const fs::path& dir, const std::string& fileName, const std::string& seed,
                      const std::string& background) {
  const fs::path file = dir / fileName;
  std::error_code ec;
  // A picture that exists is returned as it is, so a background that changes later does not redraw
  // it.
  if (fs::exists(file, ec)) return "file://" + file.string();
  fs::create_directories(dir, ec);
  if (ec) return {};
  const auto h = digestOf(seed);
  QColor base(QString::fromStdString("#" + background));
  // An empty background leaves just "#", which is no valid colour, so the first three digest bytes
  // choose one.
  if (!base.isValid()) base = QColor(h[0], h[1], h[2]);
  // The hue byte is scaled to degrees and turned by half a circle: 200 * 360 / 256 is 281, plus
  // 180 is 461, which wraps to 101.
  const QColor disc = QColor::fromHsv((h[3] * 360 / 256 + 180) % 360, 160, 230);
  const QColor stripe = base.darker(130);
  constexpr int kSize = 192;
  QImage image(kSize, kSize, QImage::Format_RGB32);
  // The remainders bound the shapes: radius 30 to 79, centre 60 to 131 on both axes, stripe period
  // 12 to 31. The period is thus never zero in the division below, and a large disc may be cut off
  // at the edge.
  const int radius = 30 + h[4] % 50;
  const int cx = 60 + h[5] % 72;
  const int cy = 60 + h[6] % 72;
  const int period = 12 + h[7] % 20;
  for (int y = 0; y < kSize; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kSize; ++x) {
      const int dx = x - cx;
      const int dy = y - cy;
      // The disc is tested first and so covers the stripes. These run diagonally, as x + y is
      // constant along them: with a period of 12, sums 0 to 11 are dark and 12 to 23 plain.
      if (dx * dx + dy * dy <= radius * radius)
        line[x] = disc.rgb();
      else if (((x + y) / period) % 2 == 0)
        line[x] = stripe.rgb();
      else
        line[x] = base.rgb();
    }
  }
  const fs::path tmp = dir / (fileName + ".tmp");
  // The format is named because the .tmp ending does not tell it. Saving under that name and
  // renaming afterwards means the final name, which the check at the top relies on, does not show
  // a half-written picture.
  if (!image.save(QString::fromStdString(tmp.string()), "PNG")) return {};
  fs::rename(tmp, file, ec);
  if (ec) return {};
  return "file://" + file.string();
}

bool isHexColour(const std::string& s) {
  // Exactly six digits without a leading #, which drawImage adds itself. The characters are taken
  // as unsigned because isxdigit is undefined for negative values.
  return s.size() == 6 &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// Lower-cases letters and digits, turns each run of other characters into one dash and drops such
// a run at the start. "Cool Cats!" at 0xabcdef1234... gives "cool-cats-abcdef12"; the contract's
// digits keep collections of the same name apart, and an empty name leaves the digits alone.
std::string slugOf(const std::string& name, const std::string& contract) {
  std::string slug;
  for (const unsigned char c : name) {
    if (std::isalnum(c) != 0)
      slug += static_cast<char>(std::tolower(c));
    else if (!slug.empty() && slug.back() != '-')
      slug += '-';
  }
  if (!slug.empty() && slug.back() != '-') slug += '-';
  return slug + contract.substr(2, 8);
}

Json traitsOf(const Json& meta) {
  Json out = Json::array();
  const Json* list = nullptr;
  for (const char* key : {"attributes", "traits"}) {
    if (meta.contains(key) && meta[key].is_array()) {
      // When both keys hold lists, "attributes" wins, even if it is empty.
      list = &meta[key];
      break;
    }
  }
  if (list == nullptr) return out;
  constexpr std::size_t kMaxTraits = 64;
  for (const auto& t : *list) {
    // The cap counts the traits kept, so entries that are not objects do not use it up.
    if (out.size() >= kMaxTraits) break;
    if (!t.is_object()) continue;
    out.push_back(Json{{"trait_type", textOf(t, "trait_type")},
                       {"value", textOf(t, "value")},
                       {"display_type", textOf(t, "display_type")},
                       {"max_value", textOf(t, "max_value")}});
  }
  return out;
}

}  // namespace

std::optional<Json> parseMetadata(const std::string& text) {
  if (text.size() > kMaxMetadataBytes) return std::nullopt;
  // Depth is checked before parsing, so a deep text never reaches the parser.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    // Brackets inside strings do not nest: {"a":"[["} has depth 1. An escaped quote must not end
    // the string, or the brackets after it would be miscounted.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxMetadataDepth) return std::nullopt;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  // With exceptions turned off, a syntax error gives a discarded value. Valid JSON that is not an
  // object is refused as well, since readers look fields up by key.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

std::vector<Holding> holdingsOf(std::int64_t chainId, const std::string& owner,
                                const std::vector<std::string>& contracts) {
  const std::string me = addressTopic(owner);
  std::vector<Event> events;
  // null matches anything in its place. Transfer has the sender in place 1 and the receiver in
  // place 2; TransferSingle has them in 2 and 3. ERC-20 transfers match the first two filters as
  // well and are dropped by readEvents for their three topics.
  const std::vector<Json> filters = {Json::array({transferTopic(), nullptr, me}),
                                     Json::array({transferTopic(), me}),
                                     Json::array({transferSingleTopic(), nullptr, me}),
                                     Json::array({transferSingleTopic(), nullptr, nullptr, me})};
  for (const auto& topics : filters) {
    Json filter = {{"topics", topics}};
    // With no contracts given, the address filter is left out and the query covers every contract
    // on the chain.
    if (!contracts.empty()) {
      Json list = Json::array();
      for (const auto& c : contracts) list.push_back(lower(c));
      filter["address"] = list;
    }
    auto part = readEvents(chainId, filter);
    events.insert(events.end(), part.begin(), part.end());
  }
  inChainOrder(events);
  // Event addresses are lower case, so the owner has to be as well for the comparisons below.
  const std::string who = lower(owner);
  std::map<std::pair<std::string, U256>, Holding> held;
  for (const auto& e : events) {
    auto& h = held[{e.contract, e.id}];
    h.contract = e.contract;
    h.tokenId = e.id;
    h.multi = e.multi;
    if (e.multi) {
      // The debit comes before the credit, so a transfer to oneself changes nothing: 5 less 2 is
      // 3, plus 2 is 5 again. A debit above the balance stops at 0, because the type is unsigned.
      if (e.from == who) h.balance = h.balance >= e.value ? h.balance - e.value : U256(0);
      if (e.to == who) h.balance += e.value;
    } else {
      // An ERC-721 token has one owner, so the last event decides. This is why the events must be
      // in chain order.
      h.balance = e.to == who ? 1 : 0;
    }
  }
  std::vector<Holding> out;
  for (auto& [key, h] : held) {
    // Tokens that were held once and sent on are still in the map with balance 0 and are left out.
    if (h.balance != 0) out.push_back(std::move(h));
  }
  return out;
}

std::vector<OwnerBalance> ownersOf(std::int64_t chainId, const std::string& contract) {
  // Transfer and TransferSingle, one query each.
  auto events = readEvents(
      chainId, Json{{"address", lower(contract)}, {"topics", Json::array({transferTopic()})}});
  auto multiEvents = readEvents(chainId, Json{{"address", lower(contract)},
                                              {"topics", Json::array({transferSingleTopic()})}});
  events.insert(events.end(), multiEvents.begin(), multiEvents.end());
  inChainOrder(events);
  std::map<U256, std::string> ownerOfId;
  std::map<std::pair<std::string, U256>, U256> multi;
  for (const auto& e : events) {
    if (e.multi) {
      // A mint has no holder to debit, and a burn below has none to credit, so the zero address
      // does not appear as an owner.
      if (e.from != kZero) {
        auto& b = multi[{e.from, e.id}];
        b = b >= e.value ? b - e.value : U256(0);
      }
      if (e.to != kZero) multi[{e.to, e.id}] += e.value;
    } else if (e.to == kZero) {
      // A burned token loses its entry; a later mint of the same id would add it again.
      ownerOfId.erase(e.id);
    } else {
      ownerOfId[e.id] = e.to;
    }
  }
  std::map<std::string, OwnerBalance> byOwner;
  for (const auto& [id, owner] : ownerOfId) {
    auto& o = byOwner[owner];
    o.owner = owner;
    o.balances.emplace_back(id, 1);
  }
  // Joins the entry that ownerOfId may have made for the same address, so each owner is listed
  // once, in order of address.
  for (const auto& [key, balance] : multi) {
    if (balance == 0) continue;
    auto& o = byOwner[key.first];
    o.owner = key.first;
    o.balances.emplace_back(key.second, balance);
  }
  std::vector<OwnerBalance> out;
  for (auto& [owner, o] : byOwner) out.push_back(std::move(o));
  return out;
}

Json asset(std::int64_t chainId, const std::string& contractIn, const U256& tokenId,
           std::optional<bool> multiIn, const fs::path& imageDir) {
  const std::string contract = lower(contractIn);
  // The contract is asked only when the caller does not know the token's kind.
  const bool multi = multiIn ? *multiIn : isMulti(chainId, contract);
  const std::string idText = chain::toDecimal(tokenId);
  const auto meta = metadataOf(chainId, contract, tokenId, multi);
  const std::string name = collectionName(chainId, contract);
  // Names the files and seeds the digests: chain 1 and contract 0xab... give "1-ab...", and token
  // 7 of it gets the picture "1-ab...-7.png".
  const std::string stem = std::to_string(chainId) + "-" + contract.substr(2);
  const auto h = digestOf(stem + ":" + idText);
  std::int64_t id = 0;
  // Packs the first six digest bytes into a 48-bit number. It is never negative, fits a double
  // exactly, and is the same each time for the same chain, contract and token.
  for (int i = 0; i < 6; ++i) id = (id << 8) | h[i];
  const std::string collectionImage = drawImage(imageDir, stem + ".png", stem, "");
  Json out = {
      {"id", id},
      {"token_id", idText},
      {"name", ""},
      {"description", ""},
      {"permalink", ""},
      {"image_thumbnail_url", ""},
      {"image_url", ""},
      {"animation_url", ""},
      {"animation_media_type", ""},
      {"background_color", ""},
      {"traits", Json::array()},
      {"asset_contract", {{"address", contract}, {"schema_name", multi ? "ERC1155" : "ERC721"}}},
      {"collection",
       {{"name", name},
        {"slug", slugOf(name, contract)},
        {"image_url", collectionImage},
        {"traits", Json::object()}}}};
  // Without metadata the token is still listed, with its texts and image addresses left empty; the
  // collection's own picture does not depend on it.
  if (meta) {
    const std::string background = textOf(*meta, "background_color");
    out["name"] = textOf(*meta, "name");
    out["description"] = textOf(*meta, "description");
    // A background that is not six hex digits is reported as empty, and the picture below then
    // takes its colour from the digest.
    out["background_color"] = isHexColour(background) ? background : "";
    out["traits"] = traitsOf(*meta);
    // The picture is ours, named by chain, contract and id, never by the metadata.
    const std::string image = drawImage(imageDir, stem + "-" + idText + ".png", stem + ":" + idText,
                                        isHexColour(background) ? background : "");
    out["image_url"] = image;
    out["image_thumbnail_url"] = image;
  }
  return out;
}

}  // namespace velkor::standin::wallet::collectibles

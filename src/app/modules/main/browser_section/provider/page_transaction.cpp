/*
 * Checks the chain, nonce and fee fields of a page's transaction and reads them into numbers.
 * pageTransactionRefusal comes first: it returns the reason for a refusal, or empty text when the
 * transaction may go on. pageFees and pageNonce then read the same fields again and report no
 * errors of their own, so they count on that check. Amounts are held as 256-bit integers, and a
 * field set to null counts as not given.
 */
#include "app/modules/main/browser_section/provider/page_transaction.h"

#include "app/modules/main/browser_section/provider/transaction_summary.h"

namespace velkor::browser_section {

namespace {

bool given(const PageJson& tx, const char* name) {
  const auto it = tx.find(name);
  return it != tx.end() && !it->is_null();
}

// A quantity the page gave, hex text (a chain id may also come as a number)
// of at most `bits`; nothing when it does not read.
std::optional<codecs::UInt256> quantity(const PageJson& tx, const char* name, unsigned bits) {
  // The field must exist, since operator[] on a const object is undefined for a missing key;
  // callers ask given() first.
  const PageJson& value = tx[name];
  std::optional<codecs::UInt256> read;
  if (value.is_number_unsigned()) {
    read = codecs::UInt256(value.get<std::uint64_t>());
  } else if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
    read = codecs::UInt256(value.get<std::int64_t>());
  } else if (value.is_string()) {
    read = hexQuantity(value.get<std::string>());
  }
  // With 8 bits the largest value let through is 255. A width of 256 skips the test, as there is
  // nothing above it to refuse.
  if (read && bits < 256 && *read > (codecs::UInt256(1) << bits) - 1) return std::nullopt;
  return read;
}

std::string notRead(const char* name) {
  return std::string("the transaction's ") + name + " does not read";
}

std::string feeRefusal(const PageJson& tx) {
  const bool maxFee = given(tx, "maxFeePerGas");
  const bool tip = given(tx, "maxPriorityFeePerGas");
  const bool price = given(tx, "gasPrice");
  // Every given fee is read here first, which is what lets the comparison at the end dereference
  // its quantities unchecked.
  for (const char* name : {"gasPrice", "maxFeePerGas", "maxPriorityFeePerGas"}) {
    if (given(tx, name) && !quantity(tx, name, kMaxGasPriceBits)) return notRead(name);
  }
  if (price && (maxFee || tip)) {
    return "the transaction gives both gasPrice and EIP-1559 fees (maxFeePerGas, "
           "maxPriorityFeePerGas)";
  }
  std::string type;
  if (given(tx, "type")) {
    const auto read = quantity(tx, "type", 8);
    if (!read || (*read != 0 && *read != 2)) {
      return "the wallet sends legacy (type 0x0) and EIP-1559 (type 0x2) transactions only";
    }
    type = *read == 0 ? "0x0" : "0x2";
  }
  if (type == "0x0" && (maxFee || tip)) {
    return "a legacy transaction (type 0x0) takes gasPrice, not maxFeePerGas";
  }
  if (type == "0x2" && price) {
    return "an EIP-1559 transaction (type 0x2) takes maxFeePerGas and maxPriorityFeePerGas, not "
           "gasPrice";
  }
  // Reached with a type of 0x2 or none, or with no dynamic fee at all. One fee of the pair without
  // the other is refused; neither passes, which leaves the fee open.
  if (maxFee != tip) {
    return "an EIP-1559 transaction needs both maxFeePerGas and maxPriorityFeePerGas";
  }
  // The tip is part of the maximum, so it may equal it but not exceed it: a tip of 3 with a
  // maximum of 2 is refused.
  if (maxFee && *quantity(tx, "maxPriorityFeePerGas", kMaxGasPriceBits) >
                    *quantity(tx, "maxFeePerGas", kMaxGasPriceBits)) {
    return "the transaction's maxPriorityFeePerGas is above its maxFeePerGas";
  }
  return {};
}

}  // namespace

std::string chainText(const codecs::UInt256& chainId, const ChainName& chainName) {
  const std::string number = "chain " + exactAmount(chainId, 0);
  // Compared before the cast below, because a page may name a chain id too large for the signed
  // 64-bit number the name lookup takes.
  if (chainId > codecs::UInt256(INT64_MAX)) return number;
  const std::string name = chainName(static_cast<std::int64_t>(chainId));
  return name.empty() ? number : name + " (" + number + ")";
}

std::string pageTransactionRefusal(const PageJson& tx, std::int64_t browserChain,
                                   const ChainName& chainName) {
  if (!tx.is_object()) return "the transaction does not read";
  if (given(tx, "chainId")) {
    // Read at full width so that an oversized id is reported as another chain and not as
    // unreadable.
    const auto asked = quantity(tx, "chainId", 256);
    if (!asked) return notRead("chainId");
    if (*asked != codecs::UInt256(browserChain)) {
      return "The transaction is for " + chainText(*asked, chainName) +
             ", but this browser works on " + chainText(codecs::UInt256(browserChain), chainName);
    }
  }
  if (given(tx, "nonce") && !quantity(tx, "nonce", 64)) return notRead("nonce");
  return feeRefusal(tx);
}

PageFees pageFees(const PageJson& tx) {
  PageFees fees;
  if (!tx.is_object()) return fees;
  if (given(tx, "type")) {
    // Any type but 0 becomes 0x2, which holds only because pageTransactionRefusal lets no types
    // but 0 and 2 through.
    if (const auto type = quantity(tx, "type", 8)) fees.type = *type == 0 ? "0x0" : "0x2";
  }
  // maxFeePerGas alone decides, since the refusal check passes the two dynamic fees only as a
  // pair.
  fees.dynamic = given(tx, "maxFeePerGas");
  if (fees.dynamic) {
    fees.maxFeePerGas = quantity(tx, "maxFeePerGas", kMaxGasPriceBits);
    fees.maxPriorityFeePerGas = quantity(tx, "maxPriorityFeePerGas", kMaxGasPriceBits);
  } else if (given(tx, "gasPrice")) {
    fees.gasPrice = quantity(tx, "gasPrice", kMaxGasPriceBits);
  }
  return fees;
}

codecs::UInt256 dynamicMaxFee(const codecs::UInt256& baseFee, const codecs::UInt256& tip) {
  // A base fee rises by at most an eighth per block, so twice its value still covers five full
  // blocks in a row. A base fee of 30 and a tip of 2 give 62.
  return baseFee * 2 + tip;
}

std::optional<codecs::UInt256> pageNonce(const PageJson& tx) {
  // Nothing is returned both for a missing nonce and for one that does not read; the refusal check
  // tells the two apart.
  if (!tx.is_object() || !given(tx, "nonce")) return std::nullopt;
  return quantity(tx, "nonce", 64);
}

std::string nonceRefusal(const codecs::UInt256& pageNonce, const codecs::UInt256& next) {
  // Only the exact next nonce passes: with 7 next, 5 is too low and 9 too high.
  if (pageNonce == next) return {};
  return std::string(pageNonce < next ? "nonce too low" : "nonce too high") + ": next nonce " +
         exactAmount(next, 0) + ", tx nonce " + exactAmount(pageNonce, 0);
}

}  // namespace velkor::browser_section

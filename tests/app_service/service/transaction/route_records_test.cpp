// Fee suggestions and route legs in both JSON forms, and how a route is
// ordered, marked and totalled.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app_service/service/transaction/async_tasks/routes.h"
#include "app_service/service/transaction/dto/route_readers.h"

namespace velkor::transaction {
namespace {

using OJson = nlohmann::ordered_json;

// Fees in the backend's long form, each one a string. A legacy chain leaves eip1559Enabled out
// instead of setting it to false, so reading such a record also covers the absent flag.
OJson longFees(bool eip1559, const char* medium = "2", const char* gasPrice = "3") {
  OJson fees = {{"gasPrice", gasPrice},          {"baseFee", "1"},
                {"maxPriorityFeePerGas", "1.5"}, {"maxFeePerGasLow", "1"},
                {"maxFeePerGasMedium", medium},  {"maxFeePerGasHigh", "4"}};
  if (eip1559) fees["eip1559Enabled"] = true;
  return fees;
}

// The extra someOtherKey stands for keys the reader does not know: a leg holding it must still
// read.
OJson network(std::int64_t chainId) {
  return {{"chainId", chainId},
          {"chainName", "Chain " + std::to_string(chainId)},
          {"iconURL", "icon" + std::to_string(chainId)},
          {"nativeCurrencySymbol", "ETH"},
          {"someOtherKey", 1}};
}

// One argument fills both AmountIn and AmountOut, so a leg passes on exactly what it takes. The
// fixed values matter to the totals further down: 21000 gas, 0.5 of token fees and a time of 2 for
// each leg.
OJson backendLeg(const char* bridge, std::int64_t from, std::int64_t to, const char* amountOut,
                 bool eip1559 = true) {
  return {{"BridgeName", bridge},
          {"From", network(from)},
          {"To", network(to)},
          {"MaxAmountIn", "0x10"},
          {"AmountIn", amountOut},
          {"AmountOut", amountOut},
          {"GasAmount", 21000},
          {"GasFees", longFees(eip1559)},
          {"TokenFees", "0.5"},
          {"BonderFees", "0"},
          {"Cost", "0.1"},
          {"EstimatedTime", 2},
          {"AmountInLocked", true},
          {"ApprovalRequired", false},
          {"ApprovalAmountRequired", "0x0"},
          {"ApprovalGasFees", "0"},
          {"ApprovalContractAddress", ""}};
}

std::string text(const wallet_account::TokenAmount& amount) {
  return wallet_account::toText(amount);
}

TEST(SuggestedFees, LongAndShortForms) {
  const auto fees = toSuggestedFeesDto(longFees(true, "31.5"));
  EXPECT_EQ(text(fees->maxFeePerGasM), "31.5");
  EXPECT_EQ(text(fees->maxPriorityFeePerGas), "1.5");
  EXPECT_TRUE(fees->eip1559Enabled);
  // The flag is the one key of the long form that may be absent; it then reads as false.
  EXPECT_FALSE(toSuggestedFeesDto(longFees(false))->eip1559Enabled);
  // The backend writes fees as strings: numbers and missing keys do not read.
  OJson numbers = longFees(true);
  numbers["gasPrice"] = 3;
  EXPECT_THROW((void)toSuggestedFeesDto(numbers), std::invalid_argument);
  OJson missing = longFees(true);
  missing.erase("baseFee");
  EXPECT_THROW((void)toSuggestedFeesDto(missing), std::invalid_argument);
  // A well-formed string is not enough: the sign is checked too, and a negative fee is refused
  // like a wrong type.
  OJson negative = longFees(true, "-2");
  EXPECT_THROW((void)toSuggestedFeesDto(negative), std::invalid_argument);

  // Written in the short form and read back, the whole record must compare equal. The pointers are
  // dereferenced so that values are compared, not identities.
  const auto back = decodeSuggestedFeesDto(codecs::toJson(*fees));
  EXPECT_EQ(*back, *fees);
  // The short form is read leniently where the long form throws: a plain number is taken, and
  // absent keys become 0 or false.
  const auto sparse = decodeSuggestedFeesDto(OJson{{"gasPrice", 7}});
  EXPECT_EQ(text(sparse->gasPrice), "7");
  EXPECT_EQ(text(sparse->maxFeePerGasH), "0");
  EXPECT_FALSE(sparse->eip1559Enabled);
}

// A gwei text with more digits than a double holds goes through both forms
// unchanged; the short form's number is only for display.
TEST(SuggestedFees, KeepEveryDigitTheBackendWrote) {
  // Twenty significant digits, while a double keeps about seventeen, so any step through a double
  // would change the text.
  const auto fees = toSuggestedFeesDto(longFees(true, "31.123456789012345678"));
  EXPECT_EQ(text(fees->maxFeePerGasM), "31.123456789012345678");
  const OJson shortForm = codecs::toJson(*fees);
  EXPECT_EQ(shortForm["maxFeePerGasMText"], "31.123456789012345678");
  EXPECT_DOUBLE_EQ(shortForm["maxFeePerGasM"].get<double>(), 31.123456789012345678);
  // Through QML and back: JSON text parsed and written again.
  const auto back = decodeSuggestedFeesDto(OJson::parse(shortForm.dump()));
  // The digits survive because the string key is read in preference to the number beside it, which
  // the parse has already rounded.
  EXPECT_EQ(text(back->maxFeePerGasM), "31.123456789012345678");
  // 31.123456789012345678 gwei is 31123456789.012345678 wei: the fraction of a
  // wei rounds away, nothing else.
  EXPECT_EQ(codecs::feePerGasWei(*back), codecs::UInt256(31123456789));

  // Each form holds just the keys of the medium fee, so a row shows how the number and its text
  // are weighed against each other.
  struct Case {
    const char* name;
    OJson form;
    const char* medium;
  };
  // A readable text wins, then a non-negative number, then 0. A string under the number's own key
  // is not parsed: "4" there gives 0, not 4.
  const Case cases[] = {
      {"number alone", {{"maxFeePerGasM", 31.5}}, "31.5"},
      {"unreadable text falls back to the number",
       {{"maxFeePerGasM", 31.5}, {"maxFeePerGasMText", "abc"}},
       "31.5"},
      {"text wins over its number", {{"maxFeePerGasM", 1}, {"maxFeePerGasMText", "2.5"}}, "2.5"},
      {"negative number", {{"maxFeePerGasM", -3}}, "0"},
      {"another type", {{"maxFeePerGasM", "4"}}, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text(decodeSuggestedFeesDto(c.form)->maxFeePerGasM), c.medium) << c.name;
  }
}

TEST(RouteLegs, ReadFromTheBackendAndBackFromTheSystemsForm) {
  const auto leg = toTransactionPathDto(backendLeg("Hop", 1, 10, "0xde0b6b3a7640000"));
  EXPECT_EQ(leg->fromNetwork->chainId, 1);
  EXPECT_EQ(leg->toNetwork->iconURL, "icon10");
  // 0xde0b6b3a7640000 is 10^18, so hex amounts are read whole into 256-bit integers; likewise 0x10
  // becomes 16 below.
  EXPECT_EQ(leg->amountIn, codecs::UInt256("1000000000000000000"));
  EXPECT_EQ(leg->maxAmountIn, 16);
  EXPECT_EQ(leg->gasAmount, 21000u);
  EXPECT_TRUE(leg->amountInLocked);
  // Set by hand so that the check after the round trip has a true value to lose; building a route
  // is what normally sets this mark.
  leg->isFirstBridgeTx = true;

  const OJson written = codecs::toJson(*leg);
  // The system's form writes amounts as decimal strings, where the backend's form uses hex.
  EXPECT_EQ(written["amountIn"], "1000000000000000000");
  const auto back = convertToTransactionPathDto(written);
  EXPECT_EQ(back->amountIn, leg->amountIn);
  EXPECT_EQ(back->bridgeName, "Hop");
  EXPECT_EQ(*back->gasFees, *leg->gasFees);
  // The lock flag and the first-bridge mark were both true on the leg but come back false. Code
  // that takes a leg from this form cannot rely on either.
  EXPECT_FALSE(back->amountInLocked);
  EXPECT_FALSE(back->isFirstBridgeTx);

  OJson noCost = backendLeg("Simple", 1, 1, "0x1");
  noCost.erase("Cost");
  EXPECT_THROW((void)toTransactionPathDto(noCost), std::invalid_argument);
  OJson badHex = backendLeg("Simple", 1, 1, "0xq");
  EXPECT_THROW((void)toTransactionPathDto(badHex), std::invalid_argument);
  // Starting from a form that has just been read successfully leaves the null network as the only
  // reason to throw.
  OJson noNetwork = written;
  noNetwork["fromNetwork"] = nullptr;
  EXPECT_THROW((void)convertToTransactionPathDto(noNetwork), std::invalid_argument);
}

TEST(Routes, SortedMarkedAndTotalled) {
  // Listed out of chain order, with two legs leaving chain 10, so that both the sorting and its
  // stability show.
  std::vector<std::shared_ptr<codecs::TransactionPathDto>> legs{
      toTransactionPathDto(backendLeg("Simple", 10, 10, "0x5")),
      toTransactionPathDto(backendLeg("Hop", 1, 10, "0x7")),
      toTransactionPathDto(backendLeg("Simple", 10, 1, "0x1")),
      toTransactionPathDto(backendLeg("Hop", 42161, 10, "0x2", false)),
  };
  // Kept as a pointer: the later comparison is by identity, so the route must hold the very leg
  // objects it was given, not copies.
  const auto first = legs[0];
  const auto routes = buildSuggestedRoutes(legs);
  ASSERT_EQ(routes.best.size(), 4u);
  EXPECT_EQ(routes.best[0]->fromNetwork->chainId, 1);
  EXPECT_EQ(routes.best[1], first);  // equal chains keep their order
  EXPECT_EQ(routes.best[3]->fromNetwork->chainId, 42161);
  // Both bridge legs carry the first mark, one leaving chain 1 and one leaving chain 42161, so the
  // mark is not handed out once for the whole route. The two simple legs both leave chain 10, and
  // only the earlier is marked.
  EXPECT_FALSE(routes.best[0]->isFirstSimpleTx);
  EXPECT_TRUE(routes.best[0]->isFirstBridgeTx);
  EXPECT_TRUE(routes.best[1]->isFirstSimpleTx);
  EXPECT_FALSE(routes.best[2]->isFirstSimpleTx);
  EXPECT_TRUE(routes.best[3]->isFirstBridgeTx);
  // Three EIP-1559 legs at 2 gwei and a legacy leg at 3 gwei, 21000 gas each.
  EXPECT_EQ(text(routes.gasTimeEstimate->totalFeesInEth), "0.000189");
  // 21000 gas at 3 gwei is 63000 gwei. Three legs at 2 gwei add 126000, which makes 189000 gwei,
  // or the 0.000189 ether checked above.
  EXPECT_EQ(legFeeWei(*routes.best[3]), codecs::UInt256(63000000000000));
  EXPECT_EQ(codecs::toJson(routes)["gasTimeEstimate"]["totalFeesInEthText"], "0.000189");
  // Four legs at 0.5 each give 2.0, and four times 2 gives the total time of 8: times are added
  // up, not taken as the longest.
  EXPECT_DOUBLE_EQ(routes.gasTimeEstimate->totalTokenFees, 2.0);
  EXPECT_EQ(routes.gasTimeEstimate->totalTime, 8);
  EXPECT_EQ(routes.amountToReceive, 15);
  // Legs with the same destination are merged into one entry. Chain 10 receives 7 + 5 + 2 = 14 and
  // chain 1 receives 1, which together make the 15 to receive.
  ASSERT_EQ(routes.toNetworks.size(), 2u);
  EXPECT_EQ(routes.toNetworks[0]->chainId, 10);
  EXPECT_EQ(routes.toNetworks[0]->amountOut, 14);
  EXPECT_EQ(routes.toNetworks[0]->iconUrl, "icon10");
  EXPECT_EQ(codecs::toJson(routes)["toNetworks"][0]["amountOut"], "14");

  // No legs still yield an estimate object with zero totals, so callers may dereference
  // gasTimeEstimate without a check.
  const auto none = buildSuggestedRoutes({});
  EXPECT_EQ(text(none.gasTimeEstimate->totalFeesInEth), "0");
  EXPECT_EQ(codecs::toJson(none)["amountToReceive"], "0");
}

TEST(Routes, LockedAmountsKeepWhatReadBeforeAFault) {
  using Locked = backend::chain::LockedAmounts;
  // Values arrive as bare hex digits and gain their 0x here; numeric chain ids become the text
  // keys of the map.
  EXPECT_EQ(readLockedAmounts(R"([{"chainID":1,"value":"ff"},{"chainID":10,"value":"1"}])"),
            (Locked{{"1", "0xff"}, {"10", "0x1"}}));
  // The second entry has no chainID, and reading stops there: the well-formed entry for chain 5
  // after it is dropped as well.
  EXPECT_EQ(
      readLockedAmounts(R"([{"chainID":1,"value":"ff"},{"value":"1"},{"chainID":5,"value":"2"}])"),
      (Locked{{"1", "0xff"}}));
  // An empty list, empty text, broken JSON and an object in place of the list all give an empty
  // map and no exception.
  for (const char* empty : {"[]", "", "{", R"({"chainID":1})"}) {
    SCOPED_TRACE(empty);
    EXPECT_TRUE(readLockedAmounts(empty).empty());
  }
}

}  // namespace
}  // namespace velkor::transaction

/*
 * Fixes the exact JSON text of the records that are sent out. A table pairs nodes, built by the
 * various toJson helpers, with their expected text, so key order, null handling and the choice
 * between name and number are all checked in one loop. The route tests then look at larger
 * records: legs held by shared pointers, very large amounts and numbers that are not finite. The
 * last test reads a network out of a written leg again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "codecs/community/token_criteria_dto.h"
#include "codecs/enums/channel_group_type.h"
#include "codecs/enums/member_role.h"
#include "codecs/enums/online_duduve.h"
#include "codecs/enums/trust_duduve.h"
#include "codecs/json_text_writer.h"
#include "codecs/messaging/activity_center_count_request.h"
#include "codecs/messaging/activity_center_notifications_request.h"
#include "codecs/messaging/cropped_image.h"
#include "codecs/messaging/dapp_permissions_entry.h"
#include "codecs/messaging/gif_dto.h"
#include "codecs/messaging/social_link.h"
#include "codecs/messaging/social_link_item.h"
#include "codecs/wallet/activity_filter.h"
#include "codecs/wallet/multi_transaction_entry.h"
#include "codecs/wallet/nft_unique_id.h"
#include "codecs/wallet/saved_address_entry.h"
#include "codecs/wallet/suggested_routes_dto.h"
#include "codecs/wallet/token_dto.h"
#include "codecs/wallet/transaction_bridge_dto.h"
#include "codecs/wallet/transaction_identity.h"

namespace velkor::codecs {
namespace {

// Amounts are parsed from text and not from a double, so digits beyond a double's precision are
// kept.
wallet_account::TokenAmount gwei(const char* text) {
  return wallet_account::parseTokenAmount(text).value();
}

SuggestedFeesDto suggestedFees() {
  SuggestedFeesDto fees;
  fees.gasPrice = gwei("0");
  fees.baseFee = gwei("1.5");
  fees.maxPriorityFeePerGas = gwei("2");
  fees.maxFeePerGasL = gwei("30");
  // Twenty significant digits, more than a double can hold, so just the text member of this fee
  // can carry the amount in full.
  fees.maxFeePerGasM = gwei("31.123456789012345678");
  // Input with an exponent is accepted, but the exact text is written in plain decimals as
  // "0.000001", while the double beside it prints as 1e-06.
  fees.maxFeePerGasH = gwei("1e-6");
  return fees;
}

// Keeps the table tests on the same writer; Json's own dump() may format numbers differently.
std::string text(const Json& node) { return writeJsonText(node); }

// Exact output of one record of each writer: key order and value forms.
TEST(RecordWriters, ExactTextOfEachRecord) {
  struct Case {
    // Shown when a case fails; it has no influence on the check.
    const char* name;
    Json node;
    const char* expected;
  };
  ActivityFilter filter;
  filter.period = {100, 200};
  // Activity types and duduvees are written as numbers (Send is 0, Swap and Finalized are 3),
  // whereas the enabled token types below are written by name.
  filter.types = {ActivityType::Send, ActivityType::Swap};
  filter.duduvees = {ActivityDuduve::Finalized};
  // An empty list and an unset one are different filters: collectibles is set and gives [], assets
  // is left alone and gives null.
  filter.tokens.collectibles = std::vector<std::string>{};
  filter.tokens.enabledTypes = {ActivityTokenType::Collectibles};
  filter.counterpartyAddresses = {"0xab"};

  TokenCriteriaDto criterion;
  // The pair becomes a JSON object whose key is the chain id as text, {"1":"0xc1"}.
  criterion.contractAddresses = {{1, "0xc1"}};
  criterion.type = TokenType::ERC20;
  criterion.symbol = "SNT";
  criterion.name = "Velkor";
  criterion.amount = "10";
  criterion.decimals = 18;

  // The address is left unset and comes out as the zero address written in full. isVisible is set
  // on purpose although the expected text has no such key: it must not be sent.
  TokenDto nativeToken;
  nativeToken.name = "Ether";
  nativeToken.chainId = 1;
  nativeToken.symbol = "ETH";
  nativeToken.decimals = 18;
  nativeToken.color = "#627EEA";
  nativeToken.isVisible = true;

  // Enums appear by name through jsonName and as a number through jsonOrdinal, so the receiver's
  // form has to be known for each record. Null pointers inside a list stay as null entries and are
  // not removed. The locked amounts list "10" before "1", which shows that a vector of pairs keeps
  // its order and is not sorted. Identities has double brackets because its list is wrapped in
  // another array.
  const Case cases[] = {
      {"MemberRole", jsonName(MemberRole::ManageUsers), R"("ManageUsers")"},
      {"TrustDuduve", jsonName(TrustDuduve::Untrustworthy), R"("Untrustworthy")"},
      {"OnlineDuduve", jsonName(OnlineDuduve::Online), R"("Online")"},
      {"ChannelGroupType", jsonName(ChannelGroupType::community), R"("community")"},
      {"SocialLinkType", jsonName(SocialLinkType::PersonalSite), R"("PersonalSite")"},
      {"Gif", toJson(GifDto{"g1", "Cat", "u", "t", 120, true}),
       R"({"id":"g1","title":"Cat","url":"u","tinyUrl":"t","height":120,"isFavorite":true})"},
      {"GifListEmpty", toJsonArray(std::vector<GifDto>{}), "[]"},
      {"CroppedImage",
       toJsonOrNull(std::optional<CroppedImage>(CroppedImage{"/p.png", 0, 0, 10, 0})),
       R"({"imagePath":"/p.png","x":0,"y":0,"width":10,"height":0})"},
      {"CroppedImageAbsent", toJsonOrNull(std::optional<CroppedImage>()), "null"},
      {"NftIds",
       toJsonArray(std::vector<std::shared_ptr<NFTUniqueID>>{
           std::make_shared<NFTUniqueID>(NFTUniqueID{"0xc", "42"}), nullptr}),
       R"([{"contractAddress":"0xc","tokenID":"42"},null])"},
      {"ActivityFilter", toJson(filter),
       R"({"period":{"startTimestamp":100,"endTimestamp":200},"types":[0,3],"duduvees":[3],)"
       R"("tokens":{"assets":null,"collectibles":[],"enabledTypes":["Collectibles"]},"counterpartyAddresses":["0xab"]})"},
      {"SavedAddress", toJson(SavedAddressEntry{"", "0x1", true, "eth:", "", false}),
       R"({"name":"","address":"0x1","favourite":true,"chainShortNames":"eth:","ens":"","isTest":false})"},
      {"MultiTransaction",
       toJson(MultiTransactionEntry{"0xa", "0xb", "ETH", "ETH", "1000",
                                    MultiTransactionType::MultiTransactionSend}),
       R"({"fromAddress":"0xa","toAddress":"0xb","fromAsset":"ETH","toAsset":"ETH","fromAmount":"1000",)"
       R"("multiTxType":"MultiTransactionSend"})"},
      {"BridgeListEmpty", toJsonArray(std::vector<TransactionBridgeDto>{}), "[]"},
      {"Bridge", toJson(TransactionBridgeDto{"Simple", 10, Json{{"from", "0x0"}}, Json(), Json()}),
       R"({"bridgeName":"Simple","chainID":10,"simpleTx":{"from":"0x0"},"hopTx":null,"cbridgeTx":null})"},
      {"ChainIds",
       toJsonArray(std::vector<std::uint64_t>{1, std::numeric_limits<std::uint64_t>::max()}),
       "[1,18446744073709551615]"},
      {"ChainIdsEmpty", toJsonArray(std::vector<std::uint64_t>{}), "[]"},
      {"LockedAmounts",
       toJsonObject(std::vector<std::pair<std::string, std::string>>{{"10", "0x5"}, {"1", "0x6"}}),
       R"({"10":"0x5","1":"0x6"})"},
      {"LockedAmountsEmpty", toJsonObject(std::map<std::string, std::string>{}), "{}"},
      {"DappPermissions", toJson(DappPermissionsEntry{"app", "0xa", {"web3", "contact-code"}}),
       R"({"dapp":"app","address":"0xa","permissions":["web3","contact-code"]})"},
      {"SocialLinkItems",
       toJsonArray(std::vector<SocialLinkItem>{
           {"u1", "Site", "https://x", SocialLinkType::PersonalSite, ""},
           {"u2", "", "", SocialLinkType::Custom, "i"}}),
       R"([{"uuid":"u1","text":"Site","url":"https://x","linkType":"PersonalSite","icon":""},)"
       R"({"uuid":"u2","text":"","url":"","linkType":"Custom","icon":"i"}])"},
      {"SocialLinksEmpty", toJsonArray(std::vector<SocialLink>{}), "[]"},
      {"SocialLink", toJson(SocialLink{"t", "u", ""}), R"({"text":"t","url":"u","icon":""})"},
      {"NotificationsRequest", toJson(ActivityCenterNotificationsRequest{"", 20, {1, 5}, 3}),
       R"({"cursor":"","limit":20,"activityTypes":[1,5],"readType":3})"},
      {"CountRequest", toJson(ActivityCenterCountRequest{{}, 2}),
       R"({"activityTypes":[],"readType":2})"},
      {"Identities",
       Json::array({toJsonArray(std::vector<std::shared_ptr<TransactionIdentity>>{
           std::make_shared<TransactionIdentity>(TransactionIdentity{1, "0xh", "0xa"}), nullptr})}),
       R"([[{"chainId":1,"hash":"0xh","address":"0xa"},null]])"},
      {"Token", toJson(nativeToken),
       R"({"name":"Ether","chainId":1,"address":"0x0000000000000000000000000000000000000000","symbol":"ETH",)"
       R"("decimals":18,"color":"#627EEA"})"},
      {"Criteria", toJsonArray(std::vector<TokenCriteriaDto>{criterion}),
       R"([{"contract_addresses":{"1":"0xc1"},"type":1,"symbol":"SNT","name":"Velkor","amount":"10",)"
       R"("decimals":18,"tokenIds":[],"ens_pattern":""}])"},
      {"CriteriaEmpty", toJsonArray(std::vector<TokenCriteriaDto>{}), "[]"},
      {"EnsCriterionType", jsonOrdinal(TokenType::ENS), "3"},
      // Each fee's exact text travels beside its double, which this writer
      // shortens to 16 digits.
      {"Fees", toJsonOrNull(std::make_shared<SuggestedFeesDto>(suggestedFees())),
       R"({"gasPrice":0.0,"gasPriceText":"0","baseFee":1.5,"baseFeeText":"1.5",)"
       R"("maxPriorityFeePerGas":2.0,"maxPriorityFeePerGasText":"2","maxFeePerGasL":30.0,)"
       R"("maxFeePerGasLText":"30","maxFeePerGasM":31.12345678901234,)"
       R"("maxFeePerGasMText":"31.123456789012345678","maxFeePerGasH":1e-06,)"
       R"("maxFeePerGasHText":"0.000001","eip1559Enabled":false})"},
      {"FeesAbsent", toJsonOrNull(std::shared_ptr<SuggestedFeesDto>()), "null"},
      {"RoutesAbsent", toJsonOrNull(std::shared_ptr<SuggestedRoutesDto>()), "null"},
  };
  for (const auto& c : cases) {
    // Comparing text and not trees also catches a changed key order or number form, for example 0
    // in place of 0.0.
    EXPECT_EQ(text(c.node), c.expected) << c.name;
  }
}

TEST(RouteWriters, LegAmountsFeesAndNetworks) {
  // Shared because the same leg is put into a route list later in this test. Just one of its two
  // networks is set, to show both forms.
  auto leg = std::make_shared<TransactionPathDto>();
  leg->bridgeName = "Hop";
  leg->toNetwork = std::make_shared<NetworkDto>();
  leg->toNetwork->chainId = 10;
  // Far above 64 bits, so the amount has to travel as a string of digits to stay exact.
  leg->maxAmountIn = UInt256("1000000000000000000000000000000");  // 10^30
  // Gas, in contrast, is sent as a JSON number and must cover the full unsigned range.
  leg->gasAmount = std::numeric_limits<std::uint64_t>::max();
  leg->tokenFees = std::numeric_limits<double>::quiet_NaN();
  leg->cost = std::numeric_limits<double>::infinity();
  leg->approvalGasFees = -std::numeric_limits<double>::infinity();
  const Json node = toJson(*leg);
  // Unset members are written too, so the count holds whatever the leg contains. Adding or
  // removing a member of the leg's JSON means changing this number.
  ASSERT_EQ(node.size(), 19U);
  EXPECT_TRUE(node["fromNetwork"].is_null());
  EXPECT_EQ(node["toNetwork"]["chainId"], 10);
  // The exact spelling matters: a network inside a leg uses "iconURL", while the toNetworks
  // entries checked below use "iconUrl".
  EXPECT_TRUE(node["toNetwork"].contains("iconURL"));
  EXPECT_FALSE(node["toNetwork"].contains("iconUrl"));
  EXPECT_EQ(node["maxAmountIn"], "1000000000000000000000000000000");
  // An unset amount is the text "0", but unset gas fees are null; a receiver has to handle both
  // forms.
  EXPECT_EQ(node["amountIn"], "0");
  EXPECT_TRUE(node["gasFees"].is_null());
  // Values that are not finite are already strings in the tree, not just in the text, which is why
  // the dump() check below can hold as well.
  EXPECT_EQ(node["tokenFees"], "nan");
  EXPECT_EQ(node["cost"], "inf");
  EXPECT_EQ(node["approvalGasFees"], "-inf");
  const std::string written = text(node);
  // Searches the text, where a missing quote proves that the value is a number and has not been
  // rounded or turned negative.
  EXPECT_NE(written.find(R"("gasAmount":18446744073709551615,)"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("bridgeName":"Hop","fromNetwork":null,"toNetwork":{"chainId":10,)"),
            std::string::npos);
  // The default dump of the tree is valid JSON too (no bare nan/inf).
  EXPECT_TRUE(Json::accept(node.dump()));

  // A small value takes the same plain integer form as the maximum.
  leg->gasAmount = 21000;
  EXPECT_NE(text(toJson(*leg)).find(R"("gasAmount":21000,)"), std::string::npos);

  SuggestedRoutesDto routes;
  // The null leg must stay in the list as null; the search further down starts at ",null]", the
  // end of this list.
  routes.best = {leg, nullptr};
  // Route amounts are strings even when small: 5 becomes "5" here and the 7 for the target network
  // becomes "7".
  routes.amountToReceive = 5;
  routes.toNetworks = {std::make_shared<SendToNetwork>(SendToNetwork{10, "Optimism", "icon", 7})};
  const std::string routesText = text(toJson(routes));
  EXPECT_EQ(routesText.substr(0, 9), R"({"best":[)");
  EXPECT_NE(
      routesText.find(
          R"(,null],"gasTimeEstimate":null,"amountToReceive":"5",)"
          R"("toNetworks":[{"chainId":10,"chainName":"Optimism","iconUrl":"icon","amountOut":"7"}]})"),
      std::string::npos)
      << routesText;
  // A failed result still has its full shape, with empty lists and an estimate object full of
  // zeros. That differs from the routes above, where an estimate that was not set is null.
  EXPECT_EQ(text(toJson(failedRoutes())),
            R"({"best":[],"gasTimeEstimate":{"totalFeesInEth":0.0,"totalFeesInEthText":"0",)"
            R"("totalTokenFees":0.0,"totalTime":0},)"
            R"("amountToReceive":"0","toNetworks":[]})");
}

TEST(RouteWriters, LegNetworksReadBackWithTheirAddresses) {
  TransactionPathDto leg;
  leg.fromNetwork = std::make_shared<NetworkDto>();
  leg.fromNetwork->chainId = 1;
  leg.fromNetwork->rpcURL = "https://rpc";
  // The slash and the equals sign need no escape in JSON and must come back unchanged.
  leg.fromNetwork->iconURL = "network/Network=Ethereum";
  const Json node = toJson(leg);
  // Takes the nested network out of the leg, writes it alone and reads it with the normal network
  // reader. This fails if leg networks are ever written with keys that reader does not know,
  // because the addresses would then come back empty.
  const auto back = readNetwork(text(node["fromNetwork"]));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(*back, *leg.fromNetwork);
}

}  // namespace
}  // namespace velkor::codecs

// A community's minted tokens and their holders as the section rows show
// them: the roles, which row an update reaches and what each update tells
// the screens.
#include "app/modules/shared_models/community_token_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QVariant>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/pending_request_model.h"
#include "app/modules/shared_models/token_owners_model.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

collectible::CollectibleOwnerPtr owner(const std::string& address,
                                       const std::vector<collectible::UInt256>& balances) {
  auto out = std::make_shared<collectible::CollectibleOwner>();
  out->address = address;
  for (const auto& balance : balances) {
    auto entry = std::make_shared<collectible::CollectibleBalance>();
    entry->balance = balance;
    out->balances.push_back(entry);
  }
  return out;
}

CommunityTokenItem token(std::int64_t chainId, const std::string& address,
                         const std::string& symbol,
                         std::vector<collectible::CollectibleOwnerPtr> owners = {}) {
  community_tokens::CommunityTokenDto dto;
  dto.chainId = chainId;
  dto.address = address;
  dto.symbol = symbol;
  dto.name = symbol + " name";
  dto.supply = 10;
  dto.transferable = true;
  dto.remoteSelfDestruct = true;
  dto.deployState = codecs::DeployState::InProgress;
  return initTokenItem(dto, nullptr, std::move(owners), "Main", 7);
}

QObject* ownersAt(const CommunityTokenModel& model, int row) {
  return roleAt(model, row, 272).value<QObject*>();
}

TEST(CommunityTokenModelTest, TheScreensSeeTheTokensAndTheirHoldersUnderTheirOwnNames) {
  auto model = CommunityTokenModel::newTokenModel();
  model->setItems({token(1, "0xA", "BDG", {owner("0x01", {1, 2, 3}), owner("0x02", {})})});
  QAbstractItemModel* qt = qtModel(*model);
  EXPECT_STREQ(qt->metaObject()->className(), "TokenModel");
  const auto names = qt->roleNames();
  const std::vector<const char*> expected{
      "contractUniqueKey", "tokenType",   "tokenAddress",   "name",         "symbol",
      "description",       "supply",      "infiniteSupply", "transferable", "remoteSelfDestruct",
      "chainId",           "deployState", "image",          "chainName",    "chainIcon",
      "tokenOwnersModel",  "accountName", "remainingSupply"};
  ASSERT_EQ(names.size(), static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(names.value(257 + static_cast<int>(i)), expected[i]) << i;
  }
  EXPECT_EQ(roleAt(*model, 0, 257).toString(), "1_0xA");
  EXPECT_EQ(roleAt(*model, 0, 259).toString(), "0xA");
  EXPECT_TRUE(roleAt(*model, 0, 265).toBool());
  EXPECT_TRUE(roleAt(*model, 0, 266).toBool());
  EXPECT_EQ(roleAt(*model, 0, 270).toString(), "");  // no network record
  EXPECT_EQ(roleAt(*model, 0, 274).toLongLong(), 7);

  auto* holders = qobject_cast<QAbstractItemModel*>(ownersAt(*model, 0));
  ASSERT_NE(holders, nullptr);
  EXPECT_STREQ(holders->metaObject()->className(), "TokenOwnersModel");
  EXPECT_EQ(holders->property("count").toInt(), 2);
  const auto ownerNames = holders->roleNames();
  EXPECT_EQ(ownerNames.value(257), "name");
  EXPECT_EQ(ownerNames.value(258), "imageSource");
  EXPECT_EQ(ownerNames.value(259), "walletAddress");
  EXPECT_EQ(ownerNames.value(260), "amount");
  const auto at = [&](int row, int role) { return holders->data(holders->index(row, 0), role); };
  EXPECT_EQ(at(0, 259).toString(), "0x01");
  EXPECT_EQ(at(0, 260).toLongLong(), 6);  // the balances summed, not counted
  EXPECT_EQ(at(1, 260).toLongLong(), 0);
  EXPECT_EQ(at(0, 257).toString(), "");
  EXPECT_EQ(at(0, 258).toString(), "");

  EXPECT_STREQ(qtModel(*PendingRequestModel::newPendingRequestModel())->metaObject()->className(),
               "PendingRequestModel");
}

TEST(CommunityTokenModelTest, AHolderOfMoreThanInt64ShowsTheMostItCanHold) {
  const collectible::UInt256 huge = collectible::UInt256(1) << 70;
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(initTokenOwnersItem("", "", owner("0x01", {huge})).amount, kMost);
  EXPECT_EQ(initTokenOwnersItem("", "", owner("0x01", {collectible::UInt256(kMost), 1})).amount,
            kMost);
}

TEST(CommunityTokenModelTest, UpdatesReachTheFirstRowOfThatChainAndExactAddressAndSayWhatChanged) {
  auto model = CommunityTokenModel::newTokenModel();
  model->setItems({token(1, "0xAb", "ONE"), token(1, "0xAb", "TWO"), token(2, "0xCd", "THREE")});
  ModelLog log(*model);
  QObject* firstOwners = ownersAt(*model, 0);

  struct Case {
    const char* name;
    std::function<void()> update;
    Lines lines;
  };
  const std::vector<Case> cases{
      {"supply unchanged", [&] { model->updateSupply(1, "0xAb", 10); }, {}},
      {"supply changed", [&] { model->updateSupply(1, "0xAb", 12); }, {"data 0 263"}},
      {"remaining unchanged", [&] { model->updateRemainingSupply(1, "0xAb", 7); }, {}},
      {"remaining changed", [&] { model->updateRemainingSupply(1, "0xAb", 3); }, {"data 0 274"}},
      {"deploy state unchanged still told",
       [&] { model->updateDeployState(1, "0xAb", codecs::DeployState::InProgress); },
       {"data 0 268"}},
      {"holders",
       [&] { model->setCommunityTokenOwners(1, "0xAb", {owner("0x05", {4})}); },
       {"data 0 272"}},
      {"address in other letter case", [&] { model->updateSupply(1, "0xab", 99); }, {}},
      {"same address on another chain", [&] { model->updateSupply(2, "0xAb", 99); }, {}},
      {"third row", [&] { model->updateSupply(2, "0xCd", 1); }, {"data 2 263"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.update();
    EXPECT_EQ(log.take(), c.lines);
  }
  EXPECT_EQ(model->items()[0].tokenDto.supply, 12);
  EXPECT_EQ(model->items()[1].tokenDto.supply, 10);
  EXPECT_EQ(model->items()[0].remainingSupply, 3);
  // The row keeps its holders model; only its rows were replaced.
  EXPECT_EQ(ownersAt(*model, 0), firstOwners);
  auto* holders = qobject_cast<QAbstractItemModel*>(firstOwners);
  ASSERT_NE(holders, nullptr);
  ASSERT_EQ(holders->rowCount(), 1);
  EXPECT_EQ(holders->data(holders->index(0, 0), 259).toString(), "0x05");
  EXPECT_EQ(holders->data(holders->index(0, 0), 260).toLongLong(), 4);
  EXPECT_EQ(qobject_cast<QAbstractItemModel*>(ownersAt(*model, 1))->rowCount(), 0);
}

}  // namespace
}  // namespace velkor::shared_models::test

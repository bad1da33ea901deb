// The transaction every money-moving flow hands the backend to sign.
#include "app_service/service/transaction/transaction_builder.h"

#include <gtest/gtest.h>

#include "codecs/conversion.h"

namespace velkor::transaction {
namespace {

TEST(TransactionBuilder, ConvertsFeesExactly) {
  const auto from = common::parseAddress("0x1111111111111111111111111111111111111111");
  // 20 gwei is 0x4A817C800 wei. With the EIP-1559 flag off, the priority and maximum fees passed
  // in are left out.
  EXPECT_EQ(eth::toJson(buildTransaction(from, 0, "21000", "20", false, "2", "3")).dump(),
            R"({"from":"0x1111111111111111111111111111111111111111","type":"0x00",)"
            R"("gas":"0x5208","gasPrice":"0x4A817C800","value":"0x0","data":"","input":""})");
  // Empty or blank texts drop their keys altogether, here gas and the priority fee; 1.5 gwei
  // becomes 0x59682f00 wei.
  EXPECT_EQ(eth::toJson(buildTransaction(from, 0, "", "", true, " ", "1.5")).dump(),
            R"({"from":"0x1111111111111111111111111111111111111111","type":"0x02",)"
            R"("maxFeePerGas":"0x59682f00","value":"0x0","data":"","input":""})");
  // Unlike an empty text, one that cannot be converted throws, so no transaction is built without
  // the field.
  EXPECT_ANY_THROW((void)buildTransaction(from, 0, "", "1e30", false, "", ""));
  EXPECT_ANY_THROW((void)buildTransaction(from, 0, "x", "", false, "", ""));
}

}  // namespace
}  // namespace velkor::transaction

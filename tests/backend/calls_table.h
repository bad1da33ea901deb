#pragma once

#include <gtest/gtest.h>
#include <libvelkor_testing.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "backend/rpc_core.h"
#include "backend/rpc_exception.h"
#include "stand_in.h"

// One row of a wrapper family's table: what a call sends and how its failure
// comes back. Each family's test file runs both checks over its table.
namespace velkor::test {

struct CallCase {
  const char* name;
  std::function<backend::RpcResponse()> call;
  const char* method;
  std::string params;                        // JSON text of the params array
  std::optional<std::int64_t> chainId = {};  // set when the envelope carries one
  bool returnsReply = true;                  // false for calls that drop the reply
};

inline std::string caseName(const ::testing::TestParamInfo<CallCase>& info) {
  return info.param.name;
}

// The exact text the stand-in must receive: the envelope keys in order,
// compact, with the expected params.
inline std::string expectedRequest(const CallCase& c) {
  nlohmann::ordered_json request = nlohmann::ordered_json::object();
  request["jsonrpc"] = "2.0";
  request["method"] = c.method;
  if (c.chainId) request["chainId"] = *c.chainId;
  request["params"] = nlohmann::ordered_json::parse(c.params);
  return request.dump();
}

class CallTableTest : public StandInTest, public ::testing::WithParamInterface<CallCase> {
 protected:
  // The request text matches exactly and the reply's result comes back as the
  // backend gave it.
  static void expectSendsRequest(const CallCase& c) {
    VelkorTestSetNextResult(c.method, R"({"answer":[1,"two",null]})");
    const backend::RpcResponse response = c.call();
    EXPECT_EQ(onlyRequestText(), expectedRequest(c));
    if (c.returnsReply) {
      EXPECT_EQ(response.result, Json::parse(R"({"answer":[1,"two",null]})"));
      EXPECT_FALSE(response.error.has_value());
    }
  }

  // An error reply becomes RpcException carrying the method and the code.
  static void expectErrorReplyRaises(const CallCase& c) {
    VelkorTestFailNextCall(c.method, -32000, "refused by the backend");
    try {
      (void)c.call();
      ADD_FAILURE() << c.name << " returned although the backend refused it";
    } catch (const backend::RpcException& e) {
      EXPECT_EQ(e.methodName(), c.method);
      EXPECT_EQ(e.code(), std::optional<std::int64_t>(-32000));
      EXPECT_NE(std::string(e.what()).find("refused by the backend"), std::string::npos);
    }
    EXPECT_EQ(calls().size(), 1u);
  }
};

}  // namespace velkor::test

#include "velkor_chain/rpc_client.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace velkor::chain {
namespace {

TEST(RpcClient, DialsOnlyLoopbackAddresses) {
  struct Case {
    std::string url;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"http://127.0.0.1:8545", true},    {"http://127.1.2.3:8545/rpc", true},
      {"http://localhost:8545", true},    {"http://[::1]:8545", true},
      {"http://10.0.0.1:8545", false},    {"http://192.168.1.2:8545", false},
      {"https://127.0.0.1:8545", false},  {"http://example.com:8545", false},
      {"http://127.0.0.1", false},        {"http://127.0.0.1:0", false},
      {"http://127.0.0.1:99999", false},  {"http://0.0.0.0:8545", false},
      {"http://[::ffff:10.0.0.1]:8545", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isLoopbackUrl(c.url), c.accepted) << c.url;
    if (!c.accepted) {
      EXPECT_THROW(RpcClient{c.url}, std::invalid_argument) << c.url;
    }
  }
}

TEST(RpcClient, ANodeThatIsGoneIsATransportError) {
  // A port that was just free: nothing listens there.
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  const auto port = acceptor.local_endpoint().port();
  acceptor.close();
  RpcClient client("http://127.0.0.1:" + std::to_string(port), std::chrono::milliseconds(500));
  EXPECT_THROW(client.call("eth_chainId"), TransportError);
}

}  // namespace
}  // namespace velkor::chain

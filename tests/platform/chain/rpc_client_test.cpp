#include "velkor_chain/rpc_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <string>
#include <thread>

namespace velkor::chain {
namespace {

TEST(RpcClient, DialsOnlyLoopbackAddresses) {
  struct Case {
    std::string url;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"http://127.0.0.1:8545", true},
      {"http://127.1.2.3:8545/rpc", true},
      {"http://localhost:8545", true},
      {"http://[::1]:8545", true},
      {"http://10.0.0.1:8545", false},
      {"http://192.168.1.2:8545", false},
      {"https://127.0.0.1:8545", false},
      {"http://example.com:8545", false},
      {"http://127.0.0.1", false},
      {"http://127.0.0.1:0", false},
      {"http://127.0.0.1:99999", false},
      {"http://0.0.0.0:8545", false},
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

// A node that answers the first request on a kept connection and then takes
// the second without answering: the client must not send that one again.
TEST(RpcClient, ARequestTheNodeTookIsNotSentAgainAfterATimeout) {
  namespace asio = boost::asio;
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  const auto port = acceptor.local_endpoint().port();
  std::atomic<int> requests{0};
  std::atomic<bool> done{false};
  std::thread node([&] {
    const auto readRequest = [&](asio::ip::tcp::socket& socket, asio::streambuf& buffer) {
      boost::system::error_code ec;
      const std::size_t headerEnd = asio::read_until(socket, buffer, "\r\n\r\n", ec);
      if (ec) return false;
      const std::string head(asio::buffers_begin(buffer.data()),
                             asio::buffers_begin(buffer.data()) + static_cast<long>(headerEnd));
      buffer.consume(headerEnd);
      const auto at = head.find("Content-Length: ");
      const std::size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
      if (buffer.size() < length)
        asio::read(socket, buffer, asio::transfer_exactly(length - buffer.size()), ec);
      buffer.consume(length);
      ++requests;
      return !ec;
    };
    acceptor.non_blocking(true);
    std::vector<asio::ip::tcp::socket> sockets;
    // Once told to stop, it still takes what was already sent to it.
    while (true) {
      boost::system::error_code ec;
      asio::ip::tcp::socket socket(io);
      acceptor.accept(socket, ec);
      if (ec) {
        if (done) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      socket.non_blocking(false);
      asio::streambuf buffer;
      if (readRequest(socket, buffer) && requests == 1) {
        const std::string body = R"({"jsonrpc":"2.0","id":1,"result":"0x1"})";
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
            std::to_string(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body;
        asio::write(socket, asio::buffer(reply), ec);
        readRequest(socket, buffer);  // taken, never answered
      }
      sockets.push_back(std::move(socket));
    }
  });
  RpcClient client("http://127.0.0.1:" + std::to_string(port), std::chrono::milliseconds(300));
  EXPECT_EQ(client.call("eth_chainId"), "0x1");
  EXPECT_THROW(client.call("eth_sendTransaction", Json::array({Json::object()})), TransportError);
  done = true;
  node.join();
  EXPECT_EQ(requests, 2);
}

}  // namespace
}  // namespace velkor::chain

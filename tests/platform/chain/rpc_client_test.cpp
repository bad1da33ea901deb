/*
 * Runs the client against small HTTP servers, each on its own thread and on a loopback port the
 * system picks. Two kinds of failure are told apart: TransportError when no usable reply came,
 * NodeError when the node replied with an error. The servers are joined at the end, so a test has
 * to make the calls its server waits for, in the order of the prepared replies.
 */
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
  // Accepted are plain http, a loopback host and an explicit port from 1 to 65535. The whole 127
  // block counts as loopback, while the unspecified address and an IPv6 form that wraps an outside
  // IPv4 address do not.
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
    // A refused URL already fails in the constructor, before any call could dial it.
    if (!c.accepted) {
      EXPECT_THROW(RpcClient{c.url}, std::invalid_argument) << c.url;
    }
  }
}

TEST(RpcClient, ANodeThatIsGoneIsATransportError) {
  // A port that was just free: nothing listens there.
  boost::asio::io_context io;
  // Port 0 lets the system choose a free port, which is read back below.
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
      // May read past the blank line, so part or all of the body can already be in the buffer.
      const std::size_t headerEnd = asio::read_until(socket, buffer, "\r\n\r\n", ec);
      if (ec) return false;
      // Copied out before consume(), which gives those bytes up.
      const std::string head(asio::buffers_begin(buffer.data()),
                             asio::buffers_begin(buffer.data()) + static_cast<long>(headerEnd));
      buffer.consume(headerEnd);
      const auto at = head.find("Content-Length: ");
      // 16 is the length of "Content-Length: "; without that header the body counts as empty.
      const std::size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
      // Asks only for the bytes not yet buffered; asking for the full length would wait for bytes
      // that never come.
      if (buffer.size() < length)
        asio::read(socket, buffer, asio::transfer_exactly(length - buffer.size()), ec);
      buffer.consume(length);
      ++requests;
      return !ec;
    };
    // Lets the loop come back to look at `done`; a blocking accept would hold the thread forever
    // once the client has stopped dialling.
    acceptor.non_blocking(true);
    std::vector<asio::ip::tcp::socket> sockets;
    // Once told to stop, it still takes what was already sent to it.
    while (true) {
      boost::system::error_code ec;
      asio::ip::tcp::socket socket(io);
      acceptor.accept(socket, ec);
      if (ec) {
        // Looked at only when no connection is waiting, so a request sent again on a new
        // connection would still be taken and counted.
        if (done) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      // The reads below must wait for data, whatever mode the socket took over from the acceptor.
      socket.non_blocking(false);
      asio::streambuf buffer;
      // Only the first request is answered. A repeat on another connection would raise the count
      // to 3 and get no reply.
      if (readRequest(socket, buffer) && requests == 1) {
        const std::string body = R"({"jsonrpc":"2.0","id":1,"result":"0x1"})";
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
            std::to_string(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body;
        asio::write(socket, asio::buffer(reply), ec);
        readRequest(socket, buffer);  // taken, never answered
      }
      // Kept open until the thread ends: closing it would show the client a lost connection
      // instead of a node that stays silent.
      sockets.push_back(std::move(socket));
    }
  });
  RpcClient client("http://127.0.0.1:" + std::to_string(port), std::chrono::milliseconds(300));
  EXPECT_EQ(client.call("eth_chainId"), "0x1");
  EXPECT_THROW(client.call("eth_sendTransaction", Json::array({Json::object()})), TransportError);
  // Set after the client has given up, so a repeat made within that call has already been sent.
  done = true;
  node.join();
  EXPECT_EQ(requests, 2);
}

// A node that answers each request, one a connection, with the next of
// `bodies`.
class CannedNode {
 public:
  // The thread serves one connection for each body, in order, and then ends.
  explicit CannedNode(std::vector<std::string> bodies)
      : acceptor_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}),
        thread_([this, bodies = std::move(bodies)] {
          namespace asio = boost::asio;
          for (const std::string& body : bodies) {
            boost::system::error_code ec;
            asio::ip::tcp::socket socket(io_);
            acceptor_.accept(socket, ec);
            if (ec) return;
            asio::streambuf buffer;
            const std::size_t headerEnd = asio::read_until(socket, buffer, "\r\n\r\n", ec);
            if (ec) return;
            const std::string head(
                asio::buffers_begin(buffer.data()),
                asio::buffers_begin(buffer.data()) + static_cast<long>(headerEnd));
            const auto at = head.find("Content-Length: ");
            const std::size_t length =
                at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
            // Nothing has been consumed here, so the header still counts in the buffer's size and
            // is taken off to get the body bytes held.
            const std::size_t held = buffer.size() - headerEnd;
            if (held < length)
              asio::read(socket, buffer, asio::transfer_exactly(length - held), ec);
            // "Connection: close" makes the client dial again for its next call, which is what
            // moves the loop on to the next body.
            const std::string reply =
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            asio::write(socket, asio::buffer(reply), ec);
          }
        }) {}
  // Waits until every body has been served. With fewer calls than bodies the thread stays in
  // accept() and this never returns.
  ~CannedNode() { thread_.join(); }
  [[nodiscard]] std::string url() const {
    return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
  }

 private:
  // Members are built in this order: the acceptor needs the context, and the thread uses both, so
  // it comes last.
  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  std::thread thread_;
};

// nested(3) is "[[[]]]": the innermost array is empty.
std::string nested(std::size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

// A reply nested 100,000 deep crashed the process that holds the client;
// the node's error members of another type came back as the parser's own
// error ("[json.exception.type_error.302] ...").
TEST(RpcClient, RepliesAreReadWithinTheirNestingAndTheNodesErrorByItsMembersTypes) {
  const std::string deep = R"({"jsonrpc":"2.0","id":1,"result":)" + nested(100000) + "}";
  // The reply object is a level itself, so 255 arrays make exactly the 256 allowed and 256 arrays
  // make one too many.
  const std::string deepest = R"({"jsonrpc":"2.0","id":1,"result":)" + nested(255) + "}";
  const std::string tooDeep = R"({"jsonrpc":"2.0","id":1,"result":)" + nested(256) + "}";
  struct Case {
    const char* what;
    std::string body;
    std::string message;  // of the NodeError; empty for a TransportError
    std::int64_t code;
  };
  // Each member is judged by itself: a message that is no text becomes "error", and a code that is
  // no integer or does not fit 64 signed bits becomes -32000. A usable member beside it is kept,
  // as -32602 is in the first case.
  const std::vector<Case> errors = {
      {"a message that is a number", R"({"id":1,"error":{"code":-32602,"message":5}})", "error",
       -32602},
      {"a code that is a text", R"({"id":1,"error":{"code":"bad","message":"no"}})", "no", -32000},
      {"a code past 2^63-1", R"({"id":1,"error":{"code":18446744073709551615,"message":"no"}})",
       "no", -32000},
      {"a code that is positive", R"({"id":1,"error":{"code":3,"message":"reverted"}})", "reverted",
       3},
      {"an error that is a text", R"({"id":1,"error":"boom"})", "error", -32000},
  };
  // The calls below follow this order: two refused replies, the deepest readable one, then the
  // error cases.
  std::vector<std::string> bodies = {deep, tooDeep, deepest};
  for (const auto& c : errors) bodies.push_back(c.body);
  CannedNode node(bodies);
  RpcClient client(node.url(), std::chrono::milliseconds(5000));
  for (int i = 0; i < 2; ++i) {
    try {
      (void)client.call("eth_call");
      ADD_FAILURE() << "a reply past 256 levels was read";
    } catch (const TransportError& e) {
      EXPECT_EQ(std::string(e.what()), "eth_call: the reply nests deeper than 256 levels");
    }
  }
  Json result = client.call("eth_call");
  std::size_t levels = 0;
  // Steps into the first element until an array is empty, so 255 nested arrays count as 254.
  for (const Json* at = &result; at->is_array() && !at->empty(); at = &(*at)[0]) ++levels;
  EXPECT_EQ(levels, 254u);  // the innermost is empty
  for (const auto& c : errors) {
    SCOPED_TRACE(c.what);
    try {
      (void)client.call("eth_call");
      ADD_FAILURE() << "no error";
    } catch (const NodeError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_EQ(e.code(), c.code);
    }
  }
}

}  // namespace
}  // namespace velkor::chain

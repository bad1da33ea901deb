/*
 * Sends JSON-RPC calls over HTTP to a node on the loopback interface and unpacks the replies. The
 * constructor accepts only an address that parseLoopback approves and keeps its parts for
 * connecting. Each call holds the mutex from taking its id until the reply is read, so threads
 * sharing a client take turns on one kept connection. Transport failures become TransportError,
 * while an error reported by the node becomes NodeError, raised in readNodeReply.
 */
#include "velkor_chain/rpc_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <limits>
#include <optional>

#include "velkor_chain/json_nesting.h"

namespace velkor::chain {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// The host is already resolved to a literal, so connecting needs no name lookup.
struct ParsedUrl {
  std::string host;  // numeric address to connect to
  std::string port;
  std::string target;
};

std::optional<ParsedUrl> parseLoopback(const std::string& url) {
  constexpr std::string_view kScheme = "http://";
  if (url.rfind(kScheme, 0) != 0) return std::nullopt;
  std::string rest = url.substr(kScheme.size());
  const auto slash = rest.find('/');
  // Without a slash the target is "/", and the substr below then takes the whole rest as
  // authority.
  const std::string target = slash == std::string::npos ? "/" : rest.substr(slash);
  std::string authority = rest.substr(0, slash);
  std::string host;
  std::string port;
  if (!authority.empty() && authority[0] == '[') {
    const auto close = authority.find(']');
    // When "]" ends the text, compare sees an empty piece, which differs from ":", so a bracketed
    // address without a port is refused here.
    if (close == std::string::npos || authority.compare(close + 1, 1, ":") != 0)
      return std::nullopt;
    host = authority.substr(1, close - 1);
    port = authority.substr(close + 2);
  } else {
    const auto colon = authority.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  // Must come before std::stoi: at most five digits and nothing else means the conversion can
  // neither throw nor overflow.
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  if (std::stoi(port) == 0 || std::stoi(port) > 65535) return std::nullopt;
  // Mapped by hand because make_address would refuse the name.
  if (host == "localhost") host = "127.0.0.1";
  boost::system::error_code ec;
  const auto address = asio::ip::make_address(host, ec);
  if (ec || !address.is_loopback()) return std::nullopt;
  return ParsedUrl{host, port, target};
}

}  // namespace

bool isLoopbackUrl(const std::string& url) { return parseLoopback(url).has_value(); }

// Member order matters: the stream is built on io, so io must be constructed first and destroyed
// last. The buffer lives as long as the connection, since a read may take in bytes beyond the
// current reply that the next read needs.
struct RpcClient::Connection {
  asio::io_context io;
  beast::tcp_stream stream{io};
  beast::flat_buffer buffer;

  // Runs one asynchronous step to its end; throws its error.
  template <typename Start>
  void run(Start&& start) {
    beast::error_code result;
    start([&result](beast::error_code ec) { result = ec; });
    // A finished run leaves the context stopped; without restart the next run would return at once
    // and the step would never complete.
    io.restart();
    io.run();
    if (result) throw beast::system_error(result);
  }
};

RpcClient::RpcClient(const std::string& url, std::chrono::milliseconds timeout)
    : url_(url), timeout_(timeout) {
  const auto parsed = parseLoopback(url);
  if (!parsed) throw std::invalid_argument("not a loopback http address: " + url);
  host_ = parsed->host;
  port_ = parsed->port;
  target_ = parsed->target;
}

RpcClient::~RpcClient() = default;

// The loop ends only by break with a reply or by a throw. A fresh connection gets a single
// attempt; a retry always starts on a fresh one, because the catch block drops the old.
Json RpcClient::call(const std::string& method, const Json& params) {
  std::lock_guard lock(mutex_);
  const std::int64_t id = nextId_++;
  const std::string body =
      Json{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}}.dump();
  std::string replyText;
  // A kept connection may have been closed by the node: one fresh retry.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const bool reused = connection_ != nullptr;
    try {
      if (!connection_) {
        connection_ = std::make_unique<Connection>();
        const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(host_),
                                               static_cast<unsigned short>(std::stoi(port_)));
        // The deadline set here covers connecting only; the exchange below sets its own.
        connection_->stream.expires_after(timeout_);
        connection_->run([&](auto done) { connection_->stream.async_connect(endpoint, done); });
      }
      auto& c = *connection_;
      http::request<http::string_body> req{http::verb::post, target_, 11};
      req.set(http::field::host, host_ + ":" + port_);
      req.set(http::field::content_type, "application/json");
      req.keep_alive(true);
      req.body() = body;
      req.prepare_payload();
      // The stream's deadline covers each whole exchange; sync calls would ignore it.
      c.stream.expires_after(timeout_);
      c.run([&](auto done) {
        http::async_write(c.stream, req, [done](beast::error_code ec, std::size_t) { done(ec); });
      });
      http::response_parser<http::string_body> parser;
      // A reply body over 64 MiB ends the read with an error instead of growing in memory.
      parser.body_limit(64 * 1024 * 1024);
      c.run([&](auto done) {
        http::async_read(c.stream, c.buffer, parser,
                         [done](beast::error_code ec, std::size_t) { done(ec); });
      });
      auto res = parser.release();
      // The reply was already moved out of the parser, so the connection can go before the body is
      // used.
      if (!res.keep_alive()) connection_.reset();
      replyText = std::move(res.body());
      break;
    } catch (const std::exception& e) {
      // After a failure the stream may be midway through a message, so it is dropped in every
      // case, including a timeout.
      connection_.reset();
      // A kept connection the node had closed fails at once. A timeout is not
      // that: the node may have taken the request, and sending it again could
      // send a transaction twice.
      const auto* failure = dynamic_cast<const beast::system_error*>(&e);
      const bool timedOut = failure != nullptr && failure->code() == beast::error::timeout;
      if (reused && attempt == 0 && !timedOut) continue;
      throw TransportError(method + ": " + url_ + " did not answer (" + e.what() + ")");
    }
  }
  return readNodeReply(method, replyText);
}

// Returns the "result" member, or null when there is none. An "error" member that is null counts
// as no error.
Json readNodeReply(const std::string& method, std::string_view replyText) {
  Json reply;
  try {
    reply = parseWithinNesting(replyText);
  } catch (const NestingTooDeep& e) {
    throw TransportError(method + ": the reply " + e.what());
  }
  // The parser reports malformed text as a discarded value, not by throwing, so it has to be
  // tested here.
  if (reply.is_discarded() || !reply.is_object())
    throw TransportError(method + ": unreadable reply");
  if (const auto err = reply.find("error"); err != reply.end() && !err->is_null()) {
    // The node's members are read by their type: one of another is left at
    // its default, never thrown as the parser's own error.
    std::string message = "error";
    std::int64_t code = -32000;
    Json data = nullptr;
    if (err->is_object()) {
      if (const auto d = err->find("data"); d != err->end()) data = *d;
      if (const auto m = err->find("message"); m != err->end() && m->is_string())
        message = m->get<std::string>();
      // The parser holds non-negative integers as unsigned, so a plain 3 must pass the test while
      // a value above the signed 64-bit maximum keeps the default instead of wrapping to a
      // negative code.
      if (const auto c = err->find("code");
          c != err->end() && c->is_number_integer() &&
          !(c->is_number_unsigned() &&
            c->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())))
        code = c->get<std::int64_t>();
    }
    throw NodeError(message, code, std::move(data));
  }
  const auto result = reply.find("result");
  return result == reply.end() ? Json() : *result;
}

}  // namespace velkor::chain

/*
 * Serves fixed market data for the wallet from one JSON literal, parsed on first use and shared
 * read-only by every function here. price is the base lookup: marketValues scales its result by
 * the change and supply tables, and history bends it into a chart with a sine wave of the clock
 * time. Unknown symbols give an empty or zero answer instead of an exception.
 */
#include "wallet/fixtures.h"

#include <chrono>
#include <cmath>

namespace velkor::standin::wallet::fixtures {

namespace {

// The documented fixture. Prices are per whole unit; "change" figures are
// percentages. Currencies not listed have no price (the wallet then shows
// "hasError" for market values).
const Json& data() {
  // Never destroyed: the wallet thread may still read it while the process exits.
  static const Json& d = *new Json(Json::parse(R"json({
    "prices": {
      "ETH":  {"USD": 1850.25, "EUR": 1702.5, "GBP": 1465.1, "CHF": 1650.0, "JPY": 271500.0},
      "VLK":  {"USD": 0.0325,  "EUR": 0.0299, "GBP": 0.0257, "CHF": 0.029,  "JPY": 4.77},
      "VLX":  {"USD": 0.0,     "EUR": 0.0,    "GBP": 0.0,    "CHF": 0.0,    "JPY": 0.0},
      "DAI":  {"USD": 1.0,     "EUR": 0.92,   "GBP": 0.79,   "CHF": 0.89,   "JPY": 146.7},
      "USDL": {"USD": 1.0,     "EUR": 0.92,   "GBP": 0.79,   "CHF": 0.89,   "JPY": 146.7},
      "GRN":  {"USD": 0.5,     "EUR": 0.46,   "GBP": 0.395,  "CHF": 0.445,  "JPY": 73.35}
    },
    "change": {"ETH": 1.8, "VLK": -3.2, "VLX": 0.0, "DAI": 0.01, "USDL": 0.0, "GRN": 4.5},
    "supply": {"ETH": 120000000, "VLK": 1000000000, "VLX": 0, "DAI": 5000000000, "USDL": 1000000000,
               "GRN": 1000000000},
    "descriptions": {
      "ETH": "Ether, the native coin of the Ethereum chains, pays for every transaction.",
      "VLK": "Velkor, the token of the Velkor network: usernames, stickers and community tokens.",
      "VLX": "Velkor Test, the Velkor token of the test networks; it has no value.",
      "DAI": "Dai, a stablecoin that tracks the US dollar.",
      "USDL": "Local Dollar, a dollar token with six decimals.",
      "GRN": "Grain, a token with twenty-four decimals."
    },
    "websites": {"ETH": "https://ethereum.example", "VLK": "https://velkor.example",
                 "VLX": "https://velkor.example", "DAI": "https://dai.example",
                 "USDL": "https://usdl.example", "GRN": "https://grain.example"},
    "currencyFormats": {
      "USD": {"symbol": "$", "displayDecimals": 2, "stripTrailingZeroes": false},
      "EUR": {"symbol": "€", "displayDecimals": 2, "stripTrailingZeroes": false},
      "GBP": {"symbol": "£", "displayDecimals": 2, "stripTrailingZeroes": false},
      "CHF": {"symbol": "CHF", "displayDecimals": 2, "stripTrailingZeroes": false},
      "JPY": {"symbol": "¥", "displayDecimals": 0, "stripTrailingZeroes": false},
      "ETH": {"symbol": "ETH", "displayDecimals": 4, "stripTrailingZeroes": true},
      "VLK": {"symbol": "VLK", "displayDecimals": 2, "stripTrailingZeroes": true},
      "VLX": {"symbol": "VLX", "displayDecimals": 2, "stripTrailingZeroes": true},
      "DAI": {"symbol": "DAI", "displayDecimals": 2, "stripTrailingZeroes": true},
      "USDL": {"symbol": "USDL", "displayDecimals": 2, "stripTrailingZeroes": true},
      "GRN": {"symbol": "GRN", "displayDecimals": 6, "stripTrailingZeroes": true}
    },
    "onRamps": [
      {"name": "Local Ramp", "description": "Buy ETH and DAI with a card or a bank transfer.",
       "fees": "1.5% to 4%", "logoUrl": "", "siteUrl": "https://ramp.example/buy", "hostname": "ramp.example"},
      {"name": "Coin Counter", "description": "Buy crypto with a card in many currencies.",
       "fees": "from 2.5%", "logoUrl": "", "siteUrl": "https://coincounter.example", "hostname": "coincounter.example"}
    ]
  })json"));
  return d;
}

// The cast to unsigned char matters: std::toupper is undefined for negative char values, which
// non-ASCII bytes can be.
std::string upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A missing key or a non-number counts as 0, so a token listed only under "prices" still gets
// market values, with no change and no market cap.
double number(const Json& table, const std::string& key) {
  const auto it = table.find(key);
  return it != table.end() && it->is_number() ? it->get<double>() : 0.0;
}

}  // namespace

// Ignores case in both arguments. A listed price of zero is a real answer: VLX in USD gives 0.0,
// while an unlisted symbol or currency gives nullopt.
std::optional<double> price(const std::string& symbol, const std::string& currency) {
  // operator[] on a const Json requires the key to exist, so the top-level names used in this code
  // must stay in step with the literal.
  const auto& prices = data()["prices"];
  const auto s = prices.find(upper(symbol));
  if (s == prices.end()) return std::nullopt;
  const auto c = s->find(upper(currency));
  if (c == s->end()) return std::nullopt;
  return c->get<double>();
}

Json marketValues(const std::string& symbol, const std::string& currency) {
  const auto p = price(symbol, currency);
  if (!p) {
    // Carries the same members as the priced answer, so a reader can rely on them being there and
    // needs only hasError to tell the two apart.
    return Json{{"marketCap", 0.0},     {"highDay", 0.0},      {"lowDay", 0.0},
                {"changePctHour", 0.0}, {"changePctDay", 0.0}, {"changePct24hour", 0.0},
                {"change24hour", 0.0},  {"price", 0.0},        {"hasError", true}};
  }
  const double change = number(data()["change"], upper(symbol));
  // For ETH in USD: market cap 1850.25 * 120000000 = 222030000000, high 1887.255, low 1813.245,
  // hourly change 1.8 / 24 = 0.075 percent, and change24hour 1850.25 * 1.8 / 100 = 33.3045. That
  // last one is an amount in the currency, while the other change members are percentages.
  return Json{{"marketCap", *p * number(data()["supply"], upper(symbol))},
              {"highDay", *p * 1.02},
              {"lowDay", *p * 0.98},
              {"changePctHour", change / 24.0},
              {"changePctDay", change},
              {"changePct24hour", change},
              {"change24hour", *p * change / 100.0},
              {"price", *p},
              {"hasError", false}};
}

// Matches the symbol exactly, unlike price: "ETH" has a text, "eth" gives an empty string.
std::string description(const std::string& symbol) {
  const auto& d = data()["descriptions"];
  return d.contains(symbol) ? d[symbol].get<std::string>() : std::string();
}

// Case-sensitive as well, with an empty string for a symbol that is not listed.
std::string website(const std::string& symbol) {
  const auto& d = data()["websites"];
  return d.contains(symbol) ? d[symbol].get<std::string>() : std::string();
}

Json history(const std::string& symbol, const std::string& currency, std::int64_t count,
             std::int64_t stepSeconds) {
  Json points = Json::array();
  const auto p = price(symbol, currency);
  // No price, or a count or step that is not positive, gives an empty array. The step check also
  // keeps the modulo below from dividing by zero.
  if (!p || count <= 0 || stepSeconds <= 0) return points;
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  // Rounds down to a multiple of the step, so calls within the same step return the same points.
  // With a step of 3600 and now at 7300, last is 7200.
  const std::int64_t last = now - now % stepSeconds;
  // A slow wave around today's price, the same at the same time on every run.
  auto at = [&](std::int64_t t) {
    // Swings at most 5 percent either side of the fixture price. Dividing by the seconds in a day
    // makes one full wave last about 6.28 days. It depends on t alone, so hourly and daily charts
    // agree wherever their times meet.
    return *p * (1.0 + 0.05 * std::sin(static_cast<double>(t) / 86400.0));
  };
  // Counts down so the newest point comes last: count 3, step 3600 and last 7200 give the times 0,
  // 3600 and 7200.
  for (std::int64_t i = count - 1; i >= 0; --i) {
    const std::int64_t t = last - i * stepSeconds;
    // Opens at the wave's value one step earlier, which is the previous point's close, so
    // neighbouring points join without a jump.
    const double open = at(t - stepSeconds);
    const double close = at(t);
    // High and low are taken from the larger and smaller of open and close, then widened by half a
    // percent, so they enclose both whichever way the price moved.
    points.push_back(Json{{"time", t},
                          {"open", open},
                          {"close", close},
                          {"high", std::max(open, close) * 1.005},
                          {"low", std::min(open, close) * 0.995},
                          {"volumefrom", 1000.0},
                          {"volumeto", 1000.0 * close}});
  }
  return points;
}

// Returned by reference into the shared data, which lives as long as the process, so callers may
// keep the reference.
const Json& currencyFormats() { return data()["currencyFormats"]; }
const Json& onRamps() { return data()["onRamps"]; }

}  // namespace velkor::standin::wallet::fixtures

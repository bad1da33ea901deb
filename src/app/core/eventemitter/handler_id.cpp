/*
 * Draws random UUIDs and packs their sixteen bytes, most significant first, into the two signed
 * halves of an id; the text form unpacks them in the same order, so it shows the bytes that were
 * drawn.
 */
#include "app/core/eventemitter/handler_id.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <cstring>

namespace velkor::core {

HandlerId HandlerId::generate() {
  // One generator per thread: the generator is not safe to share.
  thread_local boost::uuids::random_generator generator;
  const boost::uuids::uuid uuid = generator();
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    // Each step pushes the earlier bytes up: bytes 01 02 give 0x01, then 0x0102.
    high = (high << 8) | uuid.data[i];
    low = (low << 8) | uuid.data[i + 8];
  }
  HandlerId id;
  id.mostSignificant = static_cast<std::int64_t>(high);
  id.leastSignificant = static_cast<std::int64_t>(low);
  return id;
}

std::string HandlerId::toString() const {
  boost::uuids::uuid uuid{};
  auto high = static_cast<std::uint64_t>(mostSignificant);
  auto low = static_cast<std::uint64_t>(leastSignificant);
  // Goes from the last byte to the first, because each step takes the lowest eight bits.
  for (int i = 7; i >= 0; --i) {
    uuid.data[i] = static_cast<std::uint8_t>(high & 0xff);
    uuid.data[i + 8] = static_cast<std::uint8_t>(low & 0xff);
    high >>= 8;
    low >>= 8;
  }
  return boost::uuids::to_string(uuid);
}

}  // namespace velkor::core

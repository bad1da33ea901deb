// The communities portal's interface without a module behind it: every
// operation, teardown too, refuses rather than quietly doing nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/modules/main/communities/io_interface.h"

namespace velkor::communities::test {
namespace {

TEST(CommunitiesInterfaceTest, EveryOperationRefusesWithoutAnOverride) {
  CommunitiesInterface bare;
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"dispose", [&] { bare.dispose(); }},
      {"load", [&] { bare.load(); }},
      {"isLoaded", [&] { (void)bare.isLoaded(); }},
      {"navigateToCommunity", [&] { bare.navigateToCommunity("0xc"); }},
      {"spectateCommunity", [&] { (void)bare.spectateCommunity("0xc"); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    try {
      call();
      ADD_FAILURE() << "returned";
    } catch (const shared::ValueError& e) {
      EXPECT_STREQ(e.what(), "No implementation available");
    }
  }
}

}  // namespace
}  // namespace velkor::communities::test

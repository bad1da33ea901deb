/*
 * Checks the values that user and member rows report, rather than any list behaviour. A member is
 * also a user, so its shared fields must read the same as those of a user built from the same
 * values. The ENS name and colour hash depend on the verified flag at the time of reading, while
 * the stored values survive. Rows are handed around by pointer, so one change is seen by all
 * holders.
 */
#include <gtest/gtest.h>

#include "app/modules/shared_models/member_item.h"
#include "app/modules/shared_models/user_item.h"

namespace velkor::shared_models::test {
namespace {

TEST(UserItemTest, EnsNameAndColorHashFollowTheVerifiedFlagWithoutErasingEither) {
  // Starts unverified: the ENS name reads as empty although "alice.eth" was passed, and the colour
  // hash is shown.
  auto user = initUserItem("0xa", "Alice", "alice.eth", false, "", "", "", 3, "[[1,2]]");
  EXPECT_EQ(user->ensName(), "");
  EXPECT_EQ(user->colorHash(), "[[1,2]]");
  // Flipping the flag swaps which of the two is visible. Flipping it back must bring the hash
  // back, which works only if the setter hides values and does not clear them.
  user->setIsEnsVerified(true);
  EXPECT_EQ(user->ensName(), "alice.eth");
  EXPECT_EQ(user->colorHash(), "");
  user->setIsEnsVerified(false);
  EXPECT_EQ(user->colorHash(), "[[1,2]]");

  // Verified but with no ENS name: the hash is still hidden, so the flag alone decides.
  auto noEns = initUserItem("0xb", "Bob", "", true, "", "", "", 0, "[[3,4]]");
  EXPECT_EQ(noEns->ensName(), "");
  EXPECT_EQ(noEns->colorHash(), "");
}

TEST(UserItemTest, MemberReadsLikeTheUserMadeFromTheSameValues) {
  // Neighbouring values differ where they can, such as Trusted for the incoming and Declined for
  // the outgoing state, so a member that passes them on in the wrong order fails below.
  auto user = initUserItem("0xa", "Alice", "a.eth", true, "Al", "Wise Owl", "img", 7, "h",
                           OnlineDuduve::Online, true, true, false, true,
                           UserContactRequestState::OutgoingPending, UserVerificationState::Trusted,
                           UserVerificationState::Declined);
  // The first seventeen arguments repeat the user's; the role, joined flag, request id and loading
  // flag exist only on a member.
  auto member = initMemberItem(
      "0xa", "Alice", "a.eth", true, "Al", "Wise Owl", "img", 7, "h", OnlineDuduve::Online, true,
      true, false, true, UserContactRequestState::OutgoingPending, UserVerificationState::Trusted,
      UserVerificationState::Declined, MemberRole::Admin, true, "req-1", true);
  // Reads through the base type, as code that handles plain users would.
  const UserItem& asUser = *member;
  EXPECT_EQ(asUser.pubKey(), user->pubKey());
  EXPECT_EQ(asUser.displayName(), user->displayName());
  EXPECT_EQ(asUser.ensName(), user->ensName());
  EXPECT_EQ(asUser.localNickname(), user->localNickname());
  EXPECT_EQ(asUser.alias(), user->alias());
  EXPECT_EQ(asUser.icon(), user->icon());
  EXPECT_EQ(asUser.colorId(), user->colorId());
  EXPECT_EQ(asUser.colorHash(), user->colorHash());
  EXPECT_EQ(asUser.onlineDuduve(), user->onlineDuduve());
  EXPECT_EQ(asUser.isContact(), user->isContact());
  EXPECT_EQ(asUser.isVerified(), user->isVerified());
  EXPECT_EQ(asUser.isUntrustworthy(), user->isUntrustworthy());
  EXPECT_EQ(asUser.isBlocked(), user->isBlocked());
  EXPECT_EQ(asUser.contactRequest(), user->contactRequest());
  EXPECT_EQ(asUser.incomingVerificationDuduve(), user->incomingVerificationDuduve());
  EXPECT_EQ(asUser.outgoingVerificationDuduve(), user->outgoingVerificationDuduve());
  EXPECT_EQ(member->memberRole(), MemberRole::Admin);
  EXPECT_TRUE(member->joined());
  EXPECT_EQ(member->requestToJoinId(), "req-1");
  EXPECT_TRUE(member->requestToJoinLoading());
}

TEST(UserItemTest, MemberFromAKeyAndANameAloneHasZeroDefaults) {
  // Everything after the key and the name is left to the defaults, which the checks below pin one
  // by one.
  auto member = initMemberItem("0xa", "Alice");
  EXPECT_EQ(member->pubKey(), "0xa");
  EXPECT_EQ(member->displayName(), "Alice");
  EXPECT_EQ(member->ensName(), "");
  EXPECT_FALSE(member->isEnsVerified());
  EXPECT_EQ(member->localNickname(), "");
  EXPECT_EQ(member->alias(), "");
  EXPECT_EQ(member->icon(), "");
  EXPECT_EQ(member->colorId(), 0);
  EXPECT_EQ(member->colorHash(), "");
  EXPECT_EQ(member->onlineDuduve(), OnlineDuduve::Inactive);
  // Joined into one check, so a failure says that some flag is set but not which.
  EXPECT_FALSE(member->isContact() || member->isVerified() || member->isUntrustworthy() ||
               member->isBlocked());
  EXPECT_EQ(member->contactRequest(), UserContactRequestState::None);
  EXPECT_EQ(member->incomingVerificationDuduve(), UserVerificationState::None);
  EXPECT_EQ(member->outgoingVerificationDuduve(), UserVerificationState::None);
  EXPECT_EQ(member->memberRole(), MemberRole::None);
  EXPECT_FALSE(member->joined());
  EXPECT_EQ(member->requestToJoinId(), "");
  EXPECT_FALSE(member->requestToJoinLoading());
}

TEST(UserItemTest, AChangeThroughOneHolderIsSeenByEveryOther) {
  auto row = initUserItem("0xa", "Alice");
  // Both vectors hold the same pointer, so neither has a copy of the row.
  std::vector<UserItemPtr> first{row};
  std::vector<UserItemPtr> second{row};
  first[0]->setDisplayName("Alicia");
  first[0]->setIncomingVerificationDuduve(UserVerificationState::Pending);
  // Written through the first vector and read through the second. A list that cloned its rows
  // would still show "Alice".
  EXPECT_EQ(second[0]->displayName(), "Alicia");
  EXPECT_EQ(second[0]->incomingVerificationDuduve(), UserVerificationState::Pending);
}

}  // namespace
}  // namespace velkor::shared_models::test

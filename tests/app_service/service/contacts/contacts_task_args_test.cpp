/*
 * Pins down the JSON form of two task arguments in both directions. Filled-in structs are compared
 * with literal texts, so key order, the leading $type entry and number formatting all count.
 * Decoding is then tried on an object with other keys and on values of the wrong type, where the
 * error's kind, position and path are checked.
 */
#include "app_service/service/contacts/async_tasks/contacts_task_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/task_arg_codec.h"

namespace velkor::contacts {
namespace {

using Kind = codecs::SerializationError::Kind;

TEST(ContactsTaskArgs, WriteTheirExactTextsAndReadThemBackFromAnyShape) {
  AsyncRequestContactInfoTaskArg info;
  info.pubkey = "0x04ab";
  info.vptr = 640;
  info.slot = std::string(kContactInfoLoadedSlot);
  info.tptr = 512;
  LookupContactTaskArg lookup;
  lookup.value = "alice.eth";
  lookup.uuid = "u-1";
  lookup.chainId = 5;
  // An empty reason is still written out as "reason":"" and not left out.
  lookup.reason = "";
  lookup.vptr = 640;
  lookup.slot = std::string(kEnsResolvedSlot);
  lookup.tptr = 512;
  for (const auto& c : {
           test::taskText(
               "ContactInfo", info,
               R"({"$type":"AsyncRequestContactInfoTaskArg:ObjectType","pubkey":"0x04ab",)"
               R"("vptr":640,"slot":"asyncContactInfoLoaded","tptr":512})"),
           test::taskText("Lookup", lookup,
                          R"({"$type":"LookupContactTaskArg:ObjectType","value":"alice.eth",)"
                          R"("uuid":"u-1","chainId":5,"reason":"","vptr":640,"slot":"ensResolved",)"
                          R"("tptr":512})"),
       }) {
    SCOPED_TRACE(c.name);
    test::expectTaskText(c);
  }
  // The text lacks most of the fields and has a pubkey this type doesn't know: the extra key is
  // ignored and the absent reason stays empty.
  const auto other =
      core::decode<LookupContactTaskArg>(R"({"pubkey":"0x04ab","value":"v","chainId":1})");
  EXPECT_EQ(other->value, "v");
  EXPECT_EQ(other->reason, "");
}

TEST(ContactsTaskArgs, FailOnValuesOfTheWrongKind) {
  // Line and column count from 1 and point at the start of the offending value: in {"chainId":"5"}
  // the opening quote of "5" is character 12.
  for (const auto& c : {
           test::badText<LookupContactTaskArg>("ChainAsText", R"({"chainId":"5"})",
                                               Kind::UnexpectedToken, "integer", 1, 12, ".chainId"),
           test::badText<AsyncRequestContactInfoTaskArg>(
               "NullKey", R"({"pubkey":null})", Kind::UnexpectedToken, "string", 1, 11, ".pubkey"),
       }) {
    SCOPED_TRACE(c.name);
    test::expectReadFailure(c);
  }
}

}  // namespace
}  // namespace velkor::contacts

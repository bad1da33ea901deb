/*
 * Checks how enumerations are read from bare names and from JSON fields that hold a name or an
 * ordinal. Two table-driven helpers do the work: expectParses runs names through parseEnum, and
 * expectEnumField gives each JSON text its own JsonReader and calls readEnum. Both take the
 * enumeration as a template argument, since the same text can mean different values in different
 * enumerations. For refused input they compare the error's details as well, so changing a message
 * breaks these tests.
 */
#include "codecs/enum_names.h"

#include <gtest/gtest.h>

#include <string>

#include "codecs/enums/activity_center_group.h"
#include "codecs/enums/activity_center_read_type.h"
#include "codecs/enums/balance_history_time_interval.h"
#include "codecs/enums/deploy_state.h"
#include "codecs/enums/sticker_pack_duduve.h"
#include "codecs/enums/token_type.h"
#include "codecs/record_reader.h"

namespace velkor::codecs {
namespace {

template <class E>
struct ParseCase {
  const char* text;
  std::optional<E> expected;  // nullopt: refused
};

// Refused rows must throw EnumValueError with the input repeated unchanged in its message.
// ADD_FAILURE records a wrongly accepted name and lets the remaining rows run.
template <class E>
void expectParses(const std::vector<ParseCase<E>>& cases) {
  for (const auto& c : cases) {
    if (c.expected) {
      EXPECT_EQ(parseEnum<E>(c.text), *c.expected) << '"' << c.text << '"';
    } else {
      try {
        (void)parseEnum<E>(c.text);
        ADD_FAILURE() << "parsed: \"" << c.text << '"';
      } catch (const EnumValueError& error) {
        EXPECT_EQ(std::string(error.what()), std::string("Invalid enum value: ") + c.text);
      }
    }
  }
}

TEST(EnumNameParsing, FirstCharacterExactRestIgnoresCaseAndUnderscores) {
  using S = StickerPackDuduve;
  // "PURCHASED" and "Pur_chased" match because case and underscores after the first character do
  // not count. "purchased" fails on that first character alone. Spaces are not trimmed at either
  // end.
  expectParses<S>({{"Purchased", S::Purchased},
                   {"PURCHASED", S::Purchased},
                   {"Pur_chased", S::Purchased},
                   {"purchased", std::nullopt},
                   {"Unknown", S::Unknown},
                   {"", std::nullopt},
                   {"Available ", std::nullopt},
                   {" Available", std::nullopt}});
  using T = TokenType;
  expectParses<T>({{"ERC20", T::ERC20},
                   {"Erc20", T::ERC20},
                   {"E_R_C_20", T::ERC20},
                   {"erc20", std::nullopt},
                   {"Unknown", T::Unknown},
                   {"ERC721", T::ERC721},
                   {"ERC7_21", T::ERC721}});
  using D = DeployState;
  // A leading underscore is the first character and is compared as it stands, so it is not skipped
  // like the later ones.
  expectParses<D>({{"_Deployed", std::nullopt},
                   {"Failed ", std::nullopt},
                   {"IN_PROGRESS", D::InProgress},
                   {"Inprogress", D::InProgress}});
  using B = BalanceHistoryTimeInterval;
  // The whole name has to match; leaving out the final "s" of 6Months is enough to be refused.
  expectParses<B>({{"BalanceHistory6MONTHS", B::BalanceHistory6Months},
                   {"BalanceHistory6Month", std::nullopt},
                   {"BalanceHistory7Hours", B::BalanceHistory7Hours},
                   {"Balance_History_All_Time", B::BalanceHistoryAllTime}});
  using G = ActivityCenterGroup;
  expectParses<G>(
      {{"All", G::All}, {"IdentityVerification", G::IdentityVerification}, {"all", std::nullopt}});
  using R = ActivityCenterReadType;
  expectParses<R>({{"All", R::All}, {"Unread", R::Unread}, {"Read", R::Read}});
}

TEST(EnumNameParsing, SameNameHasEachEnumerationsOwnOrdinal) {
  // Unknown is -1 for sticker packs but 0 for token types, so an ordinal must not be carried from
  // one enumeration to another.
  EXPECT_EQ(static_cast<int>(parseEnum<StickerPackDuduve>("Unknown")), -1);
  EXPECT_EQ(static_cast<int>(parseEnum<TokenType>("Unknown")), 0);
  EXPECT_EQ(static_cast<int>(parseEnum<ActivityCenterGroup>("All")), 0);
  EXPECT_EQ(static_cast<int>(parseEnum<ActivityCenterReadType>("All")), 3);
}

TEST(EnumNameParsing, NonAsciiBytesAreComparedAsTheyAre) {
  // The literal is split because a hex escape takes in every hex digit that follows, and "d" is
  // one; joined, it would become part of the escape.
  EXPECT_FALSE(tryParseEnum<DeployState>("Deploy\xC3\xA9"
                                         "d")
                   .has_value());
  // The first letter is kept, the underscore dropped and B lowered. The two bytes of the accented
  // capital stay as they are; lowering them as a Unicode letter would have given C3 A9.
  EXPECT_EQ(normaliseEnumName("A_B\xC3\x89"), "Ab\xC3\x89");
}

struct EnumFieldCase {
  const char* text;
  // The marker for failure cannot be -1, because that is a real ordinal of StickerPackDuduve.
  int expected;  // -100: fails
  // The kind and message are compared only in rows that fail; in the others they are filler.
  SerializationError::Kind kind;
  const char* message;
};

template <class E>
void expectEnumField(const std::vector<EnumFieldCase>& cases) {
  for (const auto& c : cases) {
    // Each row gets its own reader, so a failed read cannot affect the next row.
    JsonReader reader(c.text);
    if (c.expected != -100) {
      EXPECT_EQ(static_cast<int>(readEnum<E>(reader)), c.expected) << c.text;
      continue;
    }
    try {
      (void)readEnum<E>(reader);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const SerializationError& error) {
      EXPECT_EQ(error.kind(), c.kind) << c.text << " -> " << error.what();
      EXPECT_EQ(error.message(), c.message) << c.text;
    }
  }
}

TEST(EnumFieldReader, NamesAndOrdinals) {
  using K = SerializationError::Kind;
  // The two kinds of error separate the form from the value. Null, 1.0 and -2 are refused as
  // tokens, while 4 is a well-formed number that names no member. An integer too long for 64 bits
  // also counts as a bad value.
  expectEnumField<StickerPackDuduve>({
      {"\"Installed\"", 1, K::UnexpectedValue, ""},
      {"1", 1, K::UnexpectedValue, ""},
      {"3", 3, K::UnexpectedValue, ""},
      // The market writes an unknown pack state as -1; it reads back as Unknown.
      {"-1", -1, K::UnexpectedValue, ""},
      {"-2", -100, K::UnexpectedToken, ""},
      {"4", -100, K::UnexpectedValue, "Expected valid 'StickerPackDuduve' value"},
      {"\"installed\"", -100, K::UnexpectedValue, "Expected valid 'StickerPackDuduve' value"},
      {"null", -100, K::UnexpectedToken, ""},
      {"1.0", -100, K::UnexpectedToken, ""},
      {"99999999999999999999999", -100, K::UnexpectedValue,
       "Expected valid 'StickerPackDuduve' value"},
  });
  // The ordinals here do not start at zero, so 0 is refused while 3 reads as All.
  expectEnumField<ActivityCenterReadType>({
      {"0", -100, K::UnexpectedValue, "Expected valid 'ActivityCenterReadType' value"},
      {"3", 3, K::UnexpectedValue, ""},
  });
  // -1 is refused as a token here although StickerPackDuduve accepts it: a negative number is read
  // only where the enumeration has such a member.
  expectEnumField<TokenType>({
      {"-1", -100, K::UnexpectedToken, ""},
      {"\"ENS\"", 3, K::UnexpectedValue, ""},
      {"\"Nope\"", -100, K::UnexpectedValue, "Expected valid 'TokenType' value"},
  });
  expectEnumField<DeployState>(
      {{"\"x\"", -100, K::UnexpectedValue, "Expected valid 'DeployState' value"}});
  expectEnumField<BalanceHistoryTimeInterval>(
      {{"5", -100, K::UnexpectedValue, "Expected valid 'BalanceHistoryTimeInterval' value"}});
  expectEnumField<ActivityCenterGroup>(
      {{"\"\"", -100, K::UnexpectedValue, "Expected valid 'ActivityCenterGroup' value"}});
}

}  // namespace
}  // namespace velkor::codecs

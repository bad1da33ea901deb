#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/support/log_capture.h"
#include "app/global/qml_expression.h"
#include "app/global/utils.h"

namespace velkor::global {
namespace {

// A JavaScript expression and the text of its value; booleans and numbers are compared as text
// too, so true is "true".
struct QmlCase {
  std::string expression;
  std::string expected;
};

// The screens call the utilities with QML's own values: numbers arrive as
// doubles, texts as texts.
TEST(UtilsFromQml, AmountHelpersAreExactThroughTheBridge) {
  auto utils = Utils::newUtils();
  // The variant refers to the object that utils keeps alive, so utils must stay in scope for as
  // long as expressions use it.
  const qml::QVariant variant(*utils);
  // The amounts match those of the direct C++ conversions, so a difference here points to the
  // bridge. eth2Hex(1) passes a whole JavaScript number where the C++ side is called with a
  // double.
  const std::vector<QmlCase> cases{
      {"globalUtils.eth2Hex(0.1)", "0x16345785d8a0000"},
      {"globalUtils.eth2Hex(1)", "0xde0b6b3a7640000"},
      {"globalUtils.gwei2Hex(20.5)", "0x4c5e52d00"},
      {"globalUtils.eth2Wei('1.1', 18)", "1100000000000000000"},
      {"globalUtils.wei2Eth('0x14d1120d7b160000', 18)", "1.500000000000000000"},
      {"globalUtils.hex2Eth('0xde0b6b3a7640000')", "1.0"},
      {"globalUtils.hex2Dec('0xff')", "255"},
      {"globalUtils.ascii2Hex('abc')", "0x616263"},
      {"globalUtils.isCompressedPubKey('zQ3shWGcdqqmrbvHEYHcdq6zSAvB6BQHf5EYEpqxTSp1WDsk4')",
       "true"},
  };
  for (const auto& c : cases) {
    const auto result = test::evaluateQml(c.expression, {{"globalUtils", &variant}});
    // A failing expression leaves an invalid variant, whose text is empty; the error says why.
    EXPECT_EQ(result.error, "") << c.expression;
    EXPECT_EQ(result.value.toString().toStdString(), c.expected) << c.expression;
  }
}

TEST(UtilsFromQml, DeclaresTheSharedSlotsInTheirOrderWithTheRestartLast) {
  auto utils = Utils::newUtils();
  std::vector<std::string> names;
  // Taken from the meta object, which is what QML sees, and not from the C++ class.
  for (const auto& slot : utils->metaObject().slotDefinitions()) names.push_back(slot.name);
  const std::vector<std::string> expected{"isAlias",
                                          "urlFromUserInput",
                                          "eth2Wei",
                                          "eth2Hex",
                                          "wei2Eth",
                                          "hex2Ascii",
                                          "ascii2Hex",
                                          "hex2Eth",
                                          "hex2Gwei",
                                          "gwei2Hex",
                                          "hex2Dec",
                                          "generateAlias",
                                          "readTextFile",
                                          "writeTextFile",
                                          "copyToClipboard",
                                          "getFromClipboard",
                                          "copyImageToClipboard",
                                          "copyImageToClipboardByUrl",
                                          "downloadImage",
                                          "downloadImageByUrl",
                                          "qrCode",
                                          "plainText",
                                          "escapeHtml",
                                          "getEmojiHashAsJson",
                                          "getColorHashAsJson",
                                          "getColorId",
                                          "getCompressedPk",
                                          "getDecompressedPk",
                                          "decompressCommunityKey",
                                          "compressCommunityKey",
                                          "isCompressedPubKey",
                                          "changeCommunityKeyCompression",
                                          "restartApplication"};
  // Compares the sequence and not just the set, so a slot that is added, renamed or moved needs
  // the same change in this list, with restartApplication kept at the end.
  EXPECT_EQ(names, expected);
}

TEST(UtilsFromQml, InputItCannotReadGivesAnEmptyResultAndALogLine) {
  // Created before the call, so that the line logged during it is caught.
  test::LogCapture capture;
  auto utils = Utils::newUtils();
  const qml::QVariant variant(*utils);
  const auto result =
      test::evaluateQml("globalUtils.hex2Ascii('0x616')", {{"globalUtils", &variant}});
  // Three hex digits do not make whole bytes. The exception hex2Ascii() throws in C++ does not
  // reach the script: QML gets an empty text and the message goes to the log.
  EXPECT_EQ(result.value.toString().toStdString(), "");
  EXPECT_TRUE(capture.contains("hex string must have even length"));
}

// Key operations handed in by the app controller, answering by the key.
class NamingKeys final : public KeyOperations {
 public:
  // The text operations that return the key put a different prefix before it, so a slot wired to
  // the wrong operation, or one that loses its argument, shows in the result: compressing "04ab"
  // must give "z04ab", decompressing "zab" must give "0xzab".
  bool isAlias(const std::string& value) const override { return value == "Keen Amber Dolphin"; }
  std::string generateAlias(const std::string& key) const override { return "alias of " + key; }
  std::string compressPk(const std::string& key) const override { return "z" + key; }
  std::string decompressPk(const std::string& key) const override { return "0x" + key; }
  std::string compressCommunityKey(const std::string& key) const override { return "c" + key; }
  std::string decompressCommunityKey(const std::string& key) const override { return "d" + key; }
  std::string changeCommunityKeyCompression(const std::string& key) const override {
    return "x" + key;
  }
  // This answer and the next two ignore the key, so they show only that the right operation was
  // reached.
  std::string emojiHashAsJson(const std::string&) const override { return "[\"🙂\"]"; }
  std::string colorHashAsJson(const std::string&) const override { return "[[1,2]]"; }
  std::int64_t colorId(const std::string&) const override { return 7; }
};

// The key operations come from the services above this floor: until the app
// controller hands them in, QML gets false, "" or 0 from each; after, the
// answer of the services.
TEST(UtilsFromQml, KeyOperationsAnswerEmptyUntilTheServicesAreHandedIn) {
  auto utils = Utils::newUtils();
  const qml::QVariant variant(*utils);
  struct Case {
    std::string expression, before, after;
  };
  // The value before follows the slot's return type: "false" for the boolean, "0" for the number
  // and "" for texts.
  const std::vector<Case> cases{
      {"globalUtils.isAlias('Keen Amber Dolphin')", "false", "true"},
      {"globalUtils.generateAlias('0x04ab')", "", "alias of 0x04ab"},
      {"globalUtils.getCompressedPk('04ab')", "", "z04ab"},
      {"globalUtils.getDecompressedPk('zab')", "", "0xzab"},
      {"globalUtils.compressCommunityKey('k')", "", "ck"},
      {"globalUtils.decompressCommunityKey('k')", "", "dk"},
      {"globalUtils.changeCommunityKeyCompression('k')", "", "xk"},
      {"globalUtils.getEmojiHashAsJson('0x04ab')", "", "[\"🙂\"]"},
      {"globalUtils.getColorHashAsJson('0x04ab')", "", "[[1,2]]"},
      {"globalUtils.getColorId('0x04ab')", "0", "7"},
  };
  // Both passes use the same object, so operations handed in late must take effect on one that is
  // already in use. The order matters, as nothing takes the operations away again.
  for (const bool handedIn : {false, true}) {
    if (handedIn) utils->setKeyOperations(std::make_shared<NamingKeys>());
    for (const auto& c : cases) {
      const auto result = test::evaluateQml(c.expression, {{"globalUtils", &variant}});
      // In the first pass most expected answers are empty, and a failed expression would look the
      // same; this check tells the two apart.
      EXPECT_EQ(result.error, "") << c.expression;
      EXPECT_EQ(result.value.toString().toStdString(), handedIn ? c.after : c.before)
          << c.expression;
    }
  }
}

}  // namespace
}  // namespace velkor::global

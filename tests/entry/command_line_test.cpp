/*
 * Runs parseCommandLine over argument lists given without the program's name, and compares its
 * exit code, texts and options with what is expected. The table covers reading and refusing
 * options; two plain tests cover the help text and shell completion, which both end with code 0
 * but hand back no options. A caller therefore has to look at the options, and not only the exit
 * code, to know whether to go on.
 */
#include "constants/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velkor::constants {
namespace {

constexpr const char* kExe = "velkor-desktop";
constexpr const char* kDefault = "/home/u/.local/share/Velkor";

// Rows fill these fields by position, so a new field belongs at the end or in every row. In a
// refused row dataDir is nullopt and uri is not compared.
struct CommandLineCase {
  const char* name;
  std::vector<std::string> arguments;
  int exitCode;
  std::optional<std::string> dataDir;  // set when the options are read
  std::string uri;
  std::string standardError;
};

const std::string kStrayError =
    "The command 'velkor-desktop' does not accept arguments\n"
    "Try velkor-desktop --help for more information.\n";

// The name comes without its dashes or value: "--version" is reported as 'version' and "-x=1" as
// 'x'.
std::string unknown(const std::string& name) {
  return "Unrecognized option '" + name + "'\nTry velkor-desktop --help for more information.\n";
}

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ReadsOptionsByTheProgramsRules) {
  const CommandLineCase& c = GetParam();
  // The arguments pass the serial number filter first, so the "-psn_0_1" row checks both functions
  // together.
  const CommandLineOutcome outcome =
      parseCommandLine(kExe, withoutProcessSerialNumbers(c.arguments), kDefault);
  EXPECT_EQ(outcome.exitCode, c.exitCode);
  EXPECT_EQ(outcome.standardError, c.standardError);
  // An assertion rather than an expectation: it ends the row before *c.dataDir could read an empty
  // optional.
  ASSERT_EQ(outcome.options.has_value(), c.dataDir.has_value());
  if (outcome.options) {
    EXPECT_EQ(outcome.options->dataDir, *c.dataDir);
    EXPECT_EQ(outcome.options->uri, c.uri);
  }
}

// An empty value takes the next argument unless that is an option: "--dataDir=" before "/next"
// gives "/next", but before "--uri=x" it stays "" and does not fall back to the default. The row
// names become test names, so they must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        CommandLineCase{"NoOptionsTakeTheDefault", {}, 0, kDefault, "", ""},
        CommandLineCase{"EqualsSeparator", {"--dataDir=/tmp/p"}, 0, "/tmp/p", "", ""},
        CommandLineCase{"ColonSeparator", {"--dataDir:/tmp/p"}, 0, "/tmp/p", "", ""},
        CommandLineCase{"ShortFormWithColon", {"-d:/tmp/p"}, 0, "/tmp/p", "", ""},
        CommandLineCase{"ShortFormWithEquals", {"-d=/tmp/p"}, 0, "/tmp/p", "", ""},
        CommandLineCase{"NamesIgnoreCase", {"--datadir=/a"}, 0, "/a", "", ""},
        CommandLineCase{"NamesIgnoreUnderscores", {"--DATA_DIR=/b"}, 0, "/b", "", ""},
        CommandLineCase{"ShortNameIgnoresCase", {"-D:/c"}, 0, "/c", "", ""},
        CommandLineCase{"ValueKeepsLaterSeparators",
                        {"--uri=velkor-app://u/a=b:c"},
                        0,
                        kDefault,
                        "velkor-app://u/a=b:c",
                        ""},
        CommandLineCase{
            "EmptyValueTakesTheNextArgument", {"--dataDir=", "/next"}, 0, "/next", "", ""},
        CommandLineCase{"EmptyValueDoesNotTakeAnOption", {"--dataDir=", "--uri=x"}, 0, "", "x", ""},
        CommandLineCase{"BlankSeparatedValueIsAStrayArgument",
                        {"--dataDir", "/tmp/p"},
                        1,
                        std::nullopt,
                        "",
                        kStrayError},
        CommandLineCase{"BareWordIsRefused", {"--uri=x", "word"}, 1, std::nullopt, "", kStrayError},
        CommandLineCase{"VersionIsUnknown", {"--version"}, 1, std::nullopt, "", unknown("version")},
        CommandLineCase{"UnknownShortOption", {"-x=1"}, 1, std::nullopt, "", unknown("x")},
        CommandLineCase{
            "ProcessSerialNumberIsIgnored", {"-d:/tmp/p", "-psn_0_1"}, 0, "/tmp/p", "", ""},
        CommandLineCase{"LaterOptionWins", {"--uri=a", "--uri=b"}, 0, kDefault, "b", ""}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

TEST(CommandLineHelp, WritesTheUsageAndEndsWithZero) {
  for (const std::string flag : {"--help", "--HELP", "--he_lp"}) {
    const auto outcome = parseCommandLine(kExe, {flag}, kDefault);
    EXPECT_EQ(outcome.exitCode, 0) << flag;
    EXPECT_FALSE(outcome.options.has_value()) << flag;
    EXPECT_EQ(outcome.standardOutput, usageText(kExe)) << flag;
  }
  const std::string usage = usageText(kExe);
  EXPECT_EQ(usage.rfind(
                "Usage: \nvelkor-desktop [OPTIONS]...\nThe following options are available:\n", 0),
            0u);
  EXPECT_NE(usage.find("-d, --dataDir"), std::string::npos);
  EXPECT_NE(usage.find("Velkor Desktop data directory [=defaultDataDir()]."), std::string::npos);
  EXPECT_NE(usage.find("--uri"), std::string::npos);
  EXPECT_NE(usage.find("velkor-app:// URI to open a chat or other."), std::string::npos);
}

// The request holds the typed line and the cursor's place in it. "velkor-desktop --da" is 19
// characters long, so 19 is its end and the word to complete is "--da". The "--bogus" argument
// would be refused in a normal read; here it is not looked at.
TEST(CommandLineCompletion, WritesTheMatchingOptionNamesInsteadOfReading) {
  const auto outcome =
      parseCommandLine(kExe, {"--bogus"}, kDefault, CompletionRequest{"velkor-desktop --da", "19"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_FALSE(outcome.options.has_value());
  EXPECT_EQ(outcome.standardOutput, "--dataDir\n");
  const auto all = parseCommandLine(kExe, {}, kDefault, CompletionRequest{"velkor-desktop -", ""});
  EXPECT_EQ(all.standardOutput, "");  // COMP_POINT 0: the word before the cursor is empty
  // 17 is again the end of the line: 14 for the name, a blank and two dashes. Every long name
  // matches, and their order is checked too.
  const auto dashes =
      parseCommandLine(kExe, {}, kDefault, CompletionRequest{"velkor-desktop --", "17"});
  EXPECT_EQ(dashes.standardOutput, "--dataDir\n--uri\n--help\n");
}

}  // namespace
}  // namespace velkor::constants

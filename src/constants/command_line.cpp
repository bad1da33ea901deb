/*
 * Turns the program's arguments into a CommandLineOutcome in two passes. parseCommandLine first
 * walks the arguments itself, checks each name against the options registered in Parser and joins
 * it with its value; then it hands the joined forms to CLI11, which writes into the
 * CommandLineOptions that Parser was built with. A help request, a stray argument or an unknown
 * name ends the first pass at once, and a completion request bypasses both. Nothing is printed
 * here: texts and exit code travel back in the outcome, where absent options mean that the process
 * is to end.
 */
#include "constants/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>

namespace velkor::constants {
namespace {

constexpr std::string_view kDataDirHelp = "Velkor Desktop data directory";
constexpr std::string_view kUriHelp = "velkor-app:// URI to open a chat or other";
// What the usage text shows as the default of --dataDir.
constexpr std::string_view kDataDirDefaultText = "defaultDataDir()";

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// One option as written, already joined with its value.
struct OptionToken {
  std::string flag;   // "--name" or "-n", as written
  std::string value;  // empty when none was given
  bool isHelp = false;
};

// The parser with the program's options; `options` receives the values.
struct Parser {
  // `options` must outlive the parsing: the CLI11 options keep references to its two strings and
  // write to them during parse.
  explicit Parser(std::string_view executableName, CommandLineOptions& options)
      : app("", std::string(executableName)) {
    // Drops CLI11's built-in help, so that the --help added below is an ordinary flag which
    // parseCommandLine finds and answers with usageText.
    app.set_help_flag();
    app.allow_extras(false);
    // These defaults reach only options added afterwards, so they have to come first. With
    // TakeLast, --uri=a --uri=b gives b instead of an error.
    app.option_defaults()->ignore_case()->ignore_underscore()->multi_option_policy(
        CLI::MultiOptionPolicy::TakeLast);
    dataDir = app.add_option("-d,--dataDir", options.dataDir, std::string(kDataDirHelp));
    // Zero values are allowed, so a bare --dataDir parses and counts as given; the default folder
    // does not replace it.
    dataDir->expected(0, 1);
    uri = app.add_option("--uri", options.uri, std::string(kUriHelp));
    uri->expected(0, 1);
    help = app.add_flag("--help");
  }

  // The option that `flag` names, matched without regard to case and
  // underscores; null when there is none.
  [[nodiscard]] const CLI::Option* find(const std::string& flag) const {
    for (const CLI::Option* option : {dataDir, uri, help}) {
      if (option->check_name(flag)) return option;
    }
    return nullptr;
  }

  // Owns the options that the three pointers below refer to.
  CLI::App app;
  CLI::Option* dataDir = nullptr;
  CLI::Option* uri = nullptr;
  CLI::Option* help = nullptr;
};

std::string hint(std::string_view executableName) {
  return "Try " + std::string(executableName) + " --help for more information.\n";
}

CommandLineOutcome failure(std::string_view executableName, std::string message) {
  CommandLineOutcome outcome;
  outcome.exitCode = 1;
  outcome.standardError = std::move(message) + "\n" + hint(executableName);
  return outcome;
}

// Lower case without underscores, the form option names are compared in.
std::string comparable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != '_') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

// Offers the names that begin with the word at the cursor. For the line "velkor --da" and point 11
// the word is "--da" and "--dataDir" is written; a word of "--" gives the three long names.
CommandLineOutcome complete(const CompletionRequest& request) {
  std::size_t point = 0;
  const std::string& p = request.point.empty() ? std::string("0") : request.point;
  // Text that is no number leaves `point` at 0, so the word is empty and no name is offered.
  std::from_chars(p.data(), p.data() + p.size(), point);
  const std::string_view line =
      std::string_view(request.line).substr(0, std::min(point, request.line.size()));
  const std::size_t blank = line.find_last_of(" \t");
  const std::string_view word = blank == std::string_view::npos ? line : line.substr(blank + 1);

  CommandLineOutcome outcome;
  if (!startsWith(word, "-")) return outcome;
  const std::string wanted = comparable(word);
  for (const std::string_view name : {"-d", "--dataDir", "--uri", "--help"}) {
    if (startsWith(comparable(name), wanted)) {
      outcome.standardOutput += std::string(name) + "\n";
    }
  }
  return outcome;
}

}  // namespace

std::vector<std::string> withoutProcessSerialNumbers(std::vector<std::string> arguments) {
  std::erase_if(arguments, [](const std::string& a) { return startsWith(a, "-psn_"); });
  return arguments;
}

std::string usageText(std::string_view executableName) {
  std::string text = "Usage: \n";
  text += std::string(executableName) + " [OPTIONS]...\n";
  text += "The following options are available:\n";
  text += " -d, --dataDir                " + std::string(kDataDirHelp) +
          " [=" + std::string(kDataDirDefaultText) + "].\n";
  text += "     --uri                    " + std::string(kUriHelp) + ".\n";
  return text;
}

CommandLineOutcome parseCommandLine(std::string_view executableName,
                                    const std::vector<std::string>& arguments,
                                    const std::string& defaultDataDir,
                                    const std::optional<CompletionRequest>& completion) {
  if (completion && !completion->line.empty()) {
    return complete(*completion);
  }

  CommandLineOptions options;
  Parser parser(executableName, options);

  // Reads the arguments in order; the first help request or fault decides.
  std::vector<OptionToken> tokens;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool isLong = startsWith(argument, "--");
    const std::size_t nameStart = isLong ? 2 : 1;
    // "-" and "--" alone count as stray arguments, like a word without a dash.
    if (!startsWith(argument, "-") || argument.size() <= nameStart) {
      return failure(executableName,
                     "The command '" + std::string(executableName) + "' does not accept arguments");
    }
    const std::size_t separator = argument.find_first_of("=:", nameStart);
    const std::string name = argument.substr(nameStart, separator - nameStart);
    OptionToken token;
    // A one-dash name of several letters is a long name too.
    token.flag = (isLong || name.size() > 1 ? "--" : "-") + name;
    if (separator != std::string::npos) {
      token.value = argument.substr(separator + 1);
      if (token.value.empty() && i + 1 < arguments.size() && !startsWith(arguments[i + 1], "-")) {
        // The increment consumes the next argument; otherwise the loop would meet it again and
        // refuse it as stray.
        token.value = arguments[++i];
      }
    }
    const CLI::Option* option = name.empty() ? nullptr : parser.find(token.flag);
    if (option == nullptr) {
      return failure(executableName, "Unrecognized option '" + name + "'");
    }
    // Later arguments are not looked at: "--help x" gives the usage, while "x --help" has already
    // failed at x.
    if (option == parser.help) {
      CommandLineOutcome outcome;
      outcome.standardOutput = usageText(executableName);
      return outcome;
    }
    tokens.push_back(std::move(token));
  }

  // Only options joined with their values reach the parser, so it never takes
  // a stray argument for a value.
  std::vector<std::string> canonical;
  for (const OptionToken& token : tokens) {
    if (startsWith(token.flag, "--")) {
      // A long name needs "=" before its value, while a short one takes it directly: -d=/x becomes
      // -d/x.
      canonical.push_back(token.value.empty() ? token.flag : token.flag + "=" + token.value);
    } else {
      canonical.push_back(token.flag + token.value);
    }
  }
  std::reverse(canonical.begin(), canonical.end());  // CLI11 reads a reversed list
  try {
    parser.app.parse(canonical);
  } catch (const CLI::ParseError& error) {
    return failure(executableName, error.what());
  }
  if (parser.dataDir->count() == 0) {
    options.dataDir = defaultDataDir;
  }
  CommandLineOutcome outcome;
  outcome.options = std::move(options);
  return outcome;
}

}  // namespace velkor::constants

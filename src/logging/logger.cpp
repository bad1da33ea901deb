/*
 * Formats a log record as one line of text and delivers it to standard output, a forwarder
 * callback and a log file. Logger::write checks the level, formats without a lock, then takes the
 * shared mutex twice: first to print and fetch the forwarder, then, after calling it, to reach the
 * file. Lines logged before openLogFile are kept for the file only if keepEarlyLines was called
 * first. The active level is an atomic outside the mutex, so a filtered record costs no locking.
 */
#include "logging/logger.h"

#include <fmt/format.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "logging/cut_for_log.h"

namespace velkor::logging {
namespace {

// The mutex guards the other members. It is held for a whole line at a time, so lines from
// different threads do not mix within standard output or the file, though the two may show them in
// a different order.
struct Sinks {
  std::mutex mutex;
  // Shared with the writers calling it, so a replaced one can be waited out.
  std::shared_ptr<const LineForwarder> forwarder;
  // Owned here; null before the first successful open, after a failed one and after closeLogFile.
  std::FILE* file = nullptr;
  // Lines kept while no file is open yet, for the file once it is.
  bool keepingEarly = false;
  std::vector<std::string> early;
  std::size_t earlyLeftOut = 0;
  bool standardOutput = true;
};

Sinks& sinks() {
  static Sinks* instance = new Sinks();  // outlives static destructors of callers
  return *instance;
}

// A start that logs more before its log file opens is not starting normally.
constexpr std::size_t kMaxEarlyLines = 1000;

// None is the lowest level, so records of all levels pass until setLogLevel is called.
std::atomic<int> activeLevel{static_cast<int>(LogLevel::None)};

// Bytes a terminal would act on (ESC starts a control sequence, BEL rings):
// text from outside reaches the lines, so these never go out raw.
bool isControl(char c) {
  // Where plain char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
  // bytes without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

void appendHexEscape(std::string& out, char c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  out += "\\x";
  // High half first: ESC, 0x1b, gives the digits 1 and b, so \x1b.
  out.push_back(kDigits[byte >> 4]);
  out.push_back(kDigits[byte & 0xf]);
}

bool needsEscape(const std::string& text) {
  for (char c : text) {
    if (c == '"' || c == '\\' || isControl(c)) {
      return true;
    }
  }
  return false;
}

// The message stays unquoted; only its control bytes are written as \xNN.
void appendMessage(std::string& out, std::string_view text) {
  // A line break becomes \x0a here, which keeps the record on one line; in a field value it
  // becomes \n.
  for (char c : text) {
    if (isControl(c)) {
      appendHexEscape(out, c);
    } else {
      out.push_back(c);
    }
  }
}

void appendEscaped(std::string& out, const std::string& text) {
  out.push_back('"');
  for (char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      // Doubled, so that a backslash in the text cannot be taken for the start of an escape.
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (isControl(c)) {
          appendHexEscape(out, c);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

void appendValue(std::string& out, const Field::Value& value) {
  if (const auto* full = std::get_if<std::string>(&value)) {
    // Cutting comes before escaping, so the written value can be longer than the limit: one
    // control byte may take four characters. An empty `cut` means the text fitted, as a cut text
    // at least holds the note of its length.
    const std::string cut =
        full->size() > kMaxLoggedTextBytes ? cutForLog(*full, kMaxLoggedTextBytes) : std::string();
    const std::string* text = cut.empty() ? full : &cut;
    // Quotes appear only where needed to find the value's end: ab stays ab, a b becomes "a b", and
    // a"b becomes "a\"b". An empty text leaves nothing after the equals sign.
    if (needsEscape(*text)) {
      appendEscaped(out, *text);
    } else if (text->find_first_of(" =") != std::string::npos) {
      out.push_back('"');
      out += *text;
      out.push_back('"');
    } else {
      out += *text;
    }
  } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
    out += std::to_string(*i);
  } else if (const auto* u = std::get_if<std::uint64_t>(&value)) {
    out += std::to_string(*u);
  } else if (const auto* d = std::get_if<double>(&value)) {
    out += fmt::format("{}", *d);
  } else if (const auto* b = std::get_if<bool>(&value)) {
    out += *b ? "true" : "false";
  }
}

// The views must be of string literals: write passes their data() to fputs, which needs the
// terminating null.
std::string_view colourOf(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
    case LogLevel::Debug:
      return "\x1b[36m";
    case LogLevel::Info:
      return "\x1b[32m";
    case LogLevel::Notice:
      return "\x1b[34m";
    case LogLevel::Warn:
      return "\x1b[33m";
    case LogLevel::Error:
    case LogLevel::Fatal:
      return "\x1b[31m";
    case LogLevel::None:
      break;
  }
  return "";
}

// The kernel's thread id, the one that system tools show, not the pthread handle.
std::int64_t currentThreadId() { return static_cast<std::int64_t>(::syscall(SYS_gettid)); }

std::string fileAndLine(const std::source_location& where) {
  std::string_view path = where.file_name();
  auto slash = path.find_last_of('/');
  if (slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
  }
  return fmt::format("{}:{}", path, where.line());
}

}  // namespace

void setLogLevel(LogLevel level) { activeLevel.store(static_cast<int>(level)); }

LogLevel logLevel() { return static_cast<LogLevel>(activeLevel.load()); }

// With Warn (5) active, Error (6) passes and Info (3) does not.
bool isEnabled(LogLevel level) { return static_cast<int>(level) >= activeLevel.load(); }

namespace {
// How deep this thread is inside forwarder calls.
thread_local int forwardingDepth = 0;
}  // namespace

// Once this returns, the old forwarder runs nowhere and is called no more
// (its owner may be gone next), unless it is this thread's own caller.
void setLineForwarder(LineForwarder forwarder) {
  // Declared outside the locked block so that the old forwarder is destroyed with the mutex free;
  // its destructor may run code that logs.
  std::shared_ptr<const LineForwarder> old;
  {
    std::lock_guard lock(sinks().mutex);
    // After the exchange no writer can fetch the old forwarder, so its use count only falls as
    // running calls end.
    old = std::exchange(
        sinks().forwarder,
        forwarder ? std::make_shared<const LineForwarder>(std::move(forwarder)) : nullptr);
  }
  // A forwarder that replaces itself would otherwise wait for the reference held by the write that
  // called it, and hang.
  if (forwardingDepth > 0) return;
  while (old && old.use_count() > 1) std::this_thread::yield();
}

namespace {

// Lock held.
void forgetEarlyLines() {
  sinks().keepingEarly = false;
  sinks().early.clear();
  // clear alone would keep the vector's capacity, which is of no use once the file is open.
  sinks().early.shrink_to_fit();
  sinks().earlyLeftOut = 0;
}

}  // namespace

bool openLogFile(const std::string& path) {
  std::error_code ignored;
  // The error can be ignored: if the folder is missing, fopen fails and the answer is false.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::FILE* file = std::fopen(path.c_str(), "a");
  std::lock_guard lock(sinks().mutex);
  if (sinks().file != nullptr) {
    std::fclose(sinks().file);
  }
  // Stored even when null: after a failed open the previous file is closed, the early lines are
  // dropped and no file is written.
  sinks().file = file;
  if (file != nullptr) {
    for (const auto& line : sinks().early) std::fwrite(line.data(), 1, line.size(), file);
    // With 1200 early lines, the file gets the first 1000 and a note of 200 left out.
    if (sinks().earlyLeftOut > 0) {
      std::fprintf(file, "(%zu more lines from before the log file was opened are left out)\n",
                   sinks().earlyLeftOut);
    }
    std::fflush(file);
  }
  forgetEarlyLines();
  return file != nullptr;
}

void closeLogFile() {
  std::lock_guard lock(sinks().mutex);
  if (sinks().file != nullptr) {
    std::fclose(sinks().file);
    sinks().file = nullptr;
  }
  forgetEarlyLines();
}

void keepEarlyLines() {
  std::lock_guard lock(sinks().mutex);
  // Has an effect only while no file is open; openLogFile and closeLogFile both switch it off
  // again.
  sinks().keepingEarly = true;
}

void setStandardOutputEnabled(bool enabled) {
  std::lock_guard lock(sinks().mutex);
  sinks().standardOutput = enabled;
}

std::string currentTimestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
  const long offset = local.tm_gmtoff;
  // The sign is split off first so that hours and minutes both come out positive: -12600 seconds
  // gives 3 and 30, written -03:30.
  const long absOffset = offset < 0 ? -offset : offset;
  return fmt::format("{}.{:03}{}{:02}:{:02}", date, millis, offset < 0 ? '-' : '+',
                     absOffset / 3600, (absOffset % 3600) / 60);
}

// Time, thread and place come in as arguments, so the result depends on the inputs alone. The
// closing line break is part of the result, and write relies on it.
std::string formatLine(LogLevel level, std::string_view message, std::string_view topic,
                       Fields fields, std::string_view timestamp, std::int64_t threadId,
                       std::string_view file) {
  std::string line;
  line.reserve(128);
  line += shortName(level);
  line.push_back(' ');
  line += timestamp;
  if (!message.empty()) {
    line.push_back(' ');
    const std::string cut =
        message.size() > kMaxLoggedTextBytes ? cutForLog(message, kMaxLoggedTextBytes) : "";
    appendMessage(line, cut.empty() ? message : std::string_view(cut));
    // Pads short messages so that the fields line up: 10 bytes get 32 spaces. The test also keeps
    // the unsigned subtraction from wrapping on longer messages. The count is of bytes before
    // escaping.
    if (message.size() < 42) {
      line.append(42 - message.size(), ' ');
    }
  }
  if (!topic.empty()) {
    line += " topics=\"";
    line += topic;
    line.push_back('"');
  }
  line += " tid=";
  line += std::to_string(threadId);
  line += " file=";
  appendValue(line, std::string(file));
  for (const Field& field : fields) {
    line.push_back(' ');
    line += field.name;
    line.push_back('=');
    appendValue(line, field.value);
  }
  line.push_back('\n');
  return line;
}

void Logger::write(LogLevel level, std::string_view message, Fields fields,
                   std::source_location where) const {
  if (!isEnabled(level)) {
    return;
  }
  // A standard exception from formatting or the forwarder ends here instead of reaching the code
  // that logs; the sinks not yet served miss the record.
  try {
    const std::string line = formatLine(level, message, topic_, fields, currentTimestamp(),
                                        currentThreadId(), fileAndLine(where));
    std::shared_ptr<const LineForwarder> forwarder;
    {
      std::lock_guard lock(sinks().mutex);
      if (sinks().standardOutput) {
        std::fputs(colourOf(level).data(), stdout);
        // Leaves out the line break so that the colour is reset before the line ends.
        std::fwrite(line.data(), 1, line.size() - 1, stdout);
        std::fputs("\x1b[0m\n", stdout);
        std::fflush(stdout);
      }
      // This copy keeps the forwarder alive during the call and is what setLineForwarder waits
      // for.
      forwarder = sinks().forwarder;
    }
    // Outside the lock: the forwarder may log a failure of its own.
    if (forwarder) {
      // Counting down in a destructor keeps the depth right when the forwarder throws.
      struct Depth {
        Depth() { ++forwardingDepth; }
        ~Depth() { --forwardingDepth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
      } depth;
      (*forwarder)(level, line);
      // Given up before the file is written, so a waiting setLineForwarder is not held up by the
      // disk.
      forwarder.reset();
    }
    std::lock_guard lock(sinks().mutex);
    // The file is looked at afresh, as another thread may have opened or closed it during
    // forwarding.
    if (sinks().file == nullptr && sinks().keepingEarly) {
      if (sinks().early.size() < kMaxEarlyLines) {
        sinks().early.push_back(line);
      } else {
        ++sinks().earlyLeftOut;
      }
    }
    if (sinks().file != nullptr) {
      std::fwrite(line.data(), 1, line.size(), sinks().file);
      // Flushed line by line, because endProcessNow flushes only the standard streams before
      // _Exit.
      std::fflush(sinks().file);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "log record not delivered: %s\n", e.what());
  }
}

}  // namespace velkor::logging

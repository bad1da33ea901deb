// Arbitrary text as a file of a Discord export, read as the wizard's look
// at the files and the import read it: the file, and two parts of one
// channel joined. Reading never throws; a channel's messages stay in time
// order and within the message cap; a file with an error is left out.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "community/discord_export.h"
#include "relay/envelope_limits.h"

namespace {

namespace discord = velkor::standin::community::discord;

const std::string& exportFile() {
  static const std::string path = [] {
    const char* tmp = std::getenv("TMPDIR");
    return (std::filesystem::path(tmp != nullptr ? tmp : "/tmp") /
            ("discord-export-fuzz-" + std::to_string(::getpid()) + ".json"))
        .string();
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(exportFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::vector<discord::Channel> files;
  files.push_back(discord::readChannel(exportFile()));
  files.push_back(discord::readChannel(exportFile()));
  const bool fatal = files[0].problem && files[0].problem->code >= discord::kFatal;
  (void)discord::fileProblems(files);
  const std::vector<discord::Channel> channels = discord::joinChannels(std::move(files));
  if (fatal != channels.empty()) __builtin_trap();
  for (const discord::Channel& c : channels) {
    if (c.files.size() != 2) __builtin_trap();
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      if (i > 0 && c.messages[i - 1].timestamp > c.messages[i].timestamp) __builtin_trap();
      if (c.messages[i].content.size() > velkor::standin::relay::kMaxMessageTextBytes)
        __builtin_trap();
    }
  }
  (void)discord::extract({exportFile(), exportFile()});
  return 0;
}

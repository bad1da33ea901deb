/*
 * Turns Discord export files into one JSON listing of categories, channels, errors and server.
 * readChannel reads one file into a Channel, choosing a reader by the document's shape, and
 * records a failure in that Channel's problem through worse. joinChannels then merges the files
 * that share a channel id and moves threads under their parents' categories. Both steps count on
 * messages being in time order, since the front message is taken as the oldest. extract runs the
 * whole path and collects the problems before joining, because joining consumes the files.
 */
#include "community/discord_export.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>

#include "community/discord_chat_exporter.h"
#include "community/discord_summary.h"
#include "regular_file.h"
#include "velkor_chain/json_nesting.h"

namespace velkor::standin::community::discord {

namespace {

// An export file larger than this is refused whole.
constexpr std::size_t kMaxFileBytes = 32 * 1024 * 1024;
// What one look at a set of files reads at most, all of them together.
constexpr std::uintmax_t kMaxExtractBytes = 256ULL * 1024 * 1024;

// A missing key, a value that is no string and an empty string all come back as "", so callers
// test only for empty.
std::string textOf(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Stable, so messages of the same second keep the order they were listed in. inPartOrder and
// extract read the front message as the oldest and depend on this sort.
void inTimeOrder(std::vector<Message>& messages) {
  std::stable_sort(messages.begin(), messages.end(),
                   [](const Message& a, const Message& b) { return a.timestamp < b.timestamp; });
}

// -1 marks a character that is no hex digit; localPath then copies the percent sign as it stands.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Our own shape: times in seconds, an author's name and attachment names.
void readOwnChannel(const Json& doc, Channel& c) {
  const auto channel = doc.find("channel");
  if (channel == doc.end() || !channel->is_object() || textOf(*channel, "id").empty() ||
      textOf(*channel, "name").empty()) {
    worse(c, kFatal, "the file is no Discord export: it holds no channel");
    return;
  }
  c.id = textOf(*channel, "id");
  c.name = textOf(*channel, "name");
  c.topic = textOf(*channel, "topic");
  if (const auto category = channel->find("category");
      category != channel->end() && category->is_object()) {
    c.categoryId = textOf(*category, "id");
    c.categoryName = textOf(*category, "name");
    // An id without a name is dropped, so that extract lists no category with a blank name.
    if (c.categoryName.empty()) c.categoryId.clear();
  }
  bool badTimes = false;
  const auto messages = doc.find("messages");
  // This is no fatal problem: the channel stays, and readChannel reports it as empty.
  if (messages == doc.end() || !messages->is_array()) return;
  for (const auto& m : *messages) {
    if (!m.is_object()) continue;
    const auto time = m.find("timestamp");
    // The type is checked before the value is read. The upper bound leaves room to multiply the
    // seconds by 1000 within 64 bits. Zero is refused too, which lets extract use 0 for "no
    // message yet".
    if (time == m.end() || !time->is_number_integer() || time->get<std::int64_t>() <= 0 ||
        time->get<std::int64_t>() > std::numeric_limits<std::int64_t>::max() / 1000) {
      badTimes = true;
      continue;
    }
    Message one;
    one.id = textOf(m, "id");
    one.timestamp = time->get<std::int64_t>();
    if (const auto author = m.find("author"); author != m.end() && author->is_object()) {
      one.author.id = textOf(*author, "id");
      one.author.name = textOf(*author, "name");
    }
    LeftOut counts;
    one.content = cutToMessageCap(textOf(m, "content"), counts);
    if (const auto files = m.find("attachments"); files != m.end() && files->is_array()) {
      for (const auto& f : *files) {
        if (!f.is_object() || textOf(f, "fileName").empty()) continue;
        Attachment named;
        named.fileName = textOf(f, "fileName");
        one.attachments.push_back(std::move(named));
      }
    }
    if (one.content.empty() && one.attachments.empty()) ++counts.emptyMessages;
    // Filed before an empty message is skipped, so that what is left out still counts. An entry is
    // made even when nothing was left out: joinFiles needs it to replace the counts of another
    // file's copy.
    countLeftOut(c, one.id, counts);
    if (counts.emptyMessages > 0) continue;
    c.messages.push_back(std::move(one));
  }
  if (badTimes) worse(c, kWarning, "messages with bad timestamps were left out");
}

}  // namespace

// Without an id a message can't be matched with its copies in other files, so its counts go
// straight into the channel's sum. With one they wait under the id until joinChannels has settled
// which copy counts; a second filing under the same id replaces the first.
void countLeftOut(Channel& c, const std::string& messageId, const LeftOut& counts) {
  if (messageId.empty()) {
    addLeftOut(c.leftOut, counts);
  } else {
    c.leftOutById[messageId] = counts;
  }
}

// A channel holds one problem, the one with the highest code. At equal codes the first stays:
// after two warnings only the first one's words are reported.
void worse(Channel& c, int code, const std::string& message) {
  if (!c.problem || c.problem->code < code) c.problem = Problem{code, message};
}

std::string localPath(const std::string& fileText) {
  std::string text = fileText;
  if (text.starts_with("file://")) text = text.substr(7);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie within the text: "%41" has them (0 + 2 < 3), "%4" does not.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hexValue(text[i + 1]);
      const int lo = hexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

Channel readChannel(const std::string& fileText) {
  Channel c;
  c.file = fileText;
  // Set before anything can fail, so that a file that can't be read is still named in the errors.
  c.files = {fileText};
  std::string why;
  const auto text = readRegularFile(localPath(fileText), kMaxFileBytes, true, &why);
  if (!text) {
    worse(c, kFatal, why);
    return c;
  }
  Json doc;
  try {
    // Nesting that is too deep arrives as an exception, bad syntax as a discarded value; both
    // become a fatal problem on the channel.
    doc = chain::parseWithinNesting(*text);
  } catch (const chain::NestingTooDeep& e) {
    worse(c, kFatal, std::string("the file ") + e.what());
    return c;
  }
  if (doc.is_discarded() || !doc.is_object()) {
    worse(c, kFatal, "not a JSON export file");
    return c;
  }
  if (isChatExporterDocument(doc)) {
    // Relative media paths in the export are resolved against the file's own folder, hence the
    // parent path.
    readChatExporterChannel(doc, std::filesystem::path(localPath(fileText)).parent_path(), c);
  } else {
    readOwnChannel(doc, c);
  }
  if (c.problem && c.problem->code >= kFatal) return c;
  inTimeOrder(c.messages);
  if (c.messages.empty()) worse(c, kEmptyChannel, "the channel has no messages");
  return c;
}

// The type may be a name, such as "GuildPublicThread", or a number written as text. readOwnChannel
// sets no type, so this matters for the other reader's channels.
bool Channel::isThread() const {
  return (type.starts_with("Guild") && type.ends_with("Thread")) || type == "10" || type == "11" ||
         type == "12";
}

namespace {

// The later files of a channel joined to its first, all at once: each
// message once (of copies with one id, the one edited last), sorted once;
// what the files left out adds up, a message several hold counted once (as
// its kept copy's file counted it).
void joinFiles(Channel& channel, std::vector<Channel>& later) {
  // The places stay valid because messages are only appended or replaced where they stand until
  // the sort at the very end.
  std::unordered_map<std::string, std::size_t> at;      // message id → its place
  // 0 stands for the channel's first file, f + 1 for later[f].
  std::unordered_map<std::string, std::size_t> keptIn;  // message id → file of its copy
  for (std::size_t i = 0; i < channel.messages.size(); ++i) {
    if (const std::string& id = channel.messages[i].id; !id.empty()) {
      at.emplace(id, i);
      keptIn.emplace(id, 0);
    }
  }
  for (std::size_t f = 0; f < later.size(); ++f) {
    Channel& file = later[f];
    channel.files.push_back(file.file);
    for (Message& m : file.messages) {
      if (m.id.empty()) {
        channel.messages.push_back(std::move(m));
        continue;
      }
      // The size before the append is the place the message will get if its id is new.
      const auto [found, added] = at.emplace(m.id, channel.messages.size());
      if (added) {
        keptIn[m.id] = f + 1;
        channel.messages.push_back(std::move(m));
      } else if (m.editedTimestamp > channel.messages[found->second].editedTimestamp) {
        keptIn[m.id] = f + 1;
        channel.messages[found->second] = std::move(m);
      }
    }
    addLeftOut(channel.leftOut, file.leftOut);
    // merge leaves entries whose key is already there, so the earliest file's name for a role or
    // person wins.
    channel.roles.merge(file.roles);
    channel.people.merge(file.people);
    if (channel.guild.name.empty()) channel.guild = file.guild;
  }
  // A message left out by every file holding it counts as its first did.
  for (std::size_t f = 0; f < later.size(); ++f) {
    // A second pass, since keptIn is final only once every file's messages are in. If files 0, 1
    // and 2 hold a message and file 2 has its last edit, keptIn says 2, so the counts of later[1]
    // replace those of file 0 and later[0]'s are passed over.
    for (auto& [id, counts] : later[f].leftOutById) {
      const auto kept = keptIn.find(id);
      if (kept != keptIn.end() && kept->second == f + 1) {
        channel.leftOutById[id] = counts;
      } else if (kept == keptIn.end()) {
        channel.leftOutById.emplace(id, counts);
      }
    }
  }
  // A channel from a single file was already sorted by readChannel.
  if (!later.empty()) inTimeOrder(channel.messages);
}

// A thread goes under its parent's category, named after the parent and
// itself; without its parent here, under no category, still named so.
void placeThreads(std::vector<Channel>& channels) {
  // These pointers hold because the vector does not grow here, and the loop below changes threads
  // only, never a parent it reads from.
  std::map<std::string, const Channel*> parents;
  for (const Channel& c : channels)
    if (!c.isThread()) parents.emplace(c.id, &c);
  for (Channel& thread : channels) {
    if (!thread.isThread()) continue;
    // Until now a thread's categoryId holds its parent channel's id, so the lookup must come
    // before the clearing.
    const auto parent = parents.find(thread.categoryId);
    std::string parentName = thread.categoryName;
    thread.categoryId.clear();
    thread.categoryName.clear();
    if (parent != parents.end()) {
      parentName = parent->second->name;
      thread.categoryId = parent->second->categoryId;
      thread.categoryName = parent->second->categoryName;
    }
    // A thread "Plans" of the channel "general" becomes "general › Plans".
    if (!parentName.empty()) thread.name = parentName + " › " + thread.name;
  }
}

// The files of each channel in the order of their messages (the oldest part
// first, whatever the files are called: "general [part 10].json" sorts
// before "general [part 2].json"), each channel where its first file was;
// files without messages after those with.
void inPartOrder(std::vector<Channel>& files) {
  std::map<std::string, std::vector<Channel>> byChannel;
  std::vector<std::string> order;
  for (Channel& file : files) {
    auto& parts = byChannel[file.id];
    if (parts.empty()) order.push_back(file.id);
    parts.push_back(std::move(file));
  }
  files.clear();
  for (const std::string& id : order) {
    auto& parts = byChannel[id];
    std::stable_sort(parts.begin(), parts.end(), [](const Channel& a, const Channel& b) {
      // The empty check must come first, as front() on an empty list is undefined. Two files
      // without messages compare equal and keep their order.
      if (a.messages.empty() || b.messages.empty())
        return !a.messages.empty() && b.messages.empty();
      return a.messages.front().timestamp < b.messages.front().timestamp;
    });
    for (Channel& part : parts) files.push_back(std::move(part));
  }
}

}  // namespace

std::vector<Channel> joinChannels(std::vector<Channel> files) {
  // The oldest part must come first: it becomes the base of the joined channel, whose name, topic
  // and category are kept.
  inPartOrder(files);
  std::vector<Channel> channels;
  // Runs parallel to channels: later[i] holds the further files of channels[i].
  std::vector<std::vector<Channel>> later;
  std::map<std::string, std::size_t> indexOf;
  for (Channel& file : files) {
    if (file.problem && file.problem->code >= kFatal) continue;
    const auto [it, first] = indexOf.emplace(file.id, channels.size());
    if (first) {
      channels.push_back(std::move(file));
      later.emplace_back();
    } else {
      later[it->second].push_back(std::move(file));
    }
  }
  for (std::size_t i = 0; i < channels.size(); ++i) {
    Channel& channel = channels[i];
    joinFiles(channel, later[i]);
    // Added only after the join, when each message id has a single set of counts; clearing the map
    // keeps them from being added twice.
    for (const auto& [id, counts] : channel.leftOutById) addLeftOut(channel.leftOut, counts);
    channel.leftOutById.clear();
  }
  placeThreads(channels);
  return channels;
}

std::vector<std::pair<std::string, Problem>> fileProblems(const std::vector<Channel>& files) {
  std::set<std::string> withMessages;
  for (const Channel& file : files)
    if (!file.messages.empty()) withMessages.insert(file.id);
  std::vector<std::pair<std::string, Problem>> problems;
  for (const Channel& file : files) {
    if (!file.problem) continue;
    // One empty part of a channel is no problem when another file of that channel has messages.
    if (file.problem->code == kEmptyChannel && withMessages.contains(file.id)) continue;
    problems.emplace_back(file.file, *file.problem);
  }
  return problems;
}

Json extract(const std::vector<std::string>& files) {
  std::vector<Channel> read;
  read.reserve(files.size());
  // The files are read up to a set sum of bytes; those past it are named.
  std::uintmax_t bytes = 0;
  for (const auto& file : files) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(localPath(file), error);
    // Compares with what remains, so the sum can't overflow. After 250 MiB, a file of 10 MiB is
    // skipped (10 > 6), while a later one of 5 MiB is still read.
    if (!error && size > kMaxExtractBytes - std::min(bytes, kMaxExtractBytes)) {
      Channel skipped;
      skipped.file = file;
      skipped.files = {file};
      worse(skipped, kFatal,
            "not read: the files chosen hold more than " +
                std::to_string(kMaxExtractBytes / (1024 * 1024)) + " MiB together");
      read.push_back(std::move(skipped));
      continue;
    }
    // A file whose size can't be had adds nothing here; readChannel still tries it and reports its
    // own problem.
    if (!error) bytes += size;
    read.push_back(readChannel(file));
  }
  // Must run before joinChannels, which moves the files away and drops the fatal ones.
  const auto problems = fileProblems(read);
  const std::vector<Channel> channels = joinChannels(std::move(read));
  Json categories = Json::array();
  Json listed = Json::array();
  std::set<std::string> categoryIds;
  std::int64_t oldest = 0;
  for (const Channel& c : channels) {
    // Each category is listed once, under the name its first channel gives.
    if (!c.categoryId.empty() && categoryIds.insert(c.categoryId).second)
      categories.push_back({{"id", c.categoryId}, {"name", c.categoryName}});
    listed.push_back({{"id", c.id},
                      {"categoryId", c.categoryId},
                      {"name", c.name},
                      {"topic", c.topic},
                      {"filePath", c.file},
                      {"filePaths", c.files}});
    if (!c.messages.empty() && (oldest == 0 || c.messages.front().timestamp < oldest))
      oldest = c.messages.front().timestamp;
  }
  Json errors = Json::object();
  for (const auto& [file, p] : problems) errors[file] = {{"code", p.code}, {"message", p.message}};
  Json guild = Json::object();
  // The server is taken from the first channel alone; without a name there, the object stays
  // empty.
  if (!channels.empty() && !channels.front().guild.name.empty()) {
    const Guild& g = channels.front().guild;
    guild = {{"id", g.id}, {"name", g.name}, {"iconUrl", g.iconUrl}, {"localUrl", g.localIconUrl}};
  }
  return Json{{"discordCategories", std::move(categories)},
              {"discordChannels", std::move(listed)},
              {"oldestMessageTimestamp", oldest},
              {"errors", std::move(errors)},
              {"guild", std::move(guild)}};
}

}  // namespace velkor::standin::community::discord

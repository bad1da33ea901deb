#include "community/discord_export.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include "community/discord_chat_exporter.h"
#include "community/discord_summary.h"
#include "regular_file.h"
#include "velkor_chain/json_nesting.h"

namespace velkor::standin::community::discord {

namespace {

// An export file larger than this is refused whole.
constexpr std::size_t kMaxFileBytes = 32 * 1024 * 1024;

std::string textOf(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void inTimeOrder(std::vector<Message>& messages) {
  std::stable_sort(messages.begin(), messages.end(),
                   [](const Message& a, const Message& b) { return a.timestamp < b.timestamp; });
}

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
    if (c.categoryName.empty()) c.categoryId.clear();
  }
  bool badTimes = false;
  const auto messages = doc.find("messages");
  if (messages == doc.end() || !messages->is_array()) return;
  for (const auto& m : *messages) {
    if (!m.is_object()) continue;
    const auto time = m.find("timestamp");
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
    one.content = textOf(m, "content");
    if (const auto files = m.find("attachments"); files != m.end() && files->is_array()) {
      for (const auto& f : *files) {
        if (!f.is_object() || textOf(f, "fileName").empty()) continue;
        Attachment named;
        named.fileName = textOf(f, "fileName");
        one.attachments.push_back(std::move(named));
      }
    }
    if (one.content.empty() && one.attachments.empty()) {
      ++c.leftOut.emptyMessages;
      continue;
    }
    c.messages.push_back(std::move(one));
  }
  if (badTimes) worse(c, kWarning, "messages with bad timestamps were left out");
}

}  // namespace

void worse(Channel& c, int code, const std::string& message) {
  if (!c.problem || c.problem->code < code) c.problem = Problem{code, message};
}

std::string localPath(const std::string& fileText) {
  std::string text = fileText;
  if (text.starts_with("file://")) text = text.substr(7);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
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
  c.files = {fileText};
  std::string why;
  const auto text = readRegularFile(localPath(fileText), kMaxFileBytes, true, &why);
  if (!text) {
    worse(c, kFatal, why);
    return c;
  }
  Json doc;
  try {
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
    readChatExporterChannel(doc, std::filesystem::path(localPath(fileText)).parent_path(), c);
  } else {
    readOwnChannel(doc, c);
  }
  if (c.problem && c.problem->code >= kFatal) return c;
  inTimeOrder(c.messages);
  if (c.messages.empty()) worse(c, kEmptyChannel, "the channel has no messages");
  return c;
}

bool Channel::isThread() const {
  return (type.starts_with("Guild") && type.ends_with("Thread")) || type == "10" || type == "11" ||
         type == "12";
}

namespace {

// A later file of the channel: its messages that the channel does not hold
// yet, what it left out and the names it knows.
void joinFile(Channel& channel, Channel& file) {
  channel.files.push_back(file.file);
  std::set<std::string> held;
  for (const Message& m : channel.messages)
    if (!m.id.empty()) held.insert(m.id);
  for (Message& m : file.messages)
    if (m.id.empty() || !held.contains(m.id)) channel.messages.push_back(std::move(m));
  inTimeOrder(channel.messages);
  addLeftOut(channel.leftOut, file.leftOut);
  channel.roles.merge(file.roles);
  channel.people.merge(file.people);
  if (channel.guild.name.empty()) channel.guild = file.guild;
}

// A thread goes under its parent's category, named after the parent and
// itself; without its parent here, under no category, still named so.
void placeThreads(std::vector<Channel>& channels) {
  std::map<std::string, const Channel*> parents;
  for (const Channel& c : channels)
    if (!c.isThread()) parents.emplace(c.id, &c);
  for (Channel& thread : channels) {
    if (!thread.isThread()) continue;
    const auto parent = parents.find(thread.categoryId);
    std::string parentName = thread.categoryName;
    thread.categoryId.clear();
    thread.categoryName.clear();
    if (parent != parents.end()) {
      parentName = parent->second->name;
      thread.categoryId = parent->second->categoryId;
      thread.categoryName = parent->second->categoryName;
    }
    if (!parentName.empty()) thread.name = parentName + " › " + thread.name;
  }
}

}  // namespace

std::vector<Channel> joinChannels(std::vector<Channel> files) {
  std::vector<Channel> channels;
  std::map<std::string, std::size_t> indexOf;
  for (Channel& file : files) {
    if (file.problem && file.problem->code >= kFatal) continue;
    const auto [it, first] = indexOf.emplace(file.id, channels.size());
    if (first)
      channels.push_back(std::move(file));
    else
      joinFile(channels[it->second], file);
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
    if (file.problem->code == kEmptyChannel && withMessages.contains(file.id)) continue;
    problems.emplace_back(file.file, *file.problem);
  }
  return problems;
}

Json extract(const std::vector<std::string>& files) {
  std::vector<Channel> read;
  read.reserve(files.size());
  for (const auto& file : files) read.push_back(readChannel(file));
  const auto problems = fileProblems(read);
  const std::vector<Channel> channels = joinChannels(std::move(read));
  Json categories = Json::array();
  Json listed = Json::array();
  std::set<std::string> categoryIds;
  std::int64_t oldest = 0;
  for (const Channel& c : channels) {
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

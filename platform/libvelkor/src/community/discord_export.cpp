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
  std::stable_sort(c.messages.begin(), c.messages.end(),
                   [](const Message& a, const Message& b) { return a.timestamp < b.timestamp; });
  if (c.messages.empty()) worse(c, kEmptyChannel, "the channel has no messages");
  return c;
}

std::vector<Channel> joinChannels(std::vector<Channel> files) {
  std::vector<Channel> channels;
  std::map<std::string, std::size_t> indexOf;
  for (Channel& file : files) {
    const auto [it, first] = indexOf.emplace(file.id, channels.size());
    if (first) {
      channels.push_back(std::move(file));
      continue;
    }
    Channel& channel = channels[it->second];
    std::set<std::string> held;
    for (const Message& m : channel.messages)
      if (!m.id.empty()) held.insert(m.id);
    for (Message& m : file.messages)
      if (m.id.empty() || !held.contains(m.id)) channel.messages.push_back(std::move(m));
    std::stable_sort(channel.messages.begin(), channel.messages.end(),
                     [](const Message& a, const Message& b) { return a.timestamp < b.timestamp; });
    addLeftOut(channel.leftOut, file.leftOut);
  }
  return channels;
}

Json extract(const std::vector<std::string>& files) {
  Json categories = Json::array();
  Json channels = Json::array();
  Json errors = Json::object();
  std::set<std::string> channelIds;
  std::set<std::string> categoryIds;
  std::int64_t oldest = 0;
  for (const auto& file : files) {
    Channel c = readChannel(file);
    if (!c.problem || c.problem->code < kFatal) {
      if (!channelIds.insert(c.id).second) {
        worse(c, kWarning, "a channel of this id came in an earlier file");
      } else {
        if (!c.categoryId.empty() && categoryIds.insert(c.categoryId).second)
          categories.push_back({{"id", c.categoryId}, {"name", c.categoryName}});
        channels.push_back({{"id", c.id},
                            {"categoryId", c.categoryId},
                            {"name", c.name},
                            {"topic", c.topic},
                            {"filePath", file}});
        if (!c.messages.empty() && (oldest == 0 || c.messages.front().timestamp < oldest))
          oldest = c.messages.front().timestamp;
      }
    }
    if (c.problem) errors[file] = {{"code", c.problem->code}, {"message", c.problem->message}};
  }
  return Json{{"discordCategories", std::move(categories)},
              {"discordChannels", std::move(channels)},
              {"oldestMessageTimestamp", oldest},
              {"errors", std::move(errors)}};
}

}  // namespace velkor::standin::community::discord

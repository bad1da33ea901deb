#include "community/discord_chat_exporter.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <system_error>

#include "community/discord_message_kinds.h"

namespace velkor::standin::community::discord {

namespace {

namespace fs = std::filesystem;

std::string textOf(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string contentTypeOf(const std::string& fileName) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {".png", "image/png"},       {".jpg", "image/jpeg"},  {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},       {".webp", "image/webp"}, {".bmp", "image/bmp"},
      {".mp4", "video/mp4"},       {".webm", "video/webm"}, {".mov", "video/quicktime"},
      {".mp3", "audio/mpeg"},      {".ogg", "audio/ogg"},   {".wav", "audio/wav"},
      {".pdf", "application/pdf"}, {".txt", "text/plain"},  {".zip", "application/zip"}};
  const std::string name = lowered(fileName);
  for (const auto& [suffix, type] : kTypes)
    if (name.ends_with(suffix)) return type;
  return "";
}

std::string fileUrl(const fs::path& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url.push_back(static_cast<char>(c));
    } else {
      url.push_back('%');
      url.push_back(kHex[c >> 4]);
      url.push_back(kHex[c & 15]);
    }
  }
  return url;
}

// The exporter keeps downloaded media in a folder beside the export and
// names it by a relative path. Only such a path, inside the export's
// folder, to a file that is there, gives a local copy; a web address or any
// other path gives none. The path is resolved (a folder in the export may
// be a link to anywhere) and must still lie under the export's folder.
std::string localCopy(const std::string& url, const fs::path& folder) {
  if (url.empty() || url.find("://") != std::string::npos) return "";
  const fs::path relative(localPath(url));
  if (relative.is_absolute()) return "";
  for (const auto& part : relative)
    if (part == "..") return "";
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error) return "";
  const fs::path file = fs::canonical(root / relative, error);
  if (error || !fs::is_regular_file(file, error)) return "";
  const auto [inRoot, inFile] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  if (inRoot != root.end()) return "";
  return fileUrl(file);
}

// An ISO 8601 text; a plain number is taken as seconds.
bool readTime(const Json& value, std::int64_t& seconds) {
  std::optional<std::int64_t> read;
  if (value.is_string()) read = isoSeconds(value.get<std::string>());
  if (value.is_number_integer()) read = value.get<std::int64_t>();
  if (!read || *read <= 0 || *read > std::numeric_limits<std::int64_t>::max() / 1000) return false;
  seconds = *read;
  return true;
}

bool digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The members of `key` that are objects.
std::vector<Json> objectsIn(const Json& m, const char* key) {
  std::vector<Json> out;
  if (const auto list = m.find(key); list != m.end() && list->is_array())
    for (const auto& o : *list)
      if (o.is_object()) out.push_back(o);
  return out;
}

// The author, whose name and roles the channel then knows.
Author readAuthor(const Json& author, const fs::path& folder, Channel& c) {
  Author a;
  a.id = textOf(author, "id");
  a.name = textOf(author, "name");
  a.nickname = textOf(author, "nickname");
  a.avatarUrl = textOf(author, "avatarUrl");
  a.localUrl = localCopy(a.avatarUrl, folder);
  if (!a.id.empty()) c.people.emplace(a.id, shownName(author));
  for (const auto& role : objectsIn(author, "roles"))
    if (!textOf(role, "id").empty() && !textOf(role, "name").empty())
      c.roles.emplace(textOf(role, "id"), textOf(role, "name"));
  return a;
}

// Those a message names, as its "mentions" list them.
std::vector<Person> readMentions(const Json& m, Channel& c) {
  std::vector<Person> people;
  for (const auto& user : objectsIn(m, "mentions")) {
    const std::string id = textOf(user, "id");
    if (id.empty()) continue;
    people.push_back({id, shownName(user)});
    c.people.emplace(id, people.back().name);
  }
  return people;
}

std::vector<std::pair<std::string, std::string>> readFields(const Json& embed) {
  std::vector<std::pair<std::string, std::string>> fields;
  for (const auto& f : objectsIn(embed, "fields"))
    if (!textOf(f, "name").empty() || !textOf(f, "value").empty())
      fields.emplace_back(textOf(f, "name"), textOf(f, "value"));
  return fields;
}

// An embed, when it has anything to show.
std::optional<Embed> readEmbed(const Json& e) {
  Embed embed;
  embed.title = textOf(e, "title");
  embed.url = textOf(e, "url");
  embed.description = textOf(e, "description");
  embed.fields = readFields(e);
  embed.author = textOf(e.value("author", Json::object()), "name");
  embed.footer = textOf(e.value("footer", Json::object()), "text");
  if (embed.title.empty() && embed.url.empty() && embed.description.empty() &&
      embed.fields.empty() && embed.author.empty() && embed.footer.empty())
    return std::nullopt;
  return embed;
}

// How many people gave a reaction: its count, else those it lists.
std::int64_t reactionCount(const Json& reaction) {
  const auto count = reaction.find("count");
  if (count != reaction.end() && count->is_number_integer() && count->get<std::int64_t>() > 0)
    return count->get<std::int64_t>();
  const auto users = reaction.find("users");
  return users != reaction.end() && users->is_array() ? static_cast<std::int64_t>(users->size())
                                                      : 1;
}

// The rest of one exported message (its time is read); false when it is
// left out, which `leftOut` then counts.
bool readMessage(const Json& m, const fs::path& folder, Message& one, Channel& c) {
  LeftOut& leftOut = c.leftOut;
  // An edit time that does not read leaves the message as written.
  if (const auto edited = m.find("timestampEdited"); edited != m.end())
    if (!readTime(*edited, one.editedTimestamp)) one.editedTimestamp = 0;
  one.id = textOf(m, "id");
  one.type = textOf(m, "type");
  one.pinned = m.value("isPinned", Json()).is_boolean() && m["isPinned"].get<bool>();
  const Json author = m.value("author", Json::object());
  if (author.is_object()) one.author = readAuthor(author, folder, c);
  const Kind kind = kindOf(one.type);
  if (kind == Kind::kPinNotice) {
    ++leftOut.pinNotices;
    return false;
  }
  if (kind == Kind::kUnknown) {
    ++leftOut.unknownTypes[one.type];
    return false;
  }
  // Nobody here is the person who gave a reaction on Discord.
  for (const auto& reaction : objectsIn(m, "reactions"))
    leftOut.reactions += reactionCount(reaction);
  if (kind == Kind::kNotice) {
    one.notice = noticeWords(one.type, m, shownName(author), one.timestamp);
    return true;
  }
  one.content = textOf(m, "content");
  one.mentions = readMentions(m, c);
  if (kind == Kind::kReply) {
    one.reply = true;
    one.replyTo = textOf(m.value("reference", Json::object()), "messageId");
  }
  for (const auto& f : objectsIn(m, "attachments")) {
    if (textOf(f, "fileName").empty()) continue;
    Attachment a;
    a.id = textOf(f, "id");
    a.url = textOf(f, "url");
    a.fileName = textOf(f, "fileName");
    a.contentType = contentTypeOf(a.fileName);
    a.localUrl = localCopy(a.url, folder);
    one.attachments.push_back(std::move(a));
  }
  for (const auto& sticker : objectsIn(m, "stickers"))
    if (!textOf(sticker, "name").empty()) one.stickers.push_back(textOf(sticker, "name"));
  for (const auto& e : objectsIn(m, "embeds"))
    if (auto embed = readEmbed(e)) one.embeds.push_back(std::move(*embed));
  if (one.content.empty() && one.attachments.empty() && one.stickers.empty() &&
      one.embeds.empty()) {
    ++leftOut.emptyMessages;
    return false;
  }
  return true;
}

Guild readGuild(const Json& guild, const fs::path& folder) {
  Guild g;
  if (!guild.is_object()) return g;
  g.id = textOf(guild, "id");
  g.name = textOf(guild, "name");
  g.iconUrl = textOf(guild, "iconUrl");
  g.localIconUrl = localCopy(g.iconUrl, folder);
  return g;
}

}  // namespace

std::optional<std::int64_t> isoSeconds(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
      !digits(text, 5, 2, month) || text[7] != '-' || !digits(text, 8, 2, day) ||
      (text[10] != 'T' && text[10] != ' ') || !digits(text, 11, 2, hour) || text[13] != ':' ||
      !digits(text, 14, 2, minute) || text[16] != ':' || !digits(text, 17, 2, second))
    return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
    return std::nullopt;
  std::size_t at = 19;
  if (at < text.size() && text[at] == '.') {
    ++at;
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == start) return std::nullopt;
  }
  std::int64_t offset = 0;
  if (at < text.size()) {
    if (text[at] == 'Z' && at + 1 == text.size()) {
      ++at;
    } else if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() &&
               text[at + 3] == ':') {
      int oh = 0, om = 0;
      if (!digits(text, at + 1, 2, oh) || !digits(text, at + 4, 2, om) || oh > 23 || om > 59)
        return std::nullopt;
      offset = (oh * 60 + om) * 60 * (text[at] == '-' ? -1 : 1);
      at += 6;
    } else {
      return std::nullopt;
    }
  }
  return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offset;
}

bool isChatExporterDocument(const Json& doc) {
  const auto guild = doc.find("guild");
  return guild != doc.end() && guild->is_object();
}

void readChatExporterChannel(const Json& doc, const fs::path& folder, Channel& c) {
  c.fromChatExporter = true;
  const auto channel = doc.find("channel");
  if (channel == doc.end() || !channel->is_object() || textOf(*channel, "id").empty() ||
      textOf(*channel, "name").empty()) {
    worse(c, kFatal, "the export names no channel with an id and a name");
    return;
  }
  c.id = textOf(*channel, "id");
  c.type = textOf(*channel, "type");
  c.name = textOf(*channel, "name");
  c.topic = textOf(*channel, "topic");
  c.guild = readGuild(doc.value("guild", Json::object()), folder);
  // A category needs both its id and its name; a thread's parent, its id.
  c.categoryId = textOf(*channel, "categoryId");
  c.categoryName = textOf(*channel, "category");
  if (c.categoryId.empty() || (c.categoryName.empty() && !c.isThread())) {
    c.categoryId.clear();
    c.categoryName.clear();
  }

  bool badTimes = false;
  const auto messages = doc.find("messages");
  if (messages == doc.end() || !messages->is_array()) return;
  for (const auto& m : *messages) {
    if (!m.is_object()) continue;
    Message one;
    if (!readTime(m.value("timestamp", Json()), one.timestamp)) {
      badTimes = true;
      continue;
    }
    if (readMessage(m, folder, one, c)) c.messages.push_back(std::move(one));
  }
  if (badTimes) worse(c, kWarning, "messages whose time does not read were left out");
}

}  // namespace velkor::standin::community::discord

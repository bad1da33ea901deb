#include "community/discord_chat_exporter.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "community/discord_message_kinds.h"
#include "community/discord_summary.h"
#include "picture_data.h"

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

// The width and height a GIF or WebP announces (PNG and JPEG are read by
// readPictureHeader); nullopt when its header does not read.
std::optional<std::pair<std::int64_t, std::int64_t>> gifOrWebPSize(std::string_view b) {
  const auto byte = [&b](std::size_t i) -> std::int64_t {
    return static_cast<unsigned char>(b[i]);
  };
  if (b.size() >= 10 && b.substr(0, 3) == "GIF")
    return std::pair{byte(6) | byte(7) << 8, byte(8) | byte(9) << 8};
  if (b.size() < 30 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WEBP") return std::nullopt;
  const std::string_view chunk = b.substr(12, 4);
  if (chunk == "VP8X")
    return std::pair{1 + (byte(24) | byte(25) << 8 | byte(26) << 16),
                     1 + (byte(27) | byte(28) << 8 | byte(29) << 16)};
  if (chunk == "VP8L") {
    const std::int64_t bits = byte(21) | byte(22) << 8 | byte(23) << 16 | byte(24) << 24;
    return std::pair{1 + (bits & 0x3fff), 1 + ((bits >> 14) & 0x3fff)};
  }
  if (chunk == "VP8 ")
    return std::pair{(byte(26) | byte(27) << 8) & 0x3fff, (byte(28) | byte(29) << 8) & 0x3fff};
  return std::nullopt;
}

// A picture's local copy, as localCopy finds it, offered only when its
// header reads and announces no more pixels than a picture may have: a
// small file can announce a huge picture, and showing it would allocate all
// of it. One past the cap is refused in words on the channel (`what` names
// it); nothing of the file beyond its header is read.
std::string localPicture(const std::string& url, const fs::path& folder, Channel& c,
                         const std::string& what) {
  std::string copy = localCopy(url, folder);
  if (copy.empty()) return copy;
  constexpr std::size_t kHeaderBytes = 256 * 1024;
  std::string head(kHeaderBytes, '\0');
  std::ifstream in(localPath(copy), std::ios::binary);
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  std::optional<std::pair<std::int64_t, std::int64_t>> size;
  if (const auto header = readPictureHeader(head)) {
    size = std::pair{header->width, header->height};
  } else {
    size = gifOrWebPSize(head);
  }
  if (!size || size->first <= 0 || size->second <= 0) return "";
  if (size->first > kMaxPicturePixels / size->second) {
    worse(c, kWarning,
          what + " is " + std::to_string(size->first) + " × " + std::to_string(size->second) +
              " pixels, more than a picture may have (" + std::to_string(kMaxPicturePixels) +
              "): it is not shown");
    return "";
  }
  return copy;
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
  a.localUrl = localPicture(a.avatarUrl, folder, c, "an avatar");
  a.bot = author.value("isBot", Json()).is_boolean() && author["isBot"].get<bool>();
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

// A picture the export names by `url` (a file's, an emoji's, a sticker's),
// with the name it goes by.
// A picture's copy is offered only once its header has been read
// (localPicture); any other file keeps its link.
Attachment picture(const std::string& id, const std::string& url, const std::string& name,
                   const fs::path& folder, Channel& c) {
  Attachment a;
  a.id = id;
  a.url = url;
  a.fileName = name;
  // By the file the exporter saved, whose name has the suffix the name may lack.
  a.contentType = contentTypeOf(std::filesystem::path(localPath(url)).filename().string());
  a.localUrl = a.contentType.starts_with("image/")
                   ? localPicture(url, folder, c, "the picture \u201c" + name + "\u201d")
                   : localCopy(url, folder);
  return a;
}

// The most pictures one message shows besides its attachments: more than
// Discord puts in one (its embeds' images and the emoji its words use).
constexpr std::size_t kMostPictures = 50;

void addPicture(std::vector<Attachment>& pictures, Attachment a) {
  if (a.localUrl.empty() || !a.contentType.starts_with("image/")) return;
  if (pictures.size() >= kMostPictures) return;
  for (const auto& held : pictures)
    if (held.localUrl == a.localUrl) return;
  pictures.push_back(std::move(a));
}

// The server's own emoji the words use ("<:lamp:77>"), as pictures; the
// exporter lists every emoji, Unicode's without an id.
void readEmojiPictures(const Json& m, const fs::path& folder, Message& one, Channel& c) {
  for (const auto& emoji : objectsIn(m, "inlineEmojis")) {
    const std::string id = textOf(emoji, "id");
    if (id.empty()) continue;
    addPicture(one.pictures, picture(id, textOf(emoji, "imageUrl"),
                                     ":" + textOf(emoji, "name") + ":", folder, c));
  }
}

// An embed's image, its images and its thumbnail, as pictures.
void readEmbedPictures(const Json& e, const fs::path& folder, Message& one, Channel& c) {
  std::vector<Json> images = objectsIn(e, "images");
  for (const char* key : {"image", "thumbnail"})
    if (const auto it = e.find(key); it != e.end() && it->is_object()) images.push_back(*it);
  for (const auto& image : images) {
    const std::string url = textOf(image, "url");
    addPicture(
        one.pictures,
        picture("", url, std::filesystem::path(localPath(url)).filename().string(), folder, c));
  }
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

// What a message left out, filed when its reading ends, however it ends.
struct LeftOutOfMessage {
  Channel& c;
  const std::string& id;
  LeftOut counts;
  ~LeftOutOfMessage() { countLeftOut(c, id, counts); }
};

// Discord's own limits on one message: no export from it holds more.
constexpr std::size_t kMostEmbeds = 10;
constexpr std::size_t kMostEmbedFields = 25;
constexpr std::size_t kMostAttachments = 10;
constexpr std::size_t kMostStickers = 3;
constexpr std::size_t kMostFileNameBytes = 255;

// A name within a file name's bytes, not cutting a character.
std::string cutName(const std::string& name) {
  constexpr std::string_view kEllipsis = "…";
  if (name.size() <= kMostFileNameBytes) return name;
  std::size_t end = kMostFileNameBytes - kEllipsis.size();
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return name.substr(0, end) + std::string(kEllipsis);
}

// Every text of the embeds within the message cap, and no more embeds or
// fields than Discord allows; true when anything was cut.
bool boundEmbeds(std::vector<Embed>& embeds) {
  bool cut = embeds.size() > kMostEmbeds;
  if (cut) embeds.resize(kMostEmbeds);
  LeftOut counted;
  for (Embed& e : embeds) {
    for (std::string* text : {&e.title, &e.url, &e.description, &e.author, &e.footer})
      *text = cutToMessageCap(std::move(*text), counted);
    if (e.fields.size() > kMostEmbedFields) {
      e.fields.resize(kMostEmbedFields);
      cut = true;
    }
    for (auto& [name, value] : e.fields) {
      name = cutToMessageCap(std::move(name), counted);
      value = cutToMessageCap(std::move(value), counted);
    }
  }
  return cut || counted.cutTexts > 0;
}

// The rest of one exported message (its time is read); false when it is
// left out, which `leftOut` then counts. Every text it shows is bounded:
// each part within the message cap, the shown whole cut to it when stored.
bool readMessage(const Json& m, const fs::path& folder, Message& one, Channel& c) {
  // An edit time that does not read leaves the message as written.
  if (const auto edited = m.find("timestampEdited"); edited != m.end())
    if (!readTime(*edited, one.editedTimestamp)) one.editedTimestamp = 0;
  one.id = textOf(m, "id");
  LeftOutOfMessage filed{c, one.id, {}};
  LeftOut& leftOut = filed.counts;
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
    // Discord points a thread's notice at the thread: its name is the
    // import's to tell, where the notice's own words do not.
    if (one.type == "ThreadCreated")
      one.thread = textOf(m.value("reference", Json::object()), "channelId");
    return true;
  }
  LeftOut contentCut;
  one.content = cutToMessageCap(textOf(m, "content"), contentCut);
  one.mentions = readMentions(m, c);
  if (kind == Kind::kReply) {
    one.reply = true;
    one.replyTo = textOf(m.value("reference", Json::object()), "messageId");
  }
  bool partsCut = false;
  for (const auto& f : objectsIn(m, "attachments")) {
    if (textOf(f, "fileName").empty()) continue;
    if (one.attachments.size() == kMostAttachments) {
      partsCut = true;
      break;
    }
    Attachment a;
    a.id = textOf(f, "id");
    a.url = textOf(f, "url");
    a.fileName = textOf(f, "fileName");
    if (a.fileName.size() > kMostFileNameBytes) {
      a.fileName = cutName(a.fileName);
      partsCut = true;
    }
    a.contentType = contentTypeOf(a.fileName);
    // Only a picture is shown from its copy; any other file keeps its link.
    a.localUrl = a.contentType.starts_with("image/")
                     ? localPicture(a.url, folder, c, "the picture \u201c" + a.fileName + "\u201d")
                     : localCopy(a.url, folder);
    one.attachments.push_back(std::move(a));
  }
  for (const auto& sticker : objectsIn(m, "stickers")) {
    const std::string name = textOf(sticker, "name");
    if (name.empty()) continue;
    if (one.stickers.size() == kMostStickers) {
      partsCut = true;
      break;
    }
    Sticker s{cutName(name),
              picture(textOf(sticker, "id"), textOf(sticker, "sourceUrl"), name, folder, c)};
    // A Lottie sticker is a JSON animation, no picture.
    if (!s.picture.contentType.starts_with("image/")) s.picture.localUrl.clear();
    one.stickers.push_back(std::move(s));
  }
  readEmojiPictures(m, folder, one, c);
  for (const auto& e : objectsIn(m, "embeds")) {
    readEmbedPictures(e, folder, one, c);
    if (auto embed = readEmbed(e)) one.embeds.push_back(std::move(*embed));
    if (one.embeds.size() > kMostEmbeds) break;
  }
  partsCut = boundEmbeds(one.embeds) || partsCut;
  // A message cut anywhere counts once.
  if (contentCut.cutTexts > 0 || partsCut) ++leftOut.cutTexts;
  if (one.content.empty() && one.attachments.empty() && one.stickers.empty() &&
      one.embeds.empty() && one.pictures.empty()) {
    ++leftOut.emptyMessages;
    return false;
  }
  return true;
}

Guild readGuild(const Json& guild, const fs::path& folder, Channel& c) {
  Guild g;
  if (!guild.is_object()) return g;
  g.id = textOf(guild, "id");
  g.name = textOf(guild, "name");
  g.iconUrl = textOf(guild, "iconUrl");
  g.localIconUrl = localPicture(g.iconUrl, folder, c, "the server's icon");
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
  c.ownName = c.name;
  c.topic = textOf(*channel, "topic");
  c.guild = readGuild(doc.value("guild", Json::object()), folder, c);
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

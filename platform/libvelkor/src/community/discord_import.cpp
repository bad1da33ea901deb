#include "community/discord_import.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "backend.h"
#include "community/community_relay.h"
#include "community/community_store.h"
#include "community/community_view.h"
#include "community/discord_export.h"
#include "community/discord_markup.h"
#include "community/discord_summary.h"
#include "key_manager.h"
#include "messenger/chat_store.h"
#include "messenger/message_images.h"
#include "messenger/messenger.h"

namespace velkor::standin::community::discord {

namespace {

struct Task {
  std::string type;
  double progress = 0;
  // Each report carries the errors met since the one before: the app adds
  // what it is told to what it shows.
  Json errors = Json::array();
  std::size_t reported = 0;
  std::int64_t errorsCount = 0;
  std::int64_t warningsCount = 0;
  std::string state = "in-progress";
};

struct Job {
  std::string keyUid;
  std::string communityId;
  std::string name;
  std::vector<std::string> files;
  std::int64_t from = 0;
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};

  std::vector<Task> tasks{{"init.community"}, {"channels.create"}, {"import.messages"}};
  bool stopped = false;
  std::int64_t totalChunks = 0;
  std::int64_t currentChunk = 0;
};

class Registry {
 public:
  static Registry& instance() {
    static Registry r;
    return r;
  }
  ~Registry() {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(mutex_);
      for (auto& [id, job] : jobs_) job->cancel = true;
      threads.swap(threads_);
    }
    for (auto& t : threads)
      if (t.joinable()) t.join();
  }
  void start(std::shared_ptr<Job> job, void (*run)(std::shared_ptr<Job>)) {
    std::lock_guard lock(mutex_);
    // Finished jobs go when the next one starts.
    for (auto it = jobs_.begin(); it != jobs_.end();)
      it = it->second->done ? jobs_.erase(it) : std::next(it);
    jobs_[job->communityId] = job;
    threads_.emplace_back(run, job);
  }
  bool cancel(const std::string& id) {
    std::lock_guard lock(mutex_);
    const auto it = jobs_.find(id);
    if (it == jobs_.end() || it->second->done) return false;
    it->second->cancel = true;
    return true;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<Job>> jobs_;
  std::vector<std::thread> threads_;
};

Json progressEvent(Job& job) {
  Json tasks = Json::array();
  double sum = 0;
  std::int64_t errors = 0;
  std::int64_t warnings = 0;
  for (auto& t : job.tasks) {
    sum += t.progress;
    errors += t.errorsCount;
    warnings += t.warningsCount;
    Json news = Json::array();
    for (std::size_t i = t.reported; i < t.errors.size(); ++i) news.push_back(t.errors[i]);
    t.reported = t.errors.size();
    tasks.push_back({{"type", t.type},
                     {"progress", t.progress},
                     {"errors", std::move(news)},
                     {"errorsCount", t.errorsCount},
                     {"warningsCount", t.warningsCount},
                     {"stopped", job.stopped},
                     {"state", t.state}});
  }
  const bool complete = !job.stopped && job.tasks.back().progress >= 1.0;
  return Json{{"importProgress",
               {{"communityId", job.communityId},
                {"communityName", job.name},
                {"communityImages", Json::object()},
                {"tasks", std::move(tasks)},
                {"progress", complete ? 1.0 : sum / static_cast<double>(job.tasks.size())},
                {"errorsCount", errors},
                {"warningsCount", warnings},
                {"stopped", job.stopped},
                {"totalChunksCount", job.totalChunks},
                {"currentChunk", job.currentChunk}}}};
}

// The backend lock, while the profile that started the import is still
// logged in; nullopt once it is not.
std::optional<std::unique_lock<std::recursive_mutex>> lockFor(Backend& b, const Job& job) {
  std::unique_lock lock(b.mutex());
  if (!b.loggedIn() || b.session().keyUid != job.keyUid) return std::nullopt;
  return lock;
}

// VELKOR_DISCORD_CHUNK_PAUSE_MS slows an import down between chunks, so
// that its progress can be watched (and cancelled) on a small export.
void pauseBetweenChunks() {
  static const long pauseMs = [] {
    const char* v = std::getenv("VELKOR_DISCORD_CHUNK_PAUSE_MS");
    const long ms = v != nullptr ? std::strtol(v, nullptr, 10) : 0;
    return std::clamp(ms, 0L, 10'000L);
  }();
  if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
}

void report(Backend& b, Job& job) {
  b.emitSignal("community.discordCommunityImportProgress", progressEvent(job));
}

void note(Task& task, const Problem& p, const std::string& file) {
  task.errors.push_back({{"code", p.code}, {"message", p.message}, {"taskInfo", file}});
  if (p.code >= kFatal)
    ++task.errorsCount;
  else
    ++task.warningsCount;
}

void stop(Backend& b, Job& job, Task& task) {
  job.stopped = true;
  task.state = "canceled";
  if (auto lock = lockFor(b, job)) report(b, job);
}

// A refused import leaves no community behind: the one made for it goes
// again with its channels, before the stop is told.
void refuse(Backend& b, Job& job, Task& task, const std::string& why) {
  note(task, {kFatal, why}, "");
  job.stopped = true;
  task.state = "canceled";
  if (auto lock = lockFor(b, job)) {
    try {
      messenger::Messenger m(b);
      CommunityStore store(b.db(), m.profile().keyUid);
      if (auto r = store.find(job.communityId)) {
        Transaction tx(b.db());
        r->joined = false;
        (void)syncChannels(m.store(), *r);
        store.remove(r->id);
        tx.commit();
      }
    } catch (const std::exception& ex) {
      messenger::warn(std::string("a refused import's community could not be removed: ") +
                      ex.what());
    }
    report(b, job);
  }
  job.done = true;
}

// Categories and channels into the description; answers the chat id of each
// channel by its Discord id.
std::map<std::string, std::string> makeChannels(Backend& b, const std::vector<Channel>& channels,
                                                const std::string& communityId) {
  messenger::Messenger m(b);
  CommunityStore store(b.db(), m.profile().keyUid);
  Record r = store.require(communityId);
  Json& d = r.description;
  // The community holds the export's channels, not the default one.
  if (!channels.empty()) d["chats"] = Json::object();
  std::map<std::string, std::string> categoryOf;
  std::map<std::string, std::string> chatOf;
  std::map<std::string, std::int64_t> positions;
  for (const auto& c : channels) {
    std::string category;
    if (!c.categoryId.empty()) {
      if (!categoryOf.contains(c.categoryId)) {
        const std::string id = newUuid();
        d["categories"][id] = {{"category_id", id},
                               {"name", c.categoryName},
                               {"position", static_cast<std::int64_t>(d["categories"].size())}};
        categoryOf[c.categoryId] = id;
      }
      category = categoryOf[c.categoryId];
    }
    std::int64_t position = 0;
    if (!positions.contains(category)) {
      for (const auto& [uuid, existing] : d["chats"].items()) {
        (void)uuid;
        if (existing.value("categoryID", "") == category) ++position;
      }
      positions[category] = position;
    }
    const std::string uuid = newUuid();
    d["chats"][uuid] = {{"id", uuid},
                        {"name", c.name},
                        {"description", c.topic},
                        {"emoji", ""},
                        {"color", d.value("color", "")},
                        {"position", positions[category]++},
                        {"categoryID", category},
                        {"permissions", {{"access", 1}}}};
    chatOf[c.id] = channelChatId(communityId, uuid);
  }
  (void)ControlNode(m).publish(r);
  // The app learns of the new community and its channels as of any other change.
  b.emitSignal("messages.new",
               Json{{"communities", Json::array({communityJson(r, m.profile().chatKey)})}});
  return chatOf;
}

bool shownAsImage(const Attachment& a) {
  return !a.localUrl.empty() && a.contentType.starts_with("image/");
}

Json attachmentJson(const Attachment& a) {
  return Json{{"id", a.id},
              {"url", a.url},
              {"fileName", a.fileName},
              {"localUrl", a.localUrl},
              {"contentType", a.contentType}};
}

// The message as it stood on Discord, read back with the message. Its
// stickers' and custom emoji's pictures, and its embeds' images, follow its
// attachments: the screens show a record's pictures from there.
Json discordRecord(const Message& d) {
  Json attachments = Json::array();
  for (const auto& a : d.attachments) attachments.push_back(attachmentJson(a));
  for (const auto& sticker : d.stickers)
    if (shownAsImage(sticker.picture)) attachments.push_back(attachmentJson(sticker.picture));
  for (const auto& picture : d.pictures)
    if (shownAsImage(picture)) attachments.push_back(attachmentJson(picture));
  return Json{{"id", d.id},
              {"type", d.type},
              {"timestamp", std::to_string(d.timestamp)},
              {"timestampEdited", d.editedTimestamp > 0 ? std::to_string(d.editedTimestamp) : ""},
              {"content", d.content},
              {"author",
               {{"id", d.author.id},
                {"name", d.author.name},
                {"nickname", d.author.nickname},
                {"avatarUrl", d.author.avatarUrl},
                {"localUrl", d.author.localUrl},
                {"isBot", d.author.bot}}},
              {"attachments", std::move(attachments)}};
}

void addLine(std::string& text, const std::string& line) {
  text += (text.empty() ? "" : "\n") + line;
}

// What the screens show of an exported message: its words, then each
// embed as a paragraph of its own, then a line for each attachment not
// shown as a picture and for each sticker, so that none is lost from sight.
std::string shownText(const Message& d) {
  std::string text = d.shownContent;
  const auto addParagraph = [&text](const std::string& paragraph) {
    text += (text.empty() ? "" : "\n\n") + paragraph;
  };
  for (const auto& e : d.embeds) {
    const std::string paragraph = embedParagraph(e, d.content);
    if (!paragraph.empty()) addParagraph(paragraph);
  }
  std::string named;
  for (const auto& a : d.attachments)
    if (!shownAsImage(a)) addLine(named, "📎 " + a.fileName);
  for (const auto& sticker : d.stickers)
    if (!shownAsImage(sticker.picture)) addLine(named, "📎 " + sticker.name);
  if (named.empty()) return text;
  if (d.embeds.empty())
    addLine(text, named);
  else
    addParagraph(named);
  return text;
}

// A stored message's text within the message cap, whatever it was made of:
// each of its parts was counted when cut as the file was read.
std::string withinCap(std::string text) {
  LeftOut counted;
  return cutToMessageCap(std::move(text), counted);
}

void storeChunk(Backend& b, const std::string& chatId, const Channel& channel, std::size_t begin,
                std::size_t end) {
  messenger::Messenger m(b);
  auto& store = m.store();
  auto chat = store.chat(chatId);
  if (!chat) return;
  Transaction tx(store.db());
  for (std::size_t i = begin; i < end; ++i) {
    const Message& d = channel.messages[i];
    messenger::Message msg;
    msg.id = d.storedId;
    msg.chatId = chatId;
    msg.from = m.profile().chatKey;
    msg.timestamp = d.timestamp * 1000;
    msg.clock = std::max(msg.timestamp, store.nextClock(*chat));
    msg.messageType = 3;
    msg.seen = true;
    msg.outgoing = "sent";
    if (!d.notice.empty()) {
      msg.text = d.notice;
      msg.contentType = messenger::kSystemMessageGroup;
    } else if (channel.fromChatExporter) {
      msg.text = withinCap(shownText(d));
      msg.responseTo = d.responseTo;
      msg.contentType = messenger::kDiscordMessage;
      msg.editedAt = d.editedTimestamp * 1000;
      if (d.pinned) {
        msg.pinnedAt = msg.clock;
        msg.pinnedBy = m.profile().chatKey;
      }
    } else {
      std::string text = d.author.name.empty() ? d.content : d.author.name + ": " + d.content;
      for (const auto& a : d.attachments)
        text += (text.empty() ? "" : "\n") + std::string("📎 ") + a.fileName;
      msg.text = withinCap(std::move(text));
      msg.contentType = messenger::kText;
    }
    store.insertMessage(msg);
    if (msg.contentType == messenger::kDiscordMessage)
      store.saveDiscordRecord(msg, discordRecord(d));
    store.noteMessage(*chat, msg);
  }
  store.saveChat(*chat);
  tx.commit();
}

// Gives each message its stored id and each reply the id of the message it
// answers, wherever in the import that lies; answers how many replies name
// a message that is not imported.
std::int64_t linkReplies(std::vector<Channel>& channels) {
  std::map<std::string, std::string> storedIdOf;
  for (auto& c : channels) {
    for (auto& d : c.messages) {
      d.storedId = relay::newId();
      if (!d.id.empty()) storedIdOf.emplace(d.id, d.storedId);
    }
  }
  std::int64_t unlinked = 0;
  for (auto& c : channels) {
    for (auto& d : c.messages) {
      if (!d.reply) continue;
      const auto it = storedIdOf.find(d.replyTo);
      if (it != storedIdOf.end() && it->second != d.storedId)
        d.responseTo = it->second;
      else
        ++unlinked;
    }
  }
  return unlinked;
}

// The name of the file a text names, as the summary gives it.
std::string fileName(const std::string& fileText) {
  return "\u201c" + std::filesystem::path(localPath(fileText)).filename().string() + "\u201d";
}

// The pictures the screens show of the messages (avatars, image attachments,
// stickers, custom emoji, embeds' images), each from the export's folder as
// reading found it, within the app's image caps (a PNG, JPEG, GIF or WebP
// that decodes, of at most 5 MiB and 50 megapixels), kept in the data
// folder. A picture refused so is told by its name instead.
void keepPictures(std::vector<Channel>& channels, const std::filesystem::path& dataDir) {
  std::map<std::string, std::string> kept;  // the export's file URL: the kept one, or ""
  const auto keep = [&](std::string& localUrl) {
    if (localUrl.empty()) return;
    const auto [it, fresh] = kept.try_emplace(localUrl);
    if (fresh) {
      try {
        it->second = messenger::keepImageFile(dataDir, localPath(localUrl));
      } catch (const std::exception&) {
        it->second.clear();
      }
    }
    localUrl = it->second;
  };
  for (Channel& c : channels) {
    for (Message& m : c.messages) {
      keep(m.author.localUrl);
      for (Attachment& a : m.attachments)
        if (a.contentType.starts_with("image/")) keep(a.localUrl);
      for (Sticker& sticker : m.stickers) keep(sticker.picture.localUrl);
      for (Attachment& picture : m.pictures) keep(picture.localUrl);
    }
  }
}

// Which communities of the profile were made from which server: a later
// export of it is told so before it is imported again.
constexpr const char* kImportedGuilds = "discord/imported-guilds";

void noteImportedGuild(Backend& b, const std::string& guildId, const std::string& communityId) {
  if (guildId.empty()) return;
  const std::string& owner = b.session().keyUid;
  Json guilds = b.data(b.db(), owner, kImportedGuilds).value_or(Json::object());
  if (!guilds.is_object()) guilds = Json::object();
  Json& ids = guilds[guildId];
  if (!ids.is_array()) ids = Json::array();
  ids.push_back(communityId);
  b.putData(b.db(), owner, kImportedGuilds, guilds);
}

// The channels of the job's files, each file read once; a file that cannot
// be read is left out, and the summary names it and why, as it names every
// other file's problem.
std::vector<Channel> readFiles(Job& job, Task& create) {
  std::vector<Channel> files;
  std::set<std::string> named;
  for (const auto& file : job.files) {
    if (!named.insert(file).second) continue;
    Channel c = readChannel(file);
    std::erase_if(c.messages, [&](const Message& msg) { return msg.timestamp < job.from; });
    files.push_back(std::move(c));
  }
  for (const auto& [file, p] : fileProblems(files)) {
    if (p.code >= kFatal)
      note(create, {kWarning, fileName(file) + " was left out: " + p.message}, file);
    else
      note(create, {p.code, fileName(file) + ": " + p.message}, file);
  }
  std::vector<Channel> channels = joinChannels(std::move(files));
  readMarkup(channels);
  return channels;
}

void run(std::shared_ptr<Job> job) {
  Backend& b = Backend::instance();
  Task& init = job->tasks[0];
  Task& create = job->tasks[1];
  Task& import = job->tasks[2];
  init.progress = 1.0;
  init.state = "completed";
  {
    if (auto lock = lockFor(b, *job)) report(b, *job);
  }
  std::vector<Channel> channels = readFiles(*job, create);
  if (channels.empty() && !job->files.empty()) {
    refuse(b, *job, create, "no file of the export could be read");
    return;
  }
  std::filesystem::path dataDir;
  {
    const auto lock = lockFor(b, *job);
    if (!lock) {
      job->done = true;
      return;
    }
    dataDir = b.dataDir();
  }
  keepPictures(channels, dataDir);
  for (const auto& c : channels)
    job->totalChunks +=
        static_cast<std::int64_t>((c.messages.size() + kChunkSize - 1) / kChunkSize);
  std::map<std::string, std::string> chatOf;
  try {
    auto lock = lockFor(b, *job);
    if (!lock) {
      job->done = true;
      return;
    }
    const std::int64_t unlinked = linkReplies(channels);
    LeftOut leftOut;
    for (const auto& c : channels) addLeftOut(leftOut, c.leftOut);
    for (const auto& line : leftOutLines(leftOut, unlinked)) note(import, {kWarning, line}, "");
    if (!channels.empty()) noteImportedGuild(b, channels.front().guild.id, job->communityId);
    chatOf = makeChannels(b, channels, job->communityId);
    create.progress = 1.0;
    create.state = "completed";
    report(b, *job);
  } catch (const std::exception& ex) {
    refuse(b, *job, create, ex.what());
    return;
  }
  for (const auto& c : channels) {
    for (std::size_t begin = 0; begin < c.messages.size(); begin += kChunkSize) {
      if (job->cancel) {
        stop(b, *job, import);
        job->done = true;
        return;
      }
      {
        auto lock = lockFor(b, *job);
        if (!lock) {
          job->done = true;
          return;
        }
        try {
          storeChunk(b, chatOf[c.id], c, begin, std::min(begin + kChunkSize, c.messages.size()));
        } catch (const std::exception& ex) {
          note(import, {kFatal, ex.what()}, c.file);
          job->stopped = true;
          import.state = "canceled";
          report(b, *job);
          job->done = true;
          return;
        }
        ++job->currentChunk;
        import.progress = job->totalChunks == 0 ? 1.0
                                                : static_cast<double>(job->currentChunk) /
                                                      static_cast<double>(job->totalChunks);
        if (import.progress < 1.0) report(b, *job);
      }
      pauseBetweenChunks();
    }
  }
  if (job->cancel) {
    stop(b, *job, import);
    job->done = true;
    return;
  }
  if (auto lock = lockFor(b, *job)) {
    import.progress = 1.0;
    import.state = "completed";
    report(b, *job);
    b.emitSignal("community.discordCommunityImportFinished", {{"communityId", job->communityId}});
  }
  job->done = true;
}

}  // namespace

Json importedFrom(Backend& b, const std::string& guildId) {
  Json made = Json::array();
  if (guildId.empty()) return made;
  const Json guilds = b.data(b.db(), b.session().keyUid, kImportedGuilds).value_or(Json::object());
  const auto ids = guilds.is_object() ? guilds.find(guildId) : guilds.end();
  if (ids == guilds.end() || !ids->is_array()) return made;
  CommunityStore store(b.db(), b.session().keyUid);
  for (const auto& id : *ids) {
    if (!id.is_string()) continue;
    // Only one still here: a refused import took its community with it.
    const auto record = store.find(id.get<std::string>());
    if (!record || !record->controlNode || record->left) continue;
    made.push_back({{"id", record->id}, {"name", record->description.value("name", "")}});
  }
  return made;
}

void startImport(const std::string& keyUid, const std::string& communityId,
                 const std::string& communityName, const std::vector<std::string>& files,
                 std::int64_t fromSeconds) {
  auto job = std::make_shared<Job>();
  job->keyUid = keyUid;
  job->communityId = communityId;
  job->name = communityName;
  job->files = files;
  job->from = fromSeconds;
  Registry::instance().start(std::move(job), &run);
}

bool cancelImport(const std::string& communityId) {
  return Registry::instance().cancel(communityId);
}

}  // namespace velkor::standin::community::discord

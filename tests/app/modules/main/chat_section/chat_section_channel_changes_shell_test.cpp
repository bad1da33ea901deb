// One update of a community that changes many channels at once, through the
// real community service over the stand-in, into the community's section:
// the list changes row by row by what changed (no reset), each new row
// inserted once under its category, and the badges and the channel to open
// are settled once for the whole update.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/modules/main/chat_section/chat_section_fixture.h"
#include "app/modules/main/chat_section/module.h"
#include "app/modules/main/module.h"
#include "app_service/service/community/service.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using chat_section::ChatSectionModule;
using Lines = std::vector<std::string>;

// What the section's list announced, by row name.
struct Announced {
  Lines inserted;
  Lines removed;
  Lines changed;  // "name role,role"
  int resets = 0;

  void watch(ChatSectionModule& section) {
    auto* model = reinterpret_cast<QAbstractItemModel*>(section.chatsModel().vptr());
    const auto names = [&section](int first, int last) {
      Lines out;
      const auto items = section.chatsModel().items();
      for (int row = first; row <= last; ++row) {
        out.push_back(items[static_cast<std::size_t>(row)]->name());
      }
      return out;
    };
    QObject::connect(model, &QAbstractItemModel::rowsInserted,
                     [this, names](const QModelIndex&, int first, int last) {
                       for (const auto& name : names(first, last)) inserted.push_back(name);
                     });
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved,
                     [this, names](const QModelIndex&, int first, int last) {
                       for (const auto& name : names(first, last)) removed.push_back(name);
                     });
    QObject::connect(model, &QAbstractItemModel::modelReset, [this] { ++resets; });
    QObject::connect(
        model, &QAbstractItemModel::dataChanged,
        [this, names](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
          QStringList roleNames;
          const auto known = from.model()->roleNames();
          for (const int role : roles) roleNames << QString::fromUtf8(known.value(role));
          for (const auto& name : names(from.row(), to.row()))
            changed.push_back(name + " " + roleNames.join(',').toStdString());
        });
  }
};

class ChatSectionChannelChangesTest : public ChatSectionFixture<BadgesMain> {
 protected:
  community::CommunityService& communities() { return services_->communityService; }

  std::string createCommunity(const std::string& name) {
    communities().createCommunity(
        name, "About", "Hi", "Bye", 1, "#4360df", "[]", "", 0, 0, 0, 0, false, false,
        R"({"imagePath":"","cropRect":{"x":0,"y":0,"width":0,"height":0}})");
    for (const auto& community : communities().getAllCommunities()) {
      if (community.name == name) return community.id;
    }
    ADD_FAILURE() << "no community " << name;
    return {};
  }
  std::string channelId(const std::string& communityId, const std::string& name) {
    for (const auto& chat : communities().getAllChats(communityId)) {
      if (chat.name == name) return chat.id;
    }
    return {};
  }
  static chat::ChatDto channel(const std::string& communityId, const std::string& name,
                               const std::string& categoryId, std::int64_t position) {
    chat::ChatDto chat;
    chat.id = communityId + "-" + name;
    chat.name = name;
    chat.communityId = communityId;
    chat.chatType = chat::ChatType::CommunityChat;
    chat.active = true;
    chat.categoryId = categoryId;
    chat.position = position;
    return chat;
  }
  // The list in its order: "#Alpha" a header, "Alpha/x@1" a channel in it
  // at position 1, "*" active, "+" its chat view loaded.
  static Lines rows(ChatSectionModule& section) {
    Lines out;
    for (const auto& row : section.chatsModel().items()) {
      if (row->isCategory()) {
        out.push_back("#" + row->name());
        continue;
      }
      std::string category;
      if (const auto header = section.chatsModel().getItemById(row->categoryId())) {
        category = header->name() + "/";
      }
      out.push_back(category + row->name() + "@" + std::to_string(row->position()) +
                    (row->active() ? "*" : "") + (row->loaderActive() ? "+" : ""));
    }
    return out;
  }
};

TEST_F(ChatSectionChannelChangesTest, AnUpdateOfManyChannelsChangesOnlyTheirRowsAndSettlesOnce) {
  const std::string id = createCommunity("Many");
  ASSERT_FALSE(id.empty());
  ChatSectionModule& club = section(id, true);
  activate(id);
  callSlot(club.view(), "createCommunityChannel", "old", "", "", "", "");
  club.setActiveItem(channelId(id, "general"));
  ASSERT_EQ(rows(club), (Lines{"general@0*+", "old@1+"}));

  // The next description: two categories of three new channels each,
  // "general" placed further down and "old" gone.
  community::CommunityDto next = communities().getCommunityById(id);
  next.categories = {{"cat-a", "Alpha", 0}, {"cat-b", "Beta", 1}};
  std::erase_if(next.chats, [](const chat::ChatDto& c) { return c.name == "old"; });
  for (auto& c : next.chats) c.position = 7;
  for (const auto& [name, category, position] :
       std::vector<std::tuple<std::string, std::string, int>>{{"a0", "cat-a", 0},
                                                              {"a1", "cat-a", 1},
                                                              {"a2", "cat-a", 2},
                                                              {"b2", "cat-b", 2},
                                                              {"b0", "cat-b", 0},
                                                              {"b1", "cat-b", 1}}) {
    next.chats.push_back(channel(id, name, category, position));
  }
  Announced announced;
  announced.watch(club);
  main_.badgeCounts = 0;
  communities().handleCommunityUpdates({next}, {}, {});

  EXPECT_EQ(announced.resets, 0);
  std::sort(announced.inserted.begin(), announced.inserted.end());
  EXPECT_EQ(announced.inserted, (Lines{"Alpha", "Beta", "a0", "a1", "a2", "b0", "b1", "b2"}));
  EXPECT_EQ(announced.removed, (Lines{"old"}));
  // Each new channel in its category at its position (rows are placed as
  // they come; the screens sort), the last one made the one open, as a
  // single new channel would be, and only its view loaded.
  EXPECT_EQ(rows(club), (Lines{"#Alpha", "Alpha/a0@0", "Alpha/a1@1", "Alpha/a2@2", "#Beta",
                               "Beta/b0@0", "Beta/b1@1*+", "general@7+", "Beta/b2@2"}));
  // Changed: each new channel's place as the update names it, "general"'s
  // place, and the one open: once each.
  std::sort(announced.changed.begin(), announced.changed.end());
  EXPECT_EQ(announced.changed, (Lines{"a0 position", "a1 position", "a2 position", "b0 position",
                                      "b1 active,loaderActive", "b1 position", "b2 position",
                                      "general active", "general position"}));
  // The section's badge counted once for the whole update.
  EXPECT_EQ(main_.badgeCounts, 1);
  EXPECT_EQ(club.controller().getActiveChatId(), id + "-b1");
}

}  // namespace
}  // namespace velkor::boot::test

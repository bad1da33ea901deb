import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// One chat of the list as messengers show it: the newest message on a line
// of its own (the sender first where several people write), its time, the
// mention mark and a muted chat dimmed.
TestCase {
    id: testCase
    name: "ChatListRow"
    when: windowShown
    visible: true
    width: 400
    height: 200

    Component { id: rowComponent; VelkorChatListItem { width: 288 } }

    readonly property double now: Date.now()

    function make(props) {
        var base = { name: "Chat", lastMessageTimestamp: now }
        for (var key in props)
            base[key] = props[key]
        var row = createTemporaryObject(rowComponent, testCase, base)
        verify(row)
        return row
    }
    function part(row, name) { return findChild(row, name) }

    function test_theLineSaysWhoWroteWhat_data() {
        var alice = Utils.isolatedName("Alice")
        return [
            { tag: "one-to-one: the words alone", type: VelkorChatListItem.Type.OneToOneChat, text: "hi",
              contentType: VelkorMessage.ContentType.Text, sender: "Alice", mine: false, line: "hi" },
            { tag: "one-to-one, one's own: the words alone", type: VelkorChatListItem.Type.OneToOneChat,
              text: "hi", contentType: VelkorMessage.ContentType.Text, sender: "Me", mine: true, line: "hi" },
            { tag: "group: the sender first", type: VelkorChatListItem.Type.GroupChat, text: "hi",
              contentType: VelkorMessage.ContentType.Text, sender: "Alice", mine: false, line: alice + ": hi" },
            { tag: "group, one's own: You", type: VelkorChatListItem.Type.GroupChat, text: "hi",
              contentType: VelkorMessage.ContentType.Text, sender: "Me", mine: true, line: "You: hi" },
            { tag: "channel: a sticker as a word", type: VelkorChatListItem.Type.CommunityChat, text: "",
              contentType: VelkorMessage.ContentType.Sticker, sender: "Alice", mine: false, line: alice + ": Sticker" },
            { tag: "an image without words", type: VelkorChatListItem.Type.OneToOneChat, text: "",
              contentType: VelkorMessage.ContentType.Image, sender: "Alice", mine: false, line: "Image" },
            { tag: "an image with words shows them", type: VelkorChatListItem.Type.OneToOneChat,
              text: "look", contentType: VelkorMessage.ContentType.Image, sender: "Alice", mine: false, line: "look" },
            { tag: "audio", type: VelkorChatListItem.Type.GroupChat, text: "", contentType: VelkorMessage.ContentType.Audio,
              sender: "Alice", mine: false, line: alice + ": Audio" },
            { tag: "a system line is nobody's", type: VelkorChatListItem.Type.GroupChat,
              text: "Alice added Bob", contentType: VelkorMessage.ContentType.SystemMessageGroup, sender: "Alice", mine: false, line: "Alice added Bob" },
            { tag: "a sender named like a placeholder stays as named", type: VelkorChatListItem.Type.GroupChat,
              text: "hi", contentType: VelkorMessage.ContentType.Text, sender: "%2", mine: false, line: "%2: hi" },
            { tag: "a peer's markup stays text", type: VelkorChatListItem.Type.OneToOneChat,
              text: "<b>bold</b>", contentType: VelkorMessage.ContentType.Text, sender: "Alice", mine: false, line: "<b>bold</b>" },
        ]
    }
    function test_theLineSaysWhoWroteWhat(data) {
        var row = make({ type: data.type, lastMessageText: data.text, lastMessageContentType: data.contentType,
                         lastMessageSenderName: data.sender, lastMessageFromMe: data.mine })
        var line = part(row, "chatLastMessage")
        verify(line.visible)
        compare(line.text, data.line)
        compare(line.textFormat, Text.PlainText)
        compare(line.maximumLineCount, 1)
        compare(line.elide, Text.ElideRight)
        verify(row.height >= 52, "two lines need room: " + row.height)
    }

    function test_aChatWithoutMessagesKeepsOneLine() {
        var row = make({ lastMessageText: "", lastMessageContentType: VelkorMessage.ContentType.Unknown })
        verify(!part(row, "chatLastMessage").visible)
        verify(!part(row, "chatTime").visible)
        compare(row.height, 40)
    }

    function test_aLongMessageStaysOnOneElidedLine() {
        var words = ""
        for (var i = 0; i < 60; ++i)
            words += "word "
        var row = make({ lastMessageText: words, lastMessageContentType: VelkorMessage.ContentType.Text })
        var line = part(row, "chatLastMessage")
        compare(line.lineCount, 1)
        verify(line.truncated)
        verify(line.x + line.width <= row.width)
    }

    function test_todaysTimeOrAnOlderDate() {
        var today = make({ lastMessageText: "hi", lastMessageContentType: VelkorMessage.ContentType.Text, lastMessageTimestamp: now })
        compare(part(today, "chatTime").text, LocaleUtils.formatTime(new Date(now), Locale.ShortFormat))
        verify(part(today, "chatTime").visible)
        verify(!/\d[:.]\d\d[:.]\d\d/.test(part(today, "chatTime").text), "no seconds")
        var before = now - 3 * 24 * 3600 * 1000
        var older = make({ lastMessageText: "hi", lastMessageContentType: VelkorMessage.ContentType.Text, lastMessageTimestamp: before })
        compare(part(older, "chatTime").text, LocaleUtils.formatDate(new Date(before), Locale.ShortFormat))
        var name = part(older, "chatName")
        var time = part(older, "chatTime")
        verify(name.x + name.width <= time.x, "the name ends before the time")
    }

    function test_aMentionIsMarked() {
        var mentioned = make({ lastMessageText: "@Me hi", lastMessageContentType: VelkorMessage.ContentType.Text, notificationsCount: 2 })
        var mark = part(mentioned, "chatMentionMark")
        verify(mark.visible)
        compare(mark.color, Theme.palette.mentionColor1)
        verify(part(mentioned, "chatBadge").visible)
        var line = part(mentioned, "chatLastMessage")
        verify(line.x + line.width <= mark.x, "the line ends before the mark")
        var plain = make({ lastMessageText: "hi", lastMessageContentType: VelkorMessage.ContentType.Text, hasUnreadMessages: true })
        verify(!part(plain, "chatMentionMark").visible)
    }

    // The badge may count every unread message: the mark shows only where
    // one names the reader among several people, never in a one-to-one chat.
    function test_theMarkIsForMentionsAmongSeveral_data() {
        return [
            { tag: "group, unread without a mention", type: VelkorChatListItem.Type.GroupChat, count: 3, mention: false, mark: false },
            { tag: "group with a mention", type: VelkorChatListItem.Type.GroupChat, count: 3, mention: true, mark: true },
            { tag: "one-to-one, unread", type: VelkorChatListItem.Type.OneToOneChat, count: 1, mention: false, mark: false },
            { tag: "one-to-one naming the reader", type: VelkorChatListItem.Type.OneToOneChat, count: 1, mention: true, mark: false }
        ]
    }
    function test_theMarkIsForMentionsAmongSeveral(data) {
        var row = make({ type: data.type, hasUnreadMessages: true, notificationsCount: data.count, hasMention: data.mention,
                         lastMessageText: "hi", lastMessageContentType: VelkorMessage.ContentType.Text })
        compare(part(row, "chatMentionMark").visible, data.mark)
        var badge = part(row, "chatBadge")
        verify(badge.visible)
        compare(badge.value, data.count)
    }

    function test_aMutedChatIsDimmed() {
        var muted = make({ lastMessageText: "hi", lastMessageContentType: VelkorMessage.ContentType.Text, muted: true, notificationsCount: 1 })
        compare(part(muted, "chatLastMessage").color, Theme.palette.directColor5)
        compare(part(muted, "chatTime").color, Theme.palette.directColor5)
        compare(part(muted, "chatMentionMark").color, Theme.palette.directColor5)
        compare(part(muted, "chatBadge").color, Theme.palette.primaryColor2)
        var loud = make({ lastMessageText: "hi", lastMessageContentType: VelkorMessage.ContentType.Text })
        compare(part(loud, "chatLastMessage").color, Theme.palette.baseColor1)
    }
}

import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Popups 0.1

// Text a peer chose (names, descriptions, "Pinned by …", toasts, modal
// titles) shows as written in every kit component: markup in it is neither
// drawn nor followed, so an image address in a name fetches nothing.
TestCase {
    id: testCase
    name: "PeerText"
    when: windowShown
    visible: true
    width: 800
    height: 600

    readonly property string evil: "<img src=\"http://127.0.0.1:" + peerTrap.port + "/x.png\">Eve"

    Component { id: baseText; VelkorBaseText {} }
    Component { id: chatListItem; VelkorChatListItem { width: 300 } }
    Component { id: categoryItem; VelkorChatListCategoryItem { width: 300 } }
    Component { id: chatInfoButton; VelkorChatInfoButton {} }
    Component { id: memberListItem; VelkorMemberListItem { width: 300 } }
    Component { id: listItem; VelkorListItem { width: 300 } }
    Component { id: navigationListItem; VelkorNavigationListItem {} }
    Component { id: descriptionListItem; VelkorDescriptionListItem { width: 300 } }
    Component { id: draggableListItem; VelkorDraggableListItem { width: 300 } }
    Component { id: toast; VelkorToastMessage {} }
    Component { id: communityCard; VelkorCommunityCard {} }
    Component { id: listItemTag; VelkorListItemTag {} }
    Component { id: tagItem; VelkorTagItem {} }
    Component { id: communityTag; VelkorCommunityTag {} }
    Component { id: sectionHeadline; VelkorListSectionHeadline {} }
    Component { id: menuHeadline; VelkorMenuHeadline {} }
    Component { id: selectableText; VelkorSelectableText { width: 300 } }
    Component { id: letterIdenticon; VelkorLetterIdenticon {} }
    Component {
        id: message
        VelkorMessage {
            width: 600
            timestamp: 1700000000000
            isPinned: true
            messageDetails: VelkorMessageDetails {
                contentType: VelkorMessage.ContentType.Text
                messageText: "Hello"
                sender.id: "0x04abcdef0123456789"
            }
        }
    }
    Component {
        id: reply
        VelkorMessage {
            width: 600
            timestamp: 1700000000000
            isAReply: true
            messageDetails: VelkorMessageDetails {
                contentType: VelkorMessage.ContentType.Text
                messageText: "Hello"
                sender.id: "0x04abcdef0123456789"
            }
            replyDetails: VelkorMessageDetails {
                contentType: VelkorMessage.ContentType.Text
                sender.id: "0x04fedcba9876543210"
            }
        }
    }
    Component { id: listItemBadge; VelkorListItemBadge {} }
    Component { id: smartIdenticon; VelkorSmartIdenticon { asset.isLetterIdenticon: true } }
    Component { id: toolTip; VelkorToolTip {} }
    Component { id: modal; VelkorModal { width: 400; height: 300 } }

    function textItems(item, out) {
        if (!item)
            return out
        if (typeof item.text === "string" && item.textFormat !== undefined)
            out.push(item)
        for (var i = 0; i < item.children.length; ++i)
            textItems(item.children[i], out)
        return out
    }

    // No text item draws the markup, and `shown` (when set) appears as written.
    function checkPlain(root, shown) {
        var items = textItems(root, [])
        var found = false
        for (var i = 0; i < items.length; ++i) {
            var t = items[i]
            if (t.text.indexOf("<img") >= 0)
                compare(t.textFormat, Text.PlainText, "markup drawn by " + t)
            if (shown !== "" && t.text.indexOf(shown) >= 0)
                found = true
        }
        if (shown !== "")
            verify(found, "the text is not shown as written")
    }

    function test_namesShowAsWritten_data() {
        return [
            { tag: "base text", component: baseText, props: { text: evil } },
            { tag: "chat list item", component: chatListItem, props: { name: evil } },
            { tag: "category", component: categoryItem, props: { text: evil } },
            { tag: "chat info button", component: chatInfoButton, props: { title: evil, subTitle: evil } },
            { tag: "member", component: memberListItem, props: { nickName: evil, userName: evil } },
            { tag: "list item", component: listItem, props: { title: evil, subTitle: evil, tertiaryTitle: evil } },
            { tag: "navigation item", component: navigationListItem, props: { title: evil } },
            { tag: "description item", component: descriptionListItem, props: { title: evil, subTitle: evil } },
            { tag: "draggable item", component: draggableListItem, props: { title: evil, secondaryTitle: evil } },
            { tag: "toast", component: toast, props: { primaryText: evil, secondaryText: evil } },
            { tag: "community card", component: communityCard, props: { name: evil, description: evil } },
            { tag: "list item tag", component: listItemTag, props: { title: evil } },
            { tag: "tag", component: tagItem, props: { text: evil } },
            { tag: "community tag", component: communityTag, props: { name: evil }, shown: evil.toLowerCase() },
            { tag: "section headline", component: sectionHeadline, props: { text: evil } },
            { tag: "menu headline", component: menuHeadline, props: { text: evil } },
            { tag: "selectable text", component: selectableText, props: { text: evil } },
            { tag: "letter identicon", component: letterIdenticon, props: { name: evil }, shown: "" },
            { tag: "smart identicon", component: smartIdenticon, props: { name: evil }, shown: "" },
            { tag: "list item badge", component: listItemBadge, props: { primaryText: evil, secondaryText: evil } },
            { tag: "pinned by", component: message, props: { pinnedBy: evil } },
        ]
    }

    function test_namesShowAsWritten(data) {
        var before = peerTrap.connections()
        var item = createTemporaryObject(data.component, testCase, data.props)
        verify(item, data.tag)
        waitForRendering(item)
        wait(200)
        checkPlain(item, data.shown === undefined ? evil : data.shown)
        compare(peerTrap.connections(), before, "fetched from an address in the text")
    }

    function test_senderOfAMessageShowsAsWritten() {
        var before = peerTrap.connections()
        var m = createTemporaryObject(message, testCase)
        m.messageDetails.sender.displayName = evil
        m.messageDetails.sender.secondaryName = evil
        waitForRendering(m)
        wait(200)
        checkPlain(m, evil)
        compare(peerTrap.connections(), before)
    }

    // The reply header: the quoted sender as written, the quoted text through
    // the message renderer, so its markup fetches nothing either.
    function test_replyHeaderShowsAsWritten() {
        var before = peerTrap.connections()
        var m = createTemporaryObject(reply, testCase)
        m.replyDetails.sender.displayName = evil
        m.replyDetails.messageText = evil
        waitForRendering(m)
        wait(200)
        checkPlain(m, evil)
        compare(peerTrap.connections(), before)
    }

    function test_toolTipShowsAsWritten() {
        var before = peerTrap.connections()
        var tip = createTemporaryObject(toolTip, testCase, { text: evil + "\nand more" })
        tip.open()
        tryCompare(tip, "opened", true)
        wait(200)
        compare(tip.contentItem.textFormat, Text.PlainText)
        compare(tip.contentItem.text, evil + "\nand more")
        compare(peerTrap.connections(), before)
    }

    function test_modalTitleShowsAsWritten() {
        var before = peerTrap.connections()
        var dialog = createTemporaryObject(modal, testCase)
        dialog.headerSettings.title = evil
        dialog.headerSettings.subTitle = evil
        dialog.open()
        tryCompare(dialog, "opened", true)
        wait(200)
        checkPlain(dialog.header, evil)
        compare(peerTrap.connections(), before)
    }

    function test_richTextIsOptIn() {
        var plain = createTemporaryObject(selectableText, testCase, { text: "<b>bold</b>" })
        compare(textItems(plain, [])[0].textFormat, TextEdit.PlainText)
        compare(textItems(plain, [])[0].text, "<b>bold</b>")
        var rich = createTemporaryObject(selectableText, testCase,
                                         { text: "<b>bold</b>", textFormat: TextEdit.RichText })
        compare(textItems(rich, [])[0].textFormat, TextEdit.RichText)
    }
    // A name that would reverse what follows it and break the line: every
    // place that shows a peer's name shows it on one line, without the
    // override, set apart in an isolate.
    readonly property string reversing: "Eve\u202Egnp.exe\nAdmin"
    readonly property string isolated: "\u2068Evegnp.exe Admin\u2069"

    function shownNames(root) {
        return textItems(root, []).filter(function (t) { return t.text.indexOf("gnp") >= 0 })
    }

    function test_namesShowOnOneLineIsolated_data() {
        return [
            { tag: "chat list item", component: chatListItem, props: { name: reversing } },
            { tag: "chat header", component: chatInfoButton, props: { title: reversing } },
            { tag: "member by nickname", component: memberListItem, props: { nickName: reversing, userName: "Bob" } },
            { tag: "member's own name", component: memberListItem, props: { nickName: "Bo", userName: reversing } },
            { tag: "list row", component: listItem, props: { title: reversing } },
            { tag: "search result's community and channel", component: listItemBadge,
              props: { primaryText: reversing, secondaryText: reversing } },
            { tag: "community card's name and description", component: communityCard,
              props: { name: reversing, description: reversing } },
        ]
    }

    function test_namesShowOnOneLineIsolated(data) {
        var item = createTemporaryObject(data.component, testCase, data.props)
        verify(item, data.tag)
        tryVerify(function () { return shownNames(item).length > 0 }, 2000, "the name is not shown")
        var shown = shownNames(item)
        for (var i = 0; i < shown.length; ++i) {
            var t = shown[i]
            verify(t.text.indexOf(isolated) >= 0, JSON.stringify(t.text))
            verify(t.text.indexOf("\u202E") < 0 && t.text.indexOf("\n") < 0, JSON.stringify(t.text))
            tryCompare(t, "lineCount", 1)
        }
    }

    // The sender line, a reply's sender and a mention in the words.
    function test_messageNamesShowOnOneLineIsolated() {
        var m = createTemporaryObject(reply, testCase)
        m.messageDetails.sender.displayName = reversing
        m.replyDetails.sender.displayName = reversing
        m.messageDetails.messageText = "<p>Ask <a href=\"//0x04ab\" class=\"mention\">@" + reversing + "</a> now</p>"
        tryVerify(function () { return shownNames(m).length >= 3 }, 2000, "a name is not shown")
        var shown = shownNames(m)
        for (var i = 0; i < shown.length; ++i) {
            var t = shown[i]
            var expected = t.textFormat === Text.PlainText ? isolated : "\u2068@Evegnp.exe Admin\u2069"
            verify(t.text.indexOf(expected) >= 0, JSON.stringify(t.text))
            verify(t.text.indexOf("\u202E") < 0, JSON.stringify(t.text))
            tryCompare(t, "lineCount", 1)
        }
    }
}

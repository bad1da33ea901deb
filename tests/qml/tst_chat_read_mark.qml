import QtQuick 2.15
import QtTest 1.15

import "../../platform/qml/chat"

// An open chat seen at its newest end is marked read: once per opening even
// with nothing unread (that also reads the notifications that name it), and
// again for what comes while it is open.
TestCase {
    id: testCase
    name: "ChatReadMark"
    when: windowShown

    QtObject {
        id: details
        property bool hasUnreadMessages: false
    }
    QtObject {
        id: content
        property string chatId: "chat-a"
        property int marks: 0
        function getMyChatId() { return chatId }
        function markAllMessagesRead() { ++marks }
    }
    QtObject {
        id: otherContent
        property int marks: 0
        function getMyChatId() { return "chat-b" }
        function markAllMessagesRead() { ++marks }
    }
    Component {
        id: markComponent
        ChatReadMark {}
    }
    SignalSpy { id: readSpy; signalName: "readWhileShown" }
    SignalSpy { id: unseenSpy; signalName: "unseenWhileShown" }

    function init() {
        details.hasUnreadMessages = false
        content.marks = 0
        otherContent.marks = 0
        readSpy.clear()
        unseenSpy.clear()
    }
    function opened(seen) {
        var mark = createTemporaryObject(markComponent, testCase,
                                         { content: content, details: details, opened: true, seen: seen })
        readSpy.target = mark
        unseenSpy.target = mark
        wait(0)
        return mark
    }

    function test_openingAChatWithNothingUnreadStillMarksItOnce() {
        var mark = opened(true)
        tryCompare(content, "marks", 1)
        // The window loses and regains focus: nothing new to read.
        mark.seen = false
        mark.seen = true
        wait(0)
        compare(content.marks, 1)
    }

    function test_nothingIsMarkedUntilSeenWithTheWindowActive() {
        var mark = opened(false)
        wait(0)
        compare(content.marks, 0)
        details.hasUnreadMessages = true
        wait(0)
        compare(content.marks, 0)
        mark.seen = true
        tryCompare(content, "marks", 1)
    }

    function test_messagesThatComeWhileOpenAreMarkedAsTheyCome() {
        opened(true)
        tryCompare(content, "marks", 1)
        details.hasUnreadMessages = true
        tryCompare(content, "marks", 2)
        details.hasUnreadMessages = false
        wait(0)
        compare(content.marks, 2)
        compare(readSpy.count, 1)
    }

    function test_reopeningOrAnotherChatMarksAgain() {
        var mark = opened(true)
        tryCompare(content, "marks", 1)
        mark.opened = false
        wait(0)
        mark.opened = true
        tryCompare(content, "marks", 2)
        mark.content = otherContent
        tryCompare(otherContent, "marks", 1)
        compare(content.marks, 2)
    }

    // The marker's place is looked up apart: one that comes after the read,
    // or with nothing unread at all, goes once it is seen.
    function test_aMarkerThatComesAfterTheReadGoesOnceSeen() {
        var mark = opened(true)
        tryCompare(content, "marks", 1)
        compare(readSpy.count, 0)
        mark.seen = false
        mark.markerShown()
        wait(0)
        compare(readSpy.count, 0)
        mark.seen = true
        tryCompare(readSpy, "count", 1)
        compare(content.marks, 1)
        // Unread again: the marker stays until that read is in.
        details.hasUnreadMessages = true
        mark.markerShown()
        tryCompare(content, "marks", 2)
        compare(readSpy.count, 1)
        details.hasUnreadMessages = false
        compare(readSpy.count, 2)
    }

    function test_theMarkerGoesOnlyOnceRead() {
        var mark = opened(false)
        details.hasUnreadMessages = true
        wait(0)
        compare(readSpy.count, 0)
        mark.seen = true
        tryCompare(content, "marks", 1)
        details.hasUnreadMessages = false
        compare(readSpy.count, 1)
    }

    // The chat stays open with the window behind: what comes asks for the
    // marker, and once the window is in front the read takes it away.
    function test_messagesThatComeUnseenWhileOpenGetTheMarkerUntilSeen() {
        var mark = opened(true)
        tryCompare(content, "marks", 1)
        mark.seen = false
        details.hasUnreadMessages = true
        compare(unseenSpy.count, 1)
        wait(0)
        compare(content.marks, 1)
        compare(readSpy.count, 0)
        mark.seen = true
        tryCompare(content, "marks", 2)
        details.hasUnreadMessages = false
        compare(readSpy.count, 1)
        compare(unseenSpy.count, 1)
        // Seen as they come: no marker is asked for.
        details.hasUnreadMessages = true
        tryCompare(content, "marks", 3)
        compare(unseenSpy.count, 1)
        // A closed chat asks for none; opening it places its own.
        details.hasUnreadMessages = false
        mark.opened = false
        details.hasUnreadMessages = true
        compare(unseenSpy.count, 1)
    }
}

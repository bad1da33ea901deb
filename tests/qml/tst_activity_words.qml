import QtQuick 2.15
import QtTest 1.15

import "../../platform/qml/shell/ActivityWords.js" as ActivityWords

// Activity-centre rows say who did what where, and offer what their kind
// allows.
TestCase {
    name: "ActivityWords"

    readonly property var channel: ({ name: "general", type: 6 })
    readonly property var group: ({ name: "Book club", type: 3 })
    readonly property var direct: ({ name: "Bob", type: 1 })

    function test_describe_data() {
        return [
            { tag: "invitation", type: 6, names: { who: "Alice", community: "Rust Fans" }, words: "Alice invited you to Rust Fans" },
            { tag: "reply in a channel", type: 4, names: { who: "Bob", chat: channel }, words: "Bob replied in #general" },
            { tag: "reply in a group", type: 4, names: { who: "Bob", chat: group }, words: "Bob replied in Book club" },
            { tag: "reply in a one-to-one chat", type: 4, names: { who: "Bob", chat: direct }, words: "Bob replied to you" },
            { tag: "mention in a channel", type: 3, names: { who: "Bob", chat: channel }, words: "Bob mentioned you in #general" },
            { tag: "mention without a chat", type: 3, names: { who: "Bob" }, words: "Bob mentioned you" },
            { tag: "new chat", type: 1, names: { who: "Dan" }, words: "Dan started a chat with you" },
            { tag: "added to a group", type: 2, names: { who: "Eve", chat: group }, words: "Eve added you to the group Book club" },
            { tag: "contact request", type: 5, names: { who: "Dave" }, words: "Dave sent you a contact request" },
            { tag: "own request pending", type: 7, membership: 1, names: { community: "Rust Fans" }, words: "You asked to join Rust Fans" },
            { tag: "own request accepted", type: 7, membership: 2, names: { community: "Rust Fans" }, words: "You joined Rust Fans" },
            { tag: "own request declined", type: 7, membership: 3, names: { community: "Rust Fans" }, words: "Your request to join Rust Fans was declined" },
            { tag: "request to an admin", type: 8, membership: 1, names: { who: "Fay", community: "Rust Fans" }, words: "Fay asks to join Rust Fans" },
            { tag: "request the admin accepted", type: 8, membership: 2, names: { who: "Fay", community: "Rust Fans" }, words: "Fay joined Rust Fans" },
            { tag: "removed from a community", type: 9, names: { community: "Rust Fans" }, words: "You were removed from Rust Fans" },
            { tag: "verification", type: 10, names: { who: "Gus" }, words: "Gus asks you to verify your identity" },
            { tag: "contact removed", type: 11, names: { who: "Gus" }, words: "Gus removed you as a contact" },
            { tag: "unknown author and community", type: 6, names: {}, words: "Someone invited you to a community" },
            { tag: "markup stays text", type: 6, names: { who: "<b>Al</b>", community: "R&F" }, words: "<b>Al</b> invited you to R&F" },
            // A name's own markers are no places for the next value.
            { tag: "markers in the author's name", type: 6, names: { who: "Eve %2 %1", community: "Rust Fans" },
              words: "Eve %2 %1 invited you to Rust Fans" },
            { tag: "markers in the group's name", type: 2, names: { who: "Eve", chat: { name: "%1%2", type: 3 } },
              words: "Eve added you to the group %1%2" },
            { tag: "markers in a channel's name", type: 4, names: { who: "Bob %2", chat: { name: "%2", type: 6 } },
              words: "Bob %2 replied in #%2" },
            { tag: "markers in the asker's name", type: 8, membership: 3, names: { who: "%2", community: "Rust Fans" },
              words: "You declined %2's request to join Rust Fans" }
        ]
    }
    function test_describe(data) {
        var row = { notificationType: data.type, membershipDuduve: data.membership || 0 }
        compare(ActivityWords.describe(row, data.names), data.words)
    }

    function test_actionsOf_data() {
        return [
            { tag: "open contact request", row: { notificationType: 5 }, joined: false, actions: ["answer"] },
            { tag: "answered contact request", row: { notificationType: 5, accepted: true }, joined: false, actions: [] },
            { tag: "pending request to an admin", row: { notificationType: 8, membershipDuduve: 1 }, joined: false, actions: ["answer"] },
            { tag: "answered request to an admin", row: { notificationType: 8, membershipDuduve: 2 }, joined: false, actions: [] },
            { tag: "invitation not joined", row: { notificationType: 6 }, joined: false, actions: ["join"] },
            { tag: "invitation joined", row: { notificationType: 6 }, joined: true, actions: ["openCommunity"] },
            { tag: "reply", row: { notificationType: 4, chatId: "c" }, joined: false, actions: ["openChat"] },
            { tag: "mention without a chat", row: { notificationType: 3, chatId: "" }, joined: false, actions: [] },
            { tag: "removed", row: { notificationType: 9 }, joined: false, actions: [] }
        ]
    }
    function test_actionsOf(data) {
        compare(ActivityWords.actionsOf(data.row, data.joined), data.actions)
    }
}

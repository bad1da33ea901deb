import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Internal 0.1 as Internal

import "parts.js" as Parts

// The reaction pills under a message and the add-reaction button.
Flow {
    id: root

    property int imageMargin: 4
    property bool isCurrentUser: false
    property var emojiReactionsModel
    property var icons: []

    signal addEmojiClicked(var sender, var mouse)
    signal hoverChanged(bool hovered)
    signal toggleReaction(int emojiID)

    // The tool tip of one reaction; empty when the list cannot be read.
    function tooltipText(jsonNames, emojiId) {
        // Who reacted, as a sentence part: "a", "a and b", "a, b and c", or
        // the first twelve and then the thirteenth or "N more". Made here
        // rather than as a method of its own: every row would make it again.
        function namesText(names) {
            var and = qsTr(" and ")
            if (names.length === 0) return ""
            if (names.length === 1) return names[0]
            if (names.length <= 12)
                return names.slice(0, -1).join(", ") + and + names[names.length - 1]
            var rest = names.length === 13 ? names[12] : qsTr("%1 more").arg(names.length - 12)
            return names.slice(0, 12).join(", ") + and + rest
        }
        var names
        try {
            names = JSON.parse(jsonNames)
        } catch (e) {
            console.warn("VelkorMessageEmojiReactions: the names of a reaction are not JSON:", e.message)
            return ""
        }
        if (!Array.isArray(names) || (names.error !== undefined)) {
            console.warn("VelkorMessageEmojiReactions: the names of a reaction carry an error")
            return ""
        }
        return Utils.fillIn(qsTr("%1 reacted with %2"), [namesText(names), Emoji.getEmojiFromId(emojiId)])
    }

    // The pill under the mouse: one tool tip serves them all.
    property Item hoveredPill: null

    height: 22
    spacing: 4

    // The pills, one native item per row of the model in its order, made
    // and kept up to date by the row's native part, before the add button,
    // in the style all messages share.
    Internal.ReactionPills {
        id: pills
        container: root
        before: addButton
        model: root.emojiReactionsModel
        icons: root.icons
        style: Parts.shared("VelkorMessageReactionStyle.qml")
        onPillHoveredChanged: {
            if (hovered)
                root.hoveredPill = pill
            else if (root.hoveredPill === pill)
                root.hoveredPill = null
            root.hoverChanged(hovered)
        }
        onToggleReaction: root.toggleReaction(emojiId)
    }

    // Made while a pill is hovered, on that pill; none when its names
    // cannot be read.
    property QtObject pillTip: null
    onHoveredPillChanged: {
        if (pillTip) {
            pillTip.destroy()
            pillTip = null
        }
        if (hoveredPill && tooltipText(hoveredPill.names, hoveredPill.emojiId) !== "") {
            var tip = Parts.make("VelkorMessageTip.qml", hoveredPill, { parent: hoveredPill, maxWidth: 400 })
            tip.text = Qt.binding(function () { return tip.parent ? root.tooltipText(tip.parent.names, tip.parent.emojiId) : "" })
            pillTip = tip
        }
    }

    // Drawn as one item, as the pills are.
    Internal.ReactionAddButton {
        id: addButton
        objectName: "reaction-b-icon"
        width: 16.5
        height: 16.5
        source: "qrc:/assets/img/icons/reaction-b.svg"
        color: Theme.palette.baseColor1
        hoveredColor: Theme.palette.primaryColor1
        // Made while the button is hovered.
        property QtObject tip: null
        // The point in the row's own coordinates: the row is the sender.
        // The tip goes with the click: the picker opens where it was, and it
        // comes back only when the pointer comes back.
        onClicked: {
            if (tip) {
                tip.destroy()
                tip = null
            }
            root.addEmojiClicked(root, addButton.mapToItem(root, x, y))
        }
        onContainsMouseChanged: {
            if (containsMouse && !tip) {
                tip = Parts.make("VelkorMessageTip.qml", addButton, { parent: addButton, text: qsTr("Add reaction") })
            } else if (!containsMouse && tip) {
                tip.destroy()
                tip = null
            }
        }
    }
}

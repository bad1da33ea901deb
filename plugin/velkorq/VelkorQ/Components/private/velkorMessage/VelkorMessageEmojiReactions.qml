import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Internal 0.1 as Internal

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
        return qsTr("%1 reacted with %2").arg(namesText(names)).arg(Emoji.getEmojiFromId(emojiId))
    }

    // The pill under the mouse: one tool tip serves them all.
    property Item hoveredPill: null

    height: 22
    spacing: 4

    // The pills, one per row of the model in its order, made and kept up to
    // date here: a repeater's delegate model costs each message more than
    // its pills do. A message has a few reactions at most, so any change of
    // the model reads every row again; pills are reused, and a pill's part
    // changes only when its value does.
    property var pills: []

    function syncPills() {
        var model = emojiReactionsModel
        var isItemModel = !!model && model.rowCount !== undefined
        var rows = !model ? 0 : isItemModel ? model.rowCount() : (model.length || 0)
        while (pills.length > rows) {
            var gone = pills.pop()
            if (hoveredPill === gone)
                hoveredPill = null
            // Out of the row at once; the object goes at the next turn of
            // the event loop.
            gone.visible = false
            gone.parent = null
            gone.destroy()
        }
        var added = false
        for (var i = 0; i < rows; ++i) {
            var row = isItemModel ? ModelUtils.get(model, i) : model[i]
            var values = {
                emojiId: row.emojiId,
                mine: !!row.didIReactWithThisEmoji,
                count: row.numberOfReactions,
                names: row.jsonArrayOfUsersReactedWithThisEmoji
            }
            if (i < pills.length) {
                var pill = pills[i]
                for (var name in values) {
                    if (pill[name] !== values[name])
                        pill[name] = values[name]
                }
            } else {
                pills.push(pillComponent.createObject(root, values))
                added = true
            }
        }
        // The row lays its children out in their order: the add button goes
        // back to the end, after the new pills.
        if (added) {
            addButton.parent = null
            addButton.parent = root
        }
    }

    onEmojiReactionsModelChanged: syncPills()
    // For a model given before the handler above was in place.
    Component.onCompleted: if (pills.length === 0) syncPills()

    Internal.ModelChangeWatcher {
        model: root.emojiReactionsModel && root.emojiReactionsModel.rowCount !== undefined ? root.emojiReactionsModel
                                                                                           : null
        onChanged: root.syncPills()
    }

    Component {
        id: pillComponent
        Rectangle {
            id: pill
            property int emojiId
            property bool mine
            property int count
            property string names
            objectName: "emojiReaction_" + emojiId
            // Paddings 2, 2, 2, 6 around the emoji and the count.
            width: countText.x + countText.width + 2
            height: 22
            radius: 10
            color: mine ? (pillMouse.containsMouse ? Theme.palette.velkorMessage.emojiReactionActiveBackgroundHovered
                                                   : Theme.palette.velkorMessage.emojiReactionActiveBackground)
                        : (pillMouse.containsMouse ? Theme.palette.velkorMessage.emojiReactionBackgroundHovered
                                                   : Theme.palette.velkorMessage.emojiReactionBackground)
            // The square top-left corner, as large as the radius.
            Rectangle {
                width: 10
                height: 10
                color: parent.color
            }
            // Emoji image and count placed by hand: no positioner of their own.
            Image {
                id: emojiImage
                x: 6
                y: 3.5
                width: 15
                height: 15
                sourceSize.width: 30
                sourceSize.height: 30
                visible: pill.emojiId >= 1 && pill.emojiId <= root.icons.length
                source: visible ? root.icons[pill.emojiId - 1] : ""
            }
            Text {
                font.preferShaping: text.indexOf("0x") < 0  // "0x4…", not Inter's "0×4…"
                id: countText
                x: emojiImage.visible ? 25 : 6
                height: 22
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: pill.count
                font.family: Theme.palette.baseFont.name
                font.pixelSize: 12
                color: pill.mine ? Theme.palette.white : Theme.palette.directColor1
            }
            MouseArea {
                id: pillMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onContainsMouseChanged: {
                    if (containsMouse)
                        root.hoveredPill = pill
                    else if (root.hoveredPill === pill)
                        root.hoveredPill = null
                    root.hoverChanged(containsMouse)
                }
                onClicked: root.toggleReaction(pill.emojiId)
            }
        }
    }

    // Made while a pill is hovered, on that pill; none when its names
    // cannot be read.
    property QtObject pillTip: null
    onHoveredPillChanged: {
        if (pillTip) {
            pillTip.destroy()
            pillTip = null
        }
        if (hoveredPill && tooltipText(hoveredPill.names, hoveredPill.emojiId) !== "")
            pillTip = pillTipComponent.createObject(hoveredPill, { parent: hoveredPill })
    }
    Component {
        id: pillTipComponent
        VelkorToolTip {
            visible: true
            maxWidth: 400
            text: parent ? root.tooltipText(parent.names, parent.emojiId) : ""
        }
    }

    VelkorIcon {
        id: addButton
        objectName: "addReactionButton"
        width: 16.5
        height: 16.5
        icon: "reaction-b"
        color: addMouse.containsMouse ? Theme.palette.primaryColor1 : Theme.palette.baseColor1
        MouseArea {
            id: addMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            property QtObject tip: null
            onClicked: root.addEmojiClicked(root, mouse)
            onContainsMouseChanged: {
                if (containsMouse && !tip) {
                    tip = addTip.createObject(parent, { parent: parent })
                } else if (!containsMouse && tip) {
                    tip.destroy()
                    tip = null
                }
            }
        }
        Component {
            id: addTip
            VelkorToolTip {
                visible: true
                text: qsTr("Add reaction")
            }
        }
    }
}

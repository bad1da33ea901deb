import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The kit's emoji picker: every emoji of the catalogue as its picture, in
// the catalogue's order, narrowed by a word of its name or short code. A
// click, or Enter on the first one found, hands the emoji's characters to
// `emojiSelected`; the picker stays open for another, Escape closes it.
Popup {
    id: root
    objectName: "emojiPopup"

    signal emojiSelected(string emoji)

    // The catalogue less the skin-tone modifiers, which are no emoji alone.
    readonly property var all: Emoji.emojiJSON.emoji_json.filter(function (e) { return e.category !== "modifier" })
    readonly property string term: search.text.trim().toLowerCase()
    readonly property var shown: term === "" ? all : all.filter(function (e) {
        return e.name.indexOf(term) >= 0 || e.shortname.indexOf(term) >= 0
    })

    function choose(entry) {
        if (entry)
            root.emojiSelected(Emoji.fromCodePoint(entry.unicode))
    }

    width: 360
    height: 400
    padding: 8
    onOpened: {
        search.text = ""
        search.input.edit.forceActiveFocus()
    }

    background: Rectangle {
        radius: 8
        color: Theme.palette.velkorMenu.backgroundColor
        border.width: 1
        border.color: Theme.palette.directColor9
    }

    contentItem: Column {
        spacing: 8
        VelkorInput {
            id: search
            objectName: "emojiSearch"
            width: parent.width
            placeholderText: qsTr("Search emoji")
            onAccepted: root.choose(root.shown[0])
        }
        GridView {
            id: grid
            objectName: "emojiGrid"
            width: parent.width
            height: parent.height - search.height - parent.spacing
            clip: true
            cellWidth: Math.floor(width / 8)
            cellHeight: cellWidth
            model: root.shown
            ScrollBar.vertical: VelkorScrollBar {}
            delegate: AbstractButton {
                objectName: "emoji-" + modelData.unicode
                width: grid.cellWidth
                height: grid.cellHeight
                padding: 6
                hoverEnabled: true
                // The search keeps the keyboard: one types on after a click.
                focusPolicy: Qt.NoFocus
                Accessible.name: modelData.name
                background: Rectangle {
                    radius: 6
                    color: parent.hovered ? Theme.palette.baseColor2 : "transparent"
                }
                contentItem: Image {
                    source: Emoji.svgImage(modelData.unicode)
                    sourceSize.width: 26
                    sourceSize.height: 26
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                onClicked: root.choose(modelData)
            }
        }
        VelkorBaseText {
            visible: root.shown.length === 0
            text: qsTr("No emoji is called that.")
            color: Theme.palette.baseColor1
        }
    }
}

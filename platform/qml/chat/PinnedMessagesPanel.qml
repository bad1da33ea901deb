import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The open chat's pinned messages, newest first: each can be shown (the
// list jumps to it) or unpinned.
Rectangle {
    id: panel
    objectName: "pinnedPanel"
    // The chat view whose pinned messages these are.
    property var chat: null
    Layout.preferredHeight: Math.min(160, pinnedList.contentHeight + 16)
    radius: 6
    color: Theme.palette.baseColor4
    ListView {
        id: pinnedList
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        model: (panel.chat ? panel.chat.pinnedModel : null)
        delegate: RowLayout {
            width: pinnedList.width
            Text {
                font.preferShaping: text.indexOf("0x") < 0  // "0x4…", not Inter's "0×4…"
                Layout.fillWidth: true
                text: model.senderDisplayName + ": " + model.unparsedText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                color: Theme.palette.directColor1
            }
            VelkorButton { text: "Show"; Layout.minimumWidth: implicitWidth; onClicked: panel.chat.jumpTo(model.id) }
            VelkorButton { text: "Unpin"; Layout.minimumWidth: implicitWidth; onClicked: panel.chat.content.unpinMessage(model.id) }
        }
        Text {
            visible: pinnedList.count === 0
            text: "No pinned messages in this chat."
            font.pixelSize: 13
            color: Theme.palette.baseColor1
        }
    }
}

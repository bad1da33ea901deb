import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The open chat's pinned messages, newest first: each can be shown (the
// list jumps to it) or unpinned.
Rectangle {
    id: panel
    objectName: "pinnedPanel"
    // The chat view whose pinned messages these are.
    property var chat: null
    Layout.preferredHeight: Math.min(200, pinnedList.contentHeight + 16)
    radius: 6
    color: Theme.palette.baseColor4
    ListView {
        id: pinnedList
        anchors.fill: parent
        anchors.margins: 8
        clip: true
        model: panel.chat ? panel.chat.pinnedModel : null
        delegate: VelkorListItem {
            width: pinnedList.width
            title: model.senderDisplayName
            // The words as the message reads, its emoji as pictures.
            subTitle: Utils.emojiText(Utils.plainText(model.messageText || model.unparsedText || ""))
            velkorListItemSubTitle.textFormat: Text.StyledText
            velkorListItemSubTitle.maximumLineCount: 1
            velkorListItemSubTitle.elide: Text.ElideRight
            // A click shows the message, as Show does.
            onClicked: panel.chat.jumpTo(model.id)
            components: [
                VelkorButton { text: qsTr("Show"); size: VelkorBaseButton.Size.Small; onClicked: panel.chat.jumpTo(model.id) },
                VelkorButton { text: qsTr("Unpin"); size: VelkorBaseButton.Size.Small; onClicked: panel.chat.content.unpinMessage(model.id) }
            ]
        }
        VelkorBaseText {
            visible: pinnedList.count === 0
            text: qsTr("No pinned messages in this chat.")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.baseColor1
        }
    }
}

import QtQuick 2.15
import VelkorQ.Core 0.1
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// The sticker picker of the composer: the recent stickers and one tab per
// installed pack. A click sends the sticker to the open chat (as a reply
// when one is being written) and closes the picker. "Get stickers" opens
// the market.
Popup {
    id: picker
    objectName: "stickerPicker"
    width: 420
    height: 360
    padding: 10
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    required property QtObject stickers
    property string chatId: ""
    property string replyToId: ""
    // "" for the recent stickers, else the id of the pack shown.
    property string currentPack: ""
    property var currentStickers: null
    signal stickerSent(string hash)
    signal marketRequested()

    function showRecent() {
        currentPack = ""
        currentStickers = stickers ? stickers.recent : null
    }
    function showPack(packId, list) {
        currentPack = packId
        currentStickers = list
    }
    function sendSticker(hash, packId, url) {
        if (!stickers || chatId === "")
            return
        stickers.send(chatId, hash, replyToId, packId, url)
        stickerSent(hash)
        close()
    }

    onOpened: {
        if (!stickers)
            return
        stickers.getInstalledStickerPacks()
        stickers.getRecentStickers()
        showRecent()
    }

    background: Rectangle {
        color: Theme.palette.velkorModal.backgroundColor
        radius: 8
        border.color: Theme.palette.baseColor2
    }

    contentItem: ColumnLayout {
        spacing: 8
        Flow {
            Layout.fillWidth: true
            spacing: 4
            VelkorButton {
                objectName: "stickerTabRecent"
                text: qsTr("Recent")
                size: VelkorBaseButton.Size.Small
                type: picker.currentPack === "" ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                onClicked: picker.showRecent()
            }
            Repeater {
                model: picker.stickers ? picker.stickers.stickerPacks : null
                delegate: VelkorButton {
                    objectName: "stickerTab-" + model.packId
                    visible: model.installed
                    text: model.name
                    size: VelkorBaseButton.Size.Small
                    type: picker.currentPack === model.packId ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                    onClicked: picker.showPack(model.packId, model.stickers)
                }
            }
        }
        VelkorBaseText {
            objectName: "stickerPickerEmpty"
            Layout.fillWidth: true
            visible: !picker.stickers || !picker.currentStickers || grid.count === 0
            textFormat: Text.PlainText
            text: !picker.stickers ? qsTr("Stickers are unavailable.")
                  : picker.currentPack === "" ? qsTr("No recent stickers yet. Pick one from a pack, or get stickers.")
                  : qsTr("This pack has no stickers.")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.baseColor1
        }
        GridView {
            id: grid
            objectName: "stickerGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: 80
            cellHeight: 80
            model: picker.currentStickers
            delegate: Rectangle {
                objectName: "sticker-" + model.hash
                width: 76
                height: 76
                radius: 6
                color: stickerMouse.containsMouse ? Theme.palette.baseColor2 : "transparent"
                Image {
                    anchors.fill: parent
                    anchors.margins: 4
                    source: model.url
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                MouseArea {
                    id: stickerMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: picker.sendSticker(model.hash, model.packId, model.url)
                }
            }
        }
        VelkorButton {
            objectName: "getStickersButton"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Get stickers")
            enabled: picker.stickers !== null
            onClicked: {
                picker.close()
                picker.marketRequested()
            }
        }
    }
}

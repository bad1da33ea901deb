import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups.Dialog 0.1
import VelkorQ.Core.Utils 0.1

// The collectibles of the wallet's selection: a grid that loads page by
// page as it scrolls, grey tiles while a page loads, the error with a retry,
// and a collectible's details on a click.
ColumnLayout {
    id: page
    // The wallet section whose collectibles these are.
    property var wallet: null
    readonly property var collectibles: wallet ? wallet.collectibles : null
    readonly property var currentCollectible: wallet ? wallet.currentCollectible : null
    RowLayout {
        visible: page.collectibles !== null && page.collectibles.model.isError
        VelkorBaseText {
            objectName: "collectiblesError"
            text: qsTr("Collectibles could not be loaded.")
            color: Theme.palette.dangerColor1
        }
        VelkorButton {
            text: qsTr("Retry")
            size: VelkorBaseButton.Size.Small
            onClicked: page.collectibles.fetchMoreOwnedCollectibles()
        }
    }
    GridView {
        objectName: "collectiblesGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        cellWidth: 168
        cellHeight: 200
        model: page.collectibles ? page.collectibles.model : null
        delegate: Rectangle {
            width: 160
            height: 192
            radius: 8
            color: model.isLoading ? Theme.palette.baseColor2 : model.backgroundColor
            border.color: Theme.palette.baseColor2
            Image {
                visible: !model.isLoading && model.imageUrl !== ""
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.topMargin: 8
                width: 144; height: 144
                fillMode: Image.PreserveAspectFit
                source: model.imageUrl
            }
            VelkorBaseText {
                anchors.bottom: parent.bottom
                anchors.margins: 8
                width: parent.width - 16
                x: 8
                visible: !model.isLoading
                text: model.name + (model.isPinned ? "  ★" : "")
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            MouseArea {
                anchors.fill: parent
                enabled: !model.isLoading
                onClicked: {
                    page.currentCollectible.update(model.address, model.tokenId)
                    collectibleDetail.open()
                }
            }
        }
    }

    VelkorDialog {
        id: collectibleDetail
        objectName: "collectibleDetail"
        standardButtons: Dialog.Close
        // The name comes from the collection's maker: a header that shows it
        // as written (a dialog's own title label would read markup).
        header: VelkorBaseText {
            objectName: "collectibleDetailTitle"
            padding: 16
            text: page.currentCollectible ? page.currentCollectible.name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.headingFontSize
            font.weight: Font.Medium
        }
        ColumnLayout {
            VelkorBaseText {
                text: page.currentCollectible ? Utils.fillIn(qsTr("%1 · token %2 on %3"), [
                                                  page.currentCollectible.collectionName, page.currentCollectible.tokenId,
                                                  page.currentCollectible.networkShortName]) : ""
                textFormat: Text.PlainText
            }
            VelkorBaseText {
                Layout.maximumWidth: 400
                wrapMode: Text.Wrap
                text: page.currentCollectible ? page.currentCollectible.description : ""
                textFormat: Text.PlainText
            }
            Repeater {
                model: page.currentCollectible ? page.currentCollectible.properties : null
                VelkorBaseText { text: model.traitType + ": " + model.value; textFormat: Text.PlainText }
            }
        }
    }
}

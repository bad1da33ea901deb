import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The modal's header: avatar, title (editable), subtitle, an action slot
// and the close button.
Rectangle {
    id: root

    property VelkorModalHeaderSettings settings
    property alias actionButton: actionButtonLoader.sourceComponent
    property bool hasCloseButton: true
    property var popupMenu

    signal close()
    signal editButtonClicked()
    signal headerImageClicked()

    implicitHeight: Math.max(closeButton.visible ? closeButton.height : 0, titleBlock.height) + 32
    radius: 16
    color: Theme.palette.velkorModal.backgroundColor

    // Square bottom corners.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.radius
        color: parent.color
    }
    Rectangle {
        height: 1
        color: Theme.palette.baseColor2
        anchors.bottom: parent.bottom
        width: parent.width
    }

    Row {
        id: titleBlock
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 32 - (closeButton.visible ? closeButton.width + 8 : 0) - actionButtonLoader.width
        spacing: 8

        Loader {
            id: imageLoader
            anchors.verticalCenter: parent.verticalCenter
            readonly property VelkorAssetSettings asset: root.settings ? root.settings.asset : null
            active: !!asset && (asset.isLetterIdenticon || asset.name !== "")
            sourceComponent: asset && asset.isLetterIdenticon ? letterComponent : imageComponent
        }
        Component {
            id: letterComponent
            VelkorLetterIdenticon {
                objectName: "headerImage"
                width: 40
                height: 40
                name: root.settings.title
                color: imageLoader.asset.color
                emoji: imageLoader.asset.emoji
                letterSize: imageLoader.asset.letterSize
                charactersLen: imageLoader.asset.charactersLen
            }
        }
        Component {
            id: imageComponent
            Item {
                width: 40
                height: 40
                VelkorRoundedImage {
                    id: headerImage
                    objectName: "headerImage"
                    anchors.fill: parent
                    radius: width / 2
                    image.source: imageLoader.asset.name
                    border.width: 1
                    border.color: Theme.palette.directColor7
                    VelkorLoadingIndicator {
                        anchors.centerIn: parent
                        visible: headerImage.image.status === Image.Loading
                    }
                }
                VelkorLetterIdenticon {
                    anchors.fill: parent
                    visible: headerImage.image.status === Image.Error
                    name: root.settings.title
                    color: imageLoader.asset.color
                }
                Rectangle {
                    objectName: "editAvatarImage"
                    visible: root.settings.headerImageEditable
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 18
                    height: 18
                    radius: 9
                    color: Theme.palette.primaryColor1
                    VelkorIcon {
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        icon: "tiny/edit"
                        color: Theme.palette.white
                    }
                }
                MouseArea {
                    objectName: "editAvatarbButton"
                    anchors.fill: parent
                    enabled: root.settings.headerImageEditable
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.headerImageClicked()
                }
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (imageLoader.active ? imageLoader.width + 8 : 0)
            Row {
                width: parent.width
                spacing: 4
                VelkorBaseText {
                    id: headerTitle
                    objectName: "headerTitle"
                    width: Math.min(implicitWidth, parent.width - (editButton.visible ? 28 : 0))
                    text: root.settings ? root.settings.title : ""
                    elide: root.settings ? root.settings.titleElide : Text.ElideRight
                    font.pixelSize: Theme.headingFontSize
                    font.bold: true
                    color: Theme.palette.directColor1
                }
                VelkorFlatRoundButton {
                    id: editButton
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !!root.settings && root.settings.editable
                    width: 24
                    height: 24
                    type: VelkorFlatRoundButton.Type.Tertiary
                    icon.name: "pencil"
                    icon.width: 16
                    icon.height: 16
                    onClicked: root.editButtonClicked()
                }
            }
            VelkorBaseText {
                objectName: "headerSubTitle"
                width: parent.width
                visible: text !== ""
                text: root.settings ? root.settings.subTitle : ""
                elide: root.settings ? root.settings.subTitleElide : Text.ElideRight
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.baseColor1
            }
        }
    }

    MouseArea {
        x: titleBlock.x
        y: titleBlock.y
        width: titleBlock.width
        height: titleBlock.height
        z: -1
        enabled: !!root.settings && !!root.settings.popupMenu
        onClicked: {
            var menu = root.settings.popupMenu.createObject(root)
            menu.popup(titleBlock, 0, titleBlock.height + 8)
        }
    }

    Loader {
        id: actionButtonLoader
        objectName: "actionButtonloader"
        anchors.right: closeButton.visible ? closeButton.left : parent.right
        anchors.rightMargin: 8
        anchors.top: parent.top
        anchors.topMargin: 16
    }

    VelkorFlatRoundButton {
        id: closeButton
        objectName: "headerCloseButton"
        visible: root.hasCloseButton
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 16
        width: 32
        height: 32
        type: VelkorFlatRoundButton.Type.Secondary
        icon.name: "close"
        icon.width: 20
        icon.height: 20
        onClicked: root.close()
    }
}

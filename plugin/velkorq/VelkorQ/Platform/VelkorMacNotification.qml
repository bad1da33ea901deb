import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// An in-app picture of a macOS notification banner.
Rectangle {
    id: root

    property string chatId: ""
    property string name: "channelName"
    property string message: qsTr("My latest message\n with a return")
    property string identicon: ""

    width: 366
    height: 75
    radius: 8
    color: "#F7F7F7"

    Image {
        id: logo
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: root.identicon === ""
        width: 40
        height: 40
        sourceSize: Qt.size(80, 80)
        source: "qrc:/assets/img/velkor-logo-icon.svg"
    }
    VelkorSmartIdenticon {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: root.identicon !== ""
        active: visible
        name: root.name
        asset.name: root.identicon
        asset.isImage: true
        asset.imgIsIdenticon: true
        asset.width: 40
        asset.height: 40
        asset.letterSize: 15
        asset.color: Theme.palette.miscColor5
    }
    Column {
        x: 68
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 85 - 8
        VelkorBaseText {
            width: parent.width
            text: root.name
            elide: Text.ElideRight
            font.pixelSize: Theme.primaryTextFontSize
            font.weight: Font.Medium
            color: "#4b4b4b"
        }
        VelkorBaseText {
            width: parent.width
            text: root.message
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: Theme.secondaryTextFontSize
            color: "#4b4b4b"
        }
    }
    Rectangle {
        anchors.right: openArea.left
        width: 1.2
        height: parent.height
        color: "#D9D9D9"
    }
    Item {
        id: openArea
        anchors.right: parent.right
        width: 85
        height: parent.height
        VelkorBaseText {
            anchors.centerIn: parent
            text: qsTr("Open")
            font.pixelSize: Theme.secondaryTextFontSize
            font.weight: Font.Medium
            color: "black"
        }
    }
}

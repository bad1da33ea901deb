import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A panel to drop an image on, or to pick one with the round add button.
Control {
    id: root

    property string labelText
    property string uploadText
    property string additionalText
    property var acceptedImageExtensions: [".png", ".jpg", ".jpeg", ".heif", ".tif", ".tiff"]
    property bool preview: false
    readonly property int headerHeight: label.implicitHeight + 8
    readonly property int buttonsInsideOffset: 10
    property alias file: image.source

    signal fileSelected(url file)

    implicitWidth: 448
    implicitHeight: headerHeight + 180

    // Takes the first URL when its lower-cased text ends with one of the
    // accepted extensions ("x.png.txt" is refused, "A.PNG" taken).
    function load(urls) {
        if (!urls || urls.length === 0)
            return false
        var first = String(urls[0])
        var lower = first.toLowerCase()
        var accepted = acceptedImageExtensions.some(function(ext) {
            return lower.endsWith(String(ext).toLowerCase())
        })
        if (!accepted)
            return false
        image.source = first
        fileSelected(first)
        return true
    }

    Text {
        font.preferShaping: !Utils.contextualFormsChange(text)
        id: label
        text: root.labelText
        textFormat: Text.PlainText
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.directColor1
    }

    Rectangle {
        id: panel
        anchors.top: label.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        radius: 8
        color: Theme.palette.baseColor2
        border.width: 1
        border.color: drop.containsDrag ? Theme.palette.primaryColor1 : "transparent"

        Image {
            id: image
            anchors.fill: parent
            anchors.margins: 1
            fillMode: Image.PreserveAspectFit
            cache: false
            asynchronous: true
        }

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 8
            visible: String(image.source) === ""

            VelkorIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 20
                height: 18
                icon: "images_icon"
                color: Theme.palette.baseColor1
            }
            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                width: parent.width
                leftPadding: 75
                rightPadding: 75
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                lineHeight: 1.2
                text: root.uploadText
                textFormat: Text.PlainText
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.baseColor1
            }
            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                width: parent.width
                leftPadding: 75
                rightPadding: 75
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                lineHeight: 1.2
                text: root.additionalText
                textFormat: Text.PlainText
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.additionalTextFontSize
                color: Theme.palette.baseColor1
            }
        }

        DropArea {
            id: drop
            anchors.fill: parent
            enabled: !root.preview
            onDropped: {
                if (drop.hasUrls)
                    root.load(drop.urls)
            }
        }
    }

    VelkorRoundButton {
        anchors.top: panel.top
        anchors.right: panel.right
        anchors.topMargin: -root.buttonsInsideOffset
        anchors.rightMargin: -root.buttonsInsideOffset
        visible: !root.preview
        type: VelkorRoundButton.Type.Secondary
        icon.name: "add"
        onClicked: {
            dialog.active = true
            dialog.item.open()
        }
    }

    // Made on first use: a file dialog is a window of its own.
    Loader {
        id: dialog
        active: false
        sourceComponent: FileDialog {
            title: root.labelText
            folder: shortcuts.pictures
            nameFilters: [qsTr("Supported image formats (%1)").arg(root.acceptedImageExtensions.map(function(e) { return " *" + e }).join(""))]
            onAccepted: root.load(fileUrls)
        }
    }
}

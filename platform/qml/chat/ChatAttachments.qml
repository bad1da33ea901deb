import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Internal 0.1 as Internal

import "Pictures.js" as Pictures

// The pictures attached to the message being written, shown before it is
// sent, each with a button that takes it off again; under them what was
// refused, in words. The chat's unsent input keeps them while another chat
// is open.
ColumnLayout {
    id: attachments
    objectName: "chatAttachments"
    // The chat's kept input (the input area's preservedProperties).
    property var preserved: null
    // The pictures' addresses in the order they were added: file URLs and
    // data URLs of pasted pictures.
    property var pictures: []
    // Why the last pictures offered were not all taken; "" when they were.
    property string refused: ""
    readonly property bool empty: pictures.length === 0
    spacing: 4
    visible: !empty || refused !== ""

    // Takes the pictures that can be sent; says why for each other one.
    function add(urls) {
        var taken = pictures.slice()
        var why = []
        for (var i = 0; i < urls.length; ++i) {
            var url = String(urls[i])
            if (taken.indexOf(url) >= 0)
                continue
            var data = url.indexOf("data:") === 0
            var refusal = Pictures.refusal(url, data ? Pictures.dataBytes(url) : QClipboardProxy.getFileSize(url),
                                           data ? Qt.size(0, 0) : Internal.ImageSize.announced(url))
            if (refusal !== "")
                why.push(refusal)
            else
                taken.push(url)
        }
        refused = why.join(" ")
        keep(taken)
        return why.length === 0
    }
    function remove(index) {
        var left = pictures.slice()
        left.splice(index, 1)
        refused = ""
        keep(left)
    }
    function clear() {
        refused = ""
        keep([])
    }
    function keep(list) {
        pictures = list
        if (preserved)
            preserved.fileUrlsAndSourcesJson = list.length > 0 ? JSON.stringify(list) : ""
    }
    // The pictures another visit to the chat left.
    onPreservedChanged: {
        refused = ""
        var kept = []
        try { kept = JSON.parse(preserved && preserved.fileUrlsAndSourcesJson || "[]") } catch (e) {}
        pictures = Array.isArray(kept) ? kept : []
    }

    Flow {
        objectName: "attachedPictures"
        visible: !attachments.empty
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: attachments.pictures
            delegate: Rectangle {
                objectName: "attachedPicture-" + index
                width: 72
                height: 72
                radius: 8
                color: Theme.palette.baseColor2
                Image {
                    anchors.fill: parent
                    anchors.margins: 2
                    source: modelData
                    sourceSize: Qt.size(144, 144)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: false
                }
                // The button on a disc of the palette's own, readable on any picture.
                Rectangle {
                    anchors.centerIn: removeButton
                    width: 22
                    height: 22
                    radius: 11
                    color: Theme.palette.indirectColor1
                    opacity: 0.8
                }
                VelkorFlatRoundButton {
                    id: removeButton
                    objectName: "removePicture-" + index
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 2
                    width: 24
                    height: 24
                    type: VelkorFlatRoundButton.Type.Secondary
                    icon.name: "close"
                    icon.width: 16
                    icon.height: 16
                    tooltip.text: qsTr("Remove this picture")
                    Accessible.name: tooltip.text
                    onClicked: attachments.remove(index)
                }
            }
        }
    }
    VelkorBaseText {
        objectName: "pictureRefusal"
        visible: attachments.refused !== ""
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: attachments.refused
        color: Theme.palette.dangerColor1
        font.pixelSize: Theme.secondaryTextFontSize
    }
}

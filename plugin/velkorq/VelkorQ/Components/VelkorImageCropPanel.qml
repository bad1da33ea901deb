import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The image crop editor in a walled area over a chequer board, moved by
// dragging, zoomed by the wheel or the slider under it.
Item {
    id: root

    property real aspectRatio: 1
    property bool interactive: true
    property int margins: 10
    property alias source: cropEditor.source
    property alias windowStyle: cropEditor.windowStyle
    property alias radius: cropEditor.radius
    property alias wallColor: cropEditor.wallColor
    property alias wallTransparency: cropEditor.wallTransparency
    readonly property alias cropRect: cropEditor.cropRect
    property real scrollZoomFactor: 0.5
    property bool enableCheckers: interactive
    readonly property alias sourceSize: cropEditor.sourceSize
    readonly property alias cropEditor: cropEditor

    function setCropRect(rect) {
        cropEditor.setCropRect(rect)
        if (rect.width > 0 && rect.height > 0)
            aspectRatio = rect.width / rect.height
    }

    function fill() {
        if (String(source) === "" || sourceSize.width <= 0)
            return
        cropEditor.setCropRect(cropEditor.fillContentInWindow(sourceSize, Qt.size(1000, 1000 / aspectRatio)))
    }

    onAspectRatioChanged: fill()
    onSourceSizeChanged: fill()
    Component.onCompleted: fill()

    implicitWidth: 400
    implicitHeight: 400

    Item {
        id: area
        x: 10
        width: parent.width - 20
        height: parent.height - (zoomRow.visible ? zoomRow.height + 16 : 0)
        clip: true

        // Chequer board of 10-pixel squares under everything.
        Grid {
            visible: root.enableCheckers
            columns: Math.ceil(area.width / 10)
            Repeater {
                model: root.enableCheckers ? Math.ceil(area.width / 10) * Math.ceil(area.height / 10) : 0
                Rectangle {
                    width: 10
                    height: 10
                    readonly property int columns: Math.ceil(area.width / 10)
                    color: (Math.floor(index / columns) + index % columns) % 2 ? "#DBDBDB" : "#FFFFFE"
                }
            }
        }

        VelkorImageCrop {
            id: cropEditor
            objectName: "imageCropEditor"
            readonly property real room: Math.min(area.width - 2 * root.margins,
                                                  (area.height - 2 * root.margins) * root.aspectRatio)
            anchors.centerIn: parent
            width: Math.max(0, room)
            height: Math.max(0, room / root.aspectRatio)
        }

        // Walls around the editor.
        Rectangle { width: area.width; height: cropEditor.y; color: root.wallColor; opacity: root.wallTransparency }
        Rectangle { y: cropEditor.y + cropEditor.height; width: area.width; height: area.height - y; color: root.wallColor; opacity: root.wallTransparency }
        Rectangle { y: cropEditor.y; width: cropEditor.x; height: cropEditor.height; color: root.wallColor; opacity: root.wallTransparency }
        Rectangle { x: cropEditor.x + cropEditor.width; y: cropEditor.y; width: area.width - x; height: cropEditor.height; color: root.wallColor; opacity: root.wallTransparency }

        MouseArea {
            id: dragArea
            anchors.fill: parent
            enabled: root.interactive
            cursorShape: Qt.SizeAllCursor
            property point last
            onPressed: last = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                var scale = cropEditor.scrToImgScale
                var r = cropEditor.cropRect
                cropEditor.setCropRect(Qt.rect(r.x - (mouse.x - last.x) / scale, r.y - (mouse.y - last.y) / scale,
                                               r.width, r.height))
                last = Qt.point(mouse.x, mouse.y)
            }
            onWheel: {
                var steps = wheel.angleDelta.y / 120
                var zoom = Math.max(cropEditor.minZoomScale,
                                    Math.min(cropEditor.maxZoomScale, cropEditor.zoomScale + steps * root.scrollZoomFactor))
                cropEditor.setCropRect(cropEditor.getZoomRect(zoom))
            }
        }
    }

    Row {
        id: zoomRow
        visible: root.interactive
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 8
        VelkorIcon { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; icon: "remove-circle"; color: Theme.palette.baseColor1 }
        VelkorSlider {
            id: zoomSlider
            objectName: "imageCropZoomSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(100, root.width - 120)
            from: cropEditor.minZoomScale
            to: cropEditor.maxZoomScale
            value: cropEditor.zoomScale
            live: false
            onMoved: cropEditor.setCropRect(cropEditor.getZoomRect(value))
        }
        VelkorIcon { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; icon: "add-circle"; color: Theme.palette.baseColor1 }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import QtMultimedia 5.15
import QZXing 3.3

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The camera picture with QR codes read from its frames, inside a capture
// rectangle, and a choice of camera when there are several.
Item {
    id: root

    property rect captureRectangle: Qt.rect(0, 0, 1, 1)
    readonly property rect squareCaptureRectangle: {
        var w = videoOutput.contentRect.width
        var h = videoOutput.contentRect.height
        if (w <= 0 || h <= 0) return Qt.rect(0, 0, 1, 1)
        var side = Math.min(w, h)
        return Qt.rect((w - side) / 2 / w, (h - side) / 2 / h, side / w, side / h)
    }
    property bool highlightContentZone: false
    property bool highlightCaptureZone: false
    readonly property alias camera: camera
    readonly property size sourceSize: Qt.size(videoOutput.sourceRect.width, videoOutput.sourceRect.height)
    readonly property size contentSize: Qt.size(videoOutput.contentRect.width, videoOutput.contentRect.height)
    readonly property real sourceRatio: videoOutput.sourceRect.height > 0 ? videoOutput.sourceRect.width / videoOutput.sourceRect.height : 1
    readonly property alias failsCount: priv.failsCount
    readonly property alias tagsCount: priv.tagsCount
    readonly property alias decodeTime: priv.decodeTime
    readonly property alias lastTag: priv.lastTag
    readonly property alias currentTag: priv.currentTag
    readonly property alias filter: zxingFilter

    signal tagFound(string tag)

    readonly property QtObject d: QtObject {
        id: priv
        property int failsCount: 0
        property int tagsCount: 0
        property int decodeTime: 0
        property string lastTag
        property string currentTag
        property var cameras: []
        // The device last asked for (a camera without a backend forgets it).
        property string requestedDeviceId
        readonly property bool available: camera.availability === Camera.Available
        // The capture rectangle, from normalised item coordinates to the frame's.
        readonly property rect sourceCaptureRect: {
            var r = root.captureRectangle
            var itemRect = videoOutput.mapNormalizedRectToItem(r)
            return videoOutput.mapRectToSource(itemRect)
        }
    }

    implicitWidth: videoOutput.sourceRect.width > 0 ? videoOutput.sourceRect.width : 640
    implicitHeight: videoOutput.sourceRect.height > 0 ? videoOutput.sourceRect.height : 480

    Camera {
        id: camera
        focus.focusMode: CameraFocus.FocusContinuous
        focus.focusPointMode: CameraFocus.FocusPointAuto
        Component.onCompleted: priv.cameras = QtMultimedia.availableCameras
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.palette.baseColor4
    }

    VideoOutput {
        id: videoOutput
        objectName: "qrScannerVideo"
        anchors.fill: parent
        source: camera
        fillMode: VideoOutput.PreserveAspectCrop
        autoOrientation: true
        filters: [zxingFilter]
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: videoOutput.width
                height: videoOutput.height
                radius: 16
            }
        }
    }

    QZXingFilter {
        id: zxingFilter
        objectName: "qrScannerFilter"
        captureRect: priv.sourceCaptureRect
        decoder {
            enabledDecoders: QZXing.DecoderFormat_QR_CODE
            onTagFound: {
                priv.currentTag = tag
                priv.lastTag = tag
                root.tagFound(tag)
            }
        }
        onDecodingFinished: {
            if (succeeded) {
                priv.tagsCount += 1
            } else {
                priv.failsCount += 1
                priv.currentTag = ""
            }
            priv.decodeTime = decodeTime
        }
    }

    Rectangle {
        visible: root.highlightContentZone
        x: videoOutput.contentRect.x
        y: videoOutput.contentRect.y
        width: videoOutput.contentRect.width
        height: videoOutput.contentRect.height
        color: "blue"
        opacity: 0.2
    }
    Rectangle {
        readonly property rect zone: videoOutput.mapNormalizedRectToItem(root.captureRectangle)
        visible: root.highlightCaptureZone
        x: zone.x
        y: zone.y
        width: zone.width
        height: zone.height
        color: "hotpink"
        opacity: 0.2
    }

    VelkorBaseText {
        objectName: "qrScannerUnavailable"
        anchors.centerIn: parent
        visible: !priv.available
        text: qsTr("Camera is not available")
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.dangerColor1
    }
    VelkorBaseText {
        objectName: "qrScannerError"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 24
        visible: camera.errorCode !== Camera.NoError
        text: camera.errorString
        font.pixelSize: Theme.additionalTextFontSize
        color: Theme.palette.directColor5
    }

    ComboBox {
        id: cameraChoice
        objectName: "qrScannerCameraChoice"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: Math.min(implicitWidth, root.width / 2)
        opacity: 0.7
        visible: priv.cameras.length > 0
        model: priv.cameras
        textRole: "displayName"
        font.pixelSize: Theme.secondaryTextFontSize
        valueRole: "deviceId"
        onActivated: switchTimer.restart()
    }

    // The device changes once the choice has rested for 50 ms.
    Timer {
        id: switchTimer
        interval: 50
        onTriggered: {
            priv.requestedDeviceId = cameraChoice.currentValue
            camera.deviceId = ""
            camera.deviceId = priv.requestedDeviceId
        }
    }
}

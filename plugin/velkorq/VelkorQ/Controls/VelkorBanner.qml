import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A full-width strip with one line of text: information, danger, success
// or warning.
Column {
    id: root

    enum Type {
        Info,
        Danger,
        Success,
        Warning
    }

    property string velkorText
    property int type: VelkorBanner.Type.Info
    property int textPixels: Theme.primaryTextFontSize
    property int velkorBannerHeight: 38

    readonly property var colors: {
        var p = Theme.palette
        switch (type) {
        case VelkorBanner.Type.Danger:
            return [p.dangerColor3, p.dangerColor2, p.dangerColor1]
        case VelkorBanner.Type.Success:
            return [p.successColor2, p.successColor2, p.successColor1]
        case VelkorBanner.Type.Warning:
            return [p.pinColor3, p.pinColor2, p.pinColor1]
        default:
            return [p.primaryColor3, p.primaryColor2, p.primaryColor1]
        }
    }

    width: parent ? parent.width : implicitWidth

    Rectangle {
        width: root.width
        height: 1
        color: root.colors[1]
    }
    Rectangle {
        width: root.width
        height: root.velkorBannerHeight
        color: root.colors[0]

        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            objectName: "bannerText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 32)
            text: root.velkorText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.palette.baseFont.name
            font.pixelSize: root.textPixels
            color: root.colors[2]
        }
    }
    Rectangle {
        width: root.width
        height: 1
        color: root.colors[1]
    }
}

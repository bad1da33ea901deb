import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

CheckBox {
    id: root

    enum Size {
        Small,
        Regular
    }

    property int size: VelkorCheckBox.Size.Regular
    property bool changeCursor: true
    property bool leftSide: true

    readonly property bool regular: size === VelkorCheckBox.Size.Regular

    opacity: enabled ? 1 : 0.3
    font.family: Theme.palette.baseFont.name
    font.pixelSize: regular ? Theme.primaryTextFontSize : Theme.additionalTextFontSize

    indicator: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: root.leftSide ? root.leftPadding : root.width - width - root.rightPadding
        implicitWidth: root.regular ? 18 : 12
        implicitHeight: implicitWidth
        radius: 2
        color: root.checkState !== Qt.Unchecked && !root.pressed ? Theme.palette.primaryColor1
                                                                 : Theme.palette.directColor8

        VelkorIcon {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 1
            width: root.regular ? 11 : 7
            height: root.regular ? 8 : 5
            fillMode: Image.Stretch
            icon: "checkbox"
            color: root.checkState === Qt.PartiallyChecked ? Theme.palette.directColor9 : Theme.palette.white
            visible: root.pressed || root.checkState !== Qt.Unchecked
        }
        VelkorFocusRing {
            control: root
            controlRadius: 2
        }
    }

    contentItem: Text {
        leftPadding: root.leftSide ? root.indicator.width + root.spacing : 0
        rightPadding: root.leftSide ? 0 : root.indicator.width + root.spacing
        text: root.text
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        lineHeight: 1.2
        font: root.font
        color: Theme.palette.directColor1
    }

    HoverHandler {
        enabled: root.enabled && root.changeCursor
        cursorShape: Qt.PointingHandCursor
    }
}

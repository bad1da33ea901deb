import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The line above a message: name, origin, verification, short key, time,
// and the resend or sending state of own messages.
Flow {
    id: root

    property var sender
    readonly property alias displayNameLabel: nameText
    property double timestamp
    property string tertiaryDetail: sender ? sender.id : ""
    property string resendText: qsTr("Resend")
    property bool showResendButton: false
    property bool showSendingLoader: false
    property string resendError: ""
    property bool isContact: sender ? sender.isContact : false
    property int trustIndicator: sender ? sender.trustIndicator : VelkorContactVerificationIcons.TrustedType.None
    property bool amISender: false
    property bool displayNameClickable: true
    property string messageOriginInfo: ""
    property bool showFullTimestamp: false

    signal clicked(var sender, var mouse)
    signal resendClicked()

    readonly property QtObject d: QtObject {
        readonly property string secondaryName: root.sender ? root.sender.secondaryName : ""
        readonly property bool showSecondary: !root.amISender && secondaryName !== ""
        readonly property bool showTertiary: !root.amISender && root.messageOriginInfo === "" && root.tertiaryDetail !== ""
        readonly property bool iconsTakeNoWidth: !verification.visible || verification.width === 0
        readonly property string timeText: root.timestamp <= 0 ? ""
                                         : root.showFullTimestamp ? LocaleUtils.formatDateTime(root.timestamp)
                                         : LocaleUtils.formatRelativeTimestamp(root.timestamp)
    }

    spacing: 4

    VelkorBaseText {
        id: nameText
        objectName: "VelkorMessageHeader_DisplayName"
        text: root.amISender ? qsTr("You") : (root.sender ? root.sender.displayName : "")
        font.weight: Font.Medium
        font.pixelSize: Theme.primaryTextFontSize
        font.underline: nameMouse.containsMouse
        color: Theme.palette.primaryColor1
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        MouseArea {
            id: nameMouse
            anchors.fill: parent
            enabled: root.displayNameClickable
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: Qt.PointingHandCursor
            onClicked: root.clicked(root.sender, mouse)
        }
    }
    VelkorBaseText {
        objectName: "messageOriginInfo"
        visible: root.messageOriginInfo !== ""
        text: root.messageOriginInfo
        font.pixelSize: Theme.asideTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorContactVerificationIcons {
        id: verification
        visible: !root.amISender
        isContact: root.isContact
        trustIndicator: root.trustIndicator
    }
    VelkorBaseText {
        objectName: "secondaryName"
        visible: root.d.showSecondary
        text: "(" + root.d.secondaryName + ")"
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorBaseText {
        visible: root.d.showSecondary && root.d.showTertiary
        text: "•"
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorBaseText {
        objectName: "tertiaryDetail"
        visible: root.d.showTertiary
        text: Utils.elideText(root.tertiaryDetail, 5, 3)
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorBaseText {
        objectName: "secondDot"
        visible: (!root.amISender && root.d.iconsTakeNoWidth) || root.d.showSecondary || root.amISender || root.d.showTertiary
        text: "•"
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorBaseText {
        id: timeText
        objectName: "messageTimestamp"
        text: root.d.timeText
        font.pixelSize: 10
        color: Theme.palette.baseColor1
        MouseArea {
            id: timeMouse
            anchors.fill: parent
            hoverEnabled: !root.showFullTimestamp
        }
        Loader {
            active: timeMouse.containsMouse && !root.showFullTimestamp
            sourceComponent: VelkorToolTip {
                visible: true
                maxWidth: 350
                text: LocaleUtils.formatDateTime(root.timestamp)
            }
        }
    }
    VelkorBaseText {
        objectName: "resendButton"
        visible: root.d.timeText !== "" && root.showResendButton
        text: root.resendText
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.dangerColor1
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.resendClicked()
        }
    }
    VelkorBaseText {
        objectName: "resendError"
        visible: root.d.timeText !== "" && root.resendError !== ""
        text: qsTr("Failed to resend: %1").arg(root.resendError)
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.dangerColor1
    }
    VelkorBaseText {
        objectName: "sendingText"
        visible: root.d.timeText !== "" && root.showSendingLoader
        text: qsTr("Sending...")
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
}

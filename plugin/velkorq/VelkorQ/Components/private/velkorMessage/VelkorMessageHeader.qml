import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "parts.js" as Parts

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
    // TrustedType.None is 0; as a number it needs no lookup per message.
    property int trustIndicator: sender ? sender.trustIndicator : 0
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
        readonly property bool hasMarks: !root.amISender
                                         && (root.isContact || root.trustIndicator !== 0)
        // Origin, verification marks and the secondary name: few headers
        // show any, so they are made only when one does, after the name.
        readonly property bool extrasShown: root.messageOriginInfo !== "" || hasMarks || showSecondary
        property Item extras: null
        onExtrasShownChanged: extras = Parts.update(extras, extrasShown, "VelkorMessageHeaderExtras.qml", root, tertiaryText,
                                                      { header: root })
        // Resend and sending state, the last part of the line: made when it
        // shows, after everything else, and dropped when it goes.
        // Only with a time shown (the label: inside d a bare name is the id).
        readonly property bool ownStateShown: timeLabel.text !== ""
                                              && (root.showResendButton || root.showSendingLoader || root.resendError !== "")
        property Item ownState: null
        onOwnStateShownChanged: ownState = Parts.update(ownState, ownStateShown, "VelkorMessageOwnState.qml", root, null,
                                                        { header: root })
    }

    spacing: 4

    // Plain texts in the base font: the header is made for every message.
    Text {
        font.preferShaping: !Utils.contextualFormsChange(text)
        id: nameText
        objectName: "VelkorMessageHeader_DisplayName"
        font.family: Theme.palette.baseFont.name
        text: root.amISender ? qsTr("You") : (root.sender ? Utils.isolatedName(root.sender.displayName) : "")
        // A peer chooses the name: never markup.
        textFormat: Text.PlainText
        font.weight: Font.Medium
        font.pixelSize: Theme.primaryTextFontSize
        font.underline: nameMouse.containsMouse
        color: Theme.palette.primaryColor1
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        // A row of the flow takes an item at its own width: without a width
        // of its own a long name would run on past the message.
        width: root.width > 0 ? Math.min(implicitWidth, root.width) : implicitWidth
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
    Text {
        font.preferShaping: !Utils.contextualFormsChange(text)
        id: tertiaryText
        objectName: "tertiaryDetail"
        font.family: Theme.palette.baseFont.name
        visible: root.d.showTertiary
        text: Utils.elideText(root.tertiaryDetail, 5, 3)
        textFormat: Text.PlainText
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
    Text {
        objectName: "secondDot"
        font.family: Theme.palette.baseFont.name
        // Own messages, no verification marks (taking no width), a
        // secondary name or the short key.
        visible: root.amISender || !root.d.hasMarks || root.d.showSecondary || root.d.showTertiary
        text: "•"
        textFormat: Text.PlainText
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
    Text {
        id: timeLabel
        objectName: "messageTimestamp"
        font.family: Theme.palette.baseFont.name
        text: root.timestamp <= 0 ? ""
            : root.showFullTimestamp ? LocaleUtils.formatDateTime(root.timestamp)
            : LocaleUtils.formatRelativeTimestamp(root.timestamp)
        textFormat: Text.PlainText
        font.pixelSize: Theme.asideTextFontSize
        color: Theme.palette.baseColor1
        MouseArea {
            id: timeMouse
            // Made while the time is hovered: few of the many headers ever are.
            property QtObject tip: null
            anchors.fill: parent
            hoverEnabled: !root.showFullTimestamp
            onContainsMouseChanged: {
                if (containsMouse && !root.showFullTimestamp && !tip) {
                    tip = Parts.make("VelkorMessageTip.qml", timeLabel, { parent: timeLabel, maxWidth: 350 })
                    tip.text = Qt.binding(function () { return LocaleUtils.formatDateTime(root.timestamp) })
                } else if (!containsMouse && tip) {
                    tip.destroy()
                    tip = null
                }
            }
        }
    }
}

import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// Resend and sending state, last in the header of an own message.
Row {
    id: ownState

    property Item header

    spacing: 4
    VelkorBaseText {
        objectName: "resendButton"
        visible: ownState.header.showResendButton
        text: ownState.header.resendText
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.dangerColor1
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: ownState.header.resendClicked()
        }
    }
    VelkorBaseText {
        objectName: "resendError"
        visible: ownState.header.resendError !== ""
        text: qsTr("Failed to resend: %1").arg(ownState.header.resendError)
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.dangerColor1
    }
    VelkorBaseText {
        objectName: "sendingText"
        visible: ownState.header.showSendingLoader
        text: qsTr("Sending...")
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
}

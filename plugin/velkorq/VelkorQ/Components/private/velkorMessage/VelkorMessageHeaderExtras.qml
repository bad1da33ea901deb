import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// Origin, verification marks and the secondary name, after the name in a
// message's header.
Row {
    id: extras

    property Item header

    spacing: 4
    VelkorBaseText {
        objectName: "messageOriginInfo"
        visible: extras.header.messageOriginInfo !== ""
        anchors.verticalCenter: parent.verticalCenter
        text: extras.header.messageOriginInfo
        font.pixelSize: Theme.asideTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorContactVerificationIcons {
        visible: extras.header.d.hasMarks
        anchors.verticalCenter: parent.verticalCenter
        isContact: extras.header.isContact
        trustIndicator: extras.header.trustIndicator
    }
    VelkorBaseText {
        objectName: "secondaryName"
        visible: extras.header.d.showSecondary
        anchors.verticalCenter: parent.verticalCenter
        text: "(" + Utils.isolatedName(extras.header.d.secondaryName) + ")" + (extras.header.d.showTertiary ? " •" : "")
        textFormat: Text.PlainText
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1

// The greeting of a community just joined: its intro message, as its owner
// wrote it, shown once as the membership comes.
VelkorModal {
    id: popup
    objectName: "communityIntroPopup"

    property string communityName: ""
    property string introMessage: ""

    function greet(name, intro) {
        popup.communityName = name
        popup.introMessage = intro
        popup.open()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(480, Overlay.overlay ? Overlay.overlay.width - 32 : 480)
    headerSettings.title: qsTr("Welcome to %1").arg(Utils.isolatedName(popup.communityName))

    Item {
        objectName: "communityIntro"
        readonly property string title: popup.headerSettings.title
        implicitWidth: popup.width
        implicitHeight: introText.implicitHeight + 32
        VelkorBaseText {
            id: introText
            objectName: "communityIntroText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            y: 16
            text: popup.introMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.directColor1
        }
    }
    rightButtons: [
        VelkorButton {
            objectName: "communityIntroDone"
            text: qsTr("Got it")
            onClicked: popup.close()
        }
    ]
}

import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// A link named a community without a section: it is shown only if asked.
VelkorModal {
    id: popup
    // The main module, and the community a link named.
    property QtObject main: null
    property string communityId: ""
    objectName: "spectatePopup"
    anchors.centerIn: Overlay.overlay
    width: 440
    headerSettings.title: qsTr("Show a community?")
    Item {
        implicitWidth: 440
        implicitHeight: spectateText.implicitHeight + 32
        VelkorBaseText {
            id: spectateText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            y: 16
            text: qsTr("A link asks to show a community you have not joined. Show it?")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.primaryTextFontSize
        }
    }
    rightButtons: [
        VelkorButton {
            text: qsTr("No")
            type: VelkorBaseButton.Type.Normal
            onClicked: popup.close()
        },
        VelkorButton {
            objectName: "spectateShowButton"
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Show")
            onClicked: {
                if (popup.main)
                    popup.main.spectateCommunity(popup.communityId)
                popup.close()
            }
        }
    ]
}

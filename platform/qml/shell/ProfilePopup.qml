import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1
import "../common"

// The profile a link asked for: its face, name and chat key, and a chat
// with it a click away.
VelkorModal {
    id: popup
    // The main module, and the chat key of the profile to show.
    property QtObject main: null
    property string publicKey: ""
    objectName: "profilePopup"
    anchors.centerIn: Overlay.overlay
    width: 440
    readonly property var details: {
        if (!popup.main || popup.publicKey === "")
            return ({})
        try {
            return JSON.parse(popup.main.getContactDetailsAsJson(popup.publicKey, false))
        } catch (e) {
            return ({})
        }
    }
    headerSettings.title: Utils.isolatedName(popup.details.displayName || popup.details.alias) || qsTr("Profile")
    readonly property bool own: AppGlobals.userProfile !== null && popup.publicKey === AppGlobals.userProfile.pubKey

    // Opens the one-to-one chat with the profile, starting it if there is none.
    function message() {
        var section = popup.main ? popup.main.getChatSectionModule() : null
        if (!section || popup.own)
            return
        section.createOneToOneChat("", popup.publicKey, "")
        popup.main.switchTo(AppGlobals.userProfile.pubKey, popup.publicKey)
        popup.close()
    }
    Item {
        implicitWidth: 440
        // The column's height, not its implicit height: a layout works that
        // out anew when it is read after a change, and announces it then,
        // so this binding would see its own reading change it.
        implicitHeight: profileColumn.height + 32
        ColumnLayout {
            id: profileColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            y: 16
            spacing: 10
            VelkorSmartIdenticon {
                objectName: "profileAvatar"
                name: popup.own ? AppGlobals.userProfile.displayName : (popup.details.displayName || popup.details.alias || "")
                asset.width: 64
                asset.height: 64
                asset.name: popup.details.thumbnailImage || ""
                asset.isImage: asset.name !== ""
                asset.isLetterIdenticon: asset.name === ""
                asset.charactersLen: 2
                asset.color: Utils.colorForColorId(AppGlobals.utils && popup.publicKey !== "" ? AppGlobals.utils.getColorId(popup.publicKey) : 0)
            }
            VelkorBaseText {
                objectName: "profileName"
                Layout.fillWidth: true
                text: Utils.isolatedName(popup.details.displayName || popup.details.alias) || qsTr("Profile")
                textFormat: Text.PlainText
                font.pixelSize: Theme.headingFontSize
                font.weight: Font.Medium
            }
            CopyableText {
                objectName: "profileKey"
                Layout.fillWidth: true
                text: popup.publicKey
            }
        }
    }
    rightButtons: [
        VelkorButton {
            text: qsTr("Close")
            onClicked: popup.close()
        },
        VelkorButton {
            objectName: "profileMessageButton"
            visible: !popup.own
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Message")
            onClicked: popup.message()
        }
    ]
}

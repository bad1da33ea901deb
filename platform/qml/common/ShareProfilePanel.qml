import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// What others need to find a profile: its chat key in the short form and in
// full, its link and the link's QR code, each to copy. `compact` draws a
// smaller code beside the texts, for a menu.
GridLayout {
    id: root

    // The profile's chat key as the backend gives it ("0x04…").
    property string publicKey: ""
    property bool compact: false
    property QtObject utils: AppGlobals.utils
    readonly property string compressedKey: root.utils && root.publicKey !== ""
                                            ? root.utils.getCompressedPk(root.publicKey) : ""
    // A web link of the product's domain: the app opens it as the profile.
    readonly property string profileLink: root.compressedKey !== ""
                                          ? "https://velkor.app/u/" + root.compressedKey : ""

    columns: root.compact ? 1 : 2
    columnSpacing: 24
    rowSpacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 4

        Label { text: qsTr("Chat key") }
        CopyableText {
            objectName: "compressedKey"
            Layout.fillWidth: true
            text: root.compressedKey
            clipboard: root.utils
        }
        Label { text: qsTr("Full chat key"); topPadding: 6 }
        CopyableText {
            objectName: "fullKey"
            Layout.fillWidth: true
            text: root.publicKey
            clipboard: root.utils
        }
        Label { text: qsTr("Profile link"); topPadding: 6 }
        CopyableText {
            objectName: "profileLink"
            Layout.fillWidth: true
            text: root.profileLink
            mono: false
            clipboard: root.utils
        }
    }

    ColumnLayout {
        Layout.alignment: root.compact ? Qt.AlignHCenter : Qt.AlignTop
        spacing: 4
        QrCode {
            objectName: "profileQrCode"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: root.compact ? 132 : 180
            text: root.profileLink
            utils: root.utils
        }
        VelkorBaseText {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.compact ? 220 : 180
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Scanning it opens this profile.")
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.baseColor1
        }
    }

    component Label: VelkorBaseText {
        font.pixelSize: Theme.tertiaryTextFontSize
        font.weight: Font.Medium
        color: Theme.palette.baseColor1
    }
}

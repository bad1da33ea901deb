import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common/Counts.js" as Counts

// An invitation to a community as a chat shows it: the community's name,
// description and members, and the one step the person can take. Every text
// of the community is its admins' and shows as written.
Control {
    id: card
    objectName: "communityInvitationCard"

    property alias communityId: invitation.communityId
    property QtObject communities: null
    property QtObject main: null
    readonly property alias invitation: invitation

    implicitWidth: 360
    padding: 12
    background: Rectangle {
        radius: 12
        color: Theme.palette.baseColor2
        border.width: 1
        border.color: Theme.palette.baseColor3
    }

    CommunityInvitationState {
        id: invitation
        communities: card.communities
        main: card.main
    }

    contentItem: ColumnLayout {
        spacing: 6

        VelkorBaseText {
            text: qsTr("Community invitation")
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.baseColor1
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 20
                color: invitation.known && invitation.details.color ? invitation.details.color : Theme.palette.primaryColor1
                VelkorBaseText {
                    anchors.centerIn: parent
                    text: invitation.name.length > 0 ? invitation.name.charAt(0).toUpperCase() : "?"
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.primaryTextFontSize
                    font.bold: true
                    color: "white"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                VelkorBaseText {
                    objectName: "invitationName"
                    Layout.fillWidth: true
                    text: invitation.known ? Utils.isolatedName(invitation.name) : qsTr("Looking the community up…")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.primaryTextFontSize
                    font.weight: Font.Medium
                }
                VelkorBaseText {
                    objectName: "invitationMembers"
                    visible: invitation.known
                    text: Counts.of(invitation.members, qsTr("%1 member"), qsTr("%1 members"))
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.baseColor1
                }
            }
        }
        VelkorBaseText {
            objectName: "invitationDescription"
            visible: text !== ""
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            text: Utils.isolatedName(invitation.description)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: Theme.secondaryTextFontSize
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            VelkorButton {
                objectName: "invitationJoinButton"
                visible: invitation.known && !invitation.joined && !invitation.pending && !invitation.banned
                size: VelkorBaseButton.Size.Small
                type: VelkorBaseButton.Type.Primary
                text: invitation.open ? qsTr("Join") : qsTr("Request to join")
                onClicked: invitation.join()
            }
            VelkorButton {
                objectName: "invitationOpenButton"
                visible: invitation.joined
                size: VelkorBaseButton.Size.Small
                text: qsTr("Open the community")
                onClicked: invitation.show()
            }
            VelkorBaseText {
                objectName: "invitationState"
                visible: text !== ""
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                wrapMode: Text.Wrap
                text: invitation.joined ? qsTr("You are a member.")
                      : invitation.pending ? qsTr("Request sent: an admin has to accept it.")
                      : invitation.banned ? qsTr("You are banned from this community.")
                      : !invitation.known ? qsTr("The community has not answered yet.") : ""
                font.pixelSize: Theme.tertiaryTextFontSize
                color: invitation.joined ? Theme.palette.successColor1 : Theme.palette.baseColor1
            }
        }
    }
}

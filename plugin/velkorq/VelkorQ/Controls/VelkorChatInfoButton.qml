import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The chat header: avatar, chat name (a peer's text: plain), type and mute
// icons, subtitle and the pinned-message count.
Button {
    id: root

    enum Type {
        Unknown0,
        OneToOneChat,
        PublicChat,
        GroupChat,
        Unknown1,
        Unknown2,
        CommunityChat
    }

    property string title
    property string subTitle
    property bool muted
    property int pinnedMessagesCount
    property bool forceHideTypeIcon: false
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 36
        height: 36
        charactersLen: 2
        color: Theme.palette.miscColor5
    }
    property VelkorIdenticonRingSettings ringSettings: VelkorIdenticonRingSettings {
        ringPxSize: root.asset.ringPxSize
        distinctiveColors: Theme.palette.identiconRingColors
    }
    property int type: VelkorChatInfoButton.Type.Unknown0
    property alias tooltip: titleText.tip

    // A line of the button: cut on the right at its room, its whole text in
    // a tool tip below while the pointer is on it.
    component ElidedText: Text {
        id: line

        property int maxWidth
        readonly property VelkorToolTip tip: lineTip

        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, maxWidth)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.palette.baseFont.name
        font.preferShaping: !Utils.contextualFormsChange(text)

        HoverHandler { id: lineHover }
        VelkorToolTip {
            id: lineTip
            orientation: VelkorToolTip.Orientation.Bottom
            delay: 500
            shown: lineHover.hovered && line.truncated
            text: line.text
        }
    }

    signal pinnedMessagesCountClicked()
    signal unmute()
    signal linkActivated(string link)

    objectName: "chatInfoButton"
    horizontalPadding: 4
    verticalPadding: 2
    spacing: 4
    hoverEnabled: true
    text: title

    readonly property string typeIcon: forceHideTypeIcon ? ""
                                     : type === VelkorChatInfoButton.Type.PublicChat ? "tiny/public-chat"
                                     : type === VelkorChatInfoButton.Type.GroupChat ? "tiny/group"
                                     : type === VelkorChatInfoButton.Type.CommunityChat ? "tiny/channel"
                                     : ""

    background: Rectangle {
        radius: 8
        color: root.enabled && root.hovered ? Theme.palette.baseColor2 : "transparent"
    }

    contentItem: Row {
        spacing: 8

        VelkorSmartIdenticon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.title
            asset: root.asset
            ringSettings: root.ringSettings
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter

            Row {
                spacing: 4

                VelkorIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.typeIcon !== ""
                    width: 14
                    height: 14
                    icon: root.typeIcon
                    color: root.muted ? Theme.palette.baseColor1 : Theme.palette.directColor1
                }
                ElidedText {
                    id: titleText
                    objectName: "velkorChatInfoButtonNameText"
                    maxWidth: 400
                    text: Utils.isolatedName(root.title)
                    font.pixelSize: Theme.primaryTextFontSize
                    font.weight: Font.Medium
                    color: root.muted ? Theme.palette.directColor5 : Theme.palette.directColor1
                }
                VelkorIcon {
                    id: mutedIcon
                    objectName: "mutedIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.muted
                    width: 13
                    height: 13
                    icon: "tiny/muted"
                    color: mutedMouse.containsMouse ? Theme.palette.directColor1 : Theme.palette.baseColor1

                    MouseArea {
                        id: mutedMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            unmuteTip.dismiss()
                            root.unmute()
                        }
                    }
                    VelkorToolTip {
                        id: unmuteTip
                        shown: mutedMouse.containsMouse
                        orientation: VelkorToolTip.Orientation.Bottom
                        text: qsTr("Unmute")
                    }
                }
            }

            Row {
                spacing: 4
                visible: root.subTitle !== "" || root.pinnedMessagesCount > 0

                ElidedText {
                    id: subTitleText
                    objectName: "velkorChatInfoButtonSubTitleText"
                    visible: root.subTitle !== ""
                    maxWidth: 300
                    text: root.subTitle
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.baseColor1
                    onLinkActivated: root.linkActivated(link)
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.subTitle !== "" && root.pinnedMessagesCount > 0
                    width: 1
                    height: 12
                    color: Theme.palette.directColor7
                }
                VelkorIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.pinnedMessagesCount > 0
                    width: 14
                    height: 14
                    icon: "pin"
                    color: Theme.palette.baseColor1
                }
                ElidedText {
                    objectName: "VelkorChatInfo_pinText"
                    visible: root.pinnedMessagesCount > 0
                    maxWidth: 300
                    text: qsTr("%Ln pinned message(s)", "", root.pinnedMessagesCount)
                    font.pixelSize: Theme.tertiaryTextFontSize
                    font.underline: pinTap.hovered
                    color: pinTap.hovered ? Theme.palette.directColor1 : Theme.palette.baseColor1

                    HoverHandler { id: pinTap }
                    TapHandler { onTapped: root.pinnedMessagesCountClicked() }
                }
            }
        }
    }

    VelkorFocusRing {
        controlRadius: 8
    }
}

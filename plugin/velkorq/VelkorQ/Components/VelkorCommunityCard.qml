import QtQuick 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A community in the directory: banner, logo, name, description, numbers
// and categories; grey placeholders until it has loaded.
Item {
    id: root

    property string communityId
    property bool loaded: true
    property url logo
    property string name
    property string description
    property int members
    property int activeUsers
    property int popularity: 0
    property var categories
    property var locale: Qt.locale()
    property url banner
    property color communityColor: Theme.palette.primaryColor1
    property url tokenLogo
    property Component rigthHeaderComponent

    signal clicked(string communityId)

    // 1.5K, 2.3M or the whole number, in `locale`.
    function formatNumber(value) {
        if (value > 1000000)
            return Number(value / 1000000).toLocaleString(locale, "f", 1) + "M"
        if (value > 1000)
            return Number(value / 1000).toLocaleString(locale, "f", 1) + "K"
        return Number(value).toLocaleString(locale, "f", 0)
    }

    implicitWidth: 335
    implicitHeight: 230

    Item {
        id: body
        anchors.fill: parent
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            radius: mouse.containsMouse ? 30 : 20
            samples: 41
            color: mouse.containsMouse ? Theme.palette.backdropColor : Theme.palette.dropShadow
        }

        Rectangle {
            id: bannerBox
            width: parent.width
            height: 64
            radius: 20
            clip: true
            color: !root.loaded ? Theme.palette.baseColor4
                 : bannerImage.status === Image.Ready ? "transparent" : root.communityColor
            // A peer's picture: decoded at twice the size it is drawn.
            Image {
                id: bannerImage
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
                source: root.loaded ? root.banner : ""
                visible: status === Image.Ready
            }
        }

        Rectangle {
            id: content
            y: 40
            width: 335
            height: 190
            radius: 16
            color: Theme.palette.indirectColor1

            Column {
                x: 16
                y: 40
                width: parent.width - 32
                spacing: 6
                visible: root.loaded
                VelkorBaseText {
                    objectName: "communityName"
                    width: parent.width
                    text: Utils.isolatedName(root.name)
                    elide: Text.ElideRight
                    font.pixelSize: Theme.primaryTextFontSize + 4
                    font.bold: true
                    color: Theme.palette.directColor1
                }
                VelkorBaseText {
                    objectName: "communityDescription"
                    width: parent.width
                    text: Utils.isolatedName(root.description)
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    lineHeight: 1.2
                    font.pixelSize: Theme.primaryTextFontSize
                    color: Theme.palette.directColor1
                }
            }

            Column {
                x: 16
                y: 116
                width: parent.width - 32
                spacing: 8
                visible: root.loaded
                Row {
                    spacing: 16
                    Row {
                        spacing: 4
                        VelkorIcon { width: 16; height: 16; icon: "tiny/members"; color: Theme.palette.directColor1; anchors.verticalCenter: parent.verticalCenter }
                        VelkorBaseText {
                            objectName: "communityMembers"
                            text: root.formatNumber(root.members)
                            font.pixelSize: Theme.primaryTextFontSize
                            color: Theme.palette.directColor1
                        }
                    }
                    Row {
                        spacing: 4
                        VelkorIcon { width: 16; height: 16; icon: "tiny/flash"; color: Theme.palette.directColor1; anchors.verticalCenter: parent.verticalCenter }
                        VelkorBaseText {
                            objectName: "communityActiveUsers"
                            text: root.formatNumber(root.activeUsers)
                            font.pixelSize: Theme.primaryTextFontSize
                            color: Theme.palette.directColor1
                        }
                    }
                }
                VelkorRollArea {
                    visible: !!root.categories && root.categories.count > 0
                    width: parent.width
                    height: 24
                    arrowsGradientColor: Theme.palette.indirectColor1
                    content: Row {
                        spacing: 8
                        Repeater {
                            model: root.categories
                            Rectangle {
                                height: 24
                                width: tagRow.width + 16
                                radius: 20
                                color: "transparent"
                                border.color: Theme.palette.baseColor2
                                Row {
                                    id: tagRow
                                    anchors.centerIn: parent
                                    spacing: 4
                                    VelkorEmoji {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 14
                                        height: 14
                                        emojiId: Emoji.iconId(model.emoji)
                                    }
                                    VelkorBaseText {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: model.name
                                        font.pixelSize: Theme.additionalTextFontSize
                                        color: Theme.palette.directColor1
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // Placeholders while loading.
            Column {
                x: 16
                y: 40
                spacing: 8
                visible: !root.loaded
                Repeater {
                    model: [84, 311, 271]
                    Rectangle { width: modelData; height: 16; radius: 5; color: Theme.palette.baseColor2 }
                }
                Row {
                    spacing: 16
                    Repeater {
                        model: 2
                        Row {
                            spacing: 4
                            Rectangle { width: 16; height: 16; radius: 8; color: Theme.palette.baseColor2 }
                            Rectangle { width: 40; height: 16; radius: 5; color: Theme.palette.baseColor2 }
                        }
                    }
                }
                Row {
                    spacing: 8
                    Repeater {
                        model: 3
                        Rectangle { width: 76; height: 24; radius: 20; color: Theme.palette.baseColor2 }
                    }
                }
            }

            Loader {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                sourceComponent: root.rigthHeaderComponent
            }
        }

        Rectangle {
            x: 12
            y: 16
            width: 48
            height: 48
            radius: 24
            color: root.loaded ? Theme.palette.indirectColor1 : Theme.palette.baseColor5
            VelkorRoundedImage {
                anchors.fill: parent
                anchors.margins: 2
                radius: width / 2
                visible: root.loaded
                image.source: root.loaded ? root.logo : ""
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.loaded ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (root.loaded) root.clicked(root.communityId)
    }
}

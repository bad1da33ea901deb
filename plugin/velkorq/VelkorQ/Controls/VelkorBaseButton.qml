import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The button every text button is made of: sizes, paddings, an icon or
// emoji beside the text, and a loading state that takes no input.
Button {
    id: root

    enum Size {
        Tiny,
        Small,
        Large
    }

    enum Type {
        Normal,
        Danger,
        Primary
    }

    enum TextPosition {
        Left,
        Right
    }

    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 24
        height: 24
        color: root.d.contentColor
    }
    property bool loading: false
    property color normalColor
    property color hoverColor
    property color disabledColor
    property color textColor
    property color disabledTextColor
    property color borderColor: "transparent"
    property int textAlignment: Qt.AlignHCenter | Qt.AlignVCenter
    property bool textFillWidth: false
    property int radius: size === VelkorBaseButton.Size.Tiny ? 6 : 8
    property int size: VelkorBaseButton.Size.Large
    property int type: VelkorBaseButton.Type.Normal
    property int textPosition: VelkorBaseButton.TextPosition.Right
    property bool isRoundIcon: false

    readonly property QtObject d: QtObject {
        readonly property bool large: root.size === VelkorBaseButton.Size.Large
        readonly property bool hasIcon: root.asset.name !== "" || String(root.asset.source) !== ""
        readonly property bool hasEmoji: root.asset.emoji !== ""
        readonly property bool iconOnly: root.display === AbstractButton.IconOnly || root.text === ""
        readonly property color contentColor: root.enabled || root.loading ? root.textColor : root.disabledTextColor
    }

    font.family: Theme.palette.baseFont.name
    font.weight: Font.Medium
    font.pixelSize: d.large ? Theme.primaryTextFontSize : Theme.additionalTextFontSize
    spacing: d.large ? 6 : 4
    hoverEnabled: true

    horizontalPadding: d.iconOnly ? spacing : d.hasIcon || d.hasEmoji ? (d.large ? 18 : 16) : (d.large ? 24 : 12)
    verticalPadding: d.iconOnly ? spacing
                   : root.size === VelkorBaseButton.Size.Tiny ? 5
                   : root.size === VelkorBaseButton.Size.Small ? 10 : 11

    background: Rectangle {
        radius: root.radius
        color: !root.enabled ? root.disabledColor
             : (root.hovered || root.highlighted) && !root.loading ? root.hoverColor
             : root.normalColor
        border.color: root.borderColor
        border.width: Qt.colorEqual(root.borderColor, "transparent") ? 0 : 1
    }

    contentItem: Item {
        id: content
        // Widths taken from the parts' own sizes, never from the laid-out
        // row: the label's width follows the room left, and reading it back
        // through the row would make the row and the label chase each other.
        readonly property real labelImplicitWidth: leftLabel.item ? leftLabel.item.implicitWidth
                                                 : rightLabel.item ? rightLabel.item.implicitWidth : 0
        readonly property real sideWidth: (iconLoader.visible && iconLoader.width > 0 ? iconLoader.width + root.spacing : 0)
                                        + (emojiText.visible && emojiText.width > 0 ? emojiText.width + root.spacing : 0)

        implicitWidth: labelImplicitWidth > 0 ? sideWidth + labelImplicitWidth : Math.max(0, sideWidth - root.spacing)
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            x: root.textFillWidth ? 0
             : (root.textAlignment & Qt.AlignLeft) ? 0
             : (root.textAlignment & Qt.AlignRight) ? parent.width - width
             : (parent.width - width) / 2
            width: root.textFillWidth ? parent.width : Math.min(implicitWidth, parent.width)
            spacing: root.spacing

            Loader {
                id: leftLabel
                anchors.verticalCenter: parent.verticalCenter
                active: !root.d.iconOnly && root.textPosition === VelkorBaseButton.TextPosition.Left
                visible: active
                sourceComponent: label
            }
            Loader {
                id: iconLoader
                anchors.verticalCenter: parent.verticalCenter
                active: root.d.hasIcon
                visible: active && !root.loading
                sourceComponent: root.isRoundIcon ? roundIcon : plainIcon
            }
            // The emoji as the kit's picture, which every machine can show;
            // as text only when the kit has no picture of it.
            Image {
                id: emojiText
                objectName: "buttonEmoji"
                anchors.verticalCenter: parent.verticalCenter
                readonly property string picture: root.d.hasEmoji ? (Emoji.iconSource(root.asset.emoji) || "") : ""
                visible: root.d.hasEmoji
                width: picture !== "" ? Math.round(root.font.pixelSize * 1.25) : emojiAsText.implicitWidth
                height: picture !== "" ? width : emojiAsText.implicitHeight
                sourceSize: Qt.size(width * 2, height * 2)
                source: picture
                Text {
                    id: emojiAsText
                    visible: parent.picture === ""
                    text: root.asset.emoji
                    textFormat: Text.PlainText
                    font.pixelSize: root.font.pixelSize
                }
            }
            Loader {
                id: rightLabel
                anchors.verticalCenter: parent.verticalCenter
                active: !root.d.iconOnly && root.textPosition === VelkorBaseButton.TextPosition.Right
                visible: active
                sourceComponent: label
            }
        }

        VelkorLoadingIndicator {
            anchors.centerIn: parent
            visible: root.loading
            color: root.d.contentColor
        }
    }

    Component {
        id: label
        Text {
            width: Math.max(0, Math.min(implicitWidth, root.availableWidth - content.sideWidth))
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            color: root.d.contentColor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            opacity: root.loading ? 0 : 1
        }
    }

    Component {
        id: plainIcon
        VelkorIcon {
            width: root.asset.width
            height: root.asset.height
            rotation: root.asset.rotation
            icon: root.asset.name !== "" ? root.asset.name : String(root.asset.source)
            color: root.asset.color
        }
    }

    Component {
        id: roundIcon
        VelkorRoundIcon {
            asset: root.asset
        }
    }

    VelkorFocusRing {
        controlRadius: root.radius
    }

    // While loading, presses and wheel turns go no further.
    MouseArea {
        anchors.fill: parent
        z: 1
        enabled: root.loading
        visible: enabled
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onPressed: mouse.accepted = true
        onWheel: wheel.accepted = true
    }

    HoverHandler {
        enabled: root.enabled && !root.loading
        cursorShape: Qt.PointingHandCursor
    }

    // Enter presses a focused button as Space does; a loading one keeps it.
    function pressedByKey() {
        if (loading)
            return
        if (checkable)
            toggle()
        clicked()
    }
    Keys.onReturnPressed: pressedByKey()
    Keys.onEnterPressed: pressedByKey()
}

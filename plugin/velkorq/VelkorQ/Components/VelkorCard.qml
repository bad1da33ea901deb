import QtQuick 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A network card of the send flow: texts by state, a click that disables
// it, and in advanced mode an amount field that locks itself once left
// alone for `lockTimeout`.
Rectangle {
    id: root

    property var locale: Qt.locale()
    property string disabledText
    property bool disabled: false
    property bool clickable: true
    property bool advancedMode: false
    property int lockTimeout: 1500
    property bool locked: false
    property string preCalculatedAdvancedText
    property string primaryText
    property string secondaryText
    property string tertiaryText
    property string disableText
    property string enableText
    property alias advancedInputText: advancedInput.text
    property string errorIconName: "tiny/warning"
    property string cardIconName
    readonly property alias primaryLabel: primaryLabel
    readonly property alias secondaryLabel: secondaryLabel
    readonly property alias tertiaryLabel: tertiaryLabel
    readonly property alias advancedInput: advancedInput
    readonly property alias errorIcon: errorIcon
    readonly property alias cardIcon: cardIcon
    readonly property real cardIconPosition: cardIcon.y + cardIcon.height / 2
    property real maxAdvancedValue
    property bool loading: false

    signal clicked()
    signal cardLocked(bool isLocked)

    readonly property QtObject d: QtObject {
        property bool tempLock: false
        readonly property bool hovered: mouse.containsMouse
        readonly property bool unavailable: root.state === "unavailable"
        readonly property bool error: root.state === "error"
        readonly property bool unpreferred: root.state === "unpreferred"
        readonly property bool disabledHover: root.disabled && hovered
        readonly property var p: Theme.palette

        readonly property color secondaryColor: unavailable ? p.directColor5
            : root.disabled ? (disabledHover ? p.primaryColor1 : p.directColor5)
            : error ? p.dangerColor1 : unpreferred ? p.pinColor1 : p.primaryColor1
        readonly property string secondaryShown: unavailable ? root.secondaryText
            : root.disabled ? (disabledHover ? root.enableText : root.disabledText) : root.secondaryText
        readonly property color tertiaryColor: error ? (root.disabled ? p.directColor5 : p.dangerColor1)
            : unpreferred ? p.pinColor1 : p.directColor5
        readonly property color inputColor: error ? p.dangerColor1
            : unpreferred ? (root.locked ? p.directColor5 : p.directColor1)
            : (advancedInput.input.edit.activeFocus || !root.locked ? p.directColor1 : p.directColor5)
    }

    state: "default"
    states: [
        State { name: "default" },
        State { name: "error" },
        State { name: "unpreferred" },
        State { name: "unavailable" }
    ]

    implicitWidth: 160
    implicitHeight: 90
    radius: 8
    border.width: 1
    color: d.unavailable ? "transparent" : disabled ? Theme.palette.baseColor4 : Theme.palette.indirectColor1
    border.color: d.unavailable ? "transparent" : d.unpreferred ? Theme.palette.pinColor2 : Theme.palette.primaryColor2

    layer.enabled: d.hovered && GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: DropShadow {
        radius: 8
        samples: 17
        color: Theme.palette.dropShadow
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: root.clickable && !root.d.unavailable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (!root.clickable || root.d.unavailable)
                return
            if (!root.advancedMode)
                root.disabled = !root.disabled
            root.clicked()
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 8

        Item {
            width: parent.width
            height: primaryLabel.height
            VelkorBaseText {
                id: primaryLabel
                width: parent.width - 20
                text: root.primaryText
                elide: Text.ElideRight
                font.pixelSize: Theme.primaryTextFontSize
                font.weight: Font.Medium
                lineHeightMode: Text.FixedHeight
                lineHeight: 22
                color: root.d.unavailable ? Theme.palette.directColor5 : Theme.palette.directColor1
            }
            VelkorIcon {
                id: cardIcon
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                visible: root.cardIconName !== ""
                icon: root.cardIconName
                opacity: root.disabled || root.d.unavailable ? 0.4 : 1
            }
        }

        Row {
            objectName: "secondaryRow"
            height: 32
            spacing: 4
            visible: root.d.unavailable || (!root.advancedMode && !(root.loading && !root.disabled))
            VelkorBaseText {
                id: secondaryLabel
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== "" && (root.d.unavailable || !root.advancedMode)
                text: root.d.secondaryShown
                font.pixelSize: Theme.additionalTextFontSize
                font.weight: root.d.disabledHover && !root.d.unavailable ? Font.Medium : Font.Normal
                lineHeightMode: Text.FixedHeight
                lineHeight: 18
                color: root.d.secondaryColor
            }
            VelkorIcon {
                id: errorIcon
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                icon: root.errorIconName
                color: Theme.palette.pinColor1
                visible: root.d.unpreferred && !root.disabled && !root.advancedMode
            }
        }

        Item {
            width: parent.width
            height: advancedInput.visible ? 32 : 0
            visible: root.advancedMode && !root.d.unavailable
            VelkorInput {
                id: advancedInput
                objectName: "cardAdvancedInput"
                width: parent.width - (lockButton.visible ? 16 : 0)
                maximumHeight: 32
                minimumHeight: 32
                topPadding: 0
                bottomPadding: 0
                leftPadding: 8
                rightPadding: 5
                font.pixelSize: Theme.additionalTextFontSize
                input.edit.readOnly: root.disabled
                input.edit.color: root.d.inputColor
                input.background.radius: 4
                input.background.color: input.edit.activeFocus ? "transparent" : Theme.palette.directColor8
                input.background.border.color: input.edit.activeFocus ? Theme.palette.primaryColor2 : "transparent"
                validators: [
                    VelkorFloatValidator {
                        bottom: 0
                        top: root.maxAdvancedValue
                        locale: root.locale
                        errorMessage: ""
                    }
                ]
                text: root.preCalculatedAdvancedText
                onTextChanged: {
                    root.d.tempLock = false
                    lockTimer.restart()
                }
            }
            VelkorIcon {
                id: lockButton
                objectName: "cardLockButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.d.error
                enabled: !root.disabled
                width: 12
                height: 12
                icon: root.locked && root.d.tempLock ? "lock" : "unlock"
                color: root.locked && root.d.tempLock ? Theme.palette.primaryColor1 : Theme.palette.baseColor1
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.enabled
                    onClicked: {
                        root.d.tempLock = !root.d.tempLock
                        root.locked = root.d.tempLock
                        root.cardLocked(root.locked)
                    }
                }
            }
        }

        LoadingComponent {
            objectName: "loadingRow"
            width: parent.width
            height: 32
            visible: root.loading && !root.advancedMode && !root.disabled && !root.d.unavailable
        }

        VelkorBaseText {
            id: tertiaryLabel
            width: parent.width
            visible: !root.d.unavailable && text !== ""
                     && (root.advancedMode || !root.d.hovered || root.disabled)
            text: root.tertiaryText
            elide: Text.ElideRight
            font.pixelSize: Theme.asideTextFontSize
            lineHeightMode: Text.FixedHeight
            lineHeight: 14
            color: root.d.tertiaryColor
        }

        VelkorBaseText {
            objectName: "disableText"
            visible: !root.d.unavailable && root.d.hovered && !root.advancedMode && !root.disabled
            text: root.disableText
            font.pixelSize: Theme.additionalTextFontSize
            font.weight: Font.Medium
            color: Theme.palette.primaryColor1
        }
    }

    Timer {
        id: lockTimer
        interval: root.lockTimeout
        onTriggered: {
            root.d.tempLock = true
            if (advancedInput.text !== "" && advancedInput.text !== root.preCalculatedAdvancedText) {
                root.locked = true
                root.cardLocked(true)
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The bare text field: background, optional side components, clear button,
// keys and a limit in UTF-8 bytes. The text is plain text.
Item {
    id: root

    property bool multiline: false
    property bool acceptReturn: false
    property bool clearable: false
    property alias text: edit.text
    property alias placeholderText: placeholder.text
    property alias placeholderTextColor: placeholder.color
    property alias placeholderFont: placeholder.font
    property alias font: edit.font
    property alias color: edit.color
    property alias inputMethodHints: edit.inputMethodHints
    property alias readOnly: edit.readOnly
    readonly property alias selectedText: edit.selectedText
    property alias selectedTextColor: edit.selectedTextColor
    readonly property alias selectionStart: edit.selectionStart
    readonly property alias selectionEnd: edit.selectionEnd
    property alias cursorPosition: edit.cursorPosition
    property alias verticalAlignment: edit.verticalAlignment
    property alias horizontalAlignment: edit.horizontalAlignment
    readonly property bool focussed: edit.activeFocus
    readonly property alias edit: edit
    readonly property alias background: background
    readonly property alias placeholder: placeholder

    property real leftPadding: leftLoader.shown ? 6 : 16
    property real rightPadding: rightLoader.shown ? 6 : 16
    property real topPadding: 12
    property real bottomPadding: 12

    property Item tabNavItem: null
    // In characters as a person counts them (an emoji is one), or in UTF-8
    // bytes where what keeps the text counts those.
    property int maximumLength: 0
    property bool lengthInBytes: false
    function lengthOf(text) { return lengthInBytes ? Utils.encodeUtf8(text).length : Utils.characterCount(text) }
    property bool valid: false
    property bool pristine: true
    property bool dirty: false
    property bool pending: false
    property bool leftIcon: true
    property bool isIconSelectable: false
    property bool showBackground: true
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 24
        height: 24
        color: Theme.palette.baseColor1
        letterSize: emoji !== "" ? 11 : 14
        bgWidth: 30
        bgHeight: 30
        bgColor: Theme.palette.indirectColor1
    }
    property string letterIconName
    property Component leftComponent
    property Component rightComponent

    signal iconClicked()
    signal keyPressed(var event)
    signal editClicked()
    // Return or Enter in a one-line field, when keyPressed left it alone.
    signal accepted()
    // The field lost focus after an edit, or its text was accepted.
    signal editingFinished()

    implicitWidth: 448
    implicitHeight: multiline ? Math.max(44, edit.implicitHeight + topPadding + bottomPadding) : 44

    readonly property QtObject d: QtObject {
        property string previousText: ""
        property int lastKey: 0
        // A text given at creation is the default, not an edit.
        property bool completed: false
        readonly property bool hasIdenticon: root.asset.emoji !== "" || root.asset.isLetterIdenticon
        readonly property Component sideComponent: hasIdenticon ? identiconComponent
                                                 : root.asset.name !== "" ? (root.isIconSelectable ? identiconComponent
                                                                                                   : iconComponent)
                                                 : null
    }

    Component.onCompleted: {
        d.previousText = edit.text
        d.completed = true
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 8
        color: root.showBackground ? Theme.palette.baseColor2 : "transparent"
        border.width: 1
        border.color: !root.showBackground ? "transparent"
                    : !root.valid && root.dirty ? Theme.palette.dangerColor1
                    : edit.activeFocus ? Theme.palette.primaryColor1
                    : hover.hovered ? Theme.palette.primaryColor2
                    : "transparent"
    }

    HoverHandler {
        id: hover
    }

    // A press anywhere on the field focuses the text; the press then goes on
    // to the text so that the cursor lands where it was made.
    MouseArea {
        anchors.fill: parent
        enabled: !edit.activeFocus
        cursorShape: Qt.IBeamCursor
        onPressed: {
            edit.forceActiveFocus()
            root.editClicked()
            mouse.accepted = false
        }
    }

    Loader {
        id: leftLoader
        readonly property bool shown: item !== null && item.visible
        anchors.left: parent.left
        anchors.leftMargin: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        z: 1
        sourceComponent: root.leftComponent ? root.leftComponent : root.leftIcon ? root.d.sideComponent : null
    }

    Loader {
        id: rightLoader
        readonly property bool shown: item !== null && item.visible
        anchors.right: parent.right
        anchors.rightMargin: root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        z: 1
        sourceComponent: root.rightComponent ? root.rightComponent
                       : root.clearable ? clearButton
                       : root.leftIcon ? null
                       : root.d.sideComponent
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding + (leftLoader.shown ? leftLoader.width + 8 : 0)
        anchors.rightMargin: root.rightPadding + (rightLoader.shown ? rightLoader.width + 8 : 0)
        anchors.topMargin: root.multiline ? root.topPadding : 0
        anchors.bottomMargin: root.multiline ? root.bottomPadding : 0
        contentWidth: edit.paintedWidth
        contentHeight: edit.paintedHeight
        clip: true
        interactive: root.multiline && edit.activeFocus
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: root.multiline ? Flickable.VerticalFlick : Flickable.HorizontalFlick

        ScrollBar.vertical: VelkorScrollBar {
            visible: root.multiline && flick.contentHeight > flick.height
        }

        TextEdit {
            id: edit
            width: root.multiline ? flick.width : Math.max(flick.width, implicitWidth)
            height: root.multiline ? Math.max(flick.height, implicitHeight) : flick.height
            verticalAlignment: root.multiline ? TextEdit.AlignTop : TextEdit.AlignVCenter
            textFormat: TextEdit.PlainText
            selectByMouse: true
            persistentSelection: false
            wrapMode: root.multiline ? TextEdit.WrapAtWordBoundaryOrAnywhere : TextEdit.NoWrap
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.primaryTextFontSize
            // An address typed or pasted reads "0x…", not "0×…", and a typed
            // "->" stays as typed (Inter's forms).
            font.preferShaping: !Utils.contextualFormsChange(text)
            color: root.enabled ? Theme.palette.directColor1 : Theme.palette.baseColor1
            selectionColor: Theme.palette.primaryColor2
            selectedTextColor: Theme.palette.directColor1
            activeFocusOnTab: true

            onCursorRectangleChanged: Utils.ensureVisible(flick, cursorRectangle)
            onActiveFocusChanged: root.pristine = false
            onEditingFinished: root.editingFinished()

            onTextChanged: {
                if (!root.d.completed) {
                    root.d.previousText = text
                    return
                }
                if (text === root.d.previousText)
                    return
                if (root.d.previousText === "" && length === 0)
                    return
                root.dirty = true
                if (root.maximumLength > 0 && root.lengthOf(getText(0, length)) > root.maximumLength) {
                    var position = cursorPosition
                    text = root.d.previousText
                    cursorPosition = position > length ? length : Math.max(0, position - 1)
                    return
                }
                root.d.previousText = text
            }

            Keys.onPressed: {
                root.d.lastKey = event.key
                if ((event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) && root.tabNavItem) {
                    root.tabNavItem.forceActiveFocus()
                    event.accepted = true
                    return
                }
                root.keyPressed(event)
                if (event.accepted)
                    return
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    if (!root.multiline && !root.acceptReturn) {
                        event.accepted = true
                        root.accepted()
                        root.editingFinished()
                    }
                } else if (!root.multiline && (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)) {
                    var next = edit.nextItemInFocusChain(event.key === Qt.Key_Tab)
                    if (next)
                        next.forceActiveFocus(event.key === Qt.Key_Tab ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                    event.accepted = true
                }
            }

            Text {
                id: placeholder
                anchors.fill: parent
                visible: edit.length === 0 && edit.preeditText === ""
                verticalAlignment: edit.verticalAlignment
                elide: root.multiline ? Text.ElideNone : Text.ElideRight
                wrapMode: root.multiline ? Text.Wrap : Text.NoWrap
                textFormat: Text.PlainText
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.primaryTextFontSize
                font.preferShaping: !Utils.contextualFormsChange(text)
                color: root.enabled ? Theme.palette.baseColor1 : Theme.palette.directColor6
            }
        }
    }

    Component {
        id: identiconComponent
        VelkorSmartIdenticon {
            name: root.letterIconName
            asset.width: 24
            asset.height: 24
            asset.name: root.asset.name
            asset.emoji: root.asset.emoji
            asset.color: root.asset.color
            asset.letterSize: root.asset.letterSize
            asset.isLetterIdenticon: root.asset.isLetterIdenticon
            asset.bgWidth: root.asset.bgWidth
            asset.bgHeight: root.asset.bgHeight
            asset.bgRadius: root.asset.bgWidth / 2
            asset.bgColor: root.asset.bgColor

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.iconClicked()
            }
        }
    }

    Component {
        id: iconComponent
        VelkorIcon {
            width: root.asset.width
            height: root.asset.height
            icon: root.asset.name
            color: root.asset.color
        }
    }

    Component {
        id: clearButton
        VelkorFlatRoundButton {
            objectName: "clearButton"
            // Shown only while the field has the focus: Tab goes past it.
            activeFocusOnTab: false
            implicitWidth: 24
            implicitHeight: 24
            type: VelkorFlatRoundButton.Type.Secondary
            icon.name: "clear"
            icon.width: 16
            icon.height: 16
            visible: edit.length > 0 && root.clearable && !root.multiline && edit.activeFocus
            onClicked: edit.clear()
        }
    }
}

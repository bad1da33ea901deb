import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// Read-only text that can be selected with the mouse: plain, or rich when a
// caller opts in (then only with text that passed the sanitiser).
Item {
    id: root

    property bool multiline: false
    property string text: ""
    property int textFormat: TextEdit.PlainText
    property color hoveredLinkColor: Theme.palette.directColor1
    property alias selectedText: edit.selectedText
    property alias selectionStart: edit.selectionStart
    property alias selectionEnd: edit.selectionEnd
    property alias cursorPosition: edit.cursorPosition
    readonly property alias hoveredLink: edit.hoveredLink
    property alias color: edit.color
    property alias font: edit.font
    readonly property bool focussed: edit.activeFocus
    property alias horizontalAlignment: edit.horizontalAlignment
    property alias verticalAlignment: edit.verticalAlignment

    signal linkActivated(string link)

    implicitWidth: edit.implicitWidth
    implicitHeight: edit.implicitHeight

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: edit.paintedWidth
        contentHeight: edit.paintedHeight
        clip: true
        interactive: false

        TextEdit {
            id: edit
            width: root.multiline ? flick.width : Math.max(flick.width, implicitWidth)
            readOnly: true
            selectByMouse: true
            textFormat: root.textFormat
            wrapMode: root.multiline ? TextEdit.Wrap : TextEdit.NoWrap
            selectionColor: Theme.palette.primaryColor2
            color: Theme.palette.directColor1
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.primaryTextFontSize
            // Hex reads "0x…", not "0×…" (Inter's contextual forms).
            font.preferShaping: !Utils.contextualFormsChange(root.text)
            text: root.textFormat === TextEdit.RichText
                  ? "<style>a:link { color: " + (edit.hoveredLink !== "" ? root.hoveredLinkColor : Theme.palette.baseColor1) + "; }</style>" + root.text
                  : root.text
            onLinkActivated: root.linkActivated(link)
            onCursorRectangleChanged: {
                if (selectionStart !== selectionEnd) {
                    if (cursorRectangle.x < flick.contentX)
                        flick.contentX = cursorRectangle.x
                    else if (cursorRectangle.x > flick.contentX + flick.width)
                        flick.contentX = cursorRectangle.x - flick.width
                }
            }
            onActiveFocusChanged: {
                if (!activeFocus)
                    flick.contentX = 0
            }
        }
    }

    HoverHandler {
        onHoveredChanged: {
            if (!hovered)
                flick.contentX = 0
        }
    }
}

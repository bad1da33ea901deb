import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// A message's text again, as a read-only editor over the Text that shows it,
// so that it can be selected with the mouse: laid out at the Text's place
// and size, in its font and colour.
TextEdit {
    id: editor

    // The Text it stands over, and the text message both belong to.
    property Item shown
    property Item message

    objectName: "velkorTextSelection"
    x: shown.x
    width: shown.width
    height: shown.height
    textFormat: TextEdit.RichText
    readOnly: true
    selectByMouse: true
    selectionColor: Theme.palette.primaryColor3
    selectedTextColor: Theme.palette.directColor1
    wrapMode: shown.wrapMode
    font: shown.font
    color: shown.color
    clip: true
    text: shown.text
    onLinkActivated: editor.message.linkActivated(link)
    onLinkHovered: editor.message.d.hoveredLink = link
}

import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// The ring round a control reached with the keyboard (Tab, Backtab or a
// shortcut), never after a click: the pointer already shows where one is.
// It lies a gap outside its parent's edge, so that it shows on a filled
// button as well as on a plain one.
Rectangle {
    // The control whose keyboard focus it shows.
    property Item control: parent
    // The corner radius of the edge it goes round.
    property real controlRadius: 0
    readonly property int gap: 2

    objectName: "focusRing"
    visible: !!control && !!control.visualFocus
    anchors.fill: parent
    anchors.margins: -(gap + border.width)
    radius: controlRadius > 0 ? controlRadius + gap + border.width : 0
    color: "transparent"
    border.width: 2
    border.color: Theme.palette.primaryColor1
}

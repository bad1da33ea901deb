import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The open chat's header: its name, and the buttons of its search and its
// pinned messages.
RowLayout {
    // The ChatView it heads.
    property var chat: null

    VelkorBaseText {
        objectName: "chatViewName"
        Layout.fillWidth: true
        text: chat.details ? chat.details.name : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        color: Theme.palette.directColor1
    }
    VelkorButton {
        objectName: "searchButton"
        Layout.minimumWidth: implicitWidth
        text: "Search"
        onClicked: chat.openSearch()
    }
    VelkorButton {
        objectName: "pinnedButton"
        // The chat's name gives way first; the button keeps its text.
        Layout.minimumWidth: implicitWidth
        text: "Pinned (" + (chat.pinnedModel ? chat.pinnedModel.count : 0) + ")"
        onClicked: chat.showPinned = !chat.showPinned
    }
}

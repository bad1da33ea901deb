import QtQuick 2.15
import VelkorQ.Popups 0.1

// A bookmark's menu, from a right click on it (in the bookmarks bar or in
// Settings): open it, edit its name and address, or remove it.
VelkorMenu {
    id: menu
    objectName: "bookmarkMenu"

    property string url: ""
    property string name: ""

    signal openRequested(string url)
    signal editRequested(string url, string name)
    signal removeRequested(string url)

    function show(url, name) {
        menu.url = url
        menu.name = name
        menu.popup()
    }

    VelkorAction {
        objectName: "bookmarkOpenAction"
        text: qsTr("Open")
        assetSettings.name: "external"
        onTriggered: menu.openRequested(menu.url)
    }
    VelkorAction {
        objectName: "bookmarkEditAction"
        text: qsTr("Edit…")
        assetSettings.name: "edit"
        onTriggered: menu.editRequested(menu.url, menu.name)
    }
    VelkorMenuSeparator {}
    VelkorAction {
        objectName: "bookmarkRemoveAction"
        text: qsTr("Remove")
        type: VelkorAction.Type.Danger
        assetSettings.name: "delete"
        onTriggered: menu.removeRequested(menu.url)
    }
}

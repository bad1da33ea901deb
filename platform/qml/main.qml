import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: mainWindow
    objectName: "mainWindow"
    width: 1024
    height: 768
    visible: true
    title: "Velkor"

    function changeThemeFromOutside() {}

    Text {
        anchors.centerIn: parent
        text: "Velkor"
    }
}

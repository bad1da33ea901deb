import QtQuick 2.15

VelkorRoundButton {
    objectName: "backButton"
    icon.name: "arrow-left"
    Accessible.name: qsTr("Back")
}

import QtQuick 2.15

VelkorRoundButton {
    icon.name: "arrow-left"
    Accessible.name: qsTr("Back")
}

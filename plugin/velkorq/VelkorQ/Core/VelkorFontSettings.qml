import QtQuick 2.15

QtObject {
    property bool bold: false
    property bool italic: false
    property int pixelSize: 13
}

import QtQuick 2.15

// What a message carries: its sender, type and content.
QtObject {
    property bool amISender: false
    property VelkorMessageSenderDetails sender: VelkorMessageSenderDetails {}
    property bool isEdited: false
    property int contentType: 0
    property string messageText: ""
    property string messageContent: ""
    property string messageOriginInfo: ""
    property var album: []
    property int albumCount: 0
}

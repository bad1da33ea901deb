import QtQuick 2.15

// The preview of the message replied to, first in a reply.
VelkorMessageReply {
    property Item message

    objectName: "messageReply"
    width: parent ? parent.width : 0
    replyDetails: message.replyDetails
    onReplyProfileClicked: message.replyProfileClicked(sender, mouse)
    onMessageClicked: message.replyMessageClicked(mouse)
}

import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// The bar beside a message that mentions me or is pinned.
Rectangle {
    property Item message

    objectName: "messageSideBar"
    width: 2
    height: parent ? parent.height : 0
    color: message.hasMention ? Theme.palette.mentionColor1 : Theme.palette.pinColor1
}

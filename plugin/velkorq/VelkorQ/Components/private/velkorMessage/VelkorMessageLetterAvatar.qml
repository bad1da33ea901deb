import QtQuick 2.15

import VelkorQ.Components 0.1

// A message's avatar as letters, in the identicon's own colour (miscColor5).
VelkorLetterIdenticon {
    property Item slot
    property Item message

    width: slot.width
    height: slot.height
    name: message.messageDetails.sender.displayName
    charactersLen: 2
    letterSize: slot.profileImage.assetSettings.letterSize
}

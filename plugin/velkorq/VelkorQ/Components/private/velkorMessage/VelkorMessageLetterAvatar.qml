import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Internal 0.1 as Internal

// A message's avatar as letters, in the sender's colour, drawn as one item:
// as a disc with a text it costs every message more.
Internal.LetterAvatar {
    property Item slot
    property Item message

    width: slot.width
    height: slot.height
    name: message.messageDetails.sender.displayName
    charactersLen: 2
    letterSize: slot.profileImage.assetSettings.letterSize
    color: slot.profileImage.assetSettings.color
    fontFamily: Theme.palette.baseFont.name
}

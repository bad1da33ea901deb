import QtQuick 2.15

import VelkorQ.Components 0.1

// A message's avatar as its picture, and letters again when the picture
// cannot be read.
VelkorRoundedImage {
    id: avatar

    property Item slot
    property Item message

    width: slot.width
    height: slot.height
    showLoadingIndicator: true
    image.source: slot.profileImage.assetSettings.name
    image.fillMode: Image.PreserveAspectCrop
    // The same letters as a sender without a picture shows.
    VelkorMessageLetterAvatar {
        anchors.fill: parent
        visible: avatar.isError
        slot: avatar.slot
        message: avatar.message
    }
}

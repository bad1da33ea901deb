import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The colour-hash ring over a message's avatar, the size of its slot. Its
// settings are made here, with the ring: most senders show none.
VelkorIdenticonRing {
    property Item slot

    width: slot.width
    height: slot.height
    settings: VelkorIdenticonRingSettings {
        initalAngleRad: 0
        ringPxSize: slot.profileImage.assetSettings.ringPxSize
        ringSpecModel: slot.profileImage.showRing ? slot.profileImage.colorHash : undefined
        distinctiveColors: Theme.palette.identiconRingColors
    }
}

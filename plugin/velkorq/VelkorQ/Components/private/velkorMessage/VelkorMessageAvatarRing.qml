import QtQuick 2.15

import VelkorQ.Controls 0.1

// The colour-hash ring over a message's avatar, the size of its slot.
VelkorIdenticonRing {
    property Item slot

    width: slot.width
    height: slot.height
    settings: slot.profileImage.ringSettings
}

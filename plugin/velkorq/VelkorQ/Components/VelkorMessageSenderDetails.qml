import QtQuick 2.15

import VelkorQ.Core 0.1

// Who wrote a message.
QtObject {
    id: root

    property string id
    property string displayName
    property string secondaryName
    property bool isEnsVerified: false
    property bool isContact: false
    // VelkorContactVerificationIcons.TrustedType.None: the enumeration's
    // lookup would be a binding run for every message's sender.
    property int trustIndicator: 0
    property VelkorProfileImageSettings profileImage: VelkorProfileImageSettings {
        pubkey: root.id
        width: 40
        height: 40
        showRing: !root.isEnsVerified
    }
}

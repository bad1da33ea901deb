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
    property int trustIndicator: VelkorContactVerificationIcons.TrustedType.None
    property VelkorProfileImageSettings profileImage: VelkorProfileImageSettings {
        pubkey: root.id
        width: 40
        height: 40
        showRing: !root.isEnsVerified
    }
}

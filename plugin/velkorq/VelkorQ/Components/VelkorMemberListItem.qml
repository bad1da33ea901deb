import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

VelkorListItem {
    id: root

    property string nickName
    property string userName
    property string pubKey
    property bool isContact
    property bool isVerified
    property bool isUntrustworthy: false
    // 1 means online.
    property int duduve: 0
    property bool isAdmin: false
    // The colour id of the member's key: their avatar's colour.
    property int colorId: 0

    // What tells apart two people whose names read alike: enough of the key
    // past its fixed start ("zQ3sh", "0x04") that a look-alike cannot be
    // made to match it by trying keys.
    readonly property string shortKey: pubKey !== "" ? Utils.elideText(pubKey, 8, 6) : ""

    implicitWidth: 256
    implicitHeight: Math.max(56, velkorListItemTitleArea.height + 8)
    leftPadding: 8
    color: sensor.containsMouse ? Theme.palette.baseColor2 : Theme.palette.baseColor4

    title: nickName !== "" ? nickName : userName
    subTitle: {
        if (nickName !== "" && userName !== "")
            return "(" + Utils.isolatedName(userName) + ")" + (shortKey !== "" ? " • " + shortKey : "")
        return shortKey
    }
    velkorListItemSubTitle.font.pixelSize: Theme.asideTextFontSize

    asset.width: 32
    asset.height: 32
    asset.charactersLen: 2
    asset.isLetterIdenticon: asset.name === ""
    asset.color: Utils.colorForColorId(root.colorId)
    // The face is the person's own, whatever one calls them.
    velkorListItemIcon.name: userName !== "" ? userName : nickName

    badge.visible: false

    velkorListItemTitleIcons.sourceComponent: VelkorContactVerificationIcons {
        isContact: root.isContact
        trustIndicator: root.isUntrustworthy ? VelkorContactVerificationIcons.TrustedType.Untrustworthy
                      : root.isVerified ? VelkorContactVerificationIcons.TrustedType.Verified
                      : VelkorContactVerificationIcons.TrustedType.None
    }

    velkorListItemIcon.badge.visible: true
    velkorListItemIcon.badge.width: 12
    velkorListItemIcon.badge.height: 12
    velkorListItemIcon.badge.border.width: 2
    velkorListItemIcon.badge.color: duduve === 1 ? Theme.palette.successColor1 : Theme.palette.baseColor1

    components: [
        VelkorIcon {
            visible: root.isAdmin
            width: 16
            height: 16
            icon: "crown"
            color: Theme.palette.directColor1
        }
    ]
}

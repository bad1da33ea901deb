import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

Row {
    id: root

    enum TrustedType {
        None,
        Verified,
        Untrustworthy
    }

    property bool isContact: false
    property int trustIndicator: VelkorContactVerificationIcons.TrustedType.None
    property bool tiny: true
    property VelkorAssetSettings mutualConnectionIcon: VelkorAssetSettings {
        name: root.tiny ? "tiny/tiny-contact" : "tiny/contact"
        color: Theme.palette.indirectColor1
        width: root.tiny ? 8 : 12
        height: width
        bgColor: Theme.palette.primaryColor1
        bgWidth: root.tiny ? 10 : 16.5
        bgHeight: bgWidth
    }
    property VelkorAssetSettings trustContactIcon: VelkorAssetSettings {
        readonly property bool verified: root.trustIndicator === VelkorContactVerificationIcons.TrustedType.Verified
        name: verified ? (root.tiny ? "tiny/tiny-checkmark" : "tiny/checkmark")
                       : (root.tiny ? "tiny/tiny-exclamation" : "tiny/exclamation")
        color: Theme.palette.indirectColor1
        width: root.tiny ? 8 : 12
        height: width
        bgColor: verified ? Theme.palette.primaryColor1 : Theme.palette.dangerColor1
        bgWidth: root.tiny ? 10 : 16
        bgHeight: bgWidth
    }

    readonly property string tooltipText: {
        if (isContact) {
            if (trustIndicator === VelkorContactVerificationIcons.TrustedType.Verified)
                return qsTr("Verified contact")
            if (trustIndicator === VelkorContactVerificationIcons.TrustedType.Untrustworthy)
                return qsTr("Untrustworthy contact")
            return qsTr("Contact")
        }
        if (trustIndicator === VelkorContactVerificationIcons.TrustedType.Untrustworthy)
            return qsTr("Untrustworthy")
        return ""
    }

    spacing: 4
    visible: isContact || trustIndicator !== VelkorContactVerificationIcons.TrustedType.None

    component Mark: Rectangle {
        property VelkorAssetSettings asset
        width: asset.bgWidth
        height: asset.bgHeight
        radius: width / 2
        color: asset.bgColor
        VelkorIcon {
            anchors.centerIn: parent
            width: parent.asset.width
            height: parent.asset.height
            icon: parent.asset.name
            color: parent.asset.color
        }
    }

    Mark {
        visible: root.isContact && root.trustIndicator !== VelkorContactVerificationIcons.TrustedType.Verified
        asset: root.mutualConnectionIcon
    }

    Mark {
        visible: root.trustIndicator !== VelkorContactVerificationIcons.TrustedType.None
        asset: root.trustContactIcon
    }

    HoverHandler {
        id: hover
    }

    VelkorToolTip {
        visible: hover.hovered && text !== ""
        text: root.tooltipText
    }
}

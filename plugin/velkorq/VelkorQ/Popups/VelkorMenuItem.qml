import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A row of a VelkorMenu: icon, text, check mark or sub-menu arrow, coloured
// by its action's kind.
MenuItem {
    id: root

    readonly property var velkorMenu: menu && menu.hideDisabledItems !== undefined ? menu : null
    readonly property var velkorAction: action && action.type !== undefined ? action : null
    readonly property var velkorSubMenu: subMenu && subMenu.hideDisabledItems !== undefined ? subMenu : null

    readonly property VelkorAssetSettings assetSettings: velkorSubMenu ? velkorSubMenu.assetSettings
                                                       : velkorAction ? velkorAction.assetSettings : d.defaultAsset
    readonly property VelkorFontSettings fontSettings: velkorSubMenu ? velkorSubMenu.fontSettings
                                                     : velkorAction ? velkorAction.fontSettings : d.defaultFont
    readonly property VelkorIdenticonRingSettings ringSettings: velkorSubMenu ? velkorSubMenu.ringSettings
                                                              : velkorAction ? velkorAction.ringSettings : d.defaultRing

    // What the row shows; a success row swaps them while it confirms.
    property string shownText: text
    property int shownType: velkorAction ? velkorAction.type : VelkorAction.Type.Normal
    property string shownIcon: assetSettings.name
    property color shownIconColor: !enabled ? Theme.palette.baseColor1
                                 : shownType === VelkorAction.Type.Danger ? Theme.palette.dangerColor1
                                 : shownType === VelkorAction.Type.Success ? Theme.palette.successColor1
                                 : assetSettings.color

    readonly property QtObject d: QtObject {
        readonly property int actionType: root.shownType
        readonly property bool collapsed: !root.enabled && !!root.velkorMenu && root.velkorMenu.hideDisabledItems
        readonly property bool hasIcon: root.shownIcon !== "" || String(root.assetSettings.source) !== ""
                                        || root.assetSettings.isLetterIdenticon
        readonly property VelkorAssetSettings defaultAsset: VelkorAssetSettings {
            width: 18
            height: 18
            name: root.icon.name
            color: Theme.palette.primaryColor1
        }
        readonly property VelkorFontSettings defaultFont: VelkorFontSettings {}
        readonly property VelkorIdenticonRingSettings defaultRing: VelkorIdenticonRingSettings {}
    }

    objectName: action && action.objectName !== "" ? action.objectName : "VelkorMenuItemDelegate"
    width: menu ? menu.width : implicitWidth
    implicitHeight: d.collapsed ? 0 : 38
    height: implicitHeight
    visible: !d.collapsed
    spacing: 4
    padding: 8
    hoverEnabled: true

    indicator: Item {}
    arrow: VelkorIcon {
        x: root.width - width - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: !!root.subMenu
        width: 16
        height: 16
        icon: "next"
        color: Theme.palette.directColor1
    }

    contentItem: Item {
        implicitWidth: (root.d.hasIcon ? 32 : 0) + label.implicitWidth + 24
        implicitHeight: 24
        Row {
            id: row
            anchors.fill: parent
            spacing: 8
            VelkorSmartIdenticon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.d.hasIcon
                width: 24
                height: 24
                name: root.shownText
                asset.name: root.shownIcon
                asset.source: root.assetSettings.source
                asset.width: root.assetSettings.width
                asset.height: root.assetSettings.height
                asset.color: root.shownIconColor
                asset.isLetterIdenticon: root.assetSettings.isLetterIdenticon
                asset.letterSize: 11
                asset.charactersLen: root.assetSettings.charactersLen
                asset.emoji: root.assetSettings.emoji
                ringSettings.ringSpecModel: root.ringSettings.ringSpecModel
            }
            VelkorBaseText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, row.width - (root.d.hasIcon ? 32 : 0) - 24)
                text: root.shownText
                elide: Text.ElideRight
                font.pixelSize: root.fontSettings.pixelSize
                font.bold: root.fontSettings.bold
                font.italic: root.fontSettings.italic
                color: !root.enabled ? Theme.palette.baseColor1
                     : root.d.actionType === VelkorAction.Type.Danger ? Theme.palette.dangerColor1
                     : root.d.actionType === VelkorAction.Type.Success ? Theme.palette.successColor1
                     : Theme.palette.directColor1
            }
        }
        VelkorIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.checkable && root.checked
            width: 16
            height: 16
            icon: "checkmark"
            color: Theme.palette.primaryColor1
        }
    }

    background: Rectangle {
        color: !(root.hovered || root.subMenu && root.subMenu.opened) ? "transparent"
             : root.d.actionType === VelkorAction.Type.Danger ? Theme.palette.dangerColor3
             : root.d.actionType === VelkorAction.Type.Success ? Theme.palette.successColor3
             : Theme.palette.velkorMenu.hoverBackgroundColor
    }
}

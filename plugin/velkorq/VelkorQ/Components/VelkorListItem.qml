import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The general list row: avatar, title with aside text and icons, subtitle,
// tertiary title, badge, tags, and a right-hand slot for components. Titles,
// subtitles and tags are shown as plain text.
Rectangle {
    id: root

    enum Type {
        Primary,
        Secondary,
        Danger
    }

    property string itemId: ""
    property string titleId: ""
    property string title: ""
    property string titleAsideText: ""
    property string subTitle: ""
    property string tertiaryTitle: ""
    property string label: ""
    property string titleTextIcon: ""
    property string beneathTagsIcon: ""
    property color beneathTagsIconColor: Theme.palette.primaryColor1
    property string beneathTagsTitle: ""
    property real leftPadding: 16
    property real rightPadding: 16
    property bool highlighted: false
    property bool propagateTitleClicks: true
    property int type: VelkorListItem.Type.Primary
    property list<Item> components
    property var bottomModel: []
    property Component bottomDelegate
    property var tagsModel: []
    property Component tagsDelegate
    property var inlineTagModel: []
    property Component inlineTagDelegate
    property bool loading: false
    property bool loadingSubTitle: loading
    property bool errorMode: false
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: isImage ? 40 : 20
        height: isImage ? 40 : 20
        letterSize: 21
        color: isLetterIdenticon ? bgColor
             : root.type === VelkorListItem.Type.Danger ? Theme.palette.dangerColor1 : Theme.palette.primaryColor1
        bgWidth: 40
        bgHeight: 40
        bgRadius: 20
        bgColor: (root.type === VelkorListItem.Type.Secondary || root.type === VelkorListItem.Type.Danger) && root.sensor.containsMouse
                 ? "transparent"
                 : root.type === VelkorListItem.Type.Danger ? Theme.palette.dangerColor3 : Theme.palette.primaryColor3
    }
    property VelkorIdenticonRingSettings ringSettings: VelkorIdenticonRingSettings {
        ringPxSize: 1.5
        distinctiveColors: Theme.palette.identiconRingColors
    }
    property Component subTitleBadgeComponent

    readonly property alias sensor: sensor
    readonly property alias badge: badge
    readonly property alias velkorListItemIcon: iconLoader
    readonly property alias velkorListItemTitle: titleText
    readonly property alias velkorListItemTitleAside: asideText
    readonly property alias velkorListItemTitleIcons: titleIcons
    readonly property alias velkorListItemTitleArea: textArea
    readonly property alias velkorListItemSubTitle: subTitleText
    readonly property alias velkorListItemTertiaryTitle: tertiaryText
    readonly property alias velkorListItemComponentsSlot: componentsSlot
    readonly property alias velkorListItemTagsSlot: tagsRow
    readonly property alias velkorListItemInlineTagsSlot: inlineTags
    readonly property alias velkorListItemLabel: labelText
    readonly property alias errorIcon: errorIcon
    readonly property alias velkorListItemTagsRowLayout: tagsFlick

    signal clicked(string itemId, var mouse)
    signal titleClicked(string titleId)
    signal iconClicked(var mouse)

    readonly property QtObject d: QtObject {
        readonly property bool hasAvatar: root.asset.isLetterIdenticon || root.asset.name !== "" || root.asset.emoji !== ""
        readonly property bool hasBottom: root.bottomModel !== undefined && root.bottomModel !== null
                                          && (root.bottomModel.length > 0 || root.bottomModel.count > 0)
        readonly property bool hasTags: root.tagsModel !== undefined && root.tagsModel !== null
                                        && (root.tagsModel.length > 0 || root.tagsModel.count > 0)
        readonly property bool hasInlineTags: root.inlineTagModel !== undefined && root.inlineTagModel !== null
                                              && (root.inlineTagModel.length > 0 || root.inlineTagModel.count > 0)
        readonly property color titleColor: !root.enabled ? Theme.palette.baseColor1
                                          : root.type === VelkorListItem.Type.Secondary ? Theme.palette.primaryColor1
                                          : root.type === VelkorListItem.Type.Danger ? Theme.palette.dangerColor1
                                          : Theme.palette.directColor1
    }

    implicitWidth: 448
    implicitHeight: Math.max(64, textArea.height + 16) + (d.hasBottom ? 90 : 0)
    radius: 8
    color: sensor.containsMouse || highlighted
           ? (type === VelkorListItem.Type.Secondary ? Theme.palette.velkorListItem.secondaryHoverBackgroundColor
              : type === VelkorListItem.Type.Danger ? Theme.palette.dangerColor3
              : Theme.palette.baseColor2)
           : Theme.palette.velkorListItem.backgroundColor

    MouseArea {
        id: sensor
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked(root.itemId, mouse)
    }

    VelkorSmartIdenticon {
        id: iconLoader
        anchors.left: parent.left
        anchors.leftMargin: root.leftPadding
        anchors.top: root.d.hasBottom ? parent.top : undefined
        anchors.topMargin: 12
        anchors.verticalCenter: root.d.hasBottom ? undefined : parent.verticalCenter
        visible: root.d.hasAvatar
        active: visible
        name: root.title
        asset: root.asset
        ringSettings: root.ringSettings
        loading: root.loading
        badge.border.color: root.color
        onClicked: root.iconClicked(mouse)
    }

    Column {
        id: textArea
        anchors.left: root.d.hasAvatar ? iconLoader.right : parent.left
        anchors.leftMargin: root.d.hasAvatar ? 16 : root.leftPadding
        anchors.right: labelText.visible ? labelText.left : componentsSlot.left
        anchors.rightMargin: Math.max(root.rightPadding, titleIcons.width + 8)
        anchors.verticalCenter: root.d.hasBottom ? undefined : parent.verticalCenter
        anchors.top: root.d.hasBottom ? parent.top : undefined
        anchors.topMargin: 8
        spacing: 2

        Row {
            id: titleRow
            width: parent.width
            spacing: 4

            VelkorTextWithLoadingState {
                id: titleText
                objectName: "velkorListItemTitle"
                width: Math.min(implicitWidth, titleRow.width - (asideText.visible ? asideText.width + 4 : 0)
                                - (titleTextIconItem.visible ? 18 : 0) - (titleIcons.item ? titleIcons.width + 4 : 0))
                text: Utils.isolatedName(root.title)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.primaryTextFontSize
                customColor: root.d.titleColor
                loading: root.loading

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    propagateComposedEvents: true
                    onClicked: {
                        root.titleClicked(root.titleId)
                        if (root.propagateTitleClicks)
                            root.clicked(root.itemId, mouse)
                    }
                    onContainsMouseChanged: titleTip.visible = containsMouse && titleText.truncated
                }

                VelkorToolTip {
                    id: titleTip
                    objectName: "velkorListItemTitleToolTip"
                    text: Utils.isolatedName(root.title)
                }
            }
            Item {
                id: titleTextIconItem
                objectName: "velkorListItemTitleTextIcon"
                anchors.verticalCenter: titleText.verticalCenter
                visible: root.titleTextIcon !== ""
                // 6 after the title: the row's spacing and 2 of its own.
                width: 14
                height: 12

                VelkorIcon {
                    x: 2
                    width: 12
                    height: 12
                    icon: root.titleTextIcon
                    color: Theme.palette.baseColor1
                }
            }
            VelkorTextWithLoadingState {
                id: asideText
                anchors.verticalCenter: titleText.verticalCenter
                visible: root.titleAsideText !== ""
                text: root.titleAsideText
                textFormat: Text.PlainText
                font.pixelSize: Theme.asideTextFontSize
                customColor: Theme.palette.baseColor1
                loading: root.loading
            }
            Loader {
                id: titleIcons
                anchors.verticalCenter: titleText.verticalCenter
            }
        }

        VelkorIcon {
            id: errorIcon
            property string tooltipText: ""
            visible: root.errorMode && tooltipText !== ""
            width: 14
            height: 14
            icon: "tiny/warning"
            color: Theme.palette.dangerColor1
        }

        Row {
            width: parent.width
            spacing: 4
            visible: !errorIcon.visible && (root.subTitle !== "" || root.loadingSubTitle)

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.subTitleBadgeComponent
                active: root.subTitleBadgeComponent !== null
            }
            VelkorTextWithLoadingState {
                id: subTitleText
                objectName: "velkorListItemSubTitle"
                width: parent.width - (inlineTags.visible ? inlineTags.width + 12 : 0)
                text: root.subTitle
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
                font.pixelSize: Theme.primaryTextFontSize
                customColor: root.tertiaryTitle !== "" && root.enabled ? Theme.palette.directColor1 : Theme.palette.baseColor1
                loading: root.loadingSubTitle
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: inlineTags.visible
                text: "•"
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.baseColor1
            }
            Row {
                id: inlineTags
                anchors.verticalCenter: parent.verticalCenter
                visible: root.d.hasInlineTags
                spacing: 4
                Repeater {
                    model: root.inlineTagModel
                    delegate: root.inlineTagDelegate
                }
            }
        }

        VelkorTextWithLoadingState {
            id: tertiaryText
            width: parent.width
            visible: root.tertiaryTitle !== ""
            text: root.tertiaryTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.additionalTextFontSize
            customColor: Theme.palette.baseColor1
            loading: root.loading
        }

        VelkorListItemBadge {
            id: badge
        }

        Item {
            width: parent.width
            height: tagsFlick.visible ? tagsFlick.height + 8 : 0
            visible: root.d.hasTags

            Flickable {
                id: tagsFlick
                y: 8
                width: parent.width
                height: tagsRow.height
                contentWidth: tagsRow.width
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds

                Row {
                    id: tagsRow
                    spacing: 10
                    Repeater {
                        model: root.tagsModel
                        delegate: root.tagsDelegate
                    }
                }
            }
        }

        Row {
            spacing: 4
            visible: root.beneathTagsTitle !== "" || root.beneathTagsIcon !== ""
            VelkorIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.beneathTagsIcon !== ""
                width: 16
                height: 16
                icon: root.beneathTagsIcon
                color: root.beneathTagsIconColor
            }
            VelkorBaseText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.beneathTagsTitle
                textFormat: Text.PlainText
                font.pixelSize: Theme.additionalTextFontSize
                color: Theme.palette.baseColor1
            }
        }
    }

    VelkorTextWithLoadingState {
        id: labelText
        anchors.right: componentsSlot.left
        anchors.rightMargin: componentsSlot.width > 0 ? 10 : 0
        anchors.verticalCenter: parent.verticalCenter
        visible: root.label !== ""
        text: root.label
        textFormat: Text.PlainText
        font.pixelSize: Theme.primaryTextFontSize
        customColor: Theme.palette.baseColor1
        loading: root.loading
    }

    Row {
        id: componentsSlot
        anchors.right: parent.right
        anchors.rightMargin: root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        children: root.components
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: root.leftPadding
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        visible: root.d.hasBottom
        Repeater {
            model: root.bottomModel
            delegate: root.bottomDelegate
        }
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The global search: a field, the location it searches in, and the results
// grouped by section.
VelkorModal {
    id: root

    property alias searchText: searchInput.text
    property string noResultsLabel: qsTr("No results")
    property string defaultSearchLocationText: qsTr("Anywhere")
    property bool loading: false
    property Menu searchOptionsPopupMenu
    property var searchResults
    property alias searchSelectionButton: locationButton
    property var acceptsTitleClick: function (titleId) { return true }
    property var formatTimestampFn: function (ts) { return ts }
    // The name a result's avatar takes its initials from: its title, unless
    // the title is no name ("You" over one's own messages).
    property var avatarNameFn: function (titleId, title) { return title }

    signal resultItemClicked(string itemId)
    signal resultItemTitleClicked(string titleId)
    signal resetSearchLocationClicked()

    readonly property QtObject d: QtObject {
        property string text
        property string secondaryText
        property string imageSource
        property bool isIdenticon
        property string iconName
        property color iconColor: "transparent"
        property bool isUserIcon
        property var ringSpec
        readonly property bool isDefault: text === root.defaultSearchLocationText
        readonly property bool hasResults: !!root.searchResults && resultList.count > 0
    }

    function setSearchSelection(text, secondaryText, imageSource, isIdenticon, iconName, iconColor,
                                isUserIcon, colorId, colorHash) {
        d.text = text
        d.secondaryText = secondaryText
        d.imageSource = imageSource
        d.isIdenticon = isIdenticon
        d.iconName = imageSource ? "" : iconName
        d.iconColor = isUserIcon ? Utils.colorForColorId(colorId) : iconColor
        d.isUserIcon = isUserIcon
        d.ringSpec = colorHash ? JSON.parse(colorHash) : undefined
    }

    function resetSearchSelection() {
        setSearchSelection(defaultSearchLocationText, "", "", false, "", "transparent", false, 0, "")
    }

    function forceActiveFocus() {
        searchInput.input.edit.forceActiveFocus()
    }

    width: 700
    height: searchText !== "" ? 560 : 122
    showHeader: false
    showFooter: false
    padding: 0

    Component.onCompleted: resetSearchSelection()
    onOpened: forceActiveFocus()
    onClosed: {
        resetSearchSelection()
        loading = false
        searchText = ""
    }

    Item {
        anchors.fill: parent

        Row {
            id: searchRow
            x: 16
            y: 16
            spacing: 8
            VelkorIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                icon: "search"
                color: Theme.palette.baseColor1
            }
            VelkorInput {
                id: searchInput
                width: root.width - 96
                anchors.verticalCenter: parent.verticalCenter
                input.showBackground: false
                input.clearable: true
                input.edit.objectName: "searchPopupSearchInput"
                input.edit.font.pixelSize: Theme.displayFontSize + 2
                placeholderText: qsTr("Search")
                input.placeholderFont.pixelSize: Theme.displayFontSize + 2
                Keys.priority: Keys.BeforeItem
                Keys.onReturnPressed: event.accepted = true
                Keys.onEnterPressed: event.accepted = true
            }
        }

        Row {
            id: locationRow
            x: 16
            anchors.top: searchRow.bottom
            anchors.topMargin: 8
            spacing: 8
            Rectangle {
                id: locationButton
                height: 32
                width: locationContent.width + 16
                radius: 8
                color: Theme.palette.baseColor2
                Row {
                    id: locationContent
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    VelkorBaseText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("In: ")
                        font.pixelSize: Theme.primaryTextFontSize
                        font.weight: Font.Medium
                        color: Theme.palette.directColor1
                    }
                    VelkorSmartIdenticon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !root.d.isDefault && (root.d.imageSource !== "" || root.d.iconName !== "" || root.d.isIdenticon)
                        name: root.d.text
                        asset.width: 16
                        asset.height: 16
                        asset.name: root.d.imageSource !== "" ? root.d.imageSource : root.d.iconName
                        asset.isImage: root.d.imageSource !== ""
                        asset.color: root.d.iconColor
                        asset.isLetterIdenticon: root.d.imageSource === "" && root.d.iconName === ""
                        asset.charactersLen: root.d.isUserIcon ? 2 : 1
                        asset.letterSize: 8
                        ringSettings.ringSpecModel: root.d.ringSpec
                    }
                    VelkorBaseText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.d.text
                        font.pixelSize: Theme.additionalTextFontSize
                        font.weight: Font.Medium
                        color: Theme.palette.directColor1
                    }
                    VelkorIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.d.secondaryText !== ""
                        width: 16; height: 16
                        icon: "next"
                        color: Theme.palette.baseColor1
                    }
                    VelkorIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.d.secondaryText !== ""
                        width: 16; height: 16
                        icon: "channel"
                        color: Theme.palette.directColor1
                    }
                    VelkorBaseText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.d.secondaryText !== ""
                        text: root.d.secondaryText
                        font.pixelSize: Theme.additionalTextFontSize
                        font.weight: Font.Medium
                        color: Theme.palette.directColor1
                    }
                    VelkorIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16; height: 16
                        icon: "chevron-down"
                        color: Theme.palette.directColor1
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: if (root.searchOptionsPopupMenu) root.searchOptionsPopupMenu.popup(locationButton, 0, locationButton.height + 4)
                }
            }
            VelkorFlatRoundButton {
                objectName: "searchModalResetSearchButton"
                visible: !root.d.isDefault
                width: 32
                height: 32
                type: VelkorFlatRoundButton.Type.Secondary
                icon.name: "close"
                icon.width: 20
                icon.height: 20
                onClicked: root.resetSearchLocationClicked()
            }
        }

        Rectangle {
            id: divider
            anchors.top: locationRow.bottom
            anchors.topMargin: 16
            width: parent.width
            height: 1
            visible: root.searchText !== ""
            color: Theme.palette.baseColor2
        }

        VelkorListView {
            id: resultList
            objectName: "searchResultListView"
            anchors.top: divider.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            visible: !root.loading && count > 0
            clip: true
            model: root.searchResults
            section.property: "sectionName"
            section.delegate: VelkorBaseText {
                x: 16
                height: 34
                verticalAlignment: Text.AlignVCenter
                text: section
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.baseColor1
            }
            delegate: VelkorListItem {
                width: resultList.width
                itemId: model.itemId
                titleId: model.titleId
                title: model.title
                velkorListItemTitle.customColor: model.title.startsWith("@") ? Theme.palette.primaryColor1 : Theme.palette.directColor1
                // The message's words, not its markup, with the match marked
                // and emoji as pictures.
                subTitle: Emoji.parse(Utils.markedText(Utils.plainText(model.content), root.searchText, Theme.palette.primaryColor1),
                                      Emoji.size.verySmall)
                velkorListItemSubTitle.textFormat: Text.StyledText
                velkorListItemSubTitle.maximumLineCount: 1
                velkorListItemSubTitle.elide: Text.ElideRight
                titleAsideText: root.formatTimestampFn(model.time)
                propagateTitleClicks: !root.acceptsTitleClick(model.titleId)
                asset.name: model.image
                asset.isImage: !!model.image
                asset.isLetterIdenticon: !model.image
                velkorListItemIcon.name: root.avatarNameFn(model.titleId, model.title)
                asset.color: model.isUserIcon ? Utils.colorForColorId(model.colorId) : model.color
                asset.charactersLen: model.isUserIcon ? 2 : 1
                ringSettings.ringSpecModel: model.colorHash
                badge.primaryText: model.badgePrimaryText
                badge.secondaryText: model.badgeSecondaryText
                badge.asset.name: model.badgeImage
                badge.asset.isImage: !!model.badgeImage
                badge.asset.isLetterIdenticon: model.badgeIsLetterIdenticon
                // A one-to-one chat's badge shows its person's own face.
                badge.asset.color: model.badgeColorId >= 0 ? Utils.colorForColorId(model.badgeColorId) : model.badgeIconColor
                badge.asset.charactersLen: model.badgeColorId >= 0 ? 2 : 1
                onClicked: root.resultItemClicked(itemId)
                onTitleClicked: if (root.acceptsTitleClick(titleId)) root.resultItemTitleClicked(titleId)
            }
        }

        VelkorLoadingIndicator {
            objectName: "searchPopupLoadingIndicator"
            anchors.centerIn: resultList
            visible: root.loading
            width: 24
            height: 24
        }

        VelkorBaseText {
            anchors.centerIn: resultList
            visible: root.searchText !== "" && !root.loading && resultList.count === 0
            text: root.noResultsLabel
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.directColor1
        }
    }
}

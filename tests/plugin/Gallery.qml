import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15

import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Layout 0.1
import VelkorQ.Platform 0.1
import VelkorQ.Popups 0.1
import VelkorQ.Popups.Dialog 0.1

// Every control once, in the current palette; the gallery test renders it
// in both palettes and fails on any QML warning.
Rectangle {
    id: gallery

    property bool dark: false
    readonly property ThemePalette lightTheme: VelkorLightTheme {}
    readonly property ThemePalette darkTheme: VelkorDarkTheme {}

    function usePalette(useDark) {
        dark = useDark
        Theme.setTheme(useDark ? darkTheme : lightTheme)
    }

    width: 1400
    height: cells.implicitHeight + 32
    color: Theme.palette.velkorAppLayout.backgroundColor

    component Cell: Column {
        property string name
        default property alias content: holder.data
        spacing: 6
        Text {
            text: parent.name
            font.family: Theme.palette.baseFont.name
            font.pixelSize: 11
            color: Theme.palette.baseColor1
        }
        Item {
            id: holder
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    ListModel {
        id: words
        ListElement { seedWord: "abandon" }
        ListElement { seedWord: "ability" }
        ListElement { seedWord: "able" }
        ListElement { seedWord: "about" }
    }

    ListModel {
        id: accounts
        ListElement { name: "Main account"; address: "0x1234567890abcdef1234567890abcdef12345678"; color: "#2946C4"; walletType: "" }
        ListElement { name: "Watched"; address: "0xabcdefabcdefabcdefabcdefabcdefabcdefabcd"; color: "#887AF9"; walletType: "watch" }
    }

    ListModel {
        id: galleryChats
        ListElement { itemId: "c0"; categoryId: "k1"; name: "Talk"; isCategory: true; categoryOpened: true; position: -1; categoryPosition: 0; type: 6; muted: false; hasUnreadMessages: false; notificationsCount: 0; active: false; colorId: 1 }
        ListElement { itemId: "c1"; categoryId: "k1"; name: "general"; isCategory: false; categoryOpened: true; position: 0; categoryPosition: 0; type: 6; muted: false; hasUnreadMessages: true; notificationsCount: 0; active: true; colorId: 1 }
        ListElement { itemId: "c2"; categoryId: "k1"; name: "random"; isCategory: false; categoryOpened: true; position: 1; categoryPosition: 0; type: 6; muted: true; hasUnreadMessages: true; notificationsCount: 2; active: false; colorId: 2 }
        ListElement { itemId: "c3"; categoryId: "k1"; name: "announcements"; isCategory: false; categoryOpened: true; position: 2; categoryPosition: 0; type: 6; muted: false; hasUnreadMessages: true; notificationsCount: 5; active: false; colorId: 3 }
        function changeCategoryOpened(categoryId, opened) {}
    }
    ListModel {
        id: galleryReactions
        ListElement { emojiId: 1; numberOfReactions: 3; didIReactWithThisEmoji: true; jsonArrayOfUsersReactedWithThisEmoji: "[\"a\",\"b\",\"c\"]" }
        ListElement { emojiId: 2; numberOfReactions: 1; didIReactWithThisEmoji: false; jsonArrayOfUsersReactedWithThisEmoji: "[\"a\"]" }
    }
    ListModel {
        id: galleryCategories
        ListElement { name: "Gaming"; emoji: "🎮" }
        ListElement { name: "Music"; emoji: "🎵" }
    }
    ListModel {
        id: galleryTags
        ListElement { name: "Gaming"; emoji: "🎮"; selected: true }
        ListElement { name: "Music"; emoji: "🎵"; selected: false }
        ListElement { name: "Art"; emoji: "🎨"; selected: false }
    }
    ListModel {
        id: galleryWizard
        ListElement { description: "Keys"; loadingTime: 2000; stepCompleted: true }
        ListElement { description: "Profile"; loadingTime: 1000; stepCompleted: false }
        ListElement { description: "Done"; loadingTime: 0; stepCompleted: false }
    }

    Flow {
        id: cells
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 24

        Cell { name: "VelkorBaseText"; VelkorBaseText { text: "Base text" } }
        Cell {
            name: "VelkorIcon"
            Row {
                spacing: 6
                Repeater {
                    model: ["send", "add", "chat", "wallet", "settings", "tiny/chevron-down", "velkor", "warning"]
                    VelkorIcon { icon: modelData; color: Theme.palette.primaryColor1 }
                }
            }
        }
        Cell {
            name: "VelkorListView"
            VelkorListView {
                width: 120; height: 60
                model: 10
                delegate: Text { text: "Row " + index; color: Theme.palette.directColor1 }
            }
        }
        Cell {
            name: "VelkorGridView"
            VelkorGridView {
                width: 120; height: 60
                cellWidth: 30; cellHeight: 30
                model: 12
                delegate: Rectangle { width: 26; height: 26; radius: 4; color: Theme.palette.primaryColor3 }
            }
        }
        Cell {
            name: "VelkorScrollView"
            VelkorScrollView {
                width: 160; height: 70
                Column {
                    Repeater { model: 8; Text { text: "Line " + index; color: Theme.palette.directColor1 } }
                }
            }
        }
        Cell {
            name: "VelkorRollArea"
            VelkorRollArea {
                width: 200; height: 40
                content: Row {
                    spacing: 6
                    Repeater { model: 10; VelkorCommunityTag { name: "tag" + index } }
                }
            }
        }
        Cell {
            name: "VelkorAnimatedStack"
            VelkorAnimatedStack {
                width: 100; height: 40
                Rectangle { color: Theme.palette.primaryColor2 }
                Rectangle { color: Theme.palette.dangerColor2 }
            }
        }
        Cell {
            name: "VelkorCenteredFlow"
            VelkorCenteredFlow {
                width: 200; height: 40
                spacing: 10
                Rectangle { width: 40; height: 40; color: Theme.palette.primaryColor2 }
                Rectangle { width: 40; height: 40; color: Theme.palette.primaryColor1 }
            }
        }
        Cell {
            name: "VelkorNavigationButton"
            VelkorNavigationButton { height: 32; navigateForward: true }
        }
        Cell { name: "VelkorScrollBar"; VelkorScrollBar { height: 60; policy: ScrollBar.AlwaysOn; size: 0.4 } }
        Cell {
            name: "VelkorToolTip"
            Item {
                width: 160; height: 60
                Rectangle { y: 44; width: 40; height: 16; color: Theme.palette.baseColor2
                    VelkorToolTip { visible: true; text: "A tool tip"; delay: 0 } }
            }
        }

        Cell {
            name: "VelkorLetterIdenticon"
            Row {
                spacing: 6
                VelkorLetterIdenticon { name: "#alice"; charactersLen: 2; color: Theme.palette.userCustomizationColors[0] }
                VelkorLetterIdenticon { name: "Bob"; color: "#FFFFB0" }
            }
        }
        Cell { name: "VelkorRoundIcon"; VelkorRoundIcon { asset.name: "wallet" } }
        Cell {
            name: "VelkorSmartIdenticon"
            Row {
                spacing: 6
                VelkorSmartIdenticon { name: "Carol"; asset.isLetterIdenticon: true; asset.color: Theme.palette.miscColor5
                    ringSettings.ringSpecModel: [{ segmentLength: 2, colorId: 3 }, { segmentLength: 1, colorId: 17 }, { segmentLength: 3, colorId: 25 }] }
                VelkorSmartIdenticon { name: "Icon"; asset.name: "chat"; asset.width: 24; asset.height: 24; asset.bgWidth: 40; asset.bgHeight: 40; asset.color: Theme.palette.primaryColor1; asset.bgColor: Theme.palette.primaryColor3 }
            }
        }
        Cell {
            name: "VelkorBadge / Online"
            Row {
                spacing: 6
                VelkorBadge { value: 0 }
                VelkorBadge { value: 7 }
                VelkorBadge { value: 42 }
                VelkorBadge { value: 120 }
                VelkorOnlineBadge { online: true }
                VelkorOnlineBadge { online: false }
            }
        }
        Cell { name: "VelkorListItemBadge"; VelkorListItemBadge { primaryText: "Community"; secondaryText: "general" } }
        Cell { name: "VelkorListItemTag"; VelkorListItemTag { title: "Tag"; asset.name: "tiny/chat"; asset.isLetterIdenticon: false } }
        Cell { name: "VelkorImage"; VelkorImage { width: 40; height: 40; source: "qrc:/assets/img/velkor-logo-icon.svg" } }
        Cell { name: "VelkorAnimatedImage"; VelkorAnimatedImage { width: 40; height: 40; source: "qrc:/assets/img/icons/VLK.png" } }
        Cell { name: "VelkorVideo"; VelkorVideo { width: 60; height: 40 } }
        Cell { name: "VelkorRoundedImage"; VelkorRoundedImage { image.source: "qrc:/assets/img/icons/ETH.png" } }
        Cell { name: "VelkorRoundedMedia"; VelkorRoundedMedia { mediaUrl: "qrc:/assets/img/icons/OMG.png"; mediaType: "image/png" } }
        Cell { name: "VelkorEmoji"; VelkorEmoji { emojiId: "1f600"; width: 24; height: 24 } }
        Cell { name: "LoadingComponent"; LoadingComponent { width: 120; height: 16 } }
        Cell { name: "VelkorLoadingIndicator"; VelkorLoadingIndicator { color: Theme.palette.primaryColor1 } }
        Cell { name: "VelkorDotsLoadingIndicator"; VelkorDotsLoadingIndicator {} }
        Cell { name: "VelkorIdenticonRing"; VelkorIdenticonRing { width: 40; height: 40
                settings.ringSpecModel: "[{\"segmentLength\":1,\"colorId\":5},{\"segmentLength\":2,\"colorId\":14}]"
                settings.distinctiveColors: Theme.palette.identiconRingColors; settings.ringPxSize: 3 } }

        Cell {
            name: "VelkorButton"
            Row {
                spacing: 6
                VelkorButton { text: "Primary"; type: VelkorBaseButton.Type.Primary }
                VelkorButton { text: "Normal" }
                VelkorButton { text: "Danger"; type: VelkorBaseButton.Type.Danger }
                VelkorButton { text: "Icon"; size: VelkorBaseButton.Size.Small; asset.name: "send" }
                VelkorButton { text: "Loading"; loading: true }
                VelkorButton { text: "Disabled"; enabled: false }
            }
        }
        Cell {
            name: "VelkorFlatButton"
            Row {
                spacing: 6
                VelkorFlatButton { text: "Flat" }
                VelkorFlatButton { text: "Flat danger"; type: VelkorBaseButton.Type.Danger; size: VelkorBaseButton.Size.Tiny }
            }
        }
        Cell {
            name: "VelkorRoundButton / Back"
            Row {
                spacing: 6
                Repeater {
                    model: 5
                    VelkorRoundButton { type: index; icon.name: "add" }
                }
                VelkorBackButton {}
            }
        }
        Cell {
            name: "VelkorFlatRoundButton"
            Row {
                spacing: 6
                Repeater {
                    model: 4
                    VelkorFlatRoundButton { type: index; icon.name: "more" }
                }
            }
        }
        Cell { name: "VelkorIconTextButton"; VelkorIconTextButton { velkorIcon: "add"; text: "Add account" } }
        Cell { name: "VelkorActivityCenterButton"; VelkorActivityCenterButton { unreadNotificationsCount: 3; hasUnseenNotifications: true } }
        Cell { name: "VelkorChatCommandButton"; VelkorChatCommandButton { text: "Send"; icon.name: "send"; icon.color: Theme.palette.miscColor1 } }
        Cell { name: "VelkorChatListCategoryItemButton"; VelkorChatListCategoryItemButton { icon.name: "add" } }
        Cell { name: "VelkorPickerButton"; VelkorPickerButton { width: 240; text: "Pick one" } }
        Cell { name: "VelkorItemDelegate"; VelkorItemDelegate { width: 180; text: "Menu entry"; icon.name: "edit"; highlighted: true } }
        Cell {
            name: "VelkorTabBar / TabButton"
            VelkorTabBar {
                VelkorTabButton { text: "Assets"; width: implicitWidth }
                VelkorTabButton { text: "Activity"; width: implicitWidth; badge.value: 2 }
            }
        }
        Cell {
            name: "VelkorSwitchTabBar"
            VelkorSwitchTabBar {
                VelkorSwitchTabButton { text: "Light" }
                VelkorSwitchTabButton { text: "Dark" }
            }
        }
        Cell {
            name: "Icon tab buttons"
            Row {
                spacing: 6
                VelkorIconTabButton { icon.name: "chat"; checked: true }
                VelkorNavBarTabButton { icon.name: "wallet"; badge.value: 120; tooltip.text: "Wallet" }
                VelkorNavBarTabButton { name: "Community"; badge.value: 5 }
                VelkorTabBarIconButton { icon.name: "search"; highlighted: true }
            }
        }
        Cell {
            name: "Toggles"
            Row {
                spacing: 12
                VelkorSwitch { text: "Switch"; checked: true }
                VelkorCheckBox { text: "Check box"; checked: true }
                VelkorCheckBox { text: "Small"; size: VelkorCheckBox.Size.Small }
                VelkorRadioButton { text: "Radio"; checked: true }
                VelkorColorRadioButton { radioButtonColor: Theme.palette.customisationColors.yinYang; checked: true }
            }
        }
        Cell { name: "VelkorSlider"; VelkorSlider { width: 200; value: 0.4 } }
        Cell { name: "VelkorLabeledSlider"; VelkorLabeledSlider { width: 200; model: ["slow", "normal", "fast"]; value: 1 } }
        Cell { name: "VelkorProgressBar"; VelkorProgressBar { width: 200; value: 0.6; text: "60%"; fillColor: Theme.palette.primaryColor1 } }
        Cell { name: "VelkorBlockProgressBar"; VelkorBlockProgressBar { width: 200; steps: 5; completedSteps: 3; blockSet: 2 } }
        Cell { name: "VelkorLinkText"; VelkorLinkText { text: "Learn more" } }
        Cell {
            name: "VelkorBanner"
            Column {
                width: 300
                spacing: 4
                VelkorBanner { velkorText: "Information" }
                VelkorBanner { velkorText: "Something went wrong"; type: VelkorBanner.Type.Danger }
                VelkorBanner { velkorText: "Done"; type: VelkorBanner.Type.Success }
                VelkorBanner { velkorText: "Careful"; type: VelkorBanner.Type.Warning }
            }
        }
        Cell {
            name: "VelkorTextWithLoadingState"
            Column {
                VelkorTextWithLoadingState { text: "Loaded text" }
                VelkorTextWithLoadingState { text: "Loading text"; loading: true; width: 100 }
            }
        }
        Cell { name: "VelkorCommunityTag"; VelkorCommunityTag { name: "Gaming"; emoji: "🎮"; removable: true } }
        Cell { name: "VelkorTagItem"; VelkorTagItem { text: "alice.eth"; icon: "contact" } }

        Cell {
            name: "VelkorInput"
            VelkorInput {
                width: 300
                label: "Display name"
                charLimit: 24
                placeholderText: "Your name"
                text: "x"
                validationMode: VelkorInput.ValidationMode.Always
                validators: [ VelkorMinLengthValidator { minLength: 3 } ]
            }
        }
        Cell { name: "VelkorBaseInput"; VelkorBaseInput { width: 240; placeholderText: "Search"; asset.name: "search"; clearable: true } }
        Cell { name: "VelkorTextArea"; VelkorTextArea { width: 240; height: 70; placeholderText: "Write something" } }
        Cell { name: "VelkorPasswordInput"; VelkorPasswordInput { width: 300; text: "secret"; signingPhrase: "apple pie" } }
        Cell {
            name: "VelkorPasswordStrengthIndicator"
            VelkorPasswordStrengthIndicator { width: 240; value: 0.6; strength: VelkorPasswordStrengthIndicator.Strength.Good }
        }
        Cell { name: "VelkorPinInput"; VelkorPinInput { Component.onCompleted: setPin("123456") } }
        Cell { name: "VelkorSeedPhraseInput"; VelkorSeedPhraseInput { leftComponentText: "1"; inputList: words; text: "ab" } }
        Cell { name: "VelkorSelectableText"; VelkorSelectableText { width: 200; height: 24; text: "Selectable <a href=\"x\">link</a>" } }
        Cell { name: "VelkorCursorDelegate"; VelkorCursorDelegate { cursorVisible: true } }

        Cell { name: "VelkorComboBox"; VelkorComboBox { width: 240; label: "Network"; model: ["Mainnet", "Testnet"] } }
        Cell { name: "VelkorDropdown"; Item { width: 100; height: 20; VelkorDropdown { visible: false } } }
        Cell { name: "VelkorColorSelector"; VelkorColorSelector { width: 240; model: Theme.palette.customisationColorsArray } }
        Cell { name: "VelkorColorSelectorGrid"; VelkorColorSelectorGrid { title: "Colour"; columns: 6; diameter: 28; selectorDiameter: 12 } }
        Cell { name: "VelkorWalletColorSelect"; VelkorWalletColorSelect { model: Theme.palette.userCustomizationColors.slice(0, 6); selectedColor: Theme.palette.userCustomizationColors[0] } }
        Cell { name: "VelkorItemPicker"; VelkorItemPicker { width: 300; name: "Ether"; shortName: "ETH"; asset.name: "qrc:/assets/img/icons/ETH.png"; asset.isImage: true } }
        Cell { name: "VelkorTokenInlineSelector"; VelkorTokenInlineSelector { tokens: [{ amount: 10, token: "VLK" }, { amount: 1, token: "ETH" }] } }
        Cell { name: "VelkorAccountSelector"; VelkorAccountSelector { width: 300; accounts: accounts } }
        Cell { name: "VelkorImageSelector"; VelkorImageSelector { width: 300; height: 160; labelText: "Picture"; uploadText: "Drop an image here" } }
        Cell { name: "VelkorImageCrop"; VelkorImageCrop { width: 160; height: 100; source: "qrc:/assets/img/icons/MANA.png" } }
        Cell { name: "VelkorChatInfoButton"; VelkorChatInfoButton { title: "<b>general</b>"; subTitle: "Community chat"; pinnedMessagesCount: 2; muted: true; type: VelkorChatInfoButton.Type.CommunityChat } }

        Cell {
            name: "VelkorListItem"
            Column {
                spacing: 4
                VelkorListItem { title: "<img src=x>Alice"; titleTextIcon: "tiny/checkmark"; titleAsideText: "aside"; subTitle: "Plain text, as typed"; asset.isLetterIdenticon: true; asset.color: Theme.palette.userCustomizationColors[2] }
                VelkorListItem { title: "Remove"; type: VelkorListItem.Type.Danger; asset.name: "delete" }
            }
        }
        Cell { name: "VelkorMemberListItem"; VelkorMemberListItem { nickName: "Ally"; userName: "alice"; pubKey: "zQ3shWQTyvFq7bk9rWq8EM1y9gT6bKY9mSh"; isContact: true; duduve: 1; isAdmin: true } }
        Cell { name: "VelkorNavigationListItem"; VelkorNavigationListItem { title: "Wallet"; asset.name: "wallet"; selected: true; badge.value: 3 } }
        Cell { name: "VelkorContactRequestsIndicatorListItem"; VelkorContactRequestsIndicatorListItem { title: "Contact requests"; requestsCount: 4 } }
        Cell { name: "VelkorSyncDeviceDelegate"; VelkorSyncDeviceDelegate { width: 360; deviceName: "Laptop"; deviceType: "desktop"; timestamp: (Date.now() - 30 * 60 * 1000) * 1000000 } }
        Cell { name: "VelkorDescriptionListItem"; VelkorDescriptionListItem { width: 300; title: "Address"; subTitle: "0x1234…5678"; value: "Copy"; asset.name: "copy" } }
        Cell { name: "VelkorDraggableListItem"; VelkorDraggableListItem { width: 260; title: "Drag me"; secondaryTitle: "second line"; draggable: true } }
        Cell { name: "VelkorListSectionHeadline"; VelkorListSectionHeadline { text: "Section" } }
        Cell { name: "VelkorNavigationPanelHeadline"; VelkorNavigationPanelHeadline { text: "Panel" } }
        Cell {
            name: "VelkorMenuItem, VelkorMenuSeparator, VelkorMenuHeadline"
            Rectangle {
                width: 220
                height: menuColumn.height + 16
                radius: 8
                color: Theme.palette.velkorMenu.backgroundColor
                border.color: Theme.palette.baseColor2
                Column {
                    id: menuColumn
                    y: 8
                    width: parent.width
                    VelkorMenuHeadline { width: parent.width; text: "Chat" }
                    VelkorMenuItem { action: VelkorAction { text: "View profile"; icon.name: "profile" } }
                    VelkorMenuItem { action: VelkorAction { text: "Mark as read"; icon.name: "checkmark-circle"; type: VelkorAction.Type.Success } }
                    VelkorMenuItem { checkable: true; checked: true; action: VelkorAction { text: "Mute"; icon.name: "notification-muted" } }
                    VelkorMenuSeparator { width: parent.width }
                    VelkorMenuItem { action: VelkorAction { text: "Delete chat"; icon.name: "delete"; type: VelkorAction.Type.Danger } }
                }
            }
        }
        Cell {
            name: "VelkorSelect"
            VelkorSelect {
                width: 260
                label: "Network"
                selectedItemComponent: VelkorBaseText { x: 16; height: 56; verticalAlignment: Text.AlignVCenter; text: "Mainnet" }
            }
        }
        Cell {
            name: "VelkorDialogHeader, VelkorDialogFooter"
            VelkorDialogBackground {
                width: 420
                height: dialogColumn.height
                Column {
                    id: dialogColumn
                    width: parent.width
                    VelkorDialogHeader { width: parent.width; headline.title: "Save changes?"; headline.subtitle: "Your profile has unsaved edits" }
                    Item { width: 1; height: 40 }
                    VelkorDialogFooter {
                        width: parent.width
                        rightButtons: ObjectModel {
                            VelkorButton { text: "Cancel"; type: VelkorBaseButton.Type.Danger }
                            VelkorButton { text: "Save" }
                        }
                    }
                }
            }
        }
        Cell { name: "VelkorModalDivider"; VelkorModalDivider { width: 200; topPadding: 8; bottomPadding: 8 } }
        Cell { name: "VelkorColorSpace"; VelkorColorSpace { width: 200; height: 200; color: "#4360df"; minSaturate: 0.4; minValue: 0.4 } }
        Cell {
            name: "VelkorToolBar"
            Rectangle {
                width: 520; height: 56
                color: Theme.palette.velkorAppLayout.rightPanelBackgroundColor
                VelkorToolBar { anchors.fill: parent; backButtonName: "Communities"; notificationCount: 4; hasUnseenNotifications: true }
            }
        }
        Cell {
            name: "VelkorMainLayout, VelkorAppNavBar, VelkorSectionLayout"
            Item {
                width: 1100
                height: 420
                VelkorMainLayout {
                    anchors.fill: parent
                    leftPanel: VelkorAppNavBar {
                        regularItemsModel: ["chat", "wallet", "browser", "settings"]
                        regularItemDelegate: VelkorNavBarTabButton { icon.name: modelData; checked: index === 0; anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined }
                        communityItemsModel: 2
                        communityItemDelegate: VelkorNavBarTabButton { name: "Community " + index; anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined }
                        delegateHeight: 40
                    }
                    rightPanel: VelkorSectionLayout {
                        showRightPanel: true
                        notificationCount: 2
                        leftPanel: Item {
                            VelkorChatInfoToolBar { id: galleryInfoBar; x: 8; width: 288; chatInfoButton.title: "Velkor community"; chatInfoButton.subTitle: "42 members" }
                            VelkorChatListAndCategories {
                                x: 8
                                anchors.top: galleryInfoBar.bottom
                                width: 288
                                model: galleryChats
                            }
                        }
                        centerPanel: Item {
                            Column {
                                width: parent.width
                                VelkorMessage {
                                    width: parent.width
                                    timestamp: Date.now() - 3600000
                                    isPinned: true
                                    pinnedMsgInfoText: "Pinned by"
                                    pinnedBy: "Bob"
                                    reactionsModel: galleryReactions
                                    reactionIcons: ["1f60d", "1f44d", "1f44e", "1f923", "1f625", "1f620"].map(function (c) { return "qrc:/assets/twemoji/72x72/" + c + ".png" })
                                    messageDetails: VelkorMessageDetails {
                                        contentType: VelkorMessage.ContentType.Text
                                        messageText: "<p>See https://velkor.example and run <code>make</code> 😀</p>"
                                        sender.id: "0x04abcdef0123456789"
                                        sender.displayName: "Alice"
                                        sender.secondaryName: "alice.eth"
                                    }
                                    isEdited: true
                                }
                                VelkorMessage {
                                    width: parent.width
                                    timestamp: Date.now() - 60000
                                    hasMention: true
                                    isAReply: true
                                    replyDetails: VelkorMessageDetails { messageText: "See the notes"; contentType: 1; sender.displayName: "Alice" }
                                    messageDetails: VelkorMessageDetails {
                                        contentType: VelkorMessage.ContentType.Text
                                        messageText: "<p>Thanks <a class='mention' href='//0x1'>@Bob</a>!</p>"
                                        amISender: true
                                        sender.displayName: "Bob"
                                    }
                                }
                            }
                        }
                        rightPanel: Component { Rectangle { color: Theme.palette.baseColor4 } }
                    }
                }
            }
        }
        Cell {
            name: "VelkorChatListItem states"
            Column {
                spacing: 4
                VelkorChatListItem { name: "selected"; selected: true; asset.isLetterIdenticon: true }
                VelkorChatListItem { name: "muted mentions"; muted: true; notificationsCount: 3; asset.isLetterIdenticon: true }
                VelkorChatListItem { name: "unread"; hasUnreadMessages: true; type: VelkorChatListItem.Type.GroupChat; asset.isLetterIdenticon: true }
                VelkorChatListItem { name: "Alice"; type: VelkorChatListItem.Type.OneToOneChat; onlineDuduve: VelkorChatListItem.OnlineDuduve.Online; asset.isLetterIdenticon: true }
            }
        }
        Cell { name: "VelkorChatListCategoryItem"; VelkorChatListCategoryItem { text: "General"; highlighted: true; showActionButtons: true; opened: false } }
        Cell { name: "VelkorWindowsTitleBar"; VelkorWindowsTitleBar { width: 360 } }
        Cell { name: "VelkorMacNotification"; VelkorMacNotification { name: "general"; message: "Alice: see you there" } }
        Cell {
            name: "VelkorCard"
            Row {
                spacing: 8
                VelkorCard { primaryText: "Mainnet"; secondaryText: "1.5 ETH"; tertiaryText: "BALANCE: 4.2"; cardIconName: "tiny/checkmark" }
                VelkorCard { primaryText: "Optimism"; secondaryText: "0.2 ETH"; state: "unpreferred"; tertiaryText: "Not preferred" }
                VelkorCard { primaryText: "Arbitrum"; secondaryText: "No balance"; state: "unavailable" }
                VelkorCard { primaryText: "Mainnet"; advancedMode: true; preCalculatedAdvancedText: "1.25"; maxAdvancedValue: 10; tertiaryText: "Max 10" }
            }
        }
        Cell { name: "VelkorCommunityCard"; VelkorCommunityCard { name: "Velkor builders"; description: "Where the app is made, in the open. Join us."; members: 15300; activeUsers: 820; categories: galleryCategories } }
        Cell { name: "VelkorCommunityCard (loading)"; VelkorCommunityCard { loaded: false } }
        Cell { name: "VelkorCommunityTags"; VelkorCommunityTags { width: 320; model: galleryTags; mode: VelkorCommunityTags.Mode.Highlight } }
        Cell { name: "VelkorAddress"; VelkorAddress { text: "0x1234567890abcdef1234567890abcdef12345678"; maxWidth: 180; expandable: true } }
        Cell { name: "VelkorAddressPanel"; VelkorAddressPanel { value: "0x1234567890abcdef1234567890abcdef12345678"; expanded: false; showFrame: true } }
        Cell {
            name: "VelkorChartPanel"
            VelkorChartPanel {
                width: 420; height: 220
                graphsModel: [{ text: "Price", enabled: true, id: "price" }, { text: "Balance", enabled: true }]
                timeRangeModel: [{ text: "7D", enabled: true }, { text: "1M", enabled: true }, { text: "1Y", enabled: true }]
                chart.chartType: "line"
                chart.chartData: ({ labels: [1, 2, 3, 4, 5, 6], datasets: [{ data: [3, 5, 4, 7, 6, 9], borderColor: "#4360df" }] })
                chart.chartOptions: ({})
                chart.chartAnimationProgress: 1
            }
        }
        Cell { name: "VelkorStepper"; VelkorStepper { width: 260; title: "Step 2 of 4"; totalSteps: 4; completedSteps: 2 } }
        Cell { name: "VelkorWizardStepper"; Item { width: 400; height: 60; VelkorWizardStepper { stepsModel: galleryWizard } } }
        Cell { name: "VelkorPageIndicator"; VelkorPageIndicator { totalPages: 10; currentIndex: 5 } }
        Cell {
            name: "VelkorToastMessage"
            Item {
                width: 343; height: 124
                Column {
                    anchors.right: parent.right
                    spacing: 8
                    width: 343
                    VelkorToastMessage { primaryText: "Address copied"; icon.name: "checkmark"; type: VelkorToastMessage.Type.Success }
                    VelkorToastMessage { primaryText: "Sending"; secondaryText: "View on explorer"; linkUrl: "https://velkor.example"; loading: true }
                }
            }
        }
        Cell { name: "VelkorExpandableItem"; VelkorExpandableItem { width: 420; primaryText: "Advanced"; secondaryText: "Network options"; asset.name: "settings"; expanded: true; expandableComponent: VelkorBaseText { text: "Inner content"; color: Theme.palette.directColor1 } } }
        Cell { name: "VelkorGroupBox"; VelkorGroupBox { width: 260; title: "Privacy"; icon: "qrc:/assets/img/icons/VLK.png"; VelkorBaseText { text: "Inside the box"; color: Theme.palette.directColor1 } } }
        Cell { name: "VelkorDateGroupLabel"; VelkorDateGroupLabel { width: 200; messageTimestamp: 1700000000000 } }
        Cell { name: "VelkorSortableColumnHeader"; VelkorSortableColumnHeader { text: "Balance"; sorting: VelkorSortableColumnHeader.Sorting.Descending } }
        Cell {
            name: "VelkorContactVerificationIcons"
            Row {
                spacing: 6
                VelkorContactVerificationIcons { isContact: true }
                VelkorContactVerificationIcons { isContact: true; trustIndicator: VelkorContactVerificationIcons.TrustedType.Verified; tiny: false }
                VelkorContactVerificationIcons { trustIndicator: VelkorContactVerificationIcons.TrustedType.Untrustworthy; tiny: false }
            }
        }
    }
}

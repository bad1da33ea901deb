import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Popups.Dialog 0.1
import "velkorModal"

// The modal most screens use: a VelkorDialog with its own header (avatar,
// editable title, action slot) and footer (left and right buttons).
VelkorDialog {
    id: root

    property alias advancedHeader: advancedHeaderLoader.item
    property alias advancedFooter: advancedFooterLoader.item
    property alias advancedHeaderComponent: advancedHeaderLoader.sourceComponent
    property alias advancedFooterComponent: advancedFooterLoader.sourceComponent
    property alias headerActionButton: modalHeader.actionButton
    property VelkorModalHeaderSettings headerSettings: VelkorModalHeaderSettings {}
    property alias rightButtons: modalFooter.rightButtons
    property alias leftButtons: modalFooter.leftButtons
    property bool showHeader: true
    property bool showFooter: true
    property bool showAdvancedHeader: false
    property bool showAdvancedFooter: false
    property alias hasCloseButton: modalHeader.hasCloseButton
    property bool hasFloatingButtons: false

    signal editButtonClicked()
    signal headerImageClicked()

    width: 480
    padding: 0
    topPadding: (showHeader ? modalHeader.height : 0) + (showAdvancedHeader && !hasFloatingButtons ? advancedHeaderLoader.height : 0)
    bottomPadding: (showFooter ? modalFooter.height : 0) + (showAdvancedFooter ? advancedFooterLoader.height : 0)
    standardButtons: Dialog.NoButton
    title: headerSettings.title

    header: Item {
        width: root.width
        height: 0
        z: 2
        VelkorModalHeader {
            id: modalHeader
            objectName: "velkorModalHeader"
            width: parent.width
            visible: root.showHeader
            settings: root.headerSettings
            onClose: root.close()
            onEditButtonClicked: root.editButtonClicked()
            onHeaderImageClicked: root.headerImageClicked()
        }
        Loader {
            id: advancedHeaderLoader
            width: parent.width
            y: root.hasFloatingButtons ? -height - 18 : (root.showHeader ? modalHeader.height : 0)
            active: root.showAdvancedHeader
        }
    }

    footer: Item {
        width: root.width
        height: 0
        z: 2
        Loader {
            id: advancedFooterLoader
            width: parent.width
            y: -(root.showFooter ? modalFooter.height : 0) - height
            active: root.showAdvancedFooter
        }
        VelkorModalFooter {
            id: modalFooter
            objectName: "velkorModalFooter"
            width: parent.width
            y: -height
            visible: root.showFooter
        }
    }
}

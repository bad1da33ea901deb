import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// One transfer as a list row: when, sent or received, to or from whom, on
// which chain, how much and how far it got. History and Activity share it.
Rectangle {
    id: row

    // Unix seconds; 0 while unknown (a pending transfer of this moment).
    property double timestamp: 0
    // "sent", "received" or "self".
    property string direction: "sent"
    property string counterparty: ""
    // The own account the row is of, where a list holds several; "" for none.
    property string account: ""
    property string chain: ""
    property string amount: ""
    // "pending", "failed" or "done", with the words shown for it.
    property string stateKind: "done"
    property string stateText: ""
    property bool highlighted: false
    // A row that opens its details: pressed with the mouse, or Enter or
    // Space once it has the keyboard.
    property bool openable: false
    signal opened()

    implicitHeight: grid.implicitHeight + 12
    radius: 6
    color: highlighted || (openable && (hover.hovered || activeFocus)) ? Theme.palette.primaryColor3 : "transparent"
    activeFocusOnTab: openable
    Accessible.role: openable ? Accessible.Button : Accessible.ListItem
    Keys.onReturnPressed: if (openable) opened()
    Keys.onEnterPressed: if (openable) opened()
    Keys.onSpacePressed: if (openable) opened()
    HoverHandler { id: hover; enabled: row.openable; cursorShape: Qt.PointingHandCursor }
    TapHandler { enabled: row.openable; onTapped: { row.forceActiveFocus(); row.opened() } }

    RowLayout {
        id: grid
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 12

        // As wide as the widest date at the text's size: the columns line up.
        TextMetrics {
            id: widestDate
            font: date.font
            text: LocaleUtils.formatDateTime(new Date(2000, 11, 30, 22, 58, 58).getTime(), Locale.ShortFormat)
        }
        VelkorBaseText {
            id: date
            objectName: "transferDate"
            Layout.preferredWidth: Math.max(150, Math.ceil(widestDate.advanceWidth) + 4)
            text: row.timestamp > 0 ? LocaleUtils.formatDateTime(row.timestamp * 1000, Locale.ShortFormat) : ""
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.baseColor1
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            VelkorBaseText {
                objectName: "transferAccount"
                Layout.fillWidth: true
                visible: row.account !== ""
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: row.account
                font.pixelSize: Theme.tertiaryTextFontSize
                font.weight: Font.Medium
                color: Theme.palette.baseColor1
            }
            VelkorBaseText {
                objectName: "transferCounterparty"
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: Theme.primaryTextFontSize
                text: row.direction === "received" ? qsTr("Received from %1").arg(row.counterparty)
                      : row.direction === "self" ? qsTr("Moved between own accounts")
                      : qsTr("Sent to %1").arg(row.counterparty)
            }
            VelkorBaseText {
                objectName: "transferChain"
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: row.chain
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
            }
        }
        VelkorBaseText {
            objectName: "transferAmount"
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: (row.direction === "received" ? "+" : row.direction === "sent" ? "−" : "") + row.amount
            font.pixelSize: Theme.primaryTextFontSize
            font.weight: Font.Medium
            color: row.direction === "received" ? Theme.palette.successColor1 : Theme.palette.directColor1
        }
        VelkorBaseText {
            objectName: "transferState"
            Layout.preferredWidth: 80
            horizontalAlignment: Text.AlignRight
            text: row.stateText
            font.pixelSize: Theme.tertiaryTextFontSize
            color: row.stateKind === "failed" ? Theme.palette.dangerColor1
                   : row.stateKind === "pending" ? Theme.palette.warningColor1 : Theme.palette.baseColor1
        }
    }
}

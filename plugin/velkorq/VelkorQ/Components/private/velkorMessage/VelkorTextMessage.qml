import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "bodyCache.js" as BodyCache
import "parts.js" as Parts

// A message's text: linkified and filtered, emoji as images, quotes with a
// bar, "(edited)" after the text, and "show more" past 200 pixels (a long
// text shows only its start until then).
Item {
    id: root

    property var messageDetails
    property bool isEdited: false
    property bool convertToSingleLine: false
    property bool stripHtmlTags: false
    readonly property alias textField: textField
    property bool allowShowMore: true
    // The most letters a text shows before "show more" opens it.
    readonly property int shownAtFirst: 2000
    // The most letters an opened text shows: more than the largest window
    // holds at the smallest text size, and all a layout is asked for.
    readonly property int shownOpened: 20000
    // The message id under which the rendered body is kept; none: not kept.
    property string cacheKey: ""

    // The editor over the text, once made.
    readonly property Item selection: d.selection

    signal linkActivated(string link)

    // Lets the text be selected with the mouse from now on.
    function makeSelectable() {
        if (!d.selection)
            d.selection = Parts.make("VelkorTextSelection.qml", root, { shown: textField, message: root })
    }

    readonly property QtObject d: QtObject {
        // VelkorMessage.ContentType; Text (1) without details.
        readonly property int contentType: root.messageDetails ? root.messageDetails.contentType : 1
        readonly property string source: root.messageDetails ? root.messageDetails.messageText : ""
        // A text that could not show within 200 pixels shows its start until
        // it is expanded, and only that start is rendered and laid out: the
        // whole of a text of 64 KiB would stall the window.
        readonly property string start: root.allowShowMore ? Utils.richTextStart(source, root.shownAtFirst) : source
        readonly property bool cut: start.length < source.length
        readonly property var rendered: root.render(!cut ? source : expanded ? Utils.richTextStart(source, root.shownOpened) : start,
                                                    hoveredLink)
        readonly property bool isQuote: rendered.quote
        // The bar beside a quote, made for quotes only.
        property Item quoteBar: null
        onIsQuoteChanged: quoteBar = Parts.update(quoteBar, isQuote, "VelkorTextQuoteBar.qml", root, null, { textField: textField })
        property string hoveredLink
        property bool expanded: false
        readonly property bool tall: cut || root.allowShowMore && textField.contentHeight > 200
        // The fade and button are made the first time the text is tall.
        property Item showMoreItem: null
        onTallChanged: if (tall && !showMoreItem) showMoreItem = Parts.make("VelkorTextShowMore.qml", root, { message: root })
        readonly property string text: rendered.text
        property Item selection: null
    }

    // "(edited)" goes before a closing paragraph tag, else at the very end:
    // never inside markup.
    function withEditedMarker(text) {
        var marker = " <span class=\"isEdited\">" + qsTr("(edited)") + "</span>"
        if (text.endsWith("</p>"))
            return text.slice(0, -4) + marker + "</p>"
        return text + marker
    }

    // The text filtered for showing: emoji of the Emoji type become images
    // after the markup filter, like every other type's text.
    function filteredText(source) {
        if (d.contentType === VelkorMessage.ContentType.Sticker)
            return ""
        return d.contentType === VelkorMessage.ContentType.Emoji ? Emoji.parse(Utils.filterXSS(source), "32x32", "png")
                                   : isolatedMentions(Utils.linkifyAndXSS(source))
    }
    // A mention's words are the name a peer chose: isolated, on one line, so
    // they cannot reorder the rest of the message.
    function isolatedMentions(html) {
        return html.replace(/(<a\b[^>]*\bclass="mention"[^>]*>)([^<]*)(<\/a>)/g, function (all, open, name, close) {
            return open + Utils.isolatedName(name) + close
        })
    }

    // {text, quote} for `source`, kept by message id when there is one.
    function render(source, hoveredLink) {
        var inputs = null
        if (cacheKey !== "") {
            // Everything the rendering reads.
            inputs = [source, d.contentType, isEdited, convertToSingleLine, stripHtmlTags, hoveredLink,
                      Theme.palette.name, Theme.palette.codeFont.name]
            var kept = BodyCache.get(cacheKey, inputs)
            if (kept !== undefined)
                return kept
        }
        var filtered = filteredText(source)
        var quote = filtered.startsWith("<blockquote>") && filtered.endsWith("</blockquote>")
        var text = filtered
        if (text !== "") {
            // Emoji of the Emoji type are images already.
            var parse = d.contentType === VelkorMessage.ContentType.Emoji ? function (t) { return t } : function (t) { return Emoji.parse(t) }
            if (isEdited) {
                text = Utils.getMessageWithStyle(parse(withEditedMarker(text)), hoveredLink)
            } else {
                // A quote keeps its lines; only a one-line preview joins them.
                if (convertToSingleLine)
                    text = Utils.convertToSingleLine(text)
                if (stripHtmlTags)
                    text = Utils.stripHtmlTags(text)
                text = parse(text)
                if (!stripHtmlTags)
                    text = Utils.getMessageWithStyle(text, hoveredLink)
            }
        }
        text = Utils.breakLongRuns(text)
        // Inter's contextual forms would draw "0x4…" as "0×4…" and "->" as an arrow.
        var result = { text: text, quote: quote, hex: Utils.contextualFormsChange(source) }
        if (inputs !== null)
            BodyCache.put(cacheKey, inputs, result)
        return result
    }

    // As wide as the text is laid out: asking a text for its natural width
    // lays the whole document out twice more.
    implicitWidth: textField.contentWidth + (d.isQuote ? 9 : 0)
    implicitHeight: (d.tall && !d.expanded ? 200 : textField.contentHeight) + (d.tall ? 12 : 0)
    clip: true

    // Shown by a Text, which costs a message less than an editor; the
    // editor that selects with the mouse is laid over it once the pointer
    // comes onto the message (makeSelectable), and kept.
    Text {
        id: textField
        objectName: "velkorTextMessage"
        x: root.d.isQuote ? 9 : 0
        width: root.width - x
        // Never 0: a rich text whose height grows from 0 is laid out again,
        // though its layout does not depend on its height.
        height: root.d.tall && !root.d.expanded ? 200 : Math.max(contentHeight, 1)
        visible: !root.selection
        textFormat: Text.RichText
        wrapMode: root.convertToSingleLine ? Text.NoWrap : Text.Wrap
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.primaryTextFontSize
        font.preferShaping: !root.d.rendered.hex
        color: root.d.isQuote ? Theme.palette.baseColor1 : Theme.palette.directColor1
        clip: true
        // Read from the rendering itself: d.text holds the same text, but
        // reading it makes a new script string of a kilobyte or more, and
        // those bring on the script engine's collections.
        text: root.d.rendered.text
        onLinkActivated: root.linkActivated(link)
        onLinkHovered: root.d.hoveredLink = link
    }
}

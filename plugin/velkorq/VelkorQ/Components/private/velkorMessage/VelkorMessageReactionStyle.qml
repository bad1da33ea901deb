import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Internal 0.1 as Internal

// The reaction pills' colours and font, made once for all messages (see
// parts.js): bound here, the palette costs no message a binding. Kept to
// the engine's end, it can outlive a palette set from elsewhere.
Internal.ReactionPillStyle {
    readonly property QtObject themePalette: Theme.palette

    background: themePalette ? themePalette.velkorMessage.emojiReactionBackground : "transparent"
    backgroundHovered: themePalette ? themePalette.velkorMessage.emojiReactionBackgroundHovered : "transparent"
    activeBackground: themePalette ? themePalette.velkorMessage.emojiReactionActiveBackground : "transparent"
    activeBackgroundHovered: themePalette ? themePalette.velkorMessage.emojiReactionActiveBackgroundHovered : "transparent"
    textColor: themePalette ? themePalette.directColor1 : "transparent"
    activeTextColor: themePalette ? themePalette.white : "transparent"
    fontFamily: themePalette ? themePalette.baseFont.name : ""
}

import QtQml 2.15

// Reads the roles a list picker shows from a model row, and writes its
// selection back.
QtObject {
    function key(model) { return model.key }
    function name(model) { return model.name }
    function shortName(model) { return model.shortName }
    function symbol(model) { return model.symbol }
    function imageSource(model) { return model.imageSource }
    function category(model) { return model.category }
    function selected(model) { return model.selected }
    function setSelected(model, value) { model.selected = value }
}

pragma Singleton

import QtQml 2.15

import VelkorQ.Internal 0.1 as Internal

// Reads and compares item models from QML; every read goes through the
// native ModelUtils of VelkorQ.Internal.
QtObject {
    function get(model, index, role = "") {
        if (role)
            return Internal.ModelUtils.get(model, index, role)
        return Internal.ModelUtils.get(model, index)
    }

    function getByKey(model, keyRole, keyValue, role = "") {
        var row = indexOf(model, keyRole, keyValue)
        return row === -1 ? null : get(model, row, role)
    }

    function modelToArray(model, roles) {
        if (!model)
            return []
        var array = []
        var count = model.rowCount()
        for (var i = 0; i < count; ++i) {
            var item = {}
            for (var j = 0; j < roles.length; ++j) {
                var value = Internal.ModelUtils.get(model, i, roles[j])
                if (value !== undefined)
                    item[roles[j]] = value
            }
            array.push(item)
        }
        return array
    }

    function indexOf(model, role, key) {
        if (!model)
            return -1
        var count = model.rowCount()
        for (var i = 0; i < count; ++i) {
            if (Internal.ModelUtils.get(model, i, role) === key)
                return i
        }
        return -1
    }

    function contains(model, role, key) {
        return indexOf(model, role, key) !== -1
    }

    function checkItemsEquality(itemA, itemB, roles) {
        return roles.every(function(role) { return itemA[role] === itemB[role] })
    }

    readonly property QtObject d: QtObject {
        // A missing model counts as empty.
        function counts(modelA, modelB) {
            return [modelA ? modelA.rowCount() : 0, modelB ? modelB.rowCount() : 0]
        }
    }

    function checkEqualityStrict(modelA, modelB, roles) {
        if (modelA === modelB)
            return true
        var counts = d.counts(modelA, modelB)
        if (counts[0] !== counts[1])
            return false
        for (var i = 0; i < counts[0]; ++i) {
            if (!checkItemsEquality(get(modelA, i), get(modelB, i), roles))
                return false
        }
        return true
    }

    function checkEqualitySet(modelA, modelB, roles) {
        if (modelA === modelB)
            return true
        var counts = d.counts(modelA, modelB)
        if (counts[0] !== counts[1])
            return false
        for (var i = 0; i < counts[0]; ++i) {
            var itemA = get(modelA, i)
            var found = false
            for (var j = 0; j < counts[1] && !found; ++j)
                found = checkItemsEquality(itemA, get(modelB, j), roles)
            if (!found)
                return false
        }
        return true
    }

    function roleNames(model) {
        return Internal.ModelUtils.roleNames(model)
    }
}

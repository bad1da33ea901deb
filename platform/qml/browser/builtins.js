// Standard built-ins of recent ECMAScript editions that the web view's
// engine (Chromium 87) lacks and current dapp libraries call. Run in every
// document before its own scripts, with the provider. Each is added only
// where the engine has none, as the language defines it: a method that is
// not a constructor, with the standard name and length, on a property that
// is writable, configurable and not enumerable.
(function () {
    "use strict";
    function define(target, name, value) {
        if (!target || Object.prototype.hasOwnProperty.call(target, name))
            return;
        Object.defineProperty(target, name, { value: value, writable: true, enumerable: false, configurable: true });
    }
    function toIntegerOrInfinity(value) {
        var number = Number(value);
        if (number !== number || number === 0)
            return 0;
        if (number === Infinity || number === -Infinity)
            return number;
        return Math.trunc(number);
    }
    function lengthOf(object) {
        var length = toIntegerOrInfinity(object.length);
        return length <= 0 ? 0 : Math.min(length, Number.MAX_SAFE_INTEGER);
    }
    function callable(fn, what) {
        if (typeof fn !== "function")
            throw new TypeError(what + " is not a function");
        return fn;
    }
    // The element at a relative index of an array-like; undefined outside.
    function at(object, length, index) {
        var relative = toIntegerOrInfinity(index);
        var k = relative >= 0 ? relative : length + relative;
        return k < 0 || k >= length ? undefined : object[k];
    }
    function findLast(object, length, predicate, thisArg, wantIndex) {
        callable(predicate, "predicate");
        for (var k = length - 1; k >= 0; k--) {
            var value = object[k];
            if (predicate.call(thisArg, value, k, object))
                return wantIndex ? k : value;
        }
        return wantIndex ? -1 : undefined;
    }
    function toObject(value, what) {
        if (value === null || value === undefined)
            throw new TypeError(what + " called on null or undefined");
        return Object(value);
    }
    // %TypedArray%.prototype, whose methods every typed array shares; its
    // @@toStringTag getter names a typed array's kind, and nothing else's.
    var typedArray = Object.getPrototypeOf(Int8Array.prototype);
    var typedArrayName = Object.getOwnPropertyDescriptor(typedArray, Symbol.toStringTag).get;
    function validTypedArray(value) {
        if (typedArrayName.call(value) === undefined)
            throw new TypeError("this is not a typed array");
        return value;
    }
    // The engine's own constructors, taken before any page script runs.
    var typedArrays = {};
    ["Int8Array", "Uint8Array", "Uint8ClampedArray", "Int16Array", "Uint16Array", "Int32Array", "Uint32Array",
     "Float32Array", "Float64Array", "BigInt64Array", "BigUint64Array"].forEach(function (name) {
        if (typeof window[name] === "function")
            typedArrays[name] = window[name];
    });
    // A new typed array of the same kind, as TypedArrayCreateSameType makes.
    function sameTypedArray(array, length) {
        return new typedArrays[typedArrayName.call(array)](length);
    }
    function copied(object, length, into) {
        for (var k = 0; k < length; k++)
            into[k] = object[k];
        return into;
    }
    function arrayOfLength(length) {
        if (length > 4294967295)
            throw new RangeError("Invalid array length");
        return new Array(length);
    }
    function comparator(compare) {
        if (compare !== undefined)
            callable(compare, "The comparison function");
        return compare;
    }
    function withAt(length, index) {
        var relative = toIntegerOrInfinity(index);
        var actual = relative >= 0 ? relative : length + relative;
        if (actual >= length || actual < 0)
            throw new RangeError("Invalid index : " + index);
        return actual;
    }
    function groupBy(items, callback, add) {
        if (items === null || items === undefined)
            throw new TypeError("groupBy called on null or undefined");
        callable(callback, "The callback");
        var k = 0;
        for (var value of items)
            add(callback(value, k++), value);
    }

    // Method definitions: not constructors, with the standard name.
    var methods = {
        hasOwn(object, key) {
            return Object.prototype.hasOwnProperty.call(toObject(object, "Object.hasOwn"), key);
        },
        arrayAt(index) {
            var object = toObject(this, "Array.prototype.at");
            return at(object, lengthOf(object), index);
        },
        stringAt(index) {
            var text = String(toObject(this, "String.prototype.at"));
            return at(text, text.length, index);
        },
        typedAt(index) {
            var array = validTypedArray(this);
            return at(array, array.length, index);
        },
        arrayFindLast(predicate, thisArg) {
            var object = toObject(this, "Array.prototype.findLast");
            return findLast(object, lengthOf(object), predicate, thisArg, false);
        },
        arrayFindLastIndex(predicate, thisArg) {
            var object = toObject(this, "Array.prototype.findLastIndex");
            return findLast(object, lengthOf(object), predicate, thisArg, true);
        },
        typedFindLast(predicate, thisArg) {
            var array = validTypedArray(this);
            return findLast(array, array.length, predicate, thisArg, false);
        },
        typedFindLastIndex(predicate, thisArg) {
            var array = validTypedArray(this);
            return findLast(array, array.length, predicate, thisArg, true);
        },
        arrayToReversed() {
            var object = toObject(this, "Array.prototype.toReversed");
            var length = lengthOf(object);
            var out = arrayOfLength(length);
            for (var k = 0; k < length; k++)
                out[k] = object[length - 1 - k];
            return out;
        },
        arrayToSorted(compare) {
            comparator(compare);
            var object = toObject(this, "Array.prototype.toSorted");
            var length = lengthOf(object);
            return copied(object, length, arrayOfLength(length)).sort(compare);
        },
        arrayToSpliced(start, skipCount) {
            var object = toObject(this, "Array.prototype.toSpliced");
            var length = lengthOf(object);
            var relative = toIntegerOrInfinity(start);
            var from = relative < 0 ? Math.max(length + relative, 0) : Math.min(relative, length);
            var items = Array.prototype.slice.call(arguments, 2);
            var skip = arguments.length === 0 ? 0
                : arguments.length === 1 ? length - from
                : Math.min(Math.max(toIntegerOrInfinity(skipCount), 0), length - from);
            var newLength = length + items.length - skip;
            if (newLength > Number.MAX_SAFE_INTEGER)
                throw new TypeError("Invalid array length");
            var out = arrayOfLength(newLength);
            var i = 0;
            for (var k = 0; k < from; k++)
                out[i++] = object[k];
            items.forEach(function (item) { out[i++] = item; });
            for (var r = from + skip; r < length; r++)
                out[i++] = object[r];
            return out;
        },
        arrayWith(index, value) {
            var object = toObject(this, "Array.prototype.with");
            var length = lengthOf(object);
            var actual = withAt(length, index);
            var out = copied(object, length, arrayOfLength(length));
            out[actual] = value;
            return out;
        },
        typedToReversed() {
            var array = validTypedArray(this);
            var length = array.length;
            var out = sameTypedArray(array, length);
            for (var k = 0; k < length; k++)
                out[k] = array[length - 1 - k];
            return out;
        },
        typedToSorted(compare) {
            comparator(compare);
            var array = validTypedArray(this);
            return copied(array, array.length, sameTypedArray(array, array.length)).sort(compare);
        },
        typedWith(index, value) {
            var array = validTypedArray(this);
            var length = array.length;
            var relative = toIntegerOrInfinity(index);
            var actual = relative >= 0 ? relative : length + relative;
            // The value is converted before the index is checked.
            var converted = typedArrayName.call(array).indexOf("Big") === 0 ? BigInt(value) : Number(value);
            if (actual >= array.length || actual < 0)
                throw new RangeError("Invalid typed array index");
            var out = copied(array, length, sameTypedArray(array, length));
            out[actual] = converted;
            return out;
        },
        objectGroupBy(items, callback) {
            var groups = Object.create(null);
            groupBy(items, callback, function (key, value) {
                var name = typeof key === "symbol" ? key : String(key);
                (groups[name] = groups[name] || []).push(value);
            });
            return groups;
        },
        mapGroupBy(items, callback) {
            var groups = new Map();
            groupBy(items, callback, function (key, value) {
                var name = key === 0 ? 0 : key;  // -0 groups with 0
                if (!groups.has(name))
                    groups.set(name, []);
                groups.get(name).push(value);
            });
            return groups;
        },
        withResolvers() {
            var resolve;
            var reject;
            var promise = new this(function (res, rej) { resolve = res; reject = rej; });
            return { promise: promise, resolve: resolve, reject: reject };
        }
    };
    // The standard names, which the method definitions above cannot all have.
    function named(fn, name, length) {
        Object.defineProperty(fn, "name", { value: name, configurable: true });
        Object.defineProperty(fn, "length", { value: length, configurable: true });
        return fn;
    }

    define(Object, "hasOwn", named(methods.hasOwn, "hasOwn", 2));
    define(Array.prototype, "at", named(methods.arrayAt, "at", 1));
    define(String.prototype, "at", named(methods.stringAt, "at", 1));
    define(typedArray, "at", named(methods.typedAt, "at", 1));
    define(Array.prototype, "findLast", named(methods.arrayFindLast, "findLast", 1));
    define(Array.prototype, "findLastIndex", named(methods.arrayFindLastIndex, "findLastIndex", 1));
    define(typedArray, "findLast", named(methods.typedFindLast, "findLast", 1));
    define(typedArray, "findLastIndex", named(methods.typedFindLastIndex, "findLastIndex", 1));
    define(Array.prototype, "toReversed", named(methods.arrayToReversed, "toReversed", 0));
    define(Array.prototype, "toSorted", named(methods.arrayToSorted, "toSorted", 1));
    define(Array.prototype, "toSpliced", named(methods.arrayToSpliced, "toSpliced", 2));
    define(Array.prototype, "with", named(methods.arrayWith, "with", 2));
    define(typedArray, "toReversed", named(methods.typedToReversed, "toReversed", 0));
    define(typedArray, "toSorted", named(methods.typedToSorted, "toSorted", 1));
    define(typedArray, "with", named(methods.typedWith, "with", 2));
    define(Object, "groupBy", named(methods.objectGroupBy, "groupBy", 2));
    define(Map, "groupBy", named(methods.mapGroupBy, "groupBy", 2));
    define(Promise, "withResolvers", named(methods.withResolvers, "withResolvers", 0));
    // The cause an error is made with (ES2022: `new Error(message, { cause })`,
    // and the same for each kind of error): the engine takes the message
    // only and drops the cause, so a library that walks an error's causes
    // (viem, to a revert's data) finds none. Each constructor is wrapped:
    // the engine's makes the error, the wrapper adds the cause as the
    // language does, and everything else stays the engine's (the
    // prototype, `instanceof`, the stack and its limit).
    function keepsCause(Native, optionsAt) {
        var args = optionsAt === 1 ? [""] : [[], ""];
        args.push({ cause: 1 });
        try {
            return Reflect.construct(Native, args).cause === 1;
        } catch (e) {
            return false;
        }
    }
    function withCause(name, optionsAt, length, parent) {
        var Native = window[name];
        if (typeof Native !== "function" || keepsCause(Native, optionsAt))
            return Native;
        var Wrapped = function () {
            var args = Array.prototype.slice.call(arguments);
            var error = Reflect.construct(Native, args, new.target || Wrapped);
            var options = args[optionsAt];
            if (options !== null && typeof options === "object" && "cause" in options)
                Object.defineProperty(error, "cause", { value: options.cause, writable: true, enumerable: false, configurable: true });
            return error;
        };
        named(Wrapped, name, length);
        Object.defineProperty(Wrapped, "prototype", { value: Native.prototype, writable: false, enumerable: false, configurable: false });
        Object.defineProperty(Native.prototype, "constructor", { value: Wrapped, writable: true, enumerable: false, configurable: true });
        Object.getOwnPropertyNames(Native).forEach(function (key) {
            if (key === "length" || key === "name" || key === "prototype")
                return;
            var own = Object.getOwnPropertyDescriptor(Native, key);
            // A value the engine reads from its own constructor
            // (stackTraceLimit) stays there.
            Object.defineProperty(Wrapped, key, "value" in own && typeof own.value !== "function"
                ? { get: function () { return Native[key]; }, set: function (value) { Native[key] = value; },
                    enumerable: own.enumerable, configurable: true }
                : own);
        });
        if (parent)
            Object.setPrototypeOf(Wrapped, parent);
        Object.defineProperty(window, name, { value: Wrapped, writable: true, enumerable: false, configurable: true });
        return Wrapped;
    }
    var error = withCause("Error", 1, 1, null);
    ["EvalError", "RangeError", "ReferenceError", "SyntaxError", "TypeError", "URIError"].forEach(function (name) {
        withCause(name, 1, 1, error);
    });
    withCause("AggregateError", 2, 2, error);

    // Array.prototype[@@unscopables] names the array methods added since ES2015.
    var unscopables = Array.prototype[Symbol.unscopables];
    if (unscopables) {
        ["at", "findLast", "findLastIndex", "toReversed", "toSorted", "toSpliced"].forEach(function (name) {
            if (!Object.prototype.hasOwnProperty.call(unscopables, name))
                Object.defineProperty(unscopables, name, { value: true, writable: true, enumerable: true, configurable: true });
        });
    }
})();

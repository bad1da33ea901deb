.pragma library

// A small line and bar chart for QML's canvas (no DOM): built from
// {type, data, options} like the usual chart scripts, drawn at an animation
// progress from 0 to 1. data: {labels: [...], datasets: [{label, data,
// borderColor, backgroundColor, borderWidth}]}; options.scales.y.min/max and
// options.onHover(event, point) are read when given. With
// options.scales.x.display or options.scales.y.display the chart draws that
// axis: its labels (ticks.callback(value or label, index) gives their text,
// ticks.color their colour, ticks.maxTicksLimit how many at most) and, for
// y, lines across at round values (grid.color); options.font is the
// labels' font ("12px Inter"). A line chart's data.positions (a number per
// point, such as its time) place the points at their true distance along x;
// without them the points are evenly spaced.

function Chart(context, config) {
    this.ctx = context
    this.config = config || {}
    this.type = this.config.type || "line"
    this.data = this.config.data || { labels: [], datasets: [] }
    this.options = this.config.options || {}
    this.width = context && context.canvas ? context.canvas.width : 0
    this.height = context && context.canvas ? context.canvas.height : 0
    this.hoverIndex = -1
}

Chart.prototype.resize = function (width, height) {
    this.width = width
    this.height = height
}

Chart.prototype.range = function () {
    var min = Infinity, max = -Infinity
    var sets = this.data.datasets || []
    for (var i = 0; i < sets.length; ++i) {
        var values = sets[i].data || []
        for (var j = 0; j < values.length; ++j) {
            var v = Number(values[j])
            if (!isFinite(v)) continue
            min = Math.min(min, v)
            max = Math.max(max, v)
        }
    }
    var y = this.options.scales && this.options.scales.y ? this.options.scales.y : {}
    if (y.min !== undefined) min = y.min
    if (y.max !== undefined) max = y.max
    if (!isFinite(min)) { min = 0; max = 1 }
    if (this.type === "bar") min = Math.min(0, min)
    if (max === min) max = min + 1
    // An axis reads better at round values: the range grows to the nearest.
    if (this.axis("y") && y.min === undefined && y.max === undefined) {
        var step = niceStep((max - min) / Math.max(1, this.tickLimit("y", 5) - 1))
        min = Math.floor(min / step) * step
        max = Math.ceil(max / step) * step
        if (max === min) max = min + step
    }
    return { min: min, max: max }
}

// 1, 2, 2.5 or 5 times a power of ten, the nearest at or above `raw`.
function niceStep(raw) {
    if (!(raw > 0)) return 1
    var power = Math.pow(10, Math.floor(Math.log(raw) / Math.LN10))
    var f = raw / power
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 2.5 ? 2.5 : f <= 5 ? 5 : 10) * power
}

// The options of the axis `name` ("x" or "y") when it is shown, else null.
Chart.prototype.axis = function (name) {
    var scales = this.options.scales || {}
    return scales[name] && scales[name].display ? scales[name] : null
}

Chart.prototype.tickLimit = function (name, fallback) {
    var axis = this.axis(name)
    return axis && axis.ticks && axis.ticks.maxTicksLimit > 1 ? axis.ticks.maxTicksLimit : fallback
}

Chart.prototype.tickText = function (name, value, index) {
    var axis = this.axis(name)
    var format = axis && axis.ticks ? axis.ticks.callback : undefined
    return String(typeof format === "function" ? format(value, index) : value)
}

// The y axis's values: round ones from the range's bottom to its top.
Chart.prototype.yTicks = function (r) {
    var step = niceStep((r.max - r.min) / Math.max(1, this.tickLimit("y", 5) - 1))
    var ticks = []
    for (var v = Math.ceil(r.min / step) * step; v <= r.max + step / 1e6; v += step)
        ticks.push(Math.abs(v) < step / 1e6 ? 0 : v)
    return ticks
}

// The points' positions when each has one, else null.
Chart.prototype.positions = function () {
    var given = this.data.positions
    if (this.type === "bar" || !given || given.length !== this.count() || given.length < 2) return null
    var first = Number(given[0]), last = Number(given[given.length - 1])
    return last > first ? { values: given, first: first, last: last } : null
}

// Where point `i` lies across the area `a`.
Chart.prototype.xOf = function (a, i) {
    var at = this.positions()
    if (at) return a.left + (Number(at.values[i]) - at.first) / (at.last - at.first) * (a.right - a.left)
    var n = this.count()
    var step = this.type === "bar" ? (a.right - a.left) / n : (a.right - a.left) / Math.max(1, n - 1)
    return a.left + i * step + (this.type === "bar" ? step / 2 : 0)
}

// The x axis's points: at most its limit, spread from the first to the last
// (in position, where the points have one: the nearest to even steps).
Chart.prototype.xTicks = function () {
    var n = this.count()
    var limit = Math.min(n, this.tickLimit("x", 5))
    var at = this.positions()
    var ticks = []
    for (var i = 0; i < limit; ++i) {
        var index = limit === 1 ? 0 : Math.round(i * (n - 1) / (limit - 1))
        if (at && limit > 1) {
            var wanted = at.first + i * (at.last - at.first) / (limit - 1)
            index = 0
            for (var j = 1; j < n; ++j) {
                if (Math.abs(Number(at.values[j]) - wanted) < Math.abs(Number(at.values[index]) - wanted)) index = j
            }
        }
        if (ticks.indexOf(index) < 0) ticks.push(index)
    }
    return ticks
}

Chart.prototype.fontSize = function () {
    var found = /(\d+(?:\.\d+)?)px/.exec(this.options.font || "")
    return found ? Number(found[1]) : 12
}

Chart.prototype.count = function () {
    var labels = this.data.labels || []
    var n = labels.length
    var sets = this.data.datasets || []
    for (var i = 0; i < sets.length; ++i)
        n = Math.max(n, (sets[i].data || []).length)
    return n
}

// Where the data is drawn: inside a margin, and clear of the axes' labels.
Chart.prototype.area = function () {
    var pad = 8
    var a = { left: pad, top: pad, right: this.width - pad, bottom: this.height - pad }
    var ctx = this.ctx
    if (this.axis("y") && ctx) {
        ctx.font = this.options.font || "12px sans-serif"
        var widest = 0
        var ticks = this.yTicks(this.range())
        for (var i = 0; i < ticks.length; ++i)
            widest = Math.max(widest, ctx.measureText(this.tickText("y", ticks[i], i)).width)
        a.left += widest + 8
        a.top += this.fontSize() / 2
    }
    if (this.axis("x")) {
        a.bottom -= this.fontSize() + 8
        // The first and last labels are centred on their points.
        a.left = Math.max(a.left, pad + 24)
        a.right -= 24
    }
    return a
}

Chart.prototype.drawAxes = function (a, r) {
    var ctx = this.ctx
    ctx.font = this.options.font || "12px sans-serif"
    var size = this.fontSize()
    var y = this.axis("y")
    if (y) {
        var ticks = this.yTicks(r)
        ctx.textAlign = "right"
        ctx.textBaseline = "middle"
        for (var i = 0; i < ticks.length; ++i) {
            var py = a.bottom - (ticks[i] - r.min) / (r.max - r.min) * (a.bottom - a.top)
            ctx.fillStyle = (y.ticks && y.ticks.color) || "#939ba1"
            ctx.fillText(this.tickText("y", ticks[i], i), a.left - 8, py)
            ctx.beginPath()
            ctx.lineWidth = 1
            ctx.strokeStyle = (y.grid && y.grid.color) || "rgba(0,0,0,0.1)"
            ctx.moveTo(a.left, Math.round(py) + 0.5)
            ctx.lineTo(a.right, Math.round(py) + 0.5)
            ctx.stroke()
        }
    }
    var x = this.axis("x")
    if (x) {
        var labels = this.data.labels || []
        var points = this.xTicks()
        ctx.textAlign = "center"
        ctx.textBaseline = "top"
        ctx.fillStyle = (x.ticks && x.ticks.color) || "#939ba1"
        for (var j = 0; j < points.length; ++j) {
            var at = points[j]
            var px = this.xOf(a, at)
            ctx.fillText(this.tickText("x", labels[at] !== undefined ? labels[at] : at, at), px, a.bottom + 8)
        }
        ctx.beginPath()
        ctx.lineWidth = 1
        ctx.strokeStyle = (x.grid && x.grid.color) || "rgba(0,0,0,0.1)"
        ctx.moveTo(a.left, Math.round(a.bottom) + 0.5)
        ctx.lineTo(a.right, Math.round(a.bottom) + 0.5)
        ctx.stroke()
    }
}

Chart.prototype.indexAt = function (x) {
    var n = this.count()
    if (n === 0) return -1
    var a = this.area()
    if (this.positions()) {
        // The nearest point, within the area.
        if (x < a.left - 12 || x > a.right + 12) return -1
        var nearest = 0
        for (var k = 1; k < n; ++k) {
            if (Math.abs(this.xOf(a, k) - x) < Math.abs(this.xOf(a, nearest) - x)) nearest = k
        }
        return nearest
    }
    var step = this.type === "bar" ? (a.right - a.left) / n : (a.right - a.left) / Math.max(1, n - 1)
    var i = this.type === "bar" ? Math.floor((x - a.left) / step) : Math.round((x - a.left) / step)
    return i >= 0 && i < n ? i : -1
}

Chart.prototype.draw = function (progress) {
    var ctx = this.ctx
    if (!ctx) return
    var p = Math.max(0, Math.min(1, progress === undefined ? 1 : progress))
    ctx.clearRect(0, 0, this.width, this.height)
    var n = this.count()
    if (n === 0) return
    var a = this.area()
    var r = this.range()
    var h = a.bottom - a.top
    this.drawAxes(a, r)
    function yOf(v) { return a.bottom - (v - r.min) / (r.max - r.min) * h * p }
    var sets = this.data.datasets || []
    for (var s = 0; s < sets.length; ++s) {
        var set = sets[s]
        var values = set.data || []
        if (this.type === "bar") {
            var slot = (a.right - a.left) / n
            var barWidth = slot * 0.6 / sets.length
            ctx.fillStyle = set.backgroundColor || "#4360df"
            for (var i = 0; i < values.length; ++i) {
                var x = a.left + i * slot + slot * 0.2 + s * barWidth
                var top = yOf(Number(values[i]))
                var base = yOf(Math.max(r.min, 0))
                ctx.fillRect(x, Math.min(top, base), barWidth, Math.abs(base - top))
            }
        } else {
            ctx.beginPath()
            ctx.lineWidth = set.borderWidth || 2
            ctx.strokeStyle = set.borderColor || "#4360df"
            for (var j = 0; j < values.length; ++j) {
                var px = this.xOf(a, j)
                var py = yOf(Number(values[j]))
                if (j === 0) ctx.moveTo(px, py)
                else ctx.lineTo(px, py)
            }
            ctx.stroke()
            if (this.hoverIndex >= 0 && this.hoverIndex < values.length) {
                ctx.beginPath()
                ctx.fillStyle = set.borderColor || "#4360df"
                ctx.arc(this.xOf(a, this.hoverIndex), yOf(Number(values[this.hoverIndex])), 4, 0, 2 * Math.PI)
                ctx.fill()
            }
        }
    }
}

// The event hook the canvas feeds with mouse events.
Chart.prototype.handleEvent = function (event) {
    if (event.type === "mouseout") {
        this.hoverIndex = -1
    } else if (event.type === "mousemove" || event.type === "click") {
        this.hoverIndex = this.indexAt(event.x)
    }
    if (typeof this.options.onHover === "function" && event.type === "mousemove")
        this.options.onHover(event, this.hoverIndex)
    if (typeof this.options.onClick === "function" && event.type === "click")
        this.options.onClick(event, this.hoverIndex)
}

.pragma library

// A small line and bar chart for QML's canvas (no DOM): built from
// {type, data, options} like the usual chart scripts, drawn at an animation
// progress from 0 to 1. data: {labels: [...], datasets: [{label, data,
// borderColor, backgroundColor, borderWidth}]}; options.scales.y.min/max and
// options.onHover(event, point) are read when given.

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
    return { min: min, max: max }
}

Chart.prototype.count = function () {
    var labels = this.data.labels || []
    var n = labels.length
    var sets = this.data.datasets || []
    for (var i = 0; i < sets.length; ++i)
        n = Math.max(n, (sets[i].data || []).length)
    return n
}

Chart.prototype.area = function () {
    var pad = 8
    return { left: pad, top: pad, right: this.width - pad, bottom: this.height - pad }
}

Chart.prototype.indexAt = function (x) {
    var n = this.count()
    if (n === 0) return -1
    var a = this.area()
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
            var step = (a.right - a.left) / Math.max(1, n - 1)
            ctx.beginPath()
            ctx.lineWidth = set.borderWidth || 2
            ctx.strokeStyle = set.borderColor || "#4360df"
            for (var j = 0; j < values.length; ++j) {
                var px = a.left + j * step
                var py = yOf(Number(values[j]))
                if (j === 0) ctx.moveTo(px, py)
                else ctx.lineTo(px, py)
            }
            ctx.stroke()
            if (this.hoverIndex >= 0 && this.hoverIndex < values.length) {
                ctx.beginPath()
                ctx.fillStyle = set.borderColor || "#4360df"
                ctx.arc(a.left + this.hoverIndex * step, yOf(Number(values[this.hoverIndex])), 4, 0, 2 * Math.PI)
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

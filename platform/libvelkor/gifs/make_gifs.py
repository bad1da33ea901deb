#!/usr/bin/env python3
"""Draws the stand-in's GIF catalogue: small looping animations of our own,
each at full size and as a tiny preview, catalogue.json naming them and
gifs.qrc, which builds them into the stand-in.
Run by hand after a change (python3 make_gifs.py); the output is kept in
the tree, so a build needs no Python. Pure Python: no imaging library."""
import json
import math
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = [
    (255, 255, 255), (20, 20, 30), (230, 60, 60), (250, 150, 40),
    (250, 215, 60), (70, 190, 90), (60, 140, 230), (130, 80, 200),
    (240, 120, 180), (200, 230, 250), (30, 40, 80), (250, 240, 200),
    (120, 120, 130), (255, 190, 120), (170, 220, 140), (90, 60, 40),
]
WHITE, INK, RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE = range(8)
PINK, SKY, NIGHT, CREAM, GREY, PEACH, MINT, BROWN = range(8, 16)


class Canvas:
    def __init__(self, width, height, fill):
        self.w, self.h = width, height
        self.px = bytearray([fill]) * (width * height)

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            row = y * self.w
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                self.px[row + x] = c

    def disc(self, cx, cy, r, c):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def polygon(self, points, c):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            xs = []
            n = len(points)
            for i in range(n):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                self.rect(a, y, b + 1, y + 1, c)


def lzw(indices, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    size, next_code = min_size + 1, end + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    word = b""
    for i in indices:
        grown = word + bytes([i])
        if grown in table:
            word = grown
            continue
        emit(table[word])
        if next_code < 4096:
            table[grown] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {bytes([k]): k for k in range(clear)}
            size, next_code = min_size + 1, end + 1
        word = bytes([i])
    if word:
        emit(table[word])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def write_gif(path, frames, delay_cs):
    w, h = frames[0].w, frames[0].h
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", w, h, 0xF3, 0, 0))
    for r, g, b in PALETTE:
        data += bytes([r, g, b])
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for f in frames:
        data += b"\x21\xF9\x04\x04" + struct.pack("<H", delay_cs) + b"\x00\x00"
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        data += b"\x04"
        packed = lzw(f.px, 4)
        for i in range(0, len(packed), 255):
            chunk = packed[i:i + 255]
            data += bytes([len(chunk)]) + chunk
        data += b"\x00"
    data += b"\x3B"
    with open(path, "wb") as out:
        out.write(data)


# Each drawing takes the canvas, the frame's phase in [0, 1) and the scale
# (1 at full size), and draws one frame.
def bouncing_ball(c, t, s):
    y = 120 - 90 * abs(math.sin(math.pi * t))
    c.rect(0, 132 * s, c.w, c.h, GREEN)
    c.disc(100 * s, y * s, 16 * s, RED)


def spinning_square(c, t, s):
    a = 2 * math.pi * t / 4
    pts = [(100 + 45 * math.cos(a + k * math.pi / 2), 75 + 45 * math.sin(a + k * math.pi / 2)) for k in range(4)]
    c.polygon([(x * s, y * s) for x, y in pts], PURPLE)


def heart_points(cx, cy, r):
    pts = []
    for k in range(48):
        a = 2 * math.pi * k / 48
        x = 16 * math.sin(a) ** 3
        y = -(13 * math.cos(a) - 5 * math.cos(2 * a) - 2 * math.cos(3 * a) - math.cos(4 * a))
        pts.append((cx + x * r / 16, cy + y * r / 16))
    return pts


def pulsing_heart(c, t, s):
    r = 40 + 10 * math.sin(2 * math.pi * t)
    c.polygon([(x * s, y * s) for x, y in heart_points(100, 78, r)], RED)


def blinking_smile(c, t, s):
    c.disc(100 * s, 75 * s, 55 * s, YELLOW)
    shut = 0.45 < t < 0.6
    for ex in (80, 120):
        if shut:
            c.rect((ex - 8) * s, 62 * s, (ex + 8) * s, 66 * s, INK)
        else:
            c.disc(ex * s, 62 * s, 7 * s, INK)
    for k in range(21):
        a = math.pi * (0.15 + 0.7 * k / 20)
        c.disc((100 + 30 * math.cos(a)) * s, (80 + 22 * math.sin(a)) * s, 3 * s, INK)


def rainbow_wave(c, t, s):
    colours = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    for x in range(c.w):
        off = 12 * math.sin(2 * math.pi * (x / (c.w) + t)) * s
        for i, col in enumerate(colours):
            y0 = (30 + i * 15) * s + off
            c.rect(x, y0, x + 1, y0 + 15 * s, col)


def falling_snow(c, t, s):
    rng = random.Random(7)
    c.rect(0, 130 * s, c.w, c.h, WHITE)
    for _ in range(40):
        x, y0, r = rng.uniform(0, 200), rng.uniform(0, 150), rng.choice((2, 3, 4))
        y = (y0 + 150 * t) % 150
        c.disc(x * s, y * s, r * s, WHITE)


def rising_sun(c, t, s):
    y = 140 - 80 * t
    c.disc(100 * s, y * s, 30 * s, YELLOW)
    c.rect(0, 120 * s, c.w, c.h, BLUE)


def party_confetti(c, t, s):
    rng = random.Random(3)
    for _ in range(45):
        x, y0, col = rng.uniform(0, 200), rng.uniform(-20, 150), rng.choice((RED, YELLOW, GREEN, BLUE, PINK, ORANGE))
        y = (y0 + 170 * t) % 170 - 10
        wobble = 6 * math.sin(2 * math.pi * (t * 2 + x / 50))
        c.rect((x + wobble) * s, y * s, (x + wobble + 6) * s, (y + 4) * s, col)


def loading_dots(c, t, s):
    for k in range(3):
        lift = max(0.0, math.sin(2 * math.pi * (t - k / 6)))
        c.disc((60 + 40 * k) * s, (80 - 20 * lift) * s, 12 * s, BLUE)


def twinkling_stars(c, t, s):
    rng = random.Random(11)
    for k in range(22):
        x, y, phase = rng.uniform(8, 192), rng.uniform(8, 142), rng.random()
        bright = math.sin(2 * math.pi * (t + phase)) > 0
        r = (3 if bright else 1.5) * s
        c.disc(x * s, y * s, r, YELLOW if bright else CREAM)
    c.disc(160 * s, 35 * s, 16 * s, CREAM)
    c.disc(167 * s, 30 * s, 14 * s, NIGHT)


def rain_drops(c, t, s):
    rng = random.Random(5)
    c.rect(20 * s, 8 * s, 180 * s, 38 * s, GREY)
    for _ in range(30):
        x, y0 = rng.uniform(25, 175), rng.uniform(40, 150)
        y = 40 + (y0 - 40 + 110 * t) % 110
        c.rect(x * s, y * s, (x + 2) * s, (y + 8) * s, BLUE)


def fireworks(c, t, s):
    for cx, cy, col, lag in ((70, 60, PINK, 0.0), (140, 80, YELLOW, 0.5)):
        p = (t + lag) % 1.0
        r = 8 + 50 * p
        for k in range(14):
            a = 2 * math.pi * k / 14
            c.disc((cx + r * math.cos(a)) * s, (cy + r * math.sin(a)) * s, max(1.0, 3.5 * (1 - p)) * s, col)


GIFS = [
    ("bouncing-ball", "Bouncing ball", ["ball", "bounce", "happy", "jump"], SKY, bouncing_ball, 12),
    ("spinning-square", "Spinning square", ["spin", "square", "dizzy"], CREAM, spinning_square, 12),
    ("pulsing-heart", "Pulsing heart", ["heart", "love", "thanks"], PEACH, pulsing_heart, 10),
    ("blinking-smile", "Blinking smile", ["smile", "happy", "hello", "wink"], SKY, blinking_smile, 12),
    ("rainbow-wave", "Rainbow wave", ["rainbow", "wave", "colours", "colors"], WHITE, rainbow_wave, 10),
    ("falling-snow", "Falling snow", ["snow", "winter", "cold"], NIGHT, falling_snow, 12),
    ("rising-sun", "Rising sun", ["sun", "morning", "hello"], ORANGE, rising_sun, 12),
    ("party-confetti", "Party confetti", ["party", "celebrate", "confetti", "congratulations"], NIGHT, party_confetti, 12),
    ("loading-dots", "Loading dots", ["wait", "loading", "typing"], WHITE, loading_dots, 12),
    ("twinkling-stars", "Twinkling stars", ["stars", "night", "sleep", "twinkle"], NIGHT, twinkling_stars, 8),
    ("rain-drops", "Rain drops", ["rain", "sad", "weather"], SKY, rain_drops, 12),
    ("fireworks", "Fireworks", ["fireworks", "celebrate", "party", "new year"], NIGHT, fireworks, 12),
]


def frames(draw, background, count, width, height, scale):
    made = []
    for i in range(count):
        c = Canvas(width, height, background)
        draw(c, i / count, scale)
        made.append(c)
    return made


def main():
    catalogue = []
    for gif_id, title, tags, background, draw, count in GIFS:
        write_gif(os.path.join(HERE, gif_id + ".gif"), frames(draw, background, count, 200, 150, 1.0), 8)
        write_gif(os.path.join(HERE, gif_id + "-tiny.gif"), frames(draw, background, count, 100, 75, 0.5), 8)
        catalogue.append({"id": gif_id, "title": title, "tags": tags, "width": 200, "height": 150})
    with open(os.path.join(HERE, "catalogue.json"), "w") as out:
        json.dump(catalogue, out, indent=1)
        out.write("\n")
    files = ["catalogue.json"] + sorted(f for f in os.listdir(HERE) if f.endswith(".gif"))
    with open(os.path.join(HERE, "gifs.qrc"), "w") as out:
        out.write('<!DOCTYPE RCC><RCC version="1.0">\n')
        out.write("<!-- The stand-in's GIF catalogue (make_gifs.py draws it): qrc:/velkor-gifs/... -->\n")
        out.write('<qresource prefix="/velkor-gifs">\n')
        out.write("".join("  <file>%s</file>\n" % f for f in files))
        out.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

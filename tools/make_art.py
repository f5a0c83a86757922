#!/usr/bin/env python3
"""Writes the game's images as SVG sources under assets/art/ and their
manifest docs/art.md (size to rasterise at, slot, pivot, 9-slice borders).

Everything is drawn here from code: no image, font or shape is taken from
elsewhere. The SVG kept to what the engine's decoder reads: paths, circles,
ellipses, rects, linear and radial gradients, plain attributes; no text,
filters, masks, <use> or CSS. The output is the same on every run; run it
again after changing a drawing and commit the files.

Usage: make_art.py [--check]   (--check: fail when a file would change)
"""

import math
import random
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ART = ROOT / "assets" / "art"
DOC = ROOT / "docs" / "art.md"

# The palette: warm dark outline, cream, orange, gold, green, blue, red,
# wood, stone; the grounds are neutral so that the zone colour tints them.
OUT = "#3B2A20"
CREAM = "#FFF4D6"
CREAM_D = "#EED9A8"
ORANGE_L = "#FFC85A"
ORANGE = "#F2A531"
ORANGE_D = "#C47612"
GOLD_L = "#FFE58A"
GOLD = "#F5BE36"
GOLD_D = "#C98A1B"
GREEN_L = "#8FD470"
GREEN = "#4FA64A"
GREEN_D = "#2C6B34"
BG_GREEN = "#1F3B2A"
BG_GREEN_L = "#2B5038"
BLUE_L = "#A8E0FF"
BLUE = "#5DB7EC"
BLUE_D = "#2A78B8"
RED_L = "#FF8A73"
RED = "#E5533D"
RED_D = "#A3301F"
WOOD_L = "#E8BE82"
WOOD = "#B07A45"
WOOD_D = "#6E4324"
STONE_L = "#C9CED4"
STONE = "#8F979F"
STONE_D = "#5A5F66"
STEEL_L = "#F1F4F7"
STEEL_D = "#8E99A4"
INK = "#24150C"


def n(v):
    """A number as short SVG text (two decimals at most)."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in points)


class Svg:
    """One SVG document: gradients in <defs>, shapes in drawing order."""

    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw, self.vh = vw or w, vh or h
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, kind):
        self._ids += 1
        return "%s%d" % (kind, self._ids)

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = "" if op == 1 else ' stop-opacity="%s"' % n(op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (n(off), col, extra))
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops):
        """A linear gradient in user space; returns its fill reference."""
        gid = self._id("l")
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, n(x1), n(y1), n(x2), n(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, cx, cy, r, stops, fx=None, fy=None):
        """A radial gradient in user space; returns its fill reference."""
        gid = self._id("r")
        focus = "" if fx is None else ' fx="%s" fy="%s"' % (n(fx), n(fy))
        self.defs.append(
            '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
            % (gid, n(cx), n(cy), n(r), focus, self._stops(stops)))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def group(self, transform, inner):
        self.body.append('<g transform="%s">' % transform)
        self.body.extend(inner)
        self.body.append("</g>")

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">\n'
                % (self.w, self.h, n(self.vw), n(self.vh))
                + ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else "")
                + "\n".join(self.body) + "\n</svg>\n")


def paint(fill=None, stroke=None, sw=None, op=None, extra=""):
    a = ' fill="%s"' % (fill or "none")
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, n(sw or 1))
    if op is not None and op != 1:
        a += ' opacity="%s"' % n(op)
    return a + extra


def path(d, **kw):
    return '<path d="%s"%s/>' % (d, paint(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (n(cx), n(cy), n(r), paint(**kw))


def ellipse(cx, cy, rx, ry, rot=0, **kw):
    t = ' transform="rotate(%s %s %s)"' % (n(rot), n(cx), n(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>' % (n(cx), n(cy), n(rx), n(ry), t, paint(**kw))


def rect(x, y, w, h, r=0, **kw):
    rr = ' rx="%s" ry="%s"' % (n(r), n(r)) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (n(x), n(y), n(w), n(h), rr, paint(**kw))


def poly(points, **kw):
    return '<path d="M%sZ"%s/>' % (" L".join("%s,%s" % (n(x), n(y)) for x, y in points), paint(**kw))


def line(points, **kw):
    return '<path d="M%s"%s/>' % (" L".join("%s,%s" % (n(x), n(y)) for x, y in points), paint(**kw))


def smooth_closed(points):
    """A closed smooth path through the midpoints of a polygon's edges."""
    m = len(points)
    mids = [((points[i][0] + points[(i + 1) % m][0]) / 2, (points[i][1] + points[(i + 1) % m][1]) / 2)
            for i in range(m)]
    d = "M%s,%s" % (n(mids[-1][0]), n(mids[-1][1]))
    for i in range(m):
        d += " Q%s,%s %s,%s" % (n(points[i][0]), n(points[i][1]), n(mids[i][0]), n(mids[i][1]))
    return d + "Z"


def blob_points(cx, cy, rx, ry, count, jitter, rng, rot=0.0):
    out = []
    for i in range(count):
        a = 2 * math.pi * i / count + rot
        k = 1 + rng.uniform(-jitter, jitter)
        out.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return out


def blob(cx, cy, rx, ry, rng, count=9, jitter=0.18, rot=0.0, **kw):
    return path(smooth_closed(blob_points(cx, cy, rx, ry, count, jitter, rng, rot)), **kw)


def rounded_rect_path(x, y, w, h, r):
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%sZ"
            % (n(x + r), n(y), n(x + w - r), n(r), n(r), n(x + w), n(y + r), n(y + h - r), n(r), n(r),
               n(x + w - r), n(y + h), n(x + r), n(r), n(r), n(x), n(y + h - r), n(y + r), n(r), n(r),
               n(x + r), n(y)))


def wrapped(svg, x, y, reach, draw):
    """Draws `draw(x, y)` once, plus its copies one tile away wherever it
    crosses an edge, so that the texture tiles without seams."""
    for dx in (-svg.vw, 0, svg.vw):
        for dy in (-svg.vh, 0, svg.vh):
            px, py = x + dx, y + dy
            if px + reach < 0 or px - reach > svg.vw or py + reach < 0 or py - reach > svg.vh:
                continue
            svg.body.extend(draw(px, py))


# ---------------------------------------------------------------- grounds


def ground_soil():
    """Regular ground: plain packed soil with pebbles and fine cracks."""
    s = Svg(256, 256)
    rng = random.Random(101)
    s.add(rect(0, 0, 256, 256, fill="#E6E6E6"))
    for _ in range(16):
        x, y, r = rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(14, 34)
        seed = rng.randrange(1 << 30)
        wrapped(s, x, y, r * 1.3, lambda px, py, r=r, seed=seed: [
            blob(px, py, r, r * 0.7, random.Random(seed), fill="#D2D2D2", op=0.55)])
    for _ in range(10):
        x, y, r = rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(10, 24)
        seed = rng.randrange(1 << 30)
        wrapped(s, x, y, r * 1.3, lambda px, py, r=r, seed=seed: [
            blob(px, py, r, r * 0.6, random.Random(seed), fill="#F4F4F4", op=0.6)])
    for _ in range(5):
        x, y = rng.uniform(0, 256), rng.uniform(0, 256)
        seg = []
        a = rng.uniform(0, math.pi)
        px, py = 0.0, 0.0
        for _ in range(5):
            seg.append((px, py))
            a += rng.uniform(-0.7, 0.7)
            step = rng.uniform(5, 10)
            px, py = px + math.cos(a) * step, py + math.sin(a) * step
        seg.append((px, py))
        wrapped(s, x, y, 60, lambda qx, qy, seg=seg: [
            line([(qx + a, qy + b) for a, b in seg], stroke="#B4B4B4", sw=1.6)])
    for _ in range(42):
        x, y = rng.uniform(0, 256), rng.uniform(0, 256)
        rx, ry, rot = rng.uniform(2, 5.5), rng.uniform(1.5, 4), rng.uniform(0, 180)
        wrapped(s, x, y, rx + 2, lambda px, py, rx=rx, ry=ry, rot=rot: [
            ellipse(px + 0.8, py + 1.2, rx, ry, rot, fill="#BDBDBD", op=0.7),
            ellipse(px, py, rx, ry, rot, fill="#D0D0D0", stroke="#A9A9A9", sw=1),
            ellipse(px - rx * 0.3, py - ry * 0.35, rx * 0.4, ry * 0.3, rot, fill="#F8F8F8")])
    return s


def ground_grass():
    """Double ground: a meadow of grass tufts and small flowers."""
    s = Svg(256, 256)
    rng = random.Random(202)
    s.add(rect(0, 0, 256, 256, fill="#E4E4E4"))
    for _ in range(18):
        x, y, r = rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(16, 36)
        seed = rng.randrange(1 << 30)
        wrapped(s, x, y, r * 1.3, lambda px, py, r=r, seed=seed: [
            blob(px, py, r, r * 0.75, random.Random(seed), fill="#D3D3D3", op=0.6)])
    for _ in range(40):
        x, y = rng.uniform(0, 256), rng.uniform(0, 256)
        blades = []
        count = rng.randint(4, 6)
        for i in range(count):
            a = math.radians(-90 + (i - (count - 1) / 2) * rng.uniform(14, 22))
            ln = rng.uniform(11, 18)
            bend = rng.uniform(-3, 3)
            blades.append((a, ln, bend))
        light = rng.random() < 0.4

        def tuft(px, py, blades=blades, light=light):
            out = [ellipse(px, py + 1.5, 8, 2.5, fill="#BFBFBF", op=0.6)]
            for a, ln, bend in blades:
                tx, ty = px + math.cos(a) * ln, py + math.sin(a) * ln
                cx, cy = px + math.cos(a) * ln * 0.5 + bend, py + math.sin(a) * ln * 0.5
                out.append(path("M%s,%s Q%s,%s %s,%s" % (n(px), n(py), n(cx), n(cy), n(tx), n(ty)),
                                stroke="#A8A8A8", sw=3.6))
                out.append(path("M%s,%s Q%s,%s %s,%s" % (n(px), n(py), n(cx), n(cy), n(tx), n(ty)),
                                stroke="#FAFAFA" if light else "#CCCCCC", sw=1.6))
            return out
        wrapped(s, x, y, 18, tuft)
    for _ in range(9):
        x, y = rng.uniform(0, 256), rng.uniform(0, 256)
        wrapped(s, x, y, 6, lambda px, py: [
            circle(px + 3 * math.cos(k * 1.2566), py + 3 * math.sin(k * 1.2566), 2.3, fill="#FFFFFF",
                   stroke="#B0B0B0", sw=0.8) for k in range(5)] + [circle(px, py, 1.6, fill="#9E9E9E")])
    return s


def ground_sand():
    """Triple ground: rippled sand covered in grains and dots."""
    s = Svg(256, 256)
    rng = random.Random(303)
    s.add(rect(0, 0, 256, 256, fill="#ECECEC"))
    # Ripples: sine waves whose period divides the tile, so they wrap.
    for k in range(8):
        y0 = 16 + k * 32 + rng.uniform(-4, 4)
        amp = rng.uniform(3, 5)
        phase = rng.uniform(0, 2 * math.pi)
        p1 = [(x, y0 + amp * math.sin(2 * math.pi * x / 128 + phase)) for x in range(-8, 265, 8)]
        p2 = [(x, y + 3) for x, y in p1]
        s.add(line(p2, stroke="#FAFAFA", sw=2.2))
        s.add(line(p1, stroke="#D2D2D2", sw=2.4))
    for _ in range(150):
        x, y, r = rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0.9, 2.6)
        col = rng.choice(["#C4C4C4", "#C4C4C4", "#B3B3B3", "#FFFFFF"])
        wrapped(s, x, y, r + 1, lambda px, py, r=r, col=col: [circle(px, py, r, fill=col)])
    for _ in range(10):
        x, y = rng.uniform(0, 256), rng.uniform(0, 256)
        rot = rng.uniform(0, 180)
        wrapped(s, x, y, 8, lambda px, py, rot=rot: [
            ellipse(px, py, 6, 4, rot, fill="#DCDCDC", stroke="#ADADAD", sw=1),
            ellipse(px - 1.5, py - 1.2, 2.4, 1.5, rot, fill="#FFFFFF")])
    return s


def ground_backdrop():
    """Earth around the play field, in its own colours (not tinted)."""
    s = Svg(256, 256)
    rng = random.Random(404)
    s.add(rect(0, 0, 256, 256, fill="#6A4A33"))
    for _ in range(20):
        x, y, r = rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(14, 36)
        seed = rng.randrange(1 << 30)
        col = rng.choice(["#74523A", "#5E412C"])
        wrapped(s, x, y, r * 1.3, lambda px, py, r=r, seed=seed, col=col: [
            blob(px, py, r, r * 0.7, random.Random(seed), fill=col, op=0.8)])
    for _ in range(36):
        x, y = rng.uniform(0, 256), rng.uniform(0, 256)
        rx, ry, rot = rng.uniform(2, 5), rng.uniform(1.5, 3.5), rng.uniform(0, 180)
        wrapped(s, x, y, rx + 2, lambda px, py, rx=rx, ry=ry, rot=rot: [
            ellipse(px + 0.8, py + 1.2, rx, ry, rot, fill="#4A3322"),
            ellipse(px, py, rx, ry, rot, fill="#8C6A50"),
            ellipse(px - rx * 0.3, py - ry * 0.35, rx * 0.4, ry * 0.3, rot, fill="#B08E72")])
    return s


# ---------------------------------------------------------------- insects

# Legs: (attach x, femur angle, tibia angle, femur length, tibia length); the
# angle is measured from the head direction (+x) toward the side.
ANT_LEGS = [(73, 55, 22, 15, 19), (66, 95, 112, 14, 18), (59, 128, 158, 16, 22)]
BEETLE_LEGS = [(78, 62, 32, 13, 14), (65, 98, 118, 13, 15), (52, 128, 152, 14, 17)]

INSECTS = {
    "small": dict(kind="ant", base="#D9582B", light="#FF9A5C", dark="#8E2C14", leg="#5A2212"),
    "medium": dict(kind="soldier", base="#5C3A24", light="#9C7050", dark="#26160C", leg="#24150C"),
    "big": dict(kind="beetle", base="#6B46B0", light="#B594F0", dark="#33205E", leg="#221536"),
}


# Width of the dark outline around an insect's body parts and legs, image
# pixels: drawn at about a quarter of its size it stays a pixel or more wide.
RIM = 4


def shade(s, cx, cy, r, c):
    return s.rad(cx - r * 0.35, cy - r * 0.45, r * 1.5, [(0, c["light"]), (0.45, c["base"]), (1, c["dark"])])


def insect(size, frame):
    """One insect seen from above, head toward +x. frame None stands; 0..3
    are the walk cycle (tripod gait: three legs swing while three push)."""
    c = INSECTS[size]
    s = Svg(128, 128)
    cy = 64.0
    beetle = c["kind"] == "beetle"
    legs = BEETLE_LEGS if beetle else ANT_LEGS
    if frame is None:
        swing, reach, sway = 0.0, 0.0, 0.0
    else:
        swing = math.cos(frame * math.pi / 2)
        reach = math.sin(frame * math.pi / 2)
        sway = reach
    side_y = 13 if beetle else 4.5
    # Legs first, under the body.
    for i, (ax, a1, a2, l1, l2) in enumerate(legs):
        for side in (-1, 1):
            group_a = (i % 2 == 0) == (side == -1)
            sgn = 1 if group_a else -1
            th = 16 * swing * sgn
            rr = reach * sgn
            b1 = math.radians(a1 - th)
            b2 = math.radians(a2 - th * 1.3)
            sx, sy = ax, cy + side * side_y
            kx, ky = sx + math.cos(b1) * l1, sy + side * math.sin(b1) * l1
            t2 = l2 * (1 + 0.1 * rr)
            tx, ty = kx + math.cos(b2) * t2, ky + side * math.sin(b2) * t2
            w = 4.6 if beetle else 3.6
            # A dark rim around every leg sets the insect off from light grounds.
            s.add(line([(sx, sy), (kx, ky), (tx, ty)], stroke=OUT, sw=w + RIM))
            s.add(line([(sx, sy), (kx, ky), (tx, ty)], stroke=c["leg"], sw=w))
            s.add(line([(sx, sy), (kx, ky)], stroke=c["base"], sw=w * 0.35, op=0.6))
    wig = 6 * (swing if frame is not None else 0)
    if beetle:
        _beetle_body(s, c, cy, sway, wig)
    else:
        _ant_body(s, c, cy, sway, wig, soldier=c["kind"] == "soldier")
    return s


def _antenna(s, c, hx, hy, side, wig, long=1.0):
    a1 = math.radians(-35 * side + wig * side)
    e = (hx + 8 + math.cos(a1) * 12 * long, hy + side * 6 + math.sin(a1) * 12 * long)
    a2 = math.radians(-5 * side + wig * side * 0.5)
    t = (e[0] + math.cos(a2) * 11 * long, e[1] + math.sin(a2) * 11 * long)
    s.add(line([(hx + 4, hy + side * 5), e, t], stroke=c["leg"], sw=2.4))
    s.add(circle(t[0], t[1], 2.1, fill=c["leg"]))


def _eyes(s, x, y, dy, r):
    for side in (-1, 1):
        s.add(ellipse(x, y + side * dy, r * 1.1, r * 0.9, fill=INK))
        s.add(circle(x + r * 0.3, y + side * dy - r * 0.3, r * 0.4, fill="#FFFFFF"))


def _ant_body(s, c, cy, sway, wig, soldier):
    gy = cy + sway * 1.2
    hx = 92 if soldier else 90
    hr = 13 if soldier else 11
    for side in (-1, 1):
        _antenna(s, c, hx, cy, side, wig, 1.05 if soldier else 1.0)
    # Mandibles.
    for side in (-1, 1):
        mx = hx + hr - 2
        s.add(path("M%s,%s Q%s,%s %s,%s" % (n(mx - 2), n(cy + side * 6), n(mx + 9), n(cy + side * 8),
                                             n(mx + 8), n(cy + side * 1.5)),
                   fill=c["dark"], stroke=OUT, sw=2))
    # Gaster, petiole, thorax, head.
    s.add(ellipse(36, gy, 22, 17, fill=shade(s, 36, gy, 20, c), stroke=OUT, sw=3 + RIM))
    for k, x in enumerate((24, 33, 42)):
        s.add(path("M%s,%s Q%s,%s %s,%s" % (n(x), n(gy - 14 + abs(k - 1) * 2), n(x + 5), n(gy),
                                             n(x), n(gy + 14 - abs(k - 1) * 2)),
                   stroke=c["dark"], sw=1.6, op=0.55))
    s.add(ellipse(30, gy - 6, 8, 4, -15, fill="#FFFFFF", op=0.35))
    s.add(ellipse(58, cy, 5, 4, fill=shade(s, 58, cy, 5, c), stroke=OUT, sw=2.5 + RIM))
    s.add(ellipse(68, cy, 11, 7.5, fill=shade(s, 68, cy, 10, c), stroke=OUT, sw=3 + RIM))
    s.add(ellipse(66, cy - 3, 5, 2, fill="#FFFFFF", op=0.35))
    s.add(ellipse(hx, cy, hr, hr - 1, fill=shade(s, hx, cy, hr, c), stroke=OUT, sw=3 + RIM))
    s.add(ellipse(hx - 3, cy - 5, hr * 0.45, hr * 0.22, fill="#FFFFFF", op=0.4))
    _eyes(s, hx + 4, cy, hr * 0.55, 2.4 if soldier else 2.2)


def _beetle_body(s, c, cy, sway, wig):
    for side in (-1, 1):
        e = (110, cy + side * (15 + wig * 0.3))
        t = (119, cy + side * (24 + wig * 0.5))
        s.add(line([(100, cy + side * 6), e, t], stroke=c["leg"], sw=2.6))
        s.add(circle(t[0], t[1], 2.4, fill=c["leg"]))
    # Horn pincers.
    for side in (-1, 1):
        s.add(path("M%s,%s Q%s,%s %s,%s" % (n(102), n(cy + side * 5), n(118), n(cy + side * 9),
                                             n(117), n(cy + side * 1)),
                   fill=c["dark"], stroke=OUT, sw=2.4))
    ey = cy + sway * 0.8
    # The wing cases: one oval shell split down the middle.
    s.add(ellipse(48, ey, 36, 27, fill=shade(s, 44, ey, 30, c), stroke=OUT, sw=3.5 + RIM))
    s.add(path("M80,%s C64,%s 40,%s 13,%s" % (n(ey), n(ey + 0.5), n(ey - 0.5), n(ey)), stroke=OUT, sw=2.6))
    for side in (-1, 1):
        s.add(ellipse(50, ey + side * 12, 22, 5, -side * 5, fill="#FFFFFF", op=0.28))
        s.add(path("M74,%s Q48,%s 22,%s" % (n(ey + side * 6), n(ey + side * 22), n(ey + side * 8)),
                   stroke=c["dark"], sw=1.6, op=0.5))
        for k in range(3):
            s.add(circle(32 + k * 16, ey + side * (15 - k * 1.5), 2, fill=c["light"], op=0.7))
    s.add(ellipse(101, cy, 9, 9.5, fill=shade(s, 101, cy, 9, c), stroke=OUT, sw=3 + RIM))
    s.add(ellipse(86, cy, 11, 17, fill=shade(s, 86, cy, 16, c), stroke=OUT, sw=3 + RIM))
    s.add(ellipse(83, cy - 8, 4, 5, fill="#FFFFFF", op=0.4))
    _eyes(s, 105, cy, 5.5, 2.2)


# ---------------------------------------------------------------- world objects


def wood_rings(s, cx, cy, rx, ry, rng):
    s.add(ellipse(cx, cy, rx, ry, fill=s.rad(cx - rx * 0.3, cy - ry * 0.3, max(rx, ry) * 1.3,
                                             [(0, "#F6D59E"), (1, WOOD_L)]), stroke=OUT, sw=3))
    for k in (0.72, 0.48, 0.24):
        s.add(ellipse(cx + rng.uniform(-1, 1), cy + rng.uniform(-1, 1), rx * k, ry * k,
                      stroke="#C48E52", sw=1.8))
    s.add(circle(cx, cy, max(1.5, min(rx, ry) * 0.08), fill="#C48E52"))


def log():
    """Kill log, seen from above lying along x; 3-slice, the middle stretches."""
    s = Svg(256, 64)
    rng = random.Random(11)
    s.add(rect(10, 10, 236, 48, 22, fill="#000000", op=0.18))
    body = s.lin(0, 6, 0, 56, [(0, "#D29A60"), (0.35, WOOD), (1, "#5E3A1E")])
    s.add(rect(8, 6, 236, 50, 24, fill=body, stroke=OUT, sw=4))
    for y, op in ((16, 0.5), (25, 0.7), (34, 0.6), (43, 0.75), (50, 0.5)):
        s.add(line([(40, y), (214, y)], stroke=WOOD_D, sw=2.2, op=op))
    s.add(line([(44, 13), (210, 13)], stroke="#F0C58E", sw=2.4, op=0.7))
    wood_rings(s, 228, 31, 14, 24, rng)
    s.add(path("M24,8 A16,24 0 0 0 24,55", stroke=WOOD_D, sw=2.2, op=0.6))
    return s


def stump():
    """Kill stump from above: roots, bark ring and a cut top with rings."""
    s = Svg(128, 128)
    rng = random.Random(12)
    s.add(ellipse(66, 68, 46, 44, fill="#000000", op=0.18))
    # Roots: thick where they leave the trunk, tapering to a round end.
    for a_deg, ln, tipw, bend in ((18, 54, 6, 5), (92, 48, 5, -4), (158, 55, 7, 4), (236, 50, 5, -5),
                                  (298, 54, 6, 3)):
        a = math.radians(a_deg)
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux

        def at(d, w):
            return 64 + ux * d + px * (w + bend * d / ln), 64 + uy * d + py * (w + bend * d / ln)
        b1, m1, t1 = at(26, 14), at(ln * 0.7, tipw + 3), at(ln, tipw)
        t2, m2, b2 = at(ln, -tipw), at(ln * 0.7, -tipw - 3), at(26, -14)
        d = "M%s,%s Q%s,%s %s,%s A%s,%s 0 0 0 %s,%s Q%s,%s %s,%sZ" % (
            n(b1[0]), n(b1[1]), n(m1[0]), n(m1[1]), n(t1[0]), n(t1[1]), n(tipw), n(tipw), n(t2[0]), n(t2[1]),
            n(m2[0]), n(m2[1]), n(b2[0]), n(b2[1]))
        s.add(path(d, fill=s.lin(0, 10, 0, 120, [(0, "#A5703F"), (1, "#5E3A1E")]), stroke=OUT, sw=3))
    s.add(blob(64, 64, 40, 40, rng, 14, 0.05, fill=s.lin(0, 20, 0, 110, [(0, "#A5703F"), (1, "#5E3A1E")]),
               stroke=OUT, sw=3.5))
    wood_rings(s, 64, 62, 31, 30, rng)
    for a in (0.6, 2.4, 4.1):
        s.add(line([(64 + math.cos(a) * 7, 62 + math.sin(a) * 7), (64 + math.cos(a) * 26, 62 + math.sin(a) * 26)],
                   stroke="#A8743E", sw=2))
    s.add(ellipse(52, 48, 10, 4, -30, fill="#FFFFFF", op=0.35))
    return s


def rock_shape(s, cx, cy, rx, ry, rng, moss=True):
    p = blob_points(cx, cy, rx, ry, 8, 0.12, rng, 0.3)
    s.add(poly([(x + 3, y + 5) for x, y in p], fill="#000000", op=0.18))
    s.add(poly(p, fill=s.rad(cx - rx * 0.4, cy - ry * 0.5, max(rx, ry) * 1.7,
                             [(0, "#DDE1E5"), (0.5, STONE), (1, "#4C5157")]),
               stroke=OUT, sw=3.5))
    top = [(cx + (x - cx) * 0.55 - rx * 0.15, cy + (y - cy) * 0.5 - ry * 0.2) for x, y in p]
    s.add(poly(top, fill="#FFFFFF", op=0.22))
    s.add(line([p[2], (cx + rx * 0.1, cy + ry * 0.15), p[5]], stroke="#4C5157", sw=2, op=0.6))
    s.add(line([(cx + rx * 0.1, cy + ry * 0.15), p[7]], stroke="#4C5157", sw=1.8, op=0.5))
    if moss:
        s.add(blob(cx - rx * 0.45, cy + ry * 0.45, rx * 0.28, ry * 0.2, rng, 7, 0.3,
                   fill=GREEN_L, stroke=GREEN_D, sw=1.6))


def rock():
    """Kill rock: one grey boulder."""
    s = Svg(128, 128)
    rock_shape(s, 62, 62, 52, 48, random.Random(13))
    return s


def rock_wide():
    """A wide pile of boulders for long rock obstacles (about 2:1)."""
    s = Svg(256, 128)
    rng = random.Random(14)
    rock_shape(s, 70, 66, 56, 48, rng)
    rock_shape(s, 186, 62, 58, 50, rng, moss=False)
    rock_shape(s, 128, 80, 40, 34, rng)
    return s


def spikes():
    """Kill bar with steel spikes on both sides; left and right 32 px are
    caps, the middle 192 px tiles along x (period 32 px)."""
    s = Svg(256, 64)
    steel = s.lin(0, 4, 0, 30, [(0, STEEL_L), (1, STEEL_D)])
    steel2 = s.lin(0, 34, 0, 60, [(0, STEEL_D), (1, STEEL_L)])
    for x in range(16, 256, 32):
        s.add(poly([(x - 12, 25), (x, 3), (x + 12, 25)], fill=steel, stroke=OUT, sw=2.5))
        s.add(poly([(x - 12, 39), (x, 61), (x + 12, 39)], fill=steel2, stroke=OUT, sw=2.5))
        s.add(line([(x - 3, 20), (x, 8)], stroke="#FFFFFF", sw=1.6, op=0.8))
    beam = s.lin(0, 20, 0, 44, [(0, "#D05A44"), (0.5, "#9E3526"), (1, "#5E1C14")])
    s.add(rect(3, 20, 250, 24, 12, fill=beam, stroke=OUT, sw=3.5))
    s.add(line([(14, 25), (242, 25)], stroke="#F08A70", sw=2, op=0.7))
    for x in range(16, 256, 32):
        s.add(circle(x, 32, 3.2, fill="#E6E9EC", stroke=OUT, sw=1.6))
    return s


def fence_h():
    """Plain obstacle: a wooden rail fence along x; left and right 32 px are
    end posts, the middle 192 px tiles along x (period 64 px)."""
    s = Svg(256, 64)
    _fence(s)
    return s


def fence_v():
    """The same fence along y (for upright fences); top and bottom 32 px are
    end posts, the middle tiles along y (period 64 px)."""
    s = Svg(64, 256)
    inner = Svg(256, 64)
    inner.defs = s.defs
    inner._ids = 100
    _fence(inner)
    s.group("translate(64 0) rotate(90)", inner.body)
    return s


def _fence(s):
    rail = s.lin(0, 0, 0, 64, [(0, "#E3B57A"), (1, "#8A5A2E")])
    s.add(rect(0, 21, 256, 10, fill="#000000", op=0.15))
    s.add(rect(0, 17, 256, 10, 3, fill=rail, stroke=OUT, sw=2.5))
    s.add(rect(0, 37, 256, 10, 3, fill=rail, stroke=OUT, sw=2.5))
    for y in (22, 42):
        s.add(line([(4, y), (252, y)], stroke="#6E4324", sw=1.2, op=0.45))
    post = s.lin(0, 18, 0, 46, [(0, "#D9A66A"), (1, "#7A4C28")])
    for x in (16, 64, 128, 192, 240):
        s.add(rect(x - 11, 23, 24, 24, 5, fill="#000000", op=0.2))
        s.add(rect(x - 12, 20, 24, 24, 5, fill=post, stroke=OUT, sw=3))
        s.add(ellipse(x, 32, 6, 5, stroke="#8A5A2E", sw=1.5))
        s.add(line([(x - 7, 24), (x + 6, 24)], stroke="#F3CF9A", sw=1.6, op=0.8))


def fence_post():
    """A single short post or plank (fence caps); 9-slice 14 px top and bottom."""
    s = Svg(32, 128)
    s.add(rect(6, 6, 24, 120, 8, fill="#000000", op=0.18))
    s.add(rect(4, 3, 24, 120, 8, fill=s.lin(4, 0, 28, 0, [(0, "#E3B57A"), (1, "#7A4C28")]), stroke=OUT, sw=3))
    for x in (11, 17, 22):
        s.add(line([(x, 18), (x, 108)], stroke="#6E4324", sw=1.2, op=0.5))
    s.add(line([(9, 12), (9, 114)], stroke="#F3CF9A", sw=1.6, op=0.8))
    return s


def hole():
    """Dead zone: a round pit with a crumbly earth rim."""
    s = Svg(128, 128)
    rng = random.Random(21)
    s.add(ellipse(64, 66, 60, 58, fill="#000000", op=0.18))
    s.add(ellipse(64, 63, 59, 57, fill=s.lin(0, 0, 0, 128, [(0, "#C08A56"), (1, "#6B4328")]), stroke=OUT, sw=3.5))
    for _ in range(16):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(46, 54)
        s.add(circle(64 + math.cos(a) * d, 63 + math.sin(a) * d, rng.uniform(1.2, 2.6),
                     fill=rng.choice(["#E8BE82", "#7A4C28"])))
    s.add(blob(64, 66, 42, 40, rng, 11, 0.1, fill="#2A1B10"))
    s.add(blob(64, 68, 38, 35, rng, 11, 0.1,
               fill=s.rad(64, 74, 40, [(0, "#000000"), (0.55, "#0A0705"), (1, "#2E1F13")], 64, 84)))
    for a in (3.6, 5.6):
        x, y = 64 + math.cos(a) * 52, 63 + math.sin(a) * 50
        s.add(ellipse(x, y, 6, 4.5, math.degrees(a), fill=STONE, stroke=OUT, sw=1.8))
        s.add(ellipse(x - 1.5, y - 1.5, 2.5, 1.5, math.degrees(a), fill="#FFFFFF", op=0.6))
    return s


def trench():
    """Dead zone along x: a dark trench; 3-slice, the middle stretches."""
    s = Svg(256, 64)
    s.add(rect(2, 2, 252, 60, 28, fill=s.lin(0, 0, 0, 64, [(0, "#A8764A"), (1, "#6B4328")]),
               stroke=OUT, sw=3.5))
    s.add(rect(14, 12, 228, 42, 20, fill=s.lin(0, 12, 0, 54, [(0, "#030303"), (0.55, "#120C08"),
                                                              (1, "#3A2718")]),
               stroke="#2A1B10", sw=2.5))
    s.add(line([(30, 7), (226, 7)], stroke="#D7A978", sw=2.5, op=0.7))
    s.add(line([(30, 50), (226, 50)], stroke="#5A3A22", sw=2, op=0.7))
    return s


def nest():
    """The ants' nest the insects walk to: a long mound with entrances
    (drawn whole, 10 x 1.5 world units)."""
    s = Svg(640, 96)
    rng = random.Random(31)
    s.add(rect(8, 14, 628, 80, 40, fill="#000000", op=0.2))
    mound = s.lin(0, 6, 0, 90, [(0, "#D6A46B"), (0.5, "#A8703F"), (1, "#6B4328")])
    top = [(20 + i * 600 / 24, 10 + rng.uniform(-3, 3)) for i in range(25)]
    bot = [(620 - i * 600 / 24, 86 + rng.uniform(-3, 3)) for i in range(25)]
    d = "M%s,%s " % (n(top[0][0]), n(top[0][1]))
    d += " ".join("L%s,%s" % (n(x), n(y)) for x, y in top[1:])
    d += " Q%s,%s %s,%s " % (n(646), n(48), n(bot[0][0]), n(bot[0][1]))
    d += " ".join("L%s,%s" % (n(x), n(y)) for x, y in bot[1:])
    d += " Q%s,%s %s,%sZ" % (n(-6), n(48), n(top[0][0]), n(top[0][1]))
    s.add(path(d, fill=mound, stroke=OUT, sw=4))
    for _ in range(70):
        x, y = rng.uniform(30, 610), rng.uniform(18, 80)
        s.add(circle(x, y, rng.uniform(1, 2.6), fill=rng.choice(["#8A5A2E", "#E8BE82", "#7A4C28"])))
    for x in (90, 210, 320, 430, 550):
        s.add(ellipse(x, 52, 26, 15, fill="#E2B27A", stroke="#7A4C28", sw=2.5))
        s.add(ellipse(x, 54, 18, 10, fill=s.rad(x, 58, 18, [(0, "#050505"), (1, "#3A2718")]),
                      stroke=OUT, sw=2.5))
    s.add(line([(50, 20), (590, 20)], stroke="#F0C994", sw=3, op=0.5))
    return s


def nest_border():
    """The life border in front of the nest: a see-through warning band
    with dashes and chevrons toward the nest; tiles along x (period 64 px)."""
    s = Svg(256, 128)
    s.add(rect(0, 16, 256, 96, fill=s.lin(0, 16, 0, 112, [(0, RED, 0), (0.3, RED, 0.5), (0.5, RED, 0.7), (0.7, RED, 0.5), (1, RED, 0)])))
    for x in range(0, 256, 64):
        s.add(rect(x + 8, 58, 32, 12, 6, fill="#FFFFFF", op=0.85))
        s.add(poly([(x + 46, 48), (x + 56, 58), (x + 66, 48), (x + 66, 56), (x + 56, 66), (x + 46, 56)],
                   fill="#FFFFFF", op=0.85))
    s.add(rect(0, 30, 256, 4, fill="#FFFFFF", op=0.5))
    s.add(rect(0, 94, 256, 4, fill="#FFFFFF", op=0.5))
    return s


def wall_ribbon():
    """The drawn wall's ribbon: u along the stroke (tiles, period 128 px),
    v across it; neutral so that the zone colour tints it. The material
    draws it opaque; a dark rim along both edges sets the wall off from
    a ground of its own zone colour."""
    s = Svg(128, 32)
    s.add(rect(0, 0, 128, 32, fill=s.lin(0, 0, 0, 32, [(0, "#9A9A9A"), (0.12, "#D6D6D6"), (0.3, "#FFFFFF"),
                                                     (0.7, "#F2F2F2"), (0.88, "#C8C8C8"), (1, "#8A8A8A")])))
    s.add(rect(0, 0, 128, 5, fill="#2E2E2E"))
    s.add(rect(0, 27, 128, 5, fill="#2E2E2E"))
    for x in (0, 32, 64, 96, 128):
        s.add(poly([(x - 12, 9), (x - 4, 9), (x + 6, 16), (x - 4, 23), (x - 12, 23), (x - 2, 16)],
                   fill="#D2D2D2"))
    s.add(rect(0, 6, 128, 2, fill="#FFFFFF", op=0.9))
    return s


def shadow():
    """A soft round shadow to lay under insects and small objects."""
    s = Svg(64, 64)
    s.add(circle(32, 32, 31, fill=s.rad(32, 32, 31, [(0, "#000000", 0.55), (0.55, "#000000", 0.35),
                                                     (1, "#000000", 0)])))
    return s


def blood_splash():
    """A splash particle: white, so that the particle colour tints it."""
    s = Svg(64, 64)
    rng = random.Random(41)
    s.add(blob(32, 32, 17, 15, rng, 10, 0.25, fill="#F2F2F2"))
    for k in range(6):
        a = k * 1.047 + rng.uniform(-0.3, 0.3)
        d = rng.uniform(20, 27)
        s.add(circle(32 + math.cos(a) * d, 32 + math.sin(a) * d, rng.uniform(2.5, 4.5), fill="#F2F2F2"))
    s.add(ellipse(27, 27, 6, 3.5, -30, fill="#FFFFFF"))
    return s


def blood_puddle():
    """The puddle left on the ground: light grey with white gloss, for tint."""
    s = Svg(128, 128)
    rng = random.Random(42)
    s.add(blob(64, 66, 44, 38, rng, 12, 0.22, fill="#CFCFCF"))
    s.add(blob(62, 62, 36, 30, rng, 11, 0.2, fill="#DEDEDE"))
    for k in range(7):
        a = k * 0.9 + rng.uniform(-0.3, 0.3)
        d = rng.uniform(48, 58)
        s.add(circle(64 + math.cos(a) * d, 64 + math.sin(a) * d * 0.9, rng.uniform(3, 6), fill="#CFCFCF"))
    s.add(ellipse(50, 50, 14, 6, -25, fill="#FFFFFF", op=0.8))
    s.add(circle(72, 44, 3, fill="#FFFFFF", op=0.8))
    return s


# ---------------------------------------------------------------- icons


def icon_coin(s=None):
    """A gold coin with a star (also the inline coin sprite)."""
    s = s or Svg(128, 128)
    s.add(circle(66, 68, 56, fill="#000000", op=0.2))
    s.add(circle(64, 64, 56, fill=GOLD_D, stroke=OUT, sw=4))
    s.add(circle(64, 60, 53, fill=s.rad(46, 38, 70, [(0, GOLD_L), (0.55, GOLD), (1, "#E09A1E")])))
    s.add(circle(64, 60, 40, stroke=GOLD_D, sw=4))
    star = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 24 if k % 2 == 0 else 10.5
        star.append((64 + math.cos(a) * r, 62 + math.sin(a) * r))
    s.add(poly([(x + 1.5, y + 2.5) for x, y in star], fill=GOLD_D))
    s.add(poly(star, fill=s.lin(0, 38, 0, 86, [(0, "#FFF6C8"), (1, GOLD_L)])))
    s.add(path("M28,46 A40,40 0 0 1 60,22", stroke="#FFFFFF", sw=6, op=0.6))
    return s


def icon_wall():
    """Wall material: a small stack of bricks in the wall's blue."""
    s = Svg(128, 128)
    s.add(rect(14, 30, 106, 92, 14, fill="#000000", op=0.2))
    rows = [(84, [(10, 54), (66, 54)]), (54, [(10, 26), (38, 54), (94, 26)]), (24, [(24, 54), (80, 26)])]
    for y, bricks in rows:
        for x, w in bricks:
            s.add(rect(x, y, w - 2, 28, 6, fill=s.lin(0, y, 0, y + 28, [(0, BLUE_L), (0.5, BLUE), (1, BLUE_D)]),
                       stroke=OUT, sw=3.5))
            s.add(rect(x + 5, y + 4, w - 14, 6, 3, fill="#FFFFFF", op=0.5))
    return s


def icon_life():
    """Life: a glossy red heart."""
    s = Svg(128, 128)
    d = "M64,112 C30,88 8,66 10,42 C12,22 30,12 44,14 C54,15 60,22 64,30 C68,22 74,15 84,14 C98,12 116,22 118,42 C120,66 98,88 64,112Z"
    s.add('<path d="%s" transform="translate(3 5)"%s/>' % (d, paint(fill="#000000", op=0.2)))
    s.add(path(d, fill=s.rad(44, 36, 90, [(0, RED_L), (0.5, RED), (1, RED_D)]), stroke=OUT, sw=4))
    s.add(ellipse(38, 38, 14, 9, -35, fill="#FFFFFF", op=0.55))
    s.add(circle(56, 30, 3.5, fill="#FFFFFF", op=0.55))
    return s


def icon_force():
    """Force: a dumbbell with orange weights."""
    s = Svg(128, 128)
    s.group("rotate(-30 64 64)", [
        rect(14, 60, 104, 14, 6, fill="#000000", op=0.2),
        rect(12, 56, 104, 14, 6, fill=s.lin(0, 56, 0, 70, [(0, STEEL_L), (1, STEEL_D)]), stroke=OUT, sw=3.5),
    ] + [
        rect(x, 30, w, 66, 8, fill=s.lin(x, 0, x + w, 0, [(0, ORANGE_L), (1, ORANGE_D)]), stroke=OUT, sw=3.5)
        for x, w in ((8, 16), (24, 14), (90, 14), (104, 16))
    ] + [rect(x + 3, 36, 4, 40, 2, fill="#FFFFFF", op=0.5) for x in (8, 24, 90, 104)])
    return s


def icon_hammer():
    """Hammer: steel head on a wooden handle (the material refill track)."""
    s = Svg(128, 128)
    s.group("rotate(35 64 64)", [
        rect(58, 40, 14, 84, 6, fill="#000000", op=0.2),
        rect(56, 36, 14, 84, 6, fill=s.lin(56, 0, 70, 0, [(0, WOOD_L), (1, WOOD_D)]), stroke=OUT, sw=3.5),
        rect(22, 10, 82, 34, 8, fill=s.lin(0, 10, 0, 44, [(0, STEEL_L), (1, STEEL_D)]), stroke=OUT, sw=4),
        rect(28, 15, 70, 7, 3, fill="#FFFFFF", op=0.6),
        rect(96, 8, 14, 38, 5, fill=s.lin(0, 8, 0, 46, [(0, "#D8DEE4"), (1, STONE_D)]), stroke=OUT, sw=3.5),
    ])
    return s


def icon_lock():
    """Lock: a padlock for locked tabs."""
    s = Svg(128, 128)
    s.add(path("M38,60 V42 A26,26 0 0 1 90,42 V60", stroke=OUT, sw=16))
    s.add(path("M38,60 V42 A26,26 0 0 1 90,42 V60", stroke=s.lin(0, 16, 0, 60, [(0, STEEL_L), (1, STEEL_D)]),
               sw=9))
    s.add(rect(20, 56, 90, 64, 14, fill="#000000", op=0.2))
    s.add(rect(18, 52, 92, 64, 14, fill=s.lin(0, 52, 0, 116, [(0, GOLD_L), (0.5, GOLD), (1, GOLD_D)]),
               stroke=OUT, sw=4))
    s.add(rect(26, 58, 76, 10, 5, fill="#FFFFFF", op=0.45))
    s.add(circle(64, 80, 8, fill=OUT))
    s.add(rect(60, 82, 8, 20, 3, fill=OUT))
    return s


def tab_icon_home():
    """Tab icon of the Main panel: a round ant-hill home with a door."""
    s = Svg(128, 128)
    s.add(path("M10,110 C16,52 40,22 64,22 C88,22 112,52 118,110Z", fill="#000000", op=0.2,
               extra=' transform="translate(2 4)"'))
    s.add(path("M10,110 C16,52 40,22 64,22 C88,22 112,52 118,110Z",
               fill=s.lin(0, 22, 0, 110, [(0, "#E0B07A"), (1, WOOD)]), stroke=OUT, sw=4))
    s.add(path("M44,110 V82 A20,20 0 0 1 84,82 V110Z", fill=s.lin(0, 62, 0, 110, [(0, "#3A2718"), (1, "#120C08")]),
               stroke=OUT, sw=3.5))
    for x, y in ((34, 70), (90, 64), (60, 44), (78, 92), (26, 96)):
        s.add(circle(x, y, 3, fill="#8A5A2E"))
    s.add(path("M30,60 C38,42 50,34 62,32", stroke="#FFFFFF", sw=5, op=0.5))
    return s


def tab_icon_upgrade():
    """Tab icon of the Upgrade panel: a green arrow up."""
    s = Svg(128, 128)
    d = "M64,8 L116,62 H86 V118 H42 V62 H12Z"
    s.add('<path d="%s" transform="translate(3 4)"%s/>' % (d, paint(fill="#000000", op=0.2)))
    s.add(path(d, fill=s.lin(0, 8, 0, 118, [(0, GREEN_L), (0.5, GREEN), (1, GREEN_D)]), stroke=OUT, sw=4))
    s.add(path("M30,56 L64,20 L74,30", stroke="#FFFFFF", sw=5, op=0.6))
    return s


def tab_icon_draw():
    """Tab icon of the Drawing panel: a pencil drawing a wall line."""
    s = Svg(128, 128)
    s.add(path("M10,108 C30,90 50,118 70,100", stroke=OUT, sw=11))
    s.add(path("M10,108 C30,90 50,118 70,100", stroke=BLUE, sw=6))
    s.group("rotate(45 64 64)", [
        rect(50, 6, 28, 18, 5, fill="#F29AA0", stroke=OUT, sw=3.5),
        rect(50, 22, 28, 8, fill=STONE_L, stroke=OUT, sw=3),
        rect(50, 29, 28, 58, fill=s.lin(50, 0, 78, 0, [(0, ORANGE_L), (1, ORANGE_D)]), stroke=OUT, sw=3.5),
        poly([(50, 86), (78, 86), (64, 118)], fill=WOOD_L, stroke=OUT, sw=3.5),
        poly([(59, 106), (69, 106), (64, 118)], fill=OUT),
        rect(55, 32, 5, 50, 2, fill="#FFFFFF", op=0.5),
    ])
    return s


# ---------------------------------------------------------------- interface


def button(face_l, face, face_d, lip, pressed, gloss=0.4):
    """A 3-D pill button; pressed: the face sits lower on a thinner lip.
    `gloss` is the opacity of the white shine across the top of the face."""
    s = Svg(256, 128)
    drop = 10 if pressed else 0
    s.add(rect(4, 10 + drop, 248, 114 - drop, 30, fill="#000000", op=0.2))
    s.add(rect(4, 4 + drop, 248, 114 - drop, 30, fill=lip, stroke=OUT, sw=4))
    s.add(rect(4, 4 + drop, 248, 102 - drop * 0.2 - drop, 30,
               fill=s.lin(0, 4 + drop, 0, 106, [(0, face_l), (0.55, face), (1, face_d)]), stroke=OUT, sw=4))
    s.add(rect(18, 11 + drop, 220, 30, 15, fill="#FFFFFF", op=gloss * 0.75 if pressed else gloss))
    return s


BUTTONS = {
    "orange": (ORANGE_L, ORANGE, "#E08A1C", ORANGE_D),
    "green": (GREEN_L, GREEN, "#3E8C3E", GREEN_D),
    "blue": (BLUE_L, BLUE, "#3E95D0", BLUE_D),
    # Dark enough that the white labels of an inactive button (an upgrade out
    # of reach) still read on it.
    "grey": ("#7D848C", "#656C74", "#555B63", "#3F444A"),
}
# The shine runs under the top line of a card's label; the grey keeps it faint.
GLOSS = {"grey": 0.12}


def panel():
    """A cream card for dialogs and upgrade cards; 9-slice 48 px."""
    s = Svg(256, 256)
    s.add(rect(6, 12, 244, 240, 40, fill="#000000", op=0.25))
    s.add(rect(4, 4, 248, 240, 40, fill=CREAM_D, stroke=OUT, sw=5))
    s.add(rect(4, 4, 248, 228, 40, fill=s.lin(0, 4, 0, 232, [(0, "#FFFBEA"), (1, CREAM)]), stroke=OUT, sw=5))
    s.add(rect(16, 16, 224, 204, 30, stroke="#FFFFFF", sw=3, op=0.7))
    return s


def panel_dark():
    """A see-through dark plate behind HUD items; 9-slice 32 px."""
    s = Svg(128, 128)
    s.add(rect(2, 2, 124, 124, 30, fill="#0E1A13", op=0.55))
    s.add(rect(4, 4, 120, 120, 28, stroke="#FFFFFF", sw=2, op=0.15))
    return s


def plate_solid():
    """The dark plate with almost nothing showing through, for a text over the
    busy field (the Win panel's payout); 9-slice 32 px."""
    s = Svg(128, 128)
    s.add(rect(2, 2, 124, 124, 30, fill="#0E1A13", op=0.92))
    s.add(rect(4, 4, 120, 120, 28, stroke="#FFFFFF", sw=2, op=0.2))
    return s


def banner(light, base, dark, tail):
    """A ribbon banner for the win and fail titles; 9-slice, the 112 px
    tails stay whole."""
    s = Svg(512, 176)
    for side in (-1, 1):
        x0 = 0 if side < 0 else 512
        pts_ = [(x0, 56), (x0 - side * 110, 56), (x0 - side * 110, 150), (x0, 150), (x0 - side * 30, 103)]
        s.add(poly([(x + 3, y + 5) for x, y in pts_], fill="#000000", op=0.2))
        s.add(poly(pts_, fill=tail, stroke=OUT, sw=4))
        s.add(poly([(x0 - side * 110, 124), (x0 - side * 76, 150), (x0 - side * 110, 150)], fill=dark, stroke=OUT,
                   sw=3.5))
    s.add(rect(80, 22, 352, 112, 16, fill="#000000", op=0.2))
    s.add(rect(76, 14, 360, 112, 16, fill=s.lin(0, 14, 0, 126, [(0, light), (0.5, base), (1, dark)]),
               stroke=OUT, sw=4))
    s.add(rect(90, 24, 332, 18, 9, fill="#FFFFFF", op=0.35))
    s.add(line([(92, 112), (420, 112)], stroke=dark, sw=3, op=0.6))
    return s


def bg_main():
    """Background of the Main panel: dark green leaves and ant trails; tiles."""
    s = Svg(256, 256)
    rng = random.Random(51)
    s.add(rect(0, 0, 256, 256, fill=BG_GREEN))
    for _ in range(14):
        x, y, rot = rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(0, 180)
        r = rng.uniform(14, 24)

        def leaf(px, py, rot=rot, r=r):
            return ['<g transform="translate(%s %s) rotate(%s)">' % (n(px), n(py), n(rot)),
                    path("M%s,0 Q0,%s %s,0 Q0,%s %s,0Z" % (n(-r), n(-r * 0.55), n(r), n(r * 0.55), n(-r)),
                         fill=BG_GREEN_L),
                    line([(-r * 0.8, 0), (r * 0.8, 0)], stroke=BG_GREEN, sw=1.6), "</g>"]
        wrapped(s, x, y, r + 2, leaf)
    # A dotted trail that wraps across the tile.
    for i in range(32):
        t = i / 32
        x = t * 256
        y = 128 + 60 * math.sin(2 * math.pi * t) + (4 if i % 2 else -4)
        s.add(ellipse(x, y, 2.6, 1.8, fill="#3C6A4B"))
    return s


def bar_back():
    """Track behind every progress fill; 9-slice 24 px."""
    s = Svg(128, 48)
    s.add(rect(2, 2, 124, 44, 22, fill=s.lin(0, 2, 0, 46, [(0, "#101813"), (1, "#2C3D33")]), stroke=OUT, sw=4))
    s.add(rect(8, 6, 112, 6, 3, fill="#000000", op=0.35))
    return s


def bar_fill(light, base, dark):
    """A glossy fill inside the track (same size, inset by the outline);
    9-slice 24 px."""
    s = Svg(128, 48)
    s.add(rect(6, 6, 116, 36, 18, fill=s.lin(0, 6, 0, 42, [(0, light), (0.5, base), (1, dark)])))
    s.add(rect(14, 10, 100, 9, 4.5, fill="#FFFFFF", op=0.45))
    return s


def tab(selected):
    """A bottom-bar tab; selected is bright and stands out; 9-slice 48 px."""
    s = Svg(256, 192)
    if selected:
        s.add(path(rounded_top(4, 4, 248, 188, 40), fill=ORANGE_D, stroke=OUT, sw=5))
        s.add(path(rounded_top(4, 4, 248, 176, 40),
                   fill=s.lin(0, 4, 0, 180, [(0, "#FFE9A8"), (0.5, ORANGE_L), (1, ORANGE)]), stroke=OUT, sw=5))
        s.add(rect(20, 14, 216, 30, 15, fill="#FFFFFF", op=0.45))
    else:
        s.add(path(rounded_top(4, 4, 248, 188, 40), fill="#16291D", stroke=OUT, sw=5))
        s.add(path(rounded_top(4, 4, 248, 180, 40),
                   fill=s.lin(0, 4, 0, 184, [(0, "#3F6E4E"), (1, "#24452F")]), stroke=OUT, sw=5))
        s.add(rect(20, 14, 216, 24, 12, fill="#FFFFFF", op=0.12))
    return s


def rounded_top(x, y, w, h, r):
    return ("M%s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%sZ"
            % (n(x), n(y + h), n(y + r), n(r), n(r), n(x + r), n(y), n(x + w - r), n(r), n(r), n(x + w),
               n(y + r), n(y + h)))


def price_tag():
    """The price tag over a buyable map object: a ticket with notches and a
    stitched edge; 9-slice 36 px."""
    s = Svg(256, 128)
    d = ("M28,10 H228 A22,22 0 0 1 250,32 V50 A14,14 0 0 0 250,78 V96 A22,22 0 0 1 228,118 H28 "
         "A22,22 0 0 1 6,96 V78 A14,14 0 0 0 6,50 V32 A22,22 0 0 1 28,10Z")
    s.add('<path d="%s" transform="translate(3 5)"%s/>' % (d, paint(fill="#000000", op=0.25)))
    s.add(path(d, fill=s.lin(0, 10, 0, 118, [(0, "#FFE08A"), (0.5, ORANGE_L), (1, ORANGE)]), stroke=OUT, sw=4))
    s.add(rect(28, 22, 200, 84, 14, stroke=CREAM, sw=3, extra=' stroke-dasharray="10 7"'))
    s.add(rect(34, 16, 188, 16, 8, fill="#FFFFFF", op=0.4))
    return s


def finger():
    """The tutorial's pointing hand, fingertip up at the pivot."""
    s = Svg(128, 128)
    glove = s.lin(30, 0, 100, 0, [(0, "#FFFFFF"), (1, "#DCD6E8")])
    hand = ("M54,14 A10,10 0 0 1 74,14 V56 C80,52 88,54 90,60 C96,56 104,60 104,68 C110,66 116,72 114,80 "
            "V92 C114,106 102,114 88,114 H62 C50,114 42,108 38,98 L24,70 C20,62 30,56 36,62 L54,80Z")
    s.add('<path d="%s" transform="translate(3 4)"%s/>' % (hand, paint(fill="#000000", op=0.25)))
    s.add(path(hand, fill=glove, stroke=OUT, sw=4))
    for d in ("M74,56 V72", "M90,60 V74", "M104,68 V80"):
        s.add(path(d, stroke=OUT, sw=3))
    s.add(path("M60,18 V62", stroke="#FFFFFF", sw=4, op=0.8))
    s.add(rect(56, 108, 58, 16, 6, fill=s.lin(0, 108, 0, 124, [(0, BLUE_L), (1, BLUE_D)]), stroke=OUT, sw=3.5))
    return s


def arrow():
    """The tutorial arrow, pointing down; its tip is the pivot."""
    s = Svg(96, 128)
    d = "M32,6 H64 A4,4 0 0 1 68,10 V64 H88 L48,122 L8,64 H28 V10 A4,4 0 0 1 32,6Z"
    s.add('<path d="%s" transform="translate(3 3)"%s/>' % (d, paint(fill="#000000", op=0.25)))
    s.add(path(d, fill=s.lin(0, 6, 0, 122, [(0, "#FFF0A0"), (0.5, ORANGE_L), (1, "#EE8A1A")]),
               stroke=OUT, sw=4))
    s.add(path("M36,14 V66 H22", stroke="#FFFFFF", sw=4, op=0.65))
    return s


def iris():
    """The tutorial highlight: clear in the middle, a bright ring, then the
    rest of the screen dimmed (the corners stay at the last stop)."""
    s = Svg(256, 256)
    s.add(rect(0, 0, 256, 256, fill=s.rad(128, 128, 128, [
        (0, "#000000", 0), (0.62, "#000000", 0), (0.7, "#FFF4D6", 0.95), (0.76, GOLD, 0.75),
        (0.84, "#000000", 0.5), (1, "#000000", 0.62)])))
    return s


# ---------------------------------------------------------------- registry

# (file, builder, slot, pivot / orientation, 9-slice or tiling)
ASSETS = [
    ("ground_regular.svg", ground_soil, "Drawing zone `Regular` (type 0): packed soil with pebbles and cracks",
     "centre", "tiles in x and y; neutral light grey: the zone colour tints it"),
    ("ground_double.svg", ground_grass, "Drawing zone `Double` (type 2): grass tufts and small flowers",
     "centre", "tiles in x and y; neutral, tinted by the zone colour"),
    ("ground_triple.svg", ground_sand, "Drawing zone `Triple` (type 3): rippled sand with grains",
     "centre", "tiles in x and y; neutral, tinted by the zone colour"),
    ("ground_backdrop.svg", ground_backdrop, "Earth behind and around the drawing zones (own colours, white tint)",
     "centre", "tiles in x and y"),
    ("log.svg", log, "Kill obstacle, long bar (`KillLog`, `KillShelf*`-like wooden ones as wanted)",
     "centre; lies along x", "3-slice: left 40, right 40; middle stretches along x"),
    ("spikes.svg", spikes, "Kill obstacle, long spiked bar (`KillShelf*`, `KillLedge`, `KillRidge`, `KillSill`, "
     "`KillRoof*`, `KillWing*`, `KillGate*`, `KillFloor`)", "centre; lies along x",
     "3-slice: left 32, right 32; middle 192 px tiles along x, period 32 px (stretching shows wide spikes)"),
    ("stump.svg", stump, "Kill obstacle `KillStump` (square-ish ones; long stumps use log.svg)", "centre", "whole"),
    ("rock.svg", rock, "Kill obstacle `KillRock*`, `KillStone*` (about 1:1)", "centre", "whole"),
    ("rock_wide.svg", rock_wide, "Buyable rock content `Rock` and other rocks about 2:1 or wider", "centre",
     "whole (stretch to the box)"),
    ("fence_h.svg", fence_h, "Plain obstacle along x (`Fence*`, `Lid`, `Plate`, `Gate*`)", "centre; lies along x",
     "3-slice: left 32, right 32; middle 192 px tiles along x, period 64 px"),
    ("fence_v.svg", fence_v, "Plain obstacle along y (`FenceDivider`, upright `Fence`)", "centre; lies along y",
     "3-slice: top 32, bottom 32; middle 192 px tiles along y, period 64 px"),
    ("fence_post.svg", fence_post, "Plain obstacle caps (`Cap*`, `Fence*Cap`, `FenceHole*`, short posts)", "centre",
     "9-slice: top 14, bottom 14, left 0, right 0"),
    ("hole.svg", hole, "Dead zone, round (`Hole`, `Sinkhole`, `Pit*` near 1:1)", "centre", "whole"),
    ("trench.svg", trench, "Dead zone, long (`Trench`, `HoleTrench`, `Hole*` wider than 2:1, `Pit*`)",
     "centre; lies along x", "3-slice: left 40, right 40; middle stretches along x"),
    ("nest.svg", nest, "The nest (`Nest`, target zone, 10 x 1.5 units)", "centre", "whole"),
    ("nest_border.svg", nest_border, "The life border in front of the nest (`LifeBorder`, 20 x 2 units)",
     "centre", "tiles along x (period 64 px); see-through, draw with white tint"),
    ("wall_ribbon.svg", wall_ribbon, "Texture of a drawn wall's ribbon mesh (`materials/wall.json`)",
     "u along the stroke, v across (v 0 = one edge, 1 = the other)",
     "tiles along u (period 128 px, one tile per 4 x the ribbon width); neutral, tinted by `_BaseColor`, drawn opaque (`_Surface` 0); dark 5 px rims along both edges"),
]
for size, label in (("small", "`SmallAnt` (typeId 0): red ant"), ("medium", "`MediumAnt` (typeId 1): brown soldier ant"),
                    ("big", "`BigAnt` (typeId 2): violet beetle")):
    ASSETS.append(("insect_%s_stand.svg" % size, lambda size=size: insect(size, None),
                   "%s, standing (\"speed\" 0)" % label, "centre; head toward +x", "whole"))
    for f in range(4):
        ASSETS.append(("insect_%s_walk%d.svg" % (size, f), lambda size=size, f=f: insect(size, f),
                       "%s, walk frame %d of 4 (loop 0-1-2-3 while \"speed\" is 1)" % (label, f),
                       "centre; head toward +x", "whole"))
ASSETS += [
    ("shadow.svg", shadow, "Soft round shadow blob under insects and small objects", "centre",
     "whole; black with alpha, stretch to the caster's footprint"),
    ("blood_splash.svg", blood_splash, "Particle of `InsectBloodFx`", "centre",
     "whole; white, tinted by the particle colour"),
    ("blood_puddle.svg", blood_puddle, "Particle of `InsectBloodPuddleFx` (lies on the ground)", "centre",
     "whole; light grey with white gloss, tinted by the particle colour"),
    ("icon_coin.svg", icon_coin, "Coin icon; inline sprite 3 of the text atlas", "centre", "whole"),
    ("icon_wall.svg", icon_wall, "Wall material (`Ham`) icon; inline sprite 0 (price tags)", "centre", "whole"),
    ("icon_life.svg", icon_life, "Life icon (life bar, `Life` upgrade); inline sprite 1", "centre", "whole"),
    ("icon_force.svg", icon_force, "Force icon (`Force` upgrade); inline sprite 2", "centre", "whole"),
    ("icon_hammer.svg", icon_hammer, "Hammer icon (`Hammer` upgrade: material refill)", "centre", "whole"),
    ("icon_lock.svg", icon_lock, "`lockSprite` of a locked bottom-bar tab", "centre", "whole"),
    ("tab_icon_home.svg", tab_icon_home, "`iconSprite` of the `Main` tab", "centre", "whole"),
    ("tab_icon_upgrade.svg", tab_icon_upgrade, "`iconSprite` of the `Upgrade` tab", "centre", "whole"),
    ("tab_icon_draw.svg", tab_icon_draw, "`iconSprite` of the `Drawing` tab", "centre", "whole"),
    ("tab_selected.svg", lambda: tab(True), "`selecte` sprite of a bottom-bar tab", "bottom centre",
     "9-slice: 48 all sides"),
    ("tab_normal.svg", lambda: tab(False), "`normal` sprite of a bottom-bar tab", "bottom centre",
     "9-slice: 48 all sides"),
]
for name, (fl, fc, fd, lip) in BUTTONS.items():
    use = {"orange": "Main action buttons (PLAY, COLLECT, RETRY): `Other[0]`",
           "green": "Upgrade buttons that can be bought: `Other[1]`",
           "blue": "Secondary buttons: `Other[2]`",
           "grey": "Inactive look (`disable`), any button"}[name]
    ASSETS.append(("button_%s_up.svg" % name, lambda a=(fl, fc, fd, lip), g=GLOSS.get(name, 0.4): button(*a, False, g),
                   "%s, `up`" % use, "centre", "9-slice: left 40, right 40, top 36, bottom 44"))
    ASSETS.append(("button_%s_down.svg" % name, lambda a=(fl, fc, fd, lip), g=GLOSS.get(name, 0.4): button(*a, True, g),
                   "%s, `down` (pressed: face 10 px lower)" % use, "centre",
                   "9-slice: left 40, right 40, top 36, bottom 44"))
ASSETS += [
    ("panel.svg", panel, "Dialog and card background (upgrade cards, Win/Fail bodies)", "centre",
     "9-slice: 48 all sides"),
    ("panel_dark.svg", panel_dark, "See-through plate behind HUD items (`Hud`, debug console)", "centre",
     "9-slice: 32 all sides"),
    ("plate_solid.svg", plate_solid, "Nearly opaque plate under the Win panel's payout (`Plate`), so that nothing of the "
     "field behind shows through", "centre", "9-slice: 32 all sides"),
    ("banner_win.svg", lambda: banner(GOLD_L, GOLD, GOLD_D, ORANGE_D), "Win panel `Banner` (YOU WIN)", "centre",
     "9-slice: left 112, right 112, top 40, bottom 48"),
    ("banner_fail.svg", lambda: banner(RED_L, RED, RED_D, "#7E2418"), "Fail panel `Banner` (FAILED)", "centre",
     "9-slice: left 112, right 112, top 40, bottom 48"),
    ("bg_main.svg", bg_main, "Main panel background (`MainPanel` image)", "centre", "tiles in x and y"),
    ("bar_back.svg", bar_back, "Track of the progress bars (`Walls`, `Progress`, `Life`)", "centre",
     "9-slice: 24 all sides"),
    ("bar_fill_blue.svg", lambda: bar_fill(BLUE_L, BLUE, BLUE_D), "Wall-material refill fill (`Walls/Fill`)",
     "left centre", "9-slice: 24 all sides; horizontal fill cuts from the right"),
    ("bar_fill_orange.svg", lambda: bar_fill(ORANGE_L, ORANGE, ORANGE_D), "Spawn progress fill (`Progress/Fill`)",
     "left centre", "9-slice: 24 all sides"),
    ("bar_fill_red.svg", lambda: bar_fill(RED_L, RED, RED_D), "Life fill (`Life/Fill`)", "left centre",
     "9-slice: 24 all sides"),
    ("price_tag.svg", price_tag, "`UnlockableSpriteInfo` price tag background (`PriceTag`)", "centre",
     "9-slice: 36 all sides; text goes in the middle"),
    ("finger.svg", finger, "Tutorial finger (`TutoFinger`, drawing hint)", "fingertip: (64, 6) px from top left",
     "whole"),
    ("arrow.svg", arrow, "Tutorial arrow (`TutorialArrow`, points down)", "tip: bottom centre (48, 122)", "whole"),
    ("iris.svg", iris, "Tutorial highlight iris (`UIIris*`): clear hole, ring, dimmed outside", "centre",
     "whole; fill the rest of the screen with the corner colour (black, alpha 0.62)"),
]


def size_of(svg_text):
    head = svg_text.split(">", 1)[0]
    w = int(head.split('width="')[1].split('"')[0])
    h = int(head.split('height="')[1].split('"')[0])
    return w, h


def manifest(rows):
    out = ["# Art", "",
           "Generated by `tools/make_art.py` together with the files in `assets/art/`;",
           "edit the script, not this page. Every image is an SVG drawn from code, made to be",
           "rasterised through SDL2_image at the size given (or at a multiple of it: they scale",
           "cleanly). Sizes are pixels; 9-slice borders are pixels of that size, counted from",
           "each edge. Nothing carries text: labels are drawn by the engine with the packaged font.",
           "",
           "## Conventions", "",
           "- **Insects face +x**: the head points to the right of the image (+x in the",
           "  world with the sprite unrotated), so the sprite's rotation about z is",
           "  `atan2(vy, vx)` of the walking direction. The sprite is square; the",
           "  templates draw it as a square of 2.3 (small), 2.6 (medium) and 3.0 (big)",
           "  world units, larger than the bodies they collide with, so that the smallest",
           "  stays about 24 px long at the far end of the field at 540 x 960 with the",
           "  camera pulled back as far as it goes. A dark rim of `RIM` image pixels",
           "  around the body parts and legs sets them off from every ground, where the",
           "  far end is beyond the shadows' reach. The walk cycle is",
           "  four frames (`walk0` to `walk3`, about 10 frames per second at speed 1,",
           "  looping) and `stand` while the animation parameter \"speed\" is 0.",
           "- **Tint-ready images**: the grounds, the wall ribbon and the blood sprites are",
           "  neutral greys or white, so the colour their renderer multiplies in (zone colour,",
           "  `_BaseColor`, particle colour) is the colour seen. All other images carry their",
           "  own colours and want a white tint.",
           "- **Grounds** tile: one 256 px tile per 8 x 8 world units (UV = world position / 8),",
           "  rasterised at 256 px for a 540 px wide window and at 512 px for 1080 px. Their",
           "  patterns read best drawn opaque, or nearly so, over `ground_backdrop.svg`; at the",
           "  worlds' sprite alpha of 0.35 the zone colour shows but the pattern fades.",
           "- **Tiled slices**: where a file says the middle tiles, repeat the middle band",
           "  along the object's length (about one band height per world unit of thickness);",
           "  caps stay whole. Where it says stretches, a plain 3- or 9-slice stretch is right.",
           "- **Inline sprite atlas** (`<sprite index=N>` in rich text), in order: 0",
           "  `icon_wall.svg` (wall material, the price tags' currency), 1 `icon_life.svg`,",
           "  2 `icon_force.svg`, 3 `icon_coin.svg` (the coin). Rasterise them at the text's",
           "  line height.",
           "- **Press sprites**: a `UIBetterButtonProfile` look is an `up` and a `down`",
           "  pair; the down image already draws the face 10 px lower, so a small",
           "  `pressOffset` on the label reads with it.",
           "- Pivot \"centre\" is the middle of the image; other pivots are given in pixels",
           "  from the top left.",
           "",
           "## Files", "",
           "| File | Size (px) | Slot | Pivot / orientation | Slicing / tiling |",
           "|---|---|---|---|---|"]
    for name, w, h, slot, pivot, slicing in rows:
        out.append("| `%s` | %d x %d | %s | %s | %s |" % (name, w, h, slot, pivot, slicing))
    return "\n".join(out) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    files = {}
    rows = []
    for name, build, slot, pivot, slicing in ASSETS:
        text = build().text()
        files[ART / name] = text
        w, h = size_of(text)
        rows.append((name, w, h, slot, pivot, slicing))
    files[DOC] = manifest(rows)
    stale = [p for p, t in files.items() if not p.exists() or p.read_text() != t]
    extra = sorted(set(ART.glob("*.svg")) - set(files)) if ART.exists() else []
    if check:
        for p in stale:
            print("out of date: %s" % p.relative_to(ROOT))
        for p in extra:
            print("not made by this script: %s" % p.relative_to(ROOT))
        return 1 if stale or extra else 0
    ART.mkdir(parents=True, exist_ok=True)
    for p in stale:
        p.write_text(files[p])
    for p in extra:
        p.unlink()
    print("%d files written, %d unchanged" % (len(stale), len(files) - len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

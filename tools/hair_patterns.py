#!/usr/bin/env python3
"""Writes the hair pattern images of data/hair/ pixel by pixel.

A pattern's pixels carry meaning: alpha above 0.5 is hair, red below 0.05 a strand to keep,
red above 0.95 a strand to cut. Rasterising vector art would antialias every border into a
band of undefined strands, so each pattern is a set of shapes sampled once per pixel centre,
with hard edges. Coordinates are world units relative to the pattern's node (the head centre
for hair, the chin for the beard), y up.

Beside each hair pattern it writes NAME_wanted.png, the small picture of the finished cut a
customer thinks of: a face under the pattern's keep area, outlined. That one is only a picture
and is drawn smooth.

Run from the repository root: python3 tools/hair_patterns.py
"""
import math
import os
import struct
import zlib

PIXELS_PER_UNIT = 20
CUT = (255, 64, 64, 255)     # red 1.0: cut
KEEP = (0, 96, 255, 255)     # red 0.0: keep
EMPTY = (0, 0, 0, 0)


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def above(y0):
    return lambda x, y: y >= y0


def below(y0):
    return lambda x, y: y < y0


def left_of(x0):
    return lambda x, y: x < x0


def band(half_width):
    return lambda x, y: abs(x) <= half_width


def both(*tests):
    return lambda x, y: all(t(x, y) for t in tests)


def either(*tests):
    return lambda x, y: any(t(x, y) for t in tests)


def polygon(*points):
    # even-odd point-in-polygon, for shaved shapes
    def test(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
        return inside
    return test


def star(cx, cy, r_out, r_in, tips=5):
    points = []
    for k in range(2 * tips):
        r = r_out if k % 2 == 0 else r_in
        a = math.pi / 2 + k * math.pi / tips
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(*points)


def isnt(test):
    return lambda x, y: not test(x, y)


def rounded_rect(x0, y0, x1, y1, r):
    def test(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return test


def grown(test, kx, up, down, cy):
    # the shape stretched kx across, and from the height cy up by up and down by down
    return lambda x, y: test(x / kx, (y - cy) / (up if y >= cy else down) + cy)


# Head layout (customer units, head centre at 0, 0): skull about 3.7 x 4.4 units in radius, the
# face outline from y -4.9 up to the hairline at 2.3, ears at y -1.1.
#
# A head holds 250 to 600 strands at the tuned strand size (a strand every 0.507 units), enough
# for a job that takes a while, and two of the fullest heads with beards fit the strand pool.
# Hair never grows over the face, which takes much of a head's middle, so each haircut's
# volume is drawn at the head's size and then grown by "grow" into a 14-unit square: wider,
# a little higher, and down beside the cheeks (see grown); its cut lines stay where they are
# drawn. A volume never reaches the square's edge, where it would show a straight side.
PATTERN_UNITS = 14
GROW = (1.45, 1.15, 2.2, 1.0)
PATTERNS = {
    # Short all over with a tall top: the top is trimmed flat.
    "flat_top": dict(
        hair=both(either(ellipse(0, 0.4, 4.5, 5.1), rounded_rect(-3.6, 1.0, 3.6, 5.8, 1.6)),
                  above(-1.2)),
        cut=above(3.9),
    ),
    # The tutorial head: the flat top's shape, with the top cut exactly where the finger's
    # stroke reaches. The stroke runs level at y 6.35 (see hair/tuto_top.json); the tool
    # judges strands within 3 units of its path (its radius 2.5 plus a strand's 0.5), so the
    # strand rows from y 3.65 up are cut and the highest row kept stays out of the tool's reach.
    "tuto_top": dict(
        hair=both(either(ellipse(0, 0.4, 4.5, 5.1), rounded_rect(-3.6, 1.0, 3.6, 5.8, 1.6)),
                  above(-1.2)),
        cut=above(3.65),
    ),
    # Full volume, one side to take short.
    "side_sweep": dict(
        grow=(1.35, 1.15, 2.2, 1.0),
        hair=both(ellipse(0.2, 0.5, 4.8, 5.2), above(-1.6)),
        cut=left_of(-2.3),
    ),
    # Long to the chin: shortened to ear level.
    "bob": dict(
        grow=(1.25, 1.1, 1.2, 1.0),
        hair=both(either(ellipse(0, 0.3, 4.9, 5.3), rounded_rect(-5.0, -4.8, 5.0, 0.0, 1.2)),
                  above(-4.8)),
        cut=below(-1.7),
    ),
    # A crest down the middle; both sides shaved.
    "mohawk": dict(
        grow=(1.5, 1.2, 2.2, 1.0),
        hair=either(both(ellipse(0, 0.5, 4.4, 5.0), above(-1.0)),
                    rounded_rect(-1.3, 0.0, 1.3, 5.9, 1.1)),
        cut=lambda x, y: abs(x) > 1.45,
    ),
    # Short all over, long at the sides: everything under the temples is taken off.
    "undercut": dict(
        hair=both(ellipse(0, 0.5, 4.5, 5.1), above(-1.2)),
        cut=below(1.6),
    ),
    # A tall round crop: both sides squared off up to the crown, a box left on top.
    "clean_sides": dict(
        grow=(1.35, 1.15, 2.2, 1.0),
        hair=both(ellipse(0, 0.9, 5.0, 5.1), above(-1.4)),
        cut=both(lambda x, y: abs(x) > 2.6, below(3.4)),
    ),
    # Long all round to the jaw: the rim is cut level at the brows and the crown's tuft goes.
    "bowl": dict(
        grow=(1.3, 1.1, 1.3, 1.0),
        hair=both(either(ellipse(0, 0.5, 4.9, 5.3), rounded_rect(-4.9, -3.6, 4.9, 0.5, 0.8)),
                  above(-3.6)),
        cut=either(below(0.4), above(4.9)),
    ),
    # A side parting: the left side short, and a clean line shaved where the part runs.
    "side_part": dict(
        grow=(1.4, 1.15, 2.2, 1.0),
        hair=both(ellipse(0.2, 0.6, 4.7, 5.2), above(-1.3)),
        cut=either(both(left_of(-2.2), below(2.6)),
                   both(lambda x, y: abs(x + 1.0) <= 0.55, above(2.6))),
    ),
    # A high box on top: the top levelled and the sides taken down.
    "high_top": dict(
        hair=both(either(ellipse(0, 0.3, 4.4, 4.9), rounded_rect(-3.3, 0.5, 3.3, 5.9, 0.6)),
                  above(-1.0)),
        cut=either(above(4.4), both(lambda x, y: abs(x) > 3.0, below(1.8))),
    ),
    # Shaved all over but for two thin stripes running front to back.
    "racing_stripes": dict(
        hair=both(ellipse(0, 0.5, 4.5, 5.1), above(-1.2)),
        cut=lambda x, y: abs(abs(x) - 1.5) > 0.5,
    ),
    # A star shaved into the crown, the rest kept.
    "shaved_star": dict(
        hair=both(ellipse(0, 0.6, 4.7, 5.2), above(-1.4)),
        cut=star(0, 3.7, 2.1, 0.95),
    ),
    # A lightning bolt shaved across the crown, and the sides cleaned.
    "shaved_bolt": dict(
        hair=both(ellipse(0, 0.6, 4.7, 5.2), above(-1.4)),
        cut=either(polygon((-0.6, 5.6), (1.5, 5.6), (0.5, 4.1), (1.9, 4.1), (-1.2, 1.7),
                           (-0.2, 3.5), (-1.5, 3.5)),
                   lambda x, y: abs(x) > 3.7),
    ),
    # A checkerboard of squares shaved over the crown.
    "checker": dict(
        hair=both(ellipse(0, 0.6, 4.7, 5.2), above(-1.4)),
        cut=lambda x, y: y > 1.8 and
        (math.floor((x + 6) / 1.6) + math.floor((y + 6.2) / 1.6)) % 2 == 0,
    ),
    # The second tutorial head: one side to take short, cut exactly where a level stroke
    # down the left side reaches. The stroke runs at x -5.7 from above the volume to below it
    # (see hair/tuto_side.json): the strand columns from x -2.94 out are within the tool's 3
    # units, the next column in (at -2.44, jitter 0.1 either way) stays out. Strand columns sit 0.507 units apart and look
    # their pixel up 0.52 units apart, so the pixel border lies between the two columns.
    "tuto_side": dict(
        hair=both(ellipse(0, 0.4, 4.5, 5.1), above(-1.2)),
        cut=left_of(-2.6),
    ),
    # A full beard round the jaw, the mouth left bare; the lower half is trimmed.
    "beard_full": dict(
        size=(8, 8),
        beard=True,
        hair=both(ellipse(0, 0.9, 3.3, 3.6), below(1.1),
                  lambda x, y: not ellipse(0, 0.05, 1.6, 0.9)(x, y)),
        cut=below(-1.1),
    ),
    # A goatee and moustache: the moustache is trimmed to the lip, the goatee squared.
    "beard_goatee": dict(
        size=(8, 8),
        beard=True,
        hair=either(both(ellipse(0, -1.3, 1.5, 1.9), below(-0.5)),
                    both(ellipse(0, 0.88, 1.8, 0.32), above(0.6))),
        cut=either(below(-2.4), lambda x, y: abs(x) > 1.6),
    ),
    # A chinstrap along the jaw line: its lower half is cut back to a thin strap.
    "beard_chinstrap": dict(
        size=(8, 8),
        beard=True,
        hair=both(ellipse(0, 0.9, 3.3, 3.6), below(0.9),
                  lambda x, y: not ellipse(0, 0.9, 2.4, 2.5)(x, y)),
        cut=below(-2.0),
    ),
}


def prepared(shape):
    """A haircut as sampled: its volume grown into the pattern square; beards as drawn."""
    if shape.get("beard"):
        return shape
    out = dict(shape)
    out["size"] = (PATTERN_UNITS, PATTERN_UNITS)
    out["hair"] = grown(shape["hair"], *shape.get("grow", GROW))
    half = PATTERN_UNITS / 2 - 0.5 / PIXELS_PER_UNIT
    steps = [k / PIXELS_PER_UNIT - half for k in range(PATTERN_UNITS * PIXELS_PER_UNIT)]
    assert not any(out["hair"](x, y) for x, y in
                   [(t, half) for t in steps] + [(t, -half) for t in steps] +
                   [(half, t) for t in steps] + [(-half, t) for t in steps]), \
        "a haircut's volume reaches the edge of its square"
    return out


def render(shape):
    w_units, h_units = shape["size"]
    width, height = w_units * PIXELS_PER_UNIT, h_units * PIXELS_PER_UNIT
    rows = []
    for py in range(height):  # top row first, as PNG stores them
        row = bytearray()
        y = h_units / 2 - (py + 0.5) / PIXELS_PER_UNIT
        for px in range(width):
            x = (px + 0.5) / PIXELS_PER_UNIT - w_units / 2
            if shape["hair"](x, y):
                row.extend(CUT if shape["cut"](x, y) else KEEP)
            else:
                row.extend(EMPTY)
        rows.append(bytes(row))
    return width, height, rows


WANTED_PIXELS = 160
WANTED_SAMPLES = 4           # per side, per pixel
OUTLINE = (59, 42, 63)
HAIR = (122, 74, 46)
SKIN = (240, 196, 150)
OUTLINE_WIDTH = 0.28         # units
FACE = ellipse(0, -1.3, 3.3, 3.6)
EYES = either(ellipse(-1.2, -0.9, 0.32, 0.42), ellipse(1.2, -0.9, 0.32, 0.42))
SMILE = both(ellipse(0, -2.6, 1.0, 0.55), lambda x, y: not ellipse(0, -2.35, 1.05, 0.5)(x, y))


def wanted_colour(shape, x, y):
    """The colour at a point of the wanted picture, or None outside it."""
    def kept(px, py):
        return shape["hair"](px, py) and not shape["cut"](px, py)
    ring = [(OUTLINE_WIDTH * math.cos(a * math.pi / 4), OUTLINE_WIDTH * math.sin(a * math.pi / 4))
            for a in range(8)]
    # The face sits in front of the hair, which frames it.
    if FACE(x, y):
        if EYES(x, y) or SMILE(x, y) or any(not FACE(x + dx, y + dy) for dx, dy in ring):
            return OUTLINE
        return SKIN
    if kept(x, y):
        if any(not kept(x + dx, y + dy) and not FACE(x + dx, y + dy) for dx, dy in ring):
            return OUTLINE
        return HAIR
    if any(kept(x + dx, y + dy) or FACE(x + dx, y + dy) for dx, dy in ring):
        return OUTLINE
    return None


def render_wanted(shape):
    w_units, h_units = shape["size"]
    units = max(w_units, h_units)
    n = WANTED_PIXELS
    rows = []
    for py in range(n):
        row = bytearray()
        for px in range(n):
            r = g = b = a = 0
            for sy in range(WANTED_SAMPLES):
                for sx in range(WANTED_SAMPLES):
                    x = ((px + (sx + 0.5) / WANTED_SAMPLES) / n - 0.5) * units
                    y = (0.5 - (py + (sy + 0.5) / WANTED_SAMPLES) / n) * units
                    c = wanted_colour(shape, x, y)
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            if a:
                total = WANTED_SAMPLES * WANTED_SAMPLES
                row.extend((r // a, g // a, b // a, 255 * a // total))
            else:
                row.extend(EMPTY)
        rows.append(bytes(row))
    return n, n, rows


def write_png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\x00" + row for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    out = os.path.join("data", "hair")
    os.makedirs(out, exist_ok=True)
    for name, shape in PATTERNS.items():
        shape = prepared(shape)
        width, height, rows = render(shape)
        write_png(os.path.join(out, name + ".png"), width, height, rows)
        print(f"{name}.png {width}x{height}")
        if not shape.get("beard"):
            width, height, rows = render_wanted(shape)
            write_png(os.path.join(out, name + "_wanted.png"), width, height, rows)
            print(f"{name}_wanted.png {width}x{height}")


if __name__ == "__main__":
    main()

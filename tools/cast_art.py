#!/usr/bin/env python3
"""Writes the customer art of data/art/characters/ as SVG.

The parts that show skin come in every skin tone of TONES from one drawing each, so a
customer's face, scalp, neck, arm and hand always match. Everything else (eyes, brows,
mouths, noses, hats, capes, props) is drawn once: noses and lids are translucent shades
that sit on any skin. Sprites are drawn at 100 pixels per unit; the build rasterises them.

Run from the repository root: python3 tools/cast_art.py
"""
import math
import os

OUT = os.path.join("data", "art", "characters")
INK = "#3B2A4A"
W = 6  # outline width in pixels

# Light to deep; a template uses one tone for every skin part.
TONES = {
    "light": dict(base="#F7D4B8", shade="#E6B393", light="#FFEADB", blush="#F29A9A"),
    "golden": dict(base="#EDC194", shade="#D6A273", light="#F8D9B8", blush="#EB8F7E"),
    "tan": dict(base="#D9A06F", shade="#BD8352", light="#EBBE93", blush="#E0836E"),
    "brown": dict(base="#B37B4F", shade="#966037", light="#C99469", blush="#C9654F"),
    "deep": dict(base="#8C5A3A", shade="#704429", light="#A6714D", blush="#B5574A"),
    "ebony": dict(base="#603C27", shade="#4B2C1A", light="#7A5038", blush="#8E4436"),
}


def svg(width, height, body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {note} -->\n{body}</svg>\n')


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


# ---------------------------------------------------------------- skin parts, per tone

# One head: the face and the scalp share the sides of one ellipse (centre 1.3 units above the
# face's centre, 3.62 x 4.4 units), so where they meet there is no seam. The scalp is that
# ellipse from the ears up, under a crown of its own; the face is the same ellipse from the
# hairline down to the ears, then a jaw to the chin. Only the face draws the outline below the
# hairline, and it stops there: the hair and the scalp's outline take over.
HEAD_RX, HEAD_RY, HEAD_CY = 3.62, 4.4, 3.0  # in customer units, the head centre 3 units up
HAIRLINE, EARS = 5.3, 1.9


def head_x(y):
    return HEAD_RX * math.sqrt(max(0.0, 1.0 - ((y - HEAD_CY) / HEAD_RY) ** 2))


def side(y_from, y_to, sign, steps=14):
    # points down (or up) one side of the head ellipse, world units
    return [(sign * head_x(y_from + (y_to - y_from) * k / steps), y_from + (y_to - y_from) * k / steps)
            for k in range(steps + 1)]


def poly(points, to_px):
    return " ".join(f"L{x:.1f} {y:.1f}" for x, y in (to_px(p) for p in points))


FACES = {
    # the jaw, right half: two control points and the chin's height, from the ears down
    "round": ((3.50, 0.6), (2.3, -1.55), -1.55),
    "long": ((3.46, 0.0), (2.3, -1.85), -1.85),
    "square": ((3.52, -0.3), (2.9, -1.55), -1.62),
    "heart": ((3.3, 0.5), (1.7, -1.75), -1.75),
}


def face(shape, tone):
    # 760 x 720, placed with its centre 1.7 units above the customer's origin: y 5.3 (the
    # hairline, the top edge) down to -1.9.
    t = TONES[tone]
    (c1x, c1y), (c2x, c2y), chin = FACES[shape]

    def px(p):
        return (380 + p[0] * 100, (HAIRLINE - p[1]) * 100)

    def pt(x, y):
        a, b = px((x, y))
        return f"{a:.1f} {b:.1f}"

    ex = head_x(EARS)
    temple = HAIRLINE - 0.45  # the hairline arches from the temples up to the top edge
    left = side(temple, EARS, -1)
    right = side(EARS, temple, 1)
    arch = f"Q{pt(0, 2 * HAIRLINE - temple)} {pt(*left[0])}"
    outline = (f"M{pt(*left[0])} {poly(left[1:], px)} "
               f"C{pt(-c1x, c1y)} {pt(-c2x, c2y)} {pt(0, chin)} "
               f"C{pt(c2x, c2y)} {pt(c1x, c1y)} {pt(ex, EARS)} {poly(right[1:], px)}")
    d = outline + " " + arch + " Z"
    body = f'''  <defs><clipPath id="skin"><path d="{d}"/></clipPath></defs>
  <path d="{d}" fill="{t["base"]}"/>
  <g clip-path="url(#skin)">
    <ellipse cx="380" cy="{(HAIRLINE - chin) * 100 + 60:.0f}" rx="260" ry="110" fill="{t["shade"]}" opacity="0.7"/>
    <ellipse cx="470" cy="110" rx="90" ry="46" fill="{t["light"]}" opacity="0.7"/>
    <ellipse cx="200" cy="470" rx="62" ry="36" fill="{t["blush"]}" opacity="0.45"/>
    <ellipse cx="560" cy="470" rx="62" ry="36" fill="{t["blush"]}" opacity="0.45"/>
  </g>
  <path d="{outline}" fill="none" stroke="{INK}" stroke-width="{W}" stroke-linecap="round"/>
'''
    return svg(760, 720, body, f"{shape.capitalize()} face, {tone} skin; the top edge is the hairline.")


CRANES = {
    # the crown above the hairline: its top, the half-width of its flat, how far the curve
    # leaves the temples; and the ears (half-width, half-height)
    "wide": dict(top=7.4, flat=2.0, reach=1.0, ear=(0.58, 0.84)),
    "tall": dict(top=7.62, flat=1.5, reach=1.3, ear=(0.52, 0.72)),
    "flat": dict(top=7.1, flat=2.5, reach=0.8, ear=(0.6, 0.8)),
    "round": dict(top=7.5, flat=2.2, reach=1.25, ear=(0.5, 0.78)),
}


def crane(shape, tone):
    # 860 x 940, centred on the head centre (3 units up): y 7.7 down to -1.7. Drawn from the
    # ears up; the face covers the rest.
    t = TONES[tone]
    c = CRANES[shape]

    def px(p):
        return (430 + p[0] * 100, (7.7 - p[1]) * 100)

    def pt(x, y):
        a, b = px((x, y))
        return f"{a:.1f} {b:.1f}"

    low = 1.7
    tx = head_x(HAIRLINE)
    # the tangent of the head ellipse at the temple, going up
    dx, dy = head_x(HAIRLINE + 0.01) - tx, 0.01
    n = math.hypot(dx, dy)
    dx, dy = dx / n * c["reach"], dy / n * c["reach"]
    left = side(low, HAIRLINE, -1)
    right = side(HAIRLINE, low, 1)
    d = (f"M{pt(*left[0])} {poly(left[1:], px)} "
         f"C{pt(-tx - dx, HAIRLINE + dy)} {pt(-c['flat'], c['top'])} {pt(0, c['top'])} "
         f"C{pt(c['flat'], c['top'])} {pt(tx + dx, HAIRLINE + dy)} {pt(tx, HAIRLINE)} "
         f"{poly(right[1:], px)} Z")
    ears = ""
    erx, ery = c["ear"][0] * 100, c["ear"][1] * 100
    for sgn in (-1, 1):
        x = 430 + sgn * (head_x(EARS) * 100 + 8)
        y = (7.7 - EARS) * 100
        ears += (f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{erx:.0f}" ry="{ery:.0f}" '
                 f'fill="{t["base"]}" stroke="{INK}" stroke-width="{W}"/>\n'
                 f'  <path d="M{x - sgn * 10:.1f} {y - ery * 0.5:.1f} '
                 f'Q{x + sgn * erx * 0.55:.1f} {y:.1f} {x - sgn * 8:.1f} {y + ery * 0.5:.1f}" '
                 f'fill="none" stroke="{t["shade"]}" stroke-width="12" stroke-linecap="round"/>\n')
    body = f'''{ears}  <defs><clipPath id="skull"><path d="{d}"/></clipPath></defs>
  <path d="{d}" fill="{t["base"]}"/>
  <g clip-path="url(#skull)">
    <ellipse cx="540" cy="{(7.7 - c["top"]) * 100 + 90:.0f}" rx="120" ry="60" fill="{t["light"]}" opacity="0.8"/>
  </g>
  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{W}"/>
'''
    return svg(860, 940, body, f"Scalp and ears ({shape}), {tone} skin; shows where hair is cut.")


TORSOS = {"broad": (132, 400), "slim": (108, 330), "sturdy": (150, 440), "lean": (96, 300)}


def torso(shape, tone):
    # 1400 x 1300, centred 5.5 units below the customer's origin: the neck from behind the jaw
    # (its top is hidden by the face) and the top of the chest, under the cape.
    t = TONES[tone]
    neck, chest = TORSOS[shape]
    top = 0
    o = 300  # the neck reaches this far above where the jaw's shadow begins
    sides = (f"M{700 - neck} {top} L{700 - neck - 8} {o + 330} "
             f"C{700 - chest} {o + 360} {700 - chest - 60} {o + 420} {700 - chest - 80} {o + 560} "
             f"M{700 + neck} {top} L{700 + neck + 8} {o + 330} "
             f"C{700 + chest} {o + 360} {700 + chest + 60} {o + 420} {700 + chest + 80} {o + 560}")
    d = (f"M{700 - neck} {top} L{700 + neck} {top} L{700 + neck + 8} {o + 330} "
         f"C{700 + chest} {o + 360} {700 + chest + 60} {o + 420} {700 + chest + 80} {o + 560} L{700 - chest - 80} {o + 560} "
         f"C{700 - chest - 60} {o + 420} {700 - chest} {o + 360} {700 - neck - 8} {o + 330} Z")
    body = f'''  <defs><clipPath id="neck"><path d="{d}"/></clipPath></defs>
  <path d="{d}" fill="{t["base"]}"/>
  <g clip-path="url(#neck)">
    <rect x="0" y="0" width="1400" height="{o + 140}" fill="{t["shade"]}"/>
    <path d="M{700 - neck} {o + 140} Q700 {o + 230} {700 + neck} {o + 140} L{700 + neck} 0 L{700 - neck} 0 Z" fill="{t["shade"]}"/>
    <rect x="{700 + neck - 40}" y="{o + 150}" width="26" height="200" rx="13" fill="{t["light"]}" opacity="0.7"/>
  </g>
  <path d="{sides}" fill="none" stroke="{INK}" stroke-width="{W}"/>
'''
    return svg(1400, 1300, body, f"Neck and chest ({shape}), {tone} skin.")


ARMS = {"sleeve": ("#6FC2B0", "#4E9E8C"), "cuff": ("#F2C14E", "#D9A531"),
        "denim": ("#5B7FC7", "#3F5FA3")}


def arm(shape, tone):
    # 300 x 1300, pivot at the wrist (top centre): a forearm rising out of a long sleeve that
    # runs off the bottom of the screen.
    t = TONES[tone]
    sleeve, cuff = ARMS[shape]
    body = f'''  <path d="M92 0 L208 0 L222 420 L78 420 Z" fill="{t["base"]}" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <path d="M170 10 L196 10 L206 400 L180 400 Z" fill="{t["shade"]}"/>
  <path d="M40 426 C40 400 60 380 86 380 L214 380 C240 380 260 400 260 426 L276 1310 L24 1310 Z" fill="{sleeve}" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <rect x="40" y="380" width="220" height="60" rx="30" fill="{cuff}" stroke="{INK}" stroke-width="{W}"/>
  <rect x="70" y="470" width="30" height="700" rx="15" fill="#FFFFFF" opacity="0.35"/>
'''
    return svg(300, 1300, body, f"Arm ({shape}), {tone} skin; the wrist is at the top.")


HANDS = {"open": 96, "cupped": 120, "relaxed": 108}


def hand(shape, tone):
    # 420 x 300, pivot at the wrist (bottom centre): a cupped hand, palm up, seen from the
    # front; the coins rest on the palm line. The front copy of the hand shows only the rim
    # below the palm line (hand_front_mask), over the coins.
    t = TONES[tone]
    tip = HANDS[shape]
    body = f'''  <path d="M40 {tip + 14} C30 200 90 250 170 255 L170 300 L250 300 L250 255 C330 250 392 200 390 {tip} C392 {tip - 22} 366 {tip - 26} 358 {tip - 6} C350 150 310 170 250 172 L170 172 C110 170 80 150 72 {tip + 8} C66 {tip - 10} 42 {tip - 8} 40 {tip + 14} Z" fill="{t["base"]}" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <path d="M90 200 C130 236 290 236 340 196" fill="none" stroke="{t["shade"]}" stroke-width="16" stroke-linecap="round"/>
  <path d="M330 {tip + 40} C340 {tip + 30} 346 {tip + 16} 350 {tip + 2} M300 {tip + 58} C314 {tip + 50} 324 {tip + 36} 330 {tip + 22}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>
  <ellipse cx="120" cy="{tip + 40}" rx="14" ry="22" fill="{t["light"]}" opacity="0.8"/>
'''
    return svg(420, 300, body, f"Paying hand ({shape}), {tone} skin; the wrist is at the bottom.")


# ---------------------------------------------------------------- shared parts

def nose(shape):
    # 120 x 110: a translucent shade, so it sits on any skin.
    if shape == "button":
        body = f'''  <path d="M36 70 C30 40 48 30 60 30 C72 30 90 40 84 70 C80 88 40 88 36 70 Z" fill="#000000" opacity="0.12"/>
  <path d="M34 74 C40 92 80 92 86 74" fill="none" stroke="{INK}" stroke-width="{W}" stroke-linecap="round"/>
  <ellipse cx="70" cy="48" rx="9" ry="7" fill="#FFFFFF" opacity="0.5"/>
'''
    elif shape == "wide":
        body = f'''  <path d="M24 72 C20 44 40 28 60 28 C80 28 100 44 96 72 C92 92 28 92 24 72 Z" fill="#000000" opacity="0.12"/>
  <path d="M20 70 C22 88 36 92 46 84 M100 70 C98 88 84 92 74 84" fill="none" stroke="{INK}" stroke-width="{W}" stroke-linecap="round"/>
  <ellipse cx="72" cy="46" rx="10" ry="7" fill="#FFFFFF" opacity="0.5"/>
'''
    elif shape == "long":
        body = f'''  <path d="M56 4 C54 40 50 64 40 86 C48 100 76 100 84 88" fill="#000000" fill-opacity="0.12" stroke="{INK}" stroke-width="{W}" stroke-linecap="round" stroke-linejoin="round"/>
  <ellipse cx="62" cy="56" rx="6" ry="14" fill="#FFFFFF" opacity="0.45"/>
'''
    elif shape == "snub":
        body = f'''  <path d="M42 62 C42 46 52 40 60 40 C68 40 78 46 78 62 C78 74 42 74 42 62 Z" fill="#000000" opacity="0.12"/>
  <circle cx="50" cy="70" r="5" fill="{INK}"/><circle cx="70" cy="70" r="5" fill="{INK}"/>
  <ellipse cx="66" cy="50" rx="7" ry="5" fill="#FFFFFF" opacity="0.5"/>
'''
    elif shape == "hooked":
        body = f'''  <path d="M50 6 C76 30 92 60 88 80 C84 94 60 96 44 86" fill="#000000" fill-opacity="0.12" stroke="{INK}" stroke-width="{W}" stroke-linecap="round" stroke-linejoin="round"/>
  <ellipse cx="70" cy="50" rx="7" ry="11" fill="#FFFFFF" opacity="0.45"/>
'''
    else:
        body = f'''  <path d="M62 8 C58 40 40 66 34 80 C40 96 80 96 88 82" fill="#000000" fill-opacity="0.12" stroke="{INK}" stroke-width="{W}" stroke-linecap="round" stroke-linejoin="round"/>
  <ellipse cx="68" cy="62" rx="7" ry="10" fill="#FFFFFF" opacity="0.45"/>
'''
    return svg(120, 110, body, f"Nose ({shape}).")


# Eyes: 160 x 160, the eye centre at the image centre. The white shape changes with the mood;
# the pupil is a separate sprite masked by it.
def eye_white(path, extra=""):
    return (f'  <path d="{path}" fill="#FFFFFF" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>\n'
            f'{extra}')


def tear(x, y, s=1.0):
    return (f'  <path d="M{x} {y} C{x - 14 * s} {y + 22 * s} {x - 14 * s} {y + 36 * s} {x} {y + 38 * s} '
            f'C{x + 14 * s} {y + 36 * s} {x + 14 * s} {y + 22 * s} {x} {y} Z" fill="#7CC8F2" '
            f'stroke="{INK}" stroke-width="4"/>\n')


EYES = {  # half-width, half-height of the white, iris colour
    "round": (58, 62, "#5B3A29"), "almond": (66, 50, "#2F6B5E"),
    "big": (66, 68, "#3F7FC4"), "small": (48, 50, "#6B4A2A"),
}


def eye_set(style):
    # style "round": big round eyes; "almond": wider, softer.
    rx, ry, colour = EYES[style]
    cx, cy = 80, 80
    full = (f"M{cx - rx} {cy} A{rx} {ry} 0 1 1 {cx + rx} {cy} A{rx} {ry} 0 1 1 {cx - rx} {cy} Z")

    def lidded(top, bottom):
        # top / bottom: how far the lids come in, 0 (open) .. 1 (shut), negative bottom curves up
        ty = cy - ry + 2 * ry * top * 0.5
        by = cy + ry - 2 * ry * bottom * 0.5
        return (f"M{cx - rx} {cy} C{cx - rx} {ty} {cx - rx * 0.4} {cy - ry} {cx} {cy - ry} "
                f"C{cx + rx * 0.4} {cy - ry} {cx + rx} {ty} {cx + rx} {cy} "
                f"C{cx + rx} {by + 10} {cx + rx * 0.5} {by} {cx} {by} "
                f"C{cx - rx * 0.5} {by} {cx - rx} {by + 10} {cx - rx} {cy} Z")

    def sad_lid(drop):
        # the outer corner droops: a flat top slanting down to the outside (left in the image;
        # the right eye is the same sprite mirrored by its node)
        return (f"M{cx - rx} {cy + 6} C{cx - rx} {cy - ry * (1 - drop)} {cx - rx * 0.2} {cy - ry * (1 - drop * 0.5)} "
                f"{cx + rx * 0.2} {cy - ry * (1 - drop * 0.2)} C{cx + rx * 0.8} {cy - ry} {cx + rx} {cy - ry * 0.5} {cx + rx} {cy} "
                f"A{rx} {ry} 0 0 1 {cx - rx} {cy + 6} Z")

    moods = {
        "sad3": eye_white(sad_lid(0.7), tear(cx - rx * 0.3, min(cy + ry - 4, 116), 1.0) + tear(cx + rx * 0.45, min(cy + ry + 6, 126), 0.8)),
        "sad2": eye_white(sad_lid(0.55), tear(cx - rx * 0.2, min(cy + ry - 2, 120), 0.8)),
        "sad1": eye_white(sad_lid(0.3)),
        "normal": eye_white(full, ""),
        "happy1": eye_white(lidded(0, 0.35)),
        "happy2": eye_white(lidded(0, 0.7)),
        # beaming: squeezed shut into a smiling arc, with a sparkle
        "happy3": (f'  <path d="M{cx - rx} {cy + 16} Q{cx} {cy - ry - 16} {cx + rx} {cy + 16}" fill="none" '
                   f'stroke="{INK}" stroke-width="16" stroke-linecap="round"/>\n'
                   f'  <path d="M{cx + rx - 6} {cy - ry + 2} l8 -18 l8 18 l18 8 l-18 8 l-8 18 l-8 -18 l-18 -8 Z" fill="#FFD166" stroke="{INK}" stroke-width="3"/>\n'),
        "closed": (f'  <path d="M{cx - rx} {cy + 4} Q{cx} {cy + ry * 0.7} {cx + rx} {cy + 4}" fill="none" '
                   f'stroke="{INK}" stroke-width="14" stroke-linecap="round"/>\n'),
    }
    for mood, body in moods.items():
        write(f"eye_{style}_{mood}", svg(160, 160, body, f"Eye ({style}), mood {mood}."))
    # the pupil: dark iris with a highlight
    write(f"eye_{style}_pupil", svg(80, 80, f'''  <circle cx="40" cy="40" r="30" fill="{colour}"/>
  <circle cx="40" cy="40" r="17" fill="{INK}"/>
  <circle cx="30" cy="29" r="8" fill="#FFFFFF"/>
''', f"Pupil ({style}); follows the tool inside the eye's shape."))


BROWS = {"bold": (22, "#5A3A2E", 0), "thin": (14, "#5A3A2E", 0), "arched": (16, "#3E2A24", -14),
         "bushy": (32, "#4A3328", 4)}


def brow_set(style):
    # 180 x 100, centred over the eye; left brow, the right one is the same mirrored.
    thick, colour, arch = BROWS[style]
    # (inner end height, middle lift, outer end height) in pixels from the centre line; the
    # inner end is to the right in the image (the left eye's brow, nose side right)
    shapes = {
        "sad3": (-30, 6, 24),
        "sad2": (-20, 2, 18),
        "sad1": (-8, -4, 10),
        "normal": (4, -12, 6),
        "happy1": (4, -20, 2),
        "happy2": (-2, -28, -2),
        "happy3": (-8, -36, -6),
    }
    for mood, (inner, lift, outer) in shapes.items():
        d = f"M30 {50 + outer} Q90 {50 + lift - 10 + arch} 150 {50 + inner}"
        body = (f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{thick + 2 * 4}" stroke-linecap="round"/>\n'
                f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{thick}" stroke-linecap="round"/>\n')
        write(f"brow_{style}_{mood}", svg(180, 100, body, f"Eyebrow ({style}), mood {mood}."))


MOUTHS = {"full": ("#C8506A", 80), "small": ("#B04A5E", 62), "wide": ("#D0607A", 96),
          "tiny": ("#A8465A", 50)}


def mouth_set(style):
    # 240 x 160, centred on the mouth.
    lip, w = MOUTHS[style]

    def curve(depth, width=w, thick=12):
        # a line whose middle sits depth pixels below (positive: smile) the corners
        return (f'  <path d="M{120 - width} 80 Q120 {80 + depth * 2} {120 + width} 80" fill="none" '
                f'stroke="{INK}" stroke-width="{thick}" stroke-linecap="round"/>\n')

    def open_mouth(top, bottom, width, tongue=True, teeth=True):
        # an open mouth between two curves (depths of the middle below the corners)
        d = (f"M{120 - width} 70 Q120 {70 + top * 2} {120 + width} 70 "
             f"Q120 {70 + bottom * 2} {120 - width} 70 Z")
        body = (f'  <defs><clipPath id="m"><path d="{d}"/></clipPath></defs>\n'
                f'  <path d="{d}" fill="#5A2235"/>\n  <g clip-path="url(#m)">\n')
        if teeth:
            body += f'    <rect x="{120 - width}" y="{60 + min(top, bottom) * 2}" width="{2 * width}" height="{abs(top) + 18}" fill="#FFFFFF"/>\n'
        if tongue:
            body += f'    <ellipse cx="120" cy="{70 + max(top, bottom) * 2}" rx="{width * 0.55}" ry="{abs(bottom - top) * 0.9 + 10}" fill="{lip}"/>\n'
        body += f'  </g>\n  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{W + 2}" stroke-linejoin="round"/>\n'
        return body

    moods = {
        "sad3": open_mouth(-22, 12, w * 0.8, tongue=True, teeth=False),
        "sad2": curve(-18),
        "sad1": curve(-8, w * 0.8),
        "normal": curve(6, w * 0.75),
        "happy1": curve(16),
        "happy2": open_mouth(4, 30, w, tongue=True, teeth=True),
        "happy3": open_mouth(-2, 40, w * 1.12, tongue=True, teeth=True),
    }
    for mood, body in moods.items():
        write(f"mouth_{style}_{mood}", svg(240, 160, body, f"Mouth ({style}), mood {mood}."))


def cloth(style):
    # 1500 x 900, centred 8 units below the customer's origin: a salon cape with its collar
    # round the neck; the top edge is 3.5 units below the origin.
    d = ("M610 30 Q750 90 890 30 C1050 60 1260 150 1340 330 C1400 470 1440 700 1470 900 "
         "L30 900 C60 700 100 470 160 330 C240 150 450 60 610 30 Z")
    if style == "stripes":
        fill, shade, deco = "#6FC2B0", "#55A896", ""
        for x in range(130, 1400, 120):
            deco += f'    <rect x="{x}" y="0" width="46" height="900" fill="#8ED3C3"/>\n'
        collar = "#F7F3EE"
    elif style == "checks":
        fill, shade, deco = "#E85D75", "#C9475E", ""
        for x in range(0, 1500, 150):
            for y in range(0, 900, 150):
                if (x // 150 + y // 150) % 2 == 0:
                    deco += f'    <rect x="{x}" y="{y}" width="150" height="150" fill="#F58C9F"/>\n'
        collar = "#F7F3EE"
    elif style == "waves":
        fill, shade, deco = "#4F9ED9", "#3D84BD", ""
        for y in range(160, 900, 130):
            deco += (f'    <path d="M0 {y} ' + " ".join(f"q60 -40 120 0 q60 40 120 0" for _ in range(7)) +
                     f'" fill="none" stroke="#8CC4EE" stroke-width="22"/>\n')
        collar = "#FFD166"
    elif style == "plain":
        fill, shade, deco = "#F2A541", "#D98B2B", ""
        deco += '    <rect x="0" y="700" width="1500" height="40" fill="#FFD8A0"/>\n'
        collar = "#F7F3EE"
    elif style == "stars":
        fill, shade, deco = "#3E4D69", "#2F3B52", ""
        for i, (x, y) in enumerate([(300, 400), (560, 300), (820, 420), (1080, 320), (1260, 480),
                                    (420, 640), (700, 600), (960, 680), (1200, 700), (240, 760),
                                    (560, 820), (860, 840)]):
            r = 34 if i % 2 else 26
            pts = " ".join(f"{x + (r if k % 2 == 0 else r * 0.45) * math.cos(math.pi / 2 + k * math.pi / 5):.1f},"
                           f"{y - (r if k % 2 == 0 else r * 0.45) * math.sin(math.pi / 2 + k * math.pi / 5):.1f}"
                           for k in range(10))
            deco += f'    <polygon points="{pts}" fill="#FFD166"/>\n'
        collar = "#E85D75"
    else:
        fill, shade, deco = "#8E6CC3", "#7556A8", ""
        for i, (x, y) in enumerate([(300, 420), (520, 300), (760, 420), (1000, 300), (1220, 430),
                                    (420, 640), (660, 560), (900, 650), (1130, 600), (230, 720),
                                    (1310, 760), (560, 820), (800, 800), (1030, 830)]):
            deco += f'    <circle cx="{x}" cy="{y}" r="{22 if i % 2 else 30}" fill="#F2E6FF"/>\n'
        collar = "#FFD166"
    body = f'''  <defs><clipPath id="cape"><path d="{d}"/></clipPath></defs>
  <path d="{d}" fill="{fill}"/>
  <g clip-path="url(#cape)">
{deco}    <path d="M0 560 C400 640 1100 640 1500 560 L1500 900 L0 900 Z" fill="{shade}" opacity="0.55"/>
    <path d="M260 300 C320 240 420 200 520 190" fill="none" stroke="#FFFFFF" stroke-width="26" stroke-linecap="round" opacity="0.35"/>
  </g>
  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{W}"/>
  <path d="M570 20 Q750 120 930 20 L950 70 Q750 190 550 70 Z" fill="{collar}" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <circle cx="750" cy="110" r="16" fill="{INK}"/>
'''
    return svg(1500, 900, body, f"Salon cape ({style}).")


def chair():
    # 1320 x 1150, the back of the salon chair behind the customer's shoulders.
    body = f'''  <rect x="20" y="20" width="1280" height="1110" rx="200" fill="#B8C4CF" stroke="{INK}" stroke-width="{W}"/>
  <rect x="70" y="60" width="1180" height="1060" rx="170" fill="#C9475E" stroke="{INK}" stroke-width="{W}"/>
  <rect x="70" y="60" width="1180" height="1060" rx="170" fill="none" stroke="#A83249" stroke-width="30" stroke-dasharray="2 60" stroke-linecap="round" transform="translate(0 0) scale(1)" opacity="0"/>
  <path d="M150 200 C170 130 240 100 320 100" fill="none" stroke="#FFFFFF" stroke-width="30" stroke-linecap="round" opacity="0.35"/>
  <g fill="#A83249"><circle cx="300" cy="400" r="14"/><circle cx="660" cy="400" r="14"/><circle cx="1020" cy="400" r="14"/>
  <circle cx="480" cy="620" r="14"/><circle cx="840" cy="620" r="14"/><circle cx="300" cy="840" r="14"/>
  <circle cx="660" cy="840" r="14"/><circle cx="1020" cy="840" r="14"/></g>
'''
    return svg(1320, 1150, body, "Back of the salon chair.")


def hats():
    # Hats: pivot at the middle of the brim (the anchor on the head).
    write("hat_beanie", svg(640, 440, f'''  <path d="M80 360 C80 150 190 60 320 60 C450 60 560 150 560 360 Z" fill="#E85D75" stroke="{INK}" stroke-width="{W}"/>
  <path d="M150 340 C150 200 220 110 300 96" fill="none" stroke="#F58C9F" stroke-width="26" stroke-linecap="round"/>
  <path d="M320 70 L320 350 M220 100 C200 180 196 260 200 350 M420 100 C440 180 444 260 440 350" fill="none" stroke="#C9475E" stroke-width="10" stroke-linecap="round"/>
  <rect x="50" y="320" width="540" height="96" rx="40" fill="#F7F3EE" stroke="{INK}" stroke-width="{W}"/>
  <path d="M110 345 L110 395 M170 345 L170 395 M230 345 L230 395 M290 345 L290 395 M350 345 L350 395 M410 345 L410 395 M470 345 L470 395 M530 345 L530 395" stroke="#D8D0C8" stroke-width="10" stroke-linecap="round"/>
  <circle cx="320" cy="56" r="52" fill="#F7F3EE" stroke="{INK}" stroke-width="{W}"/>
  <circle cx="304" cy="40" r="14" fill="#FFFFFF"/>
''', "Knitted beanie with a bobble; pivot at the brim."))
    write("hat_bowler", svg(760, 460, f'''  <path d="M180 330 C170 130 250 40 380 40 C510 40 590 130 580 330 Z" fill="#4A5B7A" stroke="{INK}" stroke-width="{W}"/>
  <path d="M240 300 C236 170 280 100 350 82" fill="none" stroke="#6D7FA0" stroke-width="26" stroke-linecap="round"/>
  <rect x="180" y="270" width="400" height="56" fill="#F2C14E" stroke="{INK}" stroke-width="{W}"/>
  <path d="M30 360 C120 310 640 310 730 360 C740 400 700 420 660 410 C520 380 240 380 100 410 C60 420 20 400 30 360 Z" fill="#3E4D69" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <circle cx="530" cy="300" r="16" fill="#FFFFFF" opacity="0.8"/>
''', "Bowler hat with a gold band; pivot at the brim."))


def more_hats():
    write("hat_beret", svg(720, 380, f'''  <path d="M60 250 C40 150 200 60 380 60 C560 60 690 140 660 240 C640 300 560 310 360 310 C170 310 76 300 60 250 Z" fill="#C9475E" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <path d="M150 200 C190 140 280 110 360 104" fill="none" stroke="#E07087" stroke-width="26" stroke-linecap="round"/>
  <path d="M372 60 C372 30 392 14 410 18" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>
  <rect x="130" y="280" width="460" height="56" rx="26" fill="#A83249" stroke="{INK}" stroke-width="{W}"/>
''', "Beret, worn at a slant; pivot at the band."))
    write("hat_toque", svg(620, 720, f'''  <path d="M130 560 L130 360 C40 340 20 230 80 170 C130 120 190 130 220 150 C230 70 290 30 350 40 C410 48 450 100 450 150 C500 120 580 140 596 220 C610 300 560 350 490 360 L490 560 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <path d="M210 540 L210 380 M310 540 L310 360 M410 540 L410 380" fill="none" stroke="#D8D0C8" stroke-width="12" stroke-linecap="round"/>
  <path d="M120 230 C130 190 160 170 200 172" fill="none" stroke="#E8E4EE" stroke-width="22" stroke-linecap="round"/>
  <rect x="110" y="540" width="400" height="120" rx="30" fill="#F7F3EE" stroke="{INK}" stroke-width="{W}"/>
  <rect x="110" y="580" width="400" height="26" fill="#6FC2B0"/>
''', "Chef's toque; pivot at the band."))
    write("hat_cap", svg(820, 420, f'''  <path d="M120 330 C110 140 230 50 380 50 C530 50 640 140 630 330 Z" fill="#3F8FD9" stroke="{INK}" stroke-width="{W}"/>
  <path d="M380 56 L380 320 M250 90 C228 170 222 250 226 330 M510 90 C532 170 538 250 534 330" fill="none" stroke="#2F6FAE" stroke-width="10" stroke-linecap="round"/>
  <circle cx="380" cy="50" r="22" fill="#2F6FAE" stroke="{INK}" stroke-width="{W}"/>
  <path d="M190 150 C220 100 280 80 330 76" fill="none" stroke="#7FB8EC" stroke-width="24" stroke-linecap="round"/>
  <path d="M560 300 C660 290 760 300 800 340 C800 370 760 380 700 372 C650 366 600 360 560 360 Z" fill="#2F6FAE" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <rect x="110" y="310" width="540" height="50" rx="22" fill="#F2C14E" stroke="{INK}" stroke-width="{W}"/>
''', "Sports cap, the peak to the right; pivot at the band."))


def props():
    write("strand", svg(100, 100, '''  <circle cx="50" cy="50" r="48" fill="#CFCFCF"/>
  <circle cx="50" cy="46" r="42" fill="#FFFFFF"/>
  <ellipse cx="36" cy="32" rx="13" ry="10" fill="#FFFFFF"/>
  <path d="M16 60 A38 38 0 0 0 84 60 A42 30 0 0 1 16 60 Z" fill="#E6E6E6"/>
''', "One hair strand, white so the hair material tints it; a rim, one shade, one highlight."))
    write("tear", svg(60, 80, f'''  <path d="M30 6 C14 34 8 50 8 58 C8 70 18 76 30 76 C42 76 52 70 52 58 C52 50 46 34 30 6 Z" fill="#7CC8F2" stroke="{INK}" stroke-width="4"/>
  <ellipse cx="22" cy="54" rx="6" ry="9" fill="#FFFFFF" opacity="0.8"/>
''', "One tear drop, for the crying particles."))
    write("coin", svg(140, 140, f'''  <circle cx="70" cy="70" r="64" fill="#E0A82E" stroke="{INK}" stroke-width="{W}"/>
  <circle cx="70" cy="70" r="46" fill="#F2C14E" stroke="#C98E1E" stroke-width="6"/>
  <path d="M70 38 L79 60 L102 61 L84 75 L90 98 L70 85 L50 98 L56 75 L38 61 L61 60 Z" fill="#FFE08A" stroke="#C98E1E" stroke-width="4" stroke-linejoin="round"/>
  <path d="M30 50 A46 46 0 0 1 60 22" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.7"/>
''', "A gold coin paid into the hand."))
    write("coin_shine", svg(160, 160, '''  <path d="M80 4 C86 58 102 74 156 80 C102 86 86 102 80 156 C74 102 58 86 4 80 C58 74 74 58 80 4 Z" fill="#FFFFFF"/>
  <circle cx="80" cy="80" r="14" fill="#FFF6D0"/>
''', "The glint that sweeps over a coin."))
    write("hand_front_mask", svg(420, 300, '''  <rect x="0" y="176" width="420" height="124" fill="#FFFFFF"/>
''', "Where the front copy of the paying hand shows: the lower fingers, over the coins."))
    write("tuto_pointer", svg(260, 300, f'''  <path d="M110 290 L110 150 C110 110 90 70 96 24 C100 0 140 0 142 26 L146 120 C170 104 200 110 206 130 C226 120 250 132 250 156 L250 220 C250 262 224 290 190 290 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <path d="M146 150 L146 200 M196 140 L196 200" stroke="#D8D0C8" stroke-width="8" stroke-linecap="round"/>
''', "The tutorial's guiding hand, the fingertip at the top."))


ICON_HATS = {
    # a small hat over the badge's face, drawn for 256 x 256
    "bowler": f'''  <path d="M78 96 C78 40 178 40 178 96 Z" fill="#4A5B7A" stroke="{INK}" stroke-width="{W}"/>
  <rect x="78" y="84" width="100" height="14" fill="#F2C14E" stroke="{INK}" stroke-width="4"/>
  <path d="M52 106 C80 90 176 90 204 106 C206 116 196 118 186 116 C150 108 106 108 70 116 C60 118 50 116 52 106 Z" fill="#3E4D69" stroke="{INK}" stroke-width="{W}"/>
''',
    "beret": f'''  <path d="M58 100 C50 66 100 40 140 40 C190 40 214 64 206 92 C200 108 170 110 130 110 C90 110 62 112 58 100 Z" fill="#C9475E" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <rect x="78" y="98" width="104" height="16" rx="8" fill="#A83249" stroke="{INK}" stroke-width="4"/>
''',
    "toque": f'''  <path d="M86 100 L86 60 C62 56 58 30 76 20 C90 12 104 16 110 22 C114 6 140 2 150 10 C160 16 164 24 162 30 C176 20 200 28 198 48 C196 62 184 66 172 66 L172 100 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <rect x="80" y="94" width="98" height="20" rx="6" fill="#6FC2B0" stroke="{INK}" stroke-width="4"/>
''',
    "beanie": f'''  <path d="M72 104 C72 56 100 36 128 36 C156 36 184 56 184 104 Z" fill="#E85D75" stroke="{INK}" stroke-width="{W}"/>
  <rect x="66" y="94" width="124" height="24" rx="10" fill="#F7F3EE" stroke="{INK}" stroke-width="4"/>
  <circle cx="128" cy="34" r="14" fill="#F7F3EE" stroke="{INK}" stroke-width="4"/>
''',
    "cap": f'''  <path d="M74 104 C72 60 98 38 128 38 C158 38 184 60 182 104 Z" fill="#3F8FD9" stroke="{INK}" stroke-width="{W}"/>
  <path d="M170 96 C196 94 220 98 228 108 C226 116 214 118 200 116 L170 112 Z" fill="#2F6FAE" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <rect x="72" y="96" width="112" height="14" rx="6" fill="#F2C14E" stroke="{INK}" stroke-width="4"/>
''',
}


def vip_icon(name, tone, hat, hair, beard=False):
    # 256 x 256 shop icon: the VIP's face in a gold badge, in its skin, hair and hat.
    t = TONES[tone]
    whiskers = (f'  <path d="M96 176 Q128 160 160 176 Q128 186 96 176 Z" fill="{hair}" stroke="{INK}" stroke-width="4"/>\n'
                if beard else "")
    return svg(256, 256, f'''  <circle cx="128" cy="128" r="120" fill="#F2C14E" stroke="{INK}" stroke-width="{W}"/>
  <circle cx="128" cy="128" r="100" fill="#FFF1D6"/>
  <ellipse cx="128" cy="150" rx="58" ry="66" fill="{t["base"]}" stroke="{INK}" stroke-width="{W}"/>
  <path d="M70 130 C60 70 196 70 186 130 C170 104 86 104 70 130 Z" fill="{hair}" stroke="{INK}" stroke-width="{W}" stroke-linejoin="round"/>
  <circle cx="106" cy="148" r="9" fill="{INK}"/><circle cx="150" cy="148" r="9" fill="{INK}"/>
  <path d="M100 184 Q128 204 156 184" fill="none" stroke="{INK}" stroke-width="{W}" stroke-linecap="round"/>
{whiskers}{ICON_HATS[hat]}''', f"Shop icon of the VIP {name}.")


# The VIPs' badges: file stem, name, tone, hat, hair colour, whether a moustache shows.
VIPS = [
    ("mayor", "The Mayor", "deep", "bowler", "#8A8A99", True),
    ("film_star", "The Film Star", "light", "beret", "#E8B43A", False),
    ("chef", "The Chef", "golden", "toque", "#4A3026", True),
    ("rock_legend", "The Rock Legend", "ebony", "beanie", "#D9434F", False),
    ("champion", "The Champion", "brown", "cap", "#2B232E", False),
]


def background():
    # 1300 x 1800 at 50 px a unit (26 x 36 units), centred on the camera's default view. The
    # wall is a mid-tone so a hue offset keeps contrast against hair and skin.
    body = f'''  <rect width="1300" height="1800" fill="#7FA3B8"/>
  <g fill="#7498AE">
''' + "".join(f'    <rect x="{x}" y="0" width="70" height="1800"/>\n' for x in range(30, 1300, 190)) + f'''  </g>
  <rect x="0" y="340" width="1300" height="26" fill="#9BBDCF"/>
  <rect x="0" y="366" width="1300" height="10" fill="#6A8EA3"/>
  <!-- floor -->
  <rect x="0" y="1390" width="1300" height="410" fill="#8C6E62"/>
  <g fill="#A1857A">
''' + "".join(f'    <rect x="{x}" y="{1420 + (i % 2) * 60}" width="150" height="36" rx="8"/>\n'
              for i, x in enumerate(range(-40, 1300, 200))) + f'''  </g>
  <rect x="0" y="1390" width="1300" height="24" fill="{INK}"/>
  <rect x="0" y="1414" width="1300" height="14" fill="#B09488"/>
  <!-- mirror -->
  <rect x="320" y="230" width="660" height="900" rx="330" fill="#E8B64A" stroke="{INK}" stroke-width="{W}"/>
  <rect x="356" y="266" width="588" height="828" rx="294" fill="#C9E7F2" stroke="{INK}" stroke-width="{W}"/>
  <path d="M420 520 Q450 380 560 330" fill="none" stroke="#FFFFFF" stroke-width="26" stroke-linecap="round" opacity="0.7"/>
  <path d="M430 620 L470 560" fill="none" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round" opacity="0.6"/>
  <circle cx="650" cy="216" r="34" fill="#E8B64A" stroke="{INK}" stroke-width="{W}"/>
  <!-- lamps -->
  <g stroke="{INK}" stroke-width="{W}">
    <rect x="262" y="470" width="22" height="130" fill="#C9B28E"/>
    <path d="M222 470 L324 470 L298 410 L248 410 Z" fill="#FFE7A3"/>
    <rect x="1016" y="470" width="22" height="130" fill="#C9B28E"/>
    <path d="M976 470 L1078 470 L1052 410 L1002 410 Z" fill="#FFE7A3"/>
  </g>
  <!-- shelf with bottles -->
  <g stroke="{INK}" stroke-width="{W}">
    <rect x="950" y="800" width="150" height="24" rx="8" fill="#C98B5A"/>
    <rect x="962" y="720" width="40" height="80" rx="12" fill="#F06292"/>
    <rect x="974" y="700" width="16" height="22" fill="#FFFFFF"/>
    <rect x="1010" y="740" width="36" height="60" rx="10" fill="#FFD166"/>
    <rect x="1052" y="710" width="40" height="90" rx="14" fill="#8E7CC3"/>
  </g>
  <!-- plant -->
  <g stroke="{INK}" stroke-width="{W}">
    <path d="M260 1230 C190 1120 200 1010 250 960 C270 1060 280 1150 260 1230 Z" fill="#6BBF73"/>
    <path d="M260 1230 C290 1110 350 1060 410 1050 C380 1130 330 1200 260 1230 Z" fill="#57A85F"/>
    <path d="M260 1230 C220 1150 140 1120 100 1130 C130 1190 190 1230 260 1230 Z" fill="#7FD088"/>
    <path d="M260 1230 C250 1120 300 1040 330 1000 C340 1080 310 1170 260 1230 Z" fill="#4F9A57"/>
    <path d="M190 1230 L330 1230 L310 1390 L210 1390 Z" fill="#E07A5F"/>
    <rect x="180" y="1220" width="160" height="34" rx="10" fill="#C8664D"/>
  </g>
  <!-- a poster -->
  <g stroke="{INK}" stroke-width="{W}">
    <rect x="236" y="140" width="150" height="130" rx="12" fill="#F7F3EE"/>
    <path d="M272 240 C272 190 296 168 311 168 C326 168 350 190 350 240 Z" fill="#F06292"/>
    <circle cx="311" cy="196" r="22" fill="#F7D4B8"/>
  </g>
'''
    return svg(1300, 1800, body, "Salon interior: wall, mirror, lamps, shelf, plant; hue-rotatable mid-tones.")


def background_tiles():
    # The second salon: a mauve wall over a tiled dado, a round mirror in a wooden frame, towel
    # shelves, a clock and a hanging plant. Same frame and scale as the first.
    dots = "".join(f'    <circle cx="{x}" cy="{y}" r="10"/>\n' for x in range(60, 1300, 120)
                   for y in range(60, 1000, 120))
    tiles = "".join(f'    <rect x="{x}" y="{y}" width="96" height="96" rx="8"/>\n'
                    for x in range(4, 1300, 100) for y in range(1004, 1390, 100))
    boards = "".join(f'    <rect x="{x}" y="{1440 + (i % 3) * 90}" width="220" height="30" rx="10"/>\n'
                     for i, x in enumerate(range(-60, 1300, 180)))
    towels = ""
    for x0 in (70, 1040):
        for i, colour in enumerate(("#F7F3EE", "#F2C14E", "#6FC2B0")):
            towels += (f'    <rect x="{x0 + i * 64}" y="560" width="58" height="100" rx="16" '
                       f'fill="{colour}"/>\n')
    body = f'''  <rect width="1300" height="1800" fill="#A9879B"/>
  <g fill="#9D7B8F">
{dots}  </g>
  <rect x="0" y="990" width="1300" height="400" fill="#6F9C98"/>
  <g fill="#7DAAA5">
{tiles}  </g>
  <rect x="0" y="970" width="1300" height="30" fill="#C9B28E" stroke="{INK}" stroke-width="{W}"/>
  <!-- floor -->
  <rect x="0" y="1390" width="1300" height="410" fill="#7A6A80"/>
  <g fill="#8C7B92">
{boards}  </g>
  <rect x="0" y="1390" width="1300" height="24" fill="{INK}"/>
  <!-- round mirror -->
  <circle cx="650" cy="640" r="420" fill="#B0733F" stroke="{INK}" stroke-width="{W}"/>
  <circle cx="650" cy="640" r="372" fill="#C9E7F2" stroke="{INK}" stroke-width="{W}"/>
  <path d="M400 560 Q430 400 560 330" fill="none" stroke="#FFFFFF" stroke-width="28" stroke-linecap="round" opacity="0.7"/>
  <path d="M420 660 L450 610" fill="none" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round" opacity="0.6"/>
  <!-- towel shelves -->
  <g stroke="{INK}" stroke-width="{W}">
    <rect x="50" y="660" width="220" height="24" rx="8" fill="#C98B5A"/>
    <rect x="1030" y="660" width="220" height="24" rx="8" fill="#C98B5A"/>
{towels}  </g>
  <!-- clock -->
  <g stroke="{INK}" stroke-width="{W}">
    <circle cx="1130" cy="220" r="80" fill="#F7F3EE"/>
    <path d="M1130 220 L1130 170 M1130 220 L1168 236" fill="none" stroke-linecap="round"/>
  </g>
  <!-- hanging plant -->
  <g stroke="{INK}" stroke-width="{W}">
    <path d="M170 0 L170 180" fill="none"/>
    <path d="M110 180 L230 180 L210 260 L130 260 Z" fill="#E07A5F"/>
    <path d="M130 250 C90 320 80 400 96 470 C120 400 140 330 150 256 Z" fill="#6BBF73"/>
    <path d="M210 250 C250 320 262 380 250 440 C226 380 206 320 190 256 Z" fill="#57A85F"/>
    <path d="M170 256 C160 330 166 390 180 430 C192 380 190 320 180 256 Z" fill="#4F9A57"/>
  </g>
'''
    return svg(1300, 1800, body, "Second salon: mauve wall, tiled dado, round mirror, towel "
               "shelves, clock, hanging plant; hue-rotatable mid-tones.")


def background_loft():
    # The third salon: a sage wall with bare bricks, a tall mirror ringed with bulbs, a trolley
    # with a dryer, a tall plant. Same frame and scale as the first.
    bricks = ""
    for (x0, y0, cols, rows) in ((60, 120, 3, 5), (1000, 860, 3, 4), (900, 140, 2, 3)):
        for r in range(rows):
            for c in range(cols):
                x = x0 + c * 92 + (46 if r % 2 else 0)
                bricks += f'    <rect x="{x}" y="{y0 + r * 46}" width="84" height="38" rx="6"/>\n'
    planks = "".join(f'    <rect x="0" y="{y}" width="1300" height="10"/>\n'
                     for y in range(1460, 1800, 80))
    bulbs = ""
    for k in range(9):
        y = 300 + k * 95
        bulbs += (f'    <circle cx="355" cy="{y}" r="22" fill="#FFE7A3"/>\n'
                  f'    <circle cx="945" cy="{y}" r="22" fill="#FFE7A3"/>\n')
    for k in range(6):
        bulbs += f'    <circle cx="{430 + k * 88}" cy="235" r="22" fill="#FFE7A3"/>\n'
    body = f'''  <rect width="1300" height="1800" fill="#8AA487"/>
  <g fill="#B47B62" opacity="0.8">
{bricks}  </g>
  <!-- floor -->
  <rect x="0" y="1390" width="1300" height="410" fill="#8A6A4E"/>
  <g fill="#7A5C42">
{planks}  </g>
  <rect x="0" y="1390" width="1300" height="24" fill="{INK}"/>
  <!-- tall mirror with bulbs -->
  <rect x="320" y="200" width="660" height="1010" rx="40" fill="#3E4D69" stroke="{INK}" stroke-width="{W}"/>
  <rect x="390" y="270" width="520" height="880" rx="24" fill="#C9E7F2" stroke="{INK}" stroke-width="{W}"/>
  <path d="M450 520 Q470 390 560 330" fill="none" stroke="#FFFFFF" stroke-width="26" stroke-linecap="round" opacity="0.7"/>
  <g stroke="{INK}" stroke-width="4">
{bulbs}  </g>
  <!-- trolley with a dryer -->
  <g stroke="{INK}" stroke-width="{W}">
    <rect x="1020" y="1080" width="200" height="24" rx="8" fill="#B8C4CF"/>
    <rect x="1020" y="1250" width="200" height="24" rx="8" fill="#B8C4CF"/>
    <path d="M1040 1104 L1040 1380 M1200 1104 L1200 1380" fill="none"/>
    <path d="M1060 1000 C1060 950 1150 950 1170 990 L1210 990 L1210 1040 L1170 1040 C1150 1080 1060 1060 1060 1000 Z" fill="#E85D75"/>
    <path d="M1110 1050 L1100 1080 L1130 1080 L1125 1050 Z" fill="#C9475E"/>
  </g>
  <!-- tall plant -->
  <g stroke="{INK}" stroke-width="{W}">
    <path d="M140 1240 C80 1080 90 900 150 820 C170 960 170 1100 140 1240 Z" fill="#6BBF73"/>
    <path d="M150 1240 C180 1080 240 1000 300 980 C280 1080 230 1180 150 1240 Z" fill="#57A85F"/>
    <path d="M140 1240 C110 1120 40 1080 0 1090 C30 1160 80 1220 140 1240 Z" fill="#7FD088"/>
    <path d="M80 1230 L220 1230 L200 1390 L100 1390 Z" fill="#F2C14E"/>
  </g>
'''
    return svg(1300, 1800, body, "Third salon: sage wall with bricks, mirror ringed with bulbs, "
               "dryer trolley, tall plant; hue-rotatable mid-tones.")


def main():
    os.makedirs(OUT, exist_ok=True)
    for tone in TONES:
        for shape in FACES:
            write(f"face_{shape}_{tone}", face(shape, tone))
        for shape in CRANES:
            write(f"crane_{shape}_{tone}", crane(shape, tone))
        for shape in TORSOS:
            write(f"torso_{shape}_{tone}", torso(shape, tone))
        for shape in ARMS:
            write(f"arm_{shape}_{tone}", arm(shape, tone))
        for shape in HANDS:
            write(f"hand_{shape}_{tone}", hand(shape, tone))
    for shape in ("button", "pointed", "wide", "long", "snub", "hooked"):
        write(f"nose_{shape}", nose(shape))
    for style in EYES:
        eye_set(style)
    for style in BROWS:
        brow_set(style)
    for style in MOUTHS:
        mouth_set(style)
    for style in ("stripes", "dots", "checks", "waves", "plain", "stars"):
        write(f"cloth_{style}", cloth(style))
    write("chair", chair())
    hats()
    more_hats()
    props()
    for stem, name, tone, hat, hair, beard in VIPS:
        write(f"icon_vip_{stem}", vip_icon(name, tone, hat, hair, beard))
    os.makedirs(os.path.join("data", "art", "decor"), exist_ok=True)
    for name, draw in (("salon", background), ("salon_tiles", background_tiles),
                       ("salon_loft", background_loft)):
        with open(os.path.join("data", "art", "decor", name + ".svg"), "w") as f:
            f.write(draw())


if __name__ == "__main__":
    main()

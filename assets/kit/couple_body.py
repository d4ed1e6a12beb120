"""The couple's clothes, arms and hands, in the head's coordinates. The floor is at y = FLOOR."""

import math

from .couple_style import IVORY, NAVY, SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, taper
from .motifs import blossom, bow, heart, leaf, pearl, rose, sparkle
from .palette import BLUSH, GOLD, ROSE, WHITE, dark, light, mix
from .svg import at, circle, clipped, ellipse, glow, line, linear, mirrored, path, polygon, soft

FLOOR = 1050
SHOULDER = (76, 182)
GROOM_SHOULDER = (94, 198)
WAIST_Y = 385


def _shades(dress):
    """The fold and outline colours of a dress; a white one is shaded in lilac, not grey."""
    return ("#e6d6ee", "#c3a8cf") if dress == IVORY else (dark(dress, 0.08), dark(dress, 0.26))


def _cloth(dress):
    fold, edge = _shades(dress)
    return dict(fill=linear((0, fold), (0.22, dress), (0.45, light(dress, 0.35)), (0.78, dress), (1, fold), end=(1, 0)),
                stroke=edge, stroke_width=2.4, stroke_linejoin="round")


def _scallops(points, bulge):
    """Path steps that hang a curve between each pair of points."""
    return "".join(f"Q{(x0 + x1) / 2 + (y1 - y0) * bulge:.1f} {(y0 + y1) / 2 - (x1 - x0) * bulge:.1f} {x1:.1f} {y1:.1f}"
                   for (x0, y0), (x1, y1) in zip(points, points[1:]))


def _hem(half, y, sag, count):
    """Points along a hem from right to left, sagging in the middle."""
    angles = [math.pi * (0.12 + 0.76 * index / count) for index in range(count + 1)]
    return [(half * math.cos(angle) / 0.93, y + sag * (math.sin(angle) - 0.37) / 0.63) for angle in angles]


# --- Arms and hands ------------------------------------------------------------------------------------

def _segment(start, end, start_radius, end_radius, **style):
    (x0, y0), (x1, y1) = start, end
    length = math.dist(start, end)
    nx, ny = (y0 - y1) / length, (x1 - x0) / length
    return [circle(x0, y0, start_radius, **style), circle(x1, y1, end_radius, **style),
            polygon([(x0 + nx * start_radius, y0 + ny * start_radius), (x1 + nx * end_radius, y1 + ny * end_radius),
                     (x1 - nx * end_radius, y1 - ny * end_radius), (x0 - nx * start_radius, y0 - ny * start_radius)],
                    **style)]


def _limb(joints, radii, fill, shade, edge, shine):
    def shape(grow, shift, colour, share=1):
        points = [(x + shift, y + shift) for x, y in joints]
        return [_segment(points[i], points[i + 1], radii[i] * share + grow, radii[i + 1] * share + grow, fill=colour)
                for i in range(len(joints) - 1)]

    steps = [shape(0, -step * 0.5, mix(shade, fill, step / 4), 1 - step * 0.07) for step in range(5)]
    lights = [shape(0, -2 - step * 0.5, mix(fill, shine, step / 4), 0.66 - step * 0.11) for step in range(1, 5)]
    return [shape(2.2, 0, edge), steps, lights, _crease(*joints[:3], radii[1], edge)]


def _crease(shoulder, elbow, forearm, radius, colour):
    """The fold inside a well bent elbow."""
    upper = heading(elbow, shoulder)
    bend = (heading(elbow, forearm) - upper + 180) % 360 - 180
    if abs(bend) > 100:
        return None
    corner = radius / math.sin(math.radians(abs(bend) / 2))
    return at(*elbow, taper(f"M{corner + 8:.1f} 0C{corner:.1f} 0 {radius:.1f} 0 {radius * 0.4:.1f} 2", 3, colour, 0.3),
              turn=upper + bend / 2)


def heading(start, end):
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def _between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def bare_arm(shoulder, elbow, wrist):
    return _limb((shoulder, elbow, _between(elbow, wrist, 0.3), wrist), (23, 18, 19, 12.5), SKIN, SKIN_SHADE, SKIN_LINE,
                 SKIN_LIGHT)


def relaxed_arm(shoulder, elbow, wrist):
    """A bare arm that is nearly straight, and curves through its elbow."""
    before, after = _between(elbow, shoulder, 0.3), _between(elbow, wrist, 0.3)
    bend = [_between(_between(before, elbow, share), _between(elbow, after, share), share)
            for share in (step / 6 for step in range(7))]
    radii = (23, 20, 19.2, 18.6, 18.3, 18.3, 18.3, 18, 11.5)
    return _limb((shoulder, *bend, wrist), radii, SKIN, SKIN_SHADE, SKIN_LINE, SKIN_LIGHT)


def puff_sleeve(shoulder, elbow, dress=IVORY):
    fold, edge = _shades(dress)
    frill = [(30 - 12 * index, 50 + 5 * math.sin(index * math.pi / 5)) for index in range(6)]
    return at(*shoulder, path(f"M-26 36H26L30 50{_scallops(frill, 0.6)}Z", fill=WHITE, stroke=edge, stroke_width=1.8),
              path("M-27 40C-46 16-36-30 0-30C36-30 46 16 27 40C12 48-12 48-27 40Z", **_cloth(dress)),
              [taper(f"M{x} 42C{x * 1.5} 28 {x * 1.6} 14 {x * 1.3} 0", 3.5, edge, opacity=0.4) for x in (-15, 0, 15)],
              glow(-4, -10, 20, 13, WHITE, 0.6), turn=heading(shoulder, elbow) - 90)


def sleeved_arm(shoulder, elbow, wrist, dress=IVORY):
    return [bare_arm(shoulder, elbow, wrist), puff_sleeve(shoulder, elbow, dress)]


def suit_arm(shoulder, elbow, wrist, suit=NAVY):
    edge = dark(suit, 0.4)
    return [_limb((shoulder, elbow, _between(elbow, wrist, 0.8)), (33, 29, 23), suit, dark(suit, 0.16), edge,
                  light(suit, 0.1)),
            at(*wrist, path("M-16-19H2Q6 0 2 19H-16Z", fill=WHITE, stroke="#b9bfd8", stroke_width=2),
               path("M-34-23H-9Q-5 0-9 23H-34", fill=suit, stroke=edge, stroke_width=2.2),
               circle(-20, 10, 3.2, fill=GOLD),
               turn=heading(elbow, wrist))]


# A hand's wrist is the origin; it points right with its thumb up. Each is a palm and (curve, width) fingers.
_HANDS = {
    "open": ("M-4-11C10-12 20-18 36-16C44-8 44 8 36 16C20 18 10 12-4 11Z",
             (("M32 12Q46 17 57 21", 8), ("M34 5Q52 8 67 10", 9), ("M34-3Q54-3 72-2", 9.5), ("M32-11Q50-14 66-15", 9.5),
              ("M12-8Q24-22 37-29", 10.5))),
    "offer": ("M-4-11C10-13 24-10 40-7C46 0 44 8 38 11C22 16 8 13-4 11Z",
              (("M34-5Q52-7 63-16", 8.5), ("M36 0Q56-1 71-11", 9), ("M34 6Q58 7 76-4", 9.5),
               ("M10-6Q22-17 37-19", 10.5))),
    "hold": ("M-4-11C8-13 16-20 32-19C42-10 42 10 34 19C18 20 8 13-4 11Z",
             (("M30 15Q40 17 46 15", 9), ("M30 6Q43 7 51 5", 10), ("M30-3Q44-3 53-5", 10), ("M30-13Q42-14 51-15", 10),
              ("M10-9Q20-24 37-25", 10.5))),
    "pinch": ("M-4-11C10-11 22-14 38-11C44-4 43 6 35 12C20 16 8 12-4 11Z",
              (("M31 8Q48 14 62 11", 7.5), ("M35 4Q56 8 72 2", 8.5), ("M36-1Q58 1 75-7", 9), ("M34-6Q54-6 69-15", 9),
               ("M12-5Q26-20 43-27", 10))),
    "rest": ("M-4-11C10-11 20-16 38-14C45-7 44 7 37 14C20 16 10 11-4 11Z",
             (("M32 10Q48 15 60 13", 7.5), ("M34 4Q54 7 70 3", 8.5), ("M34-3Q56-2 75-7", 9),
              ("M32-10Q52-11 69-17", 8.5), ("M12-6Q26-19 42-25", 9.5))),
    "phone": ("M-4-11C8-12 16-19 28-19C40-18 54-11 58 1C56 12 44 16 33 16C20 16 10 12-4 11Z",
              (("M24-12Q32-26 34-39", 8.5), ("M33-9Q46-24 47-45", 9.5), ("M42-4Q59-18 61-42", 10),
               ("M48 5Q70-3 81-26", 10))),
}


def hand(grip="open", groom=False):
    """A hand that is "open", at "rest", palm up to "offer" something, or bent to "hold", "pinch" or "phone"."""
    palm, fingers = _HANDS[grip]
    return at(0, 0, clipped(path("M0-60H100V60H0Z"), path(palm, fill="none", stroke=SKIN_LINE, stroke_width=4)),
              [[line(curve, SKIN_LINE, width + 3.6), line(curve, SKIN, width)] for curve, width in fingers],
              path(palm, fill=SKIN), glow(24, 0, 18, 13, SKIN_LIGHT, 0.8), scale=1.22 if groom else 1.05)


# --- The bride -----------------------------------------------------------------------------------------

def neck(groom=False):
    """The neck and the top of the chest."""
    outline = ("M-31 70V150L0 200L31 150V70Z" if groom else
               "M-23 70V124C-24 146-50 152-76 162V240H76V162C50 152 24 146 23 124V70Z")
    return [path(outline, fill=SKIN, stroke=SKIN_LINE, stroke_width=2.2),
            clipped(path(outline), glow(0, 104, 62, 40, "#e29c80", 0.95))]


def bodice(dress=IVORY):
    """The bride from neck to waist, with her pearls and sash."""
    fold, edge = _shades(dress)
    sash = ROSE if dress == IVORY else "#fff1dc"
    outline = ("M-52 152C-46 206 46 206 52 152L82 164C84 210 82 236 78 264C72 310 56 340 54 390H-54"
               "C-56 340-72 310-78 264C-82 236-84 210-82 164Z")
    collar = _hem(66, 166, 50, 9)
    return [neck(), path(outline, **_cloth(dress)),
            mirrored(0, taper("M48 232C50 280 32 320 28 366", 3, edge, opacity=0.45),
                     glow(34, 246, 30, 26, WHITE, 0.4)),
            path(f"M-52 151C-46 206 46 206 52 151L66 157V166{_scallops(collar, 0.55)}V157Z", fill=WHITE, stroke=edge,
                 stroke_width=1.8, stroke_linejoin="round"),
            [circle(x * 0.93, y - 4, 2.2, fill=fold) for x, y in collar[1:-1]],
            [pearl(x, y, 8.5) for x, y in _hem(29, 141, 25, 8)], heart(0, 176, 15),
            [pearl(0, y, 9) for y in (250, 280, 310, 340)],
            path("M-58 358Q0 374 58 358L57 390Q0 408-57 390Z", **soft(sash, 2.2)),
            taper("M-50 376C-20 386 20 386 50 376", 2.5, dark(sash, 0.2), opacity=0.6),
            bow(30, 384, 74, sash, -8), rose(30, 384, 28, BLUSH if dress == IVORY else ROSE)]


def skirt(dress=IVORY):
    """A floor-length bell skirt under a draped overskirt."""
    fold, edge = _shades(dress)

    def tier(half, y, sag, count, bulge, colour):
        hem = _hem(half, y, sag, count)
        rise = y - WAIST_Y
        outline = (f"M-54 380H54C{half * 0.68} {WAIST_Y + rise * 0.1} {half * 0.9} {WAIST_Y + rise * 0.55} {half} {y}"
                   f"{_scallops(hem, bulge)}C{-half * 0.9} {WAIST_Y + rise * 0.55} {-half * 0.68} "
                   f"{WAIST_Y + rise * 0.1}-54 380Z")
        folds = [taper(f"M{x * 0.2} 400C{x * 0.62} {WAIST_Y + rise * 0.2} {x * 0.9} {WAIST_Y + rise * 0.6} {x} {end}",
                       13, mix(fold, edge, 0.4), 0.8, opacity=0.45) for x, end in hem[1:-1]]
        lace = f"M{half} {y}{_scallops(hem, bulge)}"
        return [line(lace, edge, 25, stroke_dasharray="0 19"), line(lace, WHITE, 21, stroke_dasharray="0 19"),
                path(outline, **{**_cloth(dress), **colour}), clipped(path(outline), folds)]

    paler = dict(fill=_cloth(light(dress, 0.4) if dress != IVORY else dress)["fill"])
    glints = ((-90, 560, 20), (70, 520, 16), (120, 640, 22), (-30, 670, 16), (-170, 900, 22), (40, 940, 24),
              (180, 880, 18), (-70, 860, 14))
    return [tier(272, FLOOR - 50, 40, 9, 0.2, paler), tier(222, 715, 40, 4, 0.42, {}),
            [[leaf(x, y, 30, -100), leaf(x, y, 30, 100), rose(x, y, 36, BLUSH if dress == IVORY else ROSE)]
             for x, y in _hem(222, 715, 40, 4)[1:-1]],
            [sparkle(x, y, size, WHITE if dress != IVORY else light(GOLD, 0.3)) for x, y, size in glints]]


def veil():
    """Hangs from the bun, behind everything else."""
    hem = _hem(205, 470, 50, 7)
    outline = f"M0-150C120-150 150-20 165 120C176 240 190 360 205 470{_scallops(hem, 0.3)}C-190 360-176 240-165 120" \
              "C-150-20-120-150 0-150Z"
    return [path(outline, fill=linear((0, WHITE, 0.95), (1, "#fff4fb", 0.82)), stroke="#dcc8e6", stroke_width=2.2),
            mirrored(0, taper("M104-70C138 60 146 300 166 480", 8, "#e6d6ee", opacity=0.7),
                     taper("M110 40C120 160 118 340 124 500", 7, "#e6d6ee", opacity=0.7)),
            line(f"M205 470{_scallops(hem, 0.3)}", WHITE, 11, stroke_dasharray="0 12")]


def bouquet():
    """A round bouquet, held at the origin."""
    return [[line(f"M{x / 2} -20L{x} 56", "#4f9a5c", 6) for x in (-10, 0, 10)],
            [leaf(0, -46, 92, turn) for turn in (-112, -72, -28, 28, 72, 112)],
            [blossom(x, y, 36) for x, y in ((-56, -40), (56, -40), (-34, -92), (34, -92))],
            [rose(x, y, 52, colour) for x, y, colour in ((0, -84, BLUSH), (-36, -60, ROSE), (36, -60, ROSE),
                                                         (0, -42, "#ffd9b8"))]]


# --- The groom -----------------------------------------------------------------------------------------

def jacket(suit=NAVY):
    """The groom from neck to hips."""
    edge = dark(suit, 0.4)
    half = ("M36 140C56 154 84 156 104 167C116 250 100 340 98 410C98 460 106 510 108 552"
            "C70 570 26 566 10 540L-6 400V350Z")
    front = [path(half, fill=linear(light(suit, 0.12), suit, dark(suit, 0.14), end=(1, 0.3)), stroke=edge,
                  stroke_width=2.4, stroke_linejoin="round"),
             path("M36 138L66 160L72 200L56 208L70 224C54 280 26 330-2 368C14 300 34 220 36 138Z",
                  fill=linear(light(suit, 0.24), light(suit, 0.06)), stroke=edge, stroke_width=2.2,
                  stroke_linejoin="round"), line("M48 462L90 456", edge, 3)]
    return [neck(groom=True), path("M-38 140L0 160L38 140L44 380H-44Z", fill=linear("#e4e6f4", WHITE, WHITE)),
            path("M-42 226L0 296L42 226V540H-42Z", **soft("#c9cfe6", 2)),
            [circle(0, y, 3.4, fill="#aab0cf") for y in (218, 250, 312, 338)], mirrored(0, front),
            mirrored(0, path("M0 164L33 128L42 146L26 192Z", fill=WHITE, stroke="#b9bfd8", stroke_width=2,
                             stroke_linejoin="round"),
                     path("M4 166C16 154 30 148 37 150C42 162 42 178 37 190C28 191 14 184 4 176Z", **soft(ROSE, 2)),
                     taper("M8 171C14 168 22 167 28 168", 3, dark(ROSE, 0.25))),
            ellipse(0, 171, 9, 11, **soft(ROSE, 2)), [circle(0, y, 6.5, **soft(GOLD, 1.5)) for y in (388, 432)],
            leaf(58, 246, 30, 50), leaf(58, 246, 28, 165), rose(56, 240, 30, BLUSH)]


def trousers(suit=NAVY):
    edge = dark(suit, 0.4)
    leg = [path("M14 996C10 1020 8 1036 12 1048H84C112 1050 118 1030 98 1018C84 1010 76 1002 74 992Z",
                **soft("#5a3a30")), taper("M66 1016C78 1018 90 1024 98 1032", 6, WHITE, opacity=0.35),
           path("M-2 510H96C100 660 86 840 80 1004Q46 1016 10 1004C10 860 8 720-2 610Z", stroke=edge, stroke_width=2.4,
                fill=linear(dark(suit, 0.16), suit, dark(suit, 0.2), end=(1, 0)), stroke_linejoin="round"),
           taper("M50 580C52 720 48 860 46 1000", 4, light(suit, 0.25), opacity=0.6)]
    return mirrored(0, leg)

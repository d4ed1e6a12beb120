"""The four flowers and four ring boxes of the proposal: the child chooses them and the bride holds them.

Each is 100 across and centred on the origin.
"""

from .motifs import HEART, pearl, sparkle
from .palette import BERRY, CREAM, GOLD, LILAC, MINT, ROSE, WHITE, dark, light, mix
from .svg import around, at, circle, ellipse, line, linear, masked, path, polygon, radial, rect, soft

# --- Flowers -------------------------------------------------------------------------------------------


def _petal(outline, colour, heart_colour, reach=50):
    """A petal that shades from the flower's heart outwards."""
    return path(outline, fill=radial(heart_colour, colour, light(colour, 0.35), centre=(0, 0), radius=reach,
                                     absolute=True),
                stroke=dark(mix(colour, BERRY, 0.25), 0.2), stroke_width=1.1, stroke_linejoin="round")


def _lily():
    petal = [_petal("M0 0C-19-12-19-34 0-52C19-34 19-12 0 0Z", "#fb9fc0", WHITE),
             path("M0-8C-5-18-4-30 0-41C4-30 5-18 0-8Z", fill="#e8508a", opacity=0.65),
             [circle(x, y, 0.9, fill=BERRY) for x, y in ((-7, -21), (7, -23), (-8, -28), (7, -30), (5, -17))]]
    stamens = [circle(0, 0, 5.5, **soft("#cfe87a", 0.8)),
               [at(0, 0, line("M0-3Q2-9 0-16", "#9ab84a", 1.2), ellipse(0, -17, 3.4, 1.9, **soft("#f59a2e", 0.6)),
                   turn=angle + 3) for _, _, angle in around(6, 0)]]
    pairs = [[at(0, 0, petal, turn=middle + side) for side in (-30, 30)] for middle in (153, 33, 273)]
    return [pairs[0], pairs[1], pairs[2] + stamens]


def _tulip():
    violet = "#a873e6"
    side = "M-4 46C26 50 46 26 44-6C43-20 44-30 47-38C20-36-12-4-4 46Z"

    def wing(colour):
        return [path(side, fill=linear(light(colour, 0.45), colour, dark(colour, 0.14)), stroke=dark(violet, 0.3),
                     stroke_width=1.1, stroke_linejoin="round"),
                line("M8 38C16 16 22-6 36-24M18 38C30 24 35 8 36-8", WHITE, 1.5, opacity=0.4)]

    back = [path("M0 22C-38 10-34-30 0-54C34-30 38 10 0 22Z", fill=linear(light(violet, 0.3), dark(violet, 0.22)),
                 stroke=dark(violet, 0.3), stroke_width=1.1, stroke_linejoin="round"),
            line("M0-42V-4M-11-30Q-13-18-8-8M11-30Q13-18 8-8", WHITE, 1.4, opacity=0.35)]
    # The back petal is laid after the right one, so it is cut away where that one covers it.
    behind = masked([rect(-60, -60, 120, 120, fill=WHITE), path(side, fill="#000")], back)
    return [wing(violet), behind, at(0, 0, wing(light(violet, 0.12)), scale=(-1, 1))]


def _sunflower():
    def petal(colour):
        return [_petal("M0-12C-12-22-10-40 0-52C10-40 12-22 0-12Z", colour, "#ee8a1e"),
                line("M0-22V-42", dark(colour, 0.16), 0.9)]

    fans = [[[at(0, 0, petal("#f7b52c"), turn=middle + step * 24 - 12, scale=0.94) for step in range(-1, 3)],
             [at(0, 0, petal("#ffd83d"), turn=middle + step * 24) for step in range(-2, 3)]]
            for middle in (250, 10, 130)]
    seeds = [circle(0, 0, 20, fill=radial("#b9763a", "#7d4526"), stroke="#66371f", stroke_width=1.2),
             [circle(x, y, 1.5, fill="#eab065") for count, radius in ((1, 0), (6, 5.5), (11, 10.5), (17, 15.5))
              for x, y, _ in around(count, radius, radius * 9)]]
    return [fans[0], fans[1], fans[2] + seeds]


def _rose():
    red = "#ea3d5c"
    outline = "M0 0C-20-6-31-22-25-37C-20-49-7-52 0-49C7-52 20-49 25-37C31-22 20-6 0 0Z"
    petal = [_petal(outline, red, dark(red, 0.7), 56),
             line("M-19-36Q-13-46-4-45", light(red, 0.6), 1.6, opacity=0.7)]

    def whorl(count, scale, start):
        return [at(0, 0, petal, turn=angle, scale=scale) for _, _, angle in around(count, 0, start)]

    bud = [whorl(3, 0.36, 20), circle(0, 0, 10.5, **soft(red, 1)),
           line("M1 1C-3 3-5-3 0-4.5C6-6 8 3 2 6C-3 8-8 5-8 0", dark(red, 0.42), 1.4)]
    return [whorl(6, 1, 0), whorl(5, 0.76, 30), whorl(5, 0.54, -6), bud]


def flower_pieces(number):
    """The pieces that flower 1 to 4 comes apart into, in the order they are laid."""
    return (_lily, _tulip, _sunflower, _rose)[number - 1]()


def flower(number):
    """The head of flower 1 to 4: lily, tulip, sunflower, rose."""
    return flower_pieces(number)


# --- Ring boxes ----------------------------------------------------------------------------------------


def _ring():
    ice = "#bfe9ff"
    return [path("M-9 15A12 12 0 1 1 9 15", fill="none", stroke=dark(GOLD, 0.35), stroke_width=5.4),
            path("M-9 15A12 12 0 1 1 9 15", fill="none", stroke=linear(light(GOLD, 0.6), GOLD), stroke_width=3.6),
            polygon([(-11, -15), (-6, -22), (6, -22), (11, -15), (0, -4)], fill=linear(WHITE, ice),
                    stroke="#5aa5d6", stroke_width=1.1, stroke_linejoin="round"),
            line("M-11-15H11M-6-22L-4-15L0-4L4-15L6-22M-4-15L0-22L4-15", "#7cc0e8", 0.7),
            sparkle(11, -24, 13), sparkle(-13, -8, 7)]


def _open_box(colour, plan, lining, trim):
    """A box whose ground plan (100 across) is `plan`: the lid stands upright behind the tray."""
    def tray(y, scale=1, **style):
        return at(0, y, path(plan, **style), scale=(0.84 * scale, 0.34 * scale))

    sheen = linear(dark(colour, 0.2), light(colour, 0.2), colour, dark(colour, 0.24), end=(1, 0))
    edge = dict(stroke=dark(colour, 0.38), stroke_width=4, stroke_linejoin="round")
    lid = at(0, -19, path(plan, **soft(colour, 2)),
             at(0, 0, path(plan, fill=radial(light(lining, 0.6), lining, dark(lining, 0.14)), stroke=GOLD,
                           stroke_width=3), scale=0.8), scale=(0.8, 0.62))
    return [lid, [tray(y, fill=sheen, **edge) for y in range(32, 14, -1)],
            [tray(y, fill=sheen) for y in range(32, 14, -1)],
            tray(15, fill=light(colour, 0.2), stroke=GOLD, stroke_width=5, stroke_linejoin="round"),
            tray(14.5, 0.78, fill=radial(light(lining, 0.5), dark(lining, 0.1))),
            line("M-13 15.5H13", dark(lining, 0.4), 2.4), _ring(), trim]


def _heart_box():
    return _open_box("#e8405f", HEART, "#ffd9e2",
                     [at(x, y, path(HEART, **soft(GOLD, 6)), scale=0.08) for x, y in ((-30, 29), (0, 39), (30, 29))])


def _square_box():
    clasp = [line("M-38 43H38", GOLD, 1.4), rect(-6, 31, 12, 10, 2.5, **soft(GOLD, 0.9)),
             circle(0, 36, 1.6, fill=dark(GOLD, 0.5))]
    return _open_box("#4f7fe0", "M-36-48H36Q48-48 48-36V36Q48 48 36 48H-36Q-48 48-48 36V-36Q-48-48-36-48Z", CREAM,
                     clasp)


def _shell_box():
    points = [(x, y) for x, y, _ in around(12, 45)]
    plan = "M{:.1f} {:.1f}".format(*points[-1]) + "".join(f"A13 13 0 0 1 {x:.1f} {y:.1f}" for x, y in points) + "Z"
    pearls = [pearl(x, 24 + y * 0.43, 5.5) for x, y, _ in around(26, 38, 90) if y > 8]
    return _open_box(dark(MINT, 0.1), plan, "#ffeef0", pearls)


def _crown_box():
    jewels = [at(x, y, polygon([(0, -5), (4, 0), (0, 5), (-4, 0)], **soft(colour, 0.9)))
              for x, y, colour in ((-31, 32, GOLD), (-12, 40, GOLD), (0, 40, ROSE), (12, 40, GOLD), (31, 32, GOLD))]
    crown = path("M-10-42L-12-52L-5-47L0-54L5-47L12-52L10-42Z", **soft(GOLD, 0.9))
    return _open_box(dark(LILAC, 0.14), "M-26-46H26L52 0L26 46H-26L-52 0Z", "#fff0c9", [jewels, crown])


def ring_box(number):
    """Open ring box 1 to 4: red heart, blue square, mint shell, lilac crown."""
    return (_heart_box, _square_box, _shell_box, _crown_box)[number - 1]()

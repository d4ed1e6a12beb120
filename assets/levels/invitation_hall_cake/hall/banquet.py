"""The furniture and what is served on it. A table's origin is the middle of its top; the rest stand on theirs."""

from kit.clipart import clip
from kit.motifs import HEART, blossom, bow, heart, leaf, pearl, posy, rose
from kit.palette import BLUSH, CORAL, CREAM, GOLD, INK, LILAC, MINT, PEACH, ROSE, SKY, WHITE, WOOD, dark, light
from kit.svg import at, circle, clipped, contact_shadow, ellipse, glow, line, linear, mirrored, path, rect, soft

from ..cake import tiers, trimmings
from .hangings import LEMON
from .room import RUBY

CLOTH = "#fffaf4"


# --- Tables --------------------------------------------------------------------------------------------

def cloth(table, colour, hem=1.0, *print_):
    outline = table.band(0, hem)
    shade = linear((0, INK, 0.16), (0.25, WHITE, 0.15), (0.6, INK, 0), (1, INK, 0.2), end=(1, 0))
    return [path(outline, fill=colour), clipped(path(outline), print_),
            path(outline, fill=shade, stroke=dark(colour, 0.22), stroke_width=1.5, stroke_linejoin="round")]


def skirt(table, colour):
    pleats = [line(tiers.through((table.point(angle, 0.05), table.point(angle, 1))), dark(colour, 0.1), 2, opacity=0.6)
              for angle in table.angles(22, 0)]
    return cloth(table, colour, table.waves(22, 0.96, 0.04), pleats)


def swagged(table, colour, accent):
    return [skirt(table, colour), cloth(table, accent, table.waves(95, 0.1, 0.3)),
            line(tiers.through(table.edge(table.waves(95, 0.05, 0.17))), dark(accent, 0.12), 1.6),
            [rose(*table.point(angle, 0.1), 22, colour) for angle in table.angles(95, 0)]]


def frilled(table, colour, accent):
    return [cloth(table, light(accent if row % 2 else colour, row * 0.1), table.waves(30, 0.94 - row * 0.24, 0.07))
            for row in range(4)]


def sashed(table, colour, accent):
    return [skirt(table, colour), path(table.band(0.2, 0.38), **soft(accent, 1.3)),
            bow(*table.point(0, 0.28), 66, accent)]


def legged(table, colour, accent):
    leg = "M-7 0C-14 30 2 52-4 84Q-10 94 4 92C10 60 2 40 9 0Z"
    return [mirrored(0, [at(-table.radius * share, y, path(leg, **soft(tone, 1.5)), scale=(1.1, length))
                         for share, y, length, tone in ((0.36, 10, table.height / 112, dark(accent, 0.1)),
                                                        (0.74, 16, table.height / 96, accent))]),
            cloth(table, colour, table.waves(30, 0.28, 0.09)),
            [table.stuck(angle, 0.22, blossom(0, 0, 15, WHITE, accent)) for angle in table.angles(30)]]


def pointed(table, colour, accent):
    step = 180 / table.count(75)
    return [skirt(table, colour), cloth(table, accent, lambda angle: 0.6 - 0.8 * abs((angle + 90) / step % 1 - 0.5)),
            [table.stuck(angle, 0.28, heart(0, 0, 22, colour), pearl(0, table.height * 0.36, 10, GOLD))
             for angle in table.angles(75)]]


# The way it is dressed, its two colours, and the colour of its top.
DINING_TABLES = [(swagged, CLOTH, light(ROSE, 0.15), BLUSH), (pointed, CLOTH, LILAC, light(LILAC)),
                 (legged, MINT, light(WOOD, 0.2), light(MINT)), (frilled, SKY, light(SKY, 0.7), light(SKY, 0.6)),
                 (sashed, light(GOLD, 0.55), RUBY, light(GOLD, 0.7))]
CAKE_TABLES = [(swagged, CLOTH, GOLD, light(GOLD, 0.6)), (frilled, ROSE, BLUSH, CLOTH),
               (sashed, CLOTH, SKY, light(SKY, 0.7)), (legged, LILAC, GOLD, light(LILAC, 0.6)),
               (pointed, CLOTH, RUBY, light(RUBY, 0.3))]


def table(radius, height, dress, colour, accent, top):
    drum = tiers.Tier(0, radius, height)
    return [glow(0, height + 6, radius + 26, drum.squash + 14, INK, 0.5), dress(drum, colour, accent),
            ellipse(0, 0, radius, drum.squash, fill=linear(top, light(top, 0.5)), stroke=dark(top, 0.2),
                    stroke_width=1.5),
            ellipse(0, 0, radius - 10, drum.squash - 4, fill="none", stroke=WHITE, stroke_width=2,
                    stroke_dasharray="1 6", stroke_linecap="round")]


def dining_table(number):
    return table(134, 108, *DINING_TABLES[number])


def cake_table(number):
    return table(118, 112, *CAKE_TABLES[number])


# --- Chairs: they face the stage, so we see their backs ------------------------------------------------

def rod(outline, colour, width=5):
    return [line(outline, dark(colour, 0.28), width + 2.4), line(outline, colour, width)]


def frame(colour, cushion):
    return [mirrored(0, rod("M-25-66V-14", dark(colour, 0.1), 4)),
            path("M-27-80H27Q35-70 34-58H-34Q-35-70-27-80Z", **soft(cushion, 1.5)),
            mirrored(0, rod("M-29-58Q-27-24-32 0", colour)), rod("M-28-28H28", colour, 3),
            rect(-35, -62, 70, 9, 4, **soft(colour, 1.4))]


def covered_chair():
    return [path("M-29-128C-29-160 29-160 29-128L32-66L39-3Q20 5 0 0Q-20 5-39-3L-32-66Z", **soft(CLOTH, 1.6)),
            line("M-18-60L-22-4M0-56V-4M18-60L22-4", dark(CLOTH, 0.1), 2),
            rect(-32, -100, 64, 17, 3, **soft(ROSE, 1.3)),
            bow(0, -91, 62)]


def gilt_chair():
    return [frame(GOLD, CLOTH), [rod(f"M{x}-132V-86", GOLD, 2.5) for x in (-14, 0, 14)],
            rod("M-29-60V-146M29-60V-146", GOLD), rod("M-29-136Q0-146 29-136M-29-86H29", GOLD, 4),
            posy(0, -136, 52, RUBY)]


def heart_chair():
    return [frame(WHITE, ROSE), mirrored(0, rod("M-27-60Q-26-84-16-96", WHITE, 4)),
            at(0, -112, path(HEART, **soft(light(ROSE, 0.2))), rod(HEART, WHITE, 7), scale=0.76), pearl(0, -114, 10)]


def medallion_chair():
    return [frame(CREAM, MINT), mirrored(0, rod("M-22-60L-16-88", CREAM)), ellipse(0, -114, 31, 37, **soft(CREAM, 1.6)),
            ellipse(0, -114, 24, 30, **soft(MINT, 1.3)), blossom(0, -114, 30)]


def throne():
    back = "M-30-60L-33-126Q-34-140-18-140Q0-162 18-140Q34-140 33-126L30-60Z"
    return [frame(GOLD, LILAC), path(back, **soft("#9a7bdc")), rod(back, GOLD, 4),
            [pearl(x, y, 6, GOLD) for x, y in ((0, -126), (-14, -110), (14, -110), (0, -94), (-14, -78), (14, -78))]]


CHAIRS = [covered_chair, gilt_chair, heart_chair, medallion_chair, throne]


def chair(number):
    return [contact_shadow(0, -3, 50, 13), CHAIRS[number]()]


# --- On the tables -------------------------------------------------------------------------------------

# Icing, decoration and flowers, from those of the cake level.
CAKES = [(1, 0, 0), (2, 3, None), (3, 1, 1), (4, 6, 5), (5, 7, None)]


def wedding_cake(number):
    icing, decoration, flowers = CAKES[number]
    return at(0, 0, at(0, -532, ellipse(0, 532, 250, 56, **soft(GOLD, 4)), tiers.cake(icing),
                       trimmings.decoration(decoration), flowers is not None and trimmings.flowers(flowers),
                       heart(0, 172, 104, RUBY)), scale=0.36)


def lit(x, y, width, height, colour):
    return [rect(x - width / 2, y - height, width, height, 2, **soft(colour, 1.1)),
            at(x, y - height - 2, trimmings.flame(), scale=0.4)]


def candelabra():
    return [rod("M0-4V-58M-24-52C-24-28 24-28 24-52", GOLD, 3.5), path("M-15 0Q0-18 15 0Z", **soft(GOLD, 1.2)),
            [[lit(x, y, 7, 27, CLOTH), ellipse(x, y, 7, 3, **soft(GOLD, 1))]
             for x, y in ((-24, -52), (0, -62), (24, -52))]]


def pillars():
    return [ellipse(0, -2, 34, 7, **soft(GOLD, 1.2)), lit(0, -5, 19, 64, ROSE), lit(-19, -2, 17, 44, BLUSH),
            lit(19, -2, 17, 34, PEACH)]


def storm_lantern():
    return [circle(0, -88, 7, fill="none", stroke=dark(SKY, 0.2), stroke_width=2.5),
            rect(-19, -66, 38, 62, fill="#fff6d0", opacity=0.75), lit(0, -6, 15, 30, CLOTH),
            rod("M-19-66V-4H19V-66", SKY, 3), path("M-25-64L0-84L25-64Z", **soft(SKY, 1.3))]


def heart_candle():
    return [path("M-15 0Q-3-8-3-34H3Q3-8 15 0Z", **soft(GOLD, 1.2)), lit(0, -58, 5, 16, CLOTH), heart(0, -50, 48, RUBY)]


def flower_candles():
    return [lit(-11, -26, 8, 58, LILAC), lit(11, -26, 8, 46, MINT),
            path("M-14 0L-6-12L-20-28H20L6-12L14 0Z", **soft(CLOTH, 1.2)),
            posy(0, -34, 66, PEACH)]


CANDLES = [candelabra, pillars, storm_lantern, heart_candle, flower_candles]

STEM = "M0-26V-2M-9 0H9"
# The bowl, its stem, the drink, the drink's level and a garnish.
GLASSES = [
    ("M-8-62H8C11-36 6-27 0-25C-6-27-11-36-8-62Z", STEM, LEMON, -53, bow(0, -20, 18)),
    ("M-12-56H12C21-32 8-25 0-25C-8-25-21-32-12-56Z", STEM, RUBY, -44, ""),
    ("M-19-52H19L0-25Z", STEM, MINT, -47, circle(13, -54, 5, **soft(CORAL, 1))),
    ("M-13-48H13L10 0H-10Z", "", "#ffa94d", -39,
     [line("M2-40L6-60L14-63", ROSE, 2.5), blossom(-12, -48, 16, LEMON, petals=8)]),
    ("M-18-46H18C18-20-18-20-18-46Z", STEM, LILAC, -41, [leaf(10, -46, 14, 40), heart(-8, -50, 13)]),
]


def glass(number):
    bowl, stem, drink, level, garnish = GLASSES[number]
    rim = dark(SKY, 0.18)
    return [contact_shadow(0, 1, 16, 4), stem and [line(stem, rim, 4.2), line(stem, WHITE, 2.2)],
            path(bowl, fill="#f2faff", opacity=0.9),
            clipped(path(bowl), rect(-20, level, 40, 50, fill=linear(light(drink, 0.2), dark(drink, 0.1))),
                    line("M-5-56V-32", WHITE, 2.5, opacity=0.7)),
            path(bowl, fill="none", stroke=rim, stroke_width=1.4, stroke_linejoin="round"), garnish]


# What stands on the left plate, the middle platter and the right plate.
MENUS = [("grapes", "watermelon", "strawberry"), ("cupcake", "shortcake", "doughnut"),
         ("green-salad", "spaghetti", "croissant"), ("french-fries", "hamburger", "pizza"),
         ("custard", "pancakes", "ice-cream")]


def dish(x, y, size, name):
    return [contact_shadow(x, y + 3, size * 0.75, size * 0.2), ellipse(x, y, size * 0.64, size * 0.18, fill=WHITE,
                                                                       stroke=GOLD, stroke_width=1.8),
            clip(name, x, y - size * 0.36, size)]


def food(number):
    left, middle, right = MENUS[number]
    return [dish(-60, 0, 35, left), dish(52, 0, 35, right), dish(-4, 3, 50, middle)]

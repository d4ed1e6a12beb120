"""The walls, windows and furniture that the spa's rooms are put together from."""

import random

from kit import spa
from kit.motifs import blossom
from kit.palette import BLUSH, CREAM, GOLD, LEAF, LILAC, MINT, ROSE, SKY, WHITE, WOOD, dark, light, mix
from kit.svg import (around, at, circle, clipped, ellipse, glow, group, line, linear, path, pattern, polygon,
                     radial, rect, shadowed, soft)

from .bride import fluffy_edge
from .sheet import HEIGHT, LEFT, WIDTH

PALE_WOOD = "#edc596"


def wall(colour, bottom, panelling=150):
    """Papered with small scallops above a band of cream panelling."""
    scallops = pattern(56, 44, line("M0 0Q28 40 56 0M-28 22Q0 62 28 22Q56 62 84 22", WHITE, 2))
    rail = bottom - panelling
    return [rect(LEFT, 0, WIDTH, bottom, fill=linear(light(colour, 0.3), light(colour, 0.62))),
            rect(LEFT, 0, WIDTH, bottom, fill=scallops, opacity=0.28),
            rect(LEFT, rail, WIDTH, panelling, fill=linear(CREAM, dark(CREAM, 0.06))),
            [rect(x, rail + 22, 104, panelling - 50, 8, fill=light(CREAM), stroke=dark(CREAM, 0.14), stroke_width=2)
             for x in range(LEFT + 12, LEFT + WIDTH, 128)],
            shadowed(rect(LEFT - 9, rail - 8, WIDTH + 18, 14, **soft(CREAM, 1.5)), opacity=0.18),
            rect(LEFT - 9, bottom - 14, WIDTH + 18, 14, **soft(CREAM, 1.5))]


def floor(top, colour=PALE_WOOD):
    """Boards that run away from the viewer."""
    chance = random.Random(4)

    def edge(index, depth):
        return 512 + index * (74 + 62 * depth), top + (HEIGHT - top) * depth

    def board(index):
        joint = chance.uniform(0.1, 0.9)
        return [polygon([edge(index, 0), edge(index + 1, 0), edge(index + 1, 1), edge(index, 1)],
                        fill=light(colour, chance.uniform(0, 0.22)), stroke=dark(colour, 0.13), stroke_width=1.6),
                polygon([edge(index, joint), edge(index + 1, joint)], stroke=dark(colour, 0.13), stroke_width=1.4)]

    return [[board(index) for index in range(-9, 9)],
            rect(LEFT, top, WIDTH, 70, fill=linear((0, WOOD, 0.5), (1, WOOD, 0)))]


def _garden(width, height):
    chance = random.Random(2)
    half = width / 2
    return [rect(-half, -height, width, height, fill=linear(light(SKY, 0.15), light(SKY, 0.75), CREAM)),
            glow(half * 0.35, -height * 0.72, 90, 90, "#fff6c8", 1),
            ellipse(-half * 0.6, 0, half * 1.1, height * 0.36, fill=light(MINT, 0.35)),
            ellipse(half * 0.7, 0, half * 1.2, height * 0.28, fill=light(LEAF, 0.35)),
            ellipse(0, 8, half * 0.8, height * 0.13, fill=light(SKY, 0.35), stroke=WHITE, stroke_width=2),
            spa.bamboo(half - 30, 0, height, -3, opacity=0.85),
            at(-half, -height * 0.62, line("M0 20Q40 0 104-44M44-4Q80 4 108 0", WOOD, 4),
               [blossom(step * 8, 12 - step * 3.4 + chance.uniform(-26, 26), chance.uniform(16, 26), BLUSH, WHITE)
                for step in range(15)])]


def window(x, sill, width, height, curtain=BLUSH):
    """An arched window on the garden, between tied-back curtains."""
    half = width / 2
    arch = f"M{-half} 0V{half - height}A{half} {half} 0 0 1 {half} {half - height}V0Z"
    drape = at(-half - 34, -height - 14,
               path("M0 0H96C90 32 62 54 27 64C34 76 40 90 42 100Q20 103 0 100Z", opacity=0.94,
                    transform=f"scale(1 {(height + 30) / 100})",
                    fill=linear(curtain, light(curtain, 0.6), curtain, light(curtain, 0.6), dark(curtain, 0.06),
                                end=(1, 0))),
               line(f"M24 6Q24 {height * 0.4} 9 {height * 0.69}M58 6Q52 {height * 0.42} 18 {height * 0.69}",
                    dark(curtain, 0.12), 2), rect(-3, height * 0.68, 35, 11, 5, **soft(GOLD, 1.5)))
    return at(x, sill, glow(0, -height / 2, width * 1.1, height * 0.85, "#fffbe6", 0.7),
              clipped(path(arch), _garden(width, height)), line(arch, dark(CREAM, 0.2), 17), line(arch, WHITE, 13),
              line(f"M0 0V{-height}M{-half} {half - height}H{half}", WHITE, 6),
              shadowed(rect(-half - 22, -2, width + 44, 16, 6, **soft(CREAM, 1.5)), opacity=0.2),
              shadowed(drape, at(0, 0, drape, scale=(-1, 1)), opacity=0.18),
              rect(-half - 48, -height - 20, width + 96, 9, 4, **soft(GOLD, 1.5)),
              [circle(side * (half + 50), -height - 15.5, 9, **soft(GOLD, 1.5)) for side in (-1, 1)])


def shelf(x, y, width, *things):
    """The things are placed from the middle of the shelf's top."""
    return at(x, y, shadowed([path(f"M{side * (width / 2 - 28) - 5} 8h10v26q-5 8-10 0Z", **soft(GOLD, 1.5))
                              for side in (-1, 1)],
                             rect(-width / 2, -3, width, 15, 6, **soft(PALE_WOOD, 2)), drop=6, blur=4, opacity=0.2),
              things)


def lantern(x, y, size, colour=BLUSH):
    return at(x, y, glow(0, 0, 105, 105, "#fff3c4", 0.75), line("M0-40V-400", dark(GOLD, 0.15), 2),
              rect(-15, -48, 30, 96, 4, **soft(GOLD, 1.5)),
              ellipse(0, 0, 50, 42, fill=radial("#fffbe6", light(colour, 0.4), colour, radius=0.6),
                      stroke=dark(colour, 0.18), stroke_width=2),
              [ellipse(0, 0, across, 42, fill="none", stroke=dark(colour, 0.1), stroke_width=1.3)
               for across in (14, 34)], line("M0 48V56", GOLD, 2), path("M0 54L7 78H-7Z", **soft(ROSE, 1.2)),
              scale=size / 100)


def decking(colour=PALE_WOOD):
    """Boards seen from straight above, with a pool of daylight in the middle."""
    chance = random.Random(7)

    def board(x, y):
        grain = "".join(f"M{x + chance.uniform(12, 68):.0f} {y + chance.uniform(20, 200):.0f}q5 50 0 110"
                        for _ in range(3))
        return [rect(x, y, 80, 340, fill=light(colour, chance.uniform(0.05, 0.3)), stroke=dark(colour, 0.13),
                     stroke_width=1.6), line(grain, dark(colour, 0.1), 1.3, opacity=0.4)]

    return [[board(x, y - x * 7 % 340) for x in range(LEFT, LEFT + WIDTH, 80) for y in range(0, HEIGHT + 340, 340)],
            rect(LEFT, 0, WIDTH, HEIGHT, fill=radial((0.3, CREAM, 0.4), (0.7, CREAM, 0), (1, WOOD, 0.35), radius=0.72))]


def couch(middle, width, top, bottom, colour):
    """A quilted massage couch with a lace border, from above."""
    def slab(grow, **style):
        return rect(middle - width / 2 - grow, top - grow, width + 2 * grow, bottom - top + 2 * grow, 70 + grow,
                    **style)

    lace = dict(fill="none", stroke_dasharray="0 24", stroke_linecap="round")
    quilting = pattern(54, 54, line("M0 0H54M0 0V54", WHITE, 3, opacity=0.5), circle(27, 27, 2.5, fill=WHITE), turn=45)
    return [shadowed(slab(8, fill=WHITE), slab(8, stroke=dark(WHITE, 0.14), stroke_width=30, **lace), drop=12, blur=12),
            slab(8, stroke=WHITE, stroke_width=27, **lace), slab(10, stroke=colour, stroke_width=6, **lace),
            slab(0, fill=linear((0, colour), (0.14, light(colour, 0.4)), (0.86, light(colour, 0.4)),
                                (1, dark(colour, 0.05)), end=(1, 0)), stroke=dark(colour, 0.2), stroke_width=2.5),
            slab(-3, fill=quilting, opacity=0.7)]


def pillow(x, y, across, up, colour):
    def outline(a, b):
        return (f"M{-a} {-b}Q0 {-b - 30} {a} {-b}Q{a + 26} 0 {a} {b}Q0 {b + 30} {-a} {b}Q{-a - 26} 0 {-a} {-b}Z")

    plump = outline(across, up)
    return at(x, y, shadowed(fluffy_edge(plump, 28), drop=7, blur=7),
              path(plump, fill=radial(light(colour, 0.6), light(colour, 0.35), colour, radius=0.7),
                   stroke=dark(colour, 0.16), stroke_width=2, stroke_linejoin="round"),
              line(outline(across - 14, up - 14), WHITE, 2.5, stroke_dasharray="9 8"))


def tray(x, y, across, up):
    """A wooden tray with a doily, for the tools."""
    return at(x, y, shadowed(ellipse(0, 14, across, up, **soft(WOOD)), drop=9, blur=8),
              ellipse(0, 0, across, up, **soft(light(WOOD, 0.25))),
              ellipse(0, 1, across - 12, up - 11, fill=linear(WOOD, PALE_WOOD, PALE_WOOD)),
              [circle(dx * (across - 30), dy * (up - 28), 11, fill=WHITE) for dx, dy, _ in around(48, 1)],
              ellipse(0, 0, across - 29, up - 27, fill=radial(WHITE, CREAM)),
              [circle(dx * (across - 33), dy * (up - 31), 2.6, fill=PALE_WOOD) for dx, dy, _ in around(48, 1)])


def lily_pond(x, y, across, up):
    """A pool edged with pebbles, where lotuses and a candle float."""
    chance = random.Random(3)
    pebbles = [at(dx * across, dy * up, ellipse(0, 0, chance.uniform(22, 28), chance.uniform(16, 20),
                                                **soft(light(spa.STONE, chance.uniform(0.45, 0.8)), 1.6)),
                  turn=chance.uniform(-25, 25)) for dx, dy, _ in sorted(around(26, 1), key=lambda place: place[1])]

    def afloat(dx, dy, thing):
        return at(dx * across, dy * up, [ellipse(0, -4, size, size * 0.45, fill="none", stroke=WHITE, stroke_width=2,
                                                 opacity=40 / size) for size in (56, 72)], thing)

    return at(x, y, ellipse(0, 0, across, up, fill=radial("#c4f3f0", "#86dcf0", "#4fb6e8")),
              afloat(0.2, -0.36, spa.lotus(0, 6, 104)), afloat(-0.38, 0.14, spa.candle(0, 4, 70, width=70)),
              afloat(0.28, 0.52, spa.lotus(0, 6, 84, LILAC)), shadowed(pebbles, drop=4, blur=3))


def fronds(x, y, size, turn):
    """The leaves of a palm that stands just out of sight."""
    return shadowed([spa.frond(x, y, size * length, turn + swing, light(LEAF, tone))
                     for swing, length, tone in ((-32, 0.85, 0.2), (30, 0.8, 0.15), (0, 1, 0))], drop=12, blur=5,
                    opacity=0.2)


def rug(x, y, across, up, colour):
    return at(x, y, [ellipse(dx * across, dy * up, 20, 14, fill=light(colour, 0.7), stroke=dark(colour, 0.05),
                             stroke_width=1.5) for dx, dy, _ in around(72, 1)],
              ellipse(0, 0, across, up, fill=radial(light(colour, 0.5), light(colour, 0.15))),
              ellipse(0, 0, across, up, fill=spa.terry(colour)),
              ellipse(0, 0, across - 20, up - 14, fill="none", stroke=WHITE, stroke_width=3, stroke_dasharray="10 9",
                      stroke_linecap="round"))


def strewn(places, size=34):
    """Petals and a few whole flowers, as if let fall."""
    return group([shadowed(spa.petal(x, y, size, mix(ROSE, BLUSH, 0.5), index * 77) if index % 3
                           else spa.frangipani(x, y, size * 1.6, turn=index * 31), drop=2, blur=1.5, opacity=0.22)
                  for index, (x, y) in enumerate(places)])

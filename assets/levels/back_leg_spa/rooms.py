"""The walls, windows and furniture that the spa's rooms are put together from."""

import random

from kit import spa
from kit.motifs import blossom, leaf, pearl, posy
from kit.palette import BLUSH, CREAM, GOLD, LEAF, MINT, ROSE, SKY, WHITE, WOOD, dark, light, mix
from kit.svg import (around, at, circle, clipped, contact_shadow, ellipse, glow, group, line, linear, path, pattern,
                     polygon, radial, rect, shadowed, soft)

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


def mirror(x, y, across, up, *reflection):
    """An oval glass in a gold frame. The reflection is placed from its centre."""
    glass = ellipse(0, 0, across, up)
    return at(x, y, shadowed(ellipse(0, 0, across + 17, up + 17, **soft(GOLD)), drop=5, blur=5),
              ellipse(0, 0, across, up, fill=linear(light(SKY, 0.55), light(MINT, 0.75), WHITE)),
              clipped(glass, reflection, line(f"M{-across} {-up * 0.25}L0 {-up * 1.2}", WHITE, 22, opacity=0.3),
                      line(f"M{across} {up * 0.3}L{across * 0.2} {up}", WHITE, 12, opacity=0.3)),
              ellipse(0, 0, across, up, fill="none", stroke=dark(GOLD, 0.25), stroke_width=2.5),
              [pearl(dx * (across + 8.5), dy * (up + 8.5), 9) for dx, dy, _ in around(44, 1)], posy(0, -up - 10, 112))


def counter(back, front, colour):
    """A marble top from wall to wall, over a row of cupboards."""
    veins = "".join(f"M{x} {back + 12}q60 26 30 {(front - back) / 2}t70 {(front - back) / 2 - 20}"
                    for x in range(LEFT + 30, LEFT + WIDTH, 190))
    return [rect(LEFT, front, WIDTH, HEIGHT - front, fill=linear(dark(colour, 0.2), colour, colour)),
            [[rect(x, front + 42, 140, 200, 12, **soft(light(colour, 0.2), 2)), pearl(x + 70, front + 76, 20, GOLD)]
             for x in range(LEFT + 10, LEFT + WIDTH, 160)],
            rect(LEFT, back, WIDTH, front - back, fill=linear("#eadbe0", "#fdf5f2", WHITE)),
            line(veins, "#d9bfcb", 2, opacity=0.3),
            shadowed(rect(LEFT - 9, front, WIDTH + 18, 22, **soft("#f6e9ec", 1.5)), drop=5, blur=4)]


def round_table(x, y, across, up, drop):
    """`drop` is the height of its top above the floor."""
    legs = [path(f"M{dx * across - 11} 0h22l{dx * 22 - 5} {drop + dy}h-12Z", **spa.round_sided(light(WOOD, 0.15)))
            for dx, dy in ((-0.7, 6), (0.7, 6), (0, up * 0.6))]
    return at(x, y, contact_shadow(0, drop + 14, across * 1.2, up * 0.75), legs,
              ellipse(0, 16, across, up, **soft(light(WOOD, 0.15))), ellipse(0, 0, across, up, **soft(PALE_WOOD)),
              [circle(dx * across * 0.84, dy * up * 0.8, 11, fill=WHITE) for dx, dy, _ in around(56, 1)],
              ellipse(0, 0, across * 0.85, up * 0.81, fill=radial(WHITE, CREAM)),
              [circle(dx * across * 0.82, dy * up * 0.77, 2.6, fill=PALE_WOOD) for dx, dy, _ in around(56, 1)])


def rug(x, y, across, up, colour):
    return at(x, y, [ellipse(dx * across, dy * up, 20, 14, fill=light(colour, 0.7), stroke=dark(colour, 0.05),
                             stroke_width=1.5) for dx, dy, _ in around(72, 1)],
              ellipse(0, 0, across, up, fill=radial(light(colour, 0.5), light(colour, 0.15))),
              ellipse(0, 0, across, up, fill=spa.terry(colour)),
              ellipse(0, 0, across - 20, up - 14, fill="none", stroke=WHITE, stroke_width=3, stroke_dasharray="10 9",
                      stroke_linecap="round"))


def ivy(x, y, length, sway=1):
    """A trailing shoot."""
    def place(step):
        return sway * 14 * ((step % 8 - 4) ** 2 / 16 - 1), step * 17

    steps = range(round(length / 17))
    return at(x, y, line("M" + "L".join("{:.1f} {}".format(*place(step)) for step in steps), dark(LEAF, 0.1), 2),
              [leaf(*place(step), 32 - step * 0.7, 125 if step % 2 else -125, mix(LEAF, MINT, step % 3 / 4))
               for step in steps])


def strewn(places, size=34):
    """Petals and a few whole flowers, as if let fall."""
    return group([shadowed(spa.petal(x, y, size, mix(ROSE, BLUSH, 0.5), index * 77) if index % 3
                           else spa.frangipani(x, y, size * 1.6, turn=index * 31), drop=2, blur=1.5, opacity=0.22)
                  for index, (x, y) in enumerate(places)])

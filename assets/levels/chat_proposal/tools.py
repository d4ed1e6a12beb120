"""The five things to give the bride, in their panel and in the hand."""

from kit import gifts, ui
from kit.clipart import clip
from kit.motifs import bow, heart, leaf, pearl, sparkle
from kit.palette import BLUSH, CREAM, GOLD, LEAF, LILAC, ROSE, WHITE, dark, light
from kit.svg import at, circle, ellipse, line, linear, path, picture, rect, shadowed, soft

SLOT = 92
SLOT_HEIGHTS = (611, 505, 410, 300, 199)

# Each drawing is 100 across and centred on the origin.
NOTE = at(0, 2, rect(-44, -18, 88, 56, 6, **soft(dark(BLUSH, 0.08), 2)),
          path("M-43-16L0-46L43-16Z", **soft(BLUSH, 2)), rect(-35, -34, 70, 58, 4, **soft(WHITE, 1.5)),
          heart(0, -20, 17), line("M-24-6H24M-18 2H18", LILAC, 2.5),
          path("M-44-16L0 14L44-16V32Q44 38 38 38H-38Q-44 38-44 32Z", **soft(light(ROSE, 0.35), 2)),
          line("M-41 35L-10 8M41 35L10 8", dark(BLUSH, 0.15), 1.6), heart(0, 15, 25, "#ea3d5c"), turn=-8)

PLATE = [ellipse(0, 27, 48, 17, **soft(WHITE, 1.6)),
         ellipse(0, 26, 42, 13.5, fill="none", stroke=GOLD, stroke_width=1.6),
         ellipse(0, 27, 31, 9, fill=light(BLUSH, 0.4)),
         [circle(x, y, 1.6, fill="#e8b068") for x, y in ((-14, 26), (-6, 30), (9, 25), (15, 29))]]

SLICE = [path("M-36-4L34-10V26L-36 32Z", **soft("#f9d58c", 1.6)),
         path("M-35 7L33 1V8L-35 14Z", fill=ROSE), path("M-35 19L33 13V18L-35 24Z", fill=CREAM),
         path("M-37-5L10-28Q30-26 35-11V-1Q30 6 26-3Q20 4 14-2Q8 9 2-1Q-6 5-12 0Q-20 10-26 1Q-34 6-37 0Z",
              **soft(light(BLUSH, 0.3), 1.6)),
         [pearl(x, y, 10, CREAM) for x, y in ((15, -26), (24, -22), (30, -15))],
         clip("strawberry", 3, -27, 32, turn=20)]

POSY = at(0, 0, line("M0-10Q3 20 0 50", dark(LEAF, 0.25), 6.5), line("M0-10Q3 20 0 50", LEAF, 4),
          leaf(1, 32, 34, -58), leaf(1, 26, 32, 60), at(0, -19, gifts.flower(4), scale=0.6), bow(1, 33, 26, GOLD),
          turn=-28)

LIPS = at(0, 0, path("M-47 0C-32-10-22-30-9-27Q-3-26 0-21Q3-26 9-27C22-30 32-10 47 0"
                     "C34 16 22 31 0 31C-22 31-34 16-47 0Z",
                     fill=linear("#ff7d9c", "#ea3d6c", "#ff7d9c", "#e03565"), stroke="#b32652", stroke_width=2,
                     stroke_linejoin="round"),
          line("M-44 0C-26 4-16-6-8-3Q0 1 8-3C16-6 26 4 44 0", "#a81f4a", 3),
          line("M-17 14Q-6 20 8 18M-21-15Q-16-21-11-21", WHITE, 4, opacity=0.65), turn=-10)


def shown(name, width, height, drawing, scale, centre=None):
    picture(name, width, height,
            shadowed(at(*(centre or (width / 2, height / 2)), drawing, scale=scale), drop=1.5, blur=1.2))


# The tools rest 9 left of the panel's middle, and y = 689 is its top.
picture("Common_Panel_propose.png", 144, 550, ui.panel(126, 550),
        [at(63 - 47, 689 - y - 44, ui.tile(94, 94)) for y in SLOT_HEIGHTS])

for number, drawing in {1: NOTE, 2: [PLATE, SLICE], 3: POSY, 4: gifts.ring_box(1),
                        5: [LIPS, heart(34, -34, 19, turn=15), sparkle(-34, 34, 16, GOLD)]}.items():
    shown(f"P10_PTool{number}.png", SLOT, SLOT, drawing, 0.76)
shown("P10_PTool2_0.png", SLOT, SLOT, PLATE, 0.76)

shown("P10_MoveTool1.png", 108, 104, NOTE, 1.05)
shown("P10_MoveTool2.png", 116, 124, PLATE, 1.0, (58, 74))
shown("P10_MoveTool2_0.png", 116, 124, SLICE, 1.0, (58, 68))
shown("P10_MoveTool3.png", 124, 132, POSY, 1.25)
shown("P10_MoveTool4.png", 108, 116, gifts.ring_box(1), 1.05)
# The lips keep to the left of their picture, so that the kiss lands on her cheek.
shown("P10_MoveTool5.png", 176, 64, LIPS, 1.0, (50, 29))

for number in range(1, 5):
    shown(f"P10_PTool4_{number}.png", SLOT, SLOT, gifts.ring_box(number), 0.76)
    shown(f"P10_MoveTool4_{number}.png", 108, 116, gifts.ring_box(number), 1.05)

"""The popup in which the wrapping paper is painted."""

from kit import ui
from kit.clipart import clip
from kit.emblems import RAINBOW, dove, rainbow
from kit.motifs import HEART, bow, heart, star
from kit.palette import CORAL, GOLD, LILAC, MINT, PEACH, ROSE, SILVER, SKY, WHITE, WOOD, dark, light
from kit.svg import at, line, linear, path, pattern, picture, rect, rimmed, shadowed, soft

from . import flowers
from .sheet import centred, cut, down, placed_box

# The same colours, in the same order, as the painter's tables in the game.
BRUSH_COLOURS = ("#ff54a0", "#ff5757", "#ffffff", "#ffb23c", "#e5e003", "#4acf43", "#79f72a", "#7edd8b", "#74cde5",
                 "#6997ff", "#9879ff", "#c361ff")
PAPER_TINTS = ("#e06616", "#3636fa", "#da0f06", "#dc2dfa", "#64afcc", "#579824", "#842afa", "#ffff3c", "#dc1964",
               "#396639")
VELVET = "#67469a"
CENTRE, SIZE = (519, 423), (910, 688)


def scalloped_sheet():
    """Fills the paper's 545 x 382."""
    across, along = "a14 7 0 0 1 {} 0", "a7 14 0 0 1 0 {}"
    return ("M6 6" + across.format(20.5) * 26 + along.format(370 / 18) * 18 + across.format(-20.5) * 26
            + along.format(-370 / 18) * 18 + "Z")


def tray(colour):
    """Holds a page of items between two arrows, at the foot of a popup. The game dims the chosen item: on deep velvet
    it seems to sink into the tray, where on cream it would be a black blot."""
    velvet = linear(dark(VELVET, 0.1), VELVET, light(VELVET, 0.12))
    return at(274, down(266), ui.panel(654, 152, colour, 34),
              rect(13, 12, 628, 124, 27, fill=velvet, stroke=GOLD, stroke_width=3),
              rect(13, 12, 628, 124, 27, fill=ui.heart_wallpaper(WHITE, 40), opacity=0.07))


def board():
    grid = pattern(30, 30, path("M0 0H30M0 0V30", stroke=WHITE, stroke_width=2, opacity=0.5))
    mat = (296, down(700), 618, 430, 22)
    return [at(*placed_box(CENTRE, SIZE), ui.popup_frame(*SIZE, SKY)), at(141, down(700), ui.panel(140, 552, SKY, 32)),
            shadowed(rect(*mat, **soft(light(MINT, 0.15)))), rect(*mat, fill=grid),
            shadowed(at(332.5, down(668), path(scalloped_sheet(), fill=WHITE)), drop=4, blur=4, opacity=0.45),
            tray(ROSE)]


def brush(paint, handle):
    """Stands on the origin, 112 high."""
    return [path("M-12-50L-14-12Q-14 0 0 0Q14 0 14-12L12-50Z", fill=handle, stroke=dark(WOOD, 0.25), stroke_width=1.8),
            line("M-6-42L-7-12", WHITE, 3.5, opacity=0.55),
            path("M-14-60C-32-76-20-96-6-102Q2-106 4-113C22-100 30-76 14-60Z", fill=paint, stroke=dark(WOOD, 0.3),
                 stroke_width=1.8, stroke_linejoin="round"),
            line("M-11-72Q-15-86-6-94", WHITE, 3.5, opacity=0.65), rect(-16, -63, 32, 17, 4, **soft(SILVER, 1.6)),
            line("M-15-54H15", dark(SILVER, 0.2), 1.2)]


def plain_brush(colour):
    return brush(linear(light(colour, 0.2), colour, colour), linear(WHITE, light(colour, 0.4), end=(1, 0)))


def rainbow_brush():
    return brush(linear(*RAINBOW), linear(*RAINBOW))


def swatch(colour):
    """A sheet of the tinted paper, with a curled corner."""
    outline = "M-44-40H44Q48-40 48-36V14L22 40H-44Q-48 40-48 36V-36Q-48-40-44-40Z"
    return [path(outline, fill=linear(light(colour, 0.2), colour, colour), stroke=dark(colour), stroke_width=2),
            path(outline, fill=ui.heart_wallpaper(WHITE, 40), opacity=0.35),
            path("M48 14Q34 20 24 14Q28 28 22 40Z", **soft(light(colour, 0.7), 1.6))]


def art(name):
    return lambda: clip(name, 0, 0, 78)


STICKERS = (lambda: heart(0, 2, 78, flowers.RED), art("butterfly"), lambda: star(0, 3, 82), rainbow,
            art("lady-beetle"), art("cherry-blossom"), dove, art("strawberry"), art("unicorn"), art("crown"),
            lambda: bow(0, -6, 78, SKY), art("honeybee"), art("teddy-bear"), art("ring"), art("sun-with-face"))


def sticker(drawing):
    return shadowed(rimmed(drawing, width=3.5), drop=1.5, blur=1.2)


def tab(width, height, selected, *face):
    """A popup's tab; the selected one is golden."""
    cushion = [shadowed(rect(3, 2, width - 6, height - 7, 24, **soft(GOLD, 3)), drop=2, blur=1.1),
               rect(10, 9, width - 20, height - 21, 18, fill=linear(light(GOLD, 0.85), light(GOLD, 0.5)), stroke=WHITE,
                    stroke_width=2.5)] if selected else ui.tile(width, height, LILAC, 24)
    return [cushion, at(width / 2, height / 2 - 2, shadowed(face, drop=2, blur=1.2))]


def start_again():
    arc = "M-24-14A28 28 0 1 1-26 10"
    return [line(arc, dark(CORAL, 0.3), 15), path("M-39-30L-36 1L-6-9Z", **soft(CORAL, 2.2)), line(arc, CORAL, 10.5),
            at(1, 1, path(HEART, fill=PEACH), scale=0.22)]


TAB_FACES = (
    [line("M-34 28Q-20 14-8 27T30 26", ROSE, 10), at(30, -36, rainbow_brush(), scale=0.72, turn=-138)],
    [at(x, y, swatch(colour), scale=0.56, turn=turn)
     for x, y, turn, colour in ((-10, -13, -16, SKY), (10, -3, 10, GOLD), (-3, 14, -4, ROSE))],
    [sticker(star(17, -15, 48)), sticker(heart(-17, -8, 42, flowers.RED, -14)), sticker(clip("butterfly", 6, 18, 46))],
    start_again(),
)

cut("PainyPopup_PopupBack.png", CENTRE, SIZE, board())
picture("PaintPopup_Paper.png", 545, 382, path(scalloped_sheet(), fill=WHITE),
        rect(12, 12, 521, 358, fill=ui.heart_wallpaper("#ececec", 64)))
for number, face in enumerate(TAB_FACES, 1):
    picture(f"PaintPopup_PanelItem_1_{number}.png", 114, 116, tab(114, 116, True, face))
    picture(f"PaintPopup_PanelItem_2_{number}.png", 114, 116, tab(114, 116, False, face))
for number, drawing in enumerate([rainbow_brush(), *map(plain_brush, BRUSH_COLOURS)], 1):
    picture(f"PaintPopup_SIdePanel_1_{number}.png", 62, 118, at(31, 112, rimmed(drawing, width=2), scale=0.94))
for number, colour in enumerate(PAPER_TINTS, 1):
    centred(f"PaintPopup_SIdePanel_2_{number}.png", 92, 92,
            sticker(at(0, 0, swatch(colour), scale=0.84)))
for number, drawing in enumerate(STICKERS, 1):
    centred(f"PaintPopup_SIdePanel_3_{number}.png", 96, 96, sticker(drawing()))

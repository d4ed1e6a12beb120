"""The splash and the main screen."""

from kit import couple, ui
from kit.motifs import HEART, pearl
from kit.palette import BLUSH, CORAL, CREAM, GOLD, LILAC, ROSE, SKY, WHITE, dark
from kit.svg import (around, at, circle, clipped, ellipse, glow, group, line, linear, path, picture, radial, rect,
                     shadowed, soft)

from . import scenery
from .lettering import title

ASLEEP = "#b5abc4"


def splash():
    """The couple in a wreath of roses, under the game's name."""
    oval = ellipse(640, 486, 286, 228)
    return [scenery.sheet(radial(CREAM, BLUSH, "#f59cbc", radius=0.75)),
            group(scenery.sheet(ui.heart_wallpaper(WHITE, 96)), opacity=0.3),
            scenery.twinkles(5, 40, (0, 0, 1280, 768)),
            shadowed(ellipse(640, 486, 298, 240, **soft(GOLD, 3)), drop=6, blur=8),
            clipped(oval, rect(340, 250, 600, 480, fill=linear(SKY, "#e3f4fd", "#fff0dc")), glow(640, 470, 280, 220),
                    at(626, 492, couple.pair(head_size=1.15), scale=0.7)),
            [pearl(x, y, 11) for x, y in scenery.arc(640, 486, 292, 234, 0, 360, 100)],
            scenery.garland(scenery.arc(640, 486, 298, 236, 10, 170, 17), 56, 9), at(640, 128, title(), scale=0.95)]


def notes(colour):
    return [line("M-10 18V-20L24-27V11", colour, 7), line("M-9-15L23-22", colour, 11),
            ellipse(-19, 19, 12, 10, fill=colour), ellipse(15, 12, 12, 10, fill=colour)]


def speaker(colour):
    return [path("M-30-10H-17L1-25V25L-17 10H-30Z", fill=colour, stroke=colour, stroke_width=6,
                 stroke_linejoin="round"),
            line("M13-11Q21 0 13 11M23-21Q38 0 23 21", colour, 6)]


def share(colour):
    return [line("M17-20L-19 0L17 20", colour, 6),
            [circle(x, y, 11, fill=colour) for x, y in ((17, -20), (-19, 0), (17, 20))]]


def switch(on_name, off_name, colour, face):
    struck_out = [line("M-24 24L24-24", WHITE, 11), line("M-24 24L24-24", dark(CORAL, 0.1), 6.5)]
    picture(on_name, 104, 104, ui.round_button(104, colour, face))
    picture(off_name, 104, 104, ui.round_button(104, ASLEEP, face, content=struck_out))


def play_button():
    """A big green button in a collar of petals."""
    petals = [at(x, y, path(HEART, **soft(ROSE, 5)), scale=0.36, turn=angle + 90) for x, y, angle in around(14, 72)]
    return [at(92, 90, shadowed(petals, drop=2, blur=1.5)),
            at(14, 14.5, ui.round_button(156, "#45c98a", lambda colour: at(3, 0, ui.PLAY(colour))))]


picture("Splash.png", 1024, 768, splash(), wide=1.25)
picture("MS_bg.png", 1280, 768, scenery.wedding_garden(arch_x=570))
picture("MS_Title.png", 860, 260, at(430, 128, title()))
picture("MS_play_btn.png", 184, 184, play_button())
switch("MS_sound-on-button.png", "MS_sound-off-button.png", ROSE, notes)
switch("Btn_voca-on.png", "Btn_vocal-off.png", dark(SKY, 0.08), speaker)
picture("share-button.png", 104, 104, ui.round_button(104, LILAC, share))

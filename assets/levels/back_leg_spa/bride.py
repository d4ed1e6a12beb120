"""The bride as the spa sees her: wrapped in a towel."""

from kit import couple, spa
from kit.couple import CHEEK, HAIR, HAIR_DARK, HAIR_LIGHT, LIPS, SKIN, SKIN_LIGHT, SKIN_LINE, SKIN_SHADE, taper
from kit.motifs import blossom, leaf, pearl, rose
from kit.palette import BLUSH, INK, ROSE, WHITE, dark, light, mix
from kit.svg import at, blurred, clipped, ellipse, glow, line, linear, path, rect, shadowed, silhouette

TOWEL = "#f9b3cb"
FOLD = dark(TOWEL, 0.14)


def skin(outline, *modelling, shade=22):
    """Bare skin, rounded by a shadow `shade` wide inside its edge. An open outline leaves a soft end for toes."""
    return [path(outline, fill=SKIN),
            clipped(path(outline), blurred(shade * 0.4, line(outline, SKIN_SHADE, shade)), modelling),
            line(outline, SKIN_LINE, 2.2)]


def fluffy_edge(curve, width):
    """The towel's thick white border."""
    tufts = dict(stroke_dasharray=f"0 {width * 0.42:.1f}")
    return [line(curve, dark(BLUSH, 0.12), width + 4, **tufts), line(curve, "#fdeaf1", width, **tufts),
            at(0, -width * 0.08, line(curve, WHITE, width * 0.74, **tufts)), line(curve, spa.terry(BLUSH), width * 0.8)]


def cast_shadow(*body):
    """What she throws on the sheet that she lies on."""
    return at(7, 10, blurred(9, silhouette(INK, body)), opacity=0.24)


def blanket(hem, back, folds):
    """A bath towel laid over her: the curve of its hem, the rest of its outline, and its creases."""
    outline = hem + back
    return shadowed(spa.towelling(outline, TOWEL),
                    clipped(path(outline), blurred(2.5, [[taper(fold, 13, FOLD, opacity=0.55),
                                                          at(9, -3, taper(fold, 9, WHITE, opacity=0.45))]
                                                         for fold in folds])),
                    fluffy_edge(hem, 30), drop=4, blur=5, opacity=0.28)


def toes():
    """The toes of a foot 80 wide that points down, with the big toe to the right."""
    def fading(colour):
        return linear((0, colour, 0), (1, colour), start=(0, -22), end=(0, -8), absolute=True)

    def toe(x, y, half):
        outline = f"M{-half} -22V0C{-half} {half * 1.5} {half} {half * 1.5} {half} 0V-22"
        return at(x, y, path(outline, fill=fading(SKIN)), glow(0, half * 0.4, half, half, CHEEK, 0.25),
                  line(outline, fading(SKIN_LINE), 1.7),
                  ellipse(0, half * 0.15, half * 0.52, half * 0.58, fill=light(BLUSH), stroke=dark(BLUSH, 0.1)))

    return [toe(*place) for place in ((-34, -10, 6), (-22.5, -1, 6.6), (-9.5, 5, 7.2), (5, 9, 7.8), (25, 8, 12.5))]


def _hair(outline, strands, gleams, shine):
    return [path(outline, fill=linear(mix(HAIR, HAIR_LIGHT, 0.25), HAIR, mix(HAIR, HAIR_DARK, 0.45)),
                 stroke=HAIR_DARK, stroke_width=2.2, stroke_linejoin="round"),
            clipped(path(outline), glow(*shine, 60, 36, HAIR_LIGHT, 0.8),
                    [taper(curve, 2.6, HAIR_DARK, opacity=0.5) for curve in strands],
                    [taper(curve, 4.5, light(HAIR_LIGHT, 0.3), opacity=0.7) for curve in gleams])]


def _profile():
    outline = ("M-60-92C-86-70-97-36-92-6C-90 10-93 22-102 31C-109 39-102 46-93 49C-91 55-92 60-90 66"
               "C-89 74-85 79-83 85C-81 100-68 109-50 107C-14 102 26 82 44 44L60-60Z")
    eye = clipped(rect(0, -70, 100, 130), couple.closed_eyes(), couple.brows())
    lips = [path("M-92 60C-97 61-96 66-91 68C-95 73-91 79-85 78C-77 77-70 70-66 62C-76 65-85 62-92 60Z", fill=LIPS),
            taper("M-92 68C-82 71-70 68-63 59", 2.8, dark(LIPS, 0.35))]
    return [skin(outline, glow(-50, -10, 50, 60, SKIN_LIGHT, 0.9), glow(-30, 52, 36, 25, CHEEK, 0.55),
                 glow(-96, 38, 15, 12, CHEEK, 0.3), glow(-52, 6, 28, 16, "#ec9a9c", 0.35), shade=10),
            ellipse(-24, 45, 4, 2.5, fill=WHITE, opacity=0.6), at(-94, 4, eye, scale=(0.88, 1)), lips]


def resting_head():
    """Her head in profile, dozing, in the couple's coordinates. She faces left."""
    bun = _hair("M70-84C76-128 132-138 160-104C190-76 178-24 142-12C104 0 66-40 70-84Z",
                ["M92-108C130-128 170-90 160-40", "M104-92C134-100 154-66 140-26"],
                ["M112-117C136-118 156-102 163-82", "M124-88C138-82 144-68 144-54"], (134, -96))
    swept = _hair("M-62-98C-20-142 66-134 102-80C128-40 122 14 98 46C88 60 72 68 60 64C50 60 46 40 30 22"
                  "C10 0-30-40-62-98Z",
                  ["M62 60C92 40 108 0 108-44", "M48 36C76 16 96-16 104-52", "M24-6C56-12 84-34 100-62",
                   "M-24-116C20-124 66-108 94-78", "M0-70C36-84 70-80 96-68"],
                  ["M8-116C32-117 56-110 74-98", "M82 30C92 14 99-4 102-22"], (40, -98))
    fringe = _hair("M-44-116C-88-104-112-60-99-16C-94-32-86-44-76-54C-54-32-20-30 2-16C12-8 18 4 22 16"
                   "C46-20 30-104-44-116Z",
                   ["M-54-104C-56-60 4-50 20-2", "M-40-106C-10-90 24-60 26-16", "M-60-102C-84-86-98-60-98-32"],
                   ["M-56-82C-48-64-32-54-14-46", "M-30-90C-14-80 0-68 8-52", "M-74-92C-84-82-90-70-93-58"], (-36, -78))
    ear = [path("M22 16C30-2 52 2 50 24C49 40 38 52 26 48", fill=mix(SKIN, SKIN_SHADE, 0.3), stroke=SKIN_LINE,
                stroke_width=2), taper("M32 18C42 10 45 26 34 37", 3.5, SKIN_LINE, opacity=0.6), pearl(32, 54, 13)]
    ringlet = at(-60, 2, clipped(rect(0, -40, 130, 180), couple.curls()), scale=(0.8, 0.66))
    pearls = [pearl(80 + step * 7.6 - step * step * 0.38, -108 + step * 10, 12) for step in range(10)]
    return [bun, _profile(), swept, ear, ringlet, fringe, pearls, leaf(58, -40, 42, 150), leaf(56, -52, 40, -20),
            blossom(80, -22, 28), blossom(46, -72, 25, BLUSH), rose(60, -42, 48, ROSE)]

"""The bride as the spa sees her: wrapped in a towel."""

from kit import couple, spa
from kit.couple import HAIR, HAIR_DARK, HAIR_LIGHT, SKIN, SKIN_LINE, SKIN_SHADE, taper
from kit.motifs import blossom, heart, leaf, pearl, rose
from kit.palette import BLUSH, ROSE, WHITE, dark, light, mix
from kit.svg import around, at, blurred, circle, clipped, ellipse, glow, line, mirrored, path, radial

TOWEL = "#f9b3cb"
FOLD = dark(TOWEL, 0.14)


def skin(outline, *modelling, shade=22):
    """Bare skin, rounded by a shadow `shade` wide inside its edge."""
    return [path(outline, fill=SKIN),
            clipped(path(outline), blurred(shade * 0.4, line(outline, SKIN_SHADE, shade)), modelling),
            line(outline, SKIN_LINE, 2.2)]


def fluffy_edge(curve, width):
    """The towel's thick white border."""
    tufts = dict(stroke_dasharray=f"0 {width * 0.42:.1f}")
    return [line(curve, dark(BLUSH, 0.12), width + 4, **tufts), line(curve, "#fdeaf1", width, **tufts),
            at(0, -width * 0.08, line(curve, WHITE, width * 0.74, **tufts)), line(curve, spa.terry(BLUSH), width * 0.8)]


def portrait(expression, gaze=(0, 0)):
    """Head and shoulders, in the couple's coordinates."""
    wrap = "M-44 146L0 200L44 146C100 156 122 176 128 250L136 400H-136L-128 250C-122 176-100 156-44 146Z"
    return [couple.hair_back(), couple.neck(), spa.towelling(wrap, TOWEL), fluffy_edge("M-46 150Q-30 196 6 226", 30),
            fluffy_edge("M46 150Q26 220-50 290", 30), heart(70, 250, 30, WHITE), couple.face(),
            couple.features(expression, gaze=gaze), couple.hair_front()]


def head_from_behind():
    """In the couple's coordinates. Her hair is swept up from the nape into the bun."""
    hair = "M0-130C70-130 116-86 114-20C112 40 78 84 40 96Q18 108 0 100Q-18 108-40 96C-78 84-112 40-114-20" \
           "C-116-86-70-130 0-130Z"

    def sweep(x):
        return f"M{x * 0.62} {100 - abs(x) * 0.26}C{x * 1.2} {46 - abs(x) * 0.2} {x} -20 {x * 0.35} -40"

    def coil(radius, turn):
        return at(0, 0, taper(f"M{-radius} 0C{-radius} {-radius * 1.3} {radius * 0.8} {-radius * 1.1} "
                              f"{radius * 0.7} {radius * 0.1}", 3.6, HAIR_DARK, opacity=0.7),
                  taper(f"M{-radius * 0.8} -4C{-radius * 0.7} {-radius * 0.7} 0 {-radius * 0.85} {radius * 0.3} "
                        f"{-radius * 0.6}", 4.5, light(HAIR_LIGHT, 0.2), opacity=0.8), turn=turn)

    sheen = radial(HAIR_LIGHT, HAIR, mix(HAIR, HAIR_DARK, 0.6), centre=(0.42, 0.35), radius=0.7)
    return [couple.curls(), mirrored(0, ellipse(104, 30, 14, 21, fill=SKIN, stroke=SKIN_LINE, stroke_width=2.2),
                                     pearl(105, 55, 13)),
            path(hair, fill=sheen, stroke=HAIR_DARK, stroke_width=2.2),
            clipped(path(hair), [taper(sweep(x), 3, HAIR_DARK, opacity=0.55) for x in range(-108, 109, 24)],
                    [taper(sweep(x), 5, HAIR_LIGHT, 0.6, opacity=0.55) for x in range(-96, 97, 48)],
                    glow(0, -16, 86, 70, HAIR_DARK, 0.8)),
            at(0, -40, circle(0, 0, 60, fill=sheen, stroke=HAIR_DARK, stroke_width=2.2),
               [coil(radius, turn) for radius, turn in ((54, 0), (54, 120), (54, 240), (34, 60), (34, 200), (18, 0))],
               [pearl(x, y, 12) for x, y, _ in around(32, 63)]),
            leaf(-80, -60, 42, -140), leaf(-76, -74, 40, 10), blossom(-92, -32, 28), blossom(-70, -96, 25, BLUSH),
            rose(-82, -64, 48, ROSE)]

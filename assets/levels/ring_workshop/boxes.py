"""The velvet ring box, seen from above on the bench and from the front when the ring is finished."""

from kit.motifs import bow, heart, pearl
from kit.palette import BERRY, BLUSH, CREAM, GOLD, ROSE, WHITE, dark, light
from kit.svg import (at, blurred, circle, clipped, glow, line, linear, path, pattern, radial, rect, soft)

VELVET = "#e4588a"
CUSHION = "#9c2f63"
SHELL = dict(fill=linear(dark(VELVET, 0.12), light(VELVET, 0.2), VELVET, dark(VELVET, 0.18), end=(1, 0)),
             stroke=dark(VELVET, 0.38), stroke_width=3)
GILT = linear(light(GOLD, 0.6), GOLD, dark(GOLD, 0.15), light(GOLD, 0.4), GOLD, end=(1, 1))


def _quilting(step):
    half = step / 2
    return pattern(step, step, rect(0, 0, step, step, fill=radial((0, WHITE, 0.55), (1, ROSE, 0.16), radius=0.72)),
                   path(f"M0 0H{step}V{step}H0Z", fill="none", stroke=ROSE, stroke_opacity=0.3, stroke_width=1.5),
                   [pearl(half + x, half + y, 7) for x in (-half, half) for y in (-half, half)], turn=45)


def _lid(top, height, half_width, radius):
    def inset(by, **style):
        return rect(by - half_width, top + by, 2 * (half_width - by), height - 2 * by, radius - by * 0.7, **style)

    return [inset(0, **SHELL),
            inset(9, fill="none", stroke=WHITE, stroke_width=1.6, stroke_dasharray="6 6", opacity=0.7),
            inset(22, fill=radial(CREAM, light(BLUSH, 0.3), BLUSH, radius=0.75)), inset(22, fill=_quilting(52)),
            clipped(inset(22), blurred(9, inset(20, fill="none", stroke=BERRY, stroke_width=18, opacity=0.45))),
            inset(21, fill="none", stroke=dark(GOLD, 0.3), stroke_width=9),
            inset(21, fill="none", stroke=GILT, stroke_width=6)]


def _hinges(y):
    return [[rect(x - 26, y - 7, 52, 14, 6, **soft(GOLD, 2)),
             line(f"M{x - 9} {y - 6}v12M{x + 9} {y - 6}v12", dark(GOLD, 0.3), 1.5)] for x in (-150, 150)]


def _base(back, front, foot, half_width, taper):
    """The tray between the heights `back` and `front`, on a wall that goes down to `foot`."""
    def rim(by):
        near, far, top, bottom = half_width - by, half_width - taper - by, back + by * 0.7, front - by * 0.7
        return (f"M{30 - far} {top}H{far - 30}Q{far - 3} {top} {far} {top + 24}L{near} {bottom - 30}"
                f"Q{near + 1} {bottom} {near - 40} {bottom}H{40 - near}Q{-near - 1} {bottom} {-near} {bottom - 30}"
                f"L{-far} {top + 24}Q{3 - far} {top} {30 - far} {top}Z")

    middle = (front + foot) / 2
    return [blurred(5, rect(-half_width - 2, foot - 50, 2 * half_width + 4, 56, 36, fill="#4a2233", opacity=0.45)),
            rect(-half_width, front - 50, 2 * half_width, foot - front + 50, 38, **SHELL),
            [pearl(x, middle + 1, 9) for x in range(-182, 183, 14) if abs(x) > 40],
            path(rim(0), **{**SHELL, "fill": light(VELVET, 0.22)}),
            path(rim(17), fill=radial(light(CUSHION, 0.25), CUSHION, dark(CUSHION, 0.25), radius=0.72)),
            path(rim(17), fill="none", stroke=dark(GOLD, 0.3), stroke_width=8),
            path(rim(17), fill="none", stroke=GILT, stroke_width=5),
            path(rim(30), fill="none", stroke=BLUSH, stroke_width=1.5, stroke_dasharray="5 7", opacity=0.45),
            heart(0, middle - 2, 42, GOLD), circle(0, middle - 5, 4, fill=dark(GOLD, 0.45)),
            line(f"M0 {middle - 4}v9", dark(GOLD, 0.45), 3.5)]


def from_above():
    """Round a ring that lies flat at the origin."""
    return [_lid(-362, 186, 204, 64), bow(0, -280, 104), _base(-196, 208, 264, 228, 20), _hinges(-194),
            glow(0, 0, 120, 120, light(ROSE, 0.2), 0.3)]


SLOT = 126  # how far below its centre a standing ring goes into the cushion


def from_the_front():
    """Round a ring that stands at the origin, with the lid behind the place of its diamond."""
    return [_lid(-412, 432, 228, 84), glow(0, -220, 170, 150), _base(6, 152, 190, 228, 8), _hinges(8),
            glow(0, SLOT - 16, 170, 26, dark(CUSHION, 0.5), 0.6),
            rect(-132, SLOT - 8, 264, 10, 5, fill=dark(CUSHION, 0.55), stroke=light(CUSHION, 0.2), stroke_width=2)]


def standing(*ring):
    """What shows of a ring above the slot."""
    return clipped(rect(-250, -300, 500, 300 + SLOT), *ring)


def cushion_stand():
    """A tasselled cushion, 170 across."""
    tassel = [line("M0 0V10", dark(GOLD, 0.2), 2.5), path("M0 8L-7 28H7Z", **soft(GOLD, 1.5)), pearl(0, 8, 9)]
    return [[at(x, y, tassel, turn=turn, scale=0.8) for x, y, turn in ((-70, -70, 135), (70, -70, -135),
                                                                     (-70, 70, 45), (70, 70, -45))],
            path("M-74-74Q0-88 74-74Q88 0 74 74Q0 88-74 74Q-88 0-74-74Z", stroke=GOLD, stroke_width=4,
                 stroke_linejoin="round", fill=radial(light(CUSHION, 0.3), CUSHION, dark(CUSHION, 0.2), radius=0.7))]

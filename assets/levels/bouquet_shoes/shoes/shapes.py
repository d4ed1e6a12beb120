"""The shoe and every variant of its parts, all on one 1024 x 768 sheet, so that any mix of them fits.

A part is a list of pieces, back to front. A piece is only an outline and a colour, because each part is
shown three ways (see parts.py).
"""

import math
from dataclasses import dataclass

from kit.motifs import HEART
from kit.palette import BERRY, BLUSH, CORAL, CREAM, GOLD, LEAF, LILAC, MINT, PEACH, ROSE, SKY, WHITE, WOOD, light
from kit.svg import around

GROUND = 566
SATIN = "#faf5fc"


@dataclass(frozen=True)
class Piece:
    outline: str
    colour: str
    place: tuple = (0, 0, 1, 0)  # x, y, scale, turn
    seams: str = ""
    stitches: str = ""
    gloss: str = ""


# --- Ornaments -----------------------------------------------------------------------------------------

DISC = "M-50 0A50 50 0 1 0 50 0A50 50 0 1 0-50 0Z"


def bead(x, y, size, colour=WHITE):
    return Piece(DISC, colour, (x, y, size / 100, 0), gloss="M-26-8Q-22-24-6-27" if size > 24 else "")


def heart(x, y, size, colour, turn=0):
    return Piece(HEART, colour, (x, y, size / 100, turn), gloss="M-37-15Q-37-31-22-32" if size > 34 else "")


def star(x, y, size, colour, turn=0):
    points = [(px * (0.52 if index % 2 else 1), py * (0.52 if index % 2 else 1))
              for index, (px, py, _) in enumerate(around(10, 50))]
    return Piece("M" + "L".join(f"{px:.1f} {py:.1f}" for px, py in points) + "Z", colour, (x, y, size / 100, turn))


def leaf(x, y, size, turn, colour=LEAF):
    return Piece("M0 0C-36-22-30-72 0-100C30-72 36-22 0 0Z", colour, (x, y, size / 100, turn), seams="M0-6V-70")


def flower(x, y, size, colour, centre=GOLD, petals=5):
    petal = "M0 0C-34-18-27-52 0-52C27-52 34-18 0 0Z"
    return [*(Piece(petal, colour, (x, y, size / 100, 12 + 360 * index / petals)) for index in range(petals)),
            bead(x, y, size * 0.32, centre)]


def bow(x, y, size, colour, turn=0):
    place = (x, y, size / 100, turn)
    return [Piece("M-3 2C-14 14-24 26-31 42L-19 39L-12 49C-6 34-1 20 0 8C1 20 6 34 12 49L19 39L31 42C24 26 14 14 3 2Z",
                  colour, place),
            Piece("M-4-3C-18-28-50-36-50-8C-50 20-20 17-4 5H4C20 17 50 20 50-8C50-36 18-28 4-3Z", colour, place,
                  seams="M-8 0Q-18-7-28-7M8 0Q18-7 28-7", gloss="M-43-9Q-42-20-31-19"),
            bead(x, y, size * 0.22, colour)]


def butterfly(x, y, size, colour, spot, turn=0):
    place = (x, y, size / 100, turn)
    return [Piece("M0 0C-44-4-46 40-22 40C-8 40-2 20 0 8C2 20 8 40 22 40C46 40 44-4 0 0Z", light(colour, 0.3), place),
            Piece("M0 4C-8-44-54-50-52-22C-50 2-26 10 0 4C26 10 50 2 52-22C54-50 8-44 0 4Z", colour, place,
                  seams="M-6 0Q-18-18-34-22M6 0Q18-18 34-22", gloss="M-45-22Q-45-33-35-32"),
            Piece("M0-20C9-20 8 26 0 28C-8 26-9-20 0-20Z", spot, place)]


def along(curve, count):
    """`count` evenly spaced points on a cubic curve given by its four control points."""
    def point(t):
        weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
        return tuple(sum(weight * control[axis] for weight, control in zip(weights, curve)) for axis in (0, 1))

    points, lengths = [point(step / 200) for step in range(201)], [0]
    for start, end in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(start, end))
    return [min(zip(lengths, points), key=lambda pair: abs(pair[0] - lengths[-1] * index / (count - 1)))[1]
            for index in range(count)]


# --- The body ------------------------------------------------------------------------------------------

TOPLINE = "M332 138C384 196 440 236 500 288C556 336 610 388 660 392C684 394 698 384 704 372"
UNDERSIDE = "M308 286C372 290 428 316 474 378C512 430 540 492 612 503C680 511 760 508 800 498"
LINING = "M332 138C350 130 372 146 400 166C490 228 560 300 640 346C664 358 688 362 704 372L660 440L380 260Z"
UPPER = (TOPLINE + "C748 394 800 420 818 458C827 478 820 493 800 498C760 508 680 511 612 503"
         "C540 492 512 430 474 378C428 316 372 290 308 286C280 244 290 184 332 138Z")
BODY = [
    Piece(LINING, BLUSH),
    Piece(UPPER, SATIN, stitches="M329 157C378 208 432 247 492 298C548 346 604 401 659 405C686 407 704 398 713 386",
          gloss="M313 240Q309 208 324 184M736 412Q776 430 794 456"),
]

# --- Soles ---------------------------------------------------------------------------------------------

# A sole starts under the arch, ends under the toe, and has its upper edge hidden behind the body.
SHANK = "M800 470L600 470L450 300L390 296V318C424 336 446 362 464 392C496 444 516 492 "


def _scallops(left, right, count):
    width = (right - left) / count
    return "".join(f"a{width / 2:.1f} 17 0 0 0 {width:.1f} 0" for _ in range(count))


SOLES = [
    [Piece(SHANK + "552 536C570 558 590 566 620 566H760C796 566 816 540 816 486Z", ROSE,
           stitches="M566 530Q584 552 620 553H758Q790 552 800 524", gloss="M690 526Q740 526 776 519")],
    [Piece(SHANK + "548 520V549" + _scallops(548, 814, 7) + "V486Z", MINT),
     *(bead(567 + 38 * index, 539, 15) for index in range(7))],
    [Piece(SHANK + "546 520L550 566" + "h25l5-15h9l5 15" * 5 + "h40L818 486Z", LILAC,
           seams="M548 518Q680 534 815 516")],
    [Piece(SHANK + "546 524V556Q546 566 558 566H806Q818 566 818 554V486Z", GOLD),
     *(heart(x, 536, 32, ROSE) for x in range(574, 800, 43))],
    [Piece("M552 530H812Q822 566 790 566H580Q554 566 552 530Z", SKY),
     Piece(SHANK + "546 524Q556 546 590 547H790Q818 545 818 520V486Z", WHITE),
     Piece(SHANK + "546 510Q570 526 610 527H780Q818 524 819 500V486Z", SKY)],
    [Piece(SHANK + "548 526C562 556 586 566 620 566H740C790 566 842 540 842 494C842 470 818 466 812 484Z", CORAL),
     *(star(x, y, 32, GOLD, turn) for x, y, turn in ((592, 532, -10), (662, 538, 8), (732, 536, -8), (798, 522, 12)))],
]

# --- Heels ---------------------------------------------------------------------------------------------

SEAT = "M452 348L420 290L310 270L307 286"
HEEL_CUP = SEAT + "C310 330 336 352 350 372H396C402 346 426 338 452 348Z"


def _tip(left, right, colour):
    return Piece(f"M{left} 550H{right}V561Q{right} 566 {right - 5} 566H{left + 5}Q{left} 566 {left} 561Z", colour)


HEELS = [
    [Piece(SEAT + "C312 340 346 366 353 430C357 470 358 510 358 552H384C384 500 386 450 392 410"
           "C398 366 418 342 452 348Z", ROSE, gloss="M330 312Q340 340 356 362"), _tip(356, 386, BERRY)],
    [Piece(SEAT + "C312 360 326 450 330 552H416C414 470 416 390 452 348Z", MINT, gloss="M328 312Q334 360 340 396"),
     *(bead(373, y, 22) for y in range(346, 540, 36)), _tip(328, 418, GOLD)],
    [Piece(SEAT + "C312 344 352 366 352 430C352 480 338 520 322 552H422C404 520 392 480 392 430"
           "C392 376 414 340 452 348Z", LILAC, gloss="M330 312Q340 340 356 360", seams="M340 514Q372 526 404 514"),
     *bow(372, 466, 76, GOLD), _tip(319, 425, GOLD)],
    [_tip(352, 392, GOLD), bead(372, 531, 42, CREAM), bead(372, 482, 60, BLUSH), bead(372, 412, 84, CREAM),
     Piece(HEEL_CUP, GOLD, gloss="M330 312Q338 334 352 348")],
    [_tip(350, 394, GOLD), heart(372, 522, 70, CORAL), heart(372, 472, 84, BLUSH),
     Piece(HEEL_CUP.replace("372", "400"), GOLD, gloss="M330 312Q338 338 352 356"), heart(372, 410, 104, ROSE)],
    [Piece(SEAT + "C314 360 346 460 360 552H384C396 470 416 390 452 348Z", SKY, gloss="M328 308Q331 324 336 338",
           seams="M322 358Q366 356 404 322M337 420Q384 416 440 364M350 474Q384 470 409 440M357 520Q378 518 394 498"),
     _tip(356, 388, GOLD)],
]

# --- Shapes: wedges that stand in for both sole and heel -----------------------------------------------

WEDGE_TOP = "V486L600 470L440 290L310 270L307 286"
WEDGE = "M336 566H780Q818 566 818 524" + WEDGE_TOP + "C314 380 326 470 322 552Q322 566 336 566Z"
FOOTING = "M322 548H813Q804 566 780 566H336Q322 566 322 548Z"
PLAITS = "".join(f"M326 {y}" + "q11 14 22 0" * count for y, count in ((322, 5), (358, 7), (394, 8), (430, 9), (466, 10),
                                                                      (502, 14), (528, 22)))

SHAPES = [
    [Piece(WEDGE, light(WOOD, 0.3), seams=PLAITS), Piece(FOOTING, WOOD)],
    [Piece(WEDGE, PEACH, stitches="M326 350H436M330 408H484M334 466H522M334 524H806"),
     *flower(384, 380, 78, WHITE), *flower(452, 470, 92, ROSE), *flower(368, 500, 62, WHITE),
     *flower(532, 524, 48, WHITE)],
    [Piece(WEDGE + "M424 524C412 513 366 488 366 454C366 420 410 412 424 444C438 412 482 420 482 454"
           "C482 488 436 513 424 524Z", ROSE, gloss="M330 314L337 380", stitches="M340 546H790"),
     heart(376, 362, 44, GOLD, -12), heart(700, 530, 28, GOLD), heart(750, 528, 28, GOLD)],
    [Piece("M420 566H780Q818 566 818 524" + WEDGE_TOP + "C310 360 420 372 432 452C438 496 412 524 384 540"
           "Q368 566 420 566Z", LILAC, gloss="M336 314Q356 340 386 358", stitches="M410 550H790"),
     *(star(x, y, size, GOLD, x) for x, y, size in ((482, 470, 44), (516, 522, 34), (458, 518, 26), (440, 388, 28)))],
    [Piece(WEDGE, CORAL),
     *(Piece(f"M{left} {top}Q{left + 120} {top - 30} {right} {reach}L818 490V524Q818 566 780 566H336Q322 566 322 552Z",
             colour) for left, top, right, reach, colour in ((315, 356, 480, 372, GOLD), (320, 412, 520, 430, MINT),
                                                              (322, 466, 590, 490, SKY), (323, 520, 700, 500, LILAC)))],
    [Piece("M336 566H384C388 470 420 440 452 452C486 466 500 520 512 566H780Q818 566 818 524" + WEDGE_TOP
           + "C314 380 326 470 322 552Q322 566 336 566Z", MINT, gloss="M330 314L337 380"),
     *(bead(x, y, 19) for x, y in along(((366, 544), (372, 400), (490, 376), (530, 544)), 12)),
     *(bead(x, 536, 19) for x in range(664, 800, 30))],
]

# --- Designs: straps and trimmings ---------------------------------------------------------------------


def _ankle_strap(colour):
    return [Piece("M326 112C350 76 500 108 506 150L500 174C480 136 360 108 322 138Z", light(colour, 0.35)),
            Piece("M326 112C340 140 470 176 506 150L499 182C462 208 332 172 318 144Z", colour,
                  stitches="M332 138C366 164 440 180 482 175")]


def _strap(start, bend, end, colour, width=26):
    (x0, y0), (x1, y1), (x2, y2) = start, bend, end
    return Piece(f"M{x0} {y0}Q{x1} {y1} {x2} {y2}l{width * 0.75} {width * 0.66}Q{x1 + width} {y1 + width * 0.7} "
                 f"{x0 + width * 0.8} {y0 + width * 0.66}Z", colour)


COLLAR = (((336, 152), (420, 236), (470, 262), (540, 332)), ((540, 332), (600, 388), (660, 424), (704, 384)))

DESIGNS = [
    [*_ankle_strap(ROSE), heart(467, 176, 76, ROSE, 12), heart(716, 400, 62, ROSE, 22)],
    [*_ankle_strap(SKY), *bow(467, 172, 156, SKY, 12), *bow(708, 380, 120, SKY, 24)],
    [Piece("M486 164C540 240 620 320 716 368L698 392C600 344 516 262 464 184Z", MINT), *_ankle_strap(MINT),
     leaf(467, 176, 74, -100), leaf(467, 176, 70, 50), *flower(467, 175, 96, ROSE), *flower(556, 270, 54, WHITE),
     *flower(626, 330, 54, WHITE), leaf(706, 386, 62, 120), *flower(706, 386, 76, ROSE)],
    [*(_strap((x, y), (x + 14, y - 70), (x + 62, y - 66), LILAC) for x, y in ((452, 276), (524, 340), (598, 398))),
     *(bead(x + 10, y + 6, 30, GOLD) for x, y in ((452, 276), (524, 340), (598, 398))), *_ankle_strap(LILAC),
     *butterfly(467, 168, 140, LILAC, GOLD, 16), *butterfly(730, 396, 84, LILAC, GOLD, 28)],
    [*(bead(x, y, 24) for curve, count in zip(COLLAR, (13, 9)) for x, y in along(curve, count)),
     *(bead(x, y, 24) for x, y in along(((330, 122), (360, 84), (490, 112), (498, 152)), 9)),
     *(bead(x, y, 27) for x, y in along(((328, 130), (360, 164), (470, 196), (498, 156)), 8)),
     star(467, 176, 92, GOLD, 10), star(716, 392, 72, GOLD, 24)],
    [*(leaf(452, 170, size, turn, colour) for size, turn, colour in
       ((130, -72, PEACH), (140, -44, CORAL), (130, -16, PEACH), (104, 14, CORAL))), *_ankle_strap(GOLD),
     *flower(467, 175, 80, GOLD, CORAL, 8),
     *(leaf(722, 404, size, turn, colour) for size, turn, colour in
       ((84, -66, PEACH), (90, -34, CORAL), (74, 0, PEACH))), *flower(722, 404, 54, GOLD, CORAL, 8)],
]

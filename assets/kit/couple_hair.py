"""The couple's hair, in the head's coordinates: what lies behind the face and what lies over it."""

from .couple_face import FACE, GROOM_FACE
from .couple_style import (GROOM_HAIR, GROOM_HAIR_DARK, GROOM_HAIR_LIGHT, HAIR, HAIR_DARK, HAIR_LIGHT, SKIN_LINE, taper)
from .motifs import blossom, leaf, pearl, rose
from .palette import BLUSH, ROSE, WHITE, light, mix
from .svg import at, blurred, clipped, glow, linear, mirrored, path

_CHESTNUT = (HAIR_LIGHT, HAIR, HAIR_DARK)
_BROWN = (GROOM_HAIR_LIGHT, GROOM_HAIR, GROOM_HAIR_DARK)


def _lock(outline, tones, shine=None, strands=(), gleams=()):
    """One lock: its shape, a soft shine at a point, dark strands and bright gleams."""
    bright, middle, deep = tones
    return [path(outline, fill=linear(mix(middle, bright, 0.25), middle, mix(middle, deep, 0.45)), stroke=deep,
                 stroke_width=2.2, stroke_linejoin="round"),
            clipped(path(outline), shine and glow(*shine, 48, 30, bright, 0.8),
                    [taper(curve, 2.6, deep, opacity=0.5) for curve in strands],
                    [taper(curve, 4.5, light(bright, 0.3), opacity=0.7) for curve in gleams])]


def _shade_on_forehead(outline, locks):
    return clipped(path(outline), blurred(3, at(0, 7, [path(lock, fill=SKIN_LINE) for lock in locks], opacity=0.45)))


def hair_back(bun_height=1):
    """The bride's bun with its pearls, and the hair behind her ears."""
    bun = [_lock("M-58-112C-72-150-40-172-6-166C30-178 72-152 58-112Z", _CHESTNUT, (0, -158),
                 ["M-46-124C-50-146-34-160-12-163", "M44-124C52-144 38-162 18-165"]),
           _lock("M-34-120C-42-152-14-172 12-168C36-164 44-142 34-120Z", _CHESTNUT, (0, -160),
                 ["M-16-126C-22-148-6-162 12-164", "M6-126C0-142 10-156 26-156"],
                 ["M-25-140C-24-152-14-161-2-164", "M-6-140C-5-150 2-157 12-160"])]
    nape = path("M0-130C70-130 116-86 114-20C114 30 104 74 66 88H-66C-104 74-114 30-114-20C-116-86-70-130 0-130Z",
                fill=linear(HAIR, mix(HAIR, HAIR_DARK, 0.8)), stroke=HAIR_DARK, stroke_width=2.2)
    return [at(0, -112 * (1 - bun_height), bun, scale=(1, bun_height)), nape]


def curls():
    """The two ringlets that hang before the bride's ears."""
    curl = "M92-16C82 20 102 44 96 70C92 88 78 96 84 114C88 126 102 124 101 112"
    return mirrored(0, taper(curl, 12, HAIR, 0.4, stroke=HAIR_DARK, stroke_width=1.8),
                    taper("M91 16C93 36 100 50 96 68", 3.2, HAIR_LIGHT),
                    taper("M89 88C83 96 82 104 84 112", 2.4, HAIR_LIGHT))


def ornament():
    pearls = [pearl(x, -138 + x * x / 330, 12 - abs(x) / 16) for x in range(-55, 56, 11)]
    return [pearls, leaf(-82, -88, 40, -125), leaf(-76, -96, 38, 28), blossom(-99, -66, 28, WHITE),
            blossom(-58, -113, 25, BLUSH, turn=20), rose(-82, -94, 46, ROSE)]


def hair_front():
    """The bride's side-swept fringe, ringlets and ornament."""
    small = "M-26-130C-74-128-114-90-112-30C-111-8-104 10-95 24C-92-10-82-34-66-50C-48-64-32-78-26-98Z"
    crown = "M-40-127C16-150 104-122 113-42C116-14 107 10 95 26C93 0 88-20 78-36C40-50-8-70-30-100Q-30-116-40-127Z"
    sweep = "M-30-112C10-128 62-102 84-62C92-48 98-38 106-32C92-28 76-32 64-40C24-44-22-62-34-94Z"
    wisp = "M-32-106C-8-102 8-72 40-47C4-49-30-66-36-92Z"
    return [_shade_on_forehead(FACE, (small, crown, sweep, wisp)), curls(),
            _lock(small, _CHESTNUT, (-72, -80), ["M-34-112C-70-96-100-60-99 4", "M-34-98C-56-72-84-60-92-16"],
                  ["M-48-90C-62-78-76-68-84-50"]),
            _lock(crown, _CHESTNUT, (62, -108), ["M-14-126C40-134 104-100 103-10", "M84-50C94-30 96-10 96 10"],
                  ["M22-126C50-124 76-110 90-88"]),
            _lock(sweep, _CHESTNUT, (30, -90), ["M-22-108C20-108 50-70 88-37", "M-10-96C14-80 34-54 66-43"],
                  ["M4-110C28-106 50-94 64-74", "M14-90C28-82 40-72 52-59"]),
            _lock(wisp, _CHESTNUT, (-14, -84), gleams=["M-26-92C-18-76-4-64 12-57"]), ornament()]


def groom_hair_back():
    return path("M0-128C70-128 112-90 108-24C107 0 102 20 94 34H-94C-102 20-107 0-108-24C-112-90-70-128 0-128Z",
                fill=GROOM_HAIR_DARK)


def groom_hair_front():
    """A side parting with a soft quiff."""
    side = "M44-122C88-120 114-84 109-34C107-12 101 6 93 22C88 4 90-18 82-38C70-52 52-66 42-86Z"
    temple = "M-70-108C-106-96-114-60-109-28C-106-8-101 8-93 22C-88 2-90-20-80-44L-50-80Z"
    quiff = ("M52-112C44-146 2-160-34-152C-26-149-21-146-18-143C-50-148-82-134-96-112C-102-104-110-99-119-98"
             "C-114-90-108-87-102-86C-108-72-104-54-90-42C-74-56-56-56-36-59C0-62 38-68 52-94Z")
    forelock = ("M50-102C30-122-16-110-36-80C-43-69-50-60-62-53C-42-48-24-53-12-61C-13-55-16-50-21-45"
                "C10-48 44-66 50-102Z")
    return [_shade_on_forehead(GROOM_FACE, (side, temple, quiff, forelock)), _lock(temple, _BROWN),
            _lock(side, _BROWN, (82, -88), ["M52-104C82-92 100-60 98-10", "M52-90C72-72 90-56 92-30"],
                  ["M64-106C80-98 92-84 97-66"]),
            _lock(quiff, _BROWN, (-22, -124),
                  ["M44-114C14-146-60-134-100-92", "M36-112C-10-130-66-106-90-54", "M-20-104C-44-96-56-76-74-62"],
                  ["M26-134C12-144-4-147-16-146", "M6-127C-22-133-52-124-72-108", "M-28-112C-46-106-60-96-72-82"]),
            _lock(forelock, _BROWN, (6, -94), ["M44-98C14-100-8-78-14-60", "M44-94C30-74 14-60-8-52"],
                  ["M22-105C2-104-16-92-28-76", "M26-89C16-85 8-78 2-70"])]

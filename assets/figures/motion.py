"""The small motions that animations are put together from.

A motion is a list of (bone, channel, curve) and (slot, "attachment", keys). A curve takes the share of the
animation that has passed and is zero at both ends, so animations follow one another without a jump.
"""

import math


def swing(count=1):
    """To and fro."""
    return lambda t: math.sin(2 * math.pi * count * t)


def pulse(count=1):
    """Out and back."""
    return lambda t: math.sin(math.pi * count * t) ** 2


def hold(ramp=0.2):
    """Out, a rest there, and back."""
    return lambda t: math.sin(min(1, t / ramp, (1 - t) / ramp) * math.pi / 2) ** 2


def shake(count):
    """A swing that builds up and dies down."""
    return lambda t: swing(count)(t) * hold()(t)


def turn(bone, degrees, shape):
    """Anticlockwise as the player sees it."""
    return [(bone, "turn", lambda t: (degrees * shape(t),))]


def move(bone, right, up, shape):
    return [(bone, "move", lambda t: (right * shape(t), up * shape(t)))]


def stretch(bone, wider, taller, shape):
    return [(bone, "scale", lambda t: (wider * shape(t), taller * shape(t)))]


def show(slot, *keys):
    """Each key is (seconds, choice)."""
    return [(slot, "attachment", keys)]


def breathe(count=1):
    return (stretch("chest", 0.006, 0.014, pulse(count)) + turn("arm_left", -1.2, pulse(count))
            + turn("arm_right", 1.2, pulse(count)))


def blink(*times):
    return show("eyes", *(key for time in times for key in ((time, "closed"), (time + 0.14, "open"))))


def look(until, eyes=None, brows=None, mouth=None):
    """An expression that lasts from the start until a time, and then gives way to the usual one."""
    wanted = (("eyes", eyes, "open"), ("brows", brows, "calm"), ("mouth", mouth, "smile"))
    return [entry for slot, choice, usual in wanted if choice for entry in show(slot, (0, choice), (until, usual))]


def mouthing(shapes, seconds_each):
    return show("mouth", *((round(index * seconds_each, 3), shape) for index, shape in enumerate(shapes.split())))


def talk():
    """Two seconds of chatter."""
    return (mouthing("talk grin oh talk smile grin talk oh grin smile talk oh talk grin oh smile", 0.125)
            + show("brows", (0.25, "raised"), (0.85, "calm")) + blink(1.5) + move("head", 0, -2, pulse(4)))


def laugh(duration):
    chuckles = round(duration * 3)
    return (look(duration - 0.15, "happy", "raised", "laugh") + stretch("chest", 0, 0.022, pulse(chuckles))
            + move("head", 0, 4, pulse(chuckles)) + stretch("mouth", 0, -0.25, pulse(chuckles)))

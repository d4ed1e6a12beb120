"""Turns drawings, joints and motions into a figure's three files (the formats are in ../README.md).

A puppet is described as it shows on the screen, in the coordinates of kit/couple.py. Its root bone undoes
whatever scale and mirroring the game gives the figure.
"""

import json
import math

from kit.recipe import text_file
from kit.svg import at, clipped, picture, rect

PAGE_WIDTH = 1024
PADDING = 2
DETAIL = 1.22  # picture pixels to a window pixel: room for a zoom, yet little enough to need no mipmaps


class Puppet:
    """One character, whose head is at `place` on the screen (y up) and `size` times as large as drawn."""

    def __init__(self, place, size, prefix=""):
        self.place, self.size, self.prefix = place, size, prefix
        self.pivots = {"root": (0, 0)}
        self.bones, self.slots, self.parts = [], [], []

    def bone(self, name, parent, pivot, size=1):
        (x, y), (parent_x, parent_y) = pivot, self.pivots[parent]
        self.pivots[name] = pivot
        self.bones.append({"name": self.prefix + name, "parent": self.prefix + parent, "x": x - parent_x,
                           "y": parent_y - y, "scaleX": size, "scaleY": size})

    def slot(self, name, bone, box, drawing=None, **choices):
        """Adds a slot above the earlier ones, showing one drawing or, at first, the first of `choices`.

        `box` (left, top, right, bottom) is the part of the drawings that is kept.
        """
        slot = self.prefix + name
        drawings = {f"{slot}_{key}": value for key, value in choices.items()} or {slot: drawing}
        self.parts += [(part, self.pivots[bone], box, body) for part, body in drawings.items()]
        self.slots.append({"name": slot, "bone": self.prefix + bone, "attachment": next(iter(drawings))})

    def perform(self, *motions):
        """The keys of motions (see motion.py) under this puppet's names. Motions of one channel add up."""
        bones, slots = {}, {}
        for target, channel, keys in (entry for motion in motions for entry in motion):
            name = self.prefix + target
            if channel == "attachment":
                slots[name] = {channel: [[time, f"{name}_{choice}"] for time, choice in keys]}
            else:
                bones.setdefault(name, {}).setdefault(channel, []).append(keys)
        return bones, slots


def _sample(channel, curves, duration):
    """Keys close enough together that the straight lines between them pass for the smooth curves."""
    steps = round(duration * 20)
    rest = 1 if channel == "scale" else 0
    return [[round(duration * step / steps, 3),
             *(round(rest + sum(values), 3) for values in zip(*(curve(step / steps) for curve in curves)))]
            for step in range(steps + 1)]


def animation(name, duration, *performances):
    bones = {bone: {channel: _sample(channel, curves, duration) for channel, curves in channels.items()}
             for moved, _ in performances for bone, channels in moved.items()}
    slots = {slot: keys for _, changed in performances for slot, keys in changed.items()}
    return {"name": name, "duration": duration, "bones": bones, "slots": slots}


def _pack(sizes):
    """Puts rectangles, tallest first, on the first shelf with room. Returns each one's corner and the page's height."""
    corners, filled, bottom = {}, {}, PADDING  # how far each shelf, known by its top, is filled
    for name, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        top = next((top for top, x in filled.items() if x + width + PADDING <= PAGE_WIDTH), bottom)
        if top == bottom:
            filled[top], bottom = PADDING, bottom + height + PADDING
        corners[name] = (filled[top], top)
        filled[top] += width + PADDING
    return corners, bottom


def _atlas(name, puppets):
    """Registers the atlas and its page, and returns the attachments."""
    parts = [(*part, puppet.size * DETAIL) for puppet in puppets for part in puppet.parts]
    sizes = {part: (math.ceil((right - left) * zoom), math.ceil((bottom - top) * zoom))
             for part, _, (left, top, right, bottom), _, zoom in parts}
    corners, page_height = _pack(sizes)
    lines, page, attachments = [f"page {name}.png"], [], {}
    for part, (pivot_x, pivot_y), (left, top, _, _), drawing, zoom in parts:
        (x, y), (width, height) = corners[part], sizes[part]
        lines.append(f"region {part} {x} {y} {width} {height}")
        page.append(clipped(rect(x, y, width, height), at(x - left * zoom, y - top * zoom, drawing, scale=zoom)))
        attachments[part] = {"region": part, "x": round(left + width / zoom / 2 - pivot_x, 2),
                             "y": round(pivot_y - top - height / zoom / 2, 2), "width": round(width / zoom, 2),
                             "height": round(height / zoom, 2)}
    picture(f"{name}.png", PAGE_WIDTH, page_height, page)
    text_file(f"{name}.atlas", "\n".join(lines) + "\n")
    return attachments


def figure(name, origin, scale, puppets, animations):
    """Registers a figure that the game puts at `origin` with `scale` (x, y). Later puppets stand in front."""
    bones = [{"name": "origin"}]
    for puppet in puppets:
        x, y = (round((puppet.place[axis] - origin[axis]) / scale[axis], 2) for axis in (0, 1))
        bones += [{"name": puppet.prefix + "root", "parent": "origin", "x": x, "y": y,
                   "scaleX": round(puppet.size / scale[0], 4), "scaleY": round(puppet.size / scale[1], 4)},
                  *puppet.bones]
    text_file(f"{name}.json", json.dumps({
        "bones": bones, "attachments": _atlas(name, puppets),
        "slots": [slot for puppet in puppets for slot in puppet.slots], "animations": animations}))

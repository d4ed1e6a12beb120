"""Stickers, flowers, food and small props from the Noto emoji set (see CREDITS.md)."""

import functools
import json
import re
from pathlib import Path

from .recipe import RecipeError
from .svg import at

_ICONS = Path(__file__).resolve().parents[1] / "node_modules/@iconify-json/noto/icons.json"
_SIDE = 128


@functools.cache
def _icons():
    if not _ICONS.exists():
        raise RecipeError("the clip art is not installed: run `npm install` in assets/")
    return json.loads(_ICONS.read_text())["icons"]


def clip(name, x, y, size, turn=0, mirror=False, recolour=None, **style):
    """The icon `name`, `size` across, centred on (x, y). `recolour` maps each "#rrggbb" to a new colour."""
    if name not in _icons():
        raise RecipeError(f"there is no clip art named {name}")
    body = _icons()[name]["body"]
    if recolour:
        body = re.sub(r'(?<=")#[0-9a-fA-F]{6}(?=")', lambda found: recolour(found[0]), body)
        # Gradients are found by id, so a recoloured copy needs ids of its own.
        suffix = recolour("#808080")[1:] + recolour("#e04060")[1:]
        body = re.sub(r'(id="|url\(#|href="#)([\w-]+)', rf"\1\2-{suffix}", body)
    factor = size / _SIDE
    return at(x, y, at(-_SIDE / 2, -_SIDE / 2, body), scale=(-factor if mirror else factor, factor), turn=turn,
              **style)

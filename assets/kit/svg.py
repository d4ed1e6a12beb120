"""Drawing in SVG. Shapes are strings; y runs down, angles are degrees clockwise.

Keyword arguments become attributes (`stroke_width=2` is `stroke-width="2"`). Wherever a body is taken,
lists and generators of shapes may be nested in it.
"""

import hashlib
import math
import re
import struct
import zlib
from xml.sax.saxutils import escape

from . import recipe
from .palette import INK, WHITE, dark, light

_DEFINITIONS = {}


# --- Files ---------------------------------------------------------------------------------------------

# A large picture is compressed in bands of rows that the game inflates on threads of their own. Each band is an
# IDAT chunk that the compressor began afresh, and a baND chunk gives the rows in a band, a whole number of the
# game's 16-row coverage cells; the chunk is marked unsafe to copy, so that a tool that rewrites the pixels drops
# it. Any other reader sees one picture.
_BAND_PIXELS = 256 * 1024
_MOST_BANDS = 8
_BAND_STEP = 16


def _band_rows(width, height):
    count = min(_MOST_BANDS, -(-width * height // _BAND_PIXELS))
    rows = -(-height // count)
    return -(-rows // _BAND_STEP) * _BAND_STEP


def _unfiltered(png):
    """The same picture as RGBA without row filters: hardly larger, and much quicker for the game to load."""
    header, pixels = recipe.run("pngtopam", "-alphapam", feed=png).split(b"ENDHDR\n", 1)
    width, height = map(int, re.findall(rb"(?:WIDTH|HEIGHT) (\d+)", header))
    stride = 4 * width
    rows = [b"\0" + pixels[start:start + stride] for start in range(0, len(pixels), stride)]
    band_rows = _band_rows(width, height)
    # Each band's rows are unfiltered where they were inflated, a byte further up for each row above, and so
    # into the band before's last row: the shift must stay within that row.
    if band_rows >= height or height > stride:
        band_rows = height
    compressor = zlib.compressobj()
    bands = []
    for first in range(0, height, band_rows):
        band = compressor.compress(b"".join(rows[first:first + band_rows]))
        last = first + band_rows >= height
        bands.append(band + compressor.flush(zlib.Z_FINISH if last else zlib.Z_FULL_FLUSH))
    chunks = [b"IHDR" + struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)]
    if len(bands) > 1:
        chunks.append(b"baND" + struct.pack(">I", band_rows))
    chunks += [b"IDAT" + band for band in bands] + [b"IEND"]
    return png[:8] + b"".join(struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
                              for chunk in chunks)


def rasterise(path, source):
    png = recipe.run("rsvg-convert", feed=source.encode())
    if path.suffix == ".jpg":
        path.write_bytes(recipe.run("pnmtojpeg", "--quality=92", feed=recipe.run("pngtopnm", feed=png)))
    else:
        path.write_bytes(_unfiltered(png))


def document(width, height, *body, wide=1.0, view=None):
    drawing = join(body)
    box = " ".join(map(_number, view or (0, 0, width * wide, height)))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}" '
            f'preserveAspectRatio="none"><defs>{_definitions_for(drawing)}</defs>{drawing}</svg>')


def picture(name, width, height, *body, wide=1.0, view=None):
    """Registers a picture of width x height pixels.

    A picture that the game shows wider than its file is drawn on a sheet `wide` times as wide and
    rasterised narrow. `view` (left, top, width, height) instead names the part of the drawing to take.
    """
    recipe.asset(name, rasterise, document(width, height, *body, wide=wide, view=view))


# --- Elements ------------------------------------------------------------------------------------------

def join(body):
    if isinstance(body, str):
        return body
    return "".join(join(part) for part in body if part)


def _number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, *body, **attributes):
    written = "".join(f' {name.replace("_", "-")}="{_number(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{join(body)}</{tag}>"


def rect(x, y, width, height, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, **style)


def circle(x, y, radius, **style):
    return element("circle", cx=x, cy=y, r=radius, **style)


def ellipse(x, y, radius_x, radius_y, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **style)


def path(outline, **style):
    return element("path", d=outline, **style)


def line(outline, colour, width, **style):
    """An open path with round ends."""
    return path(outline, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **style)


def polygon(points, **style):
    return element("polygon", points=" ".join(f"{_number(x)},{_number(y)}" for x, y in points), **style)


def text(words, x, y, size, font="Lobster Two", anchor="middle", weight="bold", **style):
    return element("text", escape(words), x=x, y=y, font_size=size, font_family=font, font_weight=weight,
                   text_anchor=anchor, **style)


def group(*body, **style):
    return element("g", *body, **style)


def at(x, y, *body, scale=1, turn=0, **style):
    """Puts a drawing's origin at (x, y). `scale` is one factor or a pair; a negative one mirrors."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return group(*body, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale_x:.4f} {scale_y:.4f})",
                 **style)


def mirrored(axis_x, *body):
    """A drawing together with its mirror image about a vertical line."""
    drawing = join(body)
    return drawing + at(2 * axis_x, 0, drawing, scale=(-1, 1))


# --- Paints, clips and filters -------------------------------------------------------------------------

def define(tag, *body, **attributes):
    """Adds a definition to every picture that uses the returned `url(#...)`."""
    drawing = join(body)
    name = "k" + hashlib.sha1(element(tag, drawing, **attributes).encode()).hexdigest()[:10]
    _DEFINITIONS[name] = element(tag, drawing, id=name, **attributes)
    return f"url(#{name})"


def _definitions_for(drawing):
    found, pending = {}, [drawing]
    while pending:
        for name in re.findall(r"url\(#(k[0-9a-f]{10})\)", pending.pop()):
            if name not in found:
                found[name] = _DEFINITIONS[name]
                pending.append(found[name])
    return "".join(found.values())


def _stops(stops):
    """A stop is a colour, (offset, colour) or (offset, colour, opacity); plain colours are spread evenly."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient across the shape's box (top to bottom by default), or between two points if absolute."""
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)


def pattern(width, height, *body, turn=0):
    return define("pattern", *body, width=width, height=height, patternUnits="userSpaceOnUse",
                  patternTransform=f"rotate({turn})")


def clipped(shape, *body):
    """The body, cut to a plain shape (or a list of them)."""
    return group(*body, clip_path=define("clipPath", shape))


def masked(mask, *body):
    """The body, shown where the mask drawing is white and removed where it is black."""
    return group(*body, mask=define("mask", mask, maskUnits="userSpaceOnUse", x=-4000, y=-4000, width=8000,
                                    height=8000))


def _filtered(body, *steps):
    return group(body, filter=define("filter", steps, x="-50%", y="-50%", width="200%", height="200%",
                                     color_interpolation_filters="sRGB"))


def blurred(amount, *body):
    return _filtered(body, element("feGaussianBlur", stdDeviation=amount))


def shadowed(*body, drop=3, blur=2.5, colour=INK, opacity=0.3):
    return _filtered(body, element("feFlood", flood_color=colour, flood_opacity=opacity),
                     element("feComposite", in2="SourceAlpha", operator="in"),
                     element("feGaussianBlur", stdDeviation=blur), element("feOffset", dy=drop),
                     element("feMerge", element("feMergeNode"), '<feMergeNode in="SourceGraphic"/>'))


def silhouette(colour, *body):
    """The body's shape in one flat colour."""
    return _filtered(body, element("feFlood", flood_color=colour),
                     element("feComposite", in2="SourceAlpha", operator="in"))


def rimmed(*body, colour=WHITE, width=3):
    """The body with a rounded border all round, like a die-cut sticker."""
    drawing = join(body)
    spread = element("feGaussianBlur", stdDeviation=width * 0.6)
    harden = element("feComponentTransfer", element("feFuncA", type="linear", slope=14, intercept=-0.5))
    return silhouette(colour, _filtered(drawing, spread, harden)) + drawing


# --- The storybook look --------------------------------------------------------------------------------

def soft(colour, outline=2.5):
    """The style of a plump shape, lit from above: `circle(0, 0, 9, **soft(ROSE))`."""
    return dict(fill=linear(light(colour, 0.38), colour, dark(colour, 0.07)), stroke=dark(colour, 0.3),
                stroke_width=outline, stroke_linejoin="round")


def glow(x, y, radius_x, radius_y, colour=WHITE, opacity=0.7):
    return ellipse(x, y, radius_x, radius_y,
                   fill=radial((0, colour, opacity), (0.5, colour, opacity * 0.6), (1, colour, 0)))


def contact_shadow(x, y, radius_x, radius_y):
    return glow(x, y, radius_x, radius_y, INK, 0.32)


def around(count, radius, start=-90):
    """(x, y, angle) of `count` points on a circle about the origin."""
    for index in range(count):
        angle = start + 360 * index / count
        yield radius * math.cos(math.radians(angle)), radius * math.sin(math.radians(angle)), angle

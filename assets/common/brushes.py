"""Brushes are white, because the game tints them or uses them as masks."""

from kit.palette import WHITE
from kit.svg import circle, picture

picture("drawingBrush.png", 50, 50, circle(25, 25, 24.5, fill=WHITE))
picture("Pencil_Brush.png", 56, 56, circle(28, 28, 27, fill=WHITE))

"""What every recipe draws with: the palette, SVG shapes, clip art, panels and buttons, and the couple."""

"""The checklist of levels 2 and 3. It is under 370 across its diagonal, so it stays above the window as it spins."""

from kit import ui
from kit.motifs import bow, heart
from kit.palette import BLUSH, LEAF
from kit.svg import at, line, picture


def entry(y):
    return [heart(44, y, 22), line(f"M66 {y}H128", BLUSH, 7), at(152, y, ui.TICK(LEAF), scale=0.36)]


picture("Common_CheckPanel.png", 200, 260, at(0, 14, ui.panel(200, 246)), [entry(72 + 36 * row) for row in range(5)],
        bow(100, 22, 64))

"""The four font files that the game names, copied from the fonts installed on the building machine."""

import shutil

from kit import recipe

# The game's file name: the font's PostScript name, and the Debian package that has it.
FONTS = {
    "arial.ttf": ("LiberationSans", "fonts-liberation"),
    "dolphins.ttf": ("LobsterTwo-Bold", "fonts-lobstertwo"),
    "Marker Felt.ttf": ("ComicNeue-Bold", "fonts-comic-neue"),
    "bubble_sharp.ttf": ("ComicNeue-Bold", "fonts-comic-neue"),
}


def copy_font(path, postscript_name, package):
    # fc-list, unlike fc-match, never offers a stand-in for a font that is missing.
    listed = recipe.run("fc-list", "--format=%{file}\n", f":postscriptname={postscript_name}").decode()
    files = sorted(file for file in listed.splitlines() if file.endswith((".ttf", ".otf")))
    if not files:
        raise recipe.RecipeError(f"the font {postscript_name} is not installed (Debian package {package})")
    shutil.copyfile(files[0], path)


for name, source in FONTS.items():
    recipe.asset(name, copy_font, *source)

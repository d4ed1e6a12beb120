#!/usr/bin/env python3
"""Builds the game's pictures, figures, particles, sounds and fonts from the sources beside this file.

Every .py file outside kit/ is a recipe that registers assets when it is imported, and every .svg file is
a drawing that becomes the PNG of its name. Only assets whose sources changed are made again.
"""

import argparse
import importlib
import multiprocessing
import os
import sys
import tempfile
import traceback
from pathlib import Path

sys.dont_write_bytecode = True

from kit import recipe, svg

SOURCES = Path(__file__).resolve().parent
NOT_RECIPES = {"kit", "node_modules"}
STAMPS = ".stamps"


def load_recipes(folders):
    for folder in folders:
        for path in sorted((SOURCES / folder).rglob("*")):
            if path.suffix == ".py":
                importlib.import_module(".".join(path.relative_to(SOURCES).with_suffix("").parts))
            elif path.suffix == ".svg":
                recipe.asset(path.stem + ".png", svg.rasterise, path.read_text())


def is_current(asset, output):
    stamp = output / STAMPS / asset.name
    return (output / asset.name).exists() and stamp.exists() and stamp.read_text() == asset.fingerprint


def make(job):
    """Makes one asset in a scratch folder and moves it into place. Returns its name and any failure."""
    name, output = job
    asset = recipe.ASSETS[name]
    try:
        with tempfile.TemporaryDirectory(dir=output / STAMPS) as scratch:
            target = Path(scratch) / name
            asset.make(target, *asset.inputs)
            os.replace(target, output / name)
        (output / STAMPS / name).write_text(asset.fingerprint)
        return name, None
    except recipe.RecipeError as error:
        return name, str(error)
    except Exception:
        return name, traceback.format_exc()


def remove_strays(output):
    """Removes what an earlier build made and no recipe names any more."""
    for stamp in (output / STAMPS).iterdir():
        if stamp.is_file() and stamp.name not in recipe.ASSETS:
            (output / stamp.name).unlink(missing_ok=True)
            stamp.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the directory to fill")
    parser.add_argument("folders", nargs="*", help="only the recipes in these folders, such as levels/face_spa")
    arguments = parser.parse_args()
    output = arguments.output.resolve()
    (output / STAMPS).mkdir(parents=True, exist_ok=True)

    everything = sorted(p.name for p in SOURCES.iterdir() if p.is_dir() and p.name not in NOT_RECIPES)
    try:
        load_recipes(arguments.folders or everything)
    except recipe.RecipeError as error:
        sys.exit(f"assets: {error}")
    if not arguments.folders:
        remove_strays(output)

    jobs = [(name, output) for name, asset in recipe.ASSETS.items() if not is_current(asset, output)]
    with multiprocessing.get_context("fork").Pool() as pool:
        for done, (name, failure) in enumerate(pool.imap_unordered(make, jobs), 1):
            if failure:
                sys.exit(f"assets: cannot make {name}: {failure}")
            if done % 50 == 0 or done == len(jobs):
                print(f"assets: {done}/{len(jobs)} {name}", flush=True)


if __name__ == "__main__":
    main()

"""The register of assets, and the way recipes run outside tools."""

import functools
import hashlib
import inspect
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class RecipeError(Exception):
    """A failure that one line explains."""


@dataclass(frozen=True)
class Asset:
    name: str
    make: Callable
    inputs: tuple
    fingerprint: str


ASSETS = {}


@functools.cache
def _source_digest(function):
    return hashlib.sha1(Path(inspect.getsourcefile(function)).read_bytes()).hexdigest()


def asset(name, make, *inputs):
    """Registers the file `name`, which `make(path, *inputs)` writes.

    It is made again when the inputs (plain values) or the source file of `make` change. The folder of
    `path` is the asset's own scratch space.
    """
    if name in ASSETS:
        raise RecipeError(f"two recipes make {name}")
    fingerprint = hashlib.sha1(repr((_source_digest(make), make.__name__, inputs)).encode()).hexdigest()
    ASSETS[name] = Asset(name, make, inputs, fingerprint)


def _write_text(path, text):
    path.write_text(text)


def text_file(name, text):
    asset(name, _write_text, text)


def run(*command, feed=None):
    """Runs a tool, with the bytes `feed` as its input, and returns its output."""
    try:
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    except FileNotFoundError:
        raise RecipeError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise RecipeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout

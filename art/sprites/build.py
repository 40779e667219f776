"""Renders the sprites that the modules in topics/ yield: `build.py [TOPIC]`.

To add a sprite, yield one more `Sprite` from a topic's `sprites()`; draw/ holds the shapes and the house style.
"""
import importlib
import io
import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy
from PIL import Image

HERE = Path(__file__).resolve().parent
RESOURCES = HERE.parents[1] / "assets/Game/Resources"


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def match_clear_texels(picture):
    """Gives invisible texels the colour of the sprite's edge, so that filtering leaves no halo."""
    texels = numpy.asarray(picture.convert("RGBA")).reshape(-1, 4)
    alpha = texels[:, 3]
    edge = texels[(alpha > 0) & (alpha < 255)]
    if not len(edge):
        return
    colour = numpy.average(edge[:, :3], axis=0, weights=edge[:, 3]).round()
    palette = numpy.array(picture.getpalette()).reshape(-1, 3)
    palette[numpy.asarray(picture).ravel()[alpha == 0]] = colour
    picture.putpalette(palette.ravel().tolist())


def write(sprite):
    path = RESOURCES / sprite.folder / f"{sprite.name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    rendered = pipe(["rsvg-convert"], sprite.svg().encode())
    picture = Image.open(io.BytesIO(pipe(["pngquant", "--speed=3", "--nofs", "--strip", "-"], rendered)))
    match_clear_texels(picture)
    picture.save(path, optimize=True)
    if sprite.settings():
        path.with_suffix(".texture").write_text(json.dumps(sprite.settings()) + "\n")


def main(wanted):
    topics = sorted(path.stem for path in (HERE / "topics").glob("*.py"))
    if unknown := set(wanted) - set(topics):
        sys.exit(f"no such topic: {', '.join(unknown)} (there are {', '.join(topics)})")
    sprites = [sprite for topic in wanted or topics for sprite in importlib.import_module(f"topics.{topic}").sprites()]
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(write, sprites))
    print(f"sprites: {len(sprites)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:])

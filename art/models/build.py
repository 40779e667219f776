"""Runs the model scripts of this folder in headless Blender: all of them, or the one named."""

import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

FOLDER = Path(__file__).resolve().parent


def run(script):
    start = f"import sys; sys.dont_write_bytecode = True; sys.path.insert(0, {str(FOLDER)!r}); import {script}; {script}.build()"
    result = subprocess.run(
        ["blender", "--background", "--factory-startup", "--python-exit-code", "1", "--python-expr", start],
        capture_output=True, text=True, env={"PATH": "/usr/bin:/bin", "PYTHONHASHSEED": "0"})
    print(*(line[5:] for line in result.stdout.splitlines() if line.startswith("made ")), sep="\n")
    if result.returncode:
        sys.exit(f"{script} failed:\n{result.stderr}")


if __name__ == "__main__":
    scripts = sys.argv[1:] or sorted(path.stem for path in FOLDER.glob("*.py") if path.stem != "build")
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(run, scripts))

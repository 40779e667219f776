"""The motorcycles. All share one seat, grip and foot position, so that one set of clips fits every one."""

from kit.export import export
from kit.palette import *
from kit.shapes import arc

SEAT = (0, 0.80, -0.28)
GRIP = (0.34, 1.10, 0.30)
FOOTREST = (0.25, 0.36, -0.08)
HEADSTOCK = (0, 0.98, 0.42)


def wheel(root, name, z, radius, width, rim):
    """A fat tyre on a three-spoked rim, under a holder that stays upright while it spins."""
    axle = (0, radius, z)
    part = root.part(name + "Holder", axle).part(name, axle)
    half, inner = width / 2, radius * 0.6
    side = [(inner, half * 0.3), (inner, half * 0.85), (radius * 0.84, half), (radius, half * 0.45)]
    profile = side + [(r, -y) for r, y in reversed(side)]
    if part.far:
        profile = profile[2:-2]
    part.lathe(profile, axle, lambda centre: INK if centre.xz.length < inner / 2 else RUBBER, 14, turn=(0, 0, 90))
    for _ in part.both_sides():
        with part.placed(axle, turn=(0, 0, -90)):
            part.lathe([(inner * 1.08, half * 0.8), (inner * 0.98, half), (inner * 0.8, half * 0.2)], (0, 0, 0), rim, 14)
            for angle in () if part.far else (0, 120, 240):
                with part.placed(turn=(0, angle, 0)):
                    part.box((0.06, half * 0.5, inner), (0, half * 0.5, inner / 2), rim, bevel=0)
    return axle


def mudguard(chassis, axle, start, end, width, color):
    radius, centre = axle[1] + 0.045, (axle[2], axle[1])
    steps = 2 if chassis.far else 4
    chassis.prism(arc(radius, start, end, steps, centre) + arc(radius + 0.05, end, start, steps, centre), width, color, 0.015)


def fork(chassis, axle, color):
    for _ in chassis.both_sides():
        foot, top = (0.15, *axle[1:]), (0.12, *HEADSTOCK[1:])
        chassis.tube([foot, top], 0.032, CHROME)
        chassis.tube([foot, mix(foot, top, 0.45)], 0.05, color)
    chassis.box((0.34, 0.07, 0.13), HEADSTOCK, INK, turn=(-20, 0, 0))


def controls(chassis):
    x, y, z = GRIP
    for _ in chassis.both_sides():
        chassis.tube([HEADSTOCK, (0.14, y - 0.01, z + 0.06), (x + 0.06, y, z - 0.01)], 0.024, CHROME, 5)
        chassis.tube([(x - 0.08, y, z + 0.015), (x + 0.09, y, z - 0.015)], 0.04, RUBBER)
        chassis.tube([(0.1, *FOOTREST[1:]), (FOOTREST[0] + 0.07, *FOOTREST[1:])], 0.028, RUBBER, 4)


def engine(chassis):
    chassis.box((0.3, 0.24, 0.5), (0, 0.36, 0.02), STEEL, 0.05)
    chassis.tube([(-0.19, 0.36, 0.08), (0.19, 0.36, 0.08)], 0.1, CHROME, 8)
    with chassis.placed((0, 0.5, 0.1), turn=(15, 0, 0)):
        for fin in range(1 if chassis.far else 3):
            chassis.box((0.32, 0.035, 0.26), (0, 0.02 + fin * 0.06, 0), CHROME, bevel=0)
        chassis.box((0.22, 0.2, 0.18), (0, 0.07, 0), INK, bevel=0)


def exhaust(chassis, pipe, mouth, radius):
    """A header along `pipe`, then a silencer up to `mouth`."""
    chassis.tube(pipe, 0.038, STEEL, 5)
    stations = [mix(pipe[-1], mouth, share) for share in (0, 0.2, 0.9, 1)]
    chassis.tube(stations, [0.04, radius * 0.85, radius, radius * 0.8], CHROME, 8)
    chassis.tube([stations[2], mix(pipe[-1], mouth, 1.01)], radius * 0.6, NIGHT)


def headlamp(chassis, at, radius, color):
    chassis.lathe([(radius * 0.4, -radius), (radius * 0.9, -radius * 0.5), (radius, radius * 0.3)], at, color, 10, turn=(90, 0, 0))
    chassis.lathe([(radius * 0.82, radius * 0.3), (radius * 0.45, radius * 0.55)], at, glowing(LEMON), 10, turn=(90, 0, 0))


def tail_lamp(chassis, at):
    chassis.box((0.17, 0.08, 0.06), at, glowing(RED), 0.015)
    for _ in chassis.both_sides():
        chassis.box((0.06, 0.06, 0.05), (0.14, at[1], at[2] + 0.02), glowing(AMBER), bevel=0)


def scrambler(root):
    """The first motorcycle: a red, upright all-rounder with high pipes."""
    chassis = root.part("paintwork")
    front = wheel(root, "frontwheel", 0.72, 0.33, 0.2, CREAM)
    rear = wheel(root, "rearwheel", -0.66, 0.33, 0.28, CREAM)
    fork(chassis, front, AMBER)
    controls(chassis)
    engine(chassis)
    mudguard(chassis, front, 35, 140, 0.24, RED)
    mudguard(chassis, rear, 60, 155, 0.32, RED)
    tank = [(-0.08, 0.79, 0.08, 0.05), (0.0, 0.81, 0.16, 0.11), (0.22, 0.85, 0.21, 0.16), (0.36, 0.86, 0.16, 0.13), (0.42, 0.86, 0.06, 0.06)]
    chassis.hull(tank, lambda centre: CREAM if abs(centre.x) < 0.04 else RED)
    chassis.lathe([(0.05, 0), (0.045, 0.04)], (0, 0.99, 0.22), CHROME, 6)
    chassis.prism([(-0.02, 0.7), (-0.02, 0.82), (-0.45, SEAT[1]), (-0.56, 0.88), (-0.8, 0.88), (-0.84, 0.76)], 0.32, LEATHER, 0.04)
    chassis.prism([(-0.08, 0.72), (-0.16, 0.48), (-0.34, 0.48), (-0.5, 0.72)], 0.3, RED, 0.03)
    for _ in chassis.both_sides():
        chassis.tube([(0.04, 0.92, 0.42), (0.1, 0.3, 0.32), (0.12, 0.24, -0.2), (0.18, *rear[1:])], 0.032, INK, 4)
        chassis.tube([(0.18, *rear[1:]), (0.16, 0.74, -0.5)], 0.04, AMBER)
        exhaust(chassis, [(0.08, 0.6, 0.24), (0.18, 0.5, 0.32), (0.2, 0.46, 0.12), (0.25, 0.5, -0.4)], (0.28, 0.62, -0.98), 0.085)
    headlamp(chassis, (0, 0.93, 0.62), 0.14, RED)
    tail_lamp(chassis, (0, 0.8, -0.86))


MOTORCYCLES = (scrambler,)


def build():
    for make in MOTORCYCLES:
        export(f"Motorcycles/{make.__name__}", make, far=True)

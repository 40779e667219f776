"""The motorcycles. All share one seat, grip and foot position, so that one set of clips fits every one."""

from kit.export import export
from kit.palette import *
from motorcycle.parts import *


def scrambler(root):
    """The first motorcycle: a red, upright all-rounder with high pipes."""
    chassis, mouth = rolling_chassis(root, (0.2, 0.28), CREAM), (0.29, 0.64, -1.0)
    fork(chassis, AMBER)
    controls(chassis)
    engine(chassis)
    frame(chassis, INK, AMBER)
    mudguard(chassis, FRONT_AXLE, 35, 140, 0.26, RED)
    mudguard(chassis, REAR_AXLE, 60, 160, 0.34, RED)
    shell(chassis, [(-0.08, 0.79, 0.08, 0.05), (0.0, 0.81, 0.16, 0.11), (0.22, 0.85, 0.21, 0.16), (0.36, 0.86, 0.16, 0.13), (0.42, 0.86, 0.06, 0.06)], RED, CREAM)
    chassis.lathe([(0.05, 0), (0.045, 0.04)], (0, 0.99, 0.22), CHROME, 6)
    saddle(chassis, LEATHER)
    shell(chassis, [(-0.58, 0.8, 0.17, 0.1), (-0.74, 0.81, 0.17, 0.11), (-0.88, 0.79, 0.12, 0.06)], RED, CREAM)
    chassis.prism([(-0.08, 0.72), (-0.16, 0.48), (-0.34, 0.48), (-0.5, 0.72)], 0.3, RED, 0.03)
    for _ in chassis.both_sides():
        exhaust(chassis, [(0.08, 0.6, 0.24), (0.18, 0.5, 0.32), (0.18, 0.46, 0.12), (0.22, 0.5, -0.4)], mouth, 0.09)
    headlamp(chassis, (0, 0.93, 0.62), 0.14, RED)
    tail_lamp(chassis, (0, 0.79, -0.9))
    boost_anchors(root, mouth)


def scooter(root):
    """Mint green and round-hipped, with a leg shield and a spare wheel."""
    chassis, mouth, mint = rolling_chassis(root, (0.2, 0.22), WHITE, spokes=0), (0.24, 0.27, -1.04), tint(TEAL, 0.18)
    controls(chassis, mint)
    mirrors(chassis, mint)
    mudguard(chassis, FRONT_AXLE, 25, 160, 0.32, mint)
    shield = [(0.28, 0.2, 0.36), (0.42, 0.3, 0.38), (0.75, 0.36, 0.35), (0.96, 0.4, 0.22)]
    chassis.loft([[(-wide, y, z - 0.06), (-wide / 2, y, z + 0.08), (wide / 2, y, z + 0.08), (wide, y, z - 0.06), (0, y, z - 0.02)] for y, z, wide in shield], mint)
    chassis.tube([(0, 0.62, 0.52), (0, 1.08, 0.42)], [0.1, 0.07], CREAM, 8)
    chassis.box((0.74, 0.08, 0.6), (0, 0.32, -0.02), CREAM, 0.03)
    shell(chassis, [(-0.1, 0.52, 0.12, 0.18), (-0.3, 0.54, 0.19, 0.22), (-0.7, 0.58, 0.22, 0.22), (-0.96, 0.52, 0.17, 0.18), (-1.04, 0.46, 0.1, 0.1)], mint)
    saddle(chassis, CREAM, tail=-0.76, rise=0.05)
    for _ in chassis.both_sides():
        chassis.ball((0.2, 0.38, 0.21), (0.24, 0.5, -0.66), mint, 10, turn=(90, 0, 0))
        chassis.ball((0.07, 0.05, 0.06), (0.28, 0.56, -0.97), glowing(RED), 6, turn=(90, 0, 0))
        exhaust(chassis, [(0.18, 0.26, -0.6)], mouth, 0.055)
    spare = [(0.17, -0.06), (0.22, 0), (0.19, 0.06), (0.13, 0.07), (0.05, 0.1)]
    chassis.lathe(spare[::2] if chassis.far else spare, (0, 0.8, -0.98), lambda centre: WHITE if centre.xz.length < 0.13 else RUBBER, 12, turn=(-58, 0, 0))
    headlamp(chassis, (0, 1.1, 0.5), 0.13, mint)
    boost_anchors(root, mouth)


def dirtbike(root):
    """Lime and lanky, on knobbly tyres, with a beak, a high tail and a pennant."""
    chassis, mouth = rolling_chassis(root, (0.17, 0.24), AMBER, knobs=9), (0, 0.76, -1.0)
    fork(chassis, ORANGE)
    controls(chassis, AMBER)
    engine(chassis)
    frame(chassis, CHROME, RED)
    chassis.hull([(0.42, 0.8, 0.1, 0.03), (0.75, 0.88, 0.14, 0.045), (1.12, 0.82, 0.06, 0.015)], LIME, 6)
    chassis.hull([(-0.4, 0.74, 0.17, 0.07), (-0.75, 0.9, 0.17, 0.05), (-1.15, 1.06, 0.07, 0.015)], LIME, 6)
    chassis.prism([(0.3, 0.78), (0.28, 0.95), (-0.1, 0.81), (-0.42, 0.82), (-0.7, 0.96), (-0.72, 0.88), (-0.5, 0.7)], 0.26, VIOLET, 0.03)
    chassis.box((0.3, 0.3, 0.05), (0, 1.04, 0.52), WHITE, 0.02, turn=(-18, 0, 0), top=(1.2, 1))
    chassis.box((0.06, 0.19, 0.02), (0, 1.05, 0.55), NIGHT, 0, turn=(-18, 0, 0))
    for _ in chassis.both_sides():
        fin(chassis, [(0.0, 0.2), (0.16, 0), (0.3, 0.06), (0.48, 0.34), (0.2, 0.34)], (0.13, 0.58, 0), 12, LIME)
        fin(chassis, [(-0.28, 0.16), (-0.42, 0), (-0.7, 0.08), (-0.84, 0.32)], (0.25, 0.58, 0), -16, WHITE)
        chassis.box((0.24, 0.13, 0.04), (0.38, 1.12, 0.45), LIME, 0, turn=(0, 18, 0))
    exhaust(chassis, [(0, 0.62, -0.3)], mouth, 0.085, ORANGE)
    chassis.tube([(-0.16, 0.8, -0.7), (-0.48, 1.55, -0.9)], 0.014, WHITE, 3)
    fin(chassis, [(0, 0), (-0.42, 0.14), (-0.04, 0.26)], (-0.38, 1.31, -0.85), -23, ORANGE, 0.025)
    boost_anchors(root, mouth)


def chopper(root):
    """Violet and chrome, with a huge rear tyre and pipes that trumpet to the sky."""
    chassis, mouth = rolling_chassis(root, (0.14, 0.52), CHROME, spokes=5), (0.52, 1.02, -1.02)
    fork(chassis, CHROME, spread=0.11)
    controls(chassis)
    engine(chassis, cylinders=(-28, 28))
    frame(chassis, VIOLET, CHROME, spread=0.29)
    mudguard(chassis, REAR_AXLE, 50, 140, 0.58, VIOLET)
    shell(chassis, [(-0.08, 0.78, 0.05, 0.04), (0.1, 0.84, 0.16, 0.1), (0.28, 0.92, 0.22, 0.15), (0.42, 0.95, 0.1, 0.08)], VIOLET, AMBER, squareness=1)
    saddle(chassis, RUBBER, rise=0.14, width=0.4)
    for _ in chassis.both_sides():
        exhaust(chassis, [(0.12, 0.56, 0.2), (0.2, 0.3, 0.16), (0.34, 0.28, -0.4), (0.38, 0.42, -0.7)], mouth, 0.085, flare=1.5)
        chassis.tube([(0.06, 1.0, 0.62), (0.24, 1.03, 0.66), (0.32, 1.2, 0.74)], [0.05, 0.04, 0], CREAM, 4)
        chassis.tube([(0.2, 0.68, -0.78), (0.07, 0.98, -0.82), (0, 1.1, -0.84)], [0.025, 0.025, 0], CHROME, 4)
    headlamp(chassis, (0, 0.95, 0.62), 0.12, CHROME)
    tail_lamp(chassis, (0, 0.68, -0.94))
    boost_anchors(root, mouth)


def sportbike(root):
    """A yellow wedge with a full fairing and a rear wing."""
    chassis, mouth = rolling_chassis(root, (0.2, 0.36), RED, spokes=5), (0.1, 0.72, -1.02)
    fork(chassis, RED)
    controls(chassis, INK)
    mudguard(chassis, FRONT_AXLE, 45, 130, 0.24, AMBER)
    shell(chassis, [(0.3, 0.86, 0.3, 0.17), (0.55, 0.88, 0.28, 0.18), (0.8, 0.85, 0.17, 0.1), (1.0, 0.8, 0.04, 0.03)], AMBER, NIGHT, squareness=0.85)
    chassis.ball((0.17, 0.28, 0.13), (0, 1.04, 0.54), GLASS, 8, turn=(115, 0, 0))
    chassis.prism([(0.5, 0.8), (0.32, 0.45), (0.38, 0.18), (-0.26, 0.18), (-0.2, 0.5), (-0.4, 0.74)], 0.36, AMBER, 0.04)
    shell(chassis, [(-0.08, 0.8, 0.1, 0.06), (0.1, 0.86, 0.18, 0.14), (0.34, 0.86, 0.18, 0.14)], NIGHT)
    saddle(chassis, RUBBER, tail=-0.58)
    shell(chassis, [(-0.45, 0.76, 0.19, 0.09), (-0.68, 0.86, 0.23, 0.12), (-1.04, 0.92, 0.1, 0.04)], AMBER, NIGHT)
    chassis.prism([(-0.9, 1.02), (-0.94, 1.06), (-1.16, 1.1), (-1.14, 1.06)], 0.9, RED, 0)
    for _ in chassis.both_sides():
        fin(chassis, [(-0.86, 0), (-0.94, 0.14), (-1.22, 0.2), (-1.16, 0.02)], (0.46, 0.98, 0), 6, AMBER)
        fin(chassis, [(-0.85, 0), (-0.97, 0.16), (-1.06, 0.16), (-1.0, 0)], (0.08, 0.9, 0), 15, NIGHT)
        fin(chassis, [(0.16, 0), (0.3, 0), (0.5, 0.3), (0.28, 0.3)], (0.19, 0.45, 0), 14, NIGHT)
        chassis.prism([(-0.2, 0.3), (-0.7, 0.28), (-0.7, 0.38), (-0.2, 0.48)], 0.05, STEEL, 0, x=0.21)
        chassis.box((0.06, 0.05, 0.2), (0.135, 0.87, 0.8), glowing(WHITE), 0, turn=(14, -30, 0))
        exhaust(chassis, [(0.08, 0.66, -0.5)], mouth, 0.075, STEEL)
    tail_lamp(chassis, (0, 0.9, -1.04), 0.14)
    boost_anchors(root, mouth)


def police(root):
    """A broad tourer with panniers, a windscreen and two beacons."""
    chassis, mouth = rolling_chassis(root, (0.2, 0.28), CHROME), (0.28, 0.28, -1.1)
    fork(chassis, INK)
    controls(chassis)
    engine(chassis, cylinders=())
    mudguard(chassis, FRONT_AXLE, 20, 150, 0.28, WHITE)
    mudguard(chassis, REAR_AXLE, 70, 175, 0.36, WHITE)
    shell(chassis, [(-0.3, 0.62, 0.14, 0.14), (0.0, 0.7, 0.18, 0.22), (0.36, 0.76, 0.2, 0.24)], BLUE, WHITE)
    shell(chassis, [(0.42, 0.96, 0.42, 0.15), (0.56, 0.94, 0.34, 0.17), (0.68, 0.92, 0.14, 0.12)], WHITE, BLUE)
    chassis.box((0.56, 0.36, 0.03), (0, 1.25, 0.5), GLASS, 0, turn=(-16, 0, 0), top=(0.7, 1))
    saddle(chassis, RUBBER, tail=-0.72, rise=0.1, width=0.38)
    for side in chassis.both_sides():
        chassis.box((0.28, 0.38, 0.54), (0.36, 0.57, -0.72), WHITE, 0.05)
        if not chassis.far:
            chassis.box((0.295, 0.11, 0.555), (0.36, 0.58, -0.72), BLUE, 0)
            chassis.box((0.16, 0.05, 0.03), (0.36, 0.47, -0.99), glowing(AMBER), 0)
        chassis.box((0.31, 0.14, 0.17), (0.23, 0.93, -0.9), glowing(RED if side > 0 else BLUE), 0.035, top=(0.85, 0.8))
        exhaust(chassis, [(0.2, 0.27, -0.3)], mouth, 0.065)
    chassis.box((0.8, 0.06, 0.2), (0, 0.83, -0.9), INK, 0)
    chassis.box((0.14, 0.14, 0.14), (0, 0.92, -0.9), CHROME, 0)
    chassis.box((0.14, 0.14, 0.14), (0, 0.75, -0.88), INK, 0)
    headlamp(chassis, (0, 0.92, 0.7), 0.12, CHROME)
    boost_anchors(root, mouth)


def rocketbike(root):
    """A firework with a saddle: one great nozzle, two small ones and swept fins."""
    chassis, mouth, side_mouth = rolling_chassis(root, (0.2, 0.3), ORANGE), (0, 0.8, -1.28), (0.36, 0.42, -1.02)
    fork(chassis, ORANGE)
    controls(chassis)
    engine(chassis, cylinders=())
    frame(chassis, INK, ORANGE)
    hull = [(-1.06, 0.8, 0.19), (-0.88, 0.8, 0.25), (-0.72, 0.78, 0.24), (-0.36, 0.6, 0.17), (0.1, 0.68, 0.2), (0.52, 0.86, 0.23), (0.68, 0.88, 0.21), (0.92, 0.9, 0.13), (1.14, 0.9, 0.01)]
    hull = [hull[i] for i in (0, 2, 3, 6, 8)] if chassis.far else hull
    chassis.hull([(z, y, radius, radius) for z, y, radius in hull], lambda centre: ORANGE if centre.z > 0.68 or -0.9 < centre.z < -0.72 else WHITE, 10, 1)
    saddle(chassis, RED, tail=-0.58, rise=0.12)
    jet(chassis, mouth, 0.24, SLATE, ORANGE)
    for _ in chassis.both_sides():
        fin(chassis, [(-0.62, 0), (-1.0, 0.42), (-1.28, 0.5), (-1.04, 0)], (0.16, 0.86, 0), 58, RED, 0.05)
        fin(chassis, [(0.74, 0), (0.5, 0.2), (0.4, 0.2), (0.48, 0)], (0.19, 0.86, 0), 100, RED)
        chassis.lathe([(0.1, -0.3), (0.115, 0.05), (0, 0.28)], (*side_mouth[:2], -0.62), lambda centre: RED if centre.y > 0.05 else WHITE, 8, turn=(90, 0, 0))
        jet(chassis, side_mouth, 0.11, SLATE, ORANGE)
    chassis.ball((0.12, 0.08, 0.16), (0, 1.06, 0.62), GLASS, 8)
    boost_anchors(root, mouth, side_mouth)


def neonbike(root):
    """Dark and low, drawn in lines of light, with two blades that hang like wings."""
    light, accent = glowing(CYAN), glowing(PINK)
    chassis, mouth = rolling_chassis(root, (0.32, 0.44), light, spokes=0), (0, 0.8, -1.1)
    controls(chassis, INK)
    for axle, start, end, width in ((FRONT_AXLE, 30, 175, 0.42), (REAR_AXLE, 10, 140, 0.54)):
        mudguard(chassis, axle, start, end, width, INK)
        if not chassis.far:
            mudguard(chassis, axle, start - 2, end + 2, 0.1, light, gap=0.055)
    shell(chassis, [(-0.4, 0.5, 0.17, 0.24), (0.0, 0.53, 0.18, 0.3), (0.36, 0.7, 0.23, 0.32), (0.66, 0.86, 0.2, 0.14), (1.02, 0.78, 0.05, 0.03)], INK, light, squareness=0.9)
    chassis.ball((0.16, 0.28, 0.1), (0, 1.02, 0.56), accent, 6, turn=(110, 0, 0))
    saddle(chassis, NIGHT, tail=-0.6)
    shell(chassis, [(-0.5, 0.78, 0.18, 0.08), (-0.74, 0.83, 0.21, 0.12), (-1.0, 0.8, 0.13, 0.1)], INK, light)
    jet(chassis, mouth, 0.155, NIGHT, CYAN)
    for _ in chassis.both_sides():
        fin(chassis, [(-0.48, 0), (-0.86, 0.48), (-1.12, 0.54), (-0.94, 0)], (0.16, 0.84, 0), 112, SLATE, 0.05)
        fin(chassis, [(-0.78, -0.08), (-1.04, 0.3), (-1.22, 0.36), (-1.14, -0.1)], (0.62, 0.65, 0), 14, accent)
        chassis.tube([(0.2, 0.83, -0.95), (0.64, 0.65, -1.13)], 0.03, light, 3)
        if not chassis.far:
            chassis.tube([(0.17, 0.4, -0.36), (0.185, 0.42, 0.05), (0.24, 0.74, 0.38), (0.2, 0.86, 0.68), (0.05, 0.79, 1.02)], 0.024, accent, 4)
            chassis.tube([(0.19, *FRONT_AXLE[1:]), (0.18, 0.76, 0.46)], [0.05, 0.08], SLATE, 5)
            chassis.tube([(0.24, *REAR_AXLE[1:]), (0.15, 0.5, -0.24)], [0.05, 0.08], SLATE, 5)
    boost_anchors(root, mouth)


MOTORCYCLES = (scrambler, scooter, dirtbike, chopper, sportbike, police, rocketbike, neonbike)


def build():
    for make in MOTORCYCLES:
        export(f"Motorcycles/{make.__name__}", make, far=True)

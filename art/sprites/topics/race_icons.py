"""Icons of riding and fighting, and of the tasks that ask for them."""
from draw import *
from topics.currency import coin_pile, flag_pole, gem
from topics.menu_icons import chest, trophy
from topics.particles import FLAME

BOLT = path("M14 -44L-28 6H-4L-14 44 28 -10H4", 3)
HEART = path("M0 40C-60 0 -46 -38 -21 -38C-10 -38 -3 -31 0 -23C3 -31 10 -38 21 -38C46 -38 60 0 0 40", 1)
BANG = spikes([44, 32, 47, 31, 40, 32, 47, 33, 42, 30, 47, 32, 41, 31, 46, 33, 40, 31, 47, 32, 43, 30, 47, 31], 1)


def heart():
    return solid(HEART, RED, 8) + glint(-26, -22, 9)


def shield():
    plate = path("M0 -44Q18 -32 38 -32C40 8 28 32 0 45C-28 32 -40 8 -38 -32Q-18 -32 0 -44", 1)
    field = plate.at(scale=0.72)
    return solid(plate, WHITE, 4) + solid(field, CYAN, 0) + flat(field & box(25, 0, 50, 100), BLUE) + flat(star(5, 15, 7.5, 2).at(0, -1))


def skull(colour=WHITE, eyes=OUTLINE):
    socket = path("M7 -4L29 -12C34 6 26 13 18 13C10 13 6 6 7 -4", 1)
    return (solid(oval(0, -7, 41, 36) + box(0, 27, 46, 32, 10), colour) + flat(socket, OUTLINE).mirrored() + flat(circle(18, 3, 4.5), eyes).mirrored()
            + flat(path("M0 15L5 23H-5", 1), OUTLINE) + stroke("M-8 33V43M8 33V43", 3.5))


def boss():
    horn = solid(path("M16 -20C30 -24 34 -32 35 -45C50 -30 48 -6 30 2"), CREAM, 4)
    return horn.mirrored() + skull(RED, AMBER).at(0, 7, 0.88)


def wheel():
    return solid(circle(0, 0, 16), INK, 3) + solid(circle(0, 0, 7), STEEL, 2)


def motorcycle():
    body = path("M-45 -20L-22 -12H-8C-4 -24 12 -26 20 -18L22 -30C36 -26 44 -16 44 -6L24 -2 12 12H-8L-18 0 -38 -6", 1)
    return (wheel().at(-30, 22) + wheel().at(31, 22) + solid(line("M31 22L20 -10M-30 22L-6 14", 5), STEEL, 1)
            + solid(box(0, 15, 24, 16, 5), STEEL, 3) + solid(path("M22 -28L17 -39Q30 -37 35 -24", 1), CYAN, 2) + solid(body, RED, 5)
            + solid(line("M-34 -19Q-22 -12 -10 -15", 6), INK, 1) + stroke("M18 -22L12 -29H5", 5)
            + flat(oval(38, -11, 4, 5), "#fff08a") + flat(BOLT.at(4, -6, 0.24, 35)))


def bat():
    club = path("M-10 -44A10 10 0 0 1 10 -44C10 -14 4 0 4 44H-4C-4 0 -10 -14 -10 -44", 1)
    return solid(club, "#f0a85a", 4) + solid(box(0, 34, 10, 26), RED, 2) + solid(box(0, 49, 17, 8, 4), "#f0a85a", 2)


def wrench():
    return solid((circle(0, -35, 19) + box(0, 12, 15, 84, 7.5)) - box(0, -48, 16, 28, 3), STEEL, 4) + solid(box(0, 34, 17, 38, 8), BLUE, 3)


def weapons():
    return wrench().at(turn=-42, scale=0.98) + bat().at(turn=42)


def finish():
    cloth = path("M-28 -35C-6 -46 14 -24 42 -35V15C14 26 -6 4 -28 15", 2)
    squares = join(path(f"M{-30 + 19 * column} {y}l19 {rise}v18l-19 {-rise}")
                   for column, (top, rise) in enumerate(((-38, -3), (-41, 6), (-35, 3), (-32, -6)))
                   for y in (top + 18 * row for row in range(-1, 4) if (row + column) % 2 == 0))
    return solid(cloth, WHITE) + flat(squares & cloth, INK) + flag_pole()


def challenge():
    banner = finish().at(20, -14, 0.56, 14)
    return banner.mirrored() + trophy().at(0, 14, 0.7)


def rider(colour=RED):
    shell = path("M-42 4C-42 -56 42 -56 42 4V22Q42 38 26 38H-26Q-42 38 -42 22")
    face = box(0, 17, 60, 50, 22)
    lens = solid(oval(16, 3, 14, 12), CYAN, 4) + glint(11, -1, 4.5)
    return (solid(shell, colour) + flat(box(0, -30, 16, 40) & shell) + solid(face, SKIN, 4) + flat(box(0, 2, 88, 11), OUTLINE)
            + lens + lens.at(-32) + flat(path("M-12 23H12Q9 34 0 34Q-9 34 -12 23", 1.5), OUTLINE) + flat(box(0, 25.5, 18, 4, 2)) + glint(-24, -24, 7))


def fist():
    knuckles = join(solid(box(x, y, 17, 36, 8.5), RED, 4) for x, y in ((27, -17), (9, -22), (-9, -24), (-27, -21)))
    return (solid(box(0, 35, 48, 20, 5), WHITE, 4) + solid(box(0, 2, 72, 52, 20), RED) + knuckles
            + solid(line("M-30 6Q-18 7 0 5", 17), RED, 4))


def attack():
    return solid(BANG.at(8, -5, 0.86), AMBER, 4) + fist().at(-11, 8, 0.72, 62)


def target():
    return solid(circle(0, 0, 43), RED) + flat(circle(0, 0, 31)) + flat(circle(0, 0, 20), RED) + flat(circle(0, 0, 9))


def reach():
    dart = solid(line("M0 0V-44", 5), WOOD, 1) + solid(path("M0 -32L10 -42V-55L0 -47 -10 -55V-42", 1), CYAN, 3)
    return target().at(-5, 5, 0.92) + dart.at(-5, 5, turn=45)


def sweep():
    swing = line("M-39 8A40 40 0 0 1 -8 -37", 9) + path("M-10 -46L8 -38 -6 -25", 2)
    return solid(swing + swing.at(turn=180), CYAN, 3) + bat().at(0, 0, 0.92, 45)


def boost():
    return solid(BOLT.at(6, 0, 1.04, 6), CYAN) + solid(line("M-42 -22H-24M-42 24H-26", 6), WHITE, 2) + glint(0, -14, 7, -52)


def fever():
    return solid(FLAME.at(scale=0.82), "#ff5c33") + flat(FLAME.at(0, 14, 0.52), AMBER) + flat(FLAME.at(0, 26, 0.26), CREAM)


def cone():
    body = path("M-6 -41H6L27 30H-27", 2)
    return solid(body, "#ff7a29") + flat((box(0, -15, 80, 12) + box(0, 10, 80, 13)) & body) + solid(box(0, 36, 80, 13, 5), "#ff7a29", 4)


def jump():
    ramp = path("M-44 42L42 8V42", 2)
    arc = line("M-38 14Q-26 -22 16 -27", 12) + path("M12 -43L40 -29 16 -9", 3)
    return solid(ramp, AMBER, 4) + flat(line("M-14 46L-4 22M12 46L24 12M36 46L44 24", 8) & ramp, INK) + solid(arc, GREEN, 4)


def road():
    tarmac = path("M-18 -14H18L43 41H-43", 3)
    pin = path("M0 0C-30 -26 -16 -44 0 -44C16 -44 30 -26 0 0").at(0, -2)
    return solid(tarmac, SLATE, 4) + flat(box(0, 10, 5, 10, 2) + box(0, 29, 7, 15, 2)) + stroke("M18 -8L36 35", 3, AMBER).mirrored() + solid(pin, RED, 4) + flat(circle(0, -29, 7))


def full_health():
    return heart() + solid(line("M-14 0H14M0 -14V14", 12).at(25, 24), GREEN, 3)


def hand():
    glove = line("M-10 -36V10", 19) + box(8, 14, 54, 40, 17) + line("M-33 4L-14 24", 16) + line("M7 -6V6M20 -3V6M30 2V10", 14)
    return solid(glove, WHITE) + stroke("M0 -8V4M14 -5V5M26 -1V7", 2.6) + solid(box(8, 39, 44, 13, 6), BLUE, 3)


def gunsight():
    corners = line("M14 -38A40.5 40.5 0 0 1 38 -14", 7).around(4)
    sight = corners + line("M0 -49V-27", 7).around(4) + circle(0, 0, 3.5)
    return flat(sight.grown(2), OUTLINE) + flat(sight)


def spinner():
    return join(flat(line("M0 -26V-46", 12).at(turn=36 * step), WHITE, 0.1 + 0.1 * step) for step in range(10))


def steer_arrows():
    head = path("M168 -34L214 0 168 34V14H0V-14H168", 5)
    return solid(head.mirrored(), WHITE, 8)


def sprites():
    yield from icons("icon_", heart, shield, skull, boss, motorcycle, weapons, finish, challenge, rider, fist, sweep, boost, fever)
    yield icon("icon_range", reach())
    yield icon("home_levelboss", boss(), 38)
    yield icon("hand", hand(), 160)
    yield Sprite("gunsight", 224, 224, gunsight(), zoom=2)
    yield Sprite("spinner", 112, 112, spinner())
    yield Sprite("tap_ripple", 128, 128, flat(ring(58, 8)) + flat(ring(38, 6), WHITE, 0.6) + flat(circle(0, 0, 20), WHITE, 0.4))
    yield Sprite("steer_arrows", 456, 100, steer_arrows())
    yield Sprite("death_line", 240, 44, solid(path("M-110 8Q0 -14 110 -10Q0 14 -110 8", 2), RED, 3))
    tasks = {"accelerate": boost, "beat": attack, "gem": gem, "hitObstacle": cone, "jump": jump, "treasure": chest,
             "coin": coin_pile, "fullBloodPass": full_health, "meters": road, "pass": finish, "win": trophy}
    for kind, drawing in tasks.items():
        yield icon(f"task_{kind}", drawing())

"""A round postcard of each theme."""
from draw import *
from topics.menu_icons import trophy

WINDOW = circle(0, 0, 40)


def postcard(sky_top, sky_bottom, scene):
    view = blend(WINDOW, sky_top, sky_bottom) + scene.within(WINDOW)
    return solid(circle(0, 0, 47), WHITE, 3) + flat(WINDOW.grown(2), OUTLINE) + view


def prop(shape, colour):
    return flat(shape.grown(1.8), OUTLINE) + solid(shape, colour, 3, outlined=False)


def coast():
    frond = path("M0 0Q12 -14 27 0Q13 -3 0 0", 1.5)
    leaves = join(frond.at(turn=turn) for turn in (25, -25)).mirrored() + frond.at(turn=-80, scale=0.75)
    sea = flat(box(0, 28, 90, 44), "#149be8") + stroke("M14 13h10M26 20h9", 2.5, WHITE)
    return postcard("#4fc3ff", "#e2fbff", flat(circle(22, -12, 10), "#ffe14d") + sea + prop(oval(-12, 40, 42, 18), "#ffe08a")
                    + prop(line("M-14 26Q-16 4 -7 -12", 6), WOOD) + prop(leaves.at(-7, -13), LEAF))


def canyon():
    mesas = flat(path("M-44 24L-36 -12H-18L-14 2H-6L-2 24M14 24L22 -4H44V24"), "#d9552e")
    cactus = line("M4 32V-18M4 12H-4Q-9 12 -9 6V-2M4 4H12Q17 4 17 -2V-10", 8)
    return postcard("#ff8a4d", "#ffeaa0", flat(circle(-10, -18, 14), CREAM) + mesas + flat(oval(0, 42, 60, 24), "#f7b257") + prop(cactus, LEAF))


def snow():
    peak = path("M-46 32L-6 -28 36 32", 1)
    cap = flat(path("M-6 -32L16 0 4 -4 -4 5 -12 -4 -26 2") & peak)
    fir = path("M0 -18L9 -4H5L13 9H-13L-5 -4H-9", 1).at(21, 18)
    flakes = flat(circle(-26, -16, 2.5) + circle(14, -26, 2.5) + circle(28, -12, 2))
    return postcard("#5aa8ff", "#d8f0ff", flakes + prop(peak, "#8493d6") + cap + prop(oval(0, 44, 56, 20), WHITE) + prop(fir, "#23a877"))


def city():
    def tower(x, top, colour):
        panes = join(box(x + side, y, 4, 5) for side in (-4, 4) for y in range(top + 8, 40, 10))
        return prop(box(x, top + 40, 20, 80, 2), colour) + flat(panes, "#ffe14d")

    moon = flat(circle(21, -21, 9) - circle(26, -25, 8), CREAM)
    return postcard("#2c2a7a", "#e05cc8", moon + twinkle(-25, -19, 5) + tower(-24, -2, "#6d5ce0") + tower(21, 4, "#3d8ae6") + tower(-2, -24, SLATE))


def challenge():
    rays = flat(path("M0 0L-9 -60H9").around(10), WHITE, 0.28)
    return postcard(PURPLE, PINK, rays) + trophy().at(0, 1, 0.62)


def sprites():
    return icons("theme_", coast, canyon, snow, city, challenge)

"""Signs that hang in the world: over riders, over walkers and over the finish line."""
from draw import *
from topics.menu_icons import MEDAL_METALS
from topics.particles import DROP
from topics.race_icons import HEART, skull

#: What stands before and after a place's number.
ORDINALS = {
    "en": lambda place: ("", {1: "st", 2: "nd", 3: "rd"}.get(place, "th")),
    "zh": lambda place: ("第", "名"),
    "zht": lambda place: ("第", "名"),
    "fr": lambda place: ("", "er" if place == 1 else "e"),
    "de": lambda place: ("", "."),
    "ja": lambda place: ("", "位"),
    "ko": lambda place: ("", "위"),
    "pt": lambda place: ("", "º"),
    "ru": lambda place: ("", "-й"),
}
FINISH_WORDS = {"en": "FINISH", "zh": "终点", "zht": "終點", "fr": "ARRIVÉE", "de": "ZIEL", "ja": "ゴール",
                "ko": "결승선", "pt": "CHEGADA", "ru": "ФИНИШ"}
FACE = "#ffd23a"


def sheet(name, width, height, cell_width, cell_height, columns, cells):
    """Lays `cells` out in rows from the top left corner."""
    art = join(cell.at((index % columns + 0.5) * cell_width - width / 2, (index // columns + 0.5) * cell_height - height / 2)
               for index, cell in enumerate(cells))
    return Sprite(name, width, height, art, SIGNS)


def rank(place, language):
    before, after = ORDINALS[language](place)
    runs = [(before, 40, language), (str(place), 92, "en"), (after, 70 if after in ".º" else 44, language)]
    letters, x = [], 0
    for words, size, script in (run for run in runs if run[0]):
        width = text_width(words, size, script) + 2
        letters.append(text(words, size, script).at(x + width / 2, 0 if words == "º" else (92 - size) * 0.34))
        x += width
    metal = MEDAL_METALS[place - 1] if place <= len(MEDAL_METALS) else WHITE
    return lettering(join(letters).at(-x / 2, -5).at(scale=min(1, 158 / x)), 80, mix(metal, WHITE, 0.6), metal)


def face(*features, colour=FACE):
    return (solid(circle(0, 0, 44), colour, 7) + glint(-23, -30, 7, -35) + join(features)).at(0, -1, 1.12)


def mouth(data, *inside):
    opening = path(data)
    return join((flat(opening.grown(2), OUTLINE), *(art.within(opening) for art in inside)))


def emoji():
    """Eight unhappy faces, then eight happy ones."""
    eyes = flat(oval(15, -8, 5.5, 8), OUTLINE).mirrored()
    wide_eyes = (solid(circle(16, -10, 11), WHITE, 2) + flat(circle(15, -9, 4), OUTLINE)).mirrored()
    screwed_eyes = stroke("M25 -17L10 -9 25 -2", 5).mirrored()
    laughing_eyes = stroke("M8 -7Q16 -20 25 -7", 5).mirrored()
    scowl = stroke("M6 -13L27 -23", 6).mirrored()
    tongue, teeth = flat(oval(0, 33, 14, 11), "#ff6b81"), flat(box(0, 9, 60, 12))
    frown, smirk = stroke("M-15 25Q0 10 15 25", 5), stroke("M-14 21Q8 29 22 11", 5)
    wail = mouth("M-17 30Q-17 8 0 8Q17 8 17 30", tongue)
    grin = mouth("M-25 8H25Q22 32 0 32Q-22 32 -25 8", tongue, teeth)
    gritted = mouth("M-21 13H21V28H-21", flat(box(0, 20, 50, 20)), stroke("M-10 10V30M0 10V30M10 10V30", 2))
    tear = solid(DROP.at(scale=0.24), CYAN, 2)
    plaster = (solid(box(0, 0, 34, 13, 5), SKIN, 2) + flat(box(0, 0, 11, 11))).at(19, -30, turn=28)
    spiral = stroke("M16 -9a3 3 0 0 1 -5 -3a6 6 0 0 1 11 1a10 10 0 0 1 -18 4", 3.5).at(3).mirrored()
    shades = flat(path("M0 -18H36Q36 3 20 3Q6 3 4 -11H0", 1), OUTLINE).mirrored() + stroke("M-26 -6l7 -8M14 -6l7 -8", 3, CYAN)
    horns = solid(path("M17 -34Q32 -35 39 -45Q45 -30 34 -18", 1), CREAM, 3).mirrored()
    return (
        face(eyes, scowl, gritted, colour="#ff6a4d"),
        face(stroke("M19 -4V34", 11, CYAN).mirrored(), stroke("M9 -10Q18 -4 28 -8", 5).mirrored(), wail.at(0, 4, 0.75)),
        face(stroke("M9 -17L24 -2M24 -17L9 -2", 5).mirrored(), wail),
        face(spiral, stroke("M-20 22q5 -7 10 0t10 0t10 0t10 0", 4.5), colour="#a8e05a"),
        face(wide_eyes, mouth("M-9 22a9 12 0 0 1 18 0a9 12 0 0 1 -18 0", tongue), tear.at(35, -25)),
        face(screwed_eyes, gritted, plaster),
        face(eyes, stroke("M8 -25L25 -18", 4.5).mirrored(), frown, tear.at(-24, 13, 0.8)),
        face(flat(circle(17, -8, 15), PURPLE), eyes, scowl, frown, colour=ORANGE),
        face(laughing_eyes, grin),
        face(shades, smirk),
        face(screwed_eyes, grin, tear.at(37, 6, 0.85, -35).mirrored()),
        face(flat(oval(-15, -9, 5.5, 8), OUTLINE), stroke("M8 -8Q16 -16 25 -8", 5), solid(box(4, 24, 20, 24, 10), "#ff6b81", 3), stroke("M-22 9Q0 21 23 9", 5)),
        face(horns, eyes, scowl, mouth("M-24 10Q0 18 24 10Q18 30 0 30Q-18 30 -24 10", teeth.at(0, 7)), colour="#b983ff"),
        face(flat(star(5, 12, 6, 1.5).at(17, -11), "#ff5c33").mirrored(), grin),
        face(eyes.at(4, 3), stroke("M-22 -13H-4M10 -20Q20 -28 28 -19", 5), smirk),
        face(flat(HEART.at(17, -11, 0.3), RED).mirrored(), grin),
    )


def finish_banner(language):
    plate = box(0, 0, 600, 156, 34)
    letters = text(FINISH_WORDS[language], 114, language, max_width=520)
    return (flat(box(0, 0, 1024, 192)) + flat(checks(26, 4, 40), OUTLINE) + flat(box(0, 88, 1024, 16) + box(0, -88, 1024, 16), AMBER)
            + solid(plate, RED, 12) + lettering(letters.slanted(10).at(0, -6), 104, WHITE, CREAM))


def revenge_mark():
    pin = circle(0, -8, 38) + path("M-18 22H18L0 45", 1)
    return solid(pin, RED) + skull(eyes=AMBER).at(0, -9, 0.6)


def warning():
    triangle = path("M0 -36L39 33H-39", 8)
    return solid(triangle, RED, 4) + flat(path("M0 -26L30 27H-30", 3), "#ffe14d") + flat(path("M-3 -12H3L1.5 9H-1.5", 2.5) + circle(0, 21, 4.6), OUTLINE)


def sprites():
    yield sheet("emoji", 512, 512, 128, 128, 4, emoji())
    for language in ORDINALS:
        yield sheet(f"rank_{language}", 512, 1024, 512 * 0.36, 128, 2, [rank(place, language) for place in range(1, 17)])
        yield Sprite(f"finish_{language}", 1024, 192, finish_banner(language), SIGNS)
    yield icon("revenge_mark", revenge_mark(), 192, SIGNS)
    yield icon("warning", warning(), 192, SIGNS)

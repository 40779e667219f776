"""What is shouted across the race: the combo banners and the revenge banner."""
from draw import *
from topics.race_icons import BANG, skull

COMBO_WORDS = {
    "en": ("WHACK!", "DOUBLE!", "TRIPLE!", "RAMPAGE!", "MAYHEM!", "LEGENDARY!"),
    "zh": ("击倒!", "双连击!", "三连击!", "横冲直撞!", "势不可挡!", "公路传奇!"),
    "zht": ("擊倒!", "雙連擊!", "三連擊!", "橫衝直撞!", "勢不可擋!", "公路傳奇!"),
    "ko": ("격파!", "더블!", "트리플!", "폭주!", "대난동!", "전설이다!"),
}
COMBO_COLOURS = (LEAF, BLUE, PURPLE, "#ff7a29", RED, "#ff3da6")
REVENGE_WORDS = {"en": "REVENGE!", "zh": "复仇成功!", "zht": "復仇成功!", "fr": "VENGEANCE !", "de": "RACHE!",
                 "ja": "リベンジ!", "ko": "복수 성공!", "pt": "VINGANÇA!", "ru": "МЕСТЬ!"}
SWIPE = path("M-156 -43H192L172 -18 196 -13 166 16 182 21 152 46H-194L-170 19 -192 14 -164 -13 -182 -18", 1)


def combo(words, language, level):
    colour = COMBO_COLOURS[level]
    letters = text(words, (62 if language == "en" else 56) + level, language, max_width=330).slanted(12)
    sparks = join(twinkle(*spot) for spot in ((150, -38, 15), (-160, 34, 12), (-110, -40, 11), (104, 42, 10), (40, -44, 9), (-50, 46, 9))[:level + 1])
    face = (WHITE, "#dcecff") if level < 3 else ("#fffbd0", AMBER)
    return (solid(SWIPE, colour, 10) + lettering(letters.at(0, -5), 62, *face) + sparks).at(turn=-4)


def combo_count(level):
    figure = f"x{level + 1}" + ("+" if level + 1 == len(COMBO_COLOURS) else "")
    letters = text(figure, 62, max_width=100).slanted(12)
    return solid(BANG.at(scale=1.48), COMBO_COLOURS[level]) + lettering(letters.at(-1, -3, turn=-6), 56, "#fffbd0", AMBER)


def revenge_band():
    band = path("M-400 -50L400 -86V50L-400 86")
    streaks = stroke("M-370 -20l110 -5M-330 44l170 -8M200 -50l150 -7M250 22l120 -5", 7, highlight(RED))
    return solid(band, "#e82e46", 16) + streaks


def revenge_slash():
    claw = path("M-190 20Q0 -40 190 -20Q0 0 -190 20")
    return flat(claw + claw.at(-10, -36, 0.75) + claw.at(10, 36, 0.75)).at(0, 10)


def sprites():
    for language, words in COMBO_WORDS.items():
        suffix = "" if language == "en" else f"_{language}"
        for level, word in enumerate(words):
            yield Sprite(f"combo_{level + 1}{suffix}", 416, 140, combo(word, language, level))
    for level in range(len(COMBO_COLOURS)):
        yield Sprite(f"combo_count_{level + 1}", 156, 156, combo_count(level))
    yield Sprite("revenge_band", 768, 192, revenge_band())
    yield icon("revenge_burst", solid(BANG, ORANGE, 4) + flat(BANG.at(scale=0.72, turn=20), "#ffe14d"), 360)
    yield icon("revenge_skull", skull(eyes=RED), 192)
    yield Sprite("revenge_slash", 400, 128, revenge_slash())
    for language, word in REVENGE_WORDS.items():
        letters = text(word, 104, language, max_width=540).slanted(12).at(0, -6)
        yield Sprite(f"revenge_word_{language}", 600, 168, lettering(letters, 96, "#fffbd0", AMBER))

"""The particle files; README.md explains their keys. A pair is a value and its spread."""

import plistlib

from kit import recipe

from .textures import BUBBLES, CLOUDS, CONFETTI, DROPS, FLAME, HEARTS, MIST, PETALS, SPARKS, STARS, TWINKLES

ENDLESS = -1
UP, DOWN = 90, 270
ANY_WAY = (0, 180)


def emitter(name, texture, **settings):
    keys = dict(texture)
    for key, value in settings.items():
        if isinstance(value, tuple):
            keys[key], keys[key + "Spread"] = value
        else:
            keys[key] = value
    recipe.text_file(name + ".plist", plistlib.dumps(keys).decode())


# --- Rewards -------------------------------------------------------------------------------------------

# Some screens fire it from the bottom edge and some from the centre, so the speeds differ widely.
emitter("PhaseCompleted", CONFETTI, duration=0.9, burst=70, rate=110, life=(3.8, 0.6), xSpread=520,
        angle=(UP, 24), speed=(900, 680), gravityY=-340, drag=1.6, sway=16, startSize=(34, 9),
        rotation=ANY_WAY, spin=(0, 260), fadeOut=0.2)
emitter("ToolCompletion", STARS, duration=0.15, burst=28, rate=80, life=(0.95, 0.25), xSpread=14, ySpread=14,
        angle=ANY_WAY, speed=(440, 260), gravityY=-170, drag=2.8, startSize=(40, 13), growth=0.6,
        rotation=(0, 40), spin=(0, 160), fadeOut=0.35)

# --- Main screen and proposal --------------------------------------------------------------------------

# The emitter is above the left edge, so only a spread this wide reaches the right one.
emitter("SkyParticle", PETALS, duration=ENDLESS, burst=8, rate=6, life=(11, 1), xSpread=1150, ySpread=60,
        angle=(DOWN + 8, 10), speed=(88, 22), sway=20, startSize=(26, 8), rotation=ANY_WAY, spin=(0, 70),
        opacity=0.95, fadeOut=0.1)
emitter("LipParticle", HEARTS, duration=ENDLESS, burst=3, rate=11, life=(1.2, 0.3), xSpread=24, ySpread=10,
        angle=(UP, 110), speed=(170, 50), gravityY=50, drag=1.0, sway=6, startSize=(20, 6), growth=1.9,
        rotation=(0, 22), fadeIn=0.15, fadeOut=0.4)

# --- Ring workshop -------------------------------------------------------------------------------------

emitter("P2_TowelDirt", CLOUDS, duration=0.1, burst=9, rate=30, life=(0.65, 0.2), xSpread=10, ySpread=10,
        angle=ANY_WAY, speed=(80, 40), gravityY=-60, drag=2, startSize=(26, 8), growth=1.8, rotation=ANY_WAY,
        colours=["#a9805a", "#c4a07a", "#8f6f58"], fadeOut=0.6)
emitter("P2_Hammer", STARS, duration=0.05, burst=10, rate=20, life=(0.45, 0.1), angle=(UP, 100),
        speed=(210, 70), gravityY=-380, drag=2, startSize=(19, 5), growth=0.6, spin=(0, 300), fadeOut=0.35)
emitter("P2_Welding_1", FLAME, duration=ENDLESS, rate=70, life=(0.26, 0.06), angle=(58, 6), speed=(130, 20),
        gravityY=90, startSize=(22, 3), growth=0.3, fadeOut=0.5)
emitter("P2_Welding_2", SPARKS, duration=2, burst=6, rate=65, life=(0.5, 0.2), angle=(UP, 130),
        speed=(220, 110), gravityY=-620, drag=1, startSize=(20, 7), growth=0.35, rotation=(0, 45), fadeOut=0.3)
emitter("p2_Spray", MIST, duration=2.3, rate=55, life=(0.65, 0.15), angle=(-4, 17), speed=(480, 120), drag=2.2,
        gravityY=-40, startSize=(15, 5), growth=2.8, rotation=(0, 45), opacity=0.9, fadeOut=0.55)
# Shown at a fifth of this size, on the tab that opens the diamond designer.
emitter("ToolCompleteParticle", TWINKLES, duration=ENDLESS, burst=2, rate=7, life=(0.9, 0.2), xSpread=170,
        ySpread=170, angle=(UP, 60), speed=(50, 30), startSize=(120, 35), growth=0.6, spin=(0, 60),
        fadeIn=0.3, fadeOut=0.45)

# --- Spas ----------------------------------------------------------------------------------------------

emitter("WaterBubble", BUBBLES, duration=ENDLESS, rate=16, life=(1.2, 0.4), xSpread=42, ySpread=26,
        angle=(UP, 80), speed=(70, 35), gravityY=55, drag=0.8, sway=8, startSize=(24, 12), growth=1.5,
        fadeIn=0.1, fadeOut=0.15)
emitter("BackSpaParticle", TWINKLES, duration=ENDLESS, rate=20, life=(0.8, 0.25), xSpread=55, ySpread=50,
        angle=ANY_WAY, speed=(95, 45), gravityY=40, drag=1, startSize=(30, 10), growth=0.6, spin=(0, 90),
        fadeIn=0.15, fadeOut=0.45)
emitter("ShowerParticle", DROPS, duration=ENDLESS, rate=130, life=(0.42, 0.08), xSpread=8, ySpread=16,
        angle=(205, 15), speed=(330, 60), gravityY=-300, startSize=(22, 6), growth=1.2, rotation=(56, 10),
        opacity=0.9, fadeOut=0.3)
# The face spa's shower: from the rose to the finger, 125 to the right and 200 below, where the water washes, and
# hardly any further.
emitter("shower_view1_particle", DROPS, duration=ENDLESS, rate=140, life=(0.45, 0.02), xSpread=10, ySpread=6,
        angle=(302, 5), speed=(524, 14), startSize=(20, 5), growth=0.8, rotation=(-32, 6), opacity=0.9,
        fadeOut=0.3)
emitter("Steam", CLOUDS, duration=ENDLESS, rate=15, life=(1.4, 0.3), xSpread=22, ySpread=8, angle=(UP, 22),
        speed=(150, 40), drag=0.6, sway=10, startSize=(62, 14), growth=2.5, rotation=ANY_WAY, spin=(0, 35),
        opacity=0.42, fadeIn=0.12, fadeOut=0.65)

"""The couple's phone chat. A clip has until its line is typed out, or until the line's next clip starts."""

from .studio import Speech, sound

# The file's name, its seconds, and the whole line where the name does not spell it. A name has _ for ?.
BRIDE = [
    ("Hello", 1.07, "Hello!"),
    ("Was thinking about you and you called", 2.74, "I was thinking about you, and you called."),
    ("That's our bonding of 5 long years. Ok, let me ask you few things", 7.83,
     "That's our bonding of five long years. Okay, let me ask you a few things. I want to know about it."),
    ("Tell me, what did you think when you met me for the first time_", 3.84),
    ("When did you realize that you want to spend your life with me_", 3.92),
    ("Yeah I remember that", 2.56, "Yeah, I remember that."),
    ("Hmm..difficult one. I have somebody who can handle my tantrums", 12.63,
     "Hmm, difficult one. I have somebody who can handle my tantrums. When I am low, I love sharing and discussing "
     "things. I have started seeing the world with a different perspective."),
    ("The way you tackle all your problems with an ease, is just remarkable", 5.56,
     "The way you tackle all your problems with ease, is just remarkable."),
    ("I love your nature, your way of treating elders and way you make me feel special", 6.13,
     "I love your nature, your way of treating elders, and the way you make me feel special."),
    ("Yeah I hate your late coming habit, please change it", 5.04,
     "Yeah, I hate your late coming habit. Please change it."),
    ("My turn", 1.25),
    ("Tell me you want me to change anything in me_", 3.37, "Tell me, do you want me to change anything in me?"),
    ("I knew it, you gonna say this", 2.58, "I knew it, you were going to say this."),
    ("The passion towards our work, same interests and many more things", 5.14,
     "The passion towards our work, the same interests, and many more things."),
    ("I think we are perfect match for each other, what you think_", 4.33,
     "I think we are a perfect match for each other. What do you think?"),
    ("Soon dear", 1.38, "Soon, dear."),
]
GROOM = [
    ("Hi dear how are you_", 2.01, "Hi dear, how are you?"),
    ("What a telepathy!", 1.59),
    ("I am sure you will get all your answers", 2.56),
    ("When I first saw you, I was totally blank. I was awestruck by your beauty", 8.01,
     "When I first saw you, I was totally blank. I was awestruck by your beauty. I still remember that beautiful "
     "pink dress."),
    ("Well for the first time when I felt like that she is the one with whom I want to spend", 13.73,
     "Well, the first time I felt that she is the one with whom I want to spend my entire life, was when we lost "
     "the reservation at the four star restaurant, and you cheerfully said, let's go for street pizza."),
    ("Now my turn, tell me what do you have now that you didn't, before we met_", 5.82,
     "Now my turn. Tell me, what do you have now that you didn't before we met?"),
    ("Nice to hear that. Tell me what inspires you the most_", 3.84),
    ("Oh sweetie that's amazing", 2.53, "Oh sweetie, that's amazing."),
    ("Tell me three things which you love most about me_", 3.18),
    ("That's great", 1.25),
    ("You want me to change anything in me_", 2.17),
    ("Yeah, your mood swings", 2.19),
    ("Which is that thing which brought us together_", 2.58),
    ("Perfect soul-mates.... Aww I wish you were here", 3.72, "Perfect soul mates. Aww, I wish you were here."),
    ("Bye sweetheart", 1.36),
]


def clip(voice, name, seconds, words=None):
    sound(name, seconds, Speech(voice, words or name.replace("_", "?")))


for speaker, rows in (("bride", BRIDE), ("groom", GROOM)):
    for row in rows:
        clip(speaker, *row)

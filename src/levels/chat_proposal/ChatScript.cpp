/*
 * Holds the two sides of a phone chat as fixed tables, one for each speaker. Each entry joins the
 * text of a line, its length in time and one to three voice clips, and may carry a flag for
 * scrolling. The tables have 13 entries each and interlock by index, with the girl first: her
 * "Hello" is answered by "Hi dear, how are you?", and her last line by his goodbye. A line added
 * to or taken from one table alone would shift every later answer.
 */
#include "levels/chat_proposal/ChatScript.hpp"

namespace zv {

// Names the last field where a bare true would say little. Just two entries set it, the longest of
// each table, at 12.63s and 13.73s.
constexpr bool kScrolls = true;

// Where a line has several clips, a line break in the text comes before the words of each later
// clip. The times beside the clips count from the clip before: in the tenth entry 5.04s is
// followed by 1.25s, so the clips begin at 0s, 5.04s and 6.29s, within the line's 9.66s.
const ChatScript kGirlScript{{
    {"Hello", 1.07s, {{{"Hello.mp3"}}}},
    {"Was thinking about you and you called.", 2.74s, {{{"Was thinking about you and you called.mp3"}}}},
    {"That's our bonding of 5 long years. Ok, let me ask you few things, I wanna know about it.",
     7.83s,
     {{{"That's our bonding of 5 long years. Ok, let me ask you few things.mp3"}}}},
    {"Tell me, what did you think when you met me for the first time?",
     3.84s,
     {{{"Tell me, what did you think when you met me for the first time_.mp3"}}}},
    {"When did you realize that you want to spend your life with me?",
     3.92s,
     {{{"When did you realize that you want to spend your life with me_.mp3"}}}},
    {"Yeah, I remember that.", 2.56s, {{{"Yeah I remember that.mp3"}}}},
    {"Hmm..difficult one. I have somebody who can handle my tantrums, when I am low, I love sharing and discussing "
     "things. I have started seeing the world with the different perspective.",
     12.63s,
     {{{"Hmm..difficult one. I have somebody who can handle my tantrums.mp3"}}},
     kScrolls},
    {"The way you tackle all your problems with an ease, is just remarkable.",
     5.56s,
     {{{"The way you tackle all your problems with an ease, is just remarkable.mp3"}}}},
    {"I love your nature, your way of treating elders and way you make me feel special.",
     6.13s,
     {{{"I love your nature, your way of treating elders and way you make me feel special.mp3"}}}},
    {"Yeah, I hate your late coming habit, please change it. \nMy turn \nTell me you want me to change anything in me?",
     9.66s,
     {{{"Yeah I hate your late coming habit, please change it.mp3"},
       {"My turn.mp3", 5.04s},
       {"Tell me you want me to change anything in me_.mp3", 1.25s}}}},
    {"I knew it, you gonna say this.", 2.58s, {{{"I knew it, you gonna say this.mp3"}}}},
    {"The passion towards our work, same interests and many more things.\nI think we are perfect match for each other, "
     "what you think?",
     9.47s,
     {{{"The passion towards our work, same interests and many more things.mp3"},
       {"I think we are perfect match for each other, what you think_.mp3", 5.14s}}}},
    {"Soon dear.", 1.38s, {{{"Soon dear.mp3"}}}},
}};

// The clip names do not simply repeat the text. A question mark becomes an underscore, some
// punctuation is dropped, and a long line may be cut short, as in the fifth entry. A change to the
// wording must therefore leave the file name alone.
const ChatScript kBoyScript{{
    {"Hi dear, how are you?", 2.01s, {{{"Hi dear how are you_.mp3"}}}},
    {"What a telepathy!", 1.59s, {{{"What a telepathy!.mp3"}}}},
    {"I am sure you will get all your answers.", 2.56s, {{{"I am sure you will get all your answers.mp3"}}}},
    {"When I first saw you, I was totally blank. I was awestruck by your beauty. I still remember that beautiful pink "
     "dress.",
     8.01s,
     {{{"When I first saw you, I was totally blank. I was awestruck by your beauty.mp3"}}}},
    {"Well for the first time when I felt like that she is the one with whom I want to spend my entire life with was "
     "when we lost the reservation  of four-star restaurant and you cheerfully said let's go for street pizza.",
     13.73s,
     {{{"Well for the first time when I felt like that she is the one with whom I want to spend.mp3"}}},
     kScrolls},
    {"Now my turn, tell me what do you have now that you didn't, before we met?",
     5.82s,
     {{{"Now my turn, tell me what do you have now that you didn't, before we met_.mp3"}}}},
    {"Nice to hear that. Tell me what inspires you the most?",
     3.84s,
     {{{"Nice to hear that. Tell me what inspires you the most_.mp3"}}}},
    {"Oh, sweetie that's amazing.\nTell me three things which you love most about me?",
     5.71s,
     {{{"Oh sweetie that's amazing.mp3"}, {"Tell me three things which you love most about me_.mp3", 2.53s}}}},
    {"That's great. \nYou want me to change anything in me?",
     3.42s,
     {{{"That's great.mp3"}, {"You want me to change anything in me_.mp3", 1.25s}}}},
    {"Yeah, your mood swings.", 2.19s, {{{"Yeah, your mood swings.mp3"}}}},
    {"Which is that thing which brought us together?",
     2.58s,
     {{{"Which is that thing which brought us together_.mp3"}}}},
    {"Perfect soul-mates.... Aww I wish you were here.",
     3.72s,
     {{{"Perfect soul-mates.... Aww I wish you were here.mp3"}}}},
    {"Bye sweetheart.", 1.36s, {{{"Bye sweetheart.mp3"}}}},
}};

}  // namespace zv

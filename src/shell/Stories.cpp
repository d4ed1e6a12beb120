/*
 * Holds the words and figures of the story screen as constant tables that run in parallel. One
 * index picks the matching entry from all five, so index 5 gives "Cake Decoration", size 28 and
 * 23.36 seconds. A level that is added, moved or removed must change in every table at the same
 * place. The header has to be included here: its `extern` declarations give these `const` arrays
 * external linkage, which they would otherwise lack.
 */
#include "shell/Stories.hpp"

namespace zv {

// Level n is at index n - 1, so level 3 reads index 2, "Ring Making View". `std::array` refuses
// more than `kLevelCount` entries at compile time but accepts fewer, and then the places at the
// end hold null pointers.
const std::array<const char*, kLevelCount> Title_Text_Name{
    "Chatting View",   "Date Preparation", "Ring Making View",  "Invitation Card",
    "Hall Decoration", "Cake Decoration",  "Flower Decoration", "Shoes Design",
    "Back Spa",        "Leg Spa",          "Spa View",
};

// Sizes are set by hand and do not follow from the length of the text: the third story is longer
// than the sixth, yet has 33 against 28. A story that changes in length may need a new size here.
// An entry left out at the end would read as 0.
const std::array<int, kLevelCount> Font_Size{33, 33, 33, 33, 33, 28, 28, 28, 33, 33, 33};

// Written out and not measured from a sound file here, so a new recording needs its number changed
// too. The values run from 13.81 for level 2 to 33.88 for level 7.
const std::array<float, kLevelCount> Vocal_Duration{19.34f, 13.81f, 28.61f, 24.33f, 16.65f, 23.36f,
                                                    33.88f, 31.87f, 17.12f, 21.74f, 23.70f};

// Adjacent literals join into one string, and only a comma ends a story. Without the comma after
// the first story, levels 1 and 2 would share one text, each later story would move up a level and
// the last place would be null. The compiler adds no space at a join, so one of the two pieces
// must carry it, as " wedding" does after "friend's".
const std::array<const char*, kLevelCount> Story_Text{
    "Bride and Groom are dating each other since 5 years. Before 5 years when they were attending a common friend's"
    " wedding, they crossed there paths many times, before they finally met. Eventually they started spending time "
    "together and they fell in love in most exciting manner.",

    "Every woman wants to have a dream marriage proposal and wedding. A great proposal before wedding is always an "
    "amazing idea. It plays a significant role and it really makes Bride feels special.",

    "The exchanging of the rings expresses the couple's promise of faithfulness to each other. The unending circle "
    "of the ring is a symbol of eternity. The wedding ring is the outward expression of the inward bond, as two "
    "hearts unite as one, promising to love each other with fidelity for all eternity. Wearing of the wedding bands"
    " throughout the couple's lifetime will tell all others of their commitment to be faithful.",

    "Wedding invitation card plays a vital role in wedding. Like any other wedding, guests are considered as a very"
    " important aspect of a Christian wedding ceremony. Wedding invitations are letters that request their presence"
    " at the wedding day. A well written wedding invitation can help a couple convey their message to their guests "
    "in the best possible way.",

    "Wedding Hall decoration hold a great significance in any wedding. Most of the rituals of marriage are into the"
    " hall and also the entrance  of the hall creates a great impression on the guest. So decorate the hall "
    "beautifully for Bride and Groom.",

    "A gorgeous wedding cake is often the centerpiece of a wedding.According to tradition the bride and groom would"
    " share a piece of cake before distributing it to the guests to symbolize their union and their promise to "
    "forever provide for each other. So a beautiful cake would draw the attention of the guest and also our bride "
    "and groom will love it.",

    "The bridal bouquet holds a great significance for Christian bride. It is not just an accessory, but is the "
    "focal point of the wedding as the bride is supposed to carry it with her throughout the ceremony. As per the "
    "old beliefs, it helps to ward off any evil spirits that would be after the bride. All these things make it "
    "even more special for the bride. And hence, no bride wants to settle for anything less than extraordinary when"
    " it comes to selecting the bouquet for her big day.",

    "Being a bride is the most important day in the life of every girl. The wedding preparations for the big day "
    "start at an early note in order to avoid last moment mishaps. A bride is the center of attention on her "
    "wedding day and people have a sharp eye on the bride only on that day. Therefore everything of a bride must be"
    " perfect, from head to toe. Shoes are noticeable especially of a bride so you can never simply ignore them.",

    "A wedding in the the bride's life is most special day of her life. In all the preparation of  her wedding, "
    "Bride might be really busy and tired. So back spa is must to drive away all the tiredness and look relaxed on "
    "her wedding day.",

    "After a long day work and an exciting shopping for her wedding, bride might be too exhausted. So a nice "
    "massage to bride's legs with exfoliating gel for cleaning impurities, moisturizing mask, toning mask etc will "
    "drive away all her fatigues and will make her feel good before her wedding day.",

    "Every bride wants to exude the most beautiful version of herself on her wedding day. It may be common "
    "knowledge to consume nutrient-rich foods for glowing skin and schedule hair and makeup trials well in advance."
    " But beyond those simplistic beauty commandments, it can be overwhelming to navigate all of the prettifying "
    "options that exist for brides.",
};

// Pieces join as in `Story_Text`. The first entry must keep its place whatever it holds: without
// it the proposal text of level 2 would go to level 1, and the last level would have a null
// pointer.
const std::array<const char*, kLevelCount> Introduction_Text{
    "",
    "For a great proposal, create a romantic note, Choose a ring, select a flower, give a piece of sweet cake and "
    "lastly a kiss to make this proposal special.",
    "Design a beautiful ring by choosing sparkling diamonds, ring shapes, color and some wonderful designs.",
    "There are wide range of varieties and designs of wedding cards, so let's choose a attractive and colourful "
    "card for wedding invitation.",
    "This is most significant event in the couples life, so let's decorate the exteriors and make it look "
    "attractive.",
    "Make a designer cake, choose the items necessary from the wide rage available.",
    "Thus, we need to help her in the decision-making for selecting a great bridal bouquet, so choose the shape and"
    " size carefully according to her dress.",
    "So select a nice shoes from the wide range available here for the bride. Make sure it goes with her look.",
    "Give her a massage and apply various masks to distress her and give her a nice relaxing back spa.",
    "So let's give her a nice leg spa which will make her feel relaxed.",
    "So let's give an amazing treatments by using various tools which will make her skin glow.",
};

}  // namespace zv

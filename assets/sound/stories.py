"""The voice-overs of the story screens."""

from .studio import Speech, sound

# By level: the seconds until the screen moves on (`Vocal_Duration`), and its story with the slips of the pen mended.
STORIES = [
    (19.34, "The bride and groom have been dating each other for five years. Five years ago, when they were "
            "attending a common friend's wedding, they crossed paths many times, before they finally met. "
            "Eventually they started spending time together, and they fell in love in the most exciting manner."),
    (13.81, "Every woman wants to have a dream marriage proposal and wedding. A great proposal before the wedding "
            "is always an amazing idea. It plays a significant role, and it really makes the bride feel special."),
    (28.61, "The exchanging of the rings expresses the couple's promise of faithfulness to each other. The unending "
            "circle of the ring is a symbol of eternity. The wedding ring is the outward expression of the inward "
            "bond, as two hearts unite as one, promising to love each other with fidelity for all eternity. Wearing "
            "of the wedding bands throughout the couple's lifetime will tell all others of their commitment to be "
            "faithful."),
    (24.33, "The wedding invitation card plays a vital role in a wedding. Like any other wedding, guests are "
            "considered a very important aspect of a Christian wedding ceremony. Wedding invitations are letters "
            "that request their presence at the wedding day. A well written wedding invitation can help a couple "
            "convey their message to their guests in the best possible way."),
    (16.65, "Wedding hall decoration holds great significance in any wedding. Most of the rituals of marriage are "
            "in the hall, and also the entrance of the hall creates a great impression on the guests. So decorate "
            "the hall beautifully for the bride and groom."),
    (23.36, "A gorgeous wedding cake is often the centerpiece of a wedding. According to tradition, the bride and "
            "groom would share a piece of cake before distributing it to the guests, to symbolize their union and "
            "their promise to forever provide for each other. So a beautiful cake would draw the attention of the "
            "guests, and also our bride and groom will love it."),
    (33.88, "The bridal bouquet holds great significance for a Christian bride. It is not just an accessory, but is "
            "the focal point of the wedding, as the bride is supposed to carry it with her throughout the ceremony. "
            "As per the old beliefs, it helps to ward off any evil spirits that would be after the bride. All these "
            "things make it even more special for the bride. And hence, no bride wants to settle for anything less "
            "than extraordinary when it comes to selecting the bouquet for her big day."),
    (31.87, "Being a bride is the most important day in the life of every girl. The wedding preparations for the "
            "big day start at an early note, in order to avoid last moment mishaps. A bride is the center of "
            "attention on her wedding day, and people have a sharp eye on the bride only on that day. Therefore "
            "everything of a bride must be perfect, from head to toe. Shoes are noticeable, especially a bride's, "
            "so you can never simply ignore them."),
    (17.12, "A wedding in the bride's life is the most special day of her life. In all the preparation of her "
            "wedding, the bride might be really busy and tired. So a back spa is a must, to drive away all the "
            "tiredness and look relaxed on her wedding day."),
    (21.74, "After a long day's work and exciting shopping for her wedding, the bride might be too exhausted. So a "
            "nice massage to the bride's legs, with exfoliating gel for cleaning impurities, moisturizing mask, "
            "toning mask and so on, will drive away all her fatigue, and will make her feel good before her wedding "
            "day."),
    (23.70, "Every bride wants to exude the most beautiful version of herself on her wedding day. It may be common "
            "knowledge to consume nutrient-rich foods for glowing skin, and schedule hair and makeup trials well in "
            "advance. But beyond those simplistic beauty commandments, it can be overwhelming to navigate all of "
            "the prettifying options that exist for brides."),
]

for index, (seconds, story) in enumerate(STORIES):
    sound(f"IV_Str_Vocal_{index}", seconds, Speech("narrator", story))

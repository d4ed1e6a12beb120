"""The prompts, praise and remarks of the levels. The game asks for these file names, typos and blanks included."""

from .studio import Speech, sound

NARRATOR, BRIDE = "narrator", "bride"

# Seconds for the lines that nothing in the game cuts short or waits for.
PRAISE, REMARK, PROMPT, CLOSING = 2, 3, 4, 6

# The file's name, the speaker, the seconds allowed, and the words.
LINES = [
    # Praise, in several levels
    ("Beautiful", NARRATOR, PRAISE, "Beautiful!"),
    ("Wow", NARRATOR, PRAISE, "Wow!"),
    ("amazing", NARRATOR, PRAISE, "Amazing!"),
    ("awesome", NARRATOR, PRAISE, "Awesome!"),
    ("favourite one", NARRATOR, PRAISE, "My favorite one!"),
    ("hm nice job", NARRATOR, PRAISE, "Hmm, nice job!"),
    ("lovely", NARRATOR, PRAISE, "Lovely!"),
    ("marvelous", NARRATOR, PRAISE, "Marvelous!"),
    ("nice choice", NARRATOR, PRAISE, "Nice choice!"),
    ("perfect", NARRATOR, PRAISE, "Perfect!"),
    ("pretty", NARRATOR, PRAISE, "So pretty!"),
    ("superb", NARRATOR, PRAISE, "Superb!"),
    ("too good", NARRATOR, PRAISE, "That's too good!"),
    ("well done", NARRATOR, PRAISE, "Well done!"),
    ("wonderful", NARRATOR, PRAISE, "Wonderful!"),
    ("wow", NARRATOR, PRAISE, "Oh, wow!"),

    # Prompts, in several levels
    ("Pick some beautiful flowers", NARRATOR, 2.48, "Pick some beautiful flowers."),
    ("Select a beautiful design", NARRATOR, PROMPT, "Select a beautiful design."),
    ("Select a nice sticker", NARRATOR, 1.93, "Select a nice sticker."),
    ("Select your favourite color", NARRATOR, 2.14, "Select your favorite color."),
    ("Rub it nicely", NARRATOR, PROMPT, "Rub it nicely."),
    ("Wash it properly", NARRATOR, 1.55, "Wash it properly."),

    # The proposal
    ("All the preparations are already being done and he is ready to give her most amazing surprise", NARRATOR, 7,
     "All the preparations are done, and he is ready to give her the most amazing surprise."),
    ("lets write a romantic message", NARRATOR, PROMPT, "Let's write a romantic message."),
    ("lets write a romentic message", NARRATOR, PROMPT, "Let's write a romantic message."),
    ("lets make it more beautiful", NARRATOR, PROMPT, "Let's make it more beautiful."),
    ("lets give it to final touch", NARRATOR, PROMPT, "Let's give it the final touch."),
    ("select the perfect box for the perfect dream", NARRATOR, PROMPT, "Select the perfect box for the perfect dream."),
    ("choose a beautiful flower", NARRATOR, PROMPT, "Choose a beautiful flower."),
    ("put the pieces of the flower back", NARRATOR, PROMPT, "Put the pieces of the flower back."),
    ("kiss for the beautiful lady", NARRATOR, 1.6, "A kiss for the beautiful lady."),
    ("delicious cake", BRIDE, PRAISE, "Delicious cake!"),
    ("Happy", BRIDE, PRAISE, "Oh, how lovely!"),
    ("Girl_Ring_Box_Happy", BRIDE, PRAISE, "Oh, thank you!"),
    ("Ring_Box_Laughing", BRIDE, PRAISE, "Ha ha! I love it!"),
    ("Sad", BRIDE, PRAISE, "Oh, no."),
    ("wow! She accepted his proposal, he is very happy", NARRATOR, CLOSING,
     "Wow! She accepted his proposal. He is very happy!"),

    # The ring workshop
    ("let's design a beautiful ring", NARRATOR, PROMPT, "Let's design a beautiful ring."),
    ("choose a nice shape for the ring", NARRATOR, PROMPT, "Choose a nice shape for the ring."),
    ("choose the perfect fit", NARRATOR, PROMPT, "Choose the perfect fit."),
    ("clean the stains", NARRATOR, PROMPT, "Clean the stains."),
    ("use the hammer carefully", NARRATOR, PROMPT, "Use the hammer carefully."),
    ("fix the problem", NARRATOR, PROMPT, "Fix the problem."),
    ("add some shine to the ring", NARRATOR, PROMPT, "Add some shine to the ring."),
    ("lets add some shine to the ring", NARRATOR, PROMPT, "Let's add some shine to the ring."),
    ("select a color for the ring", NARRATOR, PROMPT, "Select a color for the ring."),
    ("choose a stunning diamond for the ring", NARRATOR, PROMPT, "Choose a stunning diamond for the ring."),
    ("choose the right pattern", NARRATOR, PROMPT, "Choose the right pattern."),
    ("pick some more diamonds from the latest collection", NARRATOR, PROMPT,
     "Pick some more diamonds from the latest collection."),
    ("lpick some more diamonds from the latest collection", NARRATOR, PROMPT,
     "Let's pick some more diamonds from the latest collection."),

    # The invitation
    ("lets make a invitation card", NARRATOR, PROMPT, "Let's make an invitation card."),
    ("Pick some text for invitation", NARRATOR, PROMPT, "Pick some text for the invitation."),
    ("Wow Card is ready it looks very nice", NARRATOR, CLOSING, "Wow! The card is ready. It looks very nice!"),

    # The hall
    ("its time to decorate the wedding hall", NARRATOR, PROMPT, "It's time to decorate the wedding hall."),
    ("choose royal wall and ceiling", NARRATOR, PROMPT, "Choose a royal wall and ceiling."),
    ("select latest design of flooring", NARRATOR, PROMPT, "Select the latest design of flooring."),
    ("select the best stage for the wedding", NARRATOR, PROMPT, "Select the best stage for the wedding."),
    ("Choose colourful curtains", NARRATOR, PROMPT, "Choose colorful curtains."),
    ("select some amazing design for the wall", NARRATOR, PROMPT, "Select an amazing design for the wall."),
    ("select fantastic table", NARRATOR, PROMPT, "Select a fantastic table."),
    ("Choose the nice chair", NARRATOR, PROMPT, "Choose a nice chair."),
    ("Select some colorful balloons", NARRATOR, PROMPT, "Select some colorful balloons."),
    ("Choose a yummy cake", NARRATOR, PROMPT, "Choose a yummy cake."),
    ("Select a candle", NARRATOR, PROMPT, "Select a candle."),
    ("Choose a nice shaped glass", NARRATOR, PROMPT, "Choose a nicely shaped glass."),
    ("SELECT YOUR FAVOURITE FOOD", NARRATOR, PROMPT, "Select your favorite food."),
    ("choose some sparking lights", NARRATOR, PROMPT, "Choose some sparkling lights."),
    ("wow! Wedding hall looks so royal and beautiful, thank you so much", BRIDE, CLOSING,
     "Wow! The wedding hall looks so royal and beautiful. Thank you so much!"),

    # The cake
    ("lets make a delicious cake for her", NARRATOR, 2.48, "Let's make a delicious cake for her."),
    ("Select a beautiful colour for the cake", NARRATOR, 3.14, "Select a beautiful color for the cake."),
    ("select some nice decorative items", NARRATOR, 2.74, "Select some nice decorative items."),
    ("select some toppings for the cake", NARRATOR, 2.63, "Select some toppings for the cake."),
    ("Select some awesome stickers for the cake", NARRATOR, 3.52, "Select some awesome stickers for the cake."),
    ("pick a unique candle", NARRATOR, 1.91, "Pick a unique candle."),
    ("wow Cake looks nice you did a fantastic job", NARRATOR, CLOSING,
     "Wow! The cake looks nice. You did a fantastic job!"),

    # The bouquet
    ("LET'S MAKE A LOVELY BOUQUET", NARRATOR, 2.48, "Let's make a lovely bouquet."),
    ("it's painting time", NARRATOR, 1.69, "It's painting time!"),
    ("let's do it again", NARRATOR, 1.69, "Let's do it again."),
    ("choose some nice accessories", NARRATOR, PROMPT, "Choose some nice accessories."),
    ("choose your favourite coloring flower", NARRATOR, PROMPT, "Choose your favorite colorful flower."),
    ("Remove the germs", NARRATOR, PROMPT, "Remove the germs."),
    ("Select a beautiful bow", NARRATOR, PROMPT, "Select a beautiful bow."),

    # The shoes
    ("let's design the shoe for the bride", NARRATOR, PROMPT, "Let's design the shoe for the bride."),
    ("pick the trendy sole", NARRATOR, PROMPT, "Pick the trendy sole."),
    ("choose the stylish heel", NARRATOR, PROMPT, "Choose the stylish heel."),
    ("sect a nice shape", NARRATOR, PROMPT, "Select a nice shape."),
    ("choose a nice color for the shoe", NARRATOR, PROMPT, "Choose a nice color for the shoe."),
    ("Choose your favorite one", NARRATOR, PROMPT, "Choose your favorite one."),
    ("wow! You have designed unique shoe for the bride", NARRATOR, CLOSING,
     "Wow! You have designed a unique shoe for the bride!"),

    # The back spa
    ("she is very tired, she need a back spa in  pleasant way", NARRATOR, 3.7,
     "She is very tired. She needs a pleasant back spa."),
    ("Apply the soap", NARRATOR, PROMPT, "Apply the soap."),
    ("apply the shampoo", NARRATOR, PROMPT, "Apply the shampoo."),
    ("wipe the back with the towel", NARRATOR, PROMPT, "Wipe the back with the towel."),
    ("now apply the mask on the back", NARRATOR, PROMPT, "Now apply the mask on the back."),
    ("Wow, cool water", BRIDE, PRAISE, "Wow, cool water!"),
    ("Aha, good", BRIDE, PRAISE, "Aha, good!"),
    ("feeling good", BRIDE, PRAISE, "Feeling good!"),
    ("beautiful", BRIDE, PRAISE, "Beautiful!"),
    ("she feels good, thank you for your help", NARRATOR, CLOSING, "She feels good. Thank you for your help!"),

    # The leg spa
    ("She needs pedicure lets help her", NARRATOR, 3, "She needs a pedicure. Let's help her!"),
    ("fill the tub with the water", NARRATOR, PROMPT, "Fill the tub with water."),
    ("Put some roses patels", NARRATOR, PROMPT, "Put in some rose petals."),
    ("Apply the hair removal cream", NARRATOR, PROMPT, "Apply the hair removal cream."),
    ("Use it carefully", NARRATOR, PROMPT, "Use it carefully."),
    ("Apply the nail paint", NARRATOR, PROMPT, "Apply the nail paint."),
    ("Time for the leg spa", NARRATOR, PROMPT, "Time for the leg spa."),
    ("Cool water", BRIDE, PRAISE, "Cool water!"),
    ("Smells good", BRIDE, PRAISE, "Smells good!"),
    ("Its done thank you so much for your help", BRIDE, CLOSING, "It's done! Thank you so much for your help!"),

    # The face spa
    ("She wants a spa treatment for relaxation, so let's help her", NARRATOR, 5,
     "She wants a spa treatment for relaxation, so let's help her."),
    ("Apply the mask", NARRATOR, 1.51, "Apply the mask."),
    ("Apply another mask", NARRATOR, 1.94, "Apply another mask."),
    ("Wipe it gently", NARRATOR, 1.48, "Wipe it gently."),
    ("Remove the dark circles", NARRATOR, 1.73, "Remove the dark circles."),
    ("Wow! Steam, feels amazing", BRIDE, 2.84, "Wow! The steam feels amazing!"),
    ("HMM LOVE THIS MASK ", BRIDE, REMARK, "Hmm, I love this mask!"),
    ("AW THAT MASK IS GOOD ", BRIDE, REMARK, "Aww, that mask is good!"),
    ("FEELING FRESH ", BRIDE, REMARK, "Feeling fresh!"),
    ("AHA LOVE SHOWER ", BRIDE, REMARK, "Aha, I love the shower!"),
    ("hmm wonderful ", BRIDE, REMARK, "Hmm, wonderful!"),
    ("VERY GOOD ", BRIDE, REMARK, "Very good!"),
    ("I AM LOOKING BEAUTIFUL ", BRIDE, REMARK, "I am looking beautiful!"),
    ("AW MY FACE IS GLOWING ", BRIDE, REMARK, "Aww, my face is glowing!"),
    ("I LOOK BEAUTIFUL AFTER THE TREATMENT", BRIDE, REMARK, "I look beautiful after the treatment!"),
]

for name, speaker, seconds, words in LINES:
    sound(name, seconds, Speech(speaker, words))

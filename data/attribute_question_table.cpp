// The 51 questions of a creation by questions. Each answer continues its
// question's last words; the nine numbers of an answer change St, Le, Wi,
// Dx, To, Ch, Ap, Ma and Pe.
#include "data/attribute_question_table.h"

namespace varn {

const AttributeQuestion AttributeQuestionTable[kAttributeQuestionCount] = {
    // 0
    {"Your father wants you to help him clear the stony field behind the farm "
     "before the spring rains come, but your uncle, a travelling scribe, has "
     "offered to take you along to the city for the season. Will you...",
     {"help your father with all your might, hauling stones from dawn until dusk "
      "without once looking up?",
      "help your father with all the heavy lifting, grumbling the whole time and "
      "watching every traveller on the road?",
      "feign to work hard although you spend most of the day reading behind the "
      "haystack?",
      "accompany your uncle, ignoring the anger of your father, to learn the "
      "scribe's craft in the city?"},
     {{1, -1, 0, 0, 1, 0, 0, 0, -1},
      {1, 0, -1, 0, 0, -1, 0, 0, 1},
      {0, 1, 0, 0, 0, -1, 0, 0, 0},
      {-1, 1, 1, 0, 0, -1, 0, 0, 0}}},
    // 1
    {"In your childhood slaves were forced to build a new wall around your town, "
     "and many of them collapsed under the whips of the taskmasters. Will you...",
     {"help them personally, trying to carry some of their loads even though the "
      "taskmasters curse you and beat you for it?",
      "ignore their pains because bringing up such matters only earns trouble, and "
      "you have your lessons to learn?",
      "ask the taskmasters if a learned old slave could be spared to teach you his "
      "letters, and spend long evenings indoors with him?",
      "ask the taskmasters if a strong child could join the work, and toil among the "
      "slaves until you no longer believe in any spirit or wonder?"},
     {{1, -1, 1, 0, 1, -1, -1, 0, 0},
      {0, 1, 0, 0, 0, -1, 0, 0, 0},
      {-1, 1, 1, 0, -1, 0, 0, 0, 0},
      {1, 0, 0, 0, 1, 0, 0, -2, 0}}},
    // 2
    {"You and your friends pass the summer afternoons with wrestling matches and "
     "races in the meadow by the river, and the losers must do the winners' chores. "
     "Will you...",
     {"train hard in order to win, running and wrestling every morning until nobody "
      "dares to challenge you any more?",
      "try to win with dirty tricks, tripping your rivals whenever nobody is looking?",
      "let fate decide who is to win, trusting the luck charm your grandmother gave "
      "you?",
      "avoid those physical challenges in favour of sitting alone on the bank, "
      "watching the fish and listening to the birds?"},
     {{1, -1, 0, 1, 1, -1, 0, -1, 0},
      {0, 1, -1, 1, 0, -1, 0, 0, 0},
      {-1, 0, 0, -1, 0, 0, 0, 2, 0},
      {-1, 0, 0, 0, -1, -1, 0, 1, 2}}},
    // 3
    {"In cold winters lots of wood is needed to keep your family warm, and the "
     "woodshed is almost empty again. Will you...",
     {"fetch the fire wood from the deep forest, carrying heavy loads home without "
      "stopping to look around?",
      "fetch the fire wood out of the old grove the villagers call haunted, paying "
      "no heed to their silly tales?",
      "risk some cold nights because you would rather spend the short daylight "
      "reading by the window?",
      "fetch lots of wood from every hedge and fence you can reach, even your "
      "neighbours' ones?"},
     {{1, 0, 0, 0, 0, 0, 0, 0, -1},
      {0, 0, 1, 0, 0, 0, 0, -1, 0},
      {-1, 1, 0, 0, 0, 0, 0, 0, 0},
      {1, -1, 0, 0, 1, -1, 0, 0, 0}}},
    // 4
    {"Your grandfather always taught you to hone your mind as others hone their "
     "blades. On his deathbed he makes you promise that you will never stop "
     "learning. Will you...",
     {"honor his wishes and learn everything the village schoolmaster knows, "
      "spending your days over books instead of with other children?",
      "honor his wishes and learn the old herb lore and the charms he used to "
      "whisper, alone in his empty cottage?",
      "honor his wishes and study the craft of the clockmaker, hunched for years "
      "over tiny wheels and springs?",
      "ignore his wishes and do as you please, as you always did?"},
     {{0, 2, 0, 0, -1, -1, 0, 0, 0},
      {0, 1, 0, 0, -1, -1, 0, 1, 0},
      {0, 1, -1, 1, 0, -1, -1, 0, 1},
      {0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    // 5
    {"When exploring a long-forgotten shed in the corner of the old mill, you "
     "discover a chest full of dusty scrolls and books. Will you...",
     {"take some time and study them in secret, night after night, though it costs "
      "you your sleep?",
      "burn the texts to heat the cold shed and spend a comfortable night there?",
      "take the scrolls and books to the village elder and listen, wide-eyed and "
      "fumbling with excitement, as she reads them aloud to the whole village?",
      "ignore your findings in order to practise juggling with the old pots that lie "
      "beside the chest?"},
     {{0, 1, 1, 0, -1, -1, 0, 0, 0},
      {0, -1, 0, 0, 1, 0, 0, 0, 0},
      {0, 1, 0, -1, 0, 1, 0, 0, -1},
      {0, -1, 0, 1, 0, 0, 0, 0, 0}}},
    // 6
    {"You are offered two jobs on your sixteenth name day: one in the house of a "
     "wealthy scholar and one with a band of travelling performers. Each of them "
     "has two places to fill. Will you...",
     {"accept the job in the scholar's library, copying crumbling books by "
      "candlelight?",
      "accept the job in the scholar's observatory, staring at the stars until your "
      "eyes water?",
      "accept the job with the performers as a tumbler and juggler?",
      "accept the job with the performers' knife thrower, which takes nerves of "
      "steel, quick hands and no faith at all in lucky charms?"},
     {{0, 2, 0, -1, -1, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 1, -1},
      {0, -1, 0, 1, 0, 0, 0, 0, 0},
      {0, 0, 1, 1, -1, 0, 0, -1, 0}}},
    // 7
    {"Your favorite teacher discovers you trying to copy the answers of a classmate "
     "during an examination. He seems more disappointed than angry. Will you...",
     {"try to convince him that you only wanted to check your own work, sticking to "
      "your story no matter what he says?",
      "try to find another better way to pass, quietly studying the teacher's habits "
      "for the next examination?",
      "stop your learning efforts since school is clearly not for you, and spend "
      "your days climbing trees and roaming the woods?",
      "try to learn more from him by staying after lessons, even though the others "
      "mock you as the teacher's pet?"},
     {{0, -1, 2, 0, 0, -1, 0, 0, 0},
      {0, 0, -1, 0, 0, 0, 0, 0, 1},
      {0, -1, -1, 1, 0, 0, 0, 0, 1},
      {0, 1, 0, 0, 0, -1, 0, 0, 0}}},
    // 8
    {"While crossing a ford on a well-known path, you slip on a mossy stone and "
     "feel something snap in your leg. The water is icy and nobody is in sight. "
     "Will you...",
     {"call for help hoping that someone will hear you, shivering in the water for "
      "hours?",
      "try to crawl to a farm you know lies a mile away, gritting your teeth every "
      "inch of the way?",
      "pray to the gods and wait for a sign, trusting that they will not forsake you?",
      "try to stabilize your leg with a branch and your belt, and limp home with "
      "great care?"},
     {{0, -1, 0, 0, 1, 0, 0, 0, 0},
      {0, 0, 2, -1, -1, 0, 0, 0, 0},
      {0, -1, -1, 0, 0, 0, 0, 2, 0},
      {0, 0, 0, 1, -1, 0, 0, 0, 0}}},
    // 9
    {"You have been training with weapons for a year when your instructor tells you "
     "that you will never be more than an average fighter. Will you...",
     {"agree with him and wait for the day you can leave the practice yard for the "
      "library?",
      "train harder and longer to prove him wrong, until your hands bleed and your "
      "face is covered in scars?",
      "learn a few dirty tricks instead, the kind that no honourable instructor "
      "would ever teach?",
      "stop your combat training completely and take up the study of maps and star "
      "charts?"},
     {{0, 1, 0, -1, 0, 0, 0, 0, 0},
      {0, -2, 2, 0, 1, 0, -1, 0, 0},
      {0, 1, 0, 1, 0, -2, 0, 0, 0},
      {0, 1, -2, 0, 0, 0, 0, 0, 1}}},
    // 10
    {"At one point you fall deeply into love with someone who does not return your "
     "feelings, no matter what you try. Will you...",
     {"continue your advances because perseverance always wins in the end?",
      "stop your advances because there must be a reason for it, and seek comfort "
      "and guidance in the temple?",
      "admit defeat and never again try to win a heart, losing yourself in the wild "
      "dances of the moon festivals?",
      "discuss your feelings with that person openly, and try to understand the "
      "answer without any talk of fate?"},
     {{0, -1, 2, 0, 0, -1, 0, 0, 0},
      {0, 0, -1, 0, 0, -1, 0, 1, 1},
      {0, 0, -1, 1, 0, -1, 0, 1, 0},
      {0, 1, 0, 0, 0, 0, 0, -1, 0}}},
    // 11
    {"While at a market, you discover a small silver amulet that you want more than "
     "anything, but its price is far beyond your purse. Will you...",
     {"try to steal the item while the merchant argues with another customer?",
      "try to earn some coins by juggling for the crowd, although your clumsy jokes "
      "only make the people frown?",
      "wait until night comes and break into the stall, forcing its lock with your "
      "bare hands?",
      "ignore the item for now, telling yourself that trinkets have no power at all?"},
     {{0, -1, 0, 1, 0, 0, 0, -1, 1},
      {0, -1, 0, 2, 0, -1, 0, 0, 0},
      {1, 0, 0, -1, 0, -1, 0, 0, 1},
      {0, 0, 1, 0, 0, 0, 0, -1, 0}}},
    // 12
    {"While playing in the fields during your childhood, you find a beautiful "
     "golden ring half buried in the earth. Will you...",
     {"put it on to see how it looks, admiring your hand in the water of the well "
      "for hours?",
      "show it to your parents and sit through their long lecture about finders and "
      "owners?",
      "try to trade it with the peddler for a fine knife and a bag of sweets?",
      "keep on searching in hope of finding more treasures hidden in the mysterious "
      "old field, forgetting your friends and your lessons?"},
     {{0, 0, 0, 0, 0, 0, 1, -1, 0},
      {0, 1, 0, 0, -1, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 1, 0, -1, 0},
      {0, -1, 0, 0, 0, -1, 0, 1, 1}}},
    // 13
    {"Soon after starting your apprenticeship you come to realise that your master "
     "is a cruel and greedy man who beats his apprentices for the smallest mistake. "
     "Will you...",
     {"endure all abuse in exchange for the knowledge that only he can give you?",
      "continue your apprenticeship hoping the gods will one day punish him for his "
      "cruelty?",
      "complain to your master about his treatment, politely but firmly, in front of "
      "the other apprentices?",
      "run away during the night?"},
     {{0, 1, -1, 0, 1, -1, 0, 0, 0},
      {0, 0, -2, 0, 0, 0, 0, 2, 0},
      {0, -1, 1, 0, -1, 1, 0, 0, 0},
      {0, -2, 0, 1, 0, 0, 0, 1, 0}}},
    // 14
    {"After serving your master for several months, he leaves you alone in his "
     "workshop with strict orders not to touch the glowing crystal on its pedestal. "
     "Will you...",
     {"heed the command of your master and sweep the floor around the pedestal "
      "without even looking at it?",
      "give in to temptation and examine the crystal closely, noting every flaw and "
      "every shade of its light?",
      "accidentally knock the pedestal over, catching the crystal just before it "
      "shatters and feeling a strange warmth flow into your hands?",
      "ask your master about the crystal when he returns, and accept his dry "
      "explanation that it is nothing but a lamp?"},
     {{0, -1, 1, 0, 0, 0, 0, 0, 0},
      {0, 1, -1, 0, 0, 0, 0, -1, 1},
      {0, 0, -1, 1, 0, -1, 0, 1, 0},
      {0, 1, 1, 0, 0, 0, 0, -2, 0}}},
    // 15
    {"Having finally mastered the basics of your craft, you are sent to deliver a "
     "parcel to a nearby town. On a lonely bridge, three robbers block your way. "
     "Will you...",
     {"surrender your possessions, failing your master but keeping your life, and "
      "thank your lucky star for it?",
      "shout for help?",
      "ready your weapons and fight them, no matter the odds?",
      "risk the river despite your heavy parcel, jumping from the bridge into the "
      "rushing water below?"},
     {{0, 1, -1, 0, 0, -1, 0, 1, 0},
      {0, -1, 1, 0, 0, 0, 0, 0, 0},
      {1, -1, 1, 0, 1, 0, 0, -1, -1},
      {0, -1, 1, 0, 0, 0, 0, 1, -1}}},
    // 16
    {"The final day of your apprenticeship has come, and your master offers you one "
     "gift of your choice to take along. Will you...",
     {"pick a pair of sturdy boots for the long roads ahead?",
      "select a slender dagger to defend yourself quickly?",
      "choose a small pouch of coins to buy yourself friends along the way?",
      "go for a few final lessons instead of any gift?"},
     {{0, -1, 0, 0, 1, 0, 0, 0, 0},
      {0, 0, 0, 1, -1, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 1, 0, -1, 0},
      {0, 1, 0, -1, 0, 0, 0, 0, 0}}},
    // 17
    {"After ending your apprenticeship you travel the country roads and come upon a "
     "badly wounded traveler lying in a ditch, his purse still hanging from his "
     "belt. Will you...",
     {"strip the traveler of everything of value and walk on?",
      "strike the killing blow of mercy and bury him beside the road?",
      "camp for a few days with him, tending his wounds with nimble fingers and "
      "praying for him through the cold nights?",
      "carry him to the next village on your back, stumbling all the way?"},
     {{0, 0, 0, 1, 1, -1, 0, -1, 0},
      {1, -1, 0, 0, 1, 0, 0, -1, 0},
      {-1, 0, 0, 1, -1, 0, 0, 1, 0},
      {1, 0, 0, -1, 0, 0, 0, 0, 0}}},
    // 18
    {"Evil has started to invade the world, and rumours tell of a gateway of Chaos "
     "deep in the mountains. You feel drawn to it, because...",
     {"there are bound to be riches there for anyone quick enough to take them.",
      "this is finally the chance to fulfil the destiny the omens foretold at your "
      "birth.",
      "knowledge and insights hitherto unknown wait there for the one who dares to "
      "seek them.",
      "somebody has to save the world, and surely the gods have chosen you."},
     {{0, 0, 0, 1, 0, -1, 0, 0, 0},
      {0, -1, 0, 0, 0, 0, 0, 1, 0},
      {0, 1, 0, 0, 0, 0, 0, -1, 0},
      {0, -1, -1, 0, 0, 0, 0, 2, 0}}},
    // 19
    {"Now that you are old enough, your village lets you stand guard on the "
     "watchtower. One night you see a band of raiders creeping towards the gate. "
     "Will you...",
     {"stealthily walk down and ambush them one by one in the dark, relying on "
      "silence rather than strength?",
      "run away, because what chance does a single guard have against a dozen "
      "raiders?",
      "wait to see if the raiders pass by, coldly counting them and noting their "
      "weapons while the farms outside burn?",
      "quickly scout the area for a way to warn the village without being seen?"},
     {{-1, 0, 0, 1, -1, 0, 0, 0, 1},
      {-1, 1, -2, 1, 1, -1, 0, 0, 1},
      {0, 1, 0, 1, 0, -2, 0, -1, 1},
      {-1, 0, 1, 0, 0, 0, 0, 0, 0}}},
    // 20
    {"As you make your way toward the mountains, you meet a group of merchants "
     "whose wagon has lost a wheel; they fear that bandits are near. Will you...",
     {"attempt to aid them in repairing the wheel, assuring them that no bandit will "
      "dare to attack while you keep watch?",
      "offer the merchants the name of a protective spirit to pray to, and leave "
      "them to it?",
      "wait until everyone goes to sleep and quietly continue on your way?",
      "engage the merchants in conversation, asking sly questions about their wares "
      "and their routes?"},
     {{0, 0, 1, 0, 0, 1, 0, -2, 0},
      {0, 0, 0, 0, 0, -1, 0, 1, 0},
      {0, 0, -1, 1, 0, 0, 0, 0, 0},
      {-1, 1, -1, 1, 0, -1, 0, 0, 1}}},
    // 21
    {"During your apprenticeship under an elderly wizard, you find an amulet that "
     "hums faintly whenever you touch it. Will you...",
     {"tell your master of your find at once, and bear his praise for your honesty "
      "with a blush?",
      "keep the amulet to yourself, studying its humming in secret?",
      "sell it, to get money for better food and warmer clothes?",
      "leave it be and forget about it, as a disciplined apprentice should?"},
     {{0, 0, 0, -1, 0, 2, 0, -1, 0},
      {0, 1, -1, 0, 0, -1, 0, 1, 0},
      {0, 0, -1, 0, 1, 0, 0, 0, 0},
      {0, 0, 1, 0, 0, 0, 0, 0, -1}}},
    // 22
    {"While doing research in a library, you read of a prophecy about a hero who "
     "will face the source of Chaos. To win, the hero must first gather...",
     {"other adventurers to help fight the darkness.",
      "magical items and spellbooks to match the powers of Chaos.",
      "all that which you can carry away unseen from the lairs of the enemy.",
      "superb equipment and provisions, to survive the harsh mountains."},
     {{-1, 1, 0, 0, 0, 1, 0, -1, 0},
      {-1, 0, 0, 0, -1, 0, 0, 2, 0},
      {-1, -1, 0, 1, 0, 0, 0, 1, 0},
      {0, 0, 0, 0, 0, 0, 0, -1, 1}}},
    // 23
    {"During a night out, one of your friends is attacked and badly hurt by a gang "
     "of thugs in a dark alley. Will you...",
     {"do what you can to heal your friend with the little lore and the few charms "
      "you know?",
      "chase after the attackers to teach them a painful lesson?",
      "wait with your friend until help arrives, holding a hand and talking softly, "
      "without a thought for what lurks in the alley?",
      "go and alert the city guard, and insist until they come along?"},
     {{-1, 0, 0, 0, -1, 1, 0, 1, 0},
      {1, -1, 0, 0, 1, -1, 0, 0, 0},
      {0, 0, 0, 0, 1, 1, 0, -1, -1},
      {0, 0, 1, 0, -1, 0, 0, 0, 0}}},
    // 24
    {"While on a journey, your carriage is stopped by soldiers looking for an "
     "emissary of the rebels, who sits beside you in disguise. Will you...",
     {"try and negotiate with the soldiers, talking calmly while they knock you "
      "around?",
      "sacrifice yourself by masking as the emissary and leading the soldiers away "
      "on a wild chase?",
      "sneak your way past the soldiers into the woods, leaving the emissary to his "
      "fate?",
      "turn the emissary over to the soldiers and collect the reward?"},
     {{0, 1, 0, 0, -2, 1, 0, 0, 0},
      {0, -1, 1, 1, -1, 0, 0, 0, 0},
      {-1, 0, -1, 1, 0, 0, 0, 0, 1},
      {0, 0, -1, 0, 1, 0, 0, -1, 1}}},
    // 25
    {"If you came across an animal that was dying in great pain, caught in a "
     "hunter's trap, would you...",
     {"slay it as an act of mercy, quickly and without hesitation?",
      "agitate it during its final moments, curious to see what it does?",
      "walk away?",
      "attempt to heal it, although its claws tear at your face while you work?"},
     {{1, 0, 0, 0, 1, -1, 0, -1, 0},
      {0, 0, 0, 1, 0, -1, 0, 0, 0},
      {0, 0, 1, 0, 0, -1, 0, 0, 0},
      {0, 0, 1, 0, 0, 0, -2, 1, 0}}},
    // 26
    {"Your brother has come asking that you hide him from the law; he has stolen a "
     "horse and the sheriff is hard on his heels. Will you...",
     {"send him away?",
      "gladly let him in and hide him in the cellar, sharing your supper and never "
      "once asking what really happened?",
      "tell him he must repent and return the horse before you will help him?",
      "invite him to join your journey, and leave the country together that very "
      "night?"},
     {{1, 0, 1, -1, 0, -1, 0, 0, 0},
      {0, 1, -1, 0, 0, 1, 0, 0, -1},
      {0, -1, 1, 0, 0, 0, 0, 0, 0},
      {-1, 0, 0, 1, 0, 1, 0, 0, -1}}},
    // 27
    {"You are carrying your liege's gold to the capital when a starving beggar "
     "blocks your path and begs for a coin. Will you...",
     {"give him some of your liege's gold, trusting that the gods will repay the "
      "kindness?",
      "give him some of your own coins, though you have few enough to spare?",
      "take what little money the beggar has and push him out of your way?",
      "ignore the beggar?"},
     {{0, -1, 0, 0, 0, 1, 0, 1, -1},
      {0, 0, 0, 0, 0, 1, 0, 0, -1},
      {1, 0, 0, 1, 0, -1, 0, -1, 0},
      {1, 0, 0, 0, 1, 0, 0, -1, -1}}},
    // 28
    {"You have stolen to feed your family for a whole winter, and now the guards "
     "have tracked you down. Will you...",
     {"rush to a hiding place in the sewers and wait there for days?",
      "attack the guards head-on!",
      "turn in yourself in hopes that the judge will show mercy?",
      "become a professional criminal and swear yourself to the thieves' guild?"},
     {{0, 0, -1, 1, -1, 0, 0, 0, 1},
      {1, -2, 0, 0, 1, 0, 0, 0, 0},
      {0, -1, 0, 0, 0, 1, 0, 1, -1},
      {0, -1, 0, 0, 0, 0, 0, 1, 0}}},
    // 29
    {"Your king lies dying, the battle is still raging around you, and with his "
     "last breath he asks how the fight goes. You answer him:...",
     {"All is well!",
      "Unfortunately, we are defeated!",
      "C'mon, die already, I want to get out of here before they find us.",
      "Unfortunately, I am not able to tell you, my king, for I ran before it was "
      "over."},
     {{0, 0, -1, 0, 0, 1, 0, 0, 0},
      {0, 0, 2, 0, 0, -1, 0, -1, 0},
      {1, -1, 0, 0, 1, -1, 0, 0, 0},
      {0, -1, 0, 1, 0, 0, 0, 0, 0}}},
    // 30
    {"You are called home to run your family's farm after your father's death, "
     "right in the middle of a quest you swore to complete. Will you...",
     {"return home without a moment's delay, to look after the fields and the family?",
      "stay to follow your quest to the end, whatever your family may think of you?",
      "send some poor farm kid to do the work in your stead, with a blessing for the "
      "harvest?",
      "continue questing in hopes that the farm will somehow manage without you?"},
     {{0, 0, -1, 0, 0, 1, 0, -1, 1},
      {0, 0, 2, 0, 0, -1, 0, 0, -1},
      {0, 1, 0, 0, 0, -1, 0, 1, -1},
      {0, 0, 1, 0, 0, 0, 0, 0, -1}}},
    // 31
    {"You are a witness to a crime. The accused is a neighbour you cannot stand, "
     "but you know that he is innocent. Will you...",
     {"falsely attest his guilt to be rid of him for good, with a carefully prepared "
      "story?",
      "claim that he was guilty because the spirits told you so in a dream?",
      "attest the truth and call for the real culprit to be found?",
      "tell the truth, but let everyone know how little you think of him?"},
     {{0, 1, 0, 0, 0, -1, 0, 0, 0},
      {0, 0, -1, 0, 0, -1, 0, 2, 0},
      {0, 0, 1, 0, 0, 0, 0, -1, 0},
      {0, 0, 1, 0, 0, -1, 0, 0, 0}}},
    // 32
    {"As a child, whenever your friends had planned to sneak into the haunted ruins "
     "at night, you...",
     {"went along because you were sure the ghosts would leave you alone?",
      "went along curious to see what old writings might be found there, with your "
      "nose so deep in them that you never noticed anything else?",
      "stayed home helping your mother?",
      "went fishing?"},
     {{0, 0, -1, 0, 0, 0, 0, 1, 0},
      {0, 1, 0, 0, 0, 0, 0, 0, -1},
      {0, 0, 0, 0, -1, 1, 0, 0, 0},
      {0, 0, 0, 1, 0, -1, 0, 0, 0}}},
    // 33
    {"While shopping, you spot someone stealing something from a stall while the "
     "shopkeeper looks the other way. Will you...",
     {"tell the shopkeeper?",
      "stop the thief and pursue him through the crowded streets?",
      "hope the shopkeeper sees him in time, and cross your fingers for luck?",
      "ignore the thief?"},
     {{0, 1, 0, 0, 0, 0, 0, 0, -1},
      {1, -1, 0, 1, 0, 0, 0, -1, 0},
      {0, -1, 0, -1, 0, 0, 0, 2, 0},
      {0, 0, 0, 0, 0, -1, 0, 1, 0}}},
    // 34
    {"One night you wake up of a terrible howling: your dog has been caught in a "
     "wolf trap behind the house and its leg is crushed. Will you...",
     {"end the dog's sufferings?",
      "try to medicate the dog?",
      "wake your father and mother and ask them what to do?",
      "ignore the dog?"},
     {{1, 0, 0, -1, 1, -1, 0, 0, 0},
      {0, 1, 0, 1, 0, 0, 0, -1, -1},
      {0, 1, 0, 0, 0, 0, 0, -1, 0},
      {0, 0, 1, 0, 0, -1, 0, 0, 0}}},
    // 35
    {"When your father took you hunting for the first time, a young deer stepped "
     "right in front of your bow. Did you...",
     {"kill the deer, because you wanted to see your father proud of you?",
      "feel sorry for the deer, and draw the bow so hard that the string snapped, so "
      "that you would not have to shoot?",
      "kill the deer with a single cruel stroke of your knife, and boast about it "
      "all evening?",
      "decide not to kill such a gentle creature, and refuse to speak to your father "
      "for days?"},
     {{1, -1, -1, 0, 1, 0, 0, 0, 0},
      {1, 1, 0, 0, -1, 0, 0, -1, 0},
      {1, 0, 0, 0, 1, -2, 0, 0, 0},
      {0, 0, 2, 0, 0, -2, 0, 0, 0}}},
    // 36
    {"What would you order in a restaurant at the edge of the world, where the "
     "dishes are written on the wall in a dozen scripts? You would ask for...",
     {"raw meat.",
      "fried bat.",
      "cooked lizard.",
      "the dish of the day."},
     {{1, -1, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, -1, 0, 1, 0},
      {-1, 0, 0, 1, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 1, 0, -1, 0}}},
    // 37
    {"What about you gave your parents the most grey hairs? It was...",
     {"you always had to be right, arguing with everyone about everything.",
      "you holed up in your room for days, doing strange things with candles and "
      "chalk.",
      "your frequent brushes with the law over stolen apples and broken windows.",
      "your amazing appetite."},
     {{0, 0, 1, 0, 0, -1, 0, 0, 0},
      {0, 0, 0, 0, 0, -2, 0, 1, 1},
      {0, 0, 0, 1, 0, -1, 0, 0, 0},
      {0, 0, 0, -1, 1, 0, 0, 0, 0}}},
    // 38
    {"Will you fight evil...",
     {"by battling evil creatures whenever and wherever you meet them, with blunt "
      "force rather than finesse?",
      "by trying to understand the nature of Chaos and find its weakness?",
      "by repairing the damage everywhere it strikes, helping those who suffer?",
      "by trying to become a beacon of hope whose name and magic rally others to the "
      "fight?"},
     {{1, -1, 1, -1, 0, 0, 0, 0, 0},
      {-1, 1, 0, 0, 0, 0, 0, 0, 0},
      {0, -1, 0, 0, 0, 1, 0, 0, 0},
      {-1, 0, 0, 0, -1, 1, 0, 1, 0}}},
    // 39
    {"You are in a nobleman's house as a guest when you notice a book bound in "
     "strange leather lying on a side table. Will you...",
     {"pocket the book in hopes nobody will miss it?",
      "read the book?",
      "advise your host that such a thing ought to be burned at once, and offer to "
      "haul it to the fire yourself?",
      "admire the cover then look for something livelier to toy with, such as the "
      "silver dice on the mantel?"},
     {{0, 0, -1, 1, 0, 0, 0, 0, 0},
      {0, 1, 0, 0, 0, 0, 0, -1, 0},
      {1, -1, 0, 0, 0, 0, 0, 0, 0},
      {0, -1, 0, 1, 0, 0, 0, 0, 0}}},
    // 40
    {"There have been whispers throughout the land that Chaos is stirring, and you "
     "too have seen its signs. What troubles you the most,...",
     {"the early snow and sudden storms that nobody else seems to notice?",
      "a strange, sickly bird?",
      "the behavior of the townsfolk?",
      "the barren trees about your village?"},
     {{0, 0, 0, 0, 0, 0, 0, -1, 1},
      {0, 1, -1, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, -1, 0, 1, 0},
      {0, 0, 0, 0, 1, 0, 0, 0, -1}}},
    // 41
    {"Your mind made up, you pack your belongings for the journey to the mountains. "
     "There is room for just one more thing. Do you take...",
     {"a worn old dagger?",
      "a book of cantrips?",
      "extra rations?",
      "a length of rope?"},
     {{1, 0, 0, -1, 0, 0, 0, 0, 0},
      {-1, 1, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, -1, 1, 0, 0, 0, 0},
      {0, 0, 0, 1, -1, 0, 0, 0, 0}}},
    // 42
    {"On your way to the Vuzirara Chain, the road divides into four. Which way do "
     "you take,...",
     {"a rocky path into the hills, long and exhausting?",
      "the path through a thick forest where every sound could mean danger?",
      "a worn path over the old bridges, past milestones covered in ancient writing?",
      "the path past a desolate quarry, where you must haul yourself over fallen "
      "blocks of stone?"},
     {{0, 0, 0, -1, 1, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, -1, 1},
      {0, 1, 0, 0, 0, 0, 0, -1, 0},
      {1, -1, 0, 0, 0, 0, 0, 0, 0}}},
    // 43
    {"You attempt to make an arrow and fail for the tenth time in a row; the shaft "
     "breaks in your hands once again. Will you...",
     {"pray to the Gods for patience and for better wood?",
      "bang your head against the nearest tree until the anger is gone?",
      "hit someone to let out your frustration?",
      "calmly recover yourself and begin again, watching closely where your clumsy "
      "fingers let the wood split?"},
     {{0, -1, 0, 0, 0, 0, 0, 1, 0},
      {0, -1, 1, 0, 0, 0, 0, 0, 0},
      {1, -1, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 1, -1, 0, 0, 0, -1, 1}}},
    // 44
    {"You are walking on the street, when you see three men beating an old beggar "
     "in an alley. Will you...",
     {"run to help the beggar with your bare fists?",
      "quickly walk away so the men do not notice you?",
      "go help the men beat the beggar, who surely deserves it anyway?",
      "shout to the nearby people for help, explaining clearly what is happening?"},
     {{1, -1, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, -1, 1, 0, 0, 0, 0, 0},
      {1, 0, 0, 0, 1, -1, 0, -1, 0},
      {-1, 1, 0, 0, 0, 0, 0, 0, 0}}},
    // 45
    {"You are chopping wood at your cottage when a stranger in a black cloak asks "
     "whether you would keep a sealed box for him until winter. You reply:...",
     {"Of course I can! Just leave it here with me, friend.",
      "Why not... (glancing at the box and wondering how hard its lock might be to "
      "open)",
      "No way! Run away you fool, before I set the dogs on you!",
      "For a price... anything!"},
     {{0, 0, 0, 0, 0, 1, 0, -1, 0},
      {0, 0, 0, 1, 0, 0, 0, -1, 0},
      {0, 0, 1, 0, 0, 0, 0, -1, 0},
      {0, 0, 0, 0, 0, -1, 0, 1, 0}}},
    // 46
    {"You return back from your hunting trip to find your hut burning and nobody "
     "around. Will you...",
     {"try to save what you can from the flames?",
      "let it burn and build a new one, trusting your luck to be better next time?",
      "rush over to town and drag the neighbours back with their buckets?",
      "suspect that someone tried to kill you, and search the ground for tracks?"},
     {{0, -1, 1, 0, 0, 0, 0, 0, 0},
      {0, 0, -1, 0, 0, 0, 0, 1, 0},
      {1, -1, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, -1, 1}}},
    // 47
    {"Your father has apprenticed you to the village blacksmith, though you have "
     "always dreamed of a different life. Will you...",
     {"happily accept the position, believing that every honest trade is worth "
      "learning, and never look at a book again?",
      "grudgingly accept, not wanting to shame your father, and sweat at the forge "
      "with clenched teeth?",
      "adamantly refuse, setting out on your own the same day?",
      "pretend to accept, but plan to slip away to the travelling fortune teller who "
      "promised to teach you her sleight of hand?"},
     {{0, -1, 1, 0, 0, 0, 0, 0, 0},
      {0, 0, 1, 0, 1, -1, 0, -1, 0},
      {0, 0, 1, 0, 0, -1, 0, 0, 0},
      {0, 0, -1, 1, 0, -1, 0, 1, 0}}},
    // 48
    {"You find yourself working as an apprentice to a vain and cruel alchemist who "
     "mocks you in front of his customers. Will you...",
     {"publicly humiliate him, hoping it will win you the favour of the crowd and of "
      "fortune?",
      "calmly accept his cruelty, knowing that every lesson is worth the insults, "
      "though your hands tremble at his words?",
      "kill him and steal all his potions?",
      "leave his service for a mysterious hermit in the hills?"},
     {{0, -1, 0, 0, 0, 1, 0, 1, -1},
      {0, 1, 0, -1, 0, 0, 0, 0, 0},
      {0, -1, 0, 1, 0, -1, 0, 1, 0},
      {0, 0, -1, 0, 0, 0, 0, 1, 0}}},
    // 49
    {"While learning tricks of the trade from an old master, you discover a better "
     "way to do something he has always done the hard way. Will you...",
     {"loudly point out the new method, whatever he may think of it?",
      "keep it to yourself, sure that it was a gift from the spirits that you should "
      "not question?",
      "keep it to yourself, hoping to sell the secret one day to the highest bidder?",
      "write the method down and study how it works before you say anything?"},
     {{0, -1, 1, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 1, -1},
      {0, 1, -1, 0, 0, -1, 0, 1, 0},
      {0, 1, 0, 0, 0, 0, 0, -1, 0}}},
    // 50
    {"After many years of toil, you have learned all your master can teach you, but "
     "he asks you to stay on as his assistant. Will you...",
     {"thank your master politely and leave, your head so full of plans that you "
      "hardly see the road?",
      "seek to learn more from him, sure that patient work will always teach you "
      "something new?",
      "slay your master so that his secrets and his fortune are yours alone?",
      "seek out a new master in a distant city?"},
     {{0, 0, 1, 0, 0, 0, 0, 0, -1},
      {0, 0, 1, 0, 0, 0, 0, -1, 0},
      {1, 0, 0, 0, 1, 0, 0, -2, 0},
      {0, 1, 0, 0, 0, 0, 0, -1, 0}}},
};

}  // namespace varn

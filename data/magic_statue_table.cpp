// Every magic statue kind: what the PC sees when stepping onto it, what is
// carved at its foot, and the one action that wakes it. The pictures and
// sayings are meant as clues: a thoughtful player can guess from them what
// a statue wants and, roughly, what it gives.
#include "data/magic_statue_table.h"

namespace varn {

// Pairs a description, an inscription and a waking trigger for each statue kind, as constant data
// with no logic of its own. A kind is identified only by its position: the numbers beside the rows
// are plain comments, so inserting or removing a row in the middle renumbers every later kind,
// while 268 stays the last index only if the order is kept. Surplus rows beyond
// kMagicStatueTableSize fail to compile, but missing ones are silently filled with
// empty-initialized entries at the end. An inscription may be an empty string, as in row 5. Rows
// 53 and 149 carry percent-delimited markers such as %pcn% inside their text, which must be kept
// exactly as spelled.
const std::array<MagicStatueDefinition, kMagicStatueTableSize> MagicStatueTable = {{
    // 0
    {"A kneeling seer with her hands pressed together in prayer. Her eyes are closed, but a third eye, "
     "open and lidless, has been carved in the middle of her brow.",
     "Pray, and the hidden will be shown",
     kStatueTriggerPrayAnswers},
    // 1
    {"It shows a stooped gardener sowing seeds from a stone sack. The sack is cracked along its seam, as "
     "if a good blow would split it open.",
     "Break me, and the earth will thank you",
     kStatueTriggerKick},
    // 2
    {"A slender messenger kneels with bowed head, hands folded. Small wings sprout from the heels of his "
     "sandals.",
     "Pray, and your feet will never be late again",
     kStatueTriggerPrayAnswers},
    // 3
    {"A grinning jester sits cross-legged behind three upturned cups. One of his feet sticks out, daring "
     "anyone passing to kick it.",
     "Under one cup a prize, under one a blade, under one the wind",
     kStatueTriggerKick},
    // 4
    {"A burly smith stands over an anvil, a half-finished long sword held across it. His free hand is "
     "balled into a fist, but the hammer has fallen at his feet.",
     "A good blade is knocked into shape",
     kStatueTriggerKick},
    // 5
    {"A hunched figure wrapped from head to foot in chains. Its fingers end in long hooked nails, and the "
     "stone of the base is scored all around it.",
     "",
     kStatueTriggerWait},
    // 6
    {"A round-bellied monk raises a tankard high and grins with half-closed eyes. He leans against a "
     "barrel that has been carved with a boot print.",
     "Merry heads ache in the morning, but they are blessed",
     kStatueTriggerKick},
    // 7
    {"A kindly old woman sits on a bench with a lantern in her lap. Her face is patient, as if she has "
     "waited here a long time for someone who needs her.",
     "Sit a while, and let the shadow pass",
     kStatueTriggerWait},
    // 8
    {"A robed mage stands with both palms raised and open, as if ready to catch something thrown at him.",
     "Feed me a spell, if you have one to spare",
     kStatueTriggerCast},
    // 9
    {"A solitary siren sits atop a pile of bones.",
     "",
     kStatueTriggerWait},
    // 10
    {"A thin old man holds out an empty quiver full of holes. Thin stone rods lie scattered around his "
     "feet.",
     "What sparks from a rod is lost in me",
     kStatueTriggerZap},
    // 11
    {"It shows a cat curled up asleep on a cushion, one ear twitching. Its claws are just showing from "
     "under its paws.",
     "Soft fur, sharp claws",
     kStatueTriggerKick},
    // 12
    {"It looks like a mad wizard ripping pages out of a spellbook.",
     "Knowledge is a finite resource: the more you learn, the more you forget",
     kStatueTriggerKick},
    // 13
    {"A runner crouches at a line scratched into the stone, waiting for a starting signal that never "
     "comes. An hourglass is set beside her.",
     "The swift are those who know when to wait",
     kStatueTriggerWait},
    // 14
    {"A fat merchant kneels with his hands clasped, an open coffer before him. Coins spill over its rim "
     "and out across the base.",
     "Ask the heavens for gold, and see who answers",
     kStatueTriggerPrayAnswers},
    // 15
    {"A cook of enormous girth sits at a table laden with roasts, pies and cakes. He looks up at you and "
     "beckons you to sit and wait for the next course.",
     "Stay for the next course",
     kStatueTriggerWait},
    // 16
    {"A sneering figure with too many arms, all of them of different lengths. One leg is drawn back as if "
     "it is about to kick you first.",
     "Strike me, and become a little more like me",
     kStatueTriggerKick},
    // 17
    {"A priest kneels with an unrolled scroll in both hands, his lips parted in prayer. The scroll's "
     "letters are carved so fine you can almost read them.",
     "The faithful are answered in writing",
     kStatueTriggerPrayAnswers},
    // 18
    {"A thin monk kneels with a wooden bowl held out before him. In the bowl lies a single stone loaf of "
     "bread.",
     "Pray, and the bowl is filled",
     kStatueTriggerPrayAnswers},
    // 19
    {"It depicts a weary porter, bent nearly double under a pack twice his size. A polished plaque is set "
     "into the base beneath him.",
     "He who rests beside me carries more",
     kStatueTriggerWait},
    // 20
    {"A gaunt figure kneels with its ribs showing, stretching a bony hand upwards as if begging for one "
     "more breath.",
     "Another breath, and another, whatever it costs",
     kStatueTriggerPrayAnswers},
    // 21
    {"A shepherd sits huddled on a rock, a thick blanket wrapped over his head and shoulders against a "
     "storm that is carved as slanting lines of rain.",
     "Those who wait out the storm stay dry",
     kStatueTriggerWait},
    // 22
    {"It is shaped like a perfect hemisphere, made from some unknown metal. Though its surface is "
     "tarnished, you can still see your distorted reflection.",
     "",
     kStatueTriggerKick},
    // 23
    {"A wrestler stands with his feet apart and his shoulders lowered, as if daring you to knock him over.",
     "Push against me, and take my strength when I fall",
     kStatueTriggerKick},
    // 24
    {"A plump old man dozes in a deep armchair with a blanket over his knees. A feather duster hangs from "
     "his hand and the stone around him looks dusty.",
     "Stay, be warm, mind the dust",
     kStatueTriggerWait},
    // 25
    {"A huntress sleeps sitting up against a tree stump. Her long locks of hair spill over a bow in her "
     "lap, and an arrow is still nocked on its string.",
     "Do not wake the hunter unless you wish to dream",
     kStatueTriggerKick},
    // 26
    {"A small cat crouches low, its tail high and its eyes fixed on your boots, ready to pounce at the "
     "first thing that moves.",
     "Kamikaze, bravest of cats",
     kStatueTriggerKick},
    // 27
    {"A robed figure stands inside a ring of stone flames, head bowed. A raven is perched on its shoulder.",
     "The fire knows its own; the raven knows the rest",
     kStatueTriggerPrayAnswers},
    // 28
    {"A scholar kneels in prayer with an open book balanced on top of his head.",
     "Pray for wisdom, and the book will not fall",
     kStatueTriggerPrayAnswers},
    // 29
    {"A headsman leans on his axe, a hood over his face. A noose hangs loosely from his belt.",
     "Every neck has its day",
     kStatueTriggerKick},
    // 30
    {"A man stands with a blindfold tied tightly over his eyes. He points at the empty air beside him.",
     "Knock the cloth from my eyes, and see what I see",
     kStatueTriggerKick},
    // 31
    {"A hooded figure pinches the wick of a candle between two fingers. The flame is carved as a tiny curl "
     "of smoke.",
     "Stay, and the light will go",
     kStatueTriggerWait},
    // 32
    {"A young woman kneels in chains, her hands joined in prayer. Her stone face is turned upward, "
     "pleading for release.",
     "Pray for the prisoner's freedom",
     kStatueTriggerPrayGoesOn},
    // 33
    {"A fisherman sits on an upturned bucket, holding a rod whose line hangs into nothing. He wears a wide "
     "and peaceful smile.",
     "Nothing to catch, nothing to lose",
     kStatueTriggerWait},
    // 34
    {"A tiny dragon curls inside a cracked egg shell. The shell is thin, and one more knock would surely "
     "break it open.",
     "Give me a tap, I wish to see the world",
     kStatueTriggerKick},
    // 35
    {"A single boot, taller than a man, stands on the base. It has small wings carved at its heel.",
     "One good kick, one good step",
     kStatueTriggerKick},
    // 36
    {"An athlete kneels with a laurel wreath held above his head. Every muscle of his body is carved in "
     "exact detail.",
     "The gods reward those who train",
     kStatueTriggerPrayAnswers},
    // 37
    {"A timid figure cowers with its arms over its face, as if expecting to be struck. Its features look "
     "strangely like your own.",
     "Overcome your weakness",
     kStatueTriggerKick},
    // 38
    {"A smiling girl sits on the edge of a dry fountain and holds out a ripe apple. She seems to be "
     "waiting for someone to rest beside her.",
     "Sit with me and share my fruit",
     kStatueTriggerWait},
    // 39
    {"A fairy dragon lies basking on a low garden wall, its wings folded and its eyes half closed.",
     "A patient friend is found by a patient friend",
     kStatueTriggerWait},
    // 40
    {"A donkey stands with its head down and its legs locked stubbornly straight.",
     "It will not move, whatever you do",
     kStatueTriggerKick},
    // 41
    {"A horned imp kneels with its hands pressed together in a mockery of prayer. It is grinning from ear "
     "to ear.",
     "Who answers the prayers of fools?",
     kStatueTriggerPrayAnswers},
    // 42
    {"A figure with four faces looks to the four corners of the world: one burns, one is covered in frost, "
     "one drips and one crackles. Rows of runes run around the foot.",
     "Rest here, and read what the feet remember",
     kStatueTriggerWait},
    // 43
    {"It is a cairn of rough stones stacked into the shape of a man. The stones look as though they would "
     "come apart at a touch.",
     "",
     kStatueTriggerKick},
    // 44
    {"An owl perches on a lectern, its wings spread as if in blessing over an open book.",
     "Pray, and learn",
     kStatueTriggerPrayAnswers},
    // 45
    {"A knight in black armour stands with an empty scabbard. His eye sockets are pools of deep shadow.",
     "Wait, and let the dark come in",
     kStatueTriggerWait},
    // 46
    {"A twisted tree with a man's face grown into its bark. Its roots writhe like legs.",
     "",
     kStatueTriggerKick},
    // 47
    {"A large stone doll sits with its legs stuck out. Two shiny white stones have been set into it as "
     "eyes.",
     "My eyes are loose",
     kStatueTriggerKick},
    // 48
    {"A jester stands bent over, looking back over his shoulder with a silly grin. Carved on his behind is "
     "a crude boot print.",
     "Kick me, friend",
     kStatueTriggerKick},
    // 49
    {"A man gazes into a hand mirror with a puzzled frown, as though he has never seen his face before.",
     "Look closer at yourself, or be shaken until you do",
     kStatueTriggerKick},
    // 50
    {"A penitent in a hair shirt kneels beneath a great bronze bell that hangs from a stone frame. The "
     "clapper is missing.",
     "Ring me, and pay for your sins with pain",
     kStatueTriggerKick},
    // 51
    {"A drakeling warrior sits on a stone step and polishes a curved throwing blade. His scales look worn "
     "and his smile is not friendly.",
     "A gift for the patient, a curse for the greedy",
     kStatueTriggerWait},
    // 52
    {"A librarian has fallen asleep in a chair with a thick book open on her lap. Shelves of books are "
     "carved behind her.",
     "Wait quietly, and be lent a book",
     kStatueTriggerWait},
    // 53
    {"It looks like a man wearing immaculate clothes. You feel as if he disapproves of your beggar look. "
     "It seems to look right into your soul. You feel as if it knows all your deepest secrets and desires. "
     "Better than you do.",
     "You rang, %mm%?",
     kStatueTriggerWait},
    // 54
    {"An aged king in mithril mail sits on a stone throne, looking at the door as if he expects a hero to "
     "return. Beside the throne lies an empty weapon rack.",
     "We waited for you",
     kStatueTriggerWait},
    // 55
    {"Two figures kneel side by side, their hands joined in a single prayer.",
     "Pray, and you will not walk alone",
     kStatueTriggerPrayAnswers},
    // 56
    {"A figure of some long-forgotten ruler, cracked from head to toe. Pieces of stone have already fallen "
     "from its face.",
     "",
     kStatueTriggerKick},
    // 57
    {"A sentry sits slumped against his spear, fast asleep.",
     "Wake me when it is over",
     kStatueTriggerWait},
    // 58
    {"A jolly baker sits with a tray of fresh loaves on his knees. The scent of warm bread seems to come "
     "from the stone.",
     "Stay, and you will not leave hungry",
     kStatueTriggerWait},
    // 59
    {"A traveller is caught in mid-stride, and half of his body seems to fade away into the stone behind "
     "him.",
     "A good kick sends you far",
     kStatueTriggerKick},
    // 60
    {"A man's face is carved in agony, his mouth open in a silent scream, his hands clasped in prayer. His "
     "marble eyes are closed.",
     "Pray for the lost soul",
     kStatueTriggerPrayAnswers},
    // 61
    {"A nun kneels with her hands folded and her head bowed.",
     "Silence is also an answer",
     kStatueTriggerPrayAnswers},
    // 62
    {"A knight holds a long sword loosely in an outstretched hand. His other hand points down at a heap of "
     "bones at his feet.",
     "The blade belongs to whoever can take it",
     kStatueTriggerKick},
    // 63
    {"A mage with his mouth open mid-incantation, his hands frozen in a gesture.",
     "Finish my spell",
     kStatueTriggerCast},
    // 64
    {"A lady sits before a stone mirror, touching her bare throat with one hand.",
     "Wait for the jewel to be given",
     kStatueTriggerWait},
    // 65
    {"A woman stands behind a great wheel, her hand on its rim. One side of the wheel is carved with suns, "
     "the other with skulls.",
     "The wheel turns for those with power",
     kStatueTriggerWait},
    // 66
    {"A hooded figure holds out an empty, open book. Its fingers are like hooks.",
     "Give me your spells",
     kStatueTriggerCast},
    // 67
    {"An astrologer gazes upward through a long tube. Tentacles curl out from beneath his robe.",
     "Wait for the stars, child of chaos",
     kStatueTriggerWait},
    // 68
    {"A healer kneels in prayer with one hand held out in blessing. The hand is withered and rotting.",
     "Every cure has its price",
     kStatueTriggerPrayAnswers},
    // 69
    {"A stubborn mule stands with its head turned round, its hind legs ready to kick.",
     "Kick me and I kick you",
     kStatueTriggerKick},
    // 70
    {"A priest swings a censer on a chain. Smoke carved from stone curls up around his head.",
     "Kick, and the gods will speak",
     kStatueTriggerKick},
    // 71
    {"A huge stone egg, cracked in several places. Something with many limbs seems to press against the "
     "shell from within.",
     "Do not break the egg",
     kStatueTriggerKick},
    // 72
    {"A weeping maiden sits on a low wall, her face in her hands.",
     "",
     kStatueTriggerWait},
    // 73
    {"A sage with a dozen eyes across his face kneels in prayer. Each eye looks in a different direction.",
     "Pray, and learn what should not be known",
     kStatueTriggerPrayAnswers},
    // 74
    {"An appraiser sits behind a small table with a monocle in one eye and a gem held up to the light.",
     "All things are known to those who wait",
     kStatueTriggerWait},
    // 75
    {"A robed sage stands with crossed arms and a scornful look. His robe is carved in dark stone.",
     "I do not welcome visitors",
     kStatueTriggerKick},
    // 76
    {"A lonely man sits on a stone bench, leaving room for one more beside him.",
     "Wait here, and a friend will come",
     kStatueTriggerWait},
    // 77
    {"It looks like an evil clown juggling human skulls.",
     "Gravity sucks",
     kStatueTriggerWait},
    // 78
    {"A young apprentice holds his hands out towards you, eager to see some magic.",
     "Show me a trick",
     kStatueTriggerCast},
    // 79
    {"An old man sits on a bench, looking at a young boy who is his mirror image.",
     "Rest here, and time will run backwards",
     kStatueTriggerWait},
    // 80
    {"A mother stands with her arms open wide, a warm smile on her face.",
     "Love your mother",
     kStatueTriggerKick},
    // 81
    {"A twisted figure holds a wand bent into a spiral. Its eyes are crossed.",
     "Zap me if you want a headache",
     kStatueTriggerZap},
    // 82
    {"An acrobat balances on one hand on the tip of a stone pole.",
     "Stand still, and learn balance",
     kStatueTriggerWait},
    // 83
    {"A crowned squirrel sits on a throne of acorns, surrounded by a court of smaller stone squirrels.",
     "Long live the Squirrel King",
     kStatueTriggerKick},
    // 84
    {"A paladin kneels in prayer, a shield carved with a bright sun on his back.",
     "The lawful gods hear the prayers said here",
     kStatueTriggerPrayGoesOn},
    // 85
    {"A stern teacher sits on a stool with a long staff across his knees. Half of his body seems to be "
     "somewhere else.",
     "Teach yourself to go where you want, then come back",
     kStatueTriggerWait},
    // 86
    {"A robed figure made entirely of packed dust stands with an hourglass in its hand. Dust trickles from "
     "its fingers.",
     "All returns to me",
     kStatueTriggerWait},
    // 87
    {"A healer in a white robe stands with her hands held out, palms upward.",
     "Rest here, unless you walk with chaos",
     kStatueTriggerWait},
    // 88
    {"A stone hound sleeps with its nose on its paws.",
     "",
     kStatueTriggerWait},
    // 89
    {"A veiled goddess stands beneath a crescent moon, a finger held to her lips.",
     "Pray to the night, and the night will show you",
     kStatueTriggerPrayAnswers},
    // 90
    {"A fire priest kneels with a brazier held above his head. Stone flames leap from it almost to the "
     "ceiling, and the floor around him is scorched black.",
     "Pray for fire, and fire will come",
     kStatueTriggerPrayAnswers},
    // 91
    {"A broad-shouldered warrior stands with his hand on the hilt of a short sword. The blade is sunk into "
     "the stone of his own chest, as if he were its sheath.",
     "Break the sheath to free the blade",
     kStatueTriggerKick},
    // 92
    {"A great cat with long legs and a spotted hide lies stretched out at rest, its head raised and "
     "watchful.",
     "The fastest hunter rests the longest",
     kStatueTriggerWait},
    // 93
    {"A salamander is coiled round a kneeling figure like a scarf. The figure's face is calm and its hands "
     "are folded in prayer.",
     "Prayer cools the burning",
     kStatueTriggerPrayAnswers},
    // 94
    {"Two identical figures stand back to back. Each holds exactly the same thing in its hand, but the "
     "stone has worn away too much to tell what it is.",
     "Twice is better than once",
     kStatueTriggerWait},
    // 95
    {"A woman lies stretched out on a stone blanket under a large carved sun. Her face is turned up to its "
     "rays and her nose is peeling.",
     "Sit in the sun, but not too long",
     kStatueTriggerWait},
    // 96
    {"A girl sits on a low stool, knitting a scarf that pours over her knees and across the floor.",
     "",
     kStatueTriggerWait},
    // 97
    {"A strongman holds a boulder over his head. His legs are planted wide, and his knees tremble as if "
     "one push would bring him down.",
     "Test your strength against mine",
     kStatueTriggerKick},
    // 98
    {"A priest holds a holy symbol high while his sandalled feet crush a pile of skulls.",
     "The dead shall not stand where I am prayed to",
     kStatueTriggerPrayAnswers},
    // 99
    {"A merchant sits with a pair of scales in one hand and a four-leaf clover in the other. He smiles at "
     "you as if you were his best customer.",
     "Good fortune, good prices",
     kStatueTriggerWait},
    // 100
    {"An overloaded fruit cart with one wheel missing. A beehive hangs from the shaft, and a few stone "
     "bees crawl over the melons.",
     "Shake the cart and see what falls out",
     kStatueTriggerKick},
    // 101
    {"A prophet stands with one hand shading his eyes, staring a single step ahead of himself. One of his "
     "feet is lifted, as if he already knew where it would land.",
     "A kick ahead of the rest",
     kStatueTriggerKick},
    // 102
    {"A chubby cherub kneels in prayer with a broad, warm smile.",
     "Smile when you pray",
     kStatueTriggerPrayGoesOn},
    // 103
    {"A grim warrior sits on a rock, his jaw set and his fists clenched on his knees. He looks as if "
     "nothing could make him give up.",
     "Sit with me, and do not yield",
     kStatueTriggerWait},
    // 104
    {"A bent old porter stands with a thick leather belt slung low round his hips. It hangs so loosely "
     "that it looks ready to fall at the slightest shake.",
     "",
     kStatueTriggerKick},
    // 105
    {"A runner kneels with her forehead to the ground, her legs tensed to spring up the moment her prayer "
     "is done.",
     "Ask for haste, and ask again when it is gone",
     kStatueTriggerPrayAnswers},
    // 106
    {"A horse stands with its head down and its hind legs lifted off the ground, its ears laid back.",
     "Mind the hooves",
     kStatueTriggerKick},
    // 107
    {"A priest holds his hands over a tall stack of books, blessing them one by one.",
     "Pray, and your books will be blessed",
     kStatueTriggerPrayAnswers},
    // 108
    {"A beautiful youth stands with one hand on his hip. His flawless face is covered by a web of fine "
     "cracks, as if the least blow would shatter it.",
     "Beauty is fragile",
     kStatueTriggerKick},
    // 109
    {"A woman holds a slender wand to her lips as if she were about to breathe life into it.",
     "Zap me and be refreshed",
     kStatueTriggerZap},
    // 110
    {"A scholar stands with one hand raised to his brow, which is carved as if it were glowing. His other "
     "hand is open, waiting to receive a spell.",
     "Cast at me, and be clever for a while",
     kStatueTriggerCast},
    // 111
    {"A fat sewer worker sits on a cask with a short pipe sticking out of his belly. The smell around him "
     "is awful, even from stone.",
     "Do not kick the cask",
     kStatueTriggerKick},
    // 112
    {"A knight stands with a long sword held upright before him. The blade is cased in stone except for a "
     "gleam of bright metal at the tip.",
     "The sword is free to the one who frees it",
     kStatueTriggerKick},
    // 113
    {"A figure kneels in prayer. Four long shadows, carved into the floor, stretch out behind it in four "
     "directions, and each has its own mouth.",
     "Only the doomed are safe",
     kStatueTriggerPrayAnswers},
    // 114
    {"A thinker sits with his chin on his fist, lost in thought.",
     "Think, and wait for the idea",
     kStatueTriggerWait},
    // 115
    {"A hunter kneels at the edge of a carved forest. Behind him, a huge beast with glowing eyes is barely "
     "visible among the trees.",
     "Pray, and something out there will watch over you",
     kStatueTriggerPrayAnswers},
    // 116
    {"A ratling is frozen in stone in mid-flight, a look of terror on its face. Its tail has broken off "
     "and lies beside it.",
     "Pray for him if you dare",
     kStatueTriggerPrayAnswers},
    // 117
    {"A smiling host holds out a full goblet and a plate of sweetmeats. He seems to be waiting for his "
     "guests.",
     "Welcome, friend, the table is set",
     kStatueTriggerWait},
    // 118
    {"A knight crouches behind a tower shield that is taller than he is. The shield is dented all over.",
     "Strike the shield and learn to defend",
     kStatueTriggerKick},
    // 119
    {"A beaten soldier sits slumped on the ground, his helmet in his lap and his sword broken beside him.",
     "All is lost",
     kStatueTriggerWait},
    // 120
    {"A centaur kneels in prayer with its front legs bent. Its face is turned up and its eyes are wide, as "
     "if it heard something far away.",
     "Listen to the hooves",
     kStatueTriggerPrayAnswers},
    // 121
    {"A sorceress kneels with a glowing orb cupped in her hands, her eyes closed in prayer.",
     "Pray for power, and pray again tomorrow",
     kStatueTriggerPrayAnswers},
    // 122
    {"A tall oil lamp sits on a pedestal. A stone genie is curled round it like a wisp of smoke, one eye "
     "open.",
     "A hard rub, or a harder knock",
     kStatueTriggerKick},
    // 123
    {"A clumsy wizard trips over the hem of his own robe, his arms flailing and his hat falling off.",
     "Careful with your spells",
     kStatueTriggerCast},
    // 124
    {"An old weapons master sits cross-legged, with swords, axes, bows and spears laid out in a circle "
     "around him.",
     "Sit with me and remember every fight",
     kStatueTriggerWait},
    // 125
    {"A tax collector sits at a little desk with an open ledger and an empty purse, waiting.",
     "Wait, and lighten your load",
     kStatueTriggerWait},
    // 126
    {"A faceless figure stands with its arms by its sides. Its shape seems to shift a little whenever you "
     "move, as if it were copying you.",
     "",
     kStatueTriggerWait},
    // 127
    {"A fat jester kneels in a parody of prayer, holding his sides with laughter.",
     "Pray, and I will laugh",
     kStatueTriggerPrayAnswers},
    // 128
    {"A robed mage stands with outstretched arms. Fine lines carved across the floor run from every corner "
     "of the room into his fingertips.",
     "Cast here, and the room will remember",
     kStatueTriggerCast},
    // 129
    {"A juggler spins a dozen stone tops on the tips of his fingers. His eyes are spinning too.",
     "Round and round and round",
     kStatueTriggerWait},
    // 130
    {"A lady holds a hand over one eye. The other eye is open wide and stares past you at something you "
     "cannot see.",
     "Wait here to see more, wait again to see less",
     kStatueTriggerWait},
    // 131
    {"A stone table with two chairs, one of them pushed back as if someone had just left.",
     "",
     kStatueTriggerWait},
    // 132
    {"A gnome holds a jar of sweets to his chest. One of his feet is stretched out towards you.",
     "Sweet things for the lucky",
     kStatueTriggerKick},
    // 133
    {"A bard kneels with her hands folded in prayer. There is an empty space in her lap where an "
     "instrument used to rest.",
     "Pray, and play Silvane",
     kStatueTriggerPrayAnswers},
    // 134
    {"A pale swordsman with sunken cheeks holds a gleaming broadsword by its blade. Frost covers the stone "
     "of his hands.",
     "It feeds, and it will feed",
     kStatueTriggerWait},
    // 135
    {"A jeweller holds out a tray of amulets on fine chains. A bundle of wands is carved in her other hand.",
     "One charge for one amulet",
     kStatueTriggerZap},
    // 136
    {"A figure of crumbling sandstone with its arms raised to its face. The dust at its feet is thick, and "
     "more trickles down with every breath of air.",
     "Stand too close, and you will see nothing",
     kStatueTriggerWait},
    // 137
    {"A nurse kneels in prayer with rolls of bandages in her lap.",
     "Pray, and be healed",
     kStatueTriggerPrayGoesOn},
    // 138
    {"A massive giant sits with his arms crossed. His legs are sunk deep into the floor.",
     "Immovable",
     kStatueTriggerKick},
    // 139
    {"A smiling gem trader kneels and holds out a tray of glittering stones. His other hand is behind his "
     "back, with its fingers crossed.",
     "Pray for treasure",
     kStatueTriggerPrayAnswers},
    // 140
    {"A giant crouches with both palms pressed flat on the ground, as if holding the floor down.",
     "Shake the giant and shake the world",
     kStatueTriggerKick},
    // 141
    {"A black cat sits on a broken mirror, staring at you with narrowed eyes.",
     "",
     kStatueTriggerKick},
    // 142
    {"A winged guardian stands with its arms spread wide, as if shielding someone behind it.",
     "Wait, and be guarded",
     kStatueTriggerWait},
    // 143
    {"A war drummer stands with his sticks raised. The drum on his belly is covered in carved fists.",
     "Cast, and start the fight",
     kStatueTriggerCast},
    // 144
    {"A tall queen stares straight ahead with wide, burning eyes. Those who stood before her seem to have "
     "been either struck down or driven mad.",
     "Look into my eyes",
     kStatueTriggerWait},
    // 145
    {"A whirlwind of stone with a screaming face in its middle.",
     "Kick the storm and the storm carries you",
     kStatueTriggerKick},
    // 146
    {"A thin man catches stone sparks in a cupped hand. They run through his fingers.",
     "Magic flows through me and away",
     kStatueTriggerCast},
    // 147
    {"A dark elven woman sits on a throne of twisted stone, one hand raised in greeting.",
     "The daughters of the dark wait for their own",
     kStatueTriggerWait},
    // 148
    {"A tall stone post, capped with a rusty iron spike like a lightning rod.",
     "",
     kStatueTriggerZap},
    // 149
    {"It depicts a %pcr% %pcc%.",
     "%pcn%",
     kStatueTriggerKick},
    // 150
    {"A man with a clock face for a head sits on a bench. Its hands have stopped.",
     "Time stops for those who wait",
     kStatueTriggerWait},
    // 151
    {"A cracked figure points down at a deep stairway carved in the floor of its base.",
     "Deeper, deeper",
     kStatueTriggerKick},
    // 152
    {"A pair of lovers sit in an embrace, gazing into each other's eyes.",
     "Love heals, love confuses",
     kStatueTriggerWait},
    // 153
    {"An orc smith sits by a stone anvil, a big hammer resting on his shoulder.",
     "Wait, and rust flies away",
     kStatueTriggerWait},
    // 154
    {"A figure stands pierced by many thorns. Drops of blood are carved in red stone.",
     "Kick me and bleed",
     kStatueTriggerKick},
    // 155
    {"A cobbler sits with a pair of boots on his knees and a grin on his face.",
     "Mind your feet",
     kStatueTriggerKick},
    // 156
    {"A king with golden hands sits on a throne. Everything around him is gilded.",
     "Kick, and all around turns to gold",
     kStatueTriggerKick},
    // 157
    {"A mother bear kneels with her cubs gathered around her, her great head bowed.",
     "Pray for a friend in the wild",
     kStatueTriggerPrayAnswers},
    // 158
    {"A horse rears with its front legs in the air.",
     "A swift kick for a swift step",
     kStatueTriggerKick},
    // 159
    {"A hooded skeleton sits on a stone chair, an hourglass in its lap nearly empty.",
     "",
     kStatueTriggerWait},
    // 160
    {"A jackal-headed priest kneels in prayer. A small jackal lies at his side.",
     "Pray for a companion",
     kStatueTriggerPrayGoesOn},
    // 161
    {"A sly thief crouches with a bulging bag over his shoulder. He looks ready to run at the first flash "
     "of magic.",
     "Stolen goods for a spell",
     kStatueTriggerCast},
    // 162
    {"A lamplighter holds his pole up to an unlit lamp.",
     "Kick him and see the light",
     kStatueTriggerKick},
    // 163
    {"A plain stone bench, worn smooth.",
     "",
     kStatueTriggerKick},
    // 164
    {"A swordsman kneels and offers his blade, hilt first.",
     "Pray, and take it, or lose it",
     kStatueTriggerPrayAnswers},
    // 165
    {"A snail the size of a dog, carved in grey stone.",
     "",
     kStatueTriggerKick},
    // 166
    {"A churning shape of stone with no fixed form, all mouths and limbs.",
     "Chaos breeds chaos",
     kStatueTriggerKick},
    // 167
    {"A defiant warrior stands with his sword drawn, facing a crowd of carved enemies.",
     "Stand against them all",
     kStatueTriggerKick},
    // 168
    {"A giant raises a two-handed sword high above his head. Stone lightning strikes its blade.",
     "Strike, and the storm falls at my feet",
     kStatueTriggerKick},
    // 169
    {"A stone coffin stands upright, its lid slightly ajar.",
     "Leave the dead in peace",
     kStatueTriggerKick},
    // 170
    {"A fencing master stands with his blade raised in salute.",
     "Wait, and my pupils will come",
     kStatueTriggerWait},
    // 171
    {"A miner leans on his pickaxe, a lantern hanging from his belt.",
     "Dig deep",
     kStatueTriggerKick},
    // 172
    {"An empty hooded cloak stands upright, without a body inside.",
     "Kick me and vanish",
     kStatueTriggerKick},
    // 173
    {"A gaunt mage holds up a huge glowing orb. His body is withered to skin and bone.",
     "Power for a price",
     kStatueTriggerWait},
    // 174
    {"A moneylender peers through a jeweller's loupe at a coin.",
     "Knock, and learn the price of things",
     kStatueTriggerKick},
    // 175
    {"A squat stone golem sits with its hands on its knees, looking bored.",
     "Doop",
     kStatueTriggerKick},
    // 176
    {"A grave digger leans on a shovel, his boots deep in the earth.",
     "Kick me and dig",
     kStatueTriggerKick},
    // 177
    {"A young woman holds an empty cage, as if hoping to catch a spell in it.",
     "",
     kStatueTriggerCast},
    // 178
    {"A climber kneels at the foot of a steep carved cliff, her rope coiled over her shoulder.",
     "Pray, and find the way up",
     kStatueTriggerPrayAnswers},
    // 179
    {"A monk kneels with one finger held against his lips.",
     "Pray in silence",
     kStatueTriggerPrayAnswers},
    // 180
    {"A dryad stands among carved ferns. Her hair is a tangle of fronds that droops over her eyes, and she "
     "holds out her open hands as if to take something from you.",
     "Spend a spell on the forest, and the forest closes your eyes",
     kStatueTriggerCast},
    // 181
    {"A bull-headed demon sits with its wrists bound behind its back and its chin sunk on its chest, as if "
     "asleep. Its chains are thin and worn, and its hooves rest near the edge of the base.",
     "Here sleeps Grushtak. Do not wake him",
     kStatueTriggerKick},
    // 182
    {"A man with a beard of icicles holds out a wand. Frost has been carved all along its length, and his "
     "breath is a cloud of stone.",
     "Zap, and winter takes your wand for its own",
     kStatueTriggerZap},
    // 183
    {"A mage sits cross-legged in deep meditation, bathed in a beam of light that falls from a carved "
     "window above. He does not seem able to move.",
     "Sit in the light and be filled",
     kStatueTriggerWait},
    // 184
    {"A small, soft-looking figure of grey clay, hardly taller than your knee. It looks as if it would "
     "squash under a boot.",
     "",
     kStatueTriggerKick},
    // 185
    {"A young couple walk hand in hand, carved in the middle of their first kiss. The girl wears a wreath "
     "of flowers.",
     "Pray, and remember your first love",
     kStatueTriggerPrayGoesOn},
    // 186
    {"A tavern keeper kneels and raises a foaming tankard towards the ceiling, as if offering it to the "
     "gods.",
     "To the gods of good cheer",
     kStatueTriggerPrayAnswers},
    // 187
    {"A silent merchant holds a finger to his lips. On the counter before him lie two identical bundles "
     "where there should be one.",
     "Say nothing, and have twice as much",
     kStatueTriggerWait},
    // 188
    {"A tall, thin figure is wrapped in a stone shroud. Under its hood there is only darkness, and the air "
     "around it is cold.",
     "",
     kStatueTriggerKick},
    // 189
    {"A pilgrim kneels with his staff laid beside him and his hands resting on his knees.",
     "",
     kStatueTriggerPrayAnswers},
    // 190
    {"A beggar sits cross-legged with a tin cup held out. A single coin lies in its bottom.",
     "Patience pays, a little",
     kStatueTriggerWait},
    // 191
    {"A master smith sits on a stool with a hammer in one hand and a sword blade in the other, squinting "
     "along its edge.",
     "Sit by the forge, and it will judge you as you judge a blade",
     kStatueTriggerWait},
    // 192
    {"A wizard seems to be fading away: his legs and his hands are only faint outlines in the stone, and "
     "his face looks tired and grey.",
     "Cast, and become like me",
     kStatueTriggerCast},
    // 193
    {"A boxer stands with his fists raised and his chin in the air. His straight, proud nose is the only "
     "part of him not worn smooth.",
     "Strike the face and feel the blow",
     kStatueTriggerKick},
    // 194
    {"A dragon lies coiled on a hoard of coins. Its scales are carved as small wheels that turn into one "
     "another, round and round its body.",
     "Zap, and take what your deeds have earned",
     kStatueTriggerZap},
    // 195
    {"A saint kneels in prayer, but her body is slowly twisting into something else: one arm has too many "
     "joints and her halo is covered in spikes.",
     "Pray, and be changed",
     kStatueTriggerPrayAnswers},
    // 196
    {"A woman holds a lantern high towards the sky. Stars are carved all around her, and her face is calm "
     "and hopeful.",
     "Wait, and the light of Fate will find you",
     kStatueTriggerWait},
    // 197
    {"A round pot stands on three short legs, its lid sealed with wax. Flames are carved all over its "
     "belly.",
     "Do not kick the pot",
     kStatueTriggerKick},
    // 198
    {"A gardener sits on a stone bench with a watering can at his feet. Vines climb over his shoulders and "
     "flowers grow from his hat.",
     "Sit a while, and your thumbs will turn green",
     kStatueTriggerWait},
    // 199
    {"A piper sits on a rock with his flute at his lips. His eyes are closed and his smile is a little "
     "wicked.",
     "Listen to the forbidden song",
     kStatueTriggerWait},
    // 200
    {"A rat catcher holds up a cage whose door hangs open. He looks at his own feet in alarm.",
     "They got out",
     kStatueTriggerKick},
    // 201
    {"A winged man stands on one foot at the top of a tall pinnacle, gazing into the sky.",
     "Wait, and the sky comes closer",
     kStatueTriggerWait},
    // 202
    {"A giant bears a stone roof on his shoulders. His face is calm and patient, and he does not seem to "
     "feel its weight.",
     "Wait, and be supported",
     kStatueTriggerWait},
    // 203
    {"A fire walker stands barefoot on glowing coals, her eyes closed and her face perfectly calm.",
     "Stand here, and learn to bear the heat",
     kStatueTriggerWait},
    // 204
    {"A figure kneels in prayer beneath a stone waterfall. Steam rises from its shoulders.",
     "Pray, and the fire in you will cool",
     kStatueTriggerPrayAnswers},
    // 205
    {"A brutish warrior with a thick skull and small eyes bares his teeth at you and slaps his own chest.",
     "Hit me and be like me",
     kStatueTriggerKick},
    // 206
    {"A banshee sits with her mouth opened wide in a frozen shriek. Her hands are clawed into her own hair.",
     "",
     kStatueTriggerWait},
    // 207
    {"A hermit kneels with his eyes shut tight, turned away from the world and paying no attention to "
     "anyone.",
     "",
     kStatueTriggerPrayAnswers},
    // 208
    {"A screaming figure whose face and limbs seem to change every time you look at them.",
     "Kick me and all will change",
     kStatueTriggerKick},
    // 209
    {"A man in fine robes stands very still, his eyes open and his face twisted with anger. His skin is "
     "carved darker than the rest of the stone.",
     "Freed from stone by a stranger's strength",
     kStatueTriggerWait},
    // 210
    {"A paladin in plain armour sits on a stone bench, his hand resting on the head of a wolf that lies at "
     "his feet.",
     "The lawful knight is never alone",
     kStatueTriggerWait},
    // 211
    {"A fat frog sits on a stone lily pad with its throat puffed out and its wide mouth curved in a smile.",
     "Berep",
     kStatueTriggerWait},
    // 212
    {"A generous lord kneels with an open chest before him, full of goods for the taking.",
     "Pray for a gift, and it will suit the depth you have reached",
     kStatueTriggerPrayAnswers},
    // 213
    {"A traveller stands on a great compass carved in the floor, one hand pointing at a distant place. A "
     "bundle of wands hangs from his belt.",
     "Zap here, and go wherever you want",
     kStatueTriggerZap},
    // 214
    {"A queen with a crown of icicles kneels in prayer. Frost covers the floor all around her.",
     "Pray for cold",
     kStatueTriggerPrayAnswers},
    // 215
    {"An old man scratches his head with a puzzled look. The scroll in his other hand is blank.",
     "What was I saying?",
     kStatueTriggerKick},
    // 216
    {"A toymaker sits among tiny carved figurines, a tray of small flasks at his side. He looks proud of "
     "his work.",
     "Knock on the toymaker's door",
     kStatueTriggerKick},
    // 217
    {"A figure stands looking back over its shoulder, its face full of fear.",
     "Someone is behind you",
     kStatueTriggerWait},
    // 218
    {"A child holds a small candle in a dark carved room and smiles bravely.",
     "The dark is only the dark",
     kStatueTriggerWait},
    // 219
    {"A figure juggles its own arms, legs and head, and it seems to enjoy it.",
     "Wait, and all is shuffled",
     kStatueTriggerWait},
    // 220
    {"A stone tree with thick foliage stands on the base. Among its leaves hangs a single blue fruit.",
     "Shake the tree",
     kStatueTriggerKick},
    // 221
    {"A judge holds a set of scales in one hand and rests the other on a sword.",
     "Rest here, if you walk the lawful road",
     kStatueTriggerWait},
    // 222
    {"An alchemist holds out a sealed flask, his other hand pressed against his heart. The flask is carved "
     "inside his chest.",
     "Break me, and drink",
     kStatueTriggerKick},
    // 223
    {"A jackal-headed guardian wears a heavy amulet round its neck. Jackals are carved lying about its "
     "feet, and its stone is already cracked in many places.",
     "Strike often, and at last I will give",
     kStatueTriggerKick},
    // 224
    {"A bearded sea king holds up a trident. His arms are as thick as ship's ropes.",
     "Kick the king of the waves and claim his strength",
     kStatueTriggerKick},
    // 225
    {"A figure stands with black ooze running from its eyes and mouth, pooling at its feet.",
     "",
     kStatueTriggerWait},
    // 226
    {"A plague doctor sits on a bench, his beaked mask turned towards you.",
     "Do not sit here too often",
     kStatueTriggerWait},
    // 227
    {"A shrieking chaos servant holds a flask out to you, while more of its kind peer out from behind its "
     "back.",
     "Take the cure and fight for it",
     kStatueTriggerKick},
    // 228
    {"A tapster sits on a big cask with a tap in its side. A stone puddle spreads beneath it.",
     "A kick for a drink",
     kStatueTriggerKick},
    // 229
    {"A teacher sits surrounded by the tools of every trade: a hammer, a quill, a harp, a rope and many "
     "more.",
     "Wait, and learn something new",
     kStatueTriggerWait},
    // 230
    {"A figure seems to flicker: it is carved in several places at once, one overlapping the other.",
     "",
     kStatueTriggerKick},
    // 231
    {"A titan stands with one foot raised, ready to stamp down on the floor.",
     "Do not wake the titan's foot",
     kStatueTriggerKick},
    // 232
    {"A girl stands on her toes and waves goodbye to someone far away.",
     "",
     kStatueTriggerWait},
    // 233
    {"A saint kneels with one hand held out, palm open. A broken chain dangles from her wrist.",
     "Pray, and fate will be mended",
     kStatueTriggerPrayAnswers},
    // 234
    {"A smiling thief stands with a dagger hidden behind his back.",
     "Strike from behind",
     kStatueTriggerKick},
    // 235
    {"A watcher with huge empty eyes stands over a small kneeling figure, which is turning to slip away.",
     "Only the nimble escape my gaze",
     kStatueTriggerPrayAnswers},
    // 236
    {"A pilgrim kneels before an empty plinth, where something once stood.",
     "",
     kStatueTriggerPrayAnswers},
    // 237
    {"A dancer balances on one leg on a round base, the other leg raised high behind her.",
     "Kick me and I kick back",
     kStatueTriggerKick},
    // 238
    {"A very old man leans on a stick, his back bent with years and his beard down to his knees.",
     "Kick, and feel the years",
     kStatueTriggerKick},
    // 239
    {"A giant foot, the size of a cart, with a huge big toe.",
     "",
     kStatueTriggerKick},
    // 240
    {"A small mountain of grey stone with a sleeping face in its side.",
     "Kick the mountain and it will shake",
     kStatueTriggerKick},
    // 241
    {"A frost maiden holds up both hands, a ring of ice on each.",
     "Strike for the rings of winter",
     kStatueTriggerKick},
    // 242
    {"A healer holds out a cup of water and a loaf of bread. Her face is full of pity.",
     "Wait, and be relieved",
     kStatueTriggerWait},
    // 243
    {"A blind pilgrim kneels with his head bowed and his hands folded.",
     "",
     kStatueTriggerPrayAnswers},
    // 244
    {"A traveller stands frozen, his cloak stiff with ice and his face turned blue.",
     "Do not linger here",
     kStatueTriggerWait},
    // 245
    {"A gate stands on its own, without a wall.",
     "",
     kStatueTriggerWait},
    // 246
    {"A figure with two faces: one remembers and smiles, one has forgotten and frowns. A spellbook is "
     "carved open in its hands.",
     "Cast, and remember or forget",
     kStatueTriggerCast},
    // 247
    {"A figure holds an hourglass upside down and watches the sand stand still.",
     "",
     kStatueTriggerCast},
    // 248
    {"An ice mage hurls a frozen bolt towards the ceiling. Icicles hang from his sleeves.",
     "Kick the ice and learn cold",
     kStatueTriggerKick},
    // 249
    {"A tall figure holds a flask in its outstretched hand, far above your head. Its base looks rough and "
     "loose.",
     "Reach for it",
     kStatueTriggerWait},
    // 250
    {"A miserly dwarf hugs a stack of metal ingots to his chest and glares at you.",
     "",
     kStatueTriggerKick},
    // 251
    {"A master mage guides the hands of an apprentice, whose fingertips glow.",
     "Cast, and your spell will grow stronger",
     kStatueTriggerCast},
    // 252
    {"A witch points at you with a bony finger and sneers.",
     "",
     kStatueTriggerKick},
    // 253
    {"A bashful youth hides his blushing face behind his hands.",
     "A kick to break the ice",
     kStatueTriggerKick},
    // 254
    {"A runner waits at a starting line, her eyes fixed ahead and her whole body tense.",
     "Wait, and be quick",
     kStatueTriggerWait},
    // 255
    {"An idol with gleaming blue gems for eyes sits cross-legged. One of the gems looks loose.",
     "",
     kStatueTriggerKick},
    // 256
    {"A serpent rears on its coils with a green gem in its jaws.",
     "Wait, and take the gem",
     kStatueTriggerWait},
    // 257
    {"A stern god stands with a sun in one hand and a crescent moon in the other. Offerings of stone fruit "
     "and bread lie at his feet.",
     "Honour the gods, or they will remember",
     kStatueTriggerKick},
    // 258
    {"A desert king sits on a throne of sandstone, a curved sword across his knees. Sand is heaped in the "
     "corners of the base.",
     "",
     kStatueTriggerKick},
    // 259
    {"An archer holds a wand like an arrow, aimed at a target far away.",
     "Zap for far shots",
     kStatueTriggerZap},
    // 260
    {"A kobold chief kneels in prayer, a necklace of teeth round his neck.",
     "Kobolds are your friends",
     kStatueTriggerPrayAnswers},
    // 261
    {"A druid kneels among stone leaves, a sprouting seed in his cupped hands.",
     "Pray, and let the land grow green",
     kStatueTriggerPrayAnswers},
    // 262
    {"A mage sits in meditation, a faint glow carved around his head.",
     "Wait, and grow in power",
     kStatueTriggerWait},
    // 263
    {"A drunkard sleeps with his head on a table among empty bottles.",
     "",
     kStatueTriggerWait},
    // 264
    {"An orc warlord kneels with his axe laid before him, praying to his dark gods.",
     "Pray for the orcs",
     kStatueTriggerPrayAnswers},
    // 265
    {"A necromancer holds up a skull in one hand and a glowing wand in the other.",
     "Cast, and the dead come",
     kStatueTriggerCast},
    // 266
    {"A figure with its mouth sewn shut kneels in prayer.",
     "",
     kStatueTriggerPrayAnswers},
    // 267
    {"A stone goat with long, curling horns stands on a rock.",
     "",
     kStatueTriggerKick},
    // 268
    {"A large round stone ball, polished smooth.",
     "",
     kStatueTriggerKick},
}};

}  // namespace varn

#include "data/ancient_dwarf_topics.h"

namespace varn {

namespace {

constexpr const char* kDwarvesReply =
    "We dwarves are a proud people. Morodwyn, da Ancient Father, created our ancestors from "
    "mithril. We believe in the traditions of our ancestors and try to act honorably. Proud we "
    "are, strong we are and valiant we are.";
constexpr const char* kSiReply =
    "Yeah, the legendary si... an item of great power... most probably. The legendary dwarven "
    "champion Groron Garman discovered it and carried it for a long time. Legend has it that he "
    "never told anyone about the secret powers of this mighty item. It now seems to be lost.";
constexpr const char* kGreetingReply = "Well met, valiant adventurer. Hast ye come to ask for quests?";
constexpr const char* kDovadReply =
    "Dovad Ruzavur was a mighty warrior who fought chaos and the legions of undead valiantly till "
    "they overwhelmed him and dragged him down.";
constexpr const char* kHighKingReply =
    "Once all men were ruled by a just high king. A noble man he was, but he died long ago and his "
    "kin fought for the throne. They all perished in dose bloody wars. Da high king wuz buried on "
    "a hidden island.";
constexpr const char* kSageReply =
    "Oh, ya mean that crazy old wizard who came through here a while back?  Kept babbling about "
    "chaos and orbs then one day he ran off down a tunnel... 'twas right 'bout the chaos critters "
    "tho.";
constexpr const char* kEnemiesReply =
    "Aye, the vile creatures breed like rabbits and fight like rabid dogs. We and they are ancient "
    "enemies.";
constexpr const char* kWeaponReply =
    "Aye, ye had best carry a fine weapon with ye if ye are venturing further below.";
constexpr const char* kSmithReply =
    "Zuza is as fine a weaponsmith as they come-- perhaps he couldst teach ye a thing or two.";
constexpr const char* kDrunkardReply =
    "I would'na listen to the tales of a drunkard such as he, but mayhaps he could still show ye "
    "a few tricks from his fighting days.";
constexpr const char* kInnReply =
    "If ye want some spirits, go see Torgall at the Green Griffon. His ales could slake a red "
    "wyrm's thirst.";
constexpr const char* kTrainerReply =
    "Garth hast helped many a dwarven warrior train their body to its physical limits, save for "
    "the use of magic.";
constexpr const char* kShopReply =
    "If ye need supplies for your expeditions, Waldenbrook has quite a well stocked shop.";
constexpr const char* kGuardianReply =
    "Yeah, that eternal guardian is a truly strange warrior. The last bodyguard of the ancient "
    "High Kings he is. Has been guarding da stairway since the last High King was buried in the "
    "mountains to the north and to the west.";
constexpr const char* kFireReply =
    "Oh yeah, fire's a fickle element. Hot'n destructive if ye aren't prepared. Irony (and "
    "legend) has it that a means to get past pretty hot flames is hidden in a location filled "
    "with the very same.";

}  // namespace

const AncientDwarfTopicEntry AncientDwarfTopicTable[kAncientDwarfTopicCount] = {
    {"quest", nullptr},
    {"city",
     "Aye, we are proud for what our people have achieved. This city houses many hundreds of "
     "dwarves and has been the source of great craftsmanship."},
    {"dwarf", kDwarvesReply},
    {"dwarv", kDwarvesReply},
    {"durek",
     "Oh ya, Durek was one of da mightiest dwarves that ever lived. He is the ancient forefather "
     "of our people and founded a huge underground empire many millennia ago. It is said, that he "
     "is still roaming the world in search of adventure. A truly mighty warrior he was and brave "
     "like nobody else. The forces of evil trembled at the mere mention of his name."},
    {"si", kSiReply},
    {"sis", kSiReply},
    {"gorko",
     "Gorko Galgenstrick... yes, he wuzz a great dwarven king in long gone ages. He managed to "
     "uncover the legendary axe of dwarven emperors, which allowed him to achieve a position of "
     "fame and fortune. His early adventures are lost, but he for sure was a mighty warrior and "
     "accomplished scout. His best friend was Groron Garman, another mighty hero of our people."},
    {"groro",
     "Groron Garman was one of the mightiest champions to ever live amongst our people. A mighty "
     "warrior, a great scout and a fine dwarf. He always adventured together with his companion, "
     "Gorko Galgenstrick, a dwarven king of some renown. Groron is most famous for his discovery "
     "of the legendary si artifact."},
    {"hello", kGreetingReply},
    {"greet", kGreetingReply},
    {"bansh",
     "Aye, a truly horrible beast ye mention. Once she wuzz an evil elven witch. A mighty dwarven "
     "hero killed her many centuries ago, but she returned from hell. Now she guards one of the "
     "deeper levels. Ye should see to it, that yer ears are plugged, when ye encounter her."},
    {"gate", nullptr},
    {"porta", nullptr},
    {"dovad", kDovadReply},
    {"blood", kDovadReply},
    {"ancie", kHighKingReply},
    {"high", kHighKingReply},
    {"king", kHighKingReply},
    {"phial",
     "Aye, the phial of Duzodudav. A powerful artifact 'tis, which will help in yer darkest "
     "moments. But there is a price."},
    {"calad",
     "Duzodudav was an ugly troll witch. Very powerful and very nasty. Karmic beings killed her "
     "when she tried to explore the powers of a new item devised by her while wandering through "
     "some dark tunnels."},
    {"chaos",
     "Yeah, the powers of Chaos try to invade our world. They use very strange magics to alter "
     "reality itself. If you come too close to Chaos you also might be altered!"},
    {"corru",
     "Some of our warriors were transformed into beings of pure chaos when they were exposed to a "
     "strange type of trap. Obviously the chaos powers corrupt thy being and slowly transform you "
     "into a horrible monster!"},
    {"sage", kSageReply},
    {"khela", kSageReply},
    {"gold",
     "'Tis many a dwarf that would risk his life for a heap o' gold. Why, hast ye found some?"},
    {"orc", kEnemiesReply},
    {"ogre", kEnemiesReply},
    {"axe", kWeaponReply},
    {"hamme", kWeaponReply},
    {"mace", kWeaponReply},
    {"zuza", kSmithReply},
    {"smith", kSmithReply},
    {"grizz", kDrunkardReply},
    {"gladi", kDrunkardReply},
    {"torga", kInnReply},
    {"innke", kInnReply},
    {"garth", kTrainerReply},
    {"train", kTrainerReply},
    {"walde", kShopReply},
    {"shop", kShopReply},
    {"etern", kGuardianReply},
    {"guard", kGuardianReply},
    {"twins",
     "Poor dwarf he is. Some folks try to wish for gold and misphrase that wish... and since then "
     "a lot of identical twins of Zuza have appeared."},
    {"fire", kFireReply},
    {"flame", kFireReply},
    {"terin",
     "It's that human village far above ours, yes. Years ago occasionally a traveler came to "
     "visit us, but this stopped some time ago, when folks started to talk about bandit hordes, "
     "monster attacks and other such threats."},
    {"trues",
     "Some think that Truesilver is just another name of mithril. Bumbling fools. Truesilver is "
     "antediluvian mithril... the very purest of mithril, forged under the light of the full moon "
     "on anvils located on the highest mountain tops, the metallic fibres intertwined with the "
     "rays of the moon itself. Truesilver is unbelievably light and very strong. Sadly our race "
     "has lost the secret of creating Truesilver and items forged from it are exceptionally rare "
     "as most of them have been lost in past millennia."},
    {"mithr",
     "Mithril is da purest of metals. Dwarven steel. Found rarely in precious veins deep under "
     "the mountains. It is very light and weapons forged from it are particularly strong. It's "
     "coveted by dwarves as a precious material and sign of great wealth."},
    {"adama",
     "Star metal. It's been taken from rocks falling from the skies. So it must be ze bones of da "
     "stars. Even sharper and lighter than our beloved mithril and unbelievably hard."},
    {"metal",
     "Da metal of da gods. Da metal of creation. Hardest and rarest among all metals and usually "
     "the material from which highly prized artifacts and the weapons and armors of the greatest "
     "of all heroes are forged from."},
    {"unpic",
     "Aye, a glorious artifact from days long gone. Legends have it that you can use the mighty "
     "unpick to either destroy or create. \"A single rock can be used to unpick reality and weave "
     "mighty walls\" is an ancient saying amongst our people - although the precise meaning has "
     "been lost to time..."},
};

const char* const AncientDwarfStrangeWordTable[kAncientDwarfStrangeWordReplies] = {
    "What a funny word",
    "Strange word",
    "Hearest?  Speak normal once more",
    "Ye really art hard to understand",
    "Strange accent ye art using",
    "Ye art not from here, no, ye aren't",
};

}  // namespace varn

// The words of the tome of donors' legends.
#include "data/tome_story_words.h"

#include <iterator>

namespace varn {

namespace {

// The entries have no article because the sentence in the header puts "the" before them. With
// first entries picked, the story reads "read the sad song of <hero> who was wasted by Aggravar,
// dark ghoul of the northern mountains."
constexpr std::string_view kTitleKinds[] = {
    "sad song", "tragic tale", "terrific tragedy", "pitiful poem", "sober story", "shivering shanty",
    "mournful memories",
};

// Each entry follows "who was", so it starts with a participle, and it ends in "by" or "of" so
// that a villain can come straight after it. There is no trailing space in the text; the code that
// joins the parts has to supply it.
constexpr std::string_view kTitleFates[] = {
    "wasted by",
    "slaughtered at the whim of",
    "put to death by",
    "rent apart by",
    "completely devastated by",
    "shredded by",
    "sent to the howling hells of Chaos by",
    "cursed with undeath by",
    "blasted to oblivion by",
    "tortured to death by",
    "quartered and drawn by",
    "hung by",
    "burnt at the stake by",
    "drowned by",
};

// Names with their epithets, placed last in the sentence. They carry no full stop, since the
// sentence pattern adds it.
constexpr std::string_view kTitleVillains[] = {
    "Aggravar, dark ghoul of the northern mountains",
    "Sharadrinaxiorathadas, vile worm of the south",
    "Heshtabahr, the unnight hag",
    "Uu'urn, bloated goblin emperor of the dark labyrinths under the Vuzirara Chain",
    "Fnuk Longtooth, orc chieftain of yore",
    "Medrivar, the soul reaper",
};

// Unlike the title kinds, these bring their own article or preposition, because the pattern has
// only "read" before them: "read about the travels of <hero> who ...".
constexpr std::string_view kDeedKinds[] = {
    "the perilous tale", "about the travels", "the song", "the epic poem", "the gallant tales",
    "the adventurous yarn",
};

// Each entry is a complete past-tense predicate that follows "who", so a new one has to start with
// a verb and leave out the closing full stop.
constexpr std::string_view kDeeds[] = {
    "traversed the forest of living trees",
    "uncovered some dark mystery connected to a mad minstrel of yore",
    "searched for the trident of the red rooster in all the known lands",
    "challenged the gods for supremacy",
    "ventured into the Realms of Chaos after recovering something just called the Trinity",
    "fought the raiders of the dark forest",
    "fought endless battles to protect the people of the land",
    "uncovered a hidden lake full of danger",
    "ventured into a burning tower in far away lands",
    "was a mighty collector of numerous artifacts",
    "mapped the Vuzirara Chain uncovering many hidden villages and a few forgotten cities",
    "travelled together with Khelavaster, the sage, searching for a cure for corruption",
    "fought so many beasts of Chaos that he was scarred with Chaos during those battles",
};

// Past-tense verbs that take the foes as direct object: "drove away the undying <monsters>". A
// verb needing a preposition after it has to include it here.
constexpr std::string_view kBattleVerbs[] = {
    "defeated", "drove away", "slaughtered", "killed", "vanquished", "eradicated", "dispersed",
    "smashed",  "hunted",     "massacred",
};

constexpr std::string_view kFoeAdjectives[] = {
    "merciless", "undying", "black",  "dark",     "corrupted", "hated",    "damned",
    "horrendous", "feared", "cursed", "accursed", "bloodless", "soulless",
};

// Used by both forms of the battle story, always after "the", so an entry must suit every place in
// the next list.
constexpr std::string_view kPlaceAdjectives[] = {
    "rotten", "endless", "damned", "ruined", "barren", "black", "cursed", "lost", "forgotten",
};

constexpr std::string_view kPlaces[] = {
    "forest", "caves", "dungeon", "castle", "tower", "abbey", "canyon", "rift", "cyst", "caverns",
    "temple",
};

// Stands in for verb and foes in the second battle form, and must read well before "in the":
// "healed a lost hero in the barren canyon of Yith."
constexpr std::string_view kAchievements[] = {
    "closed a Chaos portal",
    "smashed a shrine of Chaos",
    "uncovered a rune of valor",
    "found a precious artifact",
    "recovered lost villagers",
    "healed a lost hero",
    "found a great treasure",
    "discovered a magic hoard",
    "answered the riddles of a sphinx",
    "won the title of arena champion",
    "uncovered a forgotten tome of knowledge",
    "found a hint about the Trident of the Red Rooster",
};

constexpr std::string_view kLands[] = {
    "Yith", "Arvandor", "Oo'ooth", "Thagotth", "Venissszar", "Hallbadron", "Moook", "Ashyra", "Nazuur",
};

// The arrays take their length from their initialisers, so an added or dropped entry would
// otherwise go unnoticed. An eighth title kind, for instance, makes the size 8 and stops the build
// here until the count is changed too.
static_assert(std::size(kTitleKinds) == 7 && std::size(kTitleFates) == 14 &&
              std::size(kTitleVillains) == 6);
static_assert(std::size(kDeedKinds) == 6 && std::size(kDeeds) == 13);
static_assert(std::size(kBattleVerbs) == 10 && std::size(kFoeAdjectives) == 13 &&
              std::size(kPlaceAdjectives) == 9 && std::size(kPlaces) == 11 &&
              std::size(kAchievements) == 12 && std::size(kLands) == 9);

}  // namespace

// The header's extern declarations give these const objects external linkage, while the arrays
// behind them stay private to this file. A span holds only a pointer and a length; the arrays have
// static storage, so the views stay valid for the whole run. constinit makes the compiler set them
// up before any dynamic initialisation, so start-up code elsewhere can read them.
constinit const std::span<const std::string_view> TitleStoryKindTable{kTitleKinds};
constinit const std::span<const std::string_view> TitleStoryFateTable{kTitleFates};
constinit const std::span<const std::string_view> TitleStoryVillainTable{kTitleVillains};
constinit const std::span<const std::string_view> DeedStoryKindTable{kDeedKinds};
constinit const std::span<const std::string_view> DeedStoryDeedTable{kDeeds};
constinit const std::span<const std::string_view> BattleStoryVerbTable{kBattleVerbs};
constinit const std::span<const std::string_view> BattleStoryFoeAdjectiveTable{kFoeAdjectives};
constinit const std::span<const std::string_view> BattleStoryPlaceAdjectiveTable{kPlaceAdjectives};
constinit const std::span<const std::string_view> BattleStoryPlaceTable{kPlaces};
constinit const std::span<const std::string_view> BattleStoryAchievementTable{kAchievements};
constinit const std::span<const std::string_view> BattleStoryLandTable{kLands};

}  // namespace varn

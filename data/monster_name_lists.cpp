// The name lists of the monster module. The listed orc names are handed
// out by the level builder in this order; the invented names go to the
// great wyrms, the first names to the royal guardians, and the given names
// (with a female ending for a woman) to wandering travellers.
#include <array>

#include "data/monster_name_lists.h"


namespace varn {

namespace {

// Order matters here: a name inserted in the middle moves all later ones to a new index.
constexpr std::string_view kListedOrcNames[] = {
    "Ok-Luth", "Yin-Arrak", "Drun", "Breselk", "Yaffnar", "Trulk", "Brankar", "Ezioc", "Thrask",
    "Horuth", "Bran-Aktar", "Bran-Newar", "Bran-Lukar", "Bran-Hengis", "Bran-Bley", "Dontar",
    "Es'Yalk", "Hisfaar", "Sekiolk", "Nuurn", "Mondark", "Nawarn", "Klys", "Sytradenus",
    "Mes-Sem", "Ash-Wartik", "Un-Jelkar", "Tre-Feel", "Mur-Amanoch", "Habakul", "Pouil", "Suthyk",
    "Quary", "Get-Held", "In-Weriok", "Monnd", "Bruun", "Yul", "Rebrennok", "Sythaar", "Jelkaas",
    "Poon", "Mak-Wer", "Andar-Tehok", "Suuk", "Ooolk", "Magarth", "Hestt", "Chanuk", "Lagreth",
    "Yoth", "Alg-akaar", "Sebuuk", "Yin'Ir'Yadot", "Nafteghef", "Broxendriar", "An-Almaar",
    "Hurth", "Suwander", "Kreek'ak-taar", "Haldemaryk", "Nu'uurth", "Suudrel", "Byy'ank",
    "Kra-Nach", "Orrgh'har-uun", "Nus-Mazrath", "Tjal-laraff", "Sho-Nuur", "Ag-Brag-Dar",
    "Loorrr", "Knyth'rath'is", "Olgruun", "Havn'aar", "Zrek'Sadiss", "Alkmaar", "Ham'ranath",
    "Gwyn-Dr'ys", "Yall'tras", "Nav'shadit", "Um'yelllah", "Zrak-Thavaar", "Hog'agnath", "Gwaaar",
    "Yek'yell'ech", "Zerk'olgath", "Naath", "Higylund",
};

constexpr std::string_view kInventedMonsterNames[] = {
    "Azhurvax", "Orkhalion", "Sessaraketh", "Bhaluzrin", "Corvaxathrin", "Drethmorgul",
    "Ezzeranthis", "Fyrnathuzel", "Gharzulkeen", "Hessivoran", "Ishmavryth", "Jorruvaxil",
    "Kazzhadrem", "Lurvenakth", "Morhuzzaliss", "Nezzarivaal", "Ovryxandor", "Phaldramoss",
    "Qhezzunar", "Rhuvaskethil", "Szorranthex", "Tharquvellis", "Uzmaradryn", "Vorrhazek",
    "Wyzzaldraun", "Xalvorithex", "Yzthaarmund", "Zhorvennax", "Abraxhullin", "Bezzeruvath",
    "Chazzurandil", "Dhuvraskal", "Elgorrathis", "Ferrazhuun", "Gulmavrekh", "Harvaxothrin",
    "Izzavarduul", "Jhasparokh", "Khelvurazz", "Lothravinex", "Mhazzarel", "Nuvrathaxis",
    "Oszhulmarr", "Pyrrhavaxel", "Qorrundrathis", "Razzhelvan", "Sivrakkhun", "Thuzzavorrim",
    "Ulvraskandor", "Vhezzaruul", "Worrathexil", "Xhulvanor", "Yarrazzeth", "Zerrathuvik",
    "Amvroskhal", "Baltharruzz", "Cezzarvonyx", "Dhorrivaskel", "Ekhmarazz", "Fhelzunvar",
    "Grathuvellik", "Hhazzerond", "Irrivaxum", "Jhenthravool", "Kovrazzhur", "Lhammevrax",
    "Murrazhandel", "Nharrovesk", "Oldravuzhin",
};

constexpr std::string_view kRoyalGuardianNames[] = {
    "Aurec", "Bastien", "Caelan", "Dorien", "Emeric", "Gerolt", "Hadrien", "Ilario", "Jovan",
    "Lothar", "Merovin", "Thibault",
};

constexpr std::string_view kWanderingGivenNames[] = {
    "Alden", "Berrin", "Cadmar", "Dorran", "Edrik", "Fennick", "Gavril", "Halwen", "Ivorn",
    "Jessop", "Kellan", "Lorcan", "Madrin", "Nevan", "Orrin", "Perran", "Quennel", "Roderin",
    "Stellan", "Tarquin", "Ulmer", "Varrick", "Wendel", "Yorath", "Zander", "Aldous", "Bertram",
    "Colm", "Dunstan", "Elmund", "Florian", "Gideon", "Hamon", "Isembard", "Jocelin", "Kester",
    "Lowen", "Marten", "Nils", "Oswin", "Piran", "Ranulf", "Sewell", "Thurstan", "Ulric", "Vance",
    "Walden", "Wystan", "Benedek", "Crispin", "Dermot", "Fergal", "Hollis", "Anselm", "Brannagh",
    "Haskel",
};

// The endings hold no space or hyphen, so joining "Alden" and "ia" directly gives "Aldenia".
constexpr std::string_view kWanderingNameEndings[] = {
    "a", "ia", "ara", "elia", "alia", "ali", "elis",
};

// The numbers are kind numbers, which follow the row order of the monster table. Nothing at
// compile time links the two, so if rows move there, the numbers here must be changed by hand.
constexpr FixedMonsterName kFixedMonsterNames[] = {
    {130, "Tobbe Frothbeard"},
    {165, "Ziltharon"},
    {175, "Khelavaster"},
    {321, "Yrrigs"},
    {330, "Brannoc"},
    {379, "Ixthandor"},
    {402, "Olberion"},
    {431, "Durek"},
};

// These checks tie each list to the count published in the header. They also catch a lost comma,
// which would merge two names into one: 88 orc names would become 87 and the build would stop.
static_assert(std::size(kListedOrcNames) == kListedOrcNameCount);
static_assert(std::size(kInventedMonsterNames) == kInventedMonsterNameCount);
static_assert(std::size(kRoyalGuardianNames) == kRoyalGuardianNameCount);
static_assert(std::size(kWanderingGivenNames) == kWanderingGivenNameCount);
static_assert(std::size(kWanderingNameEndings) == kWanderingNameEndingCount);

}  // namespace

// The spans only view the arrays above, which live as long as the program. constinit demands
// initialisation at compile time, so start-up code in other units can read them in any order; it
// does not imply const, which is therefore written out.
constinit const std::span<const std::string_view> ListedOrcNameTable{kListedOrcNames};
constinit const std::span<const std::string_view> InventedMonsterNameTable{kInventedMonsterNames};
constinit const std::span<const std::string_view> RoyalGuardianNameTable{kRoyalGuardianNames};
constinit const std::span<const std::string_view> WanderingGivenNameTable{kWanderingGivenNames};
constinit const std::span<const std::string_view> WanderingNameEndingTable{kWanderingNameEndings};
constinit const std::span<const FixedMonsterName> FixedMonsterNameTable{kFixedMonsterNames};

// Scans the entries from the front and stops at the first match, so the list need not be sorted,
// and a second entry for the same kind would never be found. For 431 it passes seven entries and
// returns "Durek".
std::string_view FixedMonsterNameOf(int type) {
  for (const FixedMonsterName& entry : kFixedMonsterNames) {
    if (entry.type == type) return entry.name;
  }
  // Reached for a kind without an entry, such as 200. The data() of this view is a null pointer,
  // so callers should test empty() before handing it to code that expects a C string.
  return {};
}

// Both lines below spell this name out again, so a new name has to be entered three times.
const std::string_view DwarvenEmperorName = "Orvund Stonecrown";
// The view covers a whole literal, so its data() ends in a null character and can serve as a
// printf format. Keep exactly one "%s", for the one name that is filled in.
const std::string_view MetDwarvenEmperorLine =
    "%s met Orvund Stonecrown, the legendary emperor of the dwarves.\n";
const std::string_view AvengedDwarvenEmperorLine =
    "%s avenged the blood of Orvund Stonecrown, emperor of the dwarves.\n";

}  // namespace varn

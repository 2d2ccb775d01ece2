// The life summary's tales of what became of the character after its game.
// Words in braces are filled in for the character: {name}, {He}, {he},
// {His}, {his}, {him}, and the few words a tale names in its own row.
#include "data/life_summary_texts.h"

namespace varn {

// End state 1 with the incursion of chaos stopped: the welcome home.
const char* const HomecomingParagraph =
    "After {name} leaves the Vuzirara Chain {he} is welcomed by {his} people with great honors. "
    "Word of the sealed rifts has run ahead along every road, and in each village the bells ring "
    "as {he} passes. Feasts are held in {his} name, bards compete for the finest song about the "
    "mountains, and for a whole season nobody speaks of anything else.";

// Then one closing: the taint, and one per alignment group. {old_age} is the
// lawful ruler's last years.
const char* const HomecomingClosingTable[kHomecomingClosingCount] = {
    // A severe taint of Chaos.
    "But the taint of Chaos that {he} carried out of the mountains does not fade. Month after "
    "month it twists {his} body and darkens {his} thoughts, until even {his} oldest friends cross "
    "the street to avoid {him}. {He} ends {his} days alone in a tower on a windswept hill, feared "
    "by the people {he} once saved and remembered by nobody who ever knew {his} face.",
    // Chaotic.
    "Drunk on glory, {he} gathers the bravest and the greediest around {him} and sets out to take "
    "what {he} thinks the world owes {him}. Within a few years {he} rules a vast empire that "
    "stretches from the mountains to the sea. Yet an empire built by the sword invites the knife: "
    "one night {his} own captains turn on {him}, and the realm {he} forged breaks apart into a "
    "dozen quarrelling kingdoms.",
    // Neutral.
    "Having seen what both Order and Chaos do when left unchecked, {he} refuses every crown that "
    "is offered. Instead {he} travels from town to town settling quarrels, and soon the people "
    "trust {his} judgement above that of any lord. {He} is hailed as a great leader for the rest "
    "of {his} days, and the years of {his} counsel are later called the time of the even scales.",
    // Lawful.
    "The grateful lords of the land offer {him} the crown, and {he} accepts it with humility. "
    "{His} reign brings just laws, safe roads and full granaries, and {he} {old_age}.",
};

// Fills the {old_age} slot of the lawful closing, the last row of HomecomingClosingTable. That row
// already supplies "and {he} " in front and the full stop behind, so this text starts with a
// lower-case verb in the third person and carries no punctuation at its end: the sentence comes
// out as "and he lives a long and prosperous life." A capital, a pronoun or a full stop added here
// would show up doubled or in mid-sentence. It holds no words in braces, unlike the other text for
// the same slot.
const char* const LawfulRulerLongLife = "lives a long and prosperous life";
// The other text for the {old_age} slot, bound by the same shape: verb first, no full stop. It
// brings {his} and {he} along inside it, so the slot has to be filled before the pronouns are, or
// this text has to get its own pass; otherwise the braces reach the reader. Filled for a woman,
// the row ends "and she spends the last couple of years of her remaining life in peace, watching
// the kingdom she built grow strong." The literals are joined without a gap, so the blank before
// each closing quote is what keeps the words apart.
const char* const LawfulRulerLateYears =
    "spends the last couple of years of {his} remaining life in peace, watching the kingdom {he} "
    "built grow strong";

namespace {

// End states 9 and 10 share their first and last paragraphs.
constexpr const char* kWretchParagraph =
    "Stopping the incursion came at a terrible price. The Chaos {he} fought has seeped into every "
    "fibre of {his} being, and {he} is no longer the one who set out into the mountains. For a "
    "short while {he} lingers on as a wretched servant of Chaos, a twisted shadow that shuns the "
    "light.";
// Stands as the third and last paragraph of the rows for end states 9 and 10, so a change of
// wording here alters both tales; only their middle paragraphs differ. {ine} is glued to "hero"
// with no blank between them, because it is replaced by an ending or by nothing: "a new heroine
// like you" or "a new hero like you". The tale of end state 6 uses the same form. This paragraph
// speaks to the player as "you", so it needs no name or pronoun filled in, while the paragraph the
// two tales open with speaks of {he} and {his}.
constexpr const char* kNewThreatParagraph =
    "Yet Chaos is patient. Already its servants gather again beyond the gate, and the sealed "
    "rifts begin to crack. Will there be a new hero{ine} like you to face Chaos and save the "
    "world...?";

}  // namespace

// The tales of the other endings, by end state. {ine} makes "hero" a
// heroine as the tale's own rule says; {power} is the power that remade the
// character.
const LifeTale LifeTaleTable[] = {
    {6, "life",
     {"Raised to godhood by the very power {he} was sent to fight, {name} feels the raw might of "
      "Chaos surge through {his} new form. Mountains crumble at {his} whim, and the sky changes "
      "its colour with {his} moods.",
      "{His} first thought is to sweep over the lands below and remake them in {his} own image. But "
      "a young god is still bound by ancient pacts, and the powers of Order and Balance watch "
      "every gate. The conquest has to wait, and {he} broods in {his} realm of shifting shapes, "
      "gathering servants and biding {his} time.",
      "Many years later a young hero{ine} climbs the Vuzirara Chain, following the old tales of the "
      "one who went before. Where the bridge at the gate once stood, the stranger crosses into the "
      "realm of Chaos, carrying a blade forged for a single purpose.",
      "The battle lasts for a day and a night. In the end the newcomer finds the one flaw that "
      "godhood could not mend, and the god that was once {name} falls, {his} essence scattering "
      "like ash over the mountains."}},
    {8, "existence",
     {"With the ancient weapon in {his} grip and the whole torrent of Chaos flowing into {him}, "
      "{name} becomes something no mortal tale has a word for. Time bends around {him}, and the "
      "stars flicker when {he} turns {his} gaze upon them.",
      "No pact is strong enough to hold {him}. {His} hordes pour down the slopes of the Vuzirara "
      "Chain, and within a single season every kingdom, temple and village of the land has fallen "
      "or fled.",
      "What remains is a world of silence. Cities lie in ruins, fields turn to ash, and the few "
      "who survive hide in caves, whispering {his} name only to curse it. The world has become a "
      "graveyard, and its new master soon grows bored of it.",
      "So {he} looks beyond the sky. One by one the spheres of Order fall before {him}, and the "
      "powers of Balance are scattered like leaves in a storm. At last nothing is left in the "
      "universe that does not belong to Chaos, and to {him}.",
      "...home..."}},
    {9, "life",
     {kWretchParagraph,
      "{His} companions of old do not know the hunched creature that creeps along the edge of "
      "their camps at night. When {he} finally dies in a cold ravine nobody mourns, and nobody "
      "learns that the world owes its survival to {him}.",
      kNewThreatParagraph}},
    {10, "life",
     {kWretchParagraph,
      "In a last moment of clarity {he} understands what {he} has become, and walks back into the "
      "depths of the mountains so that {he} can never harm the people {he} saved. {His} body is "
      "never found, and only the wind in the passes keeps {his} memory.",
      kNewThreatParagraph}},
    {11, "life",
     {"Having weighed Order against Chaos and found neither fit to hold the world alone, {name} is "
      "taken up by the powers of Balance. {He} stands between the two great forces like the beam "
      "of a pair of scales, feeling both pull at {him} and yielding to neither.",
      "{He} becomes a minor power of Balance. Priests of the old neutral faith carve {his} likeness "
      "beside their altars, and travellers in danger whisper {his} name when the roads grow dark.",
      "Under {his} silent watch the world settles into an uneasy but lasting balance. Kingdoms "
      "rise and fall and wars begin and end, but never again does one force threaten to swallow "
      "all the others."}},
    {12, "life",
     {"Having chosen the path of law and held to it against every temptation, {name} is raised up "
      "by the powers of Order. {He} takes {his} place among the pillars that hold up the vault of "
      "the world, steady and unyielding.",
      "{He} becomes a minor power of Order. Judges swear their oaths in {his} name, and builders "
      "lay the first stone of every bridge and hall with a prayer to {him}.",
      "In the centuries that follow the world grows ever more orderly. Laws are written down and "
      "kept, roads run straight, and the last remnants of Chaos are driven into the deepest pits, "
      "where they wait in vain for a door to open."}},
    {13, "fate",
     {"Closing the Chaos Gate tears {name} apart, body and soul. But the powers of {power} do not "
      "let such a deed go unrewarded: from the scattered fragments they shape {him} anew as an "
      "Avatar of {power}.",
      "No longer quite mortal, {he} becomes a minor power who watches over the sealed gate, ready "
      "to stand against anyone who would open it again."}},
    {14, "fate",
     {"The moment the gate slams shut, the hosts of Chaos on its far side break into a howling "
      "revelry. They have never seen a follower so eager to lock the door on its own masters, and "
      "they will be laughing about it for an eternity.",
      "Cut off from creation, the soul of {name} drifts into the domain of Chaos, where {his} "
      "former lords receive {him} with eternal tortures of the most inventive kind. There is no "
      "rest, no end and no sleep.",
      "Somewhere between the torments {he} still wonders what exactly went wrong, and whether "
      "reading the small print of {his} pact would have changed anything."}},
    {15, "life",
     {"None. Everything is over and void. Existence has ended. You managed to ultimately end the "
      "battle between Order and Chaos. And wondered during your last brief heartbeats if an "
      "alternative would have been more fun..."}},
};
// The header declares the table without a bound, so other files cannot take its sizeof; the count
// has to be worked out here, below the rows, and follows by itself when one is added. With the
// rows for 6 and 8 to 15 it is 9. The end state is not an index: row 0 holds state 6, row 1 holds
// state 8, and 1 and 7 have no row, so a tale is found by comparing end_state. Within a row a null
// ends the paragraphs, but state 8 fills all five places, so a walk must also stop at
// kLongestLifeTale.
const int LifeTaleCount = static_cast<int>(sizeof LifeTaleTable / sizeof LifeTaleTable[0]);

// The two closings of end state 13: a lawful avatar's, and any other.
const char* const SacrificeClosingTable[2] = {
    "The lawful folk of the land build a great shrine at the foot of the mountains in {his} "
    "honour. Every year on the day of the sealing they light a thousand candles, and the flames "
    "burn straight and still, as if {he} were watching over them.",
    "The wandering druids and hermits of the land keep {his} story alive. They tell it by the "
    "fire on the longest night of the year, and claim that on that night the wind in the passes "
    "blows neither warm nor cold.",
};

// The summary's intrinsics, in the order of the self-knowledge screen: the
// pronoun, then where worn items also grant it.
const SummaryIntrinsic SummaryIntrinsicTable[kSummaryIntrinsicCount] = {
    {0x1, "##%s was fire resistant%s.\n"},
    {0x2, "##%s was poison resistant%s.\n"},
    {0x4, "##%s was cold resistant%s.\n"},
    {0x8, "##%s was acid resistant%s.\n"},
    {0x10, "##%s was lucky%s.\n"},
    {0x20, "##%s was smiled upon by fate%s.\n"},
    {0x200, "##%s was doomed%s.\n"},
    {0x40, "##%s was cursed%s.\n"},
    {0x80, "##%s was sleep resistant%s.\n"},
    {0x100, "##%s was petrification resistant%s.\n"},
    {0x400, "##%s was teleporting%s.\n"},
    {0x1000, "##%s was able to control teleportation%s.\n"},
    {0x800, "##%s was invisible%s.\n"},
    {0x2000, "##%s was stun resistant%s.\n"},
    {0x8000, "##%s was paralyzation resistant%s.\n"},
    {0x4000, "##%s was resistant to death rays%s.\n"},
    {0x10000, "##%s was shock resistant%s.\n"},
    {0x20000, "##%s was able to see invisible things%s.\n"},
    {0x200000, "##%s was immune to shock attacks%s.\n"},
    {0x40000, "##%s was immune to fire attacks%s.\n"},
    {0x80000, "##%s was immune to acidic attacks%s.\n"},
    {0x100000, "##%s was immune to ice attacks%s.\n"},
    {0x400000, "##%s was able to breathe water%s.\n"},
    {0x800000, "##%s was a natural enemy of undead%s.\n"},
    {0x1000000, "##%s was able to resist confusion attacks%s.\n"},
    {0x2000000, "##%s was able to resist diseases%s.\n"},
    {0x4000000, "##%s was immune to diseases%s.\n"},
};

}  // namespace varn

// What each of the 37 corruptions says when it comes and goes, and the line
// the corruption screen shows for it. A text that begins in lower case is
// about the PC and is printed after "You ".
#include "data/corruption_table.h"

namespace varn {

// gain message, loss message, screen text
const CorruptionText CorruptionTextTable[kCorruptionTextCount] = {
    // 0
    {"suddenly feel more attuned to the astral planes.",
     "suddenly feel less attuned to the astral planes.",
     "Your close attunement to corrupted astral space allows teleportation."},
    // 1
    {"Suddenly an unnatural vigor seems to spread through your body!",
     "The unnatural vigor brimming through your veins suddenly is gone.",
     "Your corrupted tissue seems to heal much faster."},
    // 2
    {"Suddenly a poisonous fluid begins to drip from your hands!",
     "The fluid dripping from your hands suddenly is gone.",
     "Poison drips from your hands."},
    // 3
    {"start to exhale sulphuric clouds!",
     "Your breath suddenly is normal once more!",
     "You exhale sulphur (Ch: -4)."},
    // 4
    {"Suddenly thorns grow from your hands!",
     "The thorns in your hands suddenly retard and disappear!",
     "You have grown thorns (3d3 melee damage, Dx: -2, Ap: -3)."},
    // 5
    {"Suddenly your skin is transformed into tough scales!",
     "Your scales transform into natural skin!",
     "Your skin is covered by tough scales (PV: +8, Dx: -6, Ap: -4)."},
    // 6
    {"Suddenly horns sprout from your forehead!",
     "The horns in your forehead disappear!",
     "You have grown horns (+3 melee damage, Ap: -4)."},
    // 7
    {"suddenly grow antennae at your temples!",
     "The antennae growing from your temples suddenly disappear!",
     "Your antennae explore the details of your environment (Ap: -4)."},
    // 8
    {"Suddenly you grow 10 more eyes in a circle around your head!",
     "Suddenly 10 of your eyes disappear!",
     "You have grown 10 extra eyes (Ap: -6, Pe: +6)."},
    // 9
    {"Suddenly your body becomes extremely lean and your reflexes speed up!",
     "Your body becomes thicker and you assume your usual shape! Your reflexes slow down once "
     "more.",
     "You have become extremely thin and nimble (1/2 weight, DV: +6)."},
    // 10
    {"are suddenly emitting an unholy aura!",
     "The unholy aura surrounding you suddenly disappears.",
     "You are surrounded by an unholy aura (Ch: -10, DV: +6)."},
    // 11
    {"Suddenly a great hatred and anger takes control of you.",
     "calm down.",
     "You rage (DV: -9, +6 melee damage)!"},
    // 12
    {"Your feet suddenly transform into hooves!",
     "Your feet are reversed to their normal shape.",
     "Your feet have been transformed into hooves (+8 kicking damage, Dx: -6)."},
    // 13
    {"start to absorb mana at an enormous rate.",
     "no longer absorb mana.",
     "You are a living mana battery."},
    // 14
    {"Your cranium suddenly grows to enormous proportions!",
     "Your cranium shrinks back to normal size.",
     "You have grown a bulging cranium (Le: +6, Wi: +4, Ap: -6, PV: -4, To: -3)."},
    // 15
    {"suddenly lose a *lot* of weight.",
     "suddenly gain a *lot* of weight.",
     "You are very light (1/10 weight, St: -6, Dx: +4, To: -6, Ap: -6, +20 speed)."},
    // 16
    {"Your muscles suddenly stiffen slowing you down greatly.",
     "The stiffness disappears from your muscles.",
     "Your muscles have stiffened slowing you down (base action cost: 1500 energy points; PV: +4, "
     "St: +2)."},
    // 17
    {"suddenly feel that you are stepping backward in evolution.",
     "seem to integrate into the evolutionary scheme once more.",
     "You look somewhat apish (St: +3, Le: -1, Wi: -1, Ch: -2, Ap: -3)."},
    // 18
    {nullptr,
     nullptr,
     "(*** total-conversion ***)"},
    // 19
    {nullptr,
     nullptr,
     "(*** chaos-being ***)"},
    // 20
    {"Suddenly your legs grow into enormous fragile stilts!",
     "Suddenly your legs return to normal length.",
     "Your legs have stretched into long, fragile stilts (Base movement cost: 750 energy points; "
     "PV: -4; -4 kicking damage; Ap: -6)."},
    // 21
    {"grow gills!",
     "Your gills disappear.",
     "You sport gills (Ap: -3, water breathing)."},
    // 22
    {"Your blood freezes!",
     "Your blood returns to normal warmth!",
     "Your blood is freezing cold (Dx: -2, Ap: -1, -10 speed)."},
    // 23
    {"start to sweat blood!",
     "no longer sweat blood.",
     "You sweat blood (Ch: -2, Ap: -4, +5 speed)."},
    // 24
    {"start to hate the sun.",
     "no longer hate the sun.",
     "You hate the sun and try to blot it."},
    // 25
    {"embrace the essence of ChAoS!",
     "feel somewhat less attached to ChAoS...",
     "You are attached to ChAoS corrupting your foes."},
    // 26
    {"The mists of ChAoS shroud your eyes!",
     "The mists of ChAoS no longer cover your eyes.",
     "Your eyes are shrouded by the mists of ChAoS (Pe: -10)."},
    // 27
    {"sprout a babbling mouth on your forehead that rants and raves!",
     "The babbling mouth on your forehead disappears.",
     "You sport a babbling mouth on your forehead that rants and raves dark secrets (Le: +8, Ch: "
     "-6, Ap: -6, Pe: -4, stealth impossible)."},
    // 28
    {"suddenly hear the constant whispering of ChAoS in your thoughts!",
     "The constant whisper of ChAoS suddenly is silenced.",
     "The voice of ChAoS whispers disturbing secrets into your thoughts (Le: +4, Wi: -6, Ma: +2)."},
    // 29
    {"Your bones turn into bronze!",
     "Your bones no longer are made from bronze.",
     "Your bones are made from bronze (Dx: -2, DV: -2, PV: +3)."},
    // 30
    {"Your mouth collapses into a writhing mass of prehensile tentacles!",
     "Your mouth returns to normal.",
     "Your mouth has turned into a writhing mass of prehensile tentacles (Dx: +6, Ap: -15)."},
    // 31
    {"Your blood turns to acid!",
     "Your blood no longer is acidic.",
     "Your blood turned to acid."},
    // 32
    {"Your flesh starts to spout disease-ridden maggots!",
     "Your flesh stops spouting disease-ridden maggots.",
     "Your flesh spouts disease-ridden maggots (To: -6, Ch: -2, Ap: -4, DV: +4)."},
    // 33
    {"Your frontal eyes merge to form one larger eye!",
     "Your central eye separates into two smaller eyes.",
     "Your frontal eyes have merged into one larger eye (Ch: -2, Ap: -2, Pe: +4)."},
    // 34
    {"Your eyes turn black!",
     "Your eyes return to normal.",
     "Your eye(s) turned black (Pe: +3)."},
    // 35
    {"Your body starts to decay!",
     "Your body gets rid of all decay.",
     "Your bodily tissues seem to be in a state of decay requiring a lot of will to stay up "
     "(St: -5,  Wi: +10, Ap: -5, -10 speed)."},
    // 36
    {"yearn to consume Order!",
     "no longer hunger for Order!",
     "You thrive on the flesh of Order."},
};

// Corruption 34 with one large eye and without the ten extra eyes.
const char* const SingleBlackEyeGainText = "Your eye turns black!";
// The plural texts of row 34 don't fit a PC with one eye, so this pair stands in for them.
// Corruption 33 merges the two frontal eyes into one. If corruption 8 is also there, 1 + 10 = 11
// eyes remain and the plural row is right again, so both have to be checked before this pair is
// chosen. There is no third text here because the row's screen line already says "eye(s)". Both
// lines begin in upper case and so take no "You " in front. The extern declarations in the header
// give these const pointers external linkage.
const char* const SingleBlackEyeLossText = "Your eye returns to normal.";

}  // namespace varn

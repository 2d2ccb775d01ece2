// The arrival texts by level kind (see data/arrival_text_table.h): the
// kinds, the condition, the voice and the text. Kinds without a line greet
// nobody.
#include "data/arrival_text_table.h"

namespace varn {

namespace {

using enum ArrivalWhen;
using enum ArrivalVoice;
using enum ArrivalAfter;

constexpr ArrivalText kArrivalTexts[] = {
    {0, 0, kSees, kPlain,
     "These rooms look like the dungeon of an arena. The ground is covered with sand."},
    {0, 0, kDoesNotSee, kYou, "feel sand beneath your feet."},
    {0, 0, kAlways, kYou, "smell the fragrance of sweat and blood."},
    {1, 1, kNotBlind, kYou,
     "enter a huge cavern. It seems to be larger than anything you have ever seen before."},
    {1, 1, kBlindNotDeaf, kYou, "suddenly hear hollow echoes."},
    {2, 2, kAlways, kPlain, "The air of this level is filled with a strange smell."},
    {3, 3, kSees, kYou,
     "enter a huge cavern, which seems to be hewn from the stone. Several globes of bright light "
     "floating in the air illuminate the cave very efficiently. In the distance beautiful stone "
     "buildings are scattered throughout the cavern. The workmanship is obviously of dwarven "
     "origin. You seem to have entered an ancient dwarven city!"},
    {3, 3, kDoesNotSee, kPlain,
     "This level seems to be filled with fresh air and you feel warmth on your skin."},
    {3, 3, kDoesNotSeeHearsShop, kYou, "hear the sound of many feet in the distance."},
    {4, 4, kBlind, kYou, "smell trees!"},
    {4, 4, kBlindNotDeaf, kYou, "also notice grating and rustling sounds."},
    {4, 4, kNotBlind, kYou,
     "enter a huge cavern which seems to be lit by some kind of unnatural light emanating from "
     "the ceiling high above you. The air is moist, but the greatest surprise of all is, that you "
     "are surrounded by a forest! Moments later you are even more surprised, when you notice, "
     "that all trees seem to be animated!"},
    {6, 6, kAlways, kPlain, "The air suddenly is filled with the stench of death."},
    {6, 6, kNotBlind, kPlain,
     "The stone is colored in strange gray shades and everything seems to be decaying, rotting "
     "and dying slowly."},
    {7, 7, kNotBlindOrNotDeaf, kPlain,
     "Water seems to be constantly dripping from the ceiling of this level."},
    {8, 8, kAlways, kPlain,
     "This whole level seems to be filled with emotions of terror, sorrow, pain and death..."},
    {8, 8, kNotDeaf, kPlain, "eery echoes foreshadow death!"},
    {9, 9, kAlways, kPlain, "This level is very hot."},
    {9, 9, kNotBlind, kPlain, "The rocks are glowing in a bright light."},
    {10, 10, kNotBlind, kPlain, "There are flashy lights all over this level."},
    {11, 11, kAlways, kPlain, "Stormy winds howl through these tunnels."},
    {12, 12, kAlways, kYou, "suddenly sense an intense tension."},
    {13, 13, kAlways, kPlain, "This level somehow seems to be removed from the rest of the world."},
    {14, 14, kAlways, kPlain, "The air on this level is cold."},
    {14, 14, kNotBlind, kPlain, "The level is quite dark and the rocks seem to be closing in upon you."},
    {16, 16, kAlways, kPlain, "The ground seems to be covered with a very slippery layer of ice."},
    {16, 16, kNotColdResistant, kPlain, "It's cold here!"},
    {17, 17, kChaosIncursionGoing, kPlain,
     "This level is very strange... the walls are hard to see, everything seems to blur and you "
     "feel slightly dizzy."},
    {18, 18, kUnvisitedArea, kYou, "feel excited."},
    {19, 19, kUnvisitedArea, kYou, "feel truly excited."},
    {25, 25, kBlind, kYou, "feel that you have entered a safe place."},
    {25, 25, kNotBlind, kYou,
     "enter Vezavoz, a tiny hamlet consisting of a few primitive cottages, a shop and a village "
     "hall. Trees grow peacefully between the small homes of the local populace. You feel at "
     "ease."},
    {39, 39, kAlways, kYou, "feel watched.", kEndLine},
    {39, 39, kAlways, kYou, "shiver.", kEndLine},
    {39, 39, kAlways, kYou, "shiver really bad!", kEndLine},
    {40, 40, kAlways, kYou, "smell the reek of sulphur, steel and oil."},
    {42, 42, kNotBlind, kPlain,
     "The sun shines much brighter in this part of the forest. Flowers grow everywhere."},
    {42, 42, kNotDeaf, kPlain, "Birds sing all over the place."},
    {42, 42, kAlways, kPlain, "The air is very refreshing. You feel at peace."},
    {43, 43, kAlways, kPlain, "This location reeks with death, decay, corruption and hopelessness."},
    {44, 44, kNotBlind, kYou,
     "enter a derelict and muddy settlement populated by equally derelict and muddy persons."},
    {45, 47, kAlways, kPlain, "The air on this level is searingly hot!"},
    {49, 49, kNotBlind, kYou, "have entered a small cave."},
    {49, 49, kMenaced, kPlain,
     "A lingering menace seems to loom over this place. You feel as if you should not stay for "
     "too long."},
    {50, 50, kBlind, kYou, "feel at peace."},
    {50, 50, kNotBlind, kYou, "immediately feel at peace in this beautiful clearing."},
    {51, 52, kBlind, kYou, "breathe ancient dry air."},
    {51, 52, kNotBlind, kYou, "enter an ancient labyrinth."},
    {53, 53, kBlind, kYou, "have entered a center of power."},
    {53, 53, kNotBlind, kYou, "enter an ancient large chamber full of runes."},
    {54, 54, kNotBlind, kYou, "enter a very dirty and somewhat dark cave."},
    {63, 63, kNotBlind, kYou, "stand at the bottom of a *very* deep rift."},
    {64, 64, kNotBlind, kYou, "enter the halls of an ancient library."},
    {64, 64, kNotDeaf, kPlain, "Everything is dead silent."},
    {64, 64, kAlways, kPlain, "The air is musty and stale."},
    {65, 65, kAlways, kPlain, "These caverns almost seem to be endless."},
    {67, 67, kNotBlind, kPlain, "This strange tree dungeon has a very eerie feeling to it."},
    {68, 68, kAlways, kPlain, "This level appears peaceful although it has a very eerie atmosphere."},
    {69, 69, kAlways, kPlain,
     "This part of infinity seems to be special in a very eerie way. You wonder whether you would "
     "be able to find it ever again..."},
    {70, 70, kNotBlind, kPlain, "This dungeon is very dusty."},
    {77, 77, kAlways, kYou, "feel some sinister presence."},
    {78, 78, kNotBlind, kYou,
     "enter a bustling village. Beings from all kinds of races abound and are scurrying about. "
     "Everyone seems to be very active."},
    {80, 80, kAlways, kPlain, "Some strange energy fills the air and causes your skin to itch."},
    {82, 82, kNotBlind, kPlain,
     "These ancient caves are covered with marks from huge reptiles... hundreds of such marks."},
    {83, 83, kNotBlind, kPlain,
     "The walls of this level are covered with black silk, the floor is made from obsidian. There "
     "are almost no lights and except for some whispers emanating from the shadows and dark "
     "corners of this area deadly silence is ruling here."},
    {84, 84, kAlways, kPlain, "You feel touched by the forces of Chaos..."},
    {85, 85, kAlways, kYou,
     "enter the ancient street of a long-dead and even longer-forgotten city. Various trees and "
     "shrubs have overgrown the monuments of a former civilization. Strange unknown runes cover "
     "what remains of ancient palaces and buildings. Some foreboding evil seems to lurk beneath "
     "the peace of death emanating from this strange place."},
    {86, 86, kBlind, kPlain,
     "The ground seems to be shifting beneath your feet in slow but steady motions... as if this "
     "landscape was constantly rearranging itself."},
    {86, 86, kNotBlind, kPlain,
     "This strange maze seems to change even while you watch the endless tunnels."},
    {87, 87, kAlways, kYou,
     "feel that this maze level is special in some respect... its convoluted tunnels remind you "
     "of the brain tunnels of some sinister power lurking beneath the surface of the world, and "
     "ready to strike at any intruders!"},
    {88, 88, kAlways, kYou,
     "enter the remains of a once proud complex. Its former glory is covered by shrubs, trees and "
     "bushes of all kinds. Beneath the foliage you see myriads of bugs crawling around."},
    {89, 89, kAlways, kYou,
     "enter ancient halls. The crumbling walls depict the deeds of great heroes in slowly "
     "vanishing colors. The air is moist and bugs seem to be crawling around everywhere."},
    {90, 91, kAlways, kYou,
     "enter a rather unremarkable cave complex. An easy wind is going and you feel that life is "
     "rife with new experiences to make!"},
    {94, 94, kAlways, kYou, "enter the moat house area of the palace of the ice queen."},
    {95, 95, kAlways, kYou, "enter the small court of the palace of the ice queen."},
    {96, 96, kAlways, kYou, "enter the training grounds of the palace of the queen."},
    {96, 96, kFirstVisit, kPlain, "You seem to stumble into the middle of a large battle."},
    {97, 97, kAlways, kYou, "enter the grand hallway of the palace of the ice queen."},
    {98, 98, kAlways, kYou, "enter the inner courtyard of the palace of the ice queen."},
    {99, 99, kAlways, kYou, "enter the frozen garden of the palace of the ice queen."},
    {100, 100, kAlways, kYou, "enter the prison section of the palace of the ice queen."},
    {101, 101, kAlways, kYou,
     "enter the grand antechamber of the palace of the ice queen. Hot springs and an icy storm "
     "create a deadly environment."},
    {102, 102, kAlways, kYou, "enter the throne room of the palace of the ice queen."},
    {102, 102, kNotBlindNotDeaf, kPlain,
     "Although it appears empty in its vastness it is filled with whispering and you sense many "
     "eyes resting on you!"},
    {105, 108, kAlways, kPlain,
     "These caves reek of danger. Something slithering and vile seems to be lurking in the dark "
     "shadows and around every corner. Broken dwarven bones cover the floor."},
    {109, 109, kAlways, kPlain,
     "The air itself seems to be filled with the smell of an ancient, dry and slithering death... "
     "waiting for you. Myriads of bones cover the ground."},
    {110, 110, kAlways, kPlain,
     "This glade seems to be ancient. You sense an aura of valor, despair and death."},
    {111, 111, kAlways, kPlain, "These halls appear vast and ancient."},
    {111, 111, kNotBlind, kYou,
     "are impressed by the ancient stonemasonry that carved these halls from the heart of the "
     "mountains."},
    {111, 111, kNotBlindDwarf, kPlain,
     "Clearly your ancient forefathers have built these halls. What a marvelous wonder! And what "
     "mysteries might be hidden here?"},
    {111, 111, kNotBlindNotDwarf, kYou,
     "wonder what race could have been able to create such works at the dawn of time..."},
    {112, 114, kAlways, kYou, "descend even deeper into these vast and ancient halls..."},
    {115, 115, kNotBlind, kYou,
     "stand in the ruined courtyard of an incredibly ancient dwarven palace. Although it must "
     "have been uninhabited for millenia, traces of true greatness still remain and speak greatly "
     "of the skill of the ancient dwarven people that erected this once splendid place."},
    {116, 116, kNotBlind, kYou,
     "enter a massive dungeon, obviously built by dwarven hands. It appears to be ancient..."},
    {117, 117, kNotBlind, kPlain,
     "Before you mighty halls of intricate dwarven craftsmanship extend into the depths of "
     "Velmaris. They seem silent and long lost."},
    {117, 117, kAlways, kYou,
     "sense some wondrous magic brimming in the air. Ancient. Lurking. Observing."},
    {118, 118, kNotBlind, kYou,
     "have obviously entered the royal halls of an ancient dwarven people, long left to the hand "
     "of time but still exhibiting the great splendor of its original majesty."},
    {118, 118, kAncientDwarfAlive, kYou, "sense something truly ancient... somewhere."},
    {119, 119, kAlways, kYou,
     "enter a damp and musky cave system. Water drips from the ceiling and mushrooms seem to grow "
     "in many places."},
    {120, 120, kAlways, kPlain,
     "These caves reek of musk, dampness and general rot. Mushrooms grow everywhere and you feel "
     "slimy tendrils gripping after your neck."},
    {121, 121, kAlways, kYou,
     "have entered a particularly dank part of the cave system. Water is dripping from mushrooms "
     "covering the ceiling, the air is warm and a rotten stench permeates everything."},
    {122, 122, kAlways, kYou,
     "enter a hidden camp site, reeking of musky oil and unwashed creatures of darkness. You feel "
     "uneasy."},
    {123, 123, kAlways, kYou,
     "feel as if the time has come for a final showdown... maybe your greatest challenge ever!",
     kEndLine},
    {123, 123, kAlways, kYou,
     "sense that you will need each and every trick you ever learned to survive in this "
     "nightmare!",
     kEndLine},
    {123, 123, kAlways, kVoice, "Try to avoid distraction!", kNothing,
     "A whispering voice in your mind urges"},
    {124, 124, kAlways, kYou,
     "enter a recently built and wild borderlands settlement. Shoddy buildings have been carved "
     "from the mountains in great haste and all kinds of dubious characters mingle among some "
     "settlers."},
    {124, 124, kNotBlind, kPlain, "A small and orderly monastery looks over the settlement."},
    {124, 124, kBlindNotDeaf, kYou,
     "hear the bells of a small monastery or church ringing in your ears."},
    {125, 125, kNotBlind, kPlain,
     "Gray and orderly halls, hewn from solid granite with great care, stretch before your eyes."},
    {125, 125, kAlways, kPlain, "The air here is dry and reeks of ancient paper."},
    {126, 126, kAlways, kYou,
     "enter a series of convoluted tunnels with low ceilings. This area is very silent - all "
     "sounds appear muffled!"},
    {127, 127, kBlind, kPlain,
     "A sudden burst of bright light blows away your blindness... although the searing light "
     "around you almost immediately hurts your eyes to the utmost!",
     kRestoreSight},
    {127, 127, kDeaf, kPlain, "A burst of light seems to blow through your head clearing your hearing!",
     kRestoreHearing},
    {127, 127, kAlways, kYou,
     "have entered a strange area of crystal-filled caves that seem to glow from within with "
     "glistening lights of an almost searing quality."},
    {127, 127, kAlways, kPlain, "Heavenly choirs resound in the distance!"},
    {128, 128, kFirstTurn, kYou, "are magically pushed into the arena of ChAoS for your first battle!"},
    {128, 128, kFirstTurn, kYou, "smell the fragrance of sweat and blood."},
    {128, 128, kFirstTurnNotDeaf, kPlain, "The crowd is roaring!"},
};

}  // namespace

std::span<const ArrivalText> ArrivalTextTable() { return kArrivalTexts; }

}  // namespace varn

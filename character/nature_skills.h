// Herbalism, gardening, survival, metallurgy and necromancy, each worked on
// the PC's own square.
#pragma once

namespace varn {

void IdentifyHerbs();
void UseGardening();
void GatherFood();
void ExamineMaterial();
void AnimateCorpse();
void CreateClayServant();
// The creation menus: the chosen monster type and its Mana cost, -1 on 'Z'.
int ChooseUnlivingBeing(int* cost);
int ChooseUndeadBeing(int* cost);

}  // namespace varn

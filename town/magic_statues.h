// Magic statues: which kinds are still to be met in this game, the one statue
// a level may hold, what it looks like, whether it is ready, recharging or
// spent, and the small steps its effects share (items and monsters that
// appear, a fireball, a knock-back).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/byte_stream.h"

namespace varn {

struct Item;
struct Monster;

inline constexpr int kMagicStatueKinds = 269;

// 1 while a statue kind has not been placed in this game.
extern int32_t StatueAvailabilityTable[kMagicStatueKinds];

// Every kind available again (between games too).
void InitializeMagicStatues();
void FreeMagicStatues();

// The GMAS chunk: a 16-bit count, then the availability flags. The reader
// refuses another version and more kinds than there are, with the reason;
// kinds the file lacks (and all, for a negative count) stay available.
bool SaveMagicStatues(ByteSink& file);
bool LoadMagicStatues(ByteSource& file, std::string* error = nullptr);

// ---- Placement -------------------------------------------------------------------

// A statue of `kind` at (x, y) on the current level: 1 and the kind is used
// for the rest of the game; 0 and nothing changes when it was used already.
int PlaceMagicStatue(int x, int y, int kind);
// PlaceMagicStatue with a random kind; a used kind gives no statue.
int PlaceRandomMagicStatue(int x, int y);
// PlaceMagicStatue without the map feature and the level flag.
int SetMagicStatue(int x, int y, int kind);

// ---- The current level's statue ---------------------------------------------------

// The kind of the current level's statue; -1 when there is none (also for a
// kind a damaged level file holds outside the table).
int CurrentStatueKind();
int StatueX();
int StatueY();
// 0 ready, 1 spent or recharging.
int StatueSpent();
// 0 none, above 0 PC turns on this level until it works again, -1 for good.
int StatueRecharge();
// The trigger of a kind, -1 for no kind.
int StatueTriggerOfKind(int kind);
// The level's statue is ready, answers to `trigger` and the PC is in reach:
// on its square, or for a kick also on one of its eight neighbours.
bool IsStatueTriggered(int trigger);
// The PC sees the statue's square.
bool PCSeesStatue();

// ---- Texts -----------------------------------------------------------------------

// The PC comes onto the statue: a stone block in the dark, else the
// statue's description and, for a reader, its inscription.
void DescribeMagicStatue();
// The first "%pcr%", "%pcc%", "%mm%" and "%pcn%" put in, in that order.
std::string ExpandStatueText(std::string_view text);
// `text` with the first `placeholder` replaced; unchanged when it is absent.
std::string ReplacePlaceholder(std::string_view text, std::string_view placeholder,
                               std::string_view replacement);

// ---- Ready, recharging, spent, gone ------------------------------------------------

// Spent for good (when the level still has its statue).
void SpendStatue();
// Spent for `turns` PC turns on this level (when the level still has its statue).
void SpendStatueFor(int turns);
// Recharging for RollDice(dice) PC turns on this level; returns the roll.
int RechargeStatueAfter(const std::string& dice);
// Per turn of the PC: the current level's statue comes a turn closer to use.
void TickStatueRecharge();
// The statue leaves the level; its kind stays used.
void RemoveMagicStatue();
// The statue crumbles to dust (seen or heard), then is removed.
void CrumbleMagicStatue();

// ---- Steps the statue effects share (at the PC's square) ----------------------------

void AnnounceItemAppears();
void AnnounceItemsAppear();
// One item, several, or nothing for 0.
void AnnounceItemsAppearByCount(int count);
// The item, with `status` (0 cursed, 1 uncursed, 2 blessed), onto the PC's
// square; the announced form first says that it appears.
void DropItemAtPCAnnounced(std::unique_ptr<Item> item, int status);
void DropItemAtPC(std::unique_ptr<Item> item, int status);
// A new item of `kind` dropped announced, with a random status or `status`.
void DropNewItemAtPC(int kind);
void DropNewItemAtPC(int kind, int status);
// A new item of `kind` without random affixes, then given `prefix` and
// `suffix` (-1 leaves one as created); `apply` lets the affixes change its
// numbers.
std::unique_ptr<Item> CreateItemWithAffixes(int kind, int prefix, int suffix, bool apply);
// A monster of `type` with `attitude` on a free square next to the PC;
// nullptr when there is none.
Monster* SummonMonsterNextToPC(int type, int attitude);
// SummonMonsterNextToPC, then `text` with the monster's look name put in
// for its "%s" when the PC sees it ("A hostile %s appears.").
Monster* SummonMonsterAnnounced(int type, int attitude, std::string_view text);
// Strong hostile monsters for the dungeon level around the PC.
void SummonHostileOpposition();
// `count` hostile monsters of `type`, announced by how many are seen.
void SummonMonstersOfType(int type, int count);
void SummonSmallGroupOfType(int type);
// A hostile undead, lesser below level 9.
void SummonUndeadNextToPC(int level);
// A random backpack item that is no artifact, at most 20 draws; else nullptr.
Item* PickRandomNonArtifactBackpackItem();
// A new item of the kind of a random backpack item appears.
void DuplicateRandomBackpackItem();
void GrantStatueResolve();
// A fire ball of radius 3 on the statue's square, the PC's too.
void StatueFireball();
// The PC is thrown one step away from the statue, unless something is in the way.
void KnockPCBackFromStatue();
// A herb on (x, y) when it is lit empty floor: 1, else 0.
int PlaceHerbAt(int x, int y);

// The PC kicked a statue away (a word of the game state, counted in the
// final score).
int StatueKickedAway();

}  // namespace varn

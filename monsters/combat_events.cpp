/*
 * Turns combat and magic actions into JSON events for a graphical front end. Each sender gets an
 * event object through NewEvent, gives up at once when there is none, fills in the members and
 * hands the event to SendFrontEndEvent. Most senders are thin wrappers that pick a code and a
 * member name for one of three shared builders, which differ in member order, in whether the
 * square is included and in how the PC's sight is judged. Nothing is kept between calls.
 */
#include "monsters/combat_events.h"

#include "character/player_character.h"
#include "core/directions.h"
#include "core/json.h"
#include "core/platform.h"
#include "data/spell_table.h"
#include "monsters/melee_values.h"

namespace varn {

namespace {

// These numbers go out as the event's "type" member, so the front end has to know the same values.
constexpr int kWeaponAttackEvent = 500;
constexpr int kBoltEvent = 501;
constexpr int kMentalPowerEvent = 504;
constexpr int kUnarmedAttackEvent = 505;
constexpr int kItemEvent = 510;
constexpr int kBallEvent = 550;
constexpr int kBreathEvent = 551;
constexpr int kSpellEvent = 554;
constexpr int kSpellDistanceEvent = 555;
constexpr int kMonsterSpellEvent = 556;
constexpr int kMonsterSpellTargetEvent = 557;
constexpr int kBallDistanceEvent = 558;
constexpr int kWaveEvent = 559;
constexpr int kLightEvent = 560;
constexpr int kSquareEffectEvent = 561;
constexpr int kDistanceEvent = 562;

// Values of the "hit_type" member.
constexpr int kMissHit = 0;
constexpr int kPlainHit = 1;
constexpr int kCriticalHit = 2;

// An event object of the code from the front end, or null when none is
// attached; the code goes in first.
JsonNode* NewEvent(int code) {
  // A null result is the normal case without a front end, so a caller has to test it before
  // setting any member.
  JsonNode* event = CreateFrontEndEvent();
  if (event != nullptr) JsonSetInt32(event, "type", code);
  return event;
}

void SetPanning(JsonNode* event, int x, int y) { JsonSetInt32(event, "panning", GetEventPanning(x, y)); }

void SetSquare(JsonNode* event, int x, int y) {
  JsonSetInt32(event, "x", x);
  JsonSetInt32(event, "y", y);
}

// With always_seen the sight test is skipped and the answer is true, but hearing is still worked
// out from the square.
void SetPerception(JsonNode* event, int x, int y, bool always_seen) {
  JsonSetBool(event, "is_seen_by_pc", always_seen || IsSeenByPC(x, y));
  JsonSetBool(event, "is_heard_by_pc", IsHeardByPC(x, y));
}

// The blow is placed at the attacker's square (x, y); the target (tx, ty) only serves to find the
// direction.
void SetBlow(JsonNode* event, int x, int y, int tx, int ty, bool hit, bool critical) {
  SetPanning(event, x, y);
  // Critical is tested first, so it gives 2 whatever `hit` says; otherwise a hit gives 1 and a
  // miss 0.
  JsonSetInt32(event, "hit_type", critical ? kCriticalHit : hit ? kPlainHit : kMissHit);
  JsonSetInt32(event, "direction", DirectionTowards(x, y, tx, ty));
  SetSquare(event, x, y);
}

// The events that name one number, then the panning, what the PC perceives
// and, where the front end places it, the square.
void SendNamedNumberEvent(int code, const char* member, int value, int x, int y, bool with_square,
                          bool always_seen) {
  JsonNode* event = NewEvent(code);
  if (event == nullptr) return;
  JsonSetInt32(event, member, value);
  SetPanning(event, x, y);
  SetPerception(event, x, y, always_seen);
  // Bolts, balls and breaths sent through here carry no square, only the panning and what the PC
  // perceives.
  if (with_square) SetSquare(event, x, y);
  SendFrontEndEvent(event);
}

// The ball and wave events: their kind and distance come before the panning.
void SendKindDistanceEvent(int code, const char* member, int value, int x, int y, int distance) {
  JsonNode* event = NewEvent(code);
  if (event == nullptr) return;
  JsonSetInt32(event, member, value);
  JsonSetInt32(event, "distance", distance);
  SetPanning(event, x, y);
  SetPerception(event, x, y, false);
  SetSquare(event, x, y);
  SendFrontEndEvent(event);
}

// The light and square events: always seen, with an optional leading number.
void SendSeenDistanceEvent(int code, const char* member, int value, int x, int y, int distance) {
  JsonNode* event = NewEvent(code);
  if (event == nullptr) return;
  // A null member name leaves the leading number out, and `value` is then ignored.
  if (member != nullptr) JsonSetInt32(event, member, value);
  JsonSetInt32(event, "distance", distance);
  SetPanning(event, x, y);
  SetPerception(event, x, y, true);
  SetSquare(event, x, y);
  SendFrontEndEvent(event);
}

}  // namespace

int GetEventPanning(int x, int y) {
  // A negative coordinate is no place on the map, so the middle is returned before the screen
  // column is asked for: (-1, 5) gives 50.
  if (x < 0 || y < 0) return 50;
  return GetScreenColumnPercent(x, y);
}

// Blows carry no perception members, unlike the bolt, breath and spell events, so a receiver
// cannot expect them under every code.
void SendWeaponAttackEvent(int x, int y, int tx, int ty, int weapon_type, int item_kind, bool hit,
                           bool critical) {
  JsonNode* event = NewEvent(kWeaponAttackEvent);
  if (event == nullptr) return;
  JsonSetInt32(event, "item_weapon_type", weapon_type);
  JsonSetInt32(event, "item", item_kind);
  SetBlow(event, x, y, tx, ty, hit, critical);
  SendFrontEndEvent(event);
}

void SendUnarmedAttackEvent(int x, int y, int tx, int ty, bool hit, bool critical) {
  JsonNode* event = NewEvent(kUnarmedAttackEvent);
  if (event == nullptr) return;
  SetBlow(event, x, y, tx, ty, hit, critical);
  SendFrontEndEvent(event);
}

void SendBoltEvent(int x, int y, int effect) {
  SendNamedNumberEvent(kBoltEvent, "effect_type", effect, x, y, false, false);
}

void SendBallEvent(int x, int y, int damage_kind) {
  SendNamedNumberEvent(kBallEvent, "damage_type", damage_kind, x, y, false, false);
}

// Has the same "damage_type" as SendBallEvent, but its own code, and adds the distance and the
// square.
void SendBallDistanceEvent(int x, int y, int damage_kind, int distance) {
  SendKindDistanceEvent(kBallDistanceEvent, "damage_type", damage_kind, x, y, distance);
}

void SendBreathEvent(int x, int y, int effect) {
  SendNamedNumberEvent(kBreathEvent, "effect_type", effect, x, y, false, false);
}

void SendSpellEvent(int x, int y, int spell) {
  // Light and the mystic shovel show at the caster however dark it is.
  const bool always_seen = spell == kSpellLight || spell == kSpellMysticShovel;
  SendNamedNumberEvent(kSpellEvent, "spell_number", spell, x, y, true, always_seen);
}

// Built by hand because the distance follows the panning here, while SendKindDistanceEvent puts it
// in front; using that builder would change the member order.
void SendSpellDistanceEvent(int x, int y, int spell, int distance) {
  JsonNode* event = NewEvent(kSpellDistanceEvent);
  if (event == nullptr) return;
  JsonSetInt32(event, "spell_number", spell);
  SetPanning(event, x, y);
  JsonSetInt32(event, "distance", distance);
  SetPerception(event, x, y, false);
  SetSquare(event, x, y);
  SendFrontEndEvent(event);
}

// Takes the caster's square. SendMonsterSpellTargetEvent sends the same members for the target's
// square, so only the code tells the two apart.
void SendMonsterSpellEvent(int x, int y, int spell) {
  SendNamedNumberEvent(kMonsterSpellEvent, "monster_spell", spell, x, y, true, false);
}

void SendMonsterSpellTargetEvent(int x, int y, int spell) {
  SendNamedNumberEvent(kMonsterSpellTargetEvent, "monster_spell", spell, x, y, true, false);
}

void SendMentalPowerEvent(int x, int y, int power) {
  SendNamedNumberEvent(kMentalPowerEvent, "mental_power", power, x, y, true, false);
}

void SendWaveEvent(int x, int y, int effect, int distance) {
  SendKindDistanceEvent(kWaveEvent, "effect_type", effect, x, y, distance);
}

void SendLightEvent(int x, int y, int brightness, int distance) {
  SendSeenDistanceEvent(kLightEvent, "area_brightness", brightness, x, y, distance);
}

// Passes no member name, so the 0 is a mere filler and never reaches the event.
void SendSquareEffectEvent(int x, int y, int distance) {
  SendSeenDistanceEvent(kSquareEffectEvent, nullptr, 0, x, y, distance);
}

void SendDistanceEvent(int x, int y, int distance) {
  SendSeenDistanceEvent(kDistanceEvent, nullptr, 0, x, y, distance);
}

// Sends the square but not whether the PC sees or hears it, so the shared builders, which add
// both, do not fit.
void SendItemEvent(int x, int y, int item_kind) {
  JsonNode* event = NewEvent(kItemEvent);
  if (event == nullptr) return;
  JsonSetInt32(event, "item", item_kind);
  SetPanning(event, x, y);
  SetSquare(event, x, y);
  SendFrontEndEvent(event);
}

}  // namespace varn

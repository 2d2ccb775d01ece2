// Talking: the talk command, who can be talked to, and the dispatch that
// hands every conversation to the dialogue of the partner's group, role or
// kind. Ordinary monsters answer with their chat line.
#pragma once

#include <span>

namespace varn {

struct Monster;

// The start-up check of the chat lines: one per monster kind and a null
// entry after them, else the program stops.
void InitializeChatTexts();
void ShutdownChatTexts();
// The check itself, on any table of chat lines.
void CheckChatTextTable(std::span<const char* const> table);

// Whether the monster at (x, y) can be talked to now; `exclude_companions`
// leaves companions out.
bool IsTalkableMonsterAt(int x, int y, int exclude_companions);
// The same for the eight squares around the PC.
bool IsTalkableMonsterAround(int exclude_companions);

// Command 7: talk to a neighbour.
void TalkCommand();
// The partner's own conversation, or its chat line.
void TalkToMonster(Monster* monster);
// The kind has a conversation of its own in the dispatch.
bool HasOwnDialogue(int kind);

// A friendly monster talks, unless the PC is a Chaos Knight of another
// cause than the monster's.
bool IsMonsterWillingToTalk(Monster* monster);
// A monster fleeing from the PC may surrender; true when it accepted.
bool OfferPeace(Monster* monster);

// For conversations not held yet in this version: the talk leaves the
// partner's first conversation for later.
void MarkConversationNotHeld();

}  // namespace varn

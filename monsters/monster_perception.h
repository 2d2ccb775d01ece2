// What monsters see of the PC, and what the PC sees of them.
#pragma once

namespace varn {

struct Monster;

// The monster's square is in view and it is not invisible to the PC.
bool CanPCSeeMonster(const Monster* monster);

}  // namespace varn

// Orders to companions and slaves: the order command (command 89, "\Co")
// and the slave command, with the predicates that offer them.
#pragma once

namespace varn {

struct Monster;

// The command handler of "Issue order to companion".
void IssueOrder();
// A Necromancer's command to a slave.
void CommandSlave();
bool CanOrderCompanion(const Monster* monster);
bool CanOrderCompanionAt(int x, int y);
bool IsCompanionVisible();
bool IsSlaveVisible();
bool CanUseClassPowers();
bool CanUseClassPowersAt(int x, int y);
// Every action is possible here except that the PC is on the wilderness map.
bool IsOutsideWilderness();

}  // namespace varn

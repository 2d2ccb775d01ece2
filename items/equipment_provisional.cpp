// For now: the equipment screen is not there yet, and says so.
#include "core/terminal.h"
#include "items/equipment.h"

namespace varn {

int EquipmentCommand(int* result, int) {
  ShowScreenNotice("Equipment", "The equipment screen is not available in this version yet.");
  if (result != nullptr) *result = -1;
  return 0;
}

}  // namespace varn

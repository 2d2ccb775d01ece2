// For now: rechargeable items have no effect when zapped yet.
#include "magic/staffs.h"
#include "session/turn_flags.h"

namespace varn {

int ZapStaffEffect(Item*, const Item*, int) {
  ReportNotAvailable("staffs");
  return 0;
}

}  // namespace varn

// For now: no full description is shown yet.
#include "magic/item_description.h"
#include "session/turn_flags.h"

namespace varn {

void IdentifyItemFully(Item*, int) { ReportNotAvailable("full item descriptions"); }
void DescribeItemPrefix(const Item*) {}
void DescribeItemSuffix(const Item*) {}

}  // namespace varn

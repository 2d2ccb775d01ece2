// Gods, altars, prayer and sacrifice.
#pragma once

namespace varn {

void InitializeReligion();
void FinishReligion();

}  // namespace varn

// Event pipelines and the interaction events they carry.
#pragma once

namespace varn {

void InitializeInteractionEvents();
void FreeInteractionEvents();

}  // namespace varn

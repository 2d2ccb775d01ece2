// The game session: the turn loop over the event pipelines.
#pragma once

namespace varn {

void PlayGameSession();

}  // namespace varn

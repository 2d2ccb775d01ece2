// For now: no game is ever played to its end yet; the ending's words are
// kept for the summary that will come with it.
#include "session/game_end.h"

namespace varn {

namespace {

constexpr size_t kEndingDescriptionLimit = 300;
std::string ending_description;

}  // namespace

void FinishGame() {}

void SetEndingDescription(const char* text) {
  ending_description = std::string(text != nullptr ? text : "").substr(0, kEndingDescriptionLimit);
}

const std::string& GetEndingDescription() { return ending_description; }

void SetTransformedEndingDescription(const Monster*) {}
}  // namespace varn

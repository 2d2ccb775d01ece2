// The seven game options that customise the rules of one game: hunger (H),
// corruption (C), going on after a save (D), monster strength (M), treasure
// ($), luck (R) and talents (T). A roguelike game whose options differ from
// the defaults is played and scored as a customized game; the options scale
// the final score and give the short code of the logs and high scores.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_stream.h"
#include "state/game_option_words.h"
#include "state/game_state.h"

namespace varn {

class SaveFileStream;
struct GameSetup;

inline constexpr int kGameOptionsChunkVersion = 2;

// The game's options and the reference copy both take the defaults.
void InitializeGameOptions();
// The defaults into the option words of a game setup.
void SetDefaultGameOptions(GameSetup& setup);
bool GameOptionsDiffer(const GameOptionSet& options);
// The score percentage, at least 1.
int GameOptionsScoreFactor(const GameOptionSet& options);
// Empty for the defaults, else a code such as "C1 H1 M= D+ $= R:) T0 ".
std::string GameOptionsCode(const GameOptionSet& options);

// The GMCP chunk: written at version 2, read at versions 2 and 1. Another
// version or a short read gives false with the reason.
bool SaveGameOptionsChunk(ByteSink& file, const GameOptionSet& options,
                          std::string* error = nullptr);
bool LoadGameOptionsChunk(ByteSource& file, GameOptionSet& options,
                          std::string* error = nullptr);
// Writes (reading 0) or reads (reading 1) the chunk, as the game-state
// chunk does for its option words.
bool SerializeGameOptionsChunk(int reading, GameOptionSet& options, SaveFileStream& file,
                               std::string* error = nullptr);

}  // namespace varn

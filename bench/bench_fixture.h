// The one set-up of every benchmark: the game started as a player starts
// it, on the headless console instead of a terminal, with a character made
// through the creation screens and ordinary levels from the level builder.
// A benchmark changes from there only what it measures, so a rule that
// comes to read more of the game state finds it set, as in play.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "state/pc_record.h"
#include "items/item_list.h"

namespace varn::bench {

struct BenchCharacter {
  int race = kHuman;
  int profession = kFighter;
  char gender = 'm';
  std::string name = "Bencher";
};

// Called by every benchmark case before anything else, on each run of it:
// the first call makes a private home folder in the temporary folder,
// removed at exit, and runs the start-up phases of the game on an 80 x 25
// headless console; every later one resets the game as between two games,
// so no case inherits another's state. Then a roguelike game whose
// character is made from a fixed seed by the creation screens, answered
// with keys (each talent menu with its first entry); the first level built
// and the PC placed on it as a new game does. Messages are captured from
// then on rather than drawn, and a key wait with no key queued stops the
// program.
void StartBenchGame(const BenchCharacter& character = {});

// An ordinary level (kind -1) at the main-dungeon depth, made by the level
// builder from the seed, with the PC on its start square and no monsters.
void BuildBenchLevel(int depth, uint32_t seed);

// An ordinary level of the depth with a shop, its wares and its keeper, as
// the level builder puts one on a level now and then: the first level from
// the seed on that has one; gives its seed. Every other monster is removed,
// so the keeper is the last of the monster list; the PC is on the start
// square. Stops the program when no level of a thousand seeds has a shop.
uint32_t BuildBenchShopLevel(int depth, uint32_t first_seed);

// The PC at the top of the experience level, so that UpdatePCLevel finds
// no gain, with full hit points.
void RaiseBenchPC(int level);

// `count` random monsters of the depth, each on a passable square of the
// level that no monster and not the PC holds and that it may enter.
void PlaceRandomMonsters(int count, int depth);

// Empties a body part of the starting kit and puts the item there.
void WearInstead(int body_part, std::unique_ptr<Item> item);

// The path of a file in the benchmark's private home folder.
std::string BenchHomePath(const std::string& name);

// `make bench` (bench/run_benchmarks.sh) sets VARN_BENCH_MEASURE=1: then the
// cases take the iterations, repetitions and seeds they are measured with.
// The smoke run of `make test` leaves the iterations to its
// --benchmark_min_time and the repetitions to its own option, and compares
// a few seeds, so that it runs every case's code briefly.
bool IsMeasuring();

// For a registration's ->Apply(...).
template <int kCount>
void MeasuredIterations(benchmark::internal::Benchmark* benchmark) {
  if (IsMeasuring()) benchmark->Iterations(kCount);
}
template <int kCount>
void MeasuredRepetitions(benchmark::internal::Benchmark* benchmark) {
  if (IsMeasuring()) benchmark->Repetitions(kCount);
}

// How many seeds (or rounds) a case goes through: `measured` when measuring,
// else `smoke`.
int MeasuredCount(int measured, int smoke);

}  // namespace varn::bench

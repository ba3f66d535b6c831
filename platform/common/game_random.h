// Seeded uniform integers, shared by both backends so a seed replays the same game.
#pragma once

#include <cstdint>
#include <random>

class GameRandom {
 public:
  void Seed(uint32_t seed) { engine.seed(seed); }
  int Next(int max) {
    if (max <= 0) return 0;
    // Plain modulo of a 64-bit draw: deterministic across standard libraries, and the
    // bias over a game-sized range is far below anything a player could notice.
    const uint64_t draw = (static_cast<uint64_t>(engine()) << 32) | engine();
    return static_cast<int>(draw % (static_cast<uint64_t>(max) + 1));
  }

 private:
  std::mt19937 engine{5489u};
};

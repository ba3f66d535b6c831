/*
 * Maps an enemy object to its kind number by trying a dynamic_cast to each of the twelve enemy
 * classes in turn.
 */
#include "tests/autoplay/pilot/enemy_kind.h"

#include "enemy/enemy0.h"
#include "enemy/enemy1.h"
#include "enemy/enemy10.h"
#include "enemy/enemy11.h"
#include "enemy/enemy2.h"
#include "enemy/enemy3.h"
#include "enemy/enemy4.h"
#include "enemy/enemy5.h"
#include "enemy/enemy6.h"
#include "enemy/enemy7.h"
#include "enemy/enemy8.h"
#include "enemy/enemy9.h"

namespace {

template <typename T>
bool Is(const Enemy& e) {
  return dynamic_cast<const T*>(&e) != nullptr;
}

}  // namespace

int EnemyKindOf(const Enemy& e) {
  // The checks run in order and the first match wins, so a class derived from an earlier one
  // reports that earlier kind.
  if (Is<Enemy0>(e)) return 0;
  if (Is<Enemy1>(e)) return 1;
  if (Is<Enemy2>(e)) return 2;
  if (Is<Enemy3>(e)) return 3;
  if (Is<Enemy4>(e)) return 4;
  if (Is<Enemy5>(e)) return 5;
  if (Is<Enemy6>(e)) return 6;
  if (Is<Enemy7>(e)) return 7;
  if (Is<Enemy8>(e)) return 8;
  if (Is<Enemy9>(e)) return 9;
  if (Is<Enemy10>(e)) return 10;
  if (Is<Enemy11>(e)) return 11;
  return -1;
}

// Which of the twelve kinds an enemy is, as a player tells them apart by their looks.
#pragma once

class Enemy;

// 0..11, or -1 for anything else.
int EnemyKindOf(const Enemy& e);

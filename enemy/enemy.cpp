#include "enemy/enemy.h"

Enemy::Enemy(int x, int y, int dir) {
  direction = dir;
  posX = static_cast<float>(x);
  posY = static_cast<float>(y);
}
void Enemy::Initialise(Player* p) {
  Setup();
  player = p;
}
void Enemy::UpdateSides() {}
void Enemy::ApplyPerks() {}
bool Enemy::FaceIfOnDiagonal() { return false; }
void Enemy::FacePlayer() {}
void Enemy::FaceAwayFromPlayer() {}
void Enemy::CrossToPlayerDiagonal() {}
void Enemy::ReverseIfBlocked(int) {}
void Enemy::TurnAsideIfBlocked(int) {}
void Enemy::DrawHpGauge(int) {}
void Enemy::DrawSideMarker(int) {}
void Enemy::MeasurePlayer() {}
void Enemy::AimAtPlayerDiagonal() {}
bool Enemy::OnFacingDiagonal(float, float, float) const { return false; }
CollectionEvent Enemy::StepCollection(const CollectionRule&, bool) { return CollectionEvent::None; }
void Enemy::DrawBody(const int*, int) {}
void Enemy::HitPlayer(int, int) {}
bool Enemy::PlayerDodging() const { return false; }

int enemyGaugeCells[3];
int enemy0Cells[26];
int enemy1Cells[24];
int enemy2Cells[42];
int enemy3Cells[36];
int effect2Cells[6];
int effect3Cells[6];
int seEnemy0Strike = -1;
int seEnemy1Fire = -1;
int seEnemy2Walk = -1;
int seEnemy2Attack = -1;
int seEnemy2Attack2 = -1;
int seEnemy2Smog = -1;
int seEnemy3Dash = -1;
int seEnemy3Cue = -1;
void LoadEnemyImages() {}
void LoadEnemySounds() {}

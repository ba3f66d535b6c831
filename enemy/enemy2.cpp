#include "enemy/enemy2.h"

void Enemy2::Setup() {}
void Enemy2::Update() {}
void Enemy2::Animate() {}
void Enemy2::Draw() {}
void Enemy2::Release() {}

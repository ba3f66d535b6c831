#include "enemy/enemy1.h"

void Enemy1::Setup() {}
void Enemy1::Update() {}
void Enemy1::Animate() {}
void Enemy1::Draw() {}
void Enemy1::Release() {}

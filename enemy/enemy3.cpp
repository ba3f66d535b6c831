#include "enemy/enemy3.h"

void Enemy3::Setup() {}
void Enemy3::Update() {}
void Enemy3::Animate() {}
void Enemy3::Draw() {}
void Enemy3::Release() {}

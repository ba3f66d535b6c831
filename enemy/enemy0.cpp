#include "enemy/enemy0.h"

void Enemy0::Setup() {}
void Enemy0::Update() {}
void Enemy0::Animate() {}
void Enemy0::Draw() {}

#include "chara/player.h"

void Player::Release() {}
void Player::Initialise(int, int, int, int, std::vector<Enemy*>, int, int, int, int, int, float) {}
void Player::SetEnemies(const std::vector<Enemy*>&) {}
void Player::ApplyPerks() {}
void Player::Update() {}
void Player::Animate() {}
void Player::Draw() {}
void Player::TrySkill(int, int) {}
void Player::UseSkill(int) {}
int Player::ReadDirectionKey() const { return -1; }
int Player::CellHandle(int) const { return -1; }
void Player::StartActions() {}
void Player::SwingFrame() {}
void Player::PlaceOnScreen() {}
void Player::TickPerks() {}

// The game: no options, run from its data folder (Images, Sounds, Font, Save).
#include "app/main_loop.h"

int main() { return GameMain(); }

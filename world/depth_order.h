// The order in which the battle and the lounge layer their worlds: by depth key (world
// y), smaller keys drawn first.
#pragma once

#include <vector>

// Sorts `keys` ascending and moves `order` along with them, by the exchange sort the
// worlds have always been layered with. Equal keys are never swapped with each other,
// though a swap with a smaller key may carry one past its equals; which of two
// characters on one line is drawn on top depends on that, so the pictures stay as they
// were only while this stays an exchange sort.
void SortByDepth(std::vector<int>& keys, std::vector<int>& order);

// The advert tree as it is kept between runs: JSON in Base64. What holds only for one run, such as
// which images are loaded, is left out.
#pragma once

#include "game/services/cross_promotion/advert_list.h"

namespace game {

std::string encodeTree(const AdvertTree& tree);

// Throws AdvertDataError for anything that `encodeTree` would not have written.
AdvertTree decodeTree(std::string_view text);

}  // namespace game

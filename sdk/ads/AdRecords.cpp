/*
 * Stores a banner's new top and sends top and left, in that order, to a bound ad.
 */
#include "sdk/ads/AdRecords.h"

namespace tavik {

void AdStyle::set_top(int value) {
    _top = value;
    if (AD) AD->Call("setStyle", {_top, left});
}

}  // namespace tavik

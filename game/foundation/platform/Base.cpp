#include "game/foundation/platform/Base.h"

namespace game {

void Base::ShowSideBar() {}

}  // namespace game

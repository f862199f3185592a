#include "SessionBus.h"

namespace toolkit {

void keepFromLaunchingASessionBus() {}

} // namespace toolkit

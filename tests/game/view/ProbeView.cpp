/*
 * Registers ProbeView by name, so the dialog templates can ask for it.
 */
#include "ViewTestFixture.h"

VANDRA_REGISTER_COMPONENT(ProbeView, "ProbeView")

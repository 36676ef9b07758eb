#pragma once
// The facade's records are the SDK's own.
#include "sdk/core/SdkRecords.h"

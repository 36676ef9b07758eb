#include "sdk/analytics/IReport.h"

#include "listing/SetupListing.h"

#include "marking/MarkingRules.h"

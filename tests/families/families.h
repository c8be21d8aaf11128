// One function per family; families() lists them all.
#pragma once

#include "family.h"

Family doatsu_family();
Family gogan_family();

// One function per family; families() lists them all.
#pragma once

#include "family.h"

Family doatsu_family();
Family gogan_family();
Family hikae_family();
Family neire_family();
Family neire_fes_family();
Family kuihan_family();
Family sekkei_family();

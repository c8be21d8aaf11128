// The design-conditions figure SJOKEN.PZK.
#pragma once

#include "cal_file.h"

int draw_sjoken(const CalFile& cal);

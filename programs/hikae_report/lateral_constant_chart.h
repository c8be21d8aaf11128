// The lateral-resistance-constant chart KHKSKC.PZK: the ground's constant k against its N value
// on log-log axes, with the reference lines of the method and the design point.
#pragma once

enum class LateralChart { chang, koken_s, koken_c };

// Writes KHKSKC.PZK for `n_value` (H2.3) and the constant `k` (C2.4 or K2.4). The design point
// is drawn only when N and k lie on their axes: off them its lines would run through the axis
// values and out of the frame (and a k of 0 or less has no place on a logarithmic axis).
void draw_lateral_constant_chart(LateralChart variant, double n_value, double k);

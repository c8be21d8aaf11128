// Report pages print no negative zero: a reader takes "-0.000" for a small negative value.
#pragma once

#include <string>

// The text with every negative zero ("-0", "-0.000") made plain zero: the minus becomes a blank,
// as a field width pads a zero, or goes where a character other than a blank stands before it.
std::string without_negative_zero(std::string text);

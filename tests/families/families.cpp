#include "families.h"

#include <stdexcept>

const std::vector<Family>& families() {
  static const std::vector<Family> all = {doatsu_family(), gogan_family()};
  return all;
}

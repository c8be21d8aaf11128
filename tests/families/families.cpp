#include "families.h"

#include <stdexcept>

const std::vector<Family>& families() {
  static const std::vector<Family> all = {doatsu_family(), kuihan_family()};
  return all;
}

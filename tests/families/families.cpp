/*
 * Builds the list of families once, on first use, so references into it stay valid afterwards.
 */
#include "families.h"

#include <stdexcept>

const std::vector<Family>& families() {
  static const std::vector<Family> all = {doatsu_family(),    hikae_family(),  neire_family(),
                                          neire_fes_family(), kuihan_family(), sekkei_family(),
                                          gogan_family()};
  return all;
}

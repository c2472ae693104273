/*
 * Probes descriptors 0 to 255 with F_GETFD, which fails on those not open.
 */
#include "support/open_handles.h"

#include <fcntl.h>

namespace sdtapi::test {

int open_handles() {
  int count = 0;
  for (int descriptor = 0; descriptor < 256; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1) ++count;
  }
  return count;
}

}  // namespace sdtapi::test

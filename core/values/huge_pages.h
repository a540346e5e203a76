#pragma once
#include <cstddef>

namespace corvane {

// Asks the kernel to back the whole huge pages inside a block of memory
// with huge pages; call it before anything touches them. For the blocks of
// large matrices that cuts the page faults of the first touch and the
// address-translation misses of the products over them by the hundreds.
// The kernel may decline, which costs only the speed-up.
void OfferHugePages(void* block, std::size_t bytes);

}  // namespace corvane

#pragma once

namespace corvane {

// Keeps the BLAS on the calling thread. A run is one thread (the window's),
// and the machines this runs on are shared; the first call settles it for
// the process, later calls cost one test.
void UseOneBlasThread();

}  // namespace corvane

#pragma once
// log2 from the C maths library, loaded when first called: linked in, the library was mapped at
// the start of every process, a tenth of a millisecond of each command-line search, and only
// the filler needs it.

namespace gridel::fill {

double Log2(double x);
// The same from plain arithmetic, where the library cannot be loaded (close to the last bit).
double PlainLog2(double x);

}  // namespace gridel::fill

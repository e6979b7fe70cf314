#include "fill/Log2.h"

#include <dlfcn.h>

#include <cfloat>
#include <limits>

namespace gridel::fill {

namespace {

using Log2Function = double (*)(double);

Log2Function Load() {
  void* library = dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
  void* symbol = library ? dlsym(library, "log2") : nullptr;
  return reinterpret_cast<Log2Function>(symbol);
}

}  // namespace

double PlainLog2(double x) {
  if (!(x > 0)) return -std::numeric_limits<double>::infinity();
  if (x > DBL_MAX) return x;
  int e = 0;
  while (x >= 2) {
    x /= 2;
    ++e;
  }
  while (x < 1) {
    x *= 2;
    --e;
  }
  // ln m = 2 atanh((m - 1) / (m + 1)), whose series falls off fast for m in [1, 2).
  const double t = (x - 1) / (x + 1), t2 = t * t;
  double term = t, sum = 0;
  for (int k = 1; k < 80; k += 2, term *= t2) sum += term / k;
  return e + 2 * sum / 0.69314718055994530942;
}

double Log2(double x) {
  static const Log2Function library = Load();
  return library ? library(x) : PlainLog2(x);
}

}  // namespace gridel::fill

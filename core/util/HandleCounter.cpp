#include "core/util/HandleCounter.h"

#include <cmath>

ULONGLONG KxPow256(int k) {
  if (k < 1) return 1;
  if (k >= kKxHandleByteCount) return 0;
  return ULONGLONG{1} << (8 * k);
}

double KxHandleBytesToDouble(const BYTE* bytes) {
  double sum = 0.0;
  for (int k = 0; k < kKxHandleByteCount; ++k) {
    sum += static_cast<double>(bytes[kKxHandleByteCount - 1 - k]) * static_cast<double>(KxPow256(k));
  }
  return sum;
}

void KxDoubleToHandleBytes(double value, BYTE* bytes) {
  constexpr double kTwoTo64 = 18446744073709551616.0;
  if (!(value >= 0.0)) {
    KxU64ToHandleBytes(0, bytes);
    return;
  }
  if (value >= kTwoTo64) {
    KxU64ToHandleBytes(~ULONGLONG{0}, bytes);
    return;
  }
  double remainder = std::floor(value);
  for (int i = 0; i < kKxHandleByteCount; ++i) {
    const double weight = static_cast<double>(KxPow256(kKxHandleByteCount - 1 - i));
    const double digit = std::floor(remainder / weight);
    bytes[i] = static_cast<BYTE>(digit);
    remainder -= digit * weight;
  }
}

void KxU64ToHandleBytes(ULONGLONG value, BYTE* bytes) {
  for (int i = kKxHandleByteCount - 1; i >= 0; --i) {
    bytes[i] = static_cast<BYTE>(value & 0xFF);
    value >>= 8;
  }
}

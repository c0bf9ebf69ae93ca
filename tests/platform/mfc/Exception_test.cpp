#include "platform/mfc/Exception.h"

#include <gtest/gtest.h>

namespace {

// Readers catch the common base; every specific exception must reach it.
TEST(Exception, SpecificExceptionsAreCaughtAsCException) {
  EXPECT_THROW(AfxThrowMemoryException(), CException);
  EXPECT_THROW(AfxThrowInvalidArgException(), CException);
  EXPECT_THROW(AfxThrowNotSupportedException(), CException);
  EXPECT_THROW(AfxThrowInvalidArgException(), CInvalidArgException);
}

}  // namespace

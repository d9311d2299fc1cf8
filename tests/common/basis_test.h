/* basis_test.h -- base fixture of the tests of the libraries below the module:
** every library the test executable links goes back to its start state before
** each test. A test executable sees the headers of exactly the libraries it
** links, so the fixture resets those whose header it finds. A fixture with
** more set-up calls BasisTest::SetUp() first. */
#ifndef BASIS_TEST_H
#define BASIS_TEST_H

#include <gtest/gtest.h>

#include "host_global.h"
#include "itools_global.h"
#if __has_include("scview_global.h")
#include "scview_global.h"
#define BASIS_TEST_SCVIEW 1
#endif
#if __has_include("zamlib_global.h")
#include "zamlib_global.h"
#define BASIS_TEST_ZAMLIB 1
#endif
#if __has_include("va_global.h")
#include "va_global.h"
#define BASIS_TEST_VA 1
#endif

class BasisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HOST_Reset_State();
#ifdef BASIS_TEST_VA
        /* Before the base library: its blocks belong to the base's allocator. */
        VALIB_Reset_State();
#endif
        ITOOLS_Reset_State();
#ifdef BASIS_TEST_SCVIEW
        SCVIEW_Reset_State();
#endif
#ifdef BASIS_TEST_ZAMLIB
        ZAMLIB_Reset_State();
#endif
    }
};

#endif

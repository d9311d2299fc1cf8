/* basis_test.h -- base fixture of the tests of the base libraries: the host
** stand-ins, itools, scview and zamlib back to their start state before each test.
** A fixture with more set-up calls BasisTest::SetUp() first. */
#ifndef BASIS_TEST_H
#define BASIS_TEST_H

#include <gtest/gtest.h>

#include "host_global.h"
#include "itools_global.h"
#include "scview_global.h"
#include "zamlib_global.h"

class BasisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HOST_Reset_State();
        ITOOLS_Reset_State();
        SCVIEW_Reset_State();
        ZAMLIB_Reset_State();
    }
};

#endif

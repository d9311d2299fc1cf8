/* boden_fixture.h -- base fixture of the engine tests: every library's
** process-wide state back to its start before each test. */
#ifndef BODEN_FIXTURE_H
#define BODEN_FIXTURE_H

#include <gtest/gtest.h>

#include "boden_global.h"
#include "host_global.h"
#include "itools_global.h"
#include "zamlib_global.h"

class BodenTest : public ::testing::Test {
protected:
    void SetUp() override {
        HOST_Reset_State();
        ITOOLS_Reset_State();
        ZAMLIB_Reset_State();
        BODEN_Reset_State();
    }
};

#endif

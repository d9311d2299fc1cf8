/* boden_fixture.h -- base fixture of the engine tests: every library's
** process-wide state back to its start before each test. */
#ifndef BODEN_FIXTURE_H
#define BODEN_FIXTURE_H

#include <gtest/gtest.h>

#include "basis_test.h"
#include "boden_global.h"

class BodenTest : public BasisTest {
protected:
    void SetUp() override {
        BasisTest::SetUp();
        BODEN_Reset_State();
    }
};

#endif

/*
 * Runs the linked tests inside one TestProcess, after GoogleMock has taken its flags out of argv.
 */
#include "tests/support/TestProcess.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const TestProcess process(argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Tells from one environment variable whether tests host the process, cached or afresh.
 */
#include "Platform/Runtime.h"

#include <QtGlobal>

bool Runtime::testHostEnvironmentPresent()
{
    return qEnvironmentVariableIsSet("QUIBCREST_UNDER_TEST");
}

bool Runtime::isUnderTest()
{
    static const bool flag = testHostEnvironmentPresent();
    return flag;
}

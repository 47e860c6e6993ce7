// GoogleTest's main for the Windows test programs. Standard output goes out
// in binary mode: in text mode the C runtime ends every line with a carriage
// return, and ctest, which reads a program's list of cases line by line, would
// keep it in each test's name.
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

int main(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

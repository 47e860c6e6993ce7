// The fault box's words, and the one place where a fault escaping an event
// handler ends up.
#include "fake_front_end.h"
#include "fault_box.h"
#include "handler_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct TextRow {
    const char* name;
    const char* given;
    const char* expected;
};

// Starts each test with no boxes, since the front end that collects them is shared by the whole
// process.
class FaultBoxTest : public testing::Test {
protected:
    void SetUp() override { fakeFrontEnd().faultBoxes.clear(); }
    const std::vector<FakeFrontEnd::FaultBox>& boxes() const { return fakeFrontEnd().faultBoxes; }
};

} // namespace

// The folder goes first, then the text from the first dot on, then the capitals after the first
// character: "LePrAVO.EXE" becomes "LePrAVO", then "Lepravo". Looking for the dot before dropping
// the folder would cut "/home/a.b/Lepravo" in the wrong place.
TEST(FaultBoxWords, TitleIsTheExecutableNameCutAndLowered)
{
    // The last row splits its literals because B and C are hex digits and would otherwise join the
    // \x80 escape before them.
    const TextRow rows[] = {
        {"bare name", "lepravo", "lepravo"},
        {"folder dropped", "/usr/local/bin/lepravo", "lepravo"},
        {"Windows folder dropped", "C:\\Program Files\\lepravo\\lepravo.exe", "lepravo"},
        {"cut at the first dot", "/opt/lepravo.bin.old", "lepravo"},
        {"after the first character lowered", "LePrAVO.EXE", "Lepravo"},
        {"first character kept as it is", "lEPRAVO", "lepravo"},
        {"dot in the folder is not a cut", "/home/a.b/Lepravo", "Lepravo"},
        {"name starting with a dot", "/tmp/.lepravo", ""},
        {"Latin-1 capitals lowered, the multiplication sign kept", "/bin/\xC3\x89L\xC3\x88VE\xC3\x97\xC3\x80", "\xC3\x89l\xC3\xa8ve\xC3\x97\xC3\xa0"},
        {"the last capitals of both ranges lowered, the characters just past them kept", "/bin/xYZ[@\xC3\x9E\xC3\x9F",
         "xyz[@\xC3\xBE\xC3\x9F"},
        {"a first character of two bytes kept whole", "/bin/\xC3\x80" "BC", "\xC3\x80" "bc"},
    };
    for (const TextRow& row : rows)
        EXPECT_EQ(applicationTitle(row.given), row.expected) << row.name;
}

// Only the last character decides: '/' is one code above '.' and gains a stop, '-' is one below
// and does not. The last byte of an accented letter is negative where char is signed, yet it must
// count as sorting after the dot.
TEST(FaultBoxWords, TextGainsAFullStopAfterCharactersSortingAfterIt)
{
    const TextRow rows[] = {
        {"letter", "Floating point overflow", "Floating point overflow."},
        {"digit", "error 42", "error 42."},
        {"slash, just after the dot", "a/", "a/."},
        {"dot itself", "done.", "done."},
        {"hyphen, just before the dot", "a-", "a-"},
        {"space", "Floating point overflow ", "Floating point overflow "},
        {"letter beyond ASCII", "erreur \xC3\xA9", "erreur \xC3\xA9."},
        {"empty", "", ""},
    };
    for (const TextRow& row : rows)
        EXPECT_EQ(faultBoxText(row.given), row.expected) << row.name;
}

// The caption comes from the fake's executable path: "Forms_Tests.exe" loses its extension and its
// second capital. `finished` stays 0 because the throw leaves the handler for good, and the second
// run shows that the guard works again after a fault.
TEST_F(FaultBoxTest, FaultEndsTheHandlerInTheBoxAndTheProgramGoesOn)
{
    int started = 0, finished = 0;
    const auto handler = [&] {
        ++started;
        throw std::overflow_error("Floating point overflow");
        ++finished;
    };

    runHandler(handler);
    // Asserted, not just expected, because front() on an empty vector is undefined.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().caption, "Forms_tests");
    EXPECT_EQ(boxes().front().text, "Floating point overflow.");
    EXPECT_EQ(finished, 0);

    runHandler(handler);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(boxes().size(), 2u);
}

// A thrown int carries no message, so the guard needs a catch for everything and a fixed text.
TEST_F(FaultBoxTest, WhatIsNotAnExceptionOfTheLibraryStillEndsInTheBox)
{
    runHandler([] { throw 42; });
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().text, "Unknown exception.");
}

TEST_F(FaultBoxTest, AHandlerThatEndsWellShowsNothing)
{
    bool ran = false;
    runHandler([&] { ran = true; });
    runHandler({}); // a control without a handler
    EXPECT_TRUE(ran);
    EXPECT_TRUE(boxes().empty());
}

#pragma once
// Every test fails on an error line the engine logs while it runs (a contained fault is one:
// "Fault in ..."), unless the test says it expects that line:
//
//   ExpectErrorLine("Fault in Box Boom Update");   // must appear at least once in this test
//   AllowErrorLine("could not open");              // may appear, any number of times
//
// A declaration holds for the rest of the running test, its fixture's TearDown and destructor
// included, and may come before or after the line. An expected line that never came fails the
// test too, so an expectation cannot outlive the behaviour it was written for. The watch is
// installed by the test main every suite links (tests/support/TestMain.cpp).
#include <string>

namespace fdtest {

void ExpectErrorLine(std::string text);
void AllowErrorLine(std::string text);

// Adds the watch to gtest's listeners; the test main calls it once.
void InstallLogWatch();

}  // namespace fdtest

// The command line: setting options recorded for the start-up, and
// information options that print or write something and end the run.
#pragma once

namespace varn {

// 1 when the start-up goes on, 0 when an information option was handled.
int ParseCommandLine(int argument_count, const char* const* arguments);
void CreateKeymapReferenceFile();
// series 0 writes the histogram rngtest.txt, series 1 the raw rngstest.txt.
void RunRandomNumberTest(int series, int highest);

}  // namespace varn

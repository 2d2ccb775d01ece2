/*
 * Passes the command line to varn::RunProgram and returns its exit status.
 */
#include "session/startup.h"

int main(int argc, char** argv) { return varn::RunProgram(argc, argv); }

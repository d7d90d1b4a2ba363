// The one entry point that registers every layout class of the program, folder by folder,
// lowest first. The program, the test-support programs and the test fixtures call it before
// they build a window.
#pragma once

void RegisterAllClasses();

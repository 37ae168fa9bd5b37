// The rows of the built-ins that need no play window, one family a file.
#pragma once

#include <vector>

#include "script/builtins/builtin_row.h"

std::vector<SysFuncDECLARE> sysMathsBuiltins();
std::vector<SysFuncDECLARE> sysStringBuiltins();
std::vector<SysFuncDECLARE> sysDateBuiltins();
std::vector<SysFuncDECLARE> sysFileBuiltins();
std::vector<SysFuncDECLARE> sysFolderBuiltins();

// Forgets the names that DirNext has still to give.
void sysEndDirSearch();

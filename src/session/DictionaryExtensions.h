// The dictionary helpers live with the other shared extensions in the data subsystem; the
// session's value conversions reach them through this header.
#pragma once

#include "data/DictionaryExtensions.h"

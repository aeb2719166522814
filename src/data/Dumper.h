// `Dumper`: the object dumper's front and its static settings, used wherever a call does not pass
// its own: `Indent` 4 blanks per level, `Verbose` true (type names written), `MaxDepth` 5 (the
// deepest level expanded). Each `Dump` returns the text of a new `DumpObject` (DumpObject.h holds
// the text's rules). A development tool: the settings are plain statics, main thread only.
//
//   struct Sample : Dumpable { int A = 1; std::string B = "x"; ... };
//   Dumper::Dump(sample) == "Sample (\r\n    (int) A = 1;\r\n    (string) B = \"x\";\r\n)"
#pragma once

#include "data/DumpObject.h"

#include <string>

namespace zolt {

class Dumper {
public:
    static inline int Indent = 4;
    static inline bool Verbose = true;
    static inline int MaxDepth = 5;

    template <typename T>
    static std::string Dump(const T& value) {
        return DumpObject(value).Dump();
    }
    template <typename T>
    static std::string Dump(const T& value, int indent) {
        return DumpObject(value, indent, Verbose, MaxDepth).Dump();
    }
    template <typename T>
    static std::string Dump(const T& value, bool verbose) {
        return DumpObject(value, Indent, verbose, MaxDepth).Dump();
    }
    template <typename T>
    static std::string Dump(const T& value, int indent, bool verbose, int maxDepth) {
        return DumpObject(value, indent, verbose, maxDepth).Dump();
    }
};

}  // namespace zolt

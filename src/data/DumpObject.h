// `DumpObject`: one dump of one value as text, with its own settings: `indent` blanks per level,
// `verbose` (write type names), `maxDepth` (the deepest level that is expanded; a container or
// record past it is its type name and " ..."). `Dump` writes the value at level 0 with its type
// shown. Lines break with a carriage return and a line feed.
//
// Text of a value v at level L (see Dumpable.h for which values are simple, lists, dictionaries
// and records, and for the type names): null is "Null"; the type name is written only when shown
// (at the top, and for nested values whose declared type is not simple) and `verbose`; a simple
// value is "(type) " then its text (texts between double quotes, bools "True" / "False"); a
// dictionary is "type {", then per key L+1 indents, the key, " : ", the value, ","; then L indents
// and "}"; a list the same with "[" and "]" and no keys; a record "type (", then per member L+1
// indents, "(member type) " when verbose, the name, " = ", the value, ";"; then L indents and ")".
// A value already being written further up (a cycle through pointers) is cut like one past
// `maxDepth`, and nesting never goes past DumpWriter::kDepthLimit, so any data gives finite text.
//
// A DumpObject refers to its value without owning it: the value must outlive it (`Dumper::Dump`
// makes one and uses it at once). Main thread; linear in the size of what is written.
#pragma once

#include "data/Dumpable.h"

#include <string>

namespace zolt {

class DumpObject {
public:
    // The value to dump, without its type: its address and the writer for its type.
    struct Data {
        const void* object = nullptr;
        void (*write)(DumpWriter& writer, const void* object) = nullptr;
    };

    // With the static defaults of `Dumper`.
    template <typename T>
    explicit DumpObject(const T& value) : DumpObject(Erase(value)) {}
    template <typename T>
    DumpObject(const T& value, int indent, bool verbose, int maxDepth)
        : indent(indent), verbose(verbose), maxDepth(maxDepth), data(Erase(value)) {}

    int indent;
    bool verbose;
    int maxDepth;
    Data data;

    std::string Dump() const;

private:
    explicit DumpObject(Data data);

    template <typename T>
    static Data Erase(const T& value) {
        return Data{&value, [](DumpWriter& writer, const void* object) {
                        dump::Write(writer, *static_cast<const T*>(object), 0, true);
                    }};
    }
};

}  // namespace zolt

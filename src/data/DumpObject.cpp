/*
 * Runs the writer stored for the value's type into a fresh string, using `Dumper`'s settings
 * copied at construction unless others were passed.
 */
#include "data/DumpObject.h"

#include "data/Dumper.h"

namespace zolt {

DumpObject::DumpObject(Data data)
    : indent(Dumper::Indent), verbose(Dumper::Verbose), maxDepth(Dumper::MaxDepth), data(data) {}

std::string DumpObject::Dump() const {
    std::string out;
    if (!data.write) return "Null";
    DumpWriter writer(out, indent, verbose, maxDepth);
    data.write(writer, data.object);
    return out;
}

}  // namespace zolt

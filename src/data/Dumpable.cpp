/*
 * Supplies the parts of the dumper that need no template: type names from RTTI, indentation and
 * the guard that keeps nesting finite. `dump::Write` calls `Enter` before it expands a container
 * or record and `Leave` after it, so `path_` holds just the values open at that moment.
 */
#include "data/Dumpable.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>

namespace zolt {

std::string Dumpable::DumpTypeName() const {
    return dump::RttiName(typeid(*this));
}

void DumpWriter::Indent(int level) {
    if (level > 0)
        out_.append(static_cast<std::size_t>(level) * static_cast<std::size_t>(indent_), ' ');
}

bool DumpWriter::Enter(const void* address, const std::type_info& type, int level,
                       const std::string& shownName) {
    bool cut = level > maxDepth_ || level >= kDepthLimit;
    // The type is compared too, because a record and its first member can share one address
    // without forming a cycle.
    for (const auto& [a, t] : path_)
        if (a == address && *t == type) cut = true;
    if (cut) {
        out_ += shownName;
        out_ += " ...";
        return false;
    }
    // Pushed only on success: a caller that got false must not call `Leave`.
    path_.emplace_back(address, &type);
    return true;
}

namespace dump {

namespace {

bool IdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// "zolt::(anonymous namespace)::Sample" -> "Sample", "std::vector<zolt::A>" -> "vector<A>".
std::string WithoutNamespaces(std::string_view name) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    std::string out;
    out.reserve(name.size());
    std::size_t i = 0;
    while (i < name.size()) {
        if (name.substr(i, kAnonymous.size()) == kAnonymous) {
            i += kAnonymous.size();
            continue;
        }
        if (IdentifierChar(name[i])) {
            std::size_t end = i;
            while (end < name.size() && IdentifierChar(name[end])) ++end;
            // A word before "::" is a qualifier and is dropped: of "zolt::A" only "A" is kept.
            if (name.substr(end, 2) != "::") out.append(name.substr(i, end - i));
            i = name.substr(end, 2) == "::" ? end + 2 : end;
            continue;
        }
        out += name[i++];
    }
    return out;
}

}  // namespace

std::string RttiName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler's buffer is allocated with malloc and belongs to the caller; freeing null
    // after a failure does nothing.
    std::free(demangled);
    return WithoutNamespaces(name);
}

}  // namespace dump

}  // namespace zolt

// What the object dumper (`Dumper`, `DumpObject`) knows of a value, in place of reflection.
//
// A record takes part by deriving from `Dumpable` and listing its public fields, then its public
// properties, in `ListMembers` (`members.Add("A", A).Add("B", B)`). Every other value is known by
// its C++ type:
//   simple:     bool, char, the integer and floating-point types, enumerations (their number),
//               and texts (std::string, std::string_view, const char*);
//   list:       std::vector, std::deque, std::list, std::array;
//   dictionary: std::map, std::unordered_map;
//   transparent holders: raw pointers, std::shared_ptr, std::unique_ptr, std::optional (empty or
//               null is "Null"; otherwise the value held, declared as the held type).
// A type that is none of these does not compile. Type names are the platform's names without
// namespaces: "int", "string", "vector<int>", "map<string, float>", a record's class name (from
// RTTI unless it overrides `DumpTypeName`).
//
// `DumpWriter` is the text being written; `DumpMembers` is handed to one record at one level.
// Both live only during one `DumpObject::Dump`. Main thread, like every caller of the dumper.
#pragma once

#include <array>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace zolt {

class DumpMembers;

class Dumpable {
public:
    virtual ~Dumpable() = default;
    // The public fields, then the public properties, in order.
    virtual void ListMembers(DumpMembers& members) const = 0;
    // The name dumps show for this record's type: by default its class name.
    virtual std::string DumpTypeName() const;
};

// The text of one dump and its settings.
class DumpWriter {
public:
    // Nesting is cut at this level whatever `maxDepth` asks, so no data can exhaust the stack.
    static constexpr int kDepthLimit = 100;

    DumpWriter(std::string& out, int indent, bool verbose, int maxDepth)
        : out_(out), indent_(indent < 0 ? 0 : indent), verbose_(verbose), maxDepth_(maxDepth) {}

    bool verbose() const { return verbose_; }
    std::string& out() { return out_; }
    void Indent(int level);
    void LineBreak() { out_ += "\r\n"; }

    // Opens a container or record at `level`: false (with the type name and " ..." written)
    // when it lies past the depth limit or is already being written further up (a cycle).
    bool Enter(const void* address, const std::type_info& type, int level,
               const std::string& shownName);
    void Leave() { path_.pop_back(); }

private:
    std::string& out_;
    int indent_;
    bool verbose_;
    int maxDepth_;
    std::vector<std::pair<const void*, const std::type_info*>> path_;
};

namespace dump {

// A type's name from RTTI, demangled, namespaces removed.
std::string RttiName(const std::type_info& type);

template <typename T>
struct IsVectorLike : std::false_type {};
template <typename T, typename A>
struct IsVectorLike<std::vector<T, A>> : std::true_type {};
template <typename T, typename A>
struct IsVectorLike<std::deque<T, A>> : std::true_type {};
template <typename T, typename A>
struct IsVectorLike<std::list<T, A>> : std::true_type {};
template <typename T, std::size_t N>
struct IsVectorLike<std::array<T, N>> : std::true_type {};

template <typename T>
struct IsMapLike : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMapLike<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsMapLike<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <typename T>
struct Held {
    using type = void;
};
template <typename T>
struct Held<T*> {
    using type = std::remove_cv_t<T>;
};
template <typename T>
struct Held<std::shared_ptr<T>> {
    using type = std::remove_cv_t<T>;
};
template <typename T, typename D>
struct Held<std::unique_ptr<T, D>> {
    using type = std::remove_cv_t<T>;
};
template <typename T>
struct Held<std::optional<T>> {
    using type = T;
};

template <typename T>
constexpr bool kIsText = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
                         std::is_same_v<T, const char*> || std::is_same_v<T, char*>;
template <typename T>
constexpr bool kIsHolder = !kIsText<T> && !std::is_void_v<typename Held<T>::type>;
template <typename T>
constexpr bool kIsPrimitive = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// Primitive, text or bool, looking through holders: such values show no type name when nested.
template <typename T>
constexpr bool IsSimple() {
    if constexpr (kIsHolder<T>)
        return IsSimple<typename Held<T>::type>();
    else
        return kIsText<T> || kIsPrimitive<T>;
}

template <typename T>
std::string TypeName();

template <typename... Ts>
std::string GenericName(std::string_view name) {
    std::string out(name);
    out += '<';
    bool first = true;
    ((out += first ? "" : ", ", out += TypeName<Ts>(), first = false), ...);
    out += '>';
    return out;
}

// The declared type's name.
template <typename T>
std::string TypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, char>)
        return "char";
    else if constexpr (std::is_same_v<T, signed char>)
        return "signed char";
    else if constexpr (std::is_same_v<T, unsigned char>)
        return "unsigned char";
    else if constexpr (std::is_same_v<T, short>)
        return "short";
    else if constexpr (std::is_same_v<T, unsigned short>)
        return "unsigned short";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, unsigned int>)
        return "unsigned int";
    else if constexpr (std::is_same_v<T, long>)
        return "long";
    else if constexpr (std::is_same_v<T, unsigned long>)
        return "unsigned long";
    else if constexpr (std::is_same_v<T, long long>)
        return "long long";
    else if constexpr (std::is_same_v<T, unsigned long long>)
        return "unsigned long long";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, long double>)
        return "long double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, std::string_view>)
        return "string_view";
    else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        return "char*";
    else if constexpr (kIsHolder<T>)
        return TypeName<typename Held<T>::type>();
    else if constexpr (IsVectorLike<T>::value) {
        const std::string base = RttiName(typeid(T));
        return GenericName<typename T::value_type>(base.substr(0, base.find('<')));
    } else if constexpr (IsMapLike<T>::value) {
        const std::string base = RttiName(typeid(T));
        return GenericName<typename T::key_type, typename T::mapped_type>(
            base.substr(0, base.find('<')));
    } else {
        static_assert(std::is_enum_v<T> || std::is_base_of_v<Dumpable, T>,
                      "the dumper knows simple values, lists, dictionaries, holders and Dumpable");
        return RttiName(typeid(T));
    }
}

// A simple value's own text: a text without quotes, a bool as "True" or "False".
template <typename T>
void AppendSimple(std::string& out, const T& v) {
    if constexpr (kIsText<T>) {
        if constexpr (std::is_pointer_v<T>)
            out += v ? std::string_view(v) : std::string_view();
        else
            out += v;
    } else if constexpr (std::is_same_v<T, bool>) {
        out += v ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        out += v;
    } else if constexpr (std::is_enum_v<T>) {
        fmt::format_to(std::back_inserter(out), "{}", static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char>) {
        fmt::format_to(std::back_inserter(out), "{}", static_cast<int>(v));
    } else {
        fmt::format_to(std::back_inserter(out), "{}", v);
    }
}

template <typename T>
void Write(DumpWriter& w, const T& v, int level, bool displayType);

template <typename K>
void AppendKey(DumpWriter& w, const K& key) {
    if constexpr (IsSimple<K>() && !kIsHolder<K>)
        AppendSimple(w.out(), key);
    else
        Write(w, key, 0, false);
}

}  // namespace dump

class DumpMembers {
public:
    DumpMembers(DumpWriter& writer, int level) : writer_(writer), level_(level) {}

    // One member line: "(type) name = value;".
    template <typename T>
    DumpMembers& Add(std::string_view name, const T& value) {
        writer_.Indent(level_ + 1);
        if (writer_.verbose()) {
            writer_.out() += '(';
            writer_.out() += dump::TypeName<T>();
            writer_.out() += ") ";
        }
        writer_.out() += name;
        writer_.out() += " = ";
        dump::Write(writer_, value, level_ + 1, !dump::IsSimple<T>());
        writer_.out() += ';';
        writer_.LineBreak();
        return *this;
    }

private:
    DumpWriter& writer_;
    int level_;
};

namespace dump {

// The dump text of `v` at `level`.
template <typename T>
void Write(DumpWriter& w, const T& v, int level, bool displayType) {
    std::string& out = w.out();
    const bool show = displayType && w.verbose();
    if constexpr (kIsText<T> && std::is_pointer_v<T>) {
        if (!v) {
            out += "Null";
            return;
        }
    }
    if constexpr (kIsHolder<T>) {
        if (!v) {
            out += "Null";
            return;
        }
        Write(w, *v, level, displayType);
    } else if constexpr (IsSimple<T>()) {
        if (show) {
            out += '(';
            out += TypeName<T>();
            out += ") ";
        }
        if constexpr (kIsText<T>) out += '"';
        AppendSimple(out, v);
        if constexpr (kIsText<T>) out += '"';
    } else {
        std::string name;
        if (show) {
            if constexpr (std::is_base_of_v<Dumpable, T>)
                name = v.DumpTypeName();
            else
                name = TypeName<T>();
        }
        if (!w.Enter(&v, typeid(T), level, name)) return;
        out += name;
        if constexpr (IsMapLike<T>::value) {
            out += " {";
            w.LineBreak();
            for (const auto& [key, value] : v) {
                w.Indent(level + 1);
                AppendKey(w, key);
                out += " : ";
                Write(w, value, level + 1, !IsSimple<typename T::mapped_type>());
                out += ',';
                w.LineBreak();
            }
            w.Indent(level);
            out += '}';
        } else if constexpr (IsVectorLike<T>::value) {
            out += " [";
            w.LineBreak();
            for (const auto& element : v) {
                // vector<bool> hands out proxies; the item is read as its declared type.
                const typename T::value_type& item = element;
                w.Indent(level + 1);
                Write(w, item, level + 1, !IsSimple<typename T::value_type>());
                out += ',';
                w.LineBreak();
            }
            w.Indent(level);
            out += ']';
        } else {
            static_assert(std::is_base_of_v<Dumpable, T>,
                          "the dumper knows simple values, lists, dictionaries, holders and "
                          "Dumpable");
            out += " (";
            w.LineBreak();
            DumpMembers members(w, level);
            v.ListMembers(members);
            w.Indent(level);
            out += ')';
        }
        w.Leave();
    }
}

}  // namespace dump

}  // namespace zolt

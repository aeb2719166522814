#include "session/ProtoField.h"

#include "engine/ConvertJson.h"

#include <charconv>
#include <string>

namespace zolt {

std::optional<ProtoField> ProtoField::From(const engine::Json& definition) {
    const auto* option = definition.Find("option");
    const auto* type = definition.Find("type");
    const auto* tag = definition.Find("tag");
    if (!option || !type || !tag || !type->IsString() || !tag->IsScalar()) return std::nullopt;
    ProtoField f;
    const std::string_view o = option->Text();
    if (o == "required")
        f.option = ProtoOption::Required;
    else if (o == "optional")
        f.option = ProtoOption::Optional;
    else if (o == "repeated")
        f.option = ProtoOption::Repeated;
    else
        return std::nullopt;
    // Tags are plain digits in practice; anything else goes through the usual conversion.
    std::uint32_t value = 0;
    const std::string& digits = tag->Text();
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (r.ec == std::errc() && r.ptr == digits.data() + digits.size()) {
        if (value >= (1u << 29)) return std::nullopt;
        f.tag = value;
    } else {
        auto t = ConvertJson::ToInt64(*tag);
        if (!t || t.value < 0 || t.value >= (std::int64_t{1} << 29)) return std::nullopt;
        f.tag = static_cast<std::uint32_t>(t.value);
    }
    f.typeName = type->Text();
    const std::string_view n = f.typeName;
    if (n == "uInt32")
        f.type = ProtoType::UInt32;
    else if (n == "sInt32")
        f.type = ProtoType::SInt32;
    else if (n == "int32")
        f.type = ProtoType::Int32;
    else if (n == "uInt64")
        f.type = ProtoType::UInt64;
    else if (n == "sInt64")
        f.type = ProtoType::SInt64;
    else if (n == "float")
        f.type = ProtoType::Float;
    else if (n == "double")
        f.type = ProtoType::Double;
    else if (n == "string")
        f.type = ProtoType::String;
    else
        f.type = ProtoType::Message;
    return f;
}

std::uint32_t ProtoField::wireType() const {
    switch (type) {
        case ProtoType::UInt32:
        case ProtoType::SInt32:
        case ProtoType::Int32:
        case ProtoType::UInt64:
        case ProtoType::SInt64:
            return 0;
        case ProtoType::Double:
            return 1;
        case ProtoType::Float:
            return 5;
        case ProtoType::String:
        case ProtoType::Message:
            return 2;
    }
    return 2;
}

const engine::Json* ProtoField::FindMessage(const engine::Json& protos, const engine::Json& proto,
                                            std::string_view typeName) {
    if (const auto* messages = proto.Find("__messages")) {
        if (const auto* m = messages->Find(typeName); m && m->IsObject()) return m;
    }
    std::string key = "message ";
    key += typeName;
    if (const auto* m = protos.Find(key); m && m->IsObject()) return m;
    return nullptr;
}

}  // namespace zolt

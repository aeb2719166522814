// Protos shared by the wire fuzz targets: every field type, nesting, repetition and a type that
// refers to itself.
#pragma once

#include "engine/Json.h"

namespace zolt::fuzz {

// Supplies two constant JSON tables, message definitions and route numbers, each parsed on the
// first call and then shared by reference for the rest of the process. The route names tie them
// together: a name in one table is looked up under the same spelling in the other.
inline const engine::Json& Protos() {
    // Each tag is written twice, in the field and in the `__tags` of the same message, which leads
    // from number back to name, so change both together: `big` has tag 11 and `__tags` holds
    // "11":"big". Item is declared inside area.push and Sub inside Item, while Node stands at the
    // top level and refers to itself, so the table sets no limit on its depth.
    static const engine::Json protos = engine::Json::Parse(R"({
      "area.push": {
        "id": {"option":"required","type":"uInt32","tag":1},
        "name": {"option":"optional","type":"string","tag":2},
        "list": {"option":"repeated","type":"uInt32","tag":3},
        "s": {"option":"optional","type":"sInt32","tag":4},
        "i": {"option":"optional","type":"int32","tag":5},
        "f": {"option":"optional","type":"float","tag":6},
        "d": {"option":"optional","type":"double","tag":7},
        "items": {"option":"repeated","type":"Item","tag":8},
        "best": {"option":"optional","type":"Item","tag":9},
        "floats": {"option":"repeated","type":"float","tag":10},
        "big": {"option":"optional","type":"uInt64","tag":11},
        "neg": {"option":"optional","type":"sInt64","tag":12},
        "doubles": {"option":"repeated","type":"double","tag":13},
        "__messages": {
          "Item": {
            "n": {"option":"required","type":"int32","tag":1},
            "tags": {"option":"repeated","type":"string","tag":2},
            "sub": {"option":"optional","type":"Sub","tag":3},
            "__messages": {"Sub": {"v": {"option":"optional","type":"uInt32","tag":1},
                                   "__tags": {"1":"v"}}},
            "__tags": {"1":"n","2":"tags","3":"sub"}
          }
        },
        "__tags": {"1":"id","2":"name","3":"list","4":"s","5":"i","6":"f","7":"d","8":"items",
                   "9":"best","10":"floats","11":"big","12":"neg","13":"doubles"}
      },
      "self.route": {"child": {"option":"optional","type":"Node","tag":1},
                     "many": {"option":"repeated","type":"Node","tag":2},
                     "__tags": {"1":"child","2":"many"}},
      "message Node": {"child": {"option":"optional","type":"Node","tag":1},
                       "many": {"option":"repeated","type":"Node","tag":2},
                       "__tags": {"1":"child","2":"many"}}
    })")
                                           .value;
    return protos;
}

// onChat and onKick have no entry in Protos, so inputs can meet routes with and without a
// definition. 258 is above 255 and needs two bytes, 1 * 256 + 2, where the other numbers fit in
// one.
inline const engine::Json& Dict() {
    static const engine::Json dict =
        engine::Json::Parse(R"({"area.push":1,"self.route":2,"onChat":3,"onKick":258})").value;
    return dict;
}

}  // namespace zolt::fuzz

/*
 * Reads one pack's JSON in the constructor, where the result of each `ReadField` decides which key
 * names the pack.
 */
#include "store/StorePackInfo.h"

#include "engine/Json.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

StorePackInfo::StorePackInfo(const engine::Json& pack) {
    ReadField(pack, "internalId", InternalId);
    ReadField(pack, "bundleName", BundleName);
    if (std::string title; ReadField(pack, "specialTitle", title)) {
        // "Starter" becomes "StarterTitle"; "StarterTitle2" already holds the word and stays.
        if (title.find("Title") == std::string::npos) title += "Title";
        PackName = ScriptLocalization::Translate(title);
    } else if (std::string gold; ReadField(pack, "gold", gold)) {
        PackName = gold + " " + ScriptLocalization::Gold();
    }
}

}  // namespace zolt

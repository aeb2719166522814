/*
 * Reads one friend out of a nested graph node, stopping at the first level that is missing or not
 * an object, so the fields below it keep their defaults.
 */
#include "account/FBUser.h"

#include "engine/Json.h"
#include "engine/RecordField.h"

namespace zolt {

FBUser::FBUser(const engine::Json& node) {
    if (!node.IsObject()) return;
    ReadField(node, "id", m_UserId);
    ReadField(node, "name", m_UserName);
    const engine::Json* picture = node.Find("picture");
    const engine::Json* data = picture && picture->IsObject() ? picture->Find("data") : nullptr;
    if (!data || !data->IsObject()) return;
    ReadField(*data, "url", m_UserPictureURL);
    ReadField(*data, "is_silhouette", m_UserPictureIsSilhouette);
}

}  // namespace zolt

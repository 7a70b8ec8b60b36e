/*
 * Writes 1 under an object's code to mark it as taken. The code is the whole key, without a
 * prefix, so it must differ from other secure-store keys such as TotalLives.
 */
#include "persistence/objects_in_game.h"

#include "secure_store/tarn_secure_data.h"

namespace TarnSavedData {

bool ObjectsInGame::IsThisObjectObtainedBefore(std::string_view objectCode) { return TarnSecureData::HasKey(objectCode); }

void ObjectsInGame::SetObjectObtained(std::string_view objectCode) { TarnSecureData::SetInt(objectCode, 1); }

} // namespace TarnSavedData

#include "weapons/show_quantity_of_bullets.h"

#include "catalogues/weapon_factory.h"
#include "persistence/weapon_inventory.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/registry.h"
#include "platform/ui/language.h"
#include "platform/ui/text.h"

using TarnSavedData::WeaponInventory::Bullets;

namespace {

constexpr float secondsBetweenUpdates = 0.1f;

} // namespace

void ShowQuantityOfBullets::Reflect(platform::Reflection<ShowQuantityOfBullets>& r) {
    PLATFORM_FIELD(r, weaponToShowBullets);
    PLATFORM_FIELD(r, format);
    PLATFORM_FIELD(r, textIfInfiniteBullets);
}

void ShowQuantityOfBullets::OnEnable() {
    thisText = GetComponent<platform::Text>();
    if (!thisText) {
        platform::Log::Error("ShowQuantityOfBullets on '" + name() + "': the object has no Text; it shows nothing");
        return;
    }
    // Switching only this component off and on leaves the earlier routine running.
    StopCoroutine(m_updates);
    // The id is kept so the next enabling can stop this routine before starting another.
    m_updates = StartCoroutine(KeepShowingTheCount());
}

platform::Routine ShowQuantityOfBullets::KeepShowingTheCount() {
    for (;;) {
        ShowCount();
        co_await platform::WaitForSeconds{secondsBetweenUpdates};
    }
}

void ShowQuantityOfBullets::ShowCount() {
    const WeaponData* weapon = WeaponFactory::instance().GetWeapon(weaponToShowBullets.Index);
    if (!weapon || !thisText) return;
    thisText->SetText(weapon->infiniteBullets ? textIfInfiniteBullets
                                              : platform::FormatNumber(Bullets::GetBulletsOfGun(weaponToShowBullets.Index), " " + platform::Language::Translate(format)));
}

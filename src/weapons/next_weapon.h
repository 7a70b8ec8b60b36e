#pragma once

/// The weapon the "Change weapon" control takes after `current`: the next owned weapon in the
/// catalogue's order, going round, skipping guns without bullets unless only those are left;
/// `current` itself when no other weapon is owned.
int NextOwnedWeapon(int current);

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "catalogues/tarn_enumerations.h"
#include "platform/core/component.h"

/// An enemy's own state table: grounded, moving, facing, hurt, dying, attacking. Enemy
/// movement, life and weapons write it; animation, sounds and score pickups read it.
class Enemy : public platform::Component {
public:
    static constexpr int stateCount = 7;

    Enemy();
    ~Enemy() override;
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;
    /// Every enemy that exists, in the order they were made (scene order for a loaded level),
    /// also those on inactive or destroyed objects: a trace lists them without searching.
    static const std::vector<Enemy*>& all();
    /// The flags by state number; empty until the table is first needed.
    std::optional<std::array<bool, stateCount>> activeEvents;

    /// Builds the table, every state false, when it does not exist yet.
    void InicializeStates();
    void SetStateValue(TarnEnumerations::EnemyStatesEnum eventToChange, bool newValue);
    /// False while the table has not been built.
    bool GetStateValue(TarnEnumerations::EnemyStatesEnum customEvent) const;

    void Awake() override { InicializeStates(); }
    void OnEnable() override { InicializeStates(); }

private:
    size_t m_slot;
};

#pragma once

#include "platform/core/routine.h"
#include "shop/selection_box.h"

/// A box that keeps up with choices made anywhere: it refreshes when its object becomes active
/// and then ten times a second while it stays active.
class RefreshingSelectionBox : public SelectionBox {
public:
    void OnEnable() override;

private:
    platform::Routine KeepRefreshing();

    platform::RoutineId m_refreshing = 0;
};

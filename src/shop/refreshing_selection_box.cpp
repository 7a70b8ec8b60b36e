#include "shop/refreshing_selection_box.h"

namespace {

constexpr float secondsBetweenRefreshes = 0.1f;

} // namespace

void RefreshingSelectionBox::OnEnable() {
    // Switching only this component off and on leaves the earlier routine running.
    StopCoroutine(m_refreshing);
    m_refreshing = StartCoroutine(KeepRefreshing());
}

platform::Routine RefreshingSelectionBox::KeepRefreshing() {
    for (;;) {
        RefreshSelection();
        co_await platform::WaitForSeconds{secondsBetweenRefreshes};
    }
}

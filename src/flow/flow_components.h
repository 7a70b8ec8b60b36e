#pragma once

namespace flow {

/// Registers the level-end components and the methods their buttons call.
void RegisterFlowComponents();

} // namespace flow

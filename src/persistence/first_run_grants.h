#pragma once

class ClothingFactory;

namespace TarnSavedData {

/// Once per installation, right after the clothing catalogue's first load: puts on the first
/// item of every category (without making it owned).
void PutOnDefaultOutfitOnFirstRun(const ClothingFactory& catalogue);

} // namespace TarnSavedData

/*
 * Keeps the list of things being drawn and defines their drawing order. Each Drawable remembers
 * its slot, so it leaves the list without a search; that shuffles the list, so ties between equal
 * keys are settled by sequence numbers handed out on joining.
 */
#include "platform/render/drawable.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace platform {

namespace {

struct ActiveList {
    std::vector<Drawable*> drawables;
    uint64_t nextSequence = 0;
};

ActiveList& activeList() {
    static ActiveList list;
    return list;
}

} // namespace

Drawable::~Drawable() { StopDrawing(); }

std::span<Drawable* const> Drawable::active() { return activeList().drawables; }

void Drawable::StartDrawing() {
    if (m_slot != notDrawing) return;
    ActiveList& list = activeList();
    m_slot = list.drawables.size();
    m_sequence = list.nextSequence++;
    list.drawables.push_back(this);
}

void Drawable::StopDrawing() {
    if (m_slot == notDrawing) return;
    auto& drawables = activeList().drawables;
    Drawable* last = drawables.back();
    // The last entry fills the gap. It may be this very object, so m_slot is reset only
    // afterwards.
    drawables[m_slot] = last;
    last->m_slot = m_slot;
    drawables.pop_back();
    m_slot = notDrawing;
}

namespace {

/// The bits of a float as an unsigned number that sorts as the float does (-0 as 0).
uint32_t orderedBits(float value) {
    const auto bits = std::bit_cast<uint32_t>(value == 0.0f ? 0.0f : value);
    // Negative floats have growing bits as they fall, so they are inverted; the others get the top
    // bit to sort above them. -1 becomes 0x407fffff, 1 becomes 0xbf800000.
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

uint64_t clampedField(int value, int low, int high) { return static_cast<uint64_t>(std::clamp(value, low, high) - low); }

} // namespace

uint64_t DrawKey::Packed() const {
    constexpr uint64_t screenBit = uint64_t{1} << 63;
    // Order takes bits 32 to 47, so 0 is stored as 32768; layer lies above it and depth below.
    const uint64_t orderBits = clampedField(order, -32768, 32767) << 32;
    if (space == Space::Screen) return screenBit | orderBits;
    // The furthest first: a greater depth gives a smaller key.
    return (clampedField(layer, 0, 32767) << 48) | orderBits | (~orderedBits(depth) & 0xffffffffu);
}

bool DrawsBefore(const DrawKey& a, uint64_t sequenceA, const DrawKey& b, uint64_t sequenceB) {
    const uint64_t packedA = a.Packed();
    const uint64_t packedB = b.Packed();
    return packedA != packedB ? packedA < packedB : sequenceA < sequenceB;
}

} // namespace platform
